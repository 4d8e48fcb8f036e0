// The libcurl client of the network worker: one libcurl multi handle driven
// by the worker's Boost.Asio loop through libcurl's socket-action interface.
// libcurl opens its sockets as Asio TCP sockets, asks for readiness waits and
// for a deadline through two callbacks, and the loop calls it back when a
// socket is ready or the deadline passes. The client also makes every HTTP
// and HTTPS session of the client and keeps them in its SessionManager.
//
// One instance, owned by the NetworkManager. The create operations may be
// called from any thread; the multi handle, the socket table and the timer
// are touched only on the worker: adding and removing handles is posted
// there. TLS verification is always on (peer and host name), against the
// system's trusted certificates unless a CA file is set.
#pragma once

#include "network/core/CurlSession.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morvik::Network {

class AmfCurlSession;
class AmfSessionHandler;
class LuaSrvSession;

namespace Detail {
struct CurlSocket;
}

class CurlClient : public std::enable_shared_from_this<CurlClient> {
public:
    using AmfSessionFactory = std::function<std::shared_ptr<AmfCurlSession>(
        AmfSessionHandler&, SessionManager&, CurlClient&, std::int64_t, ConnectionInfo const&,
        std::vector<std::string> const&, bool)>;

    // Throws std::invalid_argument for a null loop.
    explicit CurlClient(std::shared_ptr<boost::asio::io_context> const& loop);
    CurlClient(CurlClient const&) = delete;
    CurlClient& operator=(CurlClient const&) = delete;
    ~CurlClient();

    // Started sessions exchanging AMF3 values (the game channel's commands,
    // the account service).
    std::shared_ptr<AmfCurlSession> createHttpSession(std::string const& url,
                                                      AmfSessionHandler& handler,
                                                      std::vector<std::string> const& cookies,
                                                      bool binaryBody);
    std::shared_ptr<AmfCurlSession> createHttpSession(std::string const& url,
                                                      AmfSessionHandler& handler,
                                                      std::vector<std::string> const& cookies);
    std::shared_ptr<AmfCurlSession> createHttpSession(std::string const& url,
                                                      AmfSessionHandler& handler, bool binaryBody);
    // The factory builds the session (a class derived from AmfCurlSession);
    // the client starts it.
    template <class Factory>
    std::shared_ptr<AmfCurlSession>
    createHttpSessionWithFactory(Factory const& factory, std::string const& url,
                                 AmfSessionHandler& handler,
                                 std::vector<std::string> const& cookies, bool binaryBody) {
        ConnectionInfo info = initEasyHandle_(url, 0);
        std::shared_ptr<AmfCurlSession> session = factory(
            handler, *sessionManager_, *this, userDataOf_(info.handle), info, cookies, binaryBody);
        return startAmfSession_(session);
    }
    // A session whose data and progress go to the handler; a positive
    // resumeFrom makes the transfer start at that byte.
    std::shared_ptr<HandledCurlSession> createHandledSession(std::string const& url,
                                                             CurlSessionHandler& handler,
                                                             std::vector<std::string> cookies,
                                                             bool binaryBody, std::int64_t resumeFrom);
    // The long-lived event stream of the HTTP game channel.
    std::shared_ptr<LuaSrvSession> createLuaSrvSession(std::string const& url,
                                                       AmfSessionHandler& handler);

    std::shared_ptr<SessionManager> getSessionManager() const { return sessionManager_; }

    // Any thread; each posts its work to the loop. A session whose handle is
    // added is held until libcurl has let go of the handle again.
    void addEasyHandle_(std::shared_ptr<CurlSession> const& session);
    void removeEasyHandle_(CURL* easy);
    // Has libcurl look at a running transfer at once, as if it had news, so
    // its progress function runs even while the server sends nothing.
    void wakeEasyHandle_(CURL* easy);
    // Frees the handle at once, on the calling thread: a session holds its
    // handle outside the multi handle whenever it can be destroyed.
    static void cleanupEasyHandle_(ConnectionInfo& info);

    // The CA file new handles verify servers against; "" (the default) means
    // the system's trusted certificates.
    static void setCaInfo(std::string const& path);
    static std::string getCaInfo();

private:
    ConnectionInfo initEasyHandle_(std::string const& url, std::int64_t resumeFrom);
    // A session's key in the manager: the address of its easy handle.
    static std::int64_t userDataOf_(CURL* easy) {
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(easy));
    }
    std::shared_ptr<AmfCurlSession> startAmfSession_(std::shared_ptr<AmfCurlSession> const& s);

    // libcurl's callbacks; all of them run on the worker.
    static int socketCallback_(CURL* easy, curl_socket_t descriptor, int action, void* self,
                               void* socketData);
    static int timerCallback_(CURLM* multi, long timeoutMs, void* self);
    static curl_socket_t openSocket_(void* self, curlsocktype purpose, curl_sockaddr* address);
    static int closeSocket_(void* self, curl_socket_t descriptor);

    std::shared_ptr<Detail::CurlSocket> findSocket_(curl_socket_t descriptor);
    void startWait_(std::shared_ptr<Detail::CurlSocket> const& socket, int direction);
    void onWait_(std::shared_ptr<Detail::CurlSocket> const& socket, int direction,
                 boost::system::error_code const& error);
    void onTimer_(boost::system::error_code const& error);
    void socketAction_(curl_socket_t descriptor, int events);
    void pruneCompleteHandles_();

    std::shared_ptr<boost::asio::io_context> loop_;
    boost::asio::steady_timer timer_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepAlive_;
    // The sockets libcurl opened through openSocket_, by descriptor.
    std::unordered_map<curl_socket_t, std::shared_ptr<Detail::CurlSocket>> sockets_;
    // Descriptors libcurl asks to watch without having opened them through
    // openSocket_ (its resolver's wake-up pipe), watched through a duplicate.
    std::unordered_map<curl_socket_t, std::shared_ptr<Detail::CurlSocket>> foreignSockets_;
    CURLM* multi_ = nullptr;
    int runningTransfers_ = 0;
    std::shared_ptr<SessionManager> sessionManager_;
    // Each handle in the multi handle, with the session libcurl calls back.
    std::unordered_map<CURL*, std::shared_ptr<CurlSession>> transfers_;
};

} // namespace Morvik::Network
