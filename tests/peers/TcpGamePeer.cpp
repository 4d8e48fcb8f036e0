#include "peers/TcpGamePeer.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

namespace peers {

using boost::asio::ip::tcp;

TcpGamePeer::TcpGamePeer()
    : acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    accept_();
    thread_ = std::thread([this] { io_.run(); });
}

TcpGamePeer::~TcpGamePeer() {
    boost::asio::post(io_, [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        if (socket_) socket_->close(ignored);
    });
    io_.stop();
    thread_.join();
}

bool TcpGamePeer::connected() const {
    std::lock_guard<std::mutex> lock(lock_);
    return connected_;
}

std::string TcpGamePeer::received() const {
    std::lock_guard<std::mutex> lock(lock_);
    return received_;
}

std::vector<std::string> TcpGamePeer::frames() const {
    std::string const bytes = received();
    std::vector<std::string> out;
    std::size_t at = 0;
    while (bytes.size() - at >= 4) {
        auto const* b = reinterpret_cast<unsigned char const*>(bytes.data() + at);
        std::size_t const length = (std::size_t{b[0]} << 24) | (std::size_t{b[1]} << 16) |
                                   (std::size_t{b[2]} << 8) | std::size_t{b[3]};
        if (bytes.size() - at - 4 < length) break;
        out.push_back(bytes.substr(at + 4, length));
        at += 4 + length;
    }
    return out;
}

void TcpGamePeer::sendRaw(std::string const& bytes) {
    auto data = std::make_shared<std::string>(bytes);
    boost::asio::post(io_, [this, data] {
        if (!socket_) return;
        boost::asio::async_write(*socket_, boost::asio::buffer(*data),
                                 [data](boost::system::error_code const&, std::size_t) {});
    });
}

std::string TcpGamePeer::frame(std::string const& body) {
    auto const n = static_cast<std::uint32_t>(body.size());
    std::string out{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                    static_cast<char>(n >> 8), static_cast<char>(n)};
    return out + body;
}

void TcpGamePeer::closeConnection() {
    boost::asio::post(io_, [this] {
        boost::system::error_code ignored;
        if (socket_) {
            socket_->shutdown(tcp::socket::shutdown_both, ignored);
            socket_->close(ignored);
        }
        std::lock_guard<std::mutex> lock(lock_);
        connected_ = false;
    });
}

void TcpGamePeer::accept_() {
    auto socket = std::make_shared<tcp::socket>(io_);
    acceptor_.async_accept(*socket, [this, socket](boost::system::error_code const& error) {
        if (error) return;
        socket_ = socket;
        {
            std::lock_guard<std::mutex> lock(lock_);
            received_.clear();
            connected_ = true;
        }
        read_();
        accept_();
    });
}

void TcpGamePeer::read_() {
    auto socket = socket_;
    socket->async_read_some(boost::asio::buffer(buffer_),
                            [this, socket](boost::system::error_code const& error, std::size_t n) {
                                if (error || socket != socket_) return;
                                {
                                    std::lock_guard<std::mutex> lock(lock_);
                                    received_.append(buffer_, n);
                                }
                                read_();
                            });
}

} // namespace peers
