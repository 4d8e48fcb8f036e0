#include "network/GameChannelFixture.h"

#include "network/core/NetworkErrors.h"
#include "support/DrivenNetworkClock.h"

namespace {

using namespace network_test;
using Morvik::Network::Error::make_error_condition;
using peers::HttpGamePeer;

std::string const kEmptyArray("\x09\x01\x01", 3);

// A pushed message with one event carrying its number under "n".
std::string numbered(int n) {
    return encode(object({{"events", list({object({{"evt", "damage"}, {"n", n}})})}}));
}

class GameChannel : public GameChannelFixture {};

TEST_F(GameChannel, EnterIsTheFirstPostAndTheStreamWaitsForItsAnswer) {
    peer.setCommandAnswer([](HttpGamePeer::Request const&) {
        auto answer = HttpGamePeer::Answer::body(kEmptyArray);
        answer.delay = 300ms;
        return answer;
    });
    login(peer.url());
    server()->enter();
    EXPECT_EQ(server()->getSeq(), 2u);
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));

    auto const log = peer.log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"command", "command answer", "stream"}));
    auto const request = peer.requests().at(0);
    EXPECT_EQ(request.header("content-type"), "application/octet-stream");
    core::Amf enter = decode(request.body);
    ASSERT_TRUE(enter.isArray());
    EXPECT_EQ(static_cast<std::string>(enter["cmd"]), "enter");
    EXPECT_EQ(static_cast<int>(enter["seq"]), 1);
    EXPECT_EQ(static_cast<std::string>(enter["xxx"]), "android");
    EXPECT_EQ(static_cast<std::string>(enter["mobile"]), "android");
    EXPECT_EQ(static_cast<std::string>(enter["key"]), "secret-key");
    EXPECT_EQ(static_cast<std::string>(enter["cid"]), "c-17");
    EXPECT_EQ(static_cast<std::string>(enter["lang"]), "ru");
    EXPECT_EQ(static_cast<int>(enter["env"]), 3);
    EXPECT_EQ(static_cast<std::string>(enter["mac"]), "000000000000");
    EXPECT_EQ(static_cast<std::string>(enter["ccid"]), MorvikPlatforms::getCCID());
    for (char const* key : {"version", "idfv", "raw_push_token", "device_info"})
        EXPECT_TRUE(enter.isset(key)) << key;
    EXPECT_EQ(peer.requests().at(1).body, std::string(1, '\0'));
}

TEST_F(GameChannel, AStreamMessageGivesThreeEvent18WithOnePackOfReplyAndEvents) {
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));
    peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(encode(
        object({{"seq", 1},
                {"time", 500},
                {"events", list({object({{"evt", "damage"}}), object({{"evt", "mana"}})})}})))));
    ASSERT_TRUE(runUntil([&] { return serverEvents().size() == 3; }));

    auto const events = serverEvents();
    BaseEvent::EventsPtr const pack = packOf(events[0]);
    ASSERT_EQ(pack->size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(packOf(events[i]), pack) << i;
        EXPECT_EQ(evtOf(events[i]), (*pack)[i]) << i;
        EXPECT_EQ((*pack)[i]->getEvtTime(), 500.0) << i;
    }
    EXPECT_EQ((*pack)[0]->getEvtName(), "enter");
    EXPECT_EQ((*pack)[1]->getOwnerPackage(), "enter");
    EXPECT_EQ((*pack)[2]->getOwnerPackage(), "enter");
    ASSERT_TRUE((*pack)[0]->getEventsSharedPtr());
    EXPECT_EQ((*pack)[0]->getEventsSharedPtr()->size(), 2u);
    EXPECT_GE(server()->getServerTime(), 500.0);
    // The answered stream request is followed by the next one.
    EXPECT_TRUE(runUntil([&] { return peer.streamRequests() == 2; }));
}

TEST_F(GameChannel, SplitEmptyAndBrokenFramesGiveExactlyTheGoodMessagesInOrder) {
    login(peer.url());
    server()->enter();
    std::string const second = HttpGamePeer::frame(numbered(2));
    std::string const fourth = HttpGamePeer::frame(numbered(4));
    std::string const empty("\0\0\0\0", 4);
    std::string const broken = HttpGamePeer::frame("\x06");
    // A frame split across writes of one answer, one split across two answers.
    peer.pushStream(
        HttpGamePeer::Answer::pieces({HttpGamePeer::frame(numbered(1)) + second.substr(0, 5),
                                      second.substr(5) + empty + broken +
                                          HttpGamePeer::frame(numbered(3)) + fourth.substr(0, 3)}));
    peer.pushStream(
        HttpGamePeer::Answer::body(fourth.substr(3) + HttpGamePeer::frame(numbered(5))));
    peer.pushStream(HttpGamePeer::Answer::body(empty + empty));
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 4 && serverEvents().size() >= 5; }));
    runFor(100ms);

    std::vector<int> numbers;
    for (auto const& data : serverEvents())
        numbers.push_back(static_cast<int>(evtOf(data)->getFromAmf("n")));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameChannel, ASilentPeerGetsOnePingWithoutSeqAndThenOneTimeout) {
    testing_support::DrivenNetworkClock clock;
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));

    auto const countPings = [&] {
        int pings = 0;
        for (core::Amf command : commandsSent()) {
            if (static_cast<std::string>(command["cmd"]) != "ping") continue;
            ++pings;
            EXPECT_FALSE(command.isset("seq"));
            EXPECT_EQ(static_cast<std::string>(command["xxx"]), "android");
        }
        return pings;
    };
    // The default interval is 30001 ms: one short of it, nothing yet.
    clock.advance(30000ms);
    runFor(50ms);
    EXPECT_EQ(countPings(), 0);
    clock.advance(1ms);
    ASSERT_TRUE(runUntil([&] { return countPings() == 1; }));
    clock.advance(30000ms);
    runFor(50ms);
    EXPECT_TRUE(reports().empty());
    clock.advance(1ms);
    ASSERT_TRUE(runUntil([&] { return reports().size() == 1; }));
    EXPECT_EQ(reports()[0].condition, std::errc::timed_out);
    EXPECT_EQ(reports()[0].condition.value(), 110);
    EXPECT_STREQ(reports()[0].condition.category().name(), "generic");
    EXPECT_EQ(reports()[0].url, peer.url());

    // Nothing more comes: the timer is not armed again.
    clock.advance(10min);
    runFor(100ms);
    EXPECT_EQ(reports().size(), 1u);
    EXPECT_EQ(countPings(), 1);
}

TEST_F(GameChannel, EachMessageRestartsThePingInterval) {
    testing_support::DrivenNetworkClock clock;
    World::sharedInstance().setSettings(Settings(object({{"pingTimeout", 400}})));
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));
    // A message every 300 ms: 1.2 s in all, never 400 ms of silence.
    for (int i = 1; i <= 4; ++i) {
        clock.advance(300ms);
        peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(numbered(i))));
        ASSERT_TRUE(runUntil([&] { return serverEvents().size() == std::size_t(i); })) << i;
    }
    clock.advance(399ms);
    runFor(50ms);
    for (core::Amf command : commandsSent())
        EXPECT_NE(static_cast<std::string>(command["cmd"]), "ping");
    // 400 ms after the last one, the ping.
    clock.advance(1ms);
    EXPECT_TRUE(runUntil([&] {
        auto const sent = commandsSent();
        return !sent.empty() && static_cast<std::string>(sent.back()["cmd"]) == "ping";
    }));
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameChannel, FailuresOfTheChannelReachTheConnectionKeeper) {
    std::string refused;
    {
        HttpGamePeer gone;
        refused = gone.url();
    }
    peer.setCommandAnswer(
        [](HttpGamePeer::Request const&) { return HttpGamePeer::Answer::body("", 404); });
    struct Case {
        std::string url;
        std::error_condition expected;
    } const cases[] = {
        {peer.url(),
         make_error_condition(static_cast<Morvik::Network::Error::HttpErrorCondition>(404))},
        {refused, make_error_condition(CURLE_COULDNT_CONNECT)},
    };
    std::size_t seen = 0;
    for (auto const& c : cases) {
        login(c.url);
        server()->enter();
        ASSERT_TRUE(runUntil([&] { return reports().size() == seen + 1; })) << c.url;
        EXPECT_EQ(reports()[seen].condition, c.expected) << reports()[seen].condition.message();
        EXPECT_EQ(reports()[seen].url, c.url);
        ++seen;
        server()->reset(MorvikServer::NewLoginAndOldData);
    }
    EXPECT_STREQ(reports()[0].condition.category().name(), "http-error");
    EXPECT_EQ(reports()[0].condition.message(), "not found");
    EXPECT_STREQ(reports()[1].condition.category().name(), "easy-error");
    EXPECT_EQ(peer.streamRequests(), 0);
}

TEST_F(GameChannel, EnteringAgainStopsTheEarlierChannel) {
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));
    server()->enter();
    // The first channel's stream lets go of its connection; only the new one polls.
    ASSERT_TRUE(
        runUntil([&] { return peer.streamRequests() == 2 && countIn(peer.log(), "closed") == 1; }));
    peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(numbered(1))));
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 3; }));
    runFor(100ms);
    EXPECT_EQ(serverEvents().size(), 1u);
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameChannel, NothingIsReportedOrDeliveredAfterTheSessionIsReset) {
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));
    server()->reset(MorvikServer::NewLoginAndOldData);
    // What the old channel would have received, and then its failure.
    peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(numbered(1))));
    peer.dropConnections();
    ASSERT_TRUE(runUntil([&] { return countIn(peer.log(), "closed") >= 1; }));
    runFor(300ms);
    EXPECT_TRUE(serverEvents().empty());
    EXPECT_TRUE(reports().empty());
    ASSERT_EQ(bus.of(EvtReset).size(), 1u);
    EXPECT_EQ(boost::any_cast<std::string>(bus.of(EvtReset)[0].at("reason")), "newLoginAndOldData");
}

TEST_F(GameChannel, ChannelsResetAtOnceLeaveNothingBehindForTheNextOne) {
    // Reset while their first requests are still connecting: libcurl closes
    // those connections itself, and the next channel's connections reuse
    // their descriptor numbers.
    for (int round = 0; round < 4; ++round) {
        login(peer.url());
        server()->enter();
        server()->reset(MorvikServer::NewLoginAndOldData);
    }
    HttpGamePeer next;
    login(next.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return next.streamRequests() == 1; }));
    next.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(numbered(7))));
    ASSERT_TRUE(runUntil([&] { return serverEvents().size() == 1; }));
    EXPECT_EQ(static_cast<int>(evtOf(serverEvents()[0])->getFromAmf("n")), 7);
    EXPECT_TRUE(reports().empty());
}

TEST_F(GameChannel, WhatTheOldChannelReceivedNeverReachesTheNextSession) {
    login(peer.url());
    server()->enter();
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 1; }));
    // Frames stop: the message waits on the main thread's queue once the
    // worker asks for the next stream answer.
    peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(
        encode(object({{"seq", 1}, {"events", list({object({{"evt", "damage"}, {"n", 1}})})}})))));
    auto const deadline = std::chrono::steady_clock::now() + 15s;
    while (peer.streamRequests() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(peer.streamRequests(), 2);
    // A message handled just before the reset: its events are still queued.
    server()->poolingHandler(object({{"events", list({object({{"evt", "damage"}, {"n", 2}})})}}));
    server()->reset(MorvikServer::NewLoginAndOldData);
    login(peer.url());
    server()->enter();
    // The new session's "enter" is number 1 again: the old answer to 1 must
    // not pass for its reply.
    ASSERT_TRUE(runUntil([&] { return peer.streamRequests() == 3; }));
    peer.pushStream(HttpGamePeer::Answer::body(HttpGamePeer::frame(numbered(3))));
    ASSERT_TRUE(runUntil([&] { return !serverEvents().empty(); }));
    runFor(100ms);
    ASSERT_EQ(serverEvents().size(), 1u);
    EXPECT_EQ(static_cast<int>(evtOf(serverEvents()[0])->getFromAmf("n")), 3);
    EXPECT_EQ(bus.of(EvtReset).size(), 1u);
}

} // namespace
