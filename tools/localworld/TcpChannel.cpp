/*
 * Serves length-prefixed AMF3 commands on loopback TCP with one accepting thread and a pool of
 * workers. acceptLoop_() queues each admitted connection in waiting_; a worker in work_() takes it
 * and stays in serve_() until it ends, passing commands to the handler and writing back the
 * replies. mutex_ guards the queue, the open descriptors and the counters, and is released while a
 * connection is served. The polls also watch a pipe, through which the destructor interrupts them
 * before joining the threads.
 */
#include "tools/localworld/TcpChannel.h"

#include "tools/localworld/Records.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace localworld {

namespace {

// send() may take just part of the data, hence the loop. MSG_NOSIGNAL makes a write to a closed
// peer fail here instead of raising SIGPIPE.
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

bool outOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOMEM || error == ENOBUFS;
}

} // namespace

TcpChannel::TcpChannel(Handler handler) : TcpChannel(std::move(handler), Limits{}) {}

TcpChannel::TcpChannel(Handler handler, Limits limits)
    : handler_(std::move(handler)), limits_(limits) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at 0 for the system to choose, and getsockname() reads it back below.
    // pipe2() comes last, so on a failure the listening socket is the one descriptor to close.
    if (listenFd_ < 0 ||
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 16) != 0 || ::pipe2(wakeFd_, O_CLOEXEC) != 0) {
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
        // Set under the lock so that no waiter checks stopping_ and then misses the notification.
        // shutdown() wakes threads blocked on a socket but leaves the closing to work_().
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }
    char const byte = 0;
    // Nothing reads this byte, so the pipe stays readable and one write ends present and later
    // polls alike.
    while (::write(wakeFd_[1], &byte, 1) < 0 && errno == EINTR) {
    }
    changed_.notify_all();
    // Joined first because this thread adds to pool_, which must be final before the loop over it.
    acceptor_.join();
    for (auto& thread : pool_) thread.join();
    for (int fd : waiting_) ::close(fd);
    ::close(listenFd_);
    ::close(wakeFd_[0]);
    ::close(wakeFd_[1]);
}

std::size_t TcpChannel::openConnections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_.size();
}

std::size_t TcpChannel::threads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pool_.size();
}

bool TcpChannel::readable_(int fd, Clock::time_point until) {
    pollfd waits[2] = {{fd, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
    for (;;) {
        // Worked out again on each pass, so an interrupted poll does not extend the deadline.
        auto const left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        int const ready = ::poll(waits, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || waits[1].revents != 0) return false;
        return waits[0].revents != 0;
    }
}

bool TcpChannel::readAll_(int fd, char* data, std::size_t size, Clock::time_point until) {
    while (size > 0) {
        if (!readable_(fd, until)) return false;
        ssize_t const got = ::recv(fd, data, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

void TcpChannel::acceptLoop_() {
    std::chrono::milliseconds backOff{0};
    pollfd waits[2] = {{listenFd_, POLLIN, 0}, {wakeFd_[0], POLLIN, 0}};
    for (;;) {
        int const ready = ::poll(waits, 2, -1);
        if (ready < 0 && errno != EINTR) return;
        if (waits[1].revents != 0) return;
        if (ready <= 0) continue;
        int const fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        // Saved before locking, which may change errno.
        int const error = errno;
        std::unique_lock<std::mutex> lock(mutex_);
        if (stopping_) {
            if (fd >= 0) ::close(fd);
            return;
        }
        if (fd < 0) {
            // Out of descriptors or memory the same accept fails at once
            // again (the connection stays queued): wait, longer each time.
            if (outOfResources(error)) {
                // The waits run 10, 20, 40 and so on to 640, then 1000 ms. Waiting releases
                // mutex_, so workers can meanwhile finish and free descriptors.
                backOff = std::min(std::max(backOff * 2, std::chrono::milliseconds(10)),
                                   std::chrono::milliseconds(1000));
                changed_.wait_for(lock, backOff, [this] { return stopping_; });
            }
            continue;
        }
        backOff = std::chrono::milliseconds(0);
        if (open_.size() >= limits_.connections) {
            ::close(fd);
            continue;
        }
        // Length and body go out in separate sends; without this the second could be held until
        // the peer acknowledges the first.
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        open_.insert(fd);
        waiting_.push_back(fd);
        // Compared with the whole queue, since a notified thread counts as idle until it runs: one
        // idle and two waiting adds a thread.
        if (idleThreads_ < waiting_.size()) pool_.emplace_back([this] { work_(); });
        changed_.notify_all();
    }
}

void TcpChannel::work_() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idleThreads_;
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idleThreads_;
        if (stopping_) return;
        int const fd = waiting_.front();
        waiting_.pop_front();
        std::uint64_t const connection = ++lastConnection_;
        lock.unlock();
        serve_(fd, connection);
        lock.lock();
        // Erased and closed under one lock, so the destructor cannot shut down a descriptor number
        // that has since been reused.
        open_.erase(fd);
        ::close(fd);
    }
}

void TcpChannel::serve_(int fd, std::uint64_t connection) {
    for (;;) {
        // A frame may be long in coming, but once its first byte is here the
        // whole of it has the read limit: a peer that trickles a byte at a
        // time cannot hold the connection past it.
        if (!readable_(fd, Clock::now() + limits_.idle)) break;
        auto const until = Clock::now() + limits_.read;
        unsigned char head[4];
        if (!readAll_(fd, reinterpret_cast<char*>(head), sizeof head, until)) break;
        std::uint32_t const size = std::uint32_t(head[0]) << 24 | std::uint32_t(head[1]) << 16 |
                                   std::uint32_t(head[2]) << 8 | std::uint32_t(head[3]);
        if (size == 0 || size > kMaxFrame) break;
        // The claimed length is not trusted ahead of the bytes: the buffer
        // grows a step at a time as they come.
        std::string body;
        bool complete = true;
        while (body.size() < size && complete) {
            // A frame of 150000 bytes grows to 65536, 131072, then 150000.
            std::size_t const have = body.size();
            body.resize(std::min<std::size_t>(size, have + kFrameStep));
            complete = readAll_(fd, body.data() + have, body.size() - have, until);
        }
        if (!complete) break;
        core::Amf command;
        if (!decode(body, command)) break;
        bool written = true;
        // Runs on the worker's thread without mutex_, so calls for different connections may
        // overlap.
        for (core::Amf const& message : handler_(connection, command)) {
            std::string const bytes = encode(message);
            std::uint32_t const n = static_cast<std::uint32_t>(bytes.size());
            char const frame[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
            written = writeAll(fd, frame, 4) && writeAll(fd, bytes.data(), bytes.size());
            if (!written) break;
        }
        if (!written) break;
    }
}

} // namespace localworld
