// A game server on loopback speaking the TCP channel's framing: accepts one
// connection at a time, keeps every byte it receives, and sends whatever raw
// bytes a test gives it (whole frames, split frames, garbage). Runs its own
// thread; any thread may call it.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

class TcpGamePeer {
public:
    TcpGamePeer();
    TcpGamePeer(TcpGamePeer const&) = delete;
    TcpGamePeer& operator=(TcpGamePeer const&) = delete;
    ~TcpGamePeer();

    std::uint16_t port() const { return port_; }
    bool connected() const;

    // Every byte received on the current connection, in order.
    std::string received() const;
    // The frame bodies received whole so far.
    std::vector<std::string> frames() const;

    // Sends the bytes as they are; `frame` puts the 4-byte length first.
    void sendRaw(std::string const& bytes);
    static std::string frame(std::string const& body);
    // Closes the current connection.
    void closeConnection();

private:
    void accept_();
    void read_();

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<boost::asio::ip::tcp::socket> socket_;
    std::uint16_t port_ = 0;
    mutable std::mutex lock_;
    std::string received_;
    bool connected_ = false;
    char buffer_[4096];
    std::thread thread_;
};

} // namespace peers
