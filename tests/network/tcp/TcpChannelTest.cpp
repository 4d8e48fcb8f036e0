// The TCP game channel against a loopback peer: framing both ways, split and
// odd frames, the size limit, the peer closing, a host that does not resolve,
// and "enter" going out only once the connection is up.
#include "network/GameChannelFixture.h"

#include "app/platform/MorvikPlatforms.h"

#include "network/core/NetworkErrors.h"
#include "network/tcp/TcpGameClient.h"
#include "peers/TcpGamePeer.h"

#include <boost/any.hpp>

#include <mutex>

namespace {

using namespace network_test;
using Morvik::Network::AmfCurlSession;
using Morvik::Network::TcpClient;
using Morvik::Network::TcpGameClient;
using Morvik::Network::TcpSession;
namespace Error = Morvik::Network::Error;
using peers::TcpGamePeer;

// What one session told its handler, kept across the worker thread.
class SessionLog : public Morvik::Network::AmfSessionHandler {
public:
    // The condition is not looked at: a start report sets the flag whatever it carries, and the
    // fixture's SetUp waits on that flag.
    void onSessionStarted(std::shared_ptr<Morvik::Network::Session> const&,
                          std::error_condition const&) override {
        std::lock_guard<std::mutex> lock(lock_);
        started_ = true;
    }
    void onSessionError(std::shared_ptr<Morvik::Network::Session> const&,
                        std::error_condition const& condition) override {
        std::lock_guard<std::mutex> lock(lock_);
        // Each report is appended, repeats included, so a test can tell one error from two by the
        // size of the list.
        errors_.push_back(condition);
    }
    void onAmfReceived(std::shared_ptr<core::Amf> const& value,
                       std::shared_ptr<Morvik::Network::Session> const&,
                       std::error_condition const& condition) override {
        std::lock_guard<std::mutex> lock(lock_);
        // With a failed condition the value is not touched and the text "bad" stands in for it.
        // Otherwise the dump is taken right here, so tests compare plain text and keep no hold on
        // the message.
        received_.push_back({condition ? std::string("bad") : value->dump(), condition});
    }

    bool started() const {
        std::lock_guard<std::mutex> lock(lock_);
        return started_;
    }
    // Hands out a copy made under the lock, so the caller can walk it while the worker thread goes
    // on appending. Two calls may see different lengths; a test that looks at several entries
    // together takes one copy.
    std::vector<std::pair<std::string, std::error_condition>> received() const {
        std::lock_guard<std::mutex> lock(lock_);
        return received_;
    }
    std::vector<std::error_condition> errors() const {
        std::lock_guard<std::mutex> lock(lock_);
        return errors_;
    }

private:
    // Mutable because the const getters lock it too.
    mutable std::mutex lock_;
    bool started_ = false;
    std::vector<std::pair<std::string, std::error_condition>> received_;
    std::vector<std::error_condition> errors_;
};

// Builds the four length bytes, highest first: 65 gives 00 00 00 41 and -5 gives ff ff ff fb. The
// list of characters always makes a string of four, so be32(0) is four zero bytes and not an empty
// string.
std::string be32(std::int32_t n) {
    // The shifts are made on the unsigned value, so a negative length keeps its bit pattern.
    auto const u = static_cast<std::uint32_t>(n);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
            static_cast<char>(u)};
}

class TcpFraming : public MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        session = TcpClient::shared().createTcpSession("127.0.0.1", peer.port(), log, nullptr);
        // Both ends are awaited, since the client's start report and the peer's accept come
        // independently and the tests write from either side at once.
        ASSERT_TRUE(runUntil([&] { return log->started() && peer.connected(); }));
    }
    void TearDown() override {
        session->close();
        // The limit is shared by all sessions and one test lowers it to 64; putting it back here
        // keeps later tests from inheriting it, even when that test fails halfway.
        AmfCurlSession::setMaxMessageSize(AmfCurlSession::kDefaultMaxMessageSize);
        MainThreadFixture::TearDown();
    }

    // The texts in the order they arrived, with "bad" in the place of a message that failed to
    // decode.
    std::vector<std::string> values() const {
        std::vector<std::string> out;
        for (auto const& [text, condition] : log->received()) out.push_back(text);
        return out;
    }

    TcpGamePeer peer;
    std::shared_ptr<SessionLog> log = std::make_shared<SessionLog>();
    std::shared_ptr<TcpSession> session;
};

TEST_F(TcpFraming, ACommandGoesOutAsItsLengthAndItsBytes) {
    core::Amf const command = object({{"cmd", "look"}, {"id", 7}});
    std::string const body = encode(command);
    session->sendAmf(command);
    // The second command proves the first one's length: were it wrong, the peer would cut the
    // stream in the wrong place and not come to two frames.
    session->sendAmf(object({{"cmd", "ping"}}));
    ASSERT_TRUE(runUntil([&] { return peer.frames().size() == 2; }));
    // The raw stream still has the lengths in it, while frames() gives bodies alone. The length
    // counts only the body, so the first frame takes body.size() + 4 bytes, and the cut leaves the
    // ping's frame out.
    EXPECT_EQ(peer.received().substr(0, body.size() + 4),
              be32(static_cast<int>(body.size())) + body);
    EXPECT_EQ(peer.frames()[0], body);
}

TEST_F(TcpFraming, SplitFramesAreJoined) {
    std::string const a = TcpGamePeer::frame(encode(core::Amf(1)));
    std::string const b = TcpGamePeer::frame(encode(core::Amf("two")));
    std::string const c = TcpGamePeer::frame(encode(object({{"n", 3}})));
    // One write carries two whole frames and five bytes of the third: its four length bytes and
    // one byte of body. The reader has to deliver two messages from it and keep the five bytes for
    // later.
    peer.sendRaw(a + b + c.substr(0, 5));
    ASSERT_TRUE(runUntil([&] { return log->received().size() == 2; }));
    // Gives a third message, wrongly made from the partial frame, time to show up before the count
    // is checked again.
    runFor(50ms);
    EXPECT_EQ(log->received().size(), 2u);
    peer.sendRaw(c.substr(5));
    ASSERT_TRUE(runUntil([&] { return log->received().size() == 3; }));
    EXPECT_EQ(values(), (std::vector<std::string>{core::Amf(1).dump(), core::Amf("two").dump(),
                                                  object({{"n", 3}}).dump()}));

    // A read that ends inside the length field keeps those bytes.
    std::string const d = TcpGamePeer::frame(encode(core::Amf(4)));
    peer.sendRaw(d.substr(0, 2));
    // The pause lets the two bytes be read by themselves; sent back to back, both halves could
    // arrive in one read and the split would not be tried.
    runFor(50ms);
    peer.sendRaw(d.substr(2));
    ASSERT_TRUE(runUntil([&] { return log->received().size() == 4; }));
    EXPECT_EQ(values().back(), core::Amf(4).dump());
    EXPECT_TRUE(log->errors().empty());
}

TEST_F(TcpFraming, EmptyNegativeAndUndecodableFramesAreSkipped) {
    // Four frames go in and two reports come out. The lengths 0 and -5 take up just their own four
    // bytes and pass silently, the three undecodable bytes are reported with a failed condition,
    // and the 9 after them shows the reader is still in step with the stream.
    peer.sendRaw(be32(0) + be32(-5) + TcpGamePeer::frame("\xff\xff\xff") +
                 TcpGamePeer::frame(encode(core::Amf(9))));
    ASSERT_TRUE(runUntil([&] { return log->received().size() == 2; }));
    auto const received = log->received();
    EXPECT_EQ(received[0].second, Error::make_error_condition(Error::InvalidAmfData));
    EXPECT_FALSE(received[1].second);
    EXPECT_EQ(received[1].first, core::Amf(9).dump());
    // A body that cannot be decoded is a matter of that one message, so it comes through
    // onAmfReceived and not as a session error.
    EXPECT_TRUE(log->errors().empty());
}

TEST_F(TcpFraming, AFrameAboveTheLimitClosesTheChannel) {
    AmfCurlSession::setMaxMessageSize(64);
    // The length is one above the limit of 64, and just 10 of the 65 bytes follow. The error
    // therefore has to come from the length alone; a reader that waited for the whole body would
    // never report it.
    peer.sendRaw(be32(65) + std::string(10, '\0'));
    ASSERT_TRUE(runUntil([&] { return !log->errors().empty(); }));
    EXPECT_EQ(log->errors(), std::vector<std::error_condition>{
                                 Error::make_error_condition(Error::InvalidAmfData)});
    // The session may stop working a little after it reports the error, so this is awaited and not
    // checked once.
    EXPECT_TRUE(runUntil([&] { return !session->getIsWorking(); }));
    EXPECT_TRUE(log->received().empty());
}

TEST_F(TcpFraming, ThePeerClosingIsReportedOnce) {
    peer.closeConnection();
    ASSERT_TRUE(runUntil([&] { return !log->errors().empty(); }));
    // Leaves time for a second report of the same close, which the count below would catch.
    runFor(100ms);
    EXPECT_EQ(log->errors().size(), 1u);
    EXPECT_TRUE(runUntil([&] { return !session->getIsWorking(); }));
}

class TcpGameChannel : public GameChannelFixture {
protected:
    void TearDown() override {
        // The tests that go through server() leave this pointer null.
        if (client) client->stop();
        GameChannelFixture::TearDown();
    }
    std::shared_ptr<TcpGameClient> client;
    // Named apart from the base fixture's peer, which is the HTTP side and in these tests should
    // hear nothing.
    TcpGamePeer tcpPeer;
};

TEST_F(TcpGameChannel, EnterGoesOutOnceConnectedAndMessagesReachTheServer) {
    bool started = false;
    client = std::make_shared<TcpGameClient>("127.0.0.1", tcpPeer.port(), [&] {
        started = true;
        client->sendAmf(object({{"cmd", "enter"}}));
    });
    client->start();
    ASSERT_TRUE(runUntil([&] { return tcpPeer.frames().size() == 1; }));
    EXPECT_TRUE(started);
    EXPECT_EQ(static_cast<std::string>(decode(tcpPeer.frames()[0])["cmd"]), "enter");

    tcpPeer.sendRaw(TcpGamePeer::frame(encode(object({{"time", 1234.0}}))));
    // The frame holds a time and no command; finding it in the server object shows that what the
    // client receives is passed on.
    ASSERT_TRUE(runUntil([&] { return server()->getServerTime() >= 1234.0; }));

    tcpPeer.closeConnection();
    ASSERT_TRUE(runUntil([&] { return !reports().empty(); }));
    runFor(100ms);
    ASSERT_EQ(reports().size(), 1u);
    // The report names the bare host, without the port.
    EXPECT_EQ(reports()[0].url, "127.0.0.1");
}

// The start callback runs on the main thread, and a session is marked
// working only after it told the client it started: under load "enter" can
// come before the mark, as a command before the connection does here. It
// waits for the connection instead of being dropped.
TEST_F(TcpGameChannel, ACommandBeforeTheSessionWorksWaitsForIt) {
    // With no start callback nobody else sends "enter", so the one frame the peer gets is the
    // command sent below.
    client = std::make_shared<TcpGameClient>("127.0.0.1", tcpPeer.port(), nullptr);
    client->start();
    EXPECT_TRUE(client->sendAmf(object({{"cmd", "enter"}})));
    ASSERT_TRUE(runUntil([&] { return tcpPeer.frames().size() == 1; }));
    EXPECT_EQ(static_cast<std::string>(decode(tcpPeer.frames()[0])["cmd"]), "enter");
}

TEST_F(TcpGameChannel, WithTcpChosenTheSessionEntersOverTcp) {
    // With HTTP off, the server object takes the descriptor's host and port for a TCP connection;
    // the test makes no client of its own.
    MorvikPlatforms::setHttpEnabled(false);
    server()->setSession(
        std::make_unique<SessionDescriptor>(object({{"host", "127.0.0.1"},
                                                    {"port", static_cast<int>(tcpPeer.port())},
                                                    {"cid", "c-17"},
                                                    {"key", "secret-key"},
                                                    {"lang", "ru"},
                                                    {"env", 3}})));
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return tcpPeer.frames().size() == 1; }));
    core::Amf enter = decode(tcpPeer.frames()[0]);
    EXPECT_EQ(static_cast<std::string>(enter["cmd"]), "enter");
    EXPECT_EQ(static_cast<int>(enter["seq"]), 1);
    EXPECT_TRUE(peer.commands().empty()); // nothing went over HTTP
}

TEST_F(TcpGameChannel, ACommandTheChannelCannotTakeGetsNoNumber) {
    MorvikPlatforms::setHttpEnabled(false);
    server()->setSession(
        std::make_unique<SessionDescriptor>(object({{"host", "127.0.0.1"},
                                                    {"port", static_cast<int>(tcpPeer.port())},
                                                    {"cid", "c-17"},
                                                    {"key", "secret-key"},
                                                    {"lang", "ru"},
                                                    {"env", 3}})));
    server()->enter();
    // Waiting for "enter" first makes sure the connection was up and a number was already given
    // out before the peer closes.
    ASSERT_TRUE(runUntil([&] { return tcpPeer.frames().size() == 1; }));
    tcpPeer.closeConnection();
    ASSERT_TRUE(runUntil([&] { return !reports().empty(); }));
    // Read after the loss is reported, so the comparison covers the refused command alone. A
    // number spent on a command that never left would make a gap in the sequence.
    auto const seq = server()->getSeq();
    EXPECT_EQ(server()->sendAmf(object({{"cmd", "look"}}), false), -1);
    EXPECT_EQ(server()->getSeq(), seq);
}

// The connection is made by start(), once a shared pointer owns the client:
// a connection that came up during construction would report its start to a
// client nobody owned yet, and "enter" would never go out.
TEST_F(TcpGameChannel, NothingConnectsBeforeStartAndAStartedClientEnters) {
    bool started = false;
    client = std::make_shared<TcpGameClient>("127.0.0.1", tcpPeer.port(), [&] {
        started = true;
        client->sendAmf(object({{"cmd", "enter"}}));
    });
    // On loopback a connection made too early would be up well within this time, and both sides
    // are then asked about it.
    runFor(100ms);
    EXPECT_FALSE(tcpPeer.connected());
    EXPECT_FALSE(started);
    client->start();
    ASSERT_TRUE(runUntil([&] { return tcpPeer.frames().size() == 1; }));
    EXPECT_TRUE(started);
}

TEST_F(TcpGameChannel, AHostThatDoesNotResolveGivesOneNetworkErrorAndNoBytes) {
    // Listens before start(), so an error raised early is not missed.
    Recorder errors{*Model::sharedInstance(), {EvtNetworkError}};
    // The .invalid domain is reserved and never resolves. The port is the real peer's, so a client
    // that fell back to this machine would be seen there.
    client = std::make_shared<TcpGameClient>("no-such-host.invalid", tcpPeer.port(), [] {});
    client->start();
    // This command is given while the name may still be looked up; it must neither reach the peer
    // nor raise a second error.
    client->sendAmf(object({{"cmd", "look"}}));
    ASSERT_TRUE(runUntil([&] { return !errors.of(EvtNetworkError).empty(); }));
    runFor(100ms);
    auto const got = errors.of(EvtNetworkError);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(boost::any_cast<std::error_condition>(got[0].at("error_condition")),
              Error::make_error_condition(Error::UnexpectedException));
    EXPECT_FALSE(tcpPeer.connected());
    EXPECT_TRUE(tcpPeer.received().empty());
}

} // namespace
