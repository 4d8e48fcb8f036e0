// The error conditions of the network and resource layers. Every failure of a
// transfer, a session or a local file operation travels as a
// std::error_condition in one of five categories of our own (or the standard
// generic one, for time-outs and socket errors); nothing is thrown across a
// thread boundary. The login screen shows a condition's category name and
// message to the player, so both are part of the interface and never change.
//
// Each category is one process-wide instance, made on first use. Any thread.
#pragma once

#include <curl/curl.h>

#include <string>
#include <system_error>

namespace Morvik::Network {

namespace Error {

enum ResourceErrorCondition : int {
    ReadFileError = 1,
    WriteFileError = 2,
};

enum NetworkErrorCondition : int {
    SessionTimedOut = 1,
    SessionFailed = 2,
    SessionAborted = 3,
    SslCertificateError = 4,
    // A received body or frame is empty, too long or not one AMF3 value.
    InvalidAmfData = 5,
    // An exception escaped work on the network worker.
    UnexpectedException = 6,
};

// The values are HTTP status codes.
enum HttpErrorCondition : int {};

// Each gives what its category's default_error_condition makes of the value:
// a CURLcode or CURLMcode of 0 and an HTTP status below 400 are success.
std::error_condition make_error_condition(ResourceErrorCondition value);
std::error_condition make_error_condition(NetworkErrorCondition value);
std::error_condition make_error_condition(CURLcode value);
std::error_condition make_error_condition(CURLMcode value);
std::error_condition make_error_condition(HttpErrorCondition value);

} // namespace Error

class ResourceErrorCategory : public std::error_category {
public:
    char const* name() const noexcept override;
    std::string message(int value) const override;
    std::error_condition default_error_condition(int value) const noexcept override;
};

class NetworkErrorCategory : public std::error_category {
public:
    char const* name() const noexcept override;
    std::string message(int value) const override;
    std::error_condition default_error_condition(int value) const noexcept override;
};

// libcurl's easy-interface codes, with libcurl's own texts.
class CurlEasyErrorCategory : public NetworkErrorCategory {
public:
    char const* name() const noexcept override;
    std::string message(int value) const override;
    std::error_condition default_error_condition(int value) const noexcept override;
};

// libcurl's multi-interface codes, with libcurl's own texts.
class CurlMultiErrorCategory : public NetworkErrorCategory {
public:
    char const* name() const noexcept override;
    std::string message(int value) const override;
    std::error_condition default_error_condition(int value) const noexcept override;
};

// HTTP statuses; any status below 400 is success.
class HttpErrorCategory : public NetworkErrorCategory {
public:
    char const* name() const noexcept override;
    std::string message(int value) const override;
    std::error_condition default_error_condition(int value) const noexcept override;
};

std::error_category const& getDefaultResourceErrorCategory();
std::error_category const& getDefaultNetworkErrorCategory();
std::error_category const& getDefaultCurlEasyErrorCategory();
std::error_category const& getDefaultCurlMultiErrorCategory();
std::error_category const& getDefaultHttpErrorCategory();

} // namespace Morvik::Network

template <>
struct std::is_error_condition_enum<Morvik::Network::Error::ResourceErrorCondition>
    : std::true_type {};
template <>
struct std::is_error_condition_enum<Morvik::Network::Error::NetworkErrorCondition>
    : std::true_type {};
template <>
struct std::is_error_condition_enum<Morvik::Network::Error::HttpErrorCondition> : std::true_type {};
