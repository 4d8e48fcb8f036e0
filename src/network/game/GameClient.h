// The game channel's transports. GameClient is their common base: it keeps
// the channel alive with a ping after one silent interval, reports a dead
// channel once when a second interval passes without a message, and hands
// every received message to MorvikServer on the main thread. CurlGameClient
// is the HTTP transport: one session POSTs the commands, the other long-polls
// the same URL for replies and pushed messages (the event stream), re-sent
// each time it completes; the first one goes out once the first command has
// been answered.
//
// Made, started, fed and stopped on the main thread (by MorvikServer); every
// session notification, the ping timer and the received messages run on the
// network worker. Failures go to the world's connection keeper, on the main
// thread; after stop nothing more is reported or delivered.
#pragma once

#include "amf/Amf.h"
#include "network/core/NetworkClock.h"
#include "network/game/AmfCurlSession.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

namespace Morvik::Network {

class GameClient : public AmfSessionHandler, public std::enable_shared_from_this<GameClient> {
public:
    static constexpr std::int64_t kDefaultPingInterval = 30001;

    // Reads the ping interval from the game settings; main thread.
    explicit GameClient(std::string const& url);
    ~GameClient() override;

    // Arms the ping timer. The client must be owned by a shared pointer.
    virtual void start();
    // Cancels the ping timer; a stopped client never runs again.
    virtual void stop();

    std::string const& getUrl() const { return url_; }
    // Milliseconds: the settings' "pingTimeout" when positive, else 30001.
    std::int64_t getPingInterval() const { return pingInterval_; }

    // False when the channel cannot take the command (not started, stopped).
    bool sendAmf(core::Amf const& command) { return onSendAmf_(command); }
    bool getIsWorking() const { return onGetIsWorking_(); }

protected:
    virtual bool onSendAmf_(core::Amf const& command) = 0;
    virtual bool onGetIsWorking_() const = 0;
    // Two intervals of silence with a ping in between (worker).
    virtual void onTimeout_() = 0;

    // A message of the channel, or an undecodable one (worker): restarts the
    // interval, and a good one goes to MorvikServer::poolingHandler.
    void handleAmf_(std::shared_ptr<core::Amf> const& value, std::error_condition const& condition);
    void timerHandle_(boost::system::error_code const& error);
    void doStop_();
    // Runs `report` on the main thread unless, by then, the client stopped
    // or MorvikServer moved on to another channel (an enter or a reset).
    void postWhileWorking_(std::function<void()> report);

private:
    void waitForTimer_();

    std::unique_ptr<DeadlineTimer> pingTimer_;
    bool awaitingAnswer_ = false; // worker only
    std::atomic<bool> timerRunning_{false};
    std::int64_t pingInterval_;
    std::string url_;
    std::string platformName_;
    // MorvikServer's channel number when this client was made (main thread).
    std::uint64_t generation_;
};

class CurlGameClient : public GameClient {
public:
    // Opens both sessions; neither sends anything yet. Main thread; the
    // client must be made with std::make_shared.
    explicit CurlGameClient(std::string const& url);
    ~CurlGameClient() override;

    void onSessionStarted(std::shared_ptr<Session> const&, std::error_condition const&) override {}
    void onSessionOperationComplete(std::shared_ptr<Session> const& session) override;
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Session> const& session,
                       std::error_condition const& condition) override;

    // Closes both sessions, then the timer.
    void stop() override;

protected:
    bool onSendAmf_(core::Amf const& command) override;
    bool onGetIsWorking_() const override { return working_.load(); }
    void onTimeout_() override;
    void doStop_();

private:
    bool isStream_(std::shared_ptr<Session> const& session) const;
    bool isCommands_(std::shared_ptr<Session> const& session) const;

    std::atomic<bool> working_{true};
    bool streamStarted_ = false; // worker only
    std::shared_ptr<LuaSrvSession> streamSession_;
    std::shared_ptr<AmfCurlSession> commandSession_;
};

} // namespace Morvik::Network
