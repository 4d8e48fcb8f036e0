// A Session over one libcurl easy handle: its URL, its cookies, its request
// headers and one request per queued body (an empty body is a GET, any other
// a POST of exactly its bytes). The handle runs in the CurlClient's multi
// handle on the network worker; the client holds the session for as long as
// libcurl may call it back, so a session whose owners let go mid-transfer is
// never called into freed memory. Subclasses decide what the response bytes
// mean: HandledCurlSession hands them to a CurlSessionHandler (downloads, the
// simple HTTP client), AmfCurlSession decodes AMF3 (the game channel, the
// account service).
//
// Requests are queued from any thread; every libcurl callback and every
// notification runs on the network worker.
#pragma once

#include "network/core/Session.h"

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morvik::Network {

class CurlClient;

// What a session needs of its easy handle.
struct ConnectionInfo {
    CURL* handle = nullptr;
    // libcurl writes the text of the handle's last error here.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string url;
};

// The receiver of a HandledCurlSession's data and progress.
class CurlSessionHandler : public SessionHandler {
public:
    // Response bytes; anything but `size` aborts the transfer.
    virtual std::size_t onReadSocket(void* data, std::size_t size,
                                     std::shared_ptr<Session> const& session) = 0;
    // Fills a buffer of an upload; no request of the client streams one.
    virtual std::size_t onWriteSocket(void* buffer, std::size_t size,
                                      std::shared_ptr<Session> const& session) = 0;
    // A non-zero result aborts the transfer.
    virtual int onProgress(double downloadTotal, double downloadNow, double uploadTotal,
                           double uploadNow, std::shared_ptr<Session> const& session) = 0;
};

class CurlSession : public Session {
public:
    // `cookies` are name=value texts sent with every request; a text holding
    // a control character, a space or one of ; , " \ is refused, so no value
    // can end the cookie header or add a header of its own. Throws
    // SessionException when the connection info has no handle.
    CurlSession(SessionManager& manager, SessionHandler& handler, CurlClient& client,
                std::int64_t userData, ConnectionInfo const& info,
                std::vector<std::string> const& cookies, bool binaryBody, bool reportProgress);
    ~CurlSession() override;

    // Queues the text as one request body.
    void postString(std::string const& text);
    // Queues the form-encoded parameters as one body; an empty map is a GET.
    void postParameters(std::unordered_map<std::string, std::string> const& parameters);
    // A multipart form POST performed at once on the calling thread (the
    // worker, from a task): one part per parameter, then the data as a part
    // named fileFieldName when there are any. Ends with onComplete.
    void sendFile(std::unordered_map<std::string, std::string> const& parameters,
                  std::string const& fileFieldName, std::vector<unsigned char> const& data);
    // Before the first request: the standard header lines, then these.
    void setCustomHeaders(std::vector<std::string> const& lines);

    // Cookie name to value, for the cookies given at construction and those
    // the session took from responses since. Worker thread after construction.
    std::map<std::string, std::string> const& getCookies() const { return cookies_; }
    // Appends "&setCookie[<name>]=<value>" for every cookie in name order,
    // name and value percent-encoded so that they stay inside the query.
    void appendCookies(std::string& query) const;
    ConnectionInfo const& getConnectionInfo() const { return info_; }

    // Delivers the end of an operation through the session manager.
    void onComplete(std::error_condition const& condition);

    // key=value pairs in the map's order joined by "&", both percent-encoded.
    static std::string buildPostString_(std::unordered_map<std::string, std::string> const& map);

protected:
    // Switches the handle back to GET.
    void prepare_();
    // Runs the handle's callbacks soon on the worker (CurlClient::wakeEasyHandle_).
    void wake_();
    // A cookie taken from a response (worker thread).
    void setCookie_(std::string const& name, std::string const& value);

    void onOperationComplete_(std::error_condition const& condition) override;
    std::error_condition onClose_() override;
    std::error_condition onStart_() override;
    std::error_condition sendOutput_(std::vector<char> const& body) override;
    std::string const& onGetUrl_() const override { return info_.url; }

    virtual std::size_t onReadSocket_(void* data, std::size_t size) = 0;
    // Never called: no request registers an upload callback.
    virtual std::size_t onWriteSocket_(void* buffer, std::size_t size) = 0;
    virtual int onProgress_(double downloadTotal, double downloadNow, double uploadTotal,
                            double uploadNow) = 0;
    virtual void onCurlOperationComplete_(std::error_condition const& condition) = 0;

private:
    void resetHttpHeaders_();
    void parseCookies_(std::vector<std::string> const& cookies);
    std::error_condition execute_();
    static std::size_t routeWrite_(char* data, std::size_t size, std::size_t count, void* self);
    static int routeProgress_(void* self, curl_off_t downloadTotal, curl_off_t downloadNow,
                              curl_off_t uploadTotal, curl_off_t uploadNow);

    curl_slist* headers_ = nullptr;
    bool const binaryBody_;
    ConnectionInfo info_;
    CurlClient& client_;
    std::map<std::string, std::string> cookies_;
};

// A CurlSession whose data, progress and abort go to a CurlSessionHandler.
class HandledCurlSession : public CurlSession {
public:
    HandledCurlSession(SessionManager& manager, CurlSessionHandler& handler, CurlClient& client,
                       std::int64_t userData, ConnectionInfo const& info,
                       std::vector<std::string> const& cookies, bool binaryBody);

protected:
    // Takes effect at libcurl's next progress call, which ends the transfer
    // with CURLE_ABORTED_BY_CALLBACK; the handle is woken for it at once, or
    // a transfer whose server has gone quiet would never make that call.
    void onAbort_() override;
    std::size_t onReadSocket_(void* data, std::size_t size) override;
    std::size_t onWriteSocket_(void* buffer, std::size_t size) override;
    int onProgress_(double downloadTotal, double downloadNow, double uploadTotal,
                    double uploadNow) override;
    void onCurlOperationComplete_(std::error_condition const&) override {}

private:
    CurlSessionHandler& handler_;
    std::atomic<bool> aborted_{false};
};

// Publishes libcurl failures that belong to no session as event 16.
class CurlErrorHandler {
public:
    static void eventOnMultiError(CURLMcode code);
    static void eventOnEasyError(CURLcode code);
};

namespace Detail {

// Percent-encodes every byte but A-Z a-z 0-9 - . _ ~ /.
std::string encodeUriComponent(std::string const& text);
// A cookie text that can go into the cookie header as it is.
bool isSafeCookieText(std::string const& text);

} // namespace Detail

} // namespace Morvik::Network
