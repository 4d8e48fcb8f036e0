// The local world's two servers under load they must not give in to, on
// loopback with short limits: the connection cap (one more is closed at once,
// the ones within it keep working), the deadlines (an idle connection, a frame
// or a request whose bytes stop coming, a TLS handshake never begun), the
// threads that a stream of connections leaves (the pool's, reused), and the
// log that keeps what a request was, not what it carried.
#include "support/TempDir.h"
#include "tools/localworld/Certificate.h"
#include "tools/localworld/Records.h"
#include "tools/localworld/TcpChannel.h"
#include "tools/localworld/peers/HttpGamePeer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

int connectTo(unsigned short port) {
    int const fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

void sendText(int fd, std::string const& bytes) {
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

// Whether the server closed the connection within the time (the read sees
// the end); bytes that come first are read past.
bool closedWithin(int fd, std::chrono::milliseconds time) {
    auto const until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 20) <= 0) continue;
        char bytes[256];
        ssize_t const got = ::recv(fd, bytes, sizeof bytes, 0);
        if (got <= 0) return true;
    }
    return false;
}

std::string frameOf(std::string const& payload) {
    return peers::HttpGamePeer::frame(payload);
}

// Answers every command with the command itself.
localworld::TcpChannel::Handler echo() {
    return [](std::uint64_t, core::Amf const& command) { return std::vector<core::Amf>{command}; };
}

TEST(LocalWorldTcpChannel, OneConnectionPastTheCapIsClosedAndTheOthersKeepWorking) {
    localworld::TcpChannel channel(echo(), {2, 2000ms, 10000ms});
    int const a = connectTo(channel.port());
    int const b = connectTo(channel.port());
    int const c = connectTo(channel.port());
    EXPECT_TRUE(closedWithin(c, 2000ms)) << "the third";
    sendText(a, frameOf(localworld::encode(core::Amf(7))));
    char head[4];
    EXPECT_EQ(::recv(a, head, 4, MSG_WAITALL), 4) << "within the cap answers";
    EXPECT_FALSE(closedWithin(b, 100ms));
    EXPECT_EQ(channel.openConnections(), 2u);
    for (int fd : {a, b, c}) ::close(fd);
}

TEST(LocalWorldTcpChannel, IdleConnectionsAndFramesWhoseBytesStopAreClosed) {
    localworld::TcpChannel channel(echo(), {8, 200ms, 300ms});
    int const idle = connectTo(channel.port());
    EXPECT_TRUE(closedWithin(idle, 3000ms));
    // A frame that claims its whole megabyte and sends ten bytes of it.
    int const short_ = connectTo(channel.port());
    sendText(short_, std::string("\x00\x10\x00\x00", 4) + std::string(10, 'x'));
    EXPECT_TRUE(closedWithin(short_, 3000ms));
    for (int fd : {idle, short_}) ::close(fd);
}

// Each byte well within the read limit of the one before, the frame as a
// whole far past it.
TEST(LocalWorldTcpChannel, AFrameThatTricklesInIsClosedAtTheReadLimitOfItsFirstByte) {
    localworld::TcpChannel channel(echo(), {8, 300ms, 10000ms});
    int const fd = connectTo(channel.port());
    std::string const frame = frameOf(localworld::encode(core::Amf(std::string(40, 'x'))));
    auto const start = std::chrono::steady_clock::now();
    bool closed = false;
    for (std::size_t i = 0; i < frame.size() && !closed; ++i) {
        ::send(fd, frame.data() + i, 1, MSG_NOSIGNAL);
        closed = closedWithin(fd, 100ms);
    }
    EXPECT_TRUE(closed) << "the whole frame came, byte by byte";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
    ::close(fd);
}

TEST(LocalWorldTcpChannel, AcceptsAgainOnceDescriptorsAreFreeAgain) {
    localworld::TcpChannel channel(echo());
    int const client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // No new descriptor for a while: every accept fails with EMFILE.
    int const lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(channel.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int const connected = ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
    ASSERT_EQ(connected, 0);
    sendText(client, frameOf(localworld::encode(core::Amf(3))));
    pollfd wait{client, POLLIN, 0};
    EXPECT_EQ(::poll(&wait, 1, 5000), 1) << "the loop went on accepting";
    ::close(client);
}

TEST(LocalWorldTcpChannel, ConnectionsOneAfterAnotherReuseThePoolsThreads) {
    localworld::TcpChannel channel(echo());
    for (int i = 0; i < 40; ++i) {
        int const fd = connectTo(channel.port());
        sendText(fd, frameOf(localworld::encode(core::Amf(i))));
        char head[4];
        ASSERT_EQ(::recv(fd, head, 4, MSG_WAITALL), 4);
        ::close(fd);
        for (int wait = 0; wait < 200 && channel.openConnections() > 0; ++wait)
            std::this_thread::sleep_for(5ms);
    }
    EXPECT_LE(channel.threads(), 2u);
}

peers::HttpGamePeer::Limits shortLimits() {
    peers::HttpGamePeer::Limits limits;
    limits.connections = 2;
    limits.handshake = 300ms;
    limits.idle = 300ms;
    limits.request = 300ms;
    limits.keepBodies = false;
    return limits;
}

TEST(LocalWorldHttpPeer, CapsConnectionsAndClosesThoseThatIdleOrStopMidRequest) {
    peers::HttpGamePeer peer(nullptr, shortLimits());
    int const a = connectTo(peer.port());
    int const b = connectTo(peer.port());
    int const c = connectTo(peer.port());
    EXPECT_TRUE(closedWithin(c, 1000ms)) << "past the cap";
    // A body shorter than its length holds its connection only so long.
    sendText(a, "POST /game HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n0123456789");
    EXPECT_TRUE(closedWithin(a, 3000ms));
    EXPECT_TRUE(closedWithin(b, 3000ms)) << "idle";
    for (int fd : {a, b, c}) ::close(fd);
    for (int wait = 0; wait < 200 && peer.openConnections() > 0; ++wait)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(peer.openConnections(), 0u);
    EXPECT_LE(peer.threads(), 2u) << "threads are the pool's, not one per connection";
}

TEST(LocalWorldHttpPeer, ATlsConnectionThatNeverShakesHandsIsClosed) {
    testing_support::TempDir dir;
    localworld::Certificate const certificate = localworld::makeCertificate(dir.path());
    peers::HttpGamePeer::Tls const tls{certificate.certificateFile, certificate.keyFile};
    peers::HttpGamePeer peer(&tls, shortLimits());
    int const fd = connectTo(peer.port());
    EXPECT_TRUE(closedWithin(fd, 3000ms));
    ::close(fd);
}

TEST(LocalWorldHttpPeer, TheLogKeepsNamesAndSizesNotBodies) {
    peers::HttpGamePeer peer(nullptr, shortLimits());
    int const fd = connectTo(peer.port());
    sendText(fd, "POST /auth.php?action=login HTTP/1.1\r\nHost: x\r\nCookie: secret=1\r\n"
                 "Content-Length: 13\r\n\r\npassword=abcd");
    char bytes[64];
    EXPECT_GT(::recv(fd, bytes, sizeof bytes, 0), 0);
    ::close(fd);
    auto const requests = peer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/auth.php?action=login");
    EXPECT_EQ(requests[0].size, 13u);
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_TRUE(requests[0].headers.empty());
}

} // namespace
