#include "network/tcp/TcpGameClient.h"

#include "app/bus/Evt.h"
#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/core/Frames.h"
#include "network/core/NetworkErrors.h"
#include "network/game/ConnectionKeeper.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <cstring>
#include <utility>

namespace Morvik::Network {

namespace {

std::error_condition socketCondition(boost::system::error_code const& error) {
    return std::error_condition(error.value(), std::generic_category());
}

} // namespace

// ---- TcpRelay ----

void TcpRelay::detach() {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    target_ = nullptr;
}

bool TcpRelay::isAttached() {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return target_ != nullptr;
}

void TcpRelay::onSessionStarted(std::shared_ptr<Session> const& session,
                                std::error_condition const& condition) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (target_) target_->onSessionStarted(session, condition);
}

void TcpRelay::onSessionOperationComplete(std::shared_ptr<Session> const& session) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (target_) target_->onSessionOperationComplete(session);
}

void TcpRelay::onSessionError(std::shared_ptr<Session> const& session,
                              std::error_condition const& condition) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (target_) target_->onSessionError(session, condition);
}

void TcpRelay::onAmfReceived(std::shared_ptr<core::Amf> const& value,
                             std::shared_ptr<Session> const& session,
                             std::error_condition const& condition) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (target_) target_->onAmfReceived(value, session, condition);
}

// ---- TcpSession ----

std::atomic<std::int64_t> TcpSession::nextSessionId{1};

TcpSession::TcpSession(boost::asio::any_io_executor executor,
                       std::shared_ptr<AmfSessionHandler> handler, SessionManager& manager)
    : Session(manager, *handler, nextSessionId.fetch_add(1)), socket_(std::move(executor)),
      handler_(std::move(handler)) {}

TcpSession::~TcpSession() = default;

std::error_condition TcpSession::onStart_() {
    boost::system::error_code error;
    auto const endpoint = socket_.remote_endpoint(error);
    if (!error) url_ = endpoint.address().to_string();
    std::vector<char> waiting;
    {
        std::lock_guard<std::mutex> lock(connectLock_);
        connected_ = true;
        if (hasDeferred_) waiting.swap(deferred_);
        if (hasDeferred_) startWrite_(waiting);
        hasDeferred_ = false;
    }
    startRead_();
    return {};
}

std::error_condition TcpSession::onClose_() {
    {
        std::lock_guard<std::mutex> lock(connectLock_);
        closed_ = true;
    }
    // The socket belongs to the worker: a close from the main thread must not
    // race a completion handler.
    auto self = std::static_pointer_cast<TcpSession>(shared_from_this());
    boost::asio::post(socket_.get_executor(), [self] {
        boost::system::error_code ignored;
        self->socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        self->socket_.close(ignored);
    });
    return {};
}

void TcpSession::connectFailed() {
    std::lock_guard<std::mutex> lock(connectLock_);
    closed_ = true;
}

bool TcpSession::isEnded() const {
    std::lock_guard<std::mutex> lock(connectLock_);
    return closed_;
}

std::error_condition TcpSession::sendOutput_(std::vector<char> const& bytes) {
    std::lock_guard<std::mutex> lock(connectLock_);
    if (closed_) return {};
    if (!connected_) {
        deferred_ = bytes;
        hasDeferred_ = true;
        return {};
    }
    startWrite_(bytes);
    return {};
}

void TcpSession::startWrite_(std::vector<char> const& bytes) {
    auto frame = std::make_shared<std::vector<char>>();
    frame->reserve(bytes.size() + 4);
    auto const size = static_cast<std::uint32_t>(bytes.size());
    frame->push_back(static_cast<char>(size >> 24));
    frame->push_back(static_cast<char>(size >> 16));
    frame->push_back(static_cast<char>(size >> 8));
    frame->push_back(static_cast<char>(size));
    frame->insert(frame->end(), bytes.begin(), bytes.end());
    auto self = std::static_pointer_cast<TcpSession>(shared_from_this());
    // Started on the worker, which owns the socket.
    boost::asio::post(socket_.get_executor(), [self, frame] {
        boost::asio::async_write(self->socket_, boost::asio::buffer(*frame),
                                 [self, frame](boost::system::error_code const& error,
                                               std::size_t) { self->handleWrite_(error); });
    });
}

void TcpSession::handleWrite_(boost::system::error_code const& error) {
    if (error) {
        onSessionError_(socketCondition(error));
        return;
    }
    popOutput_();
}

void TcpSession::startRead_() {
    auto self = std::static_pointer_cast<TcpSession>(shared_from_this());
    socket_.async_read_some(boost::asio::buffer(readBuffer_.data(), kReadSize),
                            [self](boost::system::error_code const& error, std::size_t count) {
                                self->handleRead_(error, count);
                            });
}

void TcpSession::handleRead_(boost::system::error_code const& error, std::size_t count) {
    if (error) {
        onSessionError_(socketCondition(error));
        return;
    }
    receiveBuffer_.insert(receiveBuffer_.end(), readBuffer_.data(), readBuffer_.data() + count);
    if (!parseFrames_()) return;
    if (getIsWorking()) startRead_();
}

bool TcpSession::parseFrames_() {
    Detail::FrameScan const scan = Detail::splitFrames(
        receiveBuffer_.data(), receiveBuffer_.size(), AmfCurlSession::getMaxMessageSize(),
        Detail::TopBit::NegativeIsEmpty, [this](char const* body, std::size_t length) {
            receiveAmf_(body, length);
            return true;
        });
    if (scan.tooLong) {
        receiveBuffer_.clear();
        onSessionError_(Error::make_error_condition(Error::InvalidAmfData));
        return false;
    }
    receiveBuffer_.erase(receiveBuffer_.begin(),
                         receiveBuffer_.begin() + static_cast<std::ptrdiff_t>(scan.consumed));
    return true;
}

void TcpSession::receiveAmf_(char const* body, std::size_t length) {
    auto value = std::make_shared<core::Amf>();
    std::error_condition condition;
    // The limit keeps a frame far below what an int holds.
    if (value->decode(body, static_cast<int>(length)) < 1)
        condition = Error::make_error_condition(Error::InvalidAmfData);
    auto self = shared_from_this();
    notifyHandler_([&] { handler_->onAmfReceived(value, self, condition); });
}

// ---- TcpClient ----

TcpClient& TcpClient::shared() {
    // Never destroyed: sessions may still post to the worker's loop while
    // the process exits.
    static TcpClient* const client =
        new TcpClient(NetworkManager::getInstance().createDeadlineTimer()->get_executor());
    return *client;
}

TcpClient::TcpClient(boost::asio::any_io_executor executor)
    : executor_(std::move(executor)), sessionManager_(std::make_shared<SessionManager>()) {}

std::shared_ptr<TcpSession> TcpClient::createTcpSession(std::string const& host, std::int64_t port,
                                                        std::shared_ptr<AmfSessionHandler> handler,
                                                        std::function<void()> onResolveFailed) {
    auto session = std::make_shared<TcpSession>(executor_, std::move(handler), *sessionManager_);
    auto resolver = std::make_shared<boost::asio::ip::tcp::resolver>(executor_);
    resolver->async_resolve(host, std::to_string(port),
                            boost::asio::ip::resolver_base::numeric_service,
                            [this, resolver, session, onResolveFailed = std::move(onResolveFailed)](
                                boost::system::error_code const& error,
                                boost::asio::ip::tcp::resolver::results_type const& endpoints) {
                                if (error) {
                                    session->connectFailed();
                                    if (onResolveFailed) onResolveFailed();
                                    session->close();
                                    return;
                                }
                                boost::asio::async_connect(
                                    session->getSocket(), endpoints,
                                    [this, session](boost::system::error_code const& connectError,
                                                    boost::asio::ip::tcp::endpoint const&) {
                                        handleConnect_(connectError, session);
                                    });
                            });
    return session;
}

void TcpClient::handleConnect_(boost::system::error_code const& error,
                               std::shared_ptr<TcpSession> const& session) {
    if (error) {
        session->connectFailed();
        session->close();
        return;
    }
    sessionManager_->startSession(session);
}

// ---- TcpGameClient ----

TcpGameClient::TcpGameClient(std::string const& host, std::int64_t port,
                             std::function<void()> onStarted)
    : GameClient(host), relay_(std::make_shared<TcpRelay>(this)), onStarted_(std::move(onStarted)),
      port_(port) {}

void TcpGameClient::start() {
    if (!working_.load() || session_) return;
    // Runs on the worker, possibly after this client is gone: the relay
    // says whether it still listens.
    std::weak_ptr<TcpRelay> relay = relay_;
    auto failed = [relay] {
        auto live = relay.lock();
        if (!live || !live->isAttached()) return;
        EventData data;
        data["error_condition"] = Error::make_error_condition(Error::UnexpectedException);
        Thread::Dispatcher::getInstance().postEvent(EvtNetworkError, data);
    };
    try {
        session_ = TcpClient::shared().createTcpSession(getUrl(), port_, relay_, failed);
    } catch (std::exception const&) {
        session_.reset();
        failed();
    }
    GameClient::start();
}

TcpGameClient::~TcpGameClient() {
    doStop_();
}

void TcpGameClient::onSessionStarted(std::shared_ptr<Session> const&,
                                     std::error_condition const& condition) {
    if (condition) return;
    // The report runs only while the client lives (postWhileWorking_ holds
    // it then), so it keeps no hold of its own: a report still queued on the
    // main thread at exit would otherwise end the client after the network
    // worker's timers are gone.
    postWhileWorking_([this] {
        if (onStarted_) onStarted_();
    });
}

void TcpGameClient::onSessionError(std::shared_ptr<Session> const& session,
                                   std::error_condition const& condition) {
    if (!working_.load() || !isOwn_(session)) return;
    std::string const url = getUrl();
    postWhileWorking_(
        [condition, url] { ConnectionKeeper::shared()->onConnectionError(condition, url); });
}

void TcpGameClient::onAmfReceived(std::shared_ptr<core::Amf> const& value,
                                  std::shared_ptr<Session> const& session,
                                  std::error_condition const& condition) {
    if (working_.load() && isOwn_(session)) handleAmf_(value, condition);
}

bool TcpGameClient::onSendAmf_(core::Amf const& command) {
    // A session the peer closed takes nothing more: the command would wait
    // forever. One not yet marked working does: the start callback runs on
    // the main thread and sends "enter" at once, and the worker may not have
    // marked the session working by then (it does so after telling us).
    if (!working_.load() || !session_ || session_->isEnded()) return false;
    session_->sendAmf(command);
    return true;
}

void TcpGameClient::onTimeout_() {
    onSessionError(session_, std::error_condition(ETIMEDOUT, std::generic_category()));
}

void TcpGameClient::stop() {
    doStop_();
    GameClient::stop();
}

void TcpGameClient::doStop_() {
    if (!working_.exchange(false)) return;
    relay_->detach();
    if (session_) session_->close();
}

bool TcpGameClient::isOwn_(std::shared_ptr<Session> const& session) const {
    return session.get() == static_cast<Session const*>(session_.get());
}

} // namespace Morvik::Network
