// The fight controls panel: what startFight builds in the wide and the
// mobile layout, the control it picks for the player's fighter, how the
// near pair's mode offers, dims and hides it and runs the timer, the state
// button requests, the hint switch and clear.
#include "fight/FightControlsTestSupport.h"

#include "fight/gui/GUIFightStands.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFightControls.h"
#include "fight/gui/controls/GUIFightSpellsBar.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "fight/gui/controls/GUIRoundTime.h"
#include "fight/gui/controls/GUIStateButtonsPad.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITimer.h"

#include <gtest/gtest.h>

namespace {

using namespace fightcontrols_test;

// Builds the whole panel and steers it mostly as the fight does, by changing the model and raising
// events on its dispatcher. startFight creates the bars, the timer, the stands and the pad, and
// selectControl then adds the control that suits the player's fighter. A test has to make both
// calls before it looks at that control. What the panel did is read from its parts: whether the
// first attack button is enabled, the opacity of the timer label, and the state of the pad.
class FightControlsPanelTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        if (IsSkipped()) return;
        // The hint switch's picture is put in place before the panel is created.
        picture("static/data/gui/fight/back_switch_hint.png", 40, 10);
        panel = GUIFightControls::fightControls(1200, 600);
    }
    void TearDown() override {
        // The panel listens to the model, so it is let go before the base fixture takes its own
        // state down.
        panel.reset();
        FightControlsTest::TearDown();
    }
    // Whether attack button 1 is usable, and the timer's opacity.
    bool usable() const { return panel->getCurControl()->getAttackButton(0)->getIsEnabled(); }
    // The tests meet three levels: 255 when the player may act, 127 when dimmed and 0 when hidden.
    int timerOpacity() const { return panel->getRoundTime()->getTimer()->getLabel()->getOpacity(); }
    // The mode is stored before the event is raised. The event carries no data, so a listener can
    // learn the new mode only from the model, and the reverse order would show it the old one.
    void mode(int type) {
        model().setNearPairMode(BaseEvent::Type{type});
        model().dispatchEvent(EvtFightNearPairMode, {});
    }

    std::shared_ptr<GUIFightControls> panel;
};

TEST_F(FightControlsPanelTest, StartingTwiceBuildsOneSetAndTheWideLayoutHasTwoBars) {
    panel->startFight();
    // Held as shared pointers, which keeps the first bar and timer alive. If a second start built
    // new ones, they could not reuse the same addresses and pass the comparison.
    auto const left = panel->getLeftBar();
    auto const timer = panel->getRoundTime();
    ASSERT_TRUE(left && panel->getRightBar() && timer && panel->getStands() && panel->getPad());
    EXPECT_FALSE(panel->getControlList());
    EXPECT_EQ(panel->getPad()->getParentFrame(), panel->getStands().get());
    // Counted before the second start, so parts added twice would show even where no getter leads
    // to them.
    int const children = panel->getWidgetCount();
    panel->startFight();
    EXPECT_EQ(panel->getLeftBar(), left);
    EXPECT_EQ(panel->getRoundTime(), timer);
    EXPECT_EQ(panel->getWidgetCount(), children);

    panel->selectControl();
    auto const& control = panel->getCurControl();
    ASSERT_TRUE(dynamic_cast<GUIFightPersControl*>(control.get()));
    EXPECT_EQ(control->getParentFrame(), panel.get());
    EXPECT_EQ(control->getWidth(), panel->getClientWidth());
    EXPECT_FALSE(usable()) << "a new control starts unusable";
}

TEST_F(FightControlsPanelTest, TheMobileLayoutHasOneBarOfEverySpellAndAListForTheControl) {
    // Set before startFight, which chooses the layout while it builds. The base fixture puts the
    // player's settings back.
    globalSettings(object({{"mobileFightUi", true}}));
    // One spell is aimed at the opponent and ends the turn, the other at the player himself. With
    // such different targets, finding both in the left bar shows that nothing is sorted out of it.
    itemTpls({object({{"id", 101}, {"spellTargetType", kOpp}, {"spellFinishTurn", true}}),
              object({{"id", 102}, {"spellTargetType", kSelfTarget}})});
    // Spells are tied to book entries through the template: entry "a" names template 101, which is
    // the template of spell 1, and entry "b" leads through 102 to spell 2.
    World::sharedInstance().setSpells(
        AmfLongMap<Spell>(object({{"1", object({{"id", 1}, {"itemTplId", 101}})},
                                  {"2", object({{"id", 2}, {"itemTplId", 102}})}})));
    self->setSpells(FighterSpells(object(
        {{std::to_string(kBook),
          object({{"a", object({{"itemTplId", 101}})}, {"b", object({{"itemTplId", 102}})}})}})));
    World::sharedInstance().user().setTrend(2);
    panel->startFight();
    EXPECT_FALSE(panel->getRightBar());
    ASSERT_TRUE(panel->getControlList());
    panel->selectControl();
    EXPECT_TRUE(panel->getCurControl()->getIsCompact());
    EXPECT_EQ(panel->getControlList()->getListSize(), 1);
    EXPECT_EQ(panel->getLeftBar()->getItemCount(), 2) << "fill(0): both spells";
    EXPECT_TRUE(panel->getLeftBar()->getItem(0)->getHintOnRight());
}

TEST_F(FightControlsPanelTest, TheFightersFormPicksTheControl) {
    panel->startFight();
    self->setSwitchedToDragon(true);
    panel->selectControl();
    EXPECT_TRUE(dynamic_cast<GUIFightDragonControl*>(panel->getCurControl().get()));
    // Counted with the dragon's control in place, so an equal count later means the next control
    // replaced it and was not added beside it.
    int const children = panel->getWidgetCount();
    auto form = std::make_shared<DragonformVO>();
    form->deserialize(object({{"botTplId", 5}}));
    // The fighter is still marked as switched to the dragon, so this also proves that the
    // dragonform takes precedence when both are set.
    self->setDragonformVO(form);
    panel->selectControl();
    EXPECT_TRUE(dynamic_cast<GUIDragonformControl*>(panel->getCurControl().get()));
    EXPECT_EQ(panel->getWidgetCount(), children) << "the old control went";
}

TEST_F(FightControlsPanelTest, TheNearPairsModeOffersDimsAndHidesTheControl) {
    panel->startFight();
    panel->selectControl();
    // 65 seconds are one minute and five seconds, which the timer has to show as 01:05 once the
    // control is offered.
    model().setRoundTime(65);
    mode(26);
    EXPECT_FALSE(usable());
    EXPECT_EQ(timerOpacity(), 127);
    EXPECT_FALSE(panel->getStands()->getOppStandFrame()->getIsHidden());
    // Raised without a new mode: the control becomes usable although the model's mode is still 26.
    model().dispatchEvent(static_cast<Evt>(52), {});
    EXPECT_TRUE(usable());
    EXPECT_EQ(timerOpacity(), 255);
    EXPECT_EQ(panel->getRoundTime()->getTimer()->getLabel()->getString(), "01:05");

    // The fighter's own stun: only the complete-turn button.
    self->getFightEffects().addEffect(object({{"id", 77}, {"type", "stuns"}}));
    model().dispatchEvent(EvtFightOwnStun, {});
    auto const& control = panel->getCurControl();
    EXPECT_FALSE(control->getAttackButton(0)->getIsVisible());
    EXPECT_TRUE(control->getTurnFrame()->getIsVisible());

    mode(33);
    EXPECT_FALSE(usable());
    EXPECT_EQ(timerOpacity(), 0);
    EXPECT_FALSE(panel->getRoundTime()->getTimer()->getIsRunning());
    EXPECT_TRUE(panel->getStands()->getOppStandFrame()->getIsHidden());

    // An inactive player is not offered the control.
    self->setActive(0);
    // The same event made the control usable above. The only obstacle now is the inactive player,
    // as the fight is not finished yet.
    model().dispatchEvent(static_cast<Evt>(52), {});
    EXPECT_FALSE(usable());
    // A finished fight changes nothing.
    self->setActive(1);
    // Mode 27 offers the control in an unfinished fight, as the next test relies on. With the
    // player active again, only the finished flag can hold it back here.
    model().setFinished(true);
    mode(27);
    EXPECT_FALSE(usable());
}

TEST_F(FightControlsPanelTest, StateButtonRequestsReachThePad) {
    panel->startFight();
    panel->selectControl();
    mode(27);
    ASSERT_TRUE(usable());
    auto dragon = fighter(object({{"id", 3}, {"team", 1}}));
    // The request names no dragon, so the id falls back to 0, which is no fighter. The control is
    // hidden all the same, but the pad does not enter its dragon mode.
    model().dispatchEvent(static_cast<Evt>(60), {{"type", std::string("dragonControl")}});
    EXPECT_FALSE(usable()) << "the control is hidden";
    EXPECT_FALSE(panel->getPad()->getDragonMode()) << "no \"dragon\": fighter 0, none";
    model().dispatchEvent(static_cast<Evt>(60),
                          {{"type", std::string("dragonControl")}, {"dragon", 3}});
    EXPECT_TRUE(panel->getPad()->getDragonMode());
    // Leaving replaces the dragon offer on the same pad: its dragon mode ends while the pad stays
    // visible.
    model().dispatchEvent(static_cast<Evt>(60), {{"type", std::string("exitFight")}});
    EXPECT_FALSE(panel->getPad()->getDragonMode());
    EXPECT_TRUE(panel->getPad()->getPadVisible());
    model().dispatchEvent(static_cast<Evt>(76), {});
    EXPECT_FALSE(panel->getPad()->getPadVisible()) << "the results hide the pad";
}

TEST_F(FightControlsPanelTest, TwoTapsOnTheHintSwitchBringBackTheFlagAndTheLabel) {
    panel->startFight();
    panel->selectControl();
    UserVO& player = World::sharedInstance().user();
    // The player object is shared and its flag may start either way, so every expectation is
    // written relative to this stored value.
    bool const stored = player.getHideFightHints();
    std::string const label = panel->getHintSwitchLabel()->getString();
    EXPECT_EQ(label, stored ? "Показать подсказки" : "Скрыть подсказки");
    auto* hintSwitch = panel->getHintSwitch().get();
    panel->onWidgetAction(hintSwitch, 0, EvtWidgetPush, {});
    EXPECT_EQ(player.getHideFightHints(), !stored);
    EXPECT_NE(panel->getHintSwitchLabel()->getString(), label);
    // After one tap the flag is the opposite of stored, and hints show when the flag is off. If
    // stored was false, the flag is now true and the hint is hidden, so its visibility equals
    // stored in both cases.
    EXPECT_EQ(panel->getCurControl()->getTurnButton()->getHintFrame()->getIsVisible(), stored);
    panel->onWidgetAction(hintSwitch, 0, EvtWidgetPush, {});
    EXPECT_EQ(player.getHideFightHints(), stored);
    EXPECT_EQ(panel->getHintSwitchLabel()->getString(), label);
}

TEST_F(FightControlsPanelTest, ClearEmptiesThePanelAndTheNextStartBuildsItAgain) {
    panel->startFight();
    panel->selectControl();
    panel->clear();
    EXPECT_EQ(panel->getWidgetCount(), 0);
    EXPECT_FALSE(panel->getCurControl());
    // Clearing removes the widgets but not the panel's registration with the model. This event and
    // the next reach handlers that have no control, stands or timer, and they must cope with that.
    mode(27); // still registered: heard, with nothing to act on
    model().dispatchEvent(static_cast<Evt>(59), {});
    panel->startFight();
    panel->selectControl();
    // Proves that the rebuilt parts are wired to the model again, not merely present.
    mode(27);
    EXPECT_TRUE(usable());
    model().dispatchEvent(static_cast<Evt>(59), {});
    EXPECT_FALSE(usable()) << "Evt 59 hides the control";
}

} // namespace
