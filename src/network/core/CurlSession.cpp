#include "network/core/CurlSession.h"

#include "app/bus/Evt.h"
#include "app/thread/Dispatcher.h"
#include "network/core/CurlClient.h"
#include "network/core/NetworkErrors.h"
#include "network/core/NetworkException.h"
#include "platform/base/AndroidLog.h"

#include <utility>

namespace Morvik::Network {

namespace Detail {

std::string encodeUriComponent(std::string const& text) {
    static char const kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char byte : text) {
        bool const plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~' || byte == '/';
        if (plain) {
            out += static_cast<char>(byte);
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

bool isSafeCookieText(std::string const& text) {
    if (text.empty()) return false;
    for (unsigned char byte : text) {
        // Controls (CR and LF among them), space, DEL and bytes beyond ASCII
        // would end or extend the header; ; and , separate cookies.
        if (byte <= 0x20 || byte >= 0x7F) return false;
        if (byte == ';' || byte == ',' || byte == '"' || byte == '\\') return false;
    }
    return true;
}

} // namespace Detail

CurlSession::CurlSession(SessionManager& manager, SessionHandler& handler, CurlClient& client,
                         std::int64_t userData, ConnectionInfo const& info,
                         std::vector<std::string> const& cookies, bool binaryBody,
                         bool reportProgress)
    : Session(manager, handler, userData), binaryBody_(binaryBody), info_(info), client_(client) {
    if (info_.handle == nullptr) throw SessionException("Curl easy handle is not init");
    CURL* easy = info_.handle;
    curl_easy_setopt(easy, CURLOPT_URL, info_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlSession::routeWrite_);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, info_.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlSession::routeProgress_);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // The owners keep their own timers: a slow transfer is never cut here.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 0L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 0L);
    if (reportProgress) curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));

    std::string cookieHeader;
    std::vector<std::string> accepted;
    for (std::string const& cookie : cookies) {
        if (!Detail::isSafeCookieText(cookie)) {
            // Never the value itself: cookies carry session keys.
            android::logPrint(android::LogWarn, "Morvik",
                              "network: a cookie with a forbidden character was not sent");
            continue;
        }
        cookieHeader += cookie;
        cookieHeader += ';';
        accepted.push_back(cookie);
    }
    if (!cookieHeader.empty()) curl_easy_setopt(easy, CURLOPT_COOKIE, cookieHeader.c_str());
    parseCookies_(accepted);
    resetHttpHeaders_();
}

CurlSession::~CurlSession() {
    CurlClient::cleanupEasyHandle_(info_);
    curl_slist_free_all(headers_);
    headers_ = nullptr;
}

void CurlSession::parseCookies_(std::vector<std::string> const& cookies) {
    for (std::string const& cookie : cookies) {
        // Split at "=" as a line reader does: no empty part after a trailing one.
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start < cookie.size()) {
            std::size_t const end = cookie.find('=', start);
            if (end == std::string::npos) {
                parts.push_back(cookie.substr(start));
                break;
            }
            parts.push_back(cookie.substr(start, end - start));
            start = end + 1;
        }
        if (parts.size() == 2) cookies_[parts[0]] = parts[1];
    }
}

void CurlSession::resetHttpHeaders_() {
    curl_slist_free_all(headers_);
    headers_ = nullptr;
    if (binaryBody_) {
        headers_ = curl_slist_append(headers_, "Content-Type: application/octet-stream");
        headers_ = curl_slist_append(headers_, "Connection: keep-alive");
    } else {
        headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
    }
}

void CurlSession::setCustomHeaders(std::vector<std::string> const& lines) {
    resetHttpHeaders_();
    for (std::string const& line : lines) {
        // A line break would start a header or a body of its own.
        if (line.find_first_of("\r\n") != std::string::npos) continue;
        headers_ = curl_slist_append(headers_, line.c_str());
    }
}

void CurlSession::appendCookies(std::string& query) const {
    for (auto const& [name, value] : cookies_) {
        query += "&setCookie[";
        query += Detail::encodeUriComponent(name);
        query += "]=";
        query += Detail::encodeUriComponent(value);
    }
}

void CurlSession::setCookie_(std::string const& name, std::string const& value) {
    cookies_[name] = value;
}

std::string CurlSession::buildPostString_(std::unordered_map<std::string, std::string> const& map) {
    std::string out;
    for (auto const& [key, value] : map) {
        if (!out.empty()) out += '&';
        out += Detail::encodeUriComponent(key);
        out += '=';
        out += Detail::encodeUriComponent(value);
    }
    return out;
}

void CurlSession::postString(std::string const& text) {
    send(text.data(), text.size());
}

void CurlSession::postParameters(std::unordered_map<std::string, std::string> const& parameters) {
    postString(buildPostString_(parameters));
}

void CurlSession::sendFile(std::unordered_map<std::string, std::string> const& parameters,
                           std::string const& fileFieldName,
                           std::vector<unsigned char> const& data) {
    CURL* easy = info_.handle;
    curl_mime* form = curl_mime_init(easy);
    for (auto const& [name, value] : parameters) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.data(), value.size());
    }
    if (!data.empty()) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, fileFieldName.c_str());
        curl_mime_data(part, reinterpret_cast<char const*>(data.data()), data.size());
        curl_mime_type(part, "application/octet-stream");
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    std::error_condition condition = Error::make_error_condition(curl_easy_perform(easy));
    if (!condition) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status > 399)
            condition = Error::make_error_condition(static_cast<Error::HttpErrorCondition>(status));
    }
    onComplete(condition);
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, static_cast<curl_mime*>(nullptr));
    curl_mime_free(form);
}

void CurlSession::onComplete(std::error_condition const& condition) {
    getManager_().sessionOperationComplete(getUserData(), condition);
}

void CurlSession::prepare_() {
    curl_easy_setopt(info_.handle, CURLOPT_HTTPGET, 1L);
}

void CurlSession::onOperationComplete_(std::error_condition const& condition) {
    prepare_();
    onCurlOperationComplete_(condition);
    if (condition) onSessionError_(condition);
    if (getIsWorking()) popOutput_();
}

std::error_condition CurlSession::onClose_() {
    // A closed session's transfer is of no use to anyone: libcurl lets go of
    // the handle, and with it of this session, on the worker.
    client_.removeEasyHandle_(info_.handle);
    return {};
}

std::error_condition CurlSession::onStart_() {
    return {};
}

std::error_condition CurlSession::sendOutput_(std::vector<char> const& body) {
    CURL* easy = info_.handle;
    if (!body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // libcurl's own copy: discarding the queue cannot pull the bytes
        // from under a running request.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    return execute_();
}

std::error_condition CurlSession::execute_() {
    curl_easy_setopt(info_.handle, CURLOPT_HTTPHEADER, headers_);
    client_.addEasyHandle_(std::static_pointer_cast<CurlSession>(shared_from_this()));
    return {};
}

std::size_t CurlSession::routeWrite_(char* data, std::size_t size, std::size_t count, void* self) {
    return static_cast<CurlSession*>(self)->onReadSocket_(data, size * count);
}

int CurlSession::routeProgress_(void* self, curl_off_t downloadTotal, curl_off_t downloadNow,
                                curl_off_t uploadTotal, curl_off_t uploadNow) {
    return static_cast<CurlSession*>(self)->onProgress_(
        static_cast<double>(downloadTotal), static_cast<double>(downloadNow),
        static_cast<double>(uploadTotal), static_cast<double>(uploadNow));
}

void CurlSession::wake_() {
    client_.wakeEasyHandle_(info_.handle);
}

HandledCurlSession::HandledCurlSession(SessionManager& manager, CurlSessionHandler& handler,
                                       CurlClient& client, std::int64_t userData,
                                       ConnectionInfo const& info,
                                       std::vector<std::string> const& cookies, bool binaryBody)
    : CurlSession(manager, handler, client, userData, info, cookies, binaryBody, true),
      handler_(handler) {}

void HandledCurlSession::onAbort_() {
    aborted_.store(true);
    wake_();
}

std::size_t HandledCurlSession::onReadSocket_(void* data, std::size_t size) {
    // 0 for a closed session: libcurl ends the transfer.
    std::size_t consumed = 0;
    notifyHandler_([&] { consumed = handler_.onReadSocket(data, size, shared_from_this()); });
    return consumed;
}

std::size_t HandledCurlSession::onWriteSocket_(void* buffer, std::size_t size) {
    std::size_t written = 0;
    notifyHandler_([&] { written = handler_.onWriteSocket(buffer, size, shared_from_this()); });
    return written;
}

int HandledCurlSession::onProgress_(double downloadTotal, double downloadNow, double uploadTotal,
                                    double uploadNow) {
    if (aborted_.load()) return -1;
    int result = 1;
    notifyHandler_([&] {
        result = handler_.onProgress(downloadTotal, downloadNow, uploadTotal, uploadNow,
                                     shared_from_this());
    });
    return result;
}

void CurlErrorHandler::eventOnMultiError(CURLMcode code) {
    if (code == CURLM_OK) return;
    Thread::Dispatcher::getInstance().postEvent(
        EvtNetworkError, EventData{{"error_condition", Error::make_error_condition(code)}});
}

void CurlErrorHandler::eventOnEasyError(CURLcode code) {
    if (code == CURLE_OK) return;
    Thread::Dispatcher::getInstance().postEvent(
        EvtNetworkError, EventData{{"error_condition", Error::make_error_condition(code)}});
}

} // namespace Morvik::Network
