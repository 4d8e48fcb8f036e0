// The game channel over one TCP connection to the session's "host" and
// "port". Both directions carry frames of a 4-byte big-endian length and one
// AMF3 value. TcpClient resolves the host and connects, both asynchronously
// on the network worker (a slow name server never holds up the GL thread's
// frame), and hands the connected TcpSession to its session manager;
// TcpSession frames what it sends and reassembles what it reads;
// TcpGameClient is the game-client side, with the base's ping and time-out.
//
// TcpGameClient is made, fed and stopped on the main thread (by
// MorvikServer); socket work, session notifications and the received
// messages run on the worker. A frame longer than the stream's message limit
// (AmfCurlSession::getMaxMessageSize) ends the session with network
// condition InvalidAmfData; an undecodable frame is reported with that
// condition and skipped.
#pragma once

#include "network/game/AmfCurlSession.h"
#include "network/game/GameClient.h"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace Morvik::Network {

// Forwards a session's notifications to its client until the client
// detaches: a connect that completes after the client was stopped and
// destroyed then reaches nobody. Shared by the client and its session.
class TcpRelay : public AmfSessionHandler {
public:
    explicit TcpRelay(AmfSessionHandler* target) : target_(target) {}
    // Once it returns, no notification runs or starts.
    void detach();
    bool isAttached();

    void onSessionStarted(std::shared_ptr<Session> const& session,
                          std::error_condition const& condition) override;
    void onSessionOperationComplete(std::shared_ptr<Session> const& session) override;
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Session> const& session,
                       std::error_condition const& condition) override;

private:
    std::recursive_mutex lock_;
    AmfSessionHandler* target_;
};

class TcpSession : public Session, public AmfSender {
public:
    static constexpr std::size_t kReadSize = 4096;

    TcpSession(boost::asio::any_io_executor executor, std::shared_ptr<AmfSessionHandler> handler,
               SessionManager& manager);
    ~TcpSession() override;

    boost::asio::ip::tcp::socket& getSocket() { return socket_; }
    void onSendAmf(std::vector<char>&& bytes) override { send(std::move(bytes)); }
    // The host did not resolve or the connection did not come up (worker).
    void connectFailed();
    // Closed, or never connected: it takes nothing more. A session still
    // connecting, or started but not yet marked working, is not ended: what
    // it is given waits for the connection.
    bool isEnded() const;

protected:
    void onOperationComplete_(std::error_condition const&) override {}
    std::error_condition onClose_() override;
    // Worker: the connection is up.
    std::error_condition onStart_() override;
    std::error_condition sendOutput_(std::vector<char> const& bytes) override;
    void onAbort_() override { onClose_(); }
    std::string const& onGetUrl_() const override { return url_; }

private:
    static std::atomic<std::int64_t> nextSessionId;

    void startWrite_(std::vector<char> const& bytes);
    void handleWrite_(boost::system::error_code const& error);
    void startRead_();
    void handleRead_(boost::system::error_code const& error, std::size_t count);
    // Parses every whole frame at the head of the receive buffer; false when
    // the session was ended.
    bool parseFrames_();
    void receiveAmf_(char const* body, std::size_t length);

    std::array<char, 65536> readBuffer_{};
    std::vector<char> receiveBuffer_;
    boost::asio::ip::tcp::socket socket_;
    std::shared_ptr<AmfSessionHandler> handler_;
    std::string url_;
    // A body handed over before the connection was up waits here.
    mutable std::mutex connectLock_;
    bool connected_ = false;
    bool closed_ = false; // also when the connection never came up
    std::vector<char> deferred_;
    bool hasDeferred_ = false;
};

class TcpClient {
public:
    // Made on first use on the network manager's loop; lives until the process ends.
    static TcpClient& shared();
    explicit TcpClient(boost::asio::any_io_executor executor);

    // Returns the session at once; resolving and connecting go on on the
    // worker. A name that does not resolve runs `onResolveFailed` (worker)
    // and closes the session; a failed connect closes it without a report.
    std::shared_ptr<TcpSession> createTcpSession(std::string const& host, std::int64_t port,
                                                 std::shared_ptr<AmfSessionHandler> handler,
                                                 std::function<void()> onResolveFailed);

private:
    void handleConnect_(boost::system::error_code const& error,
                        std::shared_ptr<TcpSession> const& session);

    boost::asio::any_io_executor executor_;
    std::shared_ptr<SessionManager> sessionManager_;
};

class TcpGameClient : public GameClient {
public:
    // Main thread; must be made with std::make_shared. `onStarted` runs on
    // the main thread once the connection is up (MorvikServer sends "enter").
    TcpGameClient(std::string const& host, std::int64_t port, std::function<void()> onStarted);
    ~TcpGameClient() override;

    // Resolves and connects, then arms the ping timer. Not in the constructor:
    // a connection that comes up at once would report to a client that no
    // shared pointer owns yet, and its start would be lost.
    void start() override;

    void onSessionStarted(std::shared_ptr<Session> const& session,
                          std::error_condition const& condition) override;
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Session> const& session,
                       std::error_condition const& condition) override;

    void stop() override;

protected:
    bool onSendAmf_(core::Amf const& command) override;
    bool onGetIsWorking_() const override { return working_.load(); }
    void onTimeout_() override;
    void doStop_();

private:
    bool isOwn_(std::shared_ptr<Session> const& session) const;

    std::shared_ptr<TcpRelay> relay_;
    std::shared_ptr<TcpSession> session_;
    std::function<void()> onStarted_;
    std::int64_t port_;
    std::atomic<bool> working_{true};
};

} // namespace Morvik::Network
