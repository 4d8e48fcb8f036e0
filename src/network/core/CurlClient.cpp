#include "network/core/CurlClient.h"

#include "network/core/NetworkErrors.h"
#include "network/core/NetworkException.h"
#include "network/game/AmfCurlSession.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Morvik::Network {

namespace Detail {

// One descriptor libcurl watches. Our own sockets are Asio TCP sockets that
// libcurl opened through the client; a descriptor libcurl made by itself is
// watched through a duplicate, so closing ours never closes libcurl's.
struct CurlSocket {
    explicit CurlSocket(curl_socket_t descriptor) : descriptor(descriptor) {}

    bool isOpen() const {
        if (socket) return socket->is_open();
        return duplicate && duplicate->is_open();
    }

    void cancel() {
        boost::system::error_code ignored;
        if (socket) socket->cancel(ignored);
        if (duplicate) duplicate->cancel(ignored);
    }

    void close() {
        boost::system::error_code ignored;
        if (socket) socket->close(ignored);
        if (duplicate) duplicate->close(ignored);
    }

    template <class Handler> void asyncWait(bool write, Handler&& handler) {
        auto const kind =
            write ? boost::asio::socket_base::wait_write : boost::asio::socket_base::wait_read;
        if (socket)
            socket->async_wait(kind, std::forward<Handler>(handler));
        else
            duplicate->async_wait(static_cast<boost::asio::posix::descriptor_base::wait_type>(kind),
                                  std::forward<Handler>(handler));
    }

    curl_socket_t descriptor; // libcurl's number for it
    std::optional<boost::asio::ip::tcp::socket> socket;
    std::optional<boost::asio::posix::stream_descriptor> duplicate;
    // What libcurl wants watched now (CURL_POLL_IN, _OUT, _INOUT or _NONE).
    int wanted = CURL_POLL_NONE;
    bool reading = false;
    bool writing = false;
};

} // namespace Detail

namespace {

std::mutex caInfoMutex;
std::string caInfo;

// Both descriptors refer to the same open socket or pipe.
bool sameFile(int first, int second) {
    struct stat a {};
    struct stat b {};
    if (fstat(first, &a) != 0 || fstat(second, &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

CurlClient::CurlClient(std::shared_ptr<boost::asio::io_context> const& loop)
    : loop_(loop ? loop : throw std::invalid_argument("ioService must not be nullptr")),
      timer_(*loop_), keepAlive_(loop_->get_executor()),
      sessionManager_(std::make_shared<SessionManager>()) {
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw CurlException("Unable to create curl multi handle");
    curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlClient::socketCallback_);
    curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlClient::timerCallback_);
    curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
}

CurlClient::~CurlClient() {
    // The worker is gone by now (the manager stops it first): nothing else
    // touches the multi handle.
    for (auto& [easy, session] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    // Closes the cached connections through closeSocket_.
    curl_multi_cleanup(multi_);
    for (auto& [descriptor, socket] : sockets_) socket->close();
    for (auto& [descriptor, socket] : foreignSockets_) socket->close();
    sockets_.clear();
    foreignSockets_.clear();
    boost::system::error_code ignored;
    timer_.cancel(ignored);
    keepAlive_.reset();
}

void CurlClient::setCaInfo(std::string const& path) {
    std::lock_guard<std::mutex> lock(caInfoMutex);
    caInfo = path;
}

std::string CurlClient::getCaInfo() {
    std::lock_guard<std::mutex> lock(caInfoMutex);
    return caInfo;
}

ConnectionInfo CurlClient::initEasyHandle_(std::string const& url, std::int64_t resumeFrom) {
    ConnectionInfo info;
    info.handle = curl_easy_init();
    if (info.handle == nullptr) throw CurlException("Unable to create curl easy handle");
    info.url = url;
    CURL* easy = info.handle;
    // The handle's own cookie engine: cookies the server sets go back with
    // its later requests; no file is read or written.
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &CurlClient::openSocket_);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &CurlClient::closeSocket_);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    if (resumeFrom > 0)
        curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(resumeFrom));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    std::string const ca = getCaInfo();
    if (!ca.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca.c_str());
    // Addresses come from servers and data: no file://, no other scheme.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Several threads: libcurl must not touch signal handlers.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    return info;
}

std::shared_ptr<AmfCurlSession>
CurlClient::startAmfSession_(std::shared_ptr<AmfCurlSession> const& session) {
    sessionManager_->startSession(session);
    return session;
}

std::shared_ptr<AmfCurlSession>
CurlClient::createHttpSession(std::string const& url, AmfSessionHandler& handler,
                              std::vector<std::string> const& cookies, bool binaryBody) {
    ConnectionInfo info = initEasyHandle_(url, 0);
    return startAmfSession_(std::make_shared<AmfCurlSession>(
        handler, *sessionManager_, *this, userDataOf_(info.handle), info, cookies, binaryBody));
}

std::shared_ptr<AmfCurlSession>
CurlClient::createHttpSession(std::string const& url, AmfSessionHandler& handler,
                              std::vector<std::string> const& cookies) {
    return createHttpSession(url, handler, cookies, false);
}

std::shared_ptr<AmfCurlSession>
CurlClient::createHttpSession(std::string const& url, AmfSessionHandler& handler, bool binaryBody) {
    return createHttpSession(url, handler, {}, binaryBody);
}

std::shared_ptr<HandledCurlSession>
CurlClient::createHandledSession(std::string const& url, CurlSessionHandler& handler,
                                 std::vector<std::string> cookies, bool binaryBody,
                                 std::int64_t resumeFrom) {
    ConnectionInfo info = initEasyHandle_(url, resumeFrom);
    auto session = std::make_shared<HandledCurlSession>(
        *sessionManager_, handler, *this, userDataOf_(info.handle), info, cookies, binaryBody);
    sessionManager_->startSession(session);
    return session;
}

std::shared_ptr<LuaSrvSession> CurlClient::createLuaSrvSession(std::string const& url,
                                                               AmfSessionHandler& handler) {
    ConnectionInfo info = initEasyHandle_(url, 0);
    auto session = std::make_shared<LuaSrvSession>(handler, *sessionManager_, *this,
                                                   userDataOf_(info.handle), info);
    sessionManager_->startSession(session);
    return session;
}

void CurlClient::addEasyHandle_(std::shared_ptr<CurlSession> const& session) {
    std::weak_ptr<CurlClient> weak = weak_from_this();
    boost::asio::post(*loop_, [weak, session] {
        std::shared_ptr<CurlClient> self = weak.lock();
        // A session closed before its request got here sends nothing.
        if (!self || !session->getIsWorking()) return;
        CURL* easy = session->getConnectionInfo().handle;
        if (self->transfers_.count(easy) != 0) return;
        CURLMcode const result = curl_multi_add_handle(self->multi_, easy);
        if (result != CURLM_OK) {
            // The request's own failure: its session hears it, not the bus.
            session->onComplete(Error::make_error_condition(result));
            return;
        }
        self->transfers_.emplace(easy, session);
    });
}

void CurlClient::removeEasyHandle_(CURL* easy) {
    std::weak_ptr<CurlClient> weak = weak_from_this();
    boost::asio::post(*loop_, [weak, easy] {
        std::shared_ptr<CurlClient> self = weak.lock();
        if (!self) return;
        auto found = self->transfers_.find(easy);
        if (found == self->transfers_.end()) return;
        curl_multi_remove_handle(self->multi_, easy);
        // libcurl has let go: the session may go now, here on the worker.
        std::shared_ptr<CurlSession> session = std::move(found->second);
        self->transfers_.erase(found);
    });
}

void CurlClient::wakeEasyHandle_(CURL* easy) {
    std::weak_ptr<CurlClient> weak = weak_from_this();
    boost::asio::post(*loop_, [weak, easy] {
        std::shared_ptr<CurlClient> self = weak.lock();
        // Only a handle still in the multi handle (held, so not freed); a
        // transfer already over has nothing to call back.
        if (!self || self->transfers_.count(easy) == 0) return;
        // libcurl has no call for "run this handle now"; taking a pause back
        // does that (a no-op unpause is ignored, so pause first). Nothing
        // else here pauses a transfer.
        curl_easy_pause(easy, CURLPAUSE_ALL);
        curl_easy_pause(easy, CURLPAUSE_CONT);
    });
}

void CurlClient::cleanupEasyHandle_(ConnectionInfo& info) {
    if (info.handle != nullptr) curl_easy_cleanup(info.handle);
    info.handle = nullptr;
}

curl_socket_t CurlClient::openSocket_(void* data, curlsocktype purpose, curl_sockaddr* address) {
    auto* self = static_cast<CurlClient*>(data);
    if (purpose != CURLSOCKTYPE_IPCXN || address->socktype != SOCK_STREAM) return CURL_SOCKET_BAD;
    if (address->family != AF_INET && address->family != AF_INET6) return CURL_SOCKET_BAD;
    // The descriptor is made first and handed to the reactor only once every
    // stale entry under its number is gone: letting go of a stale socket
    // takes its number out of the reactor, which would silence the new one.
    curl_socket_t const descriptor =
        ::socket(address->family, SOCK_STREAM | SOCK_CLOEXEC, address->protocol);
    if (descriptor < 0) return CURL_SOCKET_BAD;
    auto stale = self->foreignSockets_.find(descriptor);
    if (stale != self->foreignSockets_.end()) {
        // The number was free again, so that descriptor is gone.
        stale->second->close();
        self->foreignSockets_.erase(stale);
    }
    auto old = self->sockets_.find(descriptor);
    if (old != self->sockets_.end()) {
        // libcurl closed that socket without closeSocket_ (it does so for a
        // connection given up while it was still being made, when its
        // transfer was taken away): let go of the number without closing it,
        // which would close the new socket.
        boost::system::error_code ignored;
        if (old->second->socket && old->second->socket->is_open())
            old->second->socket->release(ignored);
        old->second->socket.reset();
        self->sockets_.erase(old);
    }
    auto socket = std::make_shared<Detail::CurlSocket>(descriptor);
    socket->socket.emplace(*self->loop_);
    boost::system::error_code error;
    socket->socket->assign(address->family == AF_INET ? boost::asio::ip::tcp::v4()
                                                      : boost::asio::ip::tcp::v6(),
                           descriptor, error);
    if (error) {
        ::close(descriptor);
        return CURL_SOCKET_BAD;
    }
    self->sockets_.emplace(descriptor, std::move(socket));
    return descriptor;
}

int CurlClient::closeSocket_(void* data, curl_socket_t descriptor) {
    auto* self = static_cast<CurlClient*>(data);
    auto found = self->sockets_.find(descriptor);
    if (found == self->sockets_.end()) {
        ::close(descriptor);
        return 0;
    }
    // Closing ends the waits still pending on it (operation_aborted).
    found->second->close();
    self->sockets_.erase(found);
    return 0;
}

std::shared_ptr<Detail::CurlSocket> CurlClient::findSocket_(curl_socket_t descriptor) {
    auto own = sockets_.find(descriptor);
    if (own != sockets_.end()) return own->second;
    auto foreign = foreignSockets_.find(descriptor);
    if (foreign != foreignSockets_.end()) {
        if (sameFile(descriptor, foreign->second->duplicate->native_handle()))
            return foreign->second;
        foreign->second->close();
        foreignSockets_.erase(foreign);
    }
    int const copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return nullptr;
    auto socket = std::make_shared<Detail::CurlSocket>(descriptor);
    socket->duplicate.emplace(*loop_);
    boost::system::error_code error;
    socket->duplicate->assign(copy, error);
    if (error) {
        ::close(copy);
        return nullptr;
    }
    foreignSockets_.emplace(descriptor, socket);
    return socket;
}

int CurlClient::socketCallback_(CURL*, curl_socket_t descriptor, int action, void* data, void*) {
    auto* self = static_cast<CurlClient*>(data);
    if (action == CURL_POLL_REMOVE) {
        auto own = self->sockets_.find(descriptor);
        if (own != self->sockets_.end()) {
            own->second->wanted = CURL_POLL_NONE;
            own->second->cancel();
        }
        auto foreign = self->foreignSockets_.find(descriptor);
        if (foreign != self->foreignSockets_.end()) {
            foreign->second->close();
            self->foreignSockets_.erase(foreign);
        }
        return 0;
    }
    std::shared_ptr<Detail::CurlSocket> socket = self->findSocket_(descriptor);
    if (!socket) return 0;
    socket->wanted = action;
    if (action & CURL_POLL_IN) self->startWait_(socket, CURL_POLL_IN);
    if (action & CURL_POLL_OUT) self->startWait_(socket, CURL_POLL_OUT);
    return 0;
}

void CurlClient::startWait_(std::shared_ptr<Detail::CurlSocket> const& socket, int direction) {
    bool& pending = direction == CURL_POLL_IN ? socket->reading : socket->writing;
    if (pending || !socket->isOpen()) return;
    pending = true;
    std::weak_ptr<CurlClient> weak = weak_from_this();
    socket->asyncWait(direction == CURL_POLL_OUT,
                      [weak, socket, direction](boost::system::error_code const& error) {
                          if (std::shared_ptr<CurlClient> self = weak.lock())
                              self->onWait_(socket, direction, error);
                      });
}

void CurlClient::onWait_(std::shared_ptr<Detail::CurlSocket> const& socket, int direction,
                         boost::system::error_code const& error) {
    (direction == CURL_POLL_IN ? socket->reading : socket->writing) = false;
    // Closed by libcurl: nothing more to tell it.
    if (!socket->isOpen()) return;
    if (error == boost::asio::error::operation_aborted) {
        // Cancelled when libcurl let go of the socket; it may have asked for
        // it again while this wait was being cancelled.
        if (socket->wanted & direction) startWait_(socket, direction);
        return;
    }
    if (error) {
        // libcurl ends the transfers on this socket, and each session's
        // handler hears of it as the outcome of its own request.
        socketAction_(socket->descriptor, CURL_CSELECT_ERR);
        pruneCompleteHandles_();
        return;
    }
    socketAction_(socket->descriptor,
                  direction == CURL_POLL_IN ? CURL_CSELECT_IN : CURL_CSELECT_OUT);
    pruneCompleteHandles_();
    if (runningTransfers_ <= 0) {
        boost::system::error_code ignored;
        timer_.cancel(ignored);
    }
    if (socket->isOpen() && (socket->wanted & direction)) startWait_(socket, direction);
}

int CurlClient::timerCallback_(CURLM*, long timeoutMs, void* data) {
    auto* self = static_cast<CurlClient*>(data);
    boost::system::error_code ignored;
    self->timer_.cancel(ignored);
    std::weak_ptr<CurlClient> weak = self->weak_from_this();
    auto expire = [weak](boost::system::error_code const& error) {
        if (std::shared_ptr<CurlClient> client = weak.lock()) client->onTimer_(error);
    };
    if (timeoutMs <= 0) {
        boost::asio::post(*self->loop_, [expire] { expire(boost::system::error_code()); });
    } else {
        self->timer_.expires_after(std::chrono::milliseconds(timeoutMs));
        self->timer_.async_wait(expire);
    }
    return 0;
}

void CurlClient::onTimer_(boost::system::error_code const& error) {
    if (error == boost::asio::error::operation_aborted) return;
    socketAction_(CURL_SOCKET_TIMEOUT, 0);
    pruneCompleteHandles_();
}

void CurlClient::socketAction_(curl_socket_t descriptor, int events) {
    CurlErrorHandler::eventOnMultiError(
        curl_multi_socket_action(multi_, descriptor, events, &runningTransfers_));
}

void CurlClient::pruneCompleteHandles_() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the removal below: read it first.
        CURL* const easy = message->easy_handle;
        std::error_condition condition = Error::make_error_condition(message->data.result);
        curl_multi_remove_handle(multi_, easy);
        if (!condition) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status > 399)
                condition =
                    Error::make_error_condition(static_cast<Error::HttpErrorCondition>(status));
        }
        // Held across the delivery: the session may queue its next request
        // (which re-enters the table) or be released by its owner meanwhile.
        std::shared_ptr<CurlSession> session;
        auto found = transfers_.find(easy);
        if (found != transfers_.end()) {
            session = std::move(found->second);
            transfers_.erase(found);
        }
        sessionManager_->sessionOperationComplete(userDataOf_(easy), condition);
    }
}

} // namespace Morvik::Network
