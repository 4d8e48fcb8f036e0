#include "tools/localworld/TcpChannel.h"

#include "tools/localworld/Records.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace localworld {

namespace {

bool readAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        ssize_t const got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeAll(int fd, char const* data, std::size_t size) {
    while (size > 0) {
        ssize_t const sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

TcpChannel::TcpChannel(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listenFd_ < 0 ||
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0) {
        if (listenFd_ >= 0) ::close(listenFd_);
        throw std::runtime_error("local world: the game channel cannot listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop_(); });
}

TcpChannel::~TcpChannel() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (auto const& [id, fd] : open_) ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(listenFd_, SHUT_RDWR);
    acceptor_.join();
    for (auto& worker : workers_) worker.join();
    ::close(listenFd_);
}

void TcpChannel::acceptLoop_() {
    for (;;) {
        int const fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        int const id = nextId_++;
        open_[id] = fd;
        workers_.emplace_back([this, id, fd] { serve_(id, fd); });
    }
}

void TcpChannel::serve_(int id, int fd) {
    for (;;) {
        unsigned char head[4];
        if (!readAll(fd, reinterpret_cast<char*>(head), sizeof head)) break;
        std::uint32_t const size = std::uint32_t(head[0]) << 24 | std::uint32_t(head[1]) << 16 |
                                   std::uint32_t(head[2]) << 8 | std::uint32_t(head[3]);
        if (size == 0 || size > kMaxFrame) break;
        std::string body(size, '\0');
        if (!readAll(fd, body.data(), body.size())) break;
        core::Amf command;
        if (!decode(body, command)) break;
        bool written = true;
        for (core::Amf const& message : handler_(command)) {
            std::string const bytes = encode(message);
            std::uint32_t const n = static_cast<std::uint32_t>(bytes.size());
            char const frame[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
            written = writeAll(fd, frame, 4) && writeAll(fd, bytes.data(), bytes.size());
            if (!written) break;
        }
        if (!written) break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    open_.erase(id);
    ::close(fd);
}

} // namespace localworld
