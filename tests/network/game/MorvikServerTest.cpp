/*
 * Drives the game server session against a test HTTP peer and checks what it numbers, sends, shows
 * and forgets. A test logs in with the peer's address, calls enter() to open the channel, then
 * sends commands with sendAmf or hands a reply object straight to poolingHandler, so the reply
 * cases need no scripted answers. The number sendAmf returns is what ties a later reply to its
 * command. Alerts are read from the GUI singleton at once, while events are collected only after
 * frame() has run.
 */
#include "app/text/Markup.h"
#include "network/GameChannelFixture.h"
#include "support/AmfWriter.h"

#include "battle/FightModel.h"
#include "gui/main/MainGUI.h"

namespace {

using namespace network_test;
using peers::HttpGamePeer;

class MorvikServerSession : public GameChannelFixture {
protected:
    // The list lives in the GUI singleton, so tests read its last entry or compare with a size
    // taken earlier rather than expect it to be empty. It is returned by reference: a reference to
    // one alert should not be held across a call that may add another, because the vector can
    // reallocate.
    std::vector<MainGUI::ShownAlert> const& alerts() const {
        return World::sharedInstance().gui()->getShownAlerts();
    }
};

TEST_F(MorvikServerSession, CommandsAreNumberedOnlyWhenTheyCanBeSent) {
    EXPECT_EQ(server()->sendAmf(object({{"cmd", "look"}}), false), -1); // no session
    login(peer.url());
    EXPECT_EQ(server()->sendAmf(object({{"cmd", "look"}}), false), -1); // no channel yet
    // Both refused sends returned -1 without using up a number, so the counter still stands at 1.
    EXPECT_EQ(server()->getSeq(), 1u);

    server()->enter();
    // Number 1 went to the command that enter() sends itself, so the next numbered one gets 2.
    EXPECT_EQ(server()->getSeq(), 2u);
    // A ping carries no number, so nothing waits for its answer.
    EXPECT_EQ(server()->sendAmf(object({{"cmd", "ping"}}), false), 0);
    EXPECT_EQ(server()->getSeq(), 2u);
    // The result is the number given to the command. The extra keys are there for the checks
    // below: urgent and async are removed before sending, while id passes through to the server.
    EXPECT_EQ(server()->sendAmf(
                  object({{"cmd", "look"}, {"urgent", true}, {"async", 1}, {"id", 9}}), false),
              2);
    EXPECT_EQ(server()->getSeq(), 3u);

    // The three are enter()'s own command, the ping and the look. The checks go by index, so they
    // also need the commands to arrive in the order of sending.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == 3; }));
    auto commands = commandsSent();
    EXPECT_EQ(static_cast<std::string>(commands[1]["cmd"]), "ping");
    EXPECT_FALSE(commands[1].isset("seq"));
    EXPECT_EQ(static_cast<std::string>(commands[1]["xxx"]), "android");
    core::Amf& look = commands[2];
    EXPECT_EQ(static_cast<int>(look["seq"]), 2);
    EXPECT_EQ(static_cast<int>(look["id"]), 9);
    EXPECT_EQ(static_cast<std::string>(look["xxx"]), "android");
    EXPECT_FALSE(look.isset("urgent"));
    EXPECT_FALSE(look.isset("async"));
}

TEST_F(MorvikServerSession, AServerErrorTextIsEscapedBeforeItReachesTheAlert) {
    login(peer.url());
    server()->enter();
    int const seq = server()->sendAmf(object({{"cmd", "look"}}), false);
    // Contains a tag and an ampersand, so text passed on unescaped would be caught by the checks
    // below, while the phrase between the tags must stay in one piece.
    std::string const text = "<a href='x'>Unauthorized request</a> & more";
    server()->poolingHandler(object({{"seq", seq}, {"status", false}, {"error", text}}));
    ASSERT_FALSE(alerts().empty());
    std::string const shown = alerts().back().text;
    EXPECT_EQ(shown, Utils::escapeMarkup(text)) << "a string as it is, escaped";
    EXPECT_EQ(shown.find('<'), std::string::npos);
    EXPECT_NE(shown.find("Unauthorized request"), std::string::npos) << "the filters still match";
}

// About a kilobyte whose "error" decodes to 401 copies of a 20-deep array:
// dumped whole, megabytes of text to escape and lay out on the GL thread.
TEST_F(MorvikServerSession, AFailedReplysAlertHoldsAtMostTheLimit) {
    login(peer.url());
    server()->enter();
    std::string const bytes = testing_support::repeatedDeepArray();
    core::Amf error;
    // The decoder must consume every byte; otherwise the cases would run on a value other than the
    // one intended.
    ASSERT_EQ(error.decode(bytes.data(), int(bytes.size())), int(bytes.size()));
    core::Amf map =
        core::Amf(core::Amf::Map{{"code", 7}, {"list", core::Amf(core::Amf::Vec{1, 2})}});
    // Far over the limit. The expected text keeps 16384 - 3 = 16381 letters and ends in an
    // ellipsis, which takes 3 bytes in UTF-8, so it fills the limit exactly.
    std::string const longText(100000, 'x');
    // An empty shown skips the exact comparison. An empty holds is found at position 0 of any
    // string, so that check passes without testing anything.
    struct Case {
        char const* name;
        core::Amf error;
        std::string shown;
        std::string holds;
    };
    // The copy referred to is labelled "&1 {", escaped like the rest.
    std::vector<Case> const cases = {
        {"references", error, {}, "&amp;1 &#123;"},
        {"a small map, as dumped", map, Utils::escapeMarkup(map.dump()), {}},
        {"a long text, cut", core::Amf(longText), longText.substr(0, 16 * 1024 - 3) + "…", {}},
    };
    // The cases have 16 KB written into them, so a different limit must stop the test here.
    ASSERT_EQ(MorvikServer::getErrorTextLimit(), 16u * 1024);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case answers a command of its own, because an answered one is no longer pending.
        int const seq = server()->sendAmf(object({{"cmd", "look"}}), false);
        server()->poolingHandler(object({{"seq", seq}, {"status", false}, {"error", c.error}}));
        ASSERT_FALSE(alerts().empty());
        std::string const& shown = alerts().back().text;
        EXPECT_LE(shown.size(), 16u * 1024);
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_NE(shown.find(c.holds), std::string::npos);
    }

    // A smaller setting, put back afterwards.
    MorvikServer::setErrorTextLimit(100);
    std::string const small = MorvikServer::errorText(error);
    // The limit is static and would outlast this test, so it is restored right after the one call
    // that needs it, before any check.
    MorvikServer::setErrorTextLimit(16 * 1024);
    EXPECT_LE(small.size(), 100u);
    // The limit counts bytes, and the ellipsis uses up the last three of them.
    EXPECT_EQ(small.substr(small.size() - 3), "…");
}

TEST_F(MorvikServerSession, AFailedReplyIsShownUnlessItsCommandWasQuiet) {
    login(peer.url());
    server()->enter();
    // The second argument makes a command quiet. The reply carries only its number, so the session
    // has to remember the flag with the pending command and look it up when the reply comes.
    int const quiet = server()->sendAmf(object({{"cmd", "look"}}), true);
    int const loud = server()->sendAmf(object({{"cmd", "look"}}), false);
    std::size_t const shownBefore = alerts().size();

    server()->poolingHandler(object({{"seq", quiet}, {"status", false}, {"error", "quiet one"}}));
    EXPECT_EQ(alerts().size(), shownBefore);
    server()->poolingHandler(object({{"seq", loud}, {"status", false}, {"error", "loud one"}}));
    ASSERT_EQ(alerts().size(), shownBefore + 1);
    auto const& alert = alerts().back();
    EXPECT_EQ(alert.title, "Информация");
    EXPECT_EQ(alert.text, "loud one");
    EXPECT_TRUE(alert.buttons.empty());
    EXPECT_FALSE(alert.keep);
    EXPECT_TRUE(alert.closable);
    // A failed status without "error" is not shown.
    server()->poolingHandler(object({{"status", false}}));
    EXPECT_EQ(alerts().size(), shownBefore + 1);

    // Both replies were delivered all the same, each answering its command.
    frame();
    // Three replies gave two events: the last had neither a seq nor pushed events, so there was
    // nothing to deliver.
    auto const events = serverEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(evtOf(events[0])->getEvtName(), "look");
    EXPECT_FALSE(evtOf(events[0])->getStatus());
    // The answered commands are no longer pending: a repeated seq builds no reply.
    server()->poolingHandler(object({{"seq", loud}}));
    frame();
    EXPECT_EQ(serverEvents().size(), 2u);
}

TEST_F(MorvikServerSession, PushedEventsWithoutAReplyHaveNoOwnerPackage) {
    login(peer.url());
    server()->enter();
    server()->poolingHandler(
        object({{"seq", 77}, {"events", list({object({{"evt", "damage"}})})}}));
    server()->poolingHandler(object(
        {{"events", list({object({{"evt", "mana"}}), object({{"evt", "no such event"}})})}}));
    frame();
    auto const events = serverEvents();
    // Three events were pushed, but the unknown name yields none. No command was numbered 77, so
    // that seq adds no reply event either.
    ASSERT_EQ(events.size(), 2u);
    for (auto const& data : events) {
        // The two calls to poolingHandler are not merged: each surviving event is alone in its
        // package.
        EXPECT_EQ(packOf(data)->size(), 1u);
        EXPECT_EQ(evtOf(data)->getOwnerPackage(), "");
    }
}

TEST_F(MorvikServerSession, ResetModesAnnounceTheirReasonAndZeroTheClockOrNot) {
    struct Case {
        MorvikServer::ResetMode mode;
        char const* reason; // null: no "reason"
        // The clock is set to 100 before each reset, so 100.0 here means the mode keeps it and 0.0
        // that it is cleared.
        double timeAfter;
    } const cases[] = {
        {MorvikServer::ResetWithLogout, "resetWithLogout", 0.0},
        {MorvikServer::NewLoginAndOldData, "newLoginAndOldData", 100.0},
        {MorvikServer::NewLoginAndNewData, "newLoginAndNewData", 0.0},
        {static_cast<MorvikServer::ResetMode>(7), nullptr, 100.0},
    };
    // The last case casts a 7 that matches none of the modes above it: the session ends all the
    // same, but the event has no reason and the clock is kept. Every round logs in again because
    // the reset before it dropped the session.
    for (auto const& c : cases) {
        login(peer.url());
        server()->enter();
        server()->poolingHandler(object({{"time", 100}}));
        FightModel::shared()->setStarted(true);
        server()->reset(c.mode);
        EXPECT_FALSE(FightModel::shared()->inFight()) << "the battle ends with the session";
        EXPECT_EQ(server()->getSession(), nullptr);
        EXPECT_EQ(server()->getSeq(), 1u);
        EXPECT_EQ(server()->getServerTime(), c.timeAfter) << c.mode;
        EXPECT_EQ(server()->sendAmf(object({{"cmd", "look"}}), false), -1);
        frame();
        auto const resets = bus.of(EvtReset);
        ASSERT_FALSE(resets.empty());
        if (c.reason)
            EXPECT_EQ(boost::any_cast<std::string>(resets.back().at("reason")), c.reason);
        else
            EXPECT_TRUE(resets.back().empty());
    }
    // One event per case: the bus keeps them across rounds, and login and enter add none of this
    // kind.
    EXPECT_EQ(bus.of(EvtReset).size(), 4u);
}

TEST(SessionDescriptor, KeepsPresentKeysAndLeavesTheRestUnset) {
    SessionDescriptor descriptor(object({{"http", "https://game.example/lua"},
                                         {"port", 8000},
                                         {"env", core::Amf(core::Amf::TypeNull)},
                                         {"lang", "ru"}}));
    EXPECT_EQ(descriptor.get<SessionDescriptor::Http>(), "https://game.example/lua");
    EXPECT_EQ(descriptor.get<SessionDescriptor::Port>(), 8000);
    EXPECT_EQ(descriptor.get<SessionDescriptor::Lang>(), "ru");
    // A null value is treated like a missing key, so Env is not stored at all.
    EXPECT_EQ(descriptor.count(SessionDescriptor::Env), 0u);
    EXPECT_EQ(descriptor.count(SessionDescriptor::Host), 0u);
    // Reading an unset key gives an empty value instead of failing, so only count can tell unset
    // from empty.
    EXPECT_EQ(descriptor.get<SessionDescriptor::Host>(), "");
}

} // namespace
