// The battleground commands on the player's record: an announcement replaces
// it and closes the battles window; scores, members, departures and
// attributes change only a valid record and say so on Model; a finish marks
// even an invalid record finished.
#include "battle/BattleTestSupport.h"

#include "app/bus/EventRead.h"
#include "battle/commands/ServEvt.h"
#include "fight/commands/BgCommands.h"
#include "messages/EventFactory.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <climits>

namespace {

using namespace battle_test;
using core::Amf;
using testing_support::object;

// Looks the record up anew on each call, so a test sees the current one after an announcement or
// setBg has replaced it.
BgVO& bg() {
    return World::sharedInstance().user().getBg();
}

// A test pushes an event with play(), which runs the matching command and returns the codes heard,
// and then reads the record through bg() and member(). The record belongs to the shared world's
// user, so TearDown swaps in an empty one.
class BgCommandsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        World::sharedInstance().user().setBg(BgVO());
        Model::sharedInstance()->clear();
        BattleFixture::TearDown();
    }
    // Plays the pushed event as the manager does and returns what Model
    // then delivers.
    std::vector<int> play(Amf const& message) {
        auto event = EventFactory::construct(message);
        // The pack holds just this one event, so the command cannot depend on others that arrived
        // with it.
        auto pack = std::make_shared<BaseEvent::Events>(BaseEvent::Events{event});
        auto command = ServEvt::createEvent(event->getEvtName(), event, pack);
        // A missing command is reported with the event's name, and the guards below let the test
        // go on instead of crashing.
        EXPECT_NE(command, nullptr) << static_cast<std::string>(message["evt"]);
        if (command) manager().addSyncCmd(command, noFlags(), {});
        EXPECT_TRUE(!command || command->getResulted()) << "urgent: done when added";
        // Returns what was heard since the last drain and empties the list, so each call to play()
        // answers for its own event only.
        return heard.drain();
    }
    // Gives a valid record with known values to count from: ann at key 1 with score 3, bob at key
    // 2 without one, and kills at 1. The 317 it causes is drained inside play() and does not show
    // up in the next result.
    void announce() {
        play(object({{"evt", "bgInfo"},
                     {"team", 2},
                     {"users", object({{"1", object({{"nick", "ann"}, {"score", 3}})},
                                       {"2", object({{"nick", "bob"}})}})},
                     {"attrs", object({{"kills", 1.0}})}}));
    }
    // Throws for a key that is not there, so it may be called only after announce().
    BgUser const& member(int key) { return bg().getUsers().at(key); }

    // As the tests below use them, 77 goes with the finish, 78 with a departure, 79 with a phase,
    // 80 with an attribute, 81 with a change to a member and 317 with closing a window. A code not
    // listed here goes unheard.
    testing_support::HeardEvents heard{{77, 78, 79, 80, 81, 317}};
};

TEST_F(BgCommandsTest, AnAnnouncementReplacesTheRecordAndClosesTheBattlesWindow) {
    // A leftover attribute on the old record: if the announcement were merged into it, the 4 would
    // survive.
    bg().addAttr("stale", 4);
    EXPECT_EQ(play(object({{"evt", "bgInfo"}, {"team", 2}})), std::vector<int>{317});
    EXPECT_EQ(getEventData<std::string>(*heard.payloadOf(317), "module", ""), "battles");
    EXPECT_TRUE(bg().isValid());
    EXPECT_EQ(bg().getTeam(), 2);
    EXPECT_EQ(bg().getAttr("stale"), 0) << "a new record, not a merge";

    World::sharedInstance().user().setBg(BgVO());
    // Started by hand with no event, which play() cannot do. The window is still closed, but the
    // empty record is not made valid.
    BgInfoCmd("bgInfo", nullptr).start();
    EXPECT_EQ(heard.drain(), std::vector<int>{317}) << "without data it only closes";
    EXPECT_FALSE(bg().isValid());
}

// Keys are looked at in alphabetical order and the event's own, such as evt or evtId, are passed
// over. With kills 2 and deaths 4 sent, deaths comes first and is added, and kills stays at the
// announced 1.
TEST_F(BgCommandsTest, AnAttributeEventAddsItsFirstOwnKeyOnly) {
    struct Case {
        char const* what;
        Amf message;
        std::string key;
        double kills, deaths;
    } const cases[] = {
        {"one attribute", object({{"evt", "bgAddAttr"}, {"evtId", 5}, {"kills", 2}}), "kills", 3,
         0},
        {"the first in key order", object({{"evt", "bgAddAttr"}, {"kills", 2}, {"deaths", 4}}),
         "deaths", 1, 4},
        {"a new attribute starts at the value",
         object({{"evt", "bgAddAttr"}, {"deaths", -1.5}, {"evtCnt", 1}}), "deaths", 1, -1.5},
        {"only the event's keys: the last looked at",
         object({{"evt", "bgAddAttr"}, {"evtTime", 9}, {"ownerPackage", "x"}}), "ownerPackage", 1,
         0},
    };
    for (auto const& c : cases) {
        // Announced anew for each case, so kills is back at 1 and deaths is absent: adding 2 kills
        // gives 3, and deaths of -1.5 starts from nothing and ends at -1.5.
        announce();
        EXPECT_EQ(play(c.message), std::vector<int>{80}) << c.what;
        // The key is reported even when only the event's own keys were sent: the last one looked
        // at, ownerPackage, is named while kills and deaths stay as they were.
        EXPECT_EQ(getEventData<std::string>(*heard.payloadOf(80), "key", "?"), c.key) << c.what;
        EXPECT_EQ(bg().getAttr("kills"), c.kills) << c.what;
        EXPECT_EQ(bg().getAttr("deaths"), c.deaths) << c.what;
    }
}

TEST_F(BgCommandsTest, MemberEventsChangeOnlyAValidRecordWithTheirKeys) {
    // An event that lacks the value it needs is silent, but one that names a stranger is still
    // said and changes nobody. A score of -1e300 is first held to the int range, so ann ends at
    // INT_MIN + 3. A departure without a nick is said too and marks no one.
    struct Case {
        char const* what;
        bool announced;
        Amf message;
        std::vector<int> heard;
        int annScore, bobArea;
        bool bobLeft;
    } const cases[] = {
        {"score",
         true,
         object({{"evt", "bgAddScore"}, {"nick", "ann"}, {"value", 4}}),
         {81},
         7,
         0,
         false},
        {"score of a stranger",
         true,
         object({{"evt", "bgAddScore"}, {"nick", "zed"}, {"value", 4}}),
         {81},
         3,
         0,
         false},
        {"score without a value",
         true,
         object({{"evt", "bgAddScore"}, {"nick", "ann"}}),
         {},
         3,
         0,
         false},
        {"score of a huge number",
         true,
         object({{"evt", "bgAddScore"}, {"nick", "ann"}, {"value", -1e300}}),
         {81},
         INT_MIN + 3,
         0,
         false},
        {"member's area",
         true,
         object({{"evt", "bgMemberUpdated"}, {"nick", "bob"}, {"areaId", 12}}),
         {81},
         3,
         12,
         false},
        {"member without an area",
         true,
         object({{"evt", "bgMemberUpdated"}, {"nick", "bob"}}),
         {},
         3,
         0,
         false},
        {"leave", true, object({{"evt", "bgLeave"}, {"nick", "bob"}}), {78}, 3, 0, true},
        {"leave without a nick", true, object({{"evt", "bgLeave"}}), {78}, 3, 0, false},
        {"score before any announcement",
         false,
         object({{"evt", "bgAddScore"}, {"nick", "ann"}, {"value", 4}}),
         {},
         0,
         0,
         false},
        {"leave before any announcement",
         false,
         object({{"evt", "bgLeave"}, {"nick", "bob"}}),
         {},
         0,
         0,
         false},
        {"attribute before any announcement",
         false,
         object({{"evt", "bgAddAttr"}, {"kills", 2}}),
         {},
         0,
         0,
         false},
    };
    for (auto const& c : cases) {
        // Starts from an invalid record, so a case without an announcement cannot profit from the
        // one before it.
        World::sharedInstance().user().setBg(BgVO());
        if (c.announced) announce();
        EXPECT_EQ(play(c.message), c.heard) << c.what;
        if (!c.announced) {
            // No member may have been created by the event, and the member checks below would
            // throw on this empty record.
            EXPECT_TRUE(bg().getUsers().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(member(1).getScore(), c.annScore) << c.what;
        EXPECT_EQ(member(2).get<18>(), c.bobArea) << c.what;
        // Someone who leaves stays in the list and is only marked, which is why bob can still be
        // looked up here.
        EXPECT_EQ(member(2).getUnbound(), c.bobLeft) << c.what;
    }
}

TEST_F(BgCommandsTest, PhaseAndFinishAlwaysSayTheirEvent) {
    EXPECT_EQ(play(object({{"evt", "bgFinish"}, {"winnerTeam", 1}})), std::vector<int>{77});
    EXPECT_TRUE(bg().getFinished()) << "even an invalid record";
    // The event names team 1 as the winner, but on an invalid record only the finished mark is set
    // and the team stays 0.
    EXPECT_EQ(bg().getWinnerTeam(), 0) << "but not read into";

    // Replaces the record just marked finished, so the second finish below has to set the mark
    // again and this time also reads the winner.
    announce();
    EXPECT_EQ(play(object({{"evt", "bgPhaseStarted"}, {"phaseId", 3}})), std::vector<int>{79});
    EXPECT_EQ(bg().getPhaseId(), 3);
    EXPECT_EQ(play(object({{"evt", "bgFinish"}, {"winnerTeam", 1}})), std::vector<int>{77});
    EXPECT_TRUE(bg().getFinished());
    EXPECT_EQ(bg().getWinnerTeam(), 1);
}

} // namespace
