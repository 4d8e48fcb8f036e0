// The game channel over TCP on a loopback port the system picks: frames of
// a 4-byte big-endian length and one AMF3 value each way. Every command
// frame goes to the handler with the number of its connection (each
// connection has its own, never given to another while the channel runs),
// whose messages are written back in order. A
// frame that is not one AMF3 value, or longer than the limit, ends its
// connection; so does a frame not whole within `Limits::read` of its first
// byte, or a connection with no frame for `Limits::idle`. A frame's buffer
// grows as its bytes arrive, never ahead of them by more than a step. A pool of
// threads serves at most `Limits::connections` connections at once (one
// more is closed at once); the accept loop waits and tries again while the
// process is out of descriptors or memory. Stops (and joins its threads) on
// destruction.
#pragma once

#include "amf/Amf.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace localworld {

class TcpChannel {
public:
    using Handler =
        std::function<std::vector<core::Amf>(std::uint64_t connection, core::Amf const& command)>;
    static constexpr std::size_t kMaxFrame = 1 << 20;
    // What a frame's buffer grows by at most before its bytes arrive.
    static constexpr std::size_t kFrameStep = 64 * 1024;

    struct Limits {
        std::size_t connections = 64;
        // For a whole frame, from its first byte.
        std::chrono::milliseconds read{10000};
        std::chrono::milliseconds idle{300000};
    };

    explicit TcpChannel(Handler handler);
    TcpChannel(Handler handler, Limits limits);
    TcpChannel(TcpChannel const&) = delete;
    TcpChannel& operator=(TcpChannel const&) = delete;
    ~TcpChannel();

    unsigned short port() const { return port_; }
    // Connections open now, and threads the channel has made so far.
    std::size_t openConnections() const;
    std::size_t threads() const;

private:
    void acceptLoop_();
    void work_();
    void serve_(int fd, std::uint64_t connection);
    using Clock = std::chrono::steady_clock;

    // Waits for bytes on the descriptor until the time; false when none
    // came or the channel stops.
    bool readable_(int fd, Clock::time_point until);
    // Reads the bytes whole by the time.
    bool readAll_(int fd, char* data, std::size_t size, Clock::time_point until);

    Handler handler_;
    Limits limits_;
    int listenFd_ = -1;
    int wakeFd_[2] = {-1, -1}; // written once on destruction: wakes every wait
    unsigned short port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::set<int> open_;      // descriptors of the connections
    std::deque<int> waiting_; // accepted, for the next free thread
    std::vector<std::thread> pool_;
    std::size_t idleThreads_ = 0;
    std::uint64_t lastConnection_ = 0;
    std::thread acceptor_;
};

} // namespace localworld
