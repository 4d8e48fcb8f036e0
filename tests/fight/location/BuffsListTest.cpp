// The buffs window: in a battle one row per template with its stack count,
// following the fighter's effects live through his icons' effects list
// until it closes, and the rounds left never below 0; outside a battle the
// player's buffs, one row each, renewed by Evt 153; the battle panels' icon
// rows open it for their fighter.
#include "location/LocationTestSupport.h"

#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/GUIFightTopControls.h"
#include "fight/gui/GUIObsAvatar.h"
#include "fight/gui/location/GUIBuffListRow.h"
#include "fight/gui/location/GUIBuffsList.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIBuffCell.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "messages/BaseEvent.h"

#include <functional>
#include <set>
#include <utility>

namespace {

using namespace locationtest;
using core::Amf;

// Checks the buffs window against its two sources, the effects of a fighter in the shared
// FightModel and the buffs of the shared player. battle() puts the GUI in its fight state and
// creates fighter 7, effect() builds events aimed at him, and showBuffList opens the window for
// him or for the player. Changes only mark the window for a rebuild, so rows() first runs one
// update and then reads the list. Both sources outlive a test and are emptied in TearDown.
class BuffsListTest : public LocationTest {
protected:
    void TearDown() override {
        if (!IsSkipped()) {
            World::sharedInstance().user().getImpl().buffs.clear();
            FightModel::shared()->clear();
        }
        LocationTest::TearDown();
    }
    GUIBuffsList& window() {
        auto* found = dynamic_cast<GUIBuffsList*>(slots().buffsList.get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The id names one effect and is what a later drop refers to, while tpl decides which row the
    // effect joins. The target is the fighter made by battle().
    static std::shared_ptr<BaseEvent> effect(int id, int tpl, int dropRound = 0) {
        return BaseEvent::construct(
            object({{"id", id}, {"itemTplId", tpl}, {"targetId", 7}, {"dropRound", dropRound}}),
            BaseEvent::Type{60});
    }
    // A fighter 7 in a running battle, shown in the fight state.
    std::shared_ptr<FightUserVO> battle() {
        // The fight state comes first and its queued work is drained, so the fighter is added to a
        // GUI that has already changed over.
        gui->setState(MainGUI::StateFight);
        drain();
        FightModel& model = *FightModel::shared();
        model.setStarted(true);
        return model.getUsers().setUser(BaseEvent::construct(
            object({{"id", 7}, {"team", 2}, {"nick", "bob"}}), BaseEvent::Type{49}));
    }
    // The rows after the frame's rebuild.
    std::vector<GUIBuffListRow*> rows() {
        window().clientUpdate(1.0f / 30);
        // The pointers do not own the rows, which live in the list's items, so rows() is called
        // again after each change instead of keeping an old result.
        std::vector<GUIBuffListRow*> out;
        for (int i = 0; i < window().getList()->getListSize(); ++i)
            if (auto* row = dynamic_cast<GUIBuffListRow*>(window().getList()->getListItem(i).get()))
                out.push_back(row);
        return out;
    }
};

TEST_F(BuffsListTest, InABattleEffectsOfOneTemplateShareARowWithTheirCount) {
    auto bob = battle();
    // Effects 3 and 4 share template 20 and give one row with a count of 2; effect 5 stands alone
    // in template 21 with a count of 1.
    bob->addEffect(effect(3, 20));
    bob->addEffect(effect(4, 20));
    bob->addEffect(effect(5, 21));
    gui->showBuffList({}, false, 7);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().getOwner().getNick(), "bob");
    std::map<int, int> stacks; // template → the stack its row shows
    for (auto* row : rows())
        stacks[row->getCell()->getBuffData().getItemTplId()] = row->getCell()->getStackCount();
    EXPECT_EQ(stacks, (std::map<int, int>{{20, 2}, {21, 1}}));
}

TEST_F(BuffsListTest, TheWindowFollowsTheFightersEffectsUntilItCloses) {
    auto bob = battle();
    auto icons = GUIEffectsList::effectsList(GUIBuffFrame::buffFrameRow(2, 16, 16, false));
    // The window listens through this icon list, so the fighter must have it before the window
    // opens and binds to it.
    bob->setAvatarEffIcons(icons);
    bob->addEffect(effect(3, 20));
    gui->showBuffList({}, false, 7);
    ASSERT_EQ(window().getBoundEffectsList(), icons);
    EXPECT_EQ(rows().size(), 1u);
    bob->addEffect(effect(4, 22));
    // The new effect has only set the flag here; its row appears with the update that rows() runs
    // next.
    EXPECT_TRUE(window().getDirty());
    EXPECT_EQ(rows().size(), 2u);
    // Effect 3 was the only one of template 20, so its row goes and the row of template 22
    // remains.
    bob->dropEffects({BaseEvent::construct(object({{"id", 3}}), BaseEvent::Type{61})}, true);
    EXPECT_EQ(rows().size(), 1u);

    window().close();
    EXPECT_EQ(window().getBoundEffectsList(), nullptr);
    bob->addEffect(effect(5, 23));
    EXPECT_TRUE(window().getBuffs().empty()) << "a closed window hears nothing";
}

TEST_F(BuffsListTest, RoundsLeftNeverFallBelowZero) {
    auto bob = battle();
    // The effect drops in round 5, so in round 2 the label shows 5 − 2 = 3. In round 7 the
    // difference is −2 and the label must show 0.
    bob->setRound(2);
    bob->addEffect(effect(3, 20, 5));
    gui->showBuffList({}, false, 7);
    auto shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    auto const& label = shown[0]->getDescription()->getTimeLabel();
    EXPECT_EQ(label->getString(), "Осталось, раундов: 3");
    bob->setRound(7);
    shown[0]->getDescription()->refreshTimeLeft();
    EXPECT_EQ(label->getString(), "Осталось, раундов: 0");
}

TEST_F(BuffsListTest, OutsideABattleEachOfThePlayersBuffsHasItsRow) {
    gui->showBuffList({}, true, 0);
    EXPECT_TRUE(rows().empty());
    auto& buffs = World::sharedInstance().user().getImpl().buffs;
    buffs.emplace(1, BuffData(object({{"id", 1}, {"itemTplId", 20}})));
    buffs.emplace(2, BuffData(object({{"id", 2}, {"itemTplId", 20}})));
    // Filling the map directly tells nobody, so the event is what makes the open window read the
    // buffs again. It is only queued here and delivered by drain().
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(153), {});
    drain();
    auto const shown = rows();
    // Both buffs have template 20, which would be one row with a count of 2 in a battle; here each
    // id keeps its own row and a count of 1.
    ASSERT_EQ(shown.size(), 2u) << "no stacking outside a battle";
    EXPECT_EQ(shown[0]->getCell()->getStackCount(), 1);
    EXPECT_EQ(window().getOwner().getNick(), "me");
    window().close();
}

TEST_F(BuffsListTest, ATapOnABattlePanelsIconRowListsItsFightersEffects) {
    struct Case {
        char const* panel;
        // The panel showing the fighter, and its icon row.
        std::function<std::pair<std::shared_ptr<GUIFrame>, std::shared_ptr<GUIListPanel>>(
            std::shared_ptr<FightUserVO> const&)>
            make;
    } const cases[] = {
        {"target",
         [](std::shared_ptr<FightUserVO> const& fighter) {
             auto panel = GUIFightTopControls::topControls("other");
             panel->createTargetRenderer(fighter);
             return std::make_pair(std::shared_ptr<GUIFrame>(panel), panel->getListPanel());
         }},
        {"observed avatar",
         [](std::shared_ptr<FightUserVO> const& fighter) {
             auto avatar = GUIObsAvatar::obsAvatar(true);
             avatar->createTargetRenderer(fighter);
             return std::make_pair(std::shared_ptr<GUIFrame>(avatar), avatar->getListPanel());
         }},
    };
    auto bob = battle();
    bob->addEffect(effect(3, 20));
    bob->addEffect(effect(5, 21));
    for (Case const& c : cases) {
        auto const [panel, row] = c.make(bob);
        ASSERT_TRUE(row) << c.panel;
        EXPECT_FALSE(window().isOpen());
        // The tap is handed to the panel with its icon row as the sender, so the panel must find
        // the fighter from what it shows.
        panel->onWidgetAction(row.get(), 0, EvtWidgetPush, {});
        ASSERT_TRUE(window().isOpen()) << c.panel;
        EXPECT_EQ(window().getOwner().getNick(), "bob") << c.panel;
        std::set<int> shown;
        for (auto* line : rows()) shown.insert(line->getCell()->getBuffData().getItemTplId());
        EXPECT_EQ(shown, (std::set<int>{20, 21})) << c.panel;
        // Closed again so that the next case starts from a closed window; otherwise its opening
        // would prove nothing.
        window().close();
    }
    // Without a fighter shown, the row opens nothing.
    auto empty = GUIFightTopControls::topControls("other");
    empty->onWidgetAction(empty->getListPanel().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(window().isOpen());
}

} // namespace
