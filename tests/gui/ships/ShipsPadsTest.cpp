// The pads under the top panel at sea and in a battleground's sea battle
// phase, and the window of the ships in sight with its attack request.
#include "gui/ships/ShipsTestSupport.h"
#include "gui/windows/ships/GUIDetectedShipsWindow.h"
#include "gui/windows/ships/GUISeaFightStatus.h"
#include "gui/windows/ships/GUISeaJourneyStatus.h"

#include "app/text/Format.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/main/hud/GUITopPanel.h"
#include "messages/records/ShipRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/ShipTemplates.h"
#include "user/ShipVO.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

namespace {

using namespace ships_test;

// Drives the two sea pads and the window of detected ships by writing player and world state, then
// calling the widget directly or raising a numbered event and running frames. The first two
// fixtures need local state only; the third adds a signed-in peer because it checks a command that
// was sent. Time is the base fixture's `now`, so a test moves the clock by assigning it, and
// frames() must run before scheduled events and timers reach a label. The constants tie the
// seaport settings to the party, the area links and the ship state.
constexpr int kCrewTpl = 9, kTrapLink = 77, kSailing = 3;

// Puts the player in a crew whose ship is under way but paused. The pad needs the party's id to
// equal the ship's id, the party's template to equal partyTplId and the ship to be in the
// "Sailing" state; the tests break one of these at a time.
class SeaJourneyTest : public ShipsTest {
protected:
    void SetUp() override {
        ShipsTest::SetUp();
        if (IsSkipped()) return;
        // The trap ends trapDuration after the ship's pause time: 990 + 60 = 1050, which is 50 s
        // after the starting clock of 1000.
        World::sharedInstance().setSeaportSettings(SeaportSettings(
            object({{"partyTplId", kCrewTpl},
                    {"trapDuration", 60},
                    {"arealinkToKraken", kTrapLink},
                    {"shipStates", object({{"Sailing", kSailing}, {"Idle", 1}})}})));
        // Stopped by the trap at 990: 600 s of the voyage left, standing still.
        sail(990);
        UserVO& user = World::sharedInstance().user();
        user.getParty().setId("s1");
        user.getParty().setTplId(kCrewTpl);
    }
    // The base's own resets name the dock, the party and the seaport settings but not the area
    // links, so the link set by trapAppears is dropped here, or it would still be there for the
    // next test.
    void TearDown() override {
        World::sharedInstance().user().getImpl().areaLinks.clear();
        ShipsTest::TearDown();
    }
    // Replaces the dock's whole ship map with the single ship s1. The finish is counted from the
    // pause, so 600 s of voyage remain for any pauseTime and however far the clock moves;
    // pauseTime only decides when the trap ends.
    static void sail(double pauseTime, int state = kSailing) {
        ShipVO ship;
        ship.deserialize(ShipInfoData(object({{"id", "s1"}, {"shipTplId", 1}})));
        ship.setState(state);
        ship.setStateFinish(pauseTime + 600);
        ship.setPauseTime(pauseTime);
        AmfMap<ShipVO> ships;
        ships.emplace("s1", ship);
        World::sharedInstance().user().getDock().setShips(ships);
    }
    void fight() { gui->setState(MainGUI::StateFight); }
    GUISeaJourneyStatus& pad() { return *slots().seaJourneyStatus; }
    std::string label() { return pad().getStatusLabel()->getString(); }
    // The prefix is what tells the two modes apart: the voyage's time is the same secondsToStr
    // text without it.
    static std::string countdown(int seconds) {
        return Morvik::format("До начала боя: %s", Utils::secondsToStr(seconds, true, 2));
    }
    // Sets the trap's area link and only schedules the events, so the pad does not react until the
    // next frames(). Event 103 is repeated to show that refreshes asked for within one frame are
    // merged.
    void trapAppears() {
        World::sharedInstance().user().getImpl().areaLinks[kTrapLink] = 1;
        for (int i = 0; i < 10; ++i)
            Model::sharedInstance()->scheduleEvent(static_cast<Evt>(103), {});
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(234), {});
    }
};

TEST_F(SeaJourneyTest, ASailingCrewSeesItsVoyageThenTheTrapsCountdown) {
    gui->checkTopPadsVisible(false);
    ASSERT_TRUE(pad().isOpen());
    EXPECT_TRUE(slots().topPanel->getSeaJourneyMode());
    frames();
    EXPECT_EQ(label(), Utils::secondsToStr(600, true, 2));

    // Ten events in a frame make one refresh, which opens the countdown.
    int const before = pad().getRefreshCount();
    trapAppears();
    frames();
    EXPECT_EQ(pad().getRefreshCount(), before + 1);
    EXPECT_TRUE(pad().isOpen());
    // 990 + 60 - 1000 = 50.
    EXPECT_EQ(label(), countdown(50)) << "the trap ends 60 s after the ship stopped";
    // The timer counts whole seconds up: 48.5 s left reads 49.
    now += 1.5;
    frames();
    EXPECT_EQ(label(), countdown(49)) << "counting, and the sailing time not written over it";

    // The countdown ends: the voyage's time again.
    now = 1051;
    // One second past the trap's end at 1050. The voyage still reads 600 s because the ship's
    // finish and pause have not moved.
    frames(2);
    EXPECT_FALSE(pad().getBattleCountdown());
    EXPECT_EQ(label(), Utils::secondsToStr(600, true, 2));
}

// A closed pad must still learn of the trap: setData accepts the ship while the top container is
// hidden, and the refresh on the next frame opens the pad by itself.
TEST_F(SeaJourneyTest, ACountdownOpensAClosedPad) {
    // The pad closed (the top container hidden), the trap still ahead.
    gui->checkTopPadsVisible(false);
    gui->hideTopContainer();
    ASSERT_FALSE(pad().isOpen());
    EXPECT_TRUE(pad().setData("s1"));
    trapAppears();
    // Hidden and given its ship again before any frame has run, so the scheduled events are still
    // waiting when frames() comes.
    gui->hideTopContainer();
    pad().setData("s1");
    frames();
    EXPECT_TRUE(pad().isOpen());
    EXPECT_EQ(label(), countdown(50));
}

TEST_F(SeaJourneyTest, APassedTrapGoesStraightToSailing) {
    // Paused at 900, the trap ended at 960, 40 s before the clock's 1000: the link is set, yet no
    // battle timer may start.
    sail(900);
    gui->checkTopPadsVisible(false);
    trapAppears();
    frames();
    EXPECT_TRUE(pad().isOpen());
    EXPECT_FALSE(pad().getBattleTimer().isActive());
    EXPECT_EQ(label(), Utils::secondsToStr(600, true, 2));
}

TEST_F(SeaJourneyTest, ThePadClosesOffTheShipOrInAFight) {
    struct Case {
        char const* what;
        std::function<void()> change;
    } const cases[] = {
        {"another party", [] { World::sharedInstance().user().getParty().setId("s2"); }},
        {"the voyage over", [] { sail(990, 1); }},
        {"a fight", [this] { fight(); }},
    };
    // Each case starts by restoring the state, the party and the ship, since the case before left
    // one of them changed, and asserts an open pad so that the closing is due to its own change.
    for (Case const& c : cases) {
        gui->setState(MainGUI::StateNormal);
        World::sharedInstance().user().getParty().setId("s1");
        sail(990);
        gui->checkTopPadsVisible(false);
        ASSERT_TRUE(pad().isOpen()) << c.what;
        c.change();
        // Called directly instead of waiting for a frame: the result false and the closed pad
        // belong together.
        EXPECT_FALSE(pad().refresh()) << c.what;
        EXPECT_FALSE(pad().isOpen()) << c.what;
    }
    gui->setState(MainGUI::StateNormal);
}

TEST_F(SeaJourneyTest, NoCrewNoPad) {
    // The party's id still matches the ship; only the template is off by one.
    World::sharedInstance().user().getParty().setTplId(kCrewTpl + 1);
    gui->checkTopPadsVisible(false);
    EXPECT_FALSE(pad().isOpen());
    EXPECT_FALSE(slots().topPanel->getSeaJourneyMode());
}

class SeaFightStatusTest : public ShipsTest {
protected:
    void SetUp() override {
        ShipsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Phase 4 names the attribute "gold" and phase 5 names none, which decides whether the
        // pad's right half has anything to show.
        world.setBgPhases(AmfLongMap<BgPhase>(
            object({{"4", object({{"id", 4}, {"attr", "gold"}})}, {"5", object({{"id", 5}})}})));
        world.setAttrs(AmfMap<Attr>(object({{"gold", object({{"code", "gold"}})}})));
    }
    // Gives the player the "gold" value in either phase, so with phase 5 the half is hidden for
    // want of an attribute in the phase, not of a value. The finish is an absolute time.
    static void phase(int id, double finish) {
        World::sharedInstance().user().setBg(BgVO(object(
            {{"phaseId", id}, {"phaseFinishTime", finish}, {"attrs", object({{"gold", -12.9}})}})));
    }
    GUISeaFightStatus& pad() { return *slots().seaFightStatus; }
};

TEST_F(SeaFightStatusTest, TheTimeAndTheAttributeOfThePhase) {
    phase(4, now + 65);
    pad().setData();
    EXPECT_EQ(pad().getTimeLabel()->getString(), Utils::secondsToStr(65, false, 2));
    EXPECT_EQ(pad().getAttrLabel()->getString(), "-12") << "truncated toward zero";
    EXPECT_TRUE(pad().getAttrHalf()->getIsVisible());

    // Refreshed after a full second of frames, not on the clock's seconds.
    now += 5;
    // 29 frames of 1/30 s stay under one second, so the label keeps 65 although the clock moved by
    // 5. Two more pass the second, and 1065 - 1005 gives 60.
    frames(29);
    EXPECT_EQ(pad().getTimeLabel()->getString(), Utils::secondsToStr(65, false, 2));
    frames(2);
    EXPECT_EQ(pad().getTimeLabel()->getString(), Utils::secondsToStr(60, false, 2));

    // Evt 80 refreshes the attribute alone.
    World::sharedInstance().user().getBg().setAttrs(AmfMap<double>(object({{"gold", 30.0}})));
    // Dispatched, not scheduled, so the label changes without a frame.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(80), {});
    EXPECT_EQ(pad().getAttrLabel()->getString(), "30");

    // A finish already passed shows "0".
    phase(4, now - 1);
    pad().updateTimeField();
    EXPECT_EQ(pad().getTimeLabel()->getString(), "0");

    // Cleared: no refresh, the texts kept.
    pad().clearData();
    now += 100;
    frames(40);
    EXPECT_EQ(pad().getRefreshTimer(), 0);
    EXPECT_EQ(pad().getTimeLabel()->getString(), "0");
}

TEST_F(SeaFightStatusTest, NoAttributeHidesTheRightHalfUntilCleared) {
    phase(5, now + 10);
    pad().setData();
    EXPECT_FALSE(pad().getAttrHalf()->getIsVisible());
    EXPECT_EQ(pad().getAttrLabel()->getString(), "");
    // Clearing must undo the hiding by itself, hence the check before phase 4 is set.
    pad().clearData();
    EXPECT_TRUE(pad().getAttrHalf()->getIsVisible());
    phase(4, now + 10);
    pad().setData();
    EXPECT_TRUE(pad().getAttrHalf()->getIsVisible());
}

class DetectedShipsTest : public ShipsPeerTest {
protected:
    void SetUp() override {
        ShipsPeerTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setShipKinds(AmfLongMap<ShipKind>(object(
            {{"1",
              object({{"id", 1}, {"title", "BRIG"}, {"picture", "http://evil.example/x.png"}})}})));
    }
    // Swaps the whole set of visible ships, keyed by ship id, and raises no event itself; with the
    // window open, a test has to schedule 239 or 240 afterwards.
    static void inSight(std::map<int, ShipDetectedVO> ships) {
        World::sharedInstance().user().getDock().setShipsInSight(std::move(ships));
    }
    GUIDetectedShipsWindow& window() { return *slots().detectedShipsWindow; }
};

TEST_F(DetectedShipsTest, OneShipInSightAttackedThenGone) {
    inSight({{5, ShipDetectedVO(5, 1, 2)}});
    gui->openModule("detectShipsWindow", {});
    drain();
    ASSERT_TRUE(window().isOpen());
    auto const& list = window().getList();
    ASSERT_EQ(list->getListSize(), 1);
    auto unit = std::dynamic_pointer_cast<GUIDetectedShipUnit>(list->getListItem(0));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->getId(), 5);
    EXPECT_EQ(list->getHeight(), list->getContentHeight());
    EXPECT_LT(list->getHeight(), window().getMaxListHeight());
    EXPECT_EQ(window().getHeight(),
              list->getHeight() + window().getClientBottom() + window().getClientTop())
        << "one unit tall plus the margins";

    ASSERT_TRUE(unit->getAttackButton());
    // The push is handed to the unit, which handles its own button and sends its ship's id.
    unit->onWidgetAction(unit->getAttackButton().get(), 0, EvtWidgetPush, {});
    auto const attacks = commands("attackShip", 1);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(int(attacks[0]["id"]), 5);
    EXPECT_TRUE(window().isOpen());

    // Another ship comes: listed in id order.
    inSight({{5, ShipDetectedVO(5, 1, 2)}, {3, ShipDetectedVO(3, 1, 3)}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(239), {});
    drain();
    ASSERT_EQ(list->getListSize(), 2);
    ASSERT_TRUE(list->getListItemById(3));
    // Y grows upwards here, so the greater value is the higher place.
    EXPECT_GT(list->getListItemById(3)->getY(), list->getListItemById(5)->getY())
        << "the lower id on top";

    // The last ships leave sight: the window closes.
    inSight({});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(240), {});
    drain();
    EXPECT_FALSE(window().isOpen());
}

TEST_F(DetectedShipsTest, HoldLevelsAndUnknownKinds) {
    // Only 2 and 3 have words of their own; 0, 1 and the out-of-range 4 share the lowest.
    for (auto const& [level, word] : std::vector<std::pair<int, std::string>>{
             {0, "Мало"}, {1, "Мало"}, {2, "Средне"}, {3, "Много"}, {4, "Мало"}})
        EXPECT_EQ(GUIDetectedShipUnit::cargoWord(level), word) << level;
    // Kind 99 is not among the ship kinds set up: the unit is still created, but without children,
    // so callers must expect a null attack button.
    auto unknown = GUIDetectedShipUnit::detectedShipUnit(ShipDetectedVO(8, 99, 2), 400);
    EXPECT_FALSE(unknown->getAttackButton()) << "an empty panel";
    EXPECT_EQ(unknown->getWidgetCount(), 0);
}

} // namespace
