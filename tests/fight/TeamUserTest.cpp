// One fighter's row: its name and level, its bars from the server's rates or
// from real values, the "%i/%i" health text and the target mark, and a tap
// that targets the fighter or releases the current target.
#include "fight/FightScreensTestSupport.h"

#include "app/bus/EventRead.h"
#include "battle/BattleEvents.h"
#include "fight/gui/GUITeamUser.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "templates/BotTpl.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

// hp and mana rates as the server packs them into "state".
int state(int hpRate, int mpRate) {
    // The hp rate takes the low seven bits and the mana rate starts at bit 7: state(40, 60) is 40
    // + 60 * 128 = 7720. An hp rate above 127 would spill into the mana bits.
    return hpRate | (mpRate << 7);
}

// Checks fighter rows against a model holding the player (id 1, team 1) and an enemy (id 3, team
// 2). A row is made for a fighter id; the tests then change the model or the fighter, send the
// matching event or tap, and compare the bars, the text, the mark or the outgoing requests. Names
// and levels also depend on the shared World, which outlives a test, so its user is put back in
// TearDown.
class TeamUserTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Template 7 hides the level and template 8 does not, so the two monsters in the naming
        // test differ in that rule as well as in their titles.
        world.setBotTpls(AmfLongMap<BotTpl>(object({
            {"7", object({{"id", 7}, {"title", "OGRE"}, {"hideFightLevel", true}, {"kind", 2}})},
            {"8", object({{"id", 8}, {"title", "WOLF"}})},
        })));
        // The World user and the fighter record disagree on purpose, HERO at level 9 against "me"
        // at level 3, so the test can tell which of them was read.
        world.user().setNick("HERO");
        world.user().setLevel(9);
        me = fighter(object({{"id", 1}, {"team", 1}, {"nick", "me"}, {"level", 3}}));
        controlled(me);
        // The rates and the real values disagree too: 40 and 60 from the state, but 30 of 120 and
        // 5 of 20 both make 25. A bar's progress thus tells its source.
        orc = fighter(object({{"id", 3},
                              {"team", 2},
                              {"nick", "ORC"},
                              {"hp", 30},
                              {"maxHp", 120},
                              {"mp", 5},
                              {"maxMp", 20},
                              {"state", state(40, 60)}}));
    }
    void TearDown() override {
        // The World is a singleton, so a nick or level left here would be seen by later tests.
        // This also runs after a skipped SetUp, where it just writes the same empty values.
        World::sharedInstance().user().setNick("");
        World::sharedInstance().user().setLevel(0);
        FightScreensTest::TearDown();
    }
    std::shared_ptr<FightUserVO> me, orc;
};

TEST_F(TeamUserTest, ARowNamesPlayersByNickAndMonstersByTheirTemplate) {
    struct Case {
        char const* name;
        core::Amf record;
        std::string shown;
        int level;
    };
    // GRUK shows that a nick wins over the template's title OGRE while the template still hides
    // the level, giving 0. The bot without a template keeps both nick and level from its record.
    Case const cases[] = {
        {"a player", object({{"id", 2}, {"nick", "ALLY"}, {"level", 5}}), "ALLY", 5},
        {"a monster without a nick", object({{"id", 4}, {"bot", 1}, {"botTplId", 8}, {"level", 4}}),
         "WOLF", 4},
        {"a hidden level",
         object({{"id", 5}, {"bot", 1}, {"botTplId", 7}, {"nick", "GRUK"}, {"level", 6}}), "GRUK",
         0},
        {"a bot without a template", object({{"id", 6}, {"bot", 1}, {"nick", "X"}, {"level", 2}}),
         "X", 2},
    };
    for (Case const& c : cases) {
        FighterDisplay const shown = fighterDisplay(*fighter(c.record));
        EXPECT_EQ(shown.name, c.shown) << c.name;
        EXPECT_EQ(shown.level, c.level) << c.name;
    }
    // The player stands outside the table because his name and level come from the World user, not
    // from the fighter's record.
    FighterDisplay const self = fighterDisplay(*me);
    EXPECT_EQ(self.name, "HERO") << "the player by his own nick";
    EXPECT_EQ(self.level, 9);
}

TEST_F(TeamUserTest, AnEnemyShowsRatesUntilTargetedThenItsRealValues) {
    auto row = GUITeamUser::teamUser(3, true, true, true, 120);
    // The width is fixed so the bar can be computed: 200 less 16 leaves 184 for the hp bar.
    row->resizeWidth(200);
    EXPECT_EQ(row->getId(), 3);
    EXPECT_EQ(row->getHpBar()->getProgress(), 40);
    EXPECT_EQ(row->getMpBar()->getProgress(), 60);
    EXPECT_TRUE(row->getHpText()->getIsHidden());
    EXPECT_FALSE(row->getMarked());
    EXPECT_EQ(row->getHpBar()->getWidth(), 200 - 16);
    EXPECT_EQ(row->getOverlay()->getWidth(), row->getWidth());

    // The model must hold the target before the event goes out: the event brings just the id, and
    // the row takes the real values from the fighter.
    model().setTrgEnemyInfo(orc);
    model().dispatchEvent(EvtFightTargetApplied, {{"amf", object({{"id", 3}})}});
    EXPECT_TRUE(row->getMarked());
    EXPECT_EQ(row->getHpBar()->getProgress(), 25) << "30 of 120";
    EXPECT_EQ(row->getMpBar()->getProgress(), 25) << "5 of 20";
    EXPECT_FALSE(row->getHpText()->getIsHidden());
    EXPECT_EQ(row->getHpText()->getString(), "30/120");

    // The model has no target from here on, yet the mark stays until an event names this row's id
    // as an integer. The string "3" does not count as one.
    model().setTrgEnemyInfo(nullptr);
    model().dispatchEvent(EvtFightTargetApplied, {});
    model().dispatchEvent(EvtFightTargetLeft, {{"persId", std::string("3")}});
    EXPECT_TRUE(row->getMarked()) << "a missing or mistyped id redraws nothing";
    model().dispatchEvent(EvtFightTargetLeft, {{"persId", 3}});
    EXPECT_FALSE(row->getMarked());
    EXPECT_TRUE(row->getHpText()->getIsHidden());

    orc->setDead(1);
    EXPECT_EQ(row->getHpBar()->getProgress(), 0) << "dead is 0 whatever the rate";
    // The argument says whether dead fighters are to be shown: false hides the dead row and true
    // brings it back.
    row->checkDead(false);
    EXPECT_TRUE(row->getDead());
    EXPECT_TRUE(row->getIsHidden());
    row->checkDead(true);
    EXPECT_FALSE(row->getIsHidden());

    // The row is visible from the call above, and checkDead(false) would hide it for a dead
    // fighter, so staying visible proves that a missing fighter changes nothing.
    model().getUsers().removeUser(3);
    row->refresh();
    row->checkDead(false);
    EXPECT_FALSE(row->getIsHidden()) << "a fighter gone leaves the row as it was";
}

TEST_F(TeamUserTest, ATapTargetsTheFighterAndATapOnTheTargetReleasesIt) {
    enterGame();
    model().setStarted(true);
    auto row = GUITeamUser::teamUser(3, true, true, true, 120);
    // The recorder has to exist before the first tap, since it can only collect events raised
    // while it listens.
    network_test::Recorder taps(model(), {EvtFightUserTapped});
    // A tap reaches the row as a push from its overlay, so the test hands that push over directly,
    // without touches or a scene.
    auto tap = [&] { row->onWidgetAction(row->getOverlay().get(), 0, EvtWidgetPush, {}); };
    tap();
    ASSERT_TRUE(awaitSent("fightSetTarget", 1));
    // No event follows this change, so the row must look up the current target at the time of the
    // tap to know that the second one is a release.
    model().setTrgEnemyInfo(orc);
    tap();
    ASSERT_TRUE(awaitSent("fightSetTarget", 2));
    auto const requests = sent("fightSetTarget");
    EXPECT_EQ(static_cast<int>(requests[0]["persId"]), 3);
    EXPECT_EQ(static_cast<int>(requests[0]["team"]), 2);
    EXPECT_EQ(static_cast<int>(requests[1]["persId"]), 0) << "the target's row releases it";
    // The release raises the tapped event as well, so two taps give two events.
    ASSERT_EQ(taps.of(EvtFightUserTapped).size(), 2u);
    EXPECT_EQ(getEventData<int>(taps.of(EvtFightUserTapped)[0], "persId", 0), 3);

    // The two refusals are kept apart: first an unbound fighter in a running fight, then a bound
    // one in a finished fight.
    orc->setUnbound(1);
    tap();
    model().setFinished(true);
    orc->setUnbound(0);
    tap();
    // A request that must not be sent cannot be awaited, so the loop runs for a while to let a
    // wrong one show up in the counts.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("fightSetTarget").size(), 2u) << "no tap on an unbound fighter or after the end";
    EXPECT_EQ(taps.of(EvtFightUserTapped).size(), 2u);
}

TEST_F(TeamUserTest, ATouchAnywhereOnATargetableRowReachesItsOverlay) {
    model().setStarted(true);
    auto row = GUITeamUser::teamUser(3, true, true, true, 120);
    row->resizeWidth(200);
    scene->addChild(row);
    network_test::Recorder taps(model(), {EvtFightUserTapped});
    // The touch is given in world coordinates, so the middle of the row is converted once the row
    // is sized and in the scene.
    engine::Point const centre =
        row->convertToWorldSpace({float(row->getWidth() / 2), float(row->getHeight() / 2)});
    row->touchesBegan(at(centre.x, centre.y));
    row->touchesEnded(at(centre.x, centre.y));
    // A few frames run before the count so that the touch can take effect; exactly one event is
    // expected, so a double report fails as well.
    frames(4);
    EXPECT_EQ(taps.of(EvtFightUserTapped).size(), 1u);
    scene->removeChild(row);
}

} // namespace
