#include "network/http/SimpleHttpClient.h"

#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"

#include <curl/curl.h>

#include <chrono>
#include <utility>

namespace Morvik::Network {

namespace {

std::atomic<int> sessionTimeout{SimpleHttpClient::kDefaultSessionTimeout};

} // namespace

struct SimpleHttpClient::SessionInfo {
    std::vector<char> buffer;
    std::unique_ptr<DeadlineTimer> timer;
    Callback callback;
    int seconds = kDefaultSessionTimeout;
    double uploaded = 0;
    // The upload's form, freed once the transfer ended. The deleter is this
    // struct's own: a field whose type lives in the file's anonymous namespace
    // draws a warning once the file is compiled in a batch with others.
    struct MimeFree {
        void operator()(curl_mime* form) const { curl_mime_free(form); }
    };
    std::unique_ptr<curl_mime, MimeFree> form;
    CURL* easy = nullptr;
};

struct SimpleHttpClient::Request {
    std::string url;
    Headers headers;
    Parameters parameters;
    bool upload = false;
    std::string partName;
    std::vector<unsigned char> bytes;
    Callback callback;
};

std::shared_ptr<SimpleHttpClient> const& SimpleHttpClient::shared() {
    static std::shared_ptr<SimpleHttpClient> const client = std::make_shared<SimpleHttpClient>();
    return client;
}

SimpleHttpClient::~SimpleHttpClient() = default;

void SimpleHttpClient::setSessionTimeout(int seconds) {
    sessionTimeout.store(seconds > 0 ? seconds : kDefaultSessionTimeout);
}

int SimpleHttpClient::getSessionTimeout() {
    return sessionTimeout.load();
}

void SimpleHttpClient::get(std::string const& url, Callback callback) {
    get(url, Headers(), Parameters(), std::move(callback));
}

void SimpleHttpClient::get(std::string const& url, Parameters const& parameters,
                           Callback callback) {
    get(url, Headers(), parameters, std::move(callback));
}

void SimpleHttpClient::get(std::string const& url, Headers const& headers, Callback callback) {
    get(url, headers, Parameters(), std::move(callback));
}

void SimpleHttpClient::get(std::string const& url, Headers const& headers,
                           Parameters const& parameters, Callback callback) {
    auto request = std::make_shared<Request>();
    request->url = url;
    request->headers = headers;
    request->parameters = parameters;
    request->callback = std::move(callback);
    start_(std::move(request));
}

void SimpleHttpClient::sendFile(std::string const& url, Parameters const& parameters,
                                std::string const& partName,
                                std::vector<unsigned char> const& bytes, Callback callback) {
    auto request = std::make_shared<Request>();
    request->url = url;
    request->parameters = parameters;
    request->upload = true;
    request->partName = partName;
    request->bytes = bytes;
    request->callback = std::move(callback);
    start_(std::move(request));
}

void SimpleHttpClient::start_(std::shared_ptr<Request> request) {
    std::weak_ptr<SimpleHttpClient> weak = weak_from_this();
    int const seconds = getSessionTimeout();
    NetworkManager::getInstance().postTask([weak, request, seconds] {
        std::shared_ptr<SimpleHttpClient> self = weak.lock();
        if (!self) return;
        NetworkManager& network = NetworkManager::getInstance();
        auto info = std::make_shared<SessionInfo>();
        info->callback = request->callback;
        info->seconds = seconds;
        info->timer = network.createDeadlineTimer();
        std::shared_ptr<HandledCurlSession> session =
            network.createHandledCurlSession(request->url, *self, {}, !request->upload, 0);
        if (!session) return;
        self->sessions_[session] = info;
        self->restartTimer_(session, *info);
        if (!request->upload) {
            if (!request->headers.empty()) session->setCustomHeaders(request->headers);
            session->postParameters(request->parameters);
            return;
        }
        // The form goes out through the multi interface like any other
        // request, not as a blocking transfer on the worker.
        CURL* easy = session->getConnectionInfo().handle;
        info->easy = easy;
        info->form.reset(curl_mime_init(easy));
        for (auto const& [name, value] : request->parameters) {
            curl_mimepart* part = curl_mime_addpart(info->form.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        if (!request->bytes.empty()) {
            curl_mimepart* part = curl_mime_addpart(info->form.get());
            curl_mime_name(part, request->partName.c_str());
            curl_mime_data(part, reinterpret_cast<char const*>(request->bytes.data()),
                           request->bytes.size());
            curl_mime_type(part, "application/octet-stream");
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, info->form.get());
        session->send(std::vector<char>());
        // Queuing set the session's header list, whose form content type
        // would hide the multipart one; the handle joins the multi handle
        // only in a later task of this loop, so it is still free to change.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    });
}

void SimpleHttpClient::restartTimer_(std::shared_ptr<Session> const& session, SessionInfo& info) {
    info.timer->expires_after(std::chrono::seconds(info.seconds));
    std::weak_ptr<SimpleHttpClient> weak = weak_from_this();
    std::weak_ptr<Session> weakSession = session;
    info.timer->async_wait([weak, weakSession](boost::system::error_code const& error) {
        if (auto self = weak.lock()) self->onSessionTimeout_(error, weakSession);
    });
}

void SimpleHttpClient::onSessionTimeout_(boost::system::error_code const& error,
                                         std::weak_ptr<Session> const& weakSession) {
    if (error == boost::asio::error::operation_aborted) return;
    std::shared_ptr<Session> session = weakSession.lock();
    if (!session || !sessions_.count(session)) return;
    session->close();
    finish_(session, std::make_error_condition(std::errc::timed_out));
}

void SimpleHttpClient::onSessionOperationComplete(std::shared_ptr<Session> const& session) {
    if (!sessions_.count(session)) return;
    session->close();
    finish_(session, std::error_condition(0, std::generic_category()));
}

void SimpleHttpClient::onSessionError(std::shared_ptr<Session> const& session,
                                      std::error_condition const& condition) {
    if (!sessions_.count(session)) return;
    finish_(session, condition);
}

std::size_t SimpleHttpClient::onReadSocket(void* data, std::size_t size,
                                           std::shared_ptr<Session> const& session) {
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return static_cast<std::size_t>(-1);
    auto const* bytes = static_cast<char const*>(data);
    found->second->buffer.insert(found->second->buffer.end(), bytes, bytes + size);
    restartTimer_(session, *found->second);
    return size;
}

int SimpleHttpClient::onProgress(double, double, double, double uploadNow,
                                 std::shared_ptr<Session> const& session) {
    auto found = sessions_.find(session);
    if (found == sessions_.end()) return -1;
    // Bytes going out count as activity too.
    if (uploadNow > found->second->uploaded) {
        found->second->uploaded = uploadNow;
        restartTimer_(session, *found->second);
    }
    return 0;
}

void SimpleHttpClient::finish_(std::shared_ptr<Session> const& session,
                               std::error_condition const& condition) {
    auto found = sessions_.find(session);
    std::shared_ptr<SessionInfo> info = found->second;
    sessions_.erase(found);
    info->timer->cancel();
    if (info->form) {
        // libcurl may still hold the form until the handle leaves the multi
        // handle, which the session's close posts to the worker: free it
        // after that, with the session (and its handle) kept alive till then.
        NetworkManager::getInstance().postTask([session, info] {
            curl_easy_setopt(info->easy, CURLOPT_MIMEPOST, static_cast<curl_mime*>(nullptr));
            info->form.reset();
        });
    }
    Thread::Dispatcher::getInstance().postTask([condition, info] {
        if (info->callback)
            info->callback(condition, std::string(info->buffer.begin(), info->buffer.end()));
    });
}

} // namespace Morvik::Network
