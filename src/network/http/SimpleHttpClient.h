// One-off HTTP requests whose response body, as text, goes to a completion
// function on the main (GL) thread: a request with optional header lines and
// form parameters (get), and a multipart upload of a block of bytes
// (sendFile). No queue and no limit: every call starts its own transfer on
// the network worker, through libcurl's multi interface, so an upload never
// holds up the worker's other sessions, pings and timers.
//
// Each request ends once: with success, with the session layer's failure, or
// with std::errc::timed_out after getSessionTimeout() seconds without a
// received (or uploaded) byte. The public operations may be called from any
// thread; the requests and their timers live on the worker only.
#pragma once

#include "network/core/CurlSession.h"

#include <boost/system/error_code.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Morvik::Network {

class SimpleHttpClient : public CurlSessionHandler,
                         public std::enable_shared_from_this<SimpleHttpClient> {
public:
    using Callback = std::function<void(std::error_condition const&, std::string const&)>;
    using Headers = std::vector<std::string>;
    using Parameters = std::unordered_map<std::string, std::string>;

    static constexpr int kDefaultSessionTimeout = 15;

    // Made on first use.
    static std::shared_ptr<SimpleHttpClient> const& shared();
    SimpleHttpClient() = default;
    ~SimpleHttpClient() override;

    // Seconds of inactivity after which a request fails; any thread, applies
    // to requests started afterwards.
    static void setSessionTimeout(int seconds);
    static int getSessionTimeout();

    void get(std::string const& url, Callback callback);
    void get(std::string const& url, Parameters const& parameters, Callback callback);
    void get(std::string const& url, Headers const& headers, Callback callback);
    // No parameters: a GET; parameters: a POST of the form-encoded pairs.
    void get(std::string const& url, Headers const& headers, Parameters const& parameters,
             Callback callback);
    // Every parameter as a text part, then the bytes as the part partName.
    void sendFile(std::string const& url, Parameters const& parameters, std::string const& partName,
                  std::vector<unsigned char> const& bytes, Callback callback);

    // Session notifications (worker).
    void onSessionOperationComplete(std::shared_ptr<Session> const& session) override;
    void onSessionError(std::shared_ptr<Session> const& session,
                        std::error_condition const& condition) override;
    std::size_t onReadSocket(void* data, std::size_t size,
                             std::shared_ptr<Session> const& session) override;
    std::size_t onWriteSocket(void*, std::size_t, std::shared_ptr<Session> const&) override {
        return static_cast<std::size_t>(-1);
    }
    int onProgress(double downloadTotal, double downloadNow, double uploadTotal, double uploadNow,
                   std::shared_ptr<Session> const& session) override;

private:
    struct SessionInfo;
    struct Request;

    void start_(std::shared_ptr<Request> request);
    void restartTimer_(std::shared_ptr<Session> const& session, SessionInfo& info);
    void onSessionTimeout_(boost::system::error_code const& error,
                           std::weak_ptr<Session> const& session);
    // Hands the result to the main thread and forgets the request.
    void finish_(std::shared_ptr<Session> const& session, std::error_condition const& condition);

    // Worker only.
    std::unordered_map<std::shared_ptr<Session>, std::shared_ptr<SessionInfo>> sessions_;
};

} // namespace Morvik::Network
