// The game channel over TCP on a loopback port the system picks: frames of
// a 4-byte big-endian length and one AMF3 value each way. Every command
// frame goes to the handler, whose messages are written back in order. A
// frame that is not one AMF3 value, or longer than the limit, ends its
// connection. One thread per connection; stops (and joins them) on
// destruction.
#pragma once

#include "amf/Amf.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace localworld {

class TcpChannel {
public:
    using Handler = std::function<std::vector<core::Amf>(core::Amf const& command)>;
    static constexpr std::size_t kMaxFrame = 1 << 20;

    explicit TcpChannel(Handler handler);
    TcpChannel(TcpChannel const&) = delete;
    TcpChannel& operator=(TcpChannel const&) = delete;
    ~TcpChannel();

    unsigned short port() const { return port_; }

private:
    void acceptLoop_();
    void serve_(int id, int fd);

    Handler handler_;
    int listenFd_ = -1;
    unsigned short port_ = 0;
    std::mutex mutex_;
    bool stopping_ = false;
    std::map<int, int> open_; // connection id to descriptor
    int nextId_ = 0;
    std::list<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace localworld
