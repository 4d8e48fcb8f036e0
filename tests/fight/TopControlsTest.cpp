// The target panel of each side: the hint, the target brought by the fight
// model with its effect icons, the busy gear while a target is asked for
// (and after a refusal), the observe button and its request on a game server
// peer, and the scroll arrows of the icon row.
#include "fight/FightScreensTestSupport.h"

#include "battle/BattleEvents.h"
#include "battle/commands/FightRequests.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/GUIFightTopControls.h"
#include "fight/gui/GUITeamUser.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/records/ItemTplRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace fightgui_test;

// Exercises the target panels by playing the fight model's part: a target is stored in the model,
// an event is raised, and the panel is read back. The panels get the same events whichever side
// they are for, so many checks are about one side ignoring news meant for the other. The player
// and the ally are team 1, the orc is team 2, and the ally carries one effect for the icon row.
class TopControlsTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        // The ally's effect refers to item template 5, which needs to be in the World with its
        // picture before a panel builds an icon from it.
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(
            object({{"5", object({{"id", 5}, {"picture", std::string("skinC.png")}})}})));
        me = fighter(object({{"id", 1}, {"team", 1}}));
        controlled(me);
        ally = fighter(object({{"id", 2}, {"team", 1}, {"nick", "ALLY"}}));
        orc = fighter(object({{"id", 3}, {"team", 2}, {"nick", "ORC"}}));
        // This is the single effect on the ally, and so the reason the buff row counts 1 when he
        // is the target.
        ally->addEffect(BaseEvent::construct(
            object({{"id", 10}, {"itemTplId", 5}, {"targetId", 2}}), BaseEvent::Type{60}));
        model().setStarted(true);
    }
    // The fight model's news of a new target, as the target command raises it.
    void targetSet(std::shared_ptr<FightUserVO> const& target) {
        // Friend and enemy targets sit in separate slots of the model, so setting one side's
        // target leaves the other side's alone.
        if (target->isFriend())
            model().setTrgAllyInfo(target);
        else
            model().setTrgEnemyInfo(target);
        // Raised after the slot is filled, because the event carries the id and not the fighter.
        model().dispatchEvent(EvtFightTargetApplied, {{"amf", object({{"id", target->getId()}})}});
    }
    std::shared_ptr<FightUserVO> me, ally, orc;
};

TEST_F(TopControlsTest, AnAllyTargetFillsTheMyPanelAndCanBeObserved) {
    enterGame();
    auto panel = GUIFightTopControls::topControls("my");
    EXPECT_EQ(panel->getTitle()->getString(), "Цель");
    EXPECT_EQ(panel->getHintLabel()->getString(), "Выберите цель из списка союзников");
    EXPECT_TRUE(panel->getHintFrame()->isOpen());
    EXPECT_FALSE(panel->getTargetFrame()->isOpen());
    EXPECT_EQ(panel->getObserveButton()->getModuleName(), "observe_my");

    // The panel hears this event too, but the target is in the enemy slot, so nothing is built on
    // the "my" side.
    targetSet(orc);
    EXPECT_EQ(panel->getTargetRenderer(), nullptr) << "an enemy is not the my side's";
    targetSet(ally);
    // Kept so that a later check can compare pointers and catch a rebuild that would look the
    // same.
    auto const row = panel->getTargetRenderer();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getFighterId(), 2);
    // The row inside the panel shows the target and is not itself a thing to tap for targeting.
    EXPECT_FALSE(row->getTargetable());
    EXPECT_GT(row->getRowWidth(), 0);
    EXPECT_LE(row->getRowWidth(), panel->getClientWidth());
    EXPECT_TRUE(panel->getTargetFrame()->isOpen());
    EXPECT_FALSE(panel->getHintFrame()->isOpen());
    EXPECT_EQ(panel->getBuffRow()->getBuffsCount(), 1) << "the target's effects";
    // The fighter points at this panel's own icon list. The cast brings the panel's pointer to the
    // type the fighter holds, so that like is compared with like.
    EXPECT_EQ(ally->getTrgEffIcons().get(),
              static_cast<GUIFightEffects*>(panel->getEffectsList().get()));
    EXPECT_FALSE(panel->getObserveButton()->getIsHidden());
    targetSet(ally);
    EXPECT_EQ(panel->getTargetRenderer(), row) << "the same target is not rebuilt";

    panel->onWidgetAction(panel->getObserveButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(awaitSent("fightSetObserve", 1));
    EXPECT_EQ(static_cast<int>(sent("fightSetObserve")[0]["persId"]), 2);
    // The button is still there, so the handler has to check for the end of the fight itself; the
    // short run after the push gives a wrong request time to arrive.
    model().setFinished(true);
    panel->onWidgetAction(panel->getObserveButton().get(), 0, EvtWidgetPush, {});
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("fightSetObserve").size(), 1u) << "nothing after the fight finished";

    // The slot is emptied before the event, so the panel finds no target when it reacts and goes
    // back to its hint.
    model().setTrgAllyInfo(nullptr);
    model().dispatchEvent(EvtFightTargetLeft, {{"persId", 2}});
    EXPECT_EQ(panel->getTargetRenderer(), nullptr);
    EXPECT_TRUE(panel->getHintFrame()->isOpen());
    EXPECT_EQ(panel->getBuffRow()->getBuffsCount(), 0);
    // The link made when the target came has to be undone with it, or the fighter would keep
    // pointing at icons of a panel that no longer shows him.
    EXPECT_EQ(ally->getTrgEffIcons(), nullptr) << "the icons are unbound";
    EXPECT_TRUE(panel->getObserveButton()->getIsHidden());
}

TEST_F(TopControlsTest, ThePlayerOrTheObservedFighterHasNoObserveButton) {
    auto panel = GUIFightTopControls::topControls("my");
    targetSet(me);
    ASSERT_NE(panel->getTargetRenderer(), nullptr);
    EXPECT_TRUE(panel->getObserveButton()->getIsHidden()) << "the player";
    // Set before the ally becomes the target, so the button has to be hidden as soon as the panel
    // fills.
    model().setObsInfo(ally);
    targetSet(ally);
    EXPECT_TRUE(panel->getObserveButton()->getIsHidden()) << "observed already";
    // The ally stays the target all through; clearing the observed fighter and then raising the
    // event is enough to bring the button back.
    model().setObsInfo(nullptr);
    model().dispatchEvent(static_cast<Evt>(42), {});
    EXPECT_FALSE(panel->getObserveButton()->getIsHidden()) << "the observation ended";

    auto opp = GUIFightTopControls::topControls("");
    EXPECT_EQ(opp->getHintLabel()->getString(), "Выберите цель из списка противников")
        << "any key but \"my\" is the other side";
    targetSet(orc);
    ASSERT_NE(opp->getTargetRenderer(), nullptr);
    EXPECT_EQ(opp->getTargetRenderer()->getFighterId(), 3);
}

TEST_F(TopControlsTest, TheGearSpinsForATargetOfItsSideUntilItComesOrIsRefused) {
    auto panel = GUIFightTopControls::topControls("my");
    model().dispatchEvent(EvtFightUserTapped, {{"persId", 3}});
    EXPECT_FALSE(panel->getGear()->isOpen()) << "an enemy is not asked for here";
    // The id matches the ally but is a string, and an id of the wrong type starts no wait.
    model().dispatchEvent(EvtFightUserTapped, {{"persId", std::string("2")}});
    EXPECT_FALSE(panel->getGear()->isOpen());
    model().dispatchEvent(EvtFightUserTapped, {{"persId", 2}});
    EXPECT_TRUE(panel->getGear()->isOpen());
    EXPECT_FALSE(panel->getHintFrame()->isOpen());
    // A refusal is matched by team: 2 leaves this panel waiting, 1 ends the wait and brings the
    // hint back.
    model().dispatchEvent(EvtFightTargetRefused, {{"team", 2}});
    EXPECT_TRUE(panel->getGear()->isOpen()) << "the other side's refusal";
    model().dispatchEvent(EvtFightTargetRefused, {{"team", 1}});
    EXPECT_FALSE(panel->getGear()->isOpen()) << "a refusal ends the wait";
    EXPECT_TRUE(panel->getHintFrame()->isOpen());

    // The wait is started again to see its other end, where the target arrives instead of a
    // refusal.
    model().dispatchEvent(EvtFightUserTapped, {{"persId", 2}});
    targetSet(ally);
    EXPECT_FALSE(panel->getGear()->isOpen()) << "the target came";

    // Empties the panel first, so that the same tap as before is tried without the ally's row in
    // place and with the finishing flag as the new condition.
    panel->clear();
    model().setPrepareFinish(true);
    model().dispatchEvent(EvtFightUserTapped, {{"persId", 2}});
    EXPECT_FALSE(panel->getGear()->isOpen()) << "nothing is sent while the fight prepares to end";
}

TEST_F(TopControlsTest, TheArrowsShowWhereTheIconRowCanScroll) {
    auto panel = GUIFightTopControls::topControls("opp");
    struct Case {
        // The state works as two bits, 1 for the left arrow and 2 for the right, so 3 shows both
        // and 0 neither.
        float state;
        bool left, right;
    };
    for (Case const c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        // The scroll state is the third value of the event's data; the first two stay 0 and make
        // no difference to the arrows here.
        panel->onWidgetAction(panel->getListPanel().get(), 0, EvtListShadows, {0, 0, c.state});
        EXPECT_EQ(!panel->getLeftArrow()->getIsHidden(), c.left) << c.state;
        EXPECT_EQ(!panel->getRightArrow()->getIsHidden(), c.right) << c.state;
    }
}

} // namespace
