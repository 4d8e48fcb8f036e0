// MorvikServer: the session with the game server. It keeps the session
// descriptor that the account service hands over after login, opens the game
// channel over HTTP or TCP, numbers every outgoing command and remembers it
// until its reply comes, turns each received message into server events (the
// reply first, then the pushed events, all sharing one pack) scheduled as
// event 18 on Model, keeps a local copy of the server clock, and resets all
// of this on logout, relogin or transport change (event 297 says why).
//
// Main (GL) thread only: the transports hand each received message over
// through the main-thread dispatcher, so poolingHandler never runs alongside
// sendAmf, reset or update.
#pragma once

#include "amf/Amf.h"
#include "amf/FieldRecord.h"
#include "messages/BaseEvent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Morvik::Network {
class GameClient;
}

// The parameters of one game session, from the whole reply of the account
// service's enter. A key that is absent, undefined or null leaves its field
// unset.
#define MORVIK_SESSION_DESCRIPTOR_FIELDS(F)                                                        \
    F(0, "cid", std::string)                                                                       \
    F(1, "config", std::string)                                                                    \
    F(2, "env", int)                                                                               \
    F(3, "host", std::string)                                                                      \
    F(4, "http", std::string)                                                                      \
    F(5, "info_domain", std::string)                                                               \
    F(6, "game_domain", std::string)                                                               \
    F(7, "mobile_domain", std::string)                                                             \
    F(8, "key", std::string)                                                                       \
    F(9, "lang", std::string)                                                                      \
    F(10, "ccid", std::string)                                                                     \
    F(11, "port", int)                                                                             \
    F(12, "status", int)                                                                           \
    F(13, "mobileToken", std::string)                                                              \
    F(14, "swf_path", std::string)

class SessionDescriptor : public Morvik::MakeAmf::Detail::FieldMap {
public:
    enum Field : int {
        Cid = 0,
        Config = 1,
        Env = 2,
        Host = 3,
        Http = 4,
        InfoDomain = 5,
        GameDomain = 6,
        MobileDomain = 7,
        Key = 8,
        Lang = 9,
        Ccid = 10,
        Port = 11,
        Status = 12,
        MobileToken = 13,
        SwfPath = 14,
    };

    SessionDescriptor() = default;
    explicit SessionDescriptor(core::Amf const& enterReply);

    MORVIK_FIELDS(MORVIK_SESSION_DESCRIPTOR_FIELDS)
};

class MorvikServer {
public:
    enum ResetMode : std::int32_t {
        ResetWithLogout = 0,
        NewLoginAndOldData = 1,
        NewLoginAndNewData = 2,
    };

    // Made on first use.
    static MorvikServer* shared();
    // Destroys the instance; the next shared() makes a fresh one.
    static void resetSharedInstance();
    // Asks the account service to log in again with the stored credentials
    // (the connection keeper's way back after a lost game connection).
    static void reconnect();

    MorvikServer(MorvikServer const&) = delete;
    MorvikServer& operator=(MorvikServer const&) = delete;
    // Stops the game channel first.
    ~MorvikServer();

    void setSession(std::unique_ptr<SessionDescriptor> session);
    // Null before login and after a reset.
    SessionDescriptor* getSession() const { return session_.get(); }

    // Opens the game channel for the session and sends "enter" (over HTTP at
    // once). Without a session nothing happens.
    void enter();

    // Adds "xxx" and "seq", sends the command and remembers it until its
    // reply; returns its sequence number, or -1 when it was not sent. A
    // "ping" gets no "seq", is not remembered and returns 0.
    std::int32_t sendAmf(core::Amf const& command, bool quiet);
    void ping();
    // The number the next command will carry.
    unsigned getSeq() const { return nextSeq_; }

    // One message from the server.
    void poolingHandler(core::Amf const& message);
    // Schedules event 18 {"evt": event, "pack": pack} on Model.
    void notifyListeners(std::shared_ptr<BaseEvent> const& event, BaseEvent::EventsPtr const& pack);

    // Once per frame, from the world's update: advances the server clock.
    void update(float dt) { serverTime_ += dt; }
    double getServerTime() const { return serverTime_; }

    // Ends the session and announces it with event 297 {"reason"}. Server
    // events of the old session still queued on Model are dropped, and its
    // channel delivers nothing more.
    void reset(ResetMode mode);

    // The number of the current game channel: a new one at every enter, at
    // every reset and when the instance goes, never repeated in the process.
    // A channel delivers only while the number it was made under is current.
    static std::uint64_t getChannelGeneration();

    // The most text a failed reply's alert shows, in bytes (16 KiB unless
    // set): a string "error" as it is, any other value dumped
    // (core::dumpBounded), both cut to it once escaped for the mark-up.
    static void setErrorTextLimit(std::size_t bytes);
    static std::size_t getErrorTextLimit();
    // The alert's text for a failed reply's "error".
    static std::string errorText(core::Amf const& error);

    void setLogEmail(std::string const& email) { logEmail_ = email; }
    std::string const& getLogEmail() const { return logEmail_; }

private:
    MorvikServer() = default;
    static std::unique_ptr<MorvikServer>& instance_();
    // Ends the current channel's number.
    static void nextChannelGeneration_();

    std::uint32_t nextSeq_ = 1;
    std::unique_ptr<SessionDescriptor> session_;
    std::string logEmail_;
    std::shared_ptr<Morvik::Network::GameClient> gameClient_;
    // Sequence number to the command as sent and its quiet flag.
    std::map<std::int32_t, std::pair<core::Amf, bool>> pendingCommands_;
    double serverTime_ = 0.0;
};

namespace Detail {

// Builds the game's "enter" command and sends it through MorvikServer.
void sendEnterAmf(std::int32_t env, std::string const& cid, std::string const& key,
                  std::string const& lang);
void sendPingAmf();

} // namespace Detail
