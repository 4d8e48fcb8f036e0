// The state buttons pad: which of its three offers it shows after the
// player's death, with or without a dragon and in fights that forbid
// leaving, and what it does to the fighter control it covers.
#include "fight/FightControlsTestSupport.h"

#include "fight/gui/controls/GUIFightAttackButton.h"
#include "fight/gui/controls/GUIFighterControls.h"
#include "fight/gui/controls/GUIStateButtonsPad.h"
#include "gui/controls/GUIFrameButton.h"

#include <gtest/gtest.h>

namespace {

using namespace fightcontrols_test;

// Drives one pad, made hidden, through its own calls, fighter changes and fight model events, then
// reads the outcome back as a short string of visible buttons. The pad, the dragon (id 3, team 1)
// and the model from the base fixture are shared by the steps of a test, so later steps build on
// the state left by earlier ones. Where a step needs other starting conditions, the test makes a
// second pad.
class StateButtonsPadTest : public FightControlsTest {
protected:
    void SetUp() override {
        FightControlsTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to return by
        // itself before it builds on a fixture that was not set up.
        if (IsSkipped()) return;
        pad = GUIStateButtonsPad::stateButtonsPad(300);
        dragon = fighter(object({{"id", 3}, {"team", 1}}));
    }
    // "d", "x", "r" for the visible dragon, exit and resurrect buttons; "-"
    // for a hidden row.
    std::string offers() const {
        // The row is asked first because the buttons keep flags of their own. An empty string
        // therefore means a shown pad with no button, which differs from "-".
        if (!pad->getPadVisible()) return "-";
        std::string out;
        if (pad->getDragonButton()->getIsVisible()) out += "d";
        if (pad->getExitButton()->getIsVisible()) out += "x";
        if (pad->getResurrectButton()->getIsVisible()) out += "r";
        return out;
    }

    std::shared_ptr<GUIStateButtonsPad> pad;
    std::shared_ptr<FightUserVO> dragon;
};

TEST_F(StateButtonsPadTest, TheOffersFollowTheDragonAndWhetherLeavingIsAllowed) {
    EXPECT_EQ(offers(), "-") << "made hidden";
    pad->exitFight();
    EXPECT_EQ(offers(), "x");
    pad->dragonControl(3);
    EXPECT_EQ(offers(), "d") << "a live dragon: no exit";
    EXPECT_TRUE(pad->getDragonMode());
    // The dragon dies before the player took it over: back to the exit offer.
    dragon->setDead(1);
    EXPECT_EQ(offers(), "x");
    EXPECT_FALSE(pad->getDragonMode());

    auto noLeave = GUIStateButtonsPad::stateButtonsPad(300);
    // Set after the pad is made and before exitFight, so a value remembered from the pad's
    // creation would fail the check below.
    model().setNoUnbind(true);
    // A fresh fighter is needed because dragon 3 is dead by now and would bring no dragon offer.
    auto second = fighter(object({{"id", 4}, {"team", 1}}));
    noLeave->exitFight();
    EXPECT_FALSE(noLeave->getExitButton()->getIsVisible()) << "leaving forbidden";
    noLeave->dragonControl(4);
    EXPECT_TRUE(noLeave->getDragonButton()->getIsVisible());
    auto missing = GUIStateButtonsPad::stateButtonsPad(300);
    missing->dragonControl(99);
    EXPECT_FALSE(missing->getPadVisible()) << "a missing dragon is no offer";
    EXPECT_FALSE(missing->getDragonMode());
}

TEST_F(StateButtonsPadTest, TheResurrectionIsOfferedOnlyWhileItsItemIsUsable) {
    itemTpls({object({{"id", 50}, {"spellTargetType", kSelfTarget}})});
    // The player names item template 50, which the line above puts in the table as a self-targeted
    // item; the offer rests on both.
    self->setResurrectItemTplId(50);
    pad->checkResurrection();
    EXPECT_EQ(offers(), "xr");
    self->setReady(false);
    pad->checkResurrection();
    EXPECT_FALSE(pad->getResurrectButton()->getIsVisible());
    model().setStarted(false);
    // The player is made ready again first, so only the fight that is not started can hide the
    // button in the last check.
    self->setReady(true);
    pad->checkResurrection();
    EXPECT_FALSE(pad->getResurrectButton()->getIsVisible()) << "outside a fight";
}

TEST_F(StateButtonsPadTest, AShownPadLeavesTheCoveredButtonsOnScreenButUnusable) {
    auto control = GUIFightPersControl::fightPersControl(600, 260);
    control->followUser(self, nullptr, nullptr, nullptr);
    control->show();
    // The pad is still hidden when it gets the control; the attack button is disabled by the
    // showing that follows and enabled again by the hiding.
    pad->setControl(control);
    pad->setPadVisible(true);
    EXPECT_TRUE(control->getAttackButton(0)->getIsVisible());
    EXPECT_FALSE(control->getAttackButton(0)->getIsEnabled());
    pad->setPadVisible(false);
    EXPECT_TRUE(control->getAttackButton(0)->getIsEnabled());
    // Dropped while the pad is hidden and without taking it back from the pad, so the pad itself
    // has to notice that the control is gone.
    control.reset();
    pad->setPadVisible(true); // the control went: only the row changes
    EXPECT_TRUE(pad->getPadVisible());
}

TEST_F(StateButtonsPadTest, TapsOutsideTheirModeDoNothing) {
    pad->exitFight();
    // The push goes straight to the handler although the dragon button is not on offer, so the
    // handler's own mode check is what is tested, not the button's visibility.
    pad->onWidgetAction(pad->getDragonButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(model().getWaitingSwitchedToDragon()) << "not in dragon mode";
    pad->dragonControl(3);
    pad->onWidgetAction(pad->getExitButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(screen->alerts.empty()) << "exit in dragon mode does nothing";
    EXPECT_TRUE(pad->getPadVisible());
    // Dragon mode is still on from dragonControl(3), so the finishing flag alone has to stop this
    // push.
    model().setPrepareFinish(true);
    pad->onWidgetAction(pad->getDragonButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(model().getWaitingSwitchedToDragon()) << "nothing while finishing";
}

TEST_F(StateButtonsPadTest, AnItemStatusOffersTheExitToADeadPlayer) {
    self->setDead(1);
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_EQ(offers(), "x");
    // Made when the player is already dead; the same event that gave the first pad its exit must
    // leave this one hidden once leaving is forbidden.
    auto other = GUIStateButtonsPad::stateButtonsPad(300);
    model().setNoUnbind(true);
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_EQ(other->getPadVisible(), false) << "no exit where leaving is forbidden";
}

} // namespace
