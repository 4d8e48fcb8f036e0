#include "network/core/NetworkErrors.h"

namespace Morvik::Network {

namespace {

char const kUnknown[] = "Unknown error";

} // namespace

char const* ResourceErrorCategory::name() const noexcept {
    return "resource-error";
}

std::string ResourceErrorCategory::message(int value) const {
    switch (value) {
    case Error::ReadFileError:
        return "Read file error";
    case Error::WriteFileError:
        return "Write file error";
    default:
        return kUnknown;
    }
}

std::error_condition ResourceErrorCategory::default_error_condition(int value) const noexcept {
    return {value, *this};
}

char const* NetworkErrorCategory::name() const noexcept {
    return "network-error";
}

std::string NetworkErrorCategory::message(int value) const {
    switch (value) {
    case Error::SessionTimedOut:
        return "Session timed out";
    case Error::SessionFailed:
        return "Session failed due to unknown conditions";
    case Error::SessionAborted:
        return "Session aborted by software request";
    case Error::SslCertificateError:
        return "Unable to validate SSL certificate";
    default:
        return kUnknown;
    }
}

std::error_condition NetworkErrorCategory::default_error_condition(int value) const noexcept {
    return {value, *this};
}

char const* CurlEasyErrorCategory::name() const noexcept {
    return "easy-error";
}

std::string CurlEasyErrorCategory::message(int value) const {
    return curl_easy_strerror(static_cast<CURLcode>(value));
}

std::error_condition CurlEasyErrorCategory::default_error_condition(int value) const noexcept {
    return {value, *this};
}

char const* CurlMultiErrorCategory::name() const noexcept {
    return "multi-error";
}

std::string CurlMultiErrorCategory::message(int value) const {
    return curl_multi_strerror(static_cast<CURLMcode>(value));
}

std::error_condition CurlMultiErrorCategory::default_error_condition(int value) const noexcept {
    return {value, *this};
}

char const* HttpErrorCategory::name() const noexcept {
    return "http-error";
}

std::string HttpErrorCategory::message(int value) const {
    if (value < 400) return "not an error";
    switch (value) {
    case 400:
        return "bad request";
    case 401:
        return "unauthorized";
    case 402:
        return "payment required";
    case 403:
        return "forbidden";
    case 404:
        return "not found";
    case 405:
        return "method not allowed";
    case 407:
        return "proxy authentication required";
    case 408:
        return "request timeout";
    case 409:
        return "confilct";
    case 410:
        return "gone";
    case 500:
        return "internal server error";
    case 501:
        return "not implemented";
    case 502:
        return "bad gateway";
    case 503:
        return "service unavailable";
    case 504:
        return "gateway timeout";
    default:
        return value < 500 ? "client error" : "server error";
    }
}

std::error_condition HttpErrorCategory::default_error_condition(int value) const noexcept {
    return {value < 400 ? 0 : value, *this};
}

namespace {

// Never destroyed, like the standard library's own categories: the network
// worker can still report an error while the process exits, after function
// statics are gone.
template <class Category>
std::error_category const& immortal() {
    static Category const* const category = new Category;
    return *category;
}

} // namespace

std::error_category const& getDefaultResourceErrorCategory() {
    return immortal<ResourceErrorCategory>();
}

std::error_category const& getDefaultNetworkErrorCategory() {
    return immortal<NetworkErrorCategory>();
}

std::error_category const& getDefaultCurlEasyErrorCategory() {
    return immortal<CurlEasyErrorCategory>();
}

std::error_category const& getDefaultCurlMultiErrorCategory() {
    return immortal<CurlMultiErrorCategory>();
}

std::error_category const& getDefaultHttpErrorCategory() {
    return immortal<HttpErrorCategory>();
}

namespace Error {

std::error_condition make_error_condition(ResourceErrorCondition value) {
    return getDefaultResourceErrorCategory().default_error_condition(value);
}

std::error_condition make_error_condition(NetworkErrorCondition value) {
    return getDefaultNetworkErrorCategory().default_error_condition(value);
}

std::error_condition make_error_condition(CURLcode value) {
    return getDefaultCurlEasyErrorCategory().default_error_condition(value);
}

std::error_condition make_error_condition(CURLMcode value) {
    return getDefaultCurlMultiErrorCategory().default_error_condition(value);
}

std::error_condition make_error_condition(HttpErrorCondition value) {
    return getDefaultHttpErrorCategory().default_error_condition(value);
}

} // namespace Error

} // namespace Morvik::Network
