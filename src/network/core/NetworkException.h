// The exceptions of the network layer. They are thrown only while an object
// is built (libcurl unusable, no event loop, no easy handle); failures of the
// work itself travel as error conditions (NetworkErrors.h). Any thread.
#pragma once

#include <stdexcept>
#include <string>

namespace Morvik::Network {

class NetworkException : public std::runtime_error {
public:
    explicit NetworkException(std::string const& message) : std::runtime_error(message) {}
};

class NetworkManagerException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

class SessionException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

class CurlException : public NetworkException {
public:
    using NetworkException::NetworkException;
};

} // namespace Morvik::Network
