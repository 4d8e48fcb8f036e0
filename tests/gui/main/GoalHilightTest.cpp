// Goal highlighting: the followed goal of the lowest-id unfinished task
// points the HUD and the windows at its interface targets, "openModule"
// targets and unknown sub-types ask nobody, the menu levels are lowered,
// and the button panel gets the whole goal last; a battle takes it all down.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/main/hud/GUIButtonPanel.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "messages/records/NpcDialogRecords.h"
#include "support/AmfValues.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "templates/TemplateValues.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::object;

template <class Record>
AmfLongMap<Record> table(std::vector<std::pair<int, core::Amf>> const& rows) {
    AmfLongMap<Record> out;
    for (auto const& [id, fields] : rows) {
        core::Amf record = fields;
        record["id"] = id;
        out.emplace(id, Record(record));
    }
    return out;
}

class GoalHilightTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        makeGui(400, 300);
        gui->setState(MainGUI::StateNormal);
    }
    void TearDown() override {
        World::sharedInstance().user().reset("init");
        templates_test::resetWorldTables();
        MainScreenTest::TearDown();
    }
    // Task `taskId` with one goal `goalId` whose interface targets are the
    // groups of `hilights`, followed unless told otherwise.
    static void giveTask(int taskId, int goalId, std::string const& hilights, bool follow = true,
                         bool reached = false) {
        World& world = World::sharedInstance();
        auto goals = world.getTaskGoals();
        goals.emplace(goalId, TaskGoal(object({{"id", goalId},
                                               {"taskId", taskId},
                                               {"hilights", hilights},
                                               {"mobileClientData", "lot:7"}})));
        world.setTaskGoals(std::move(goals));
        auto tasks = world.getTasks();
        tasks.emplace(taskId, Task(object({{"id", taskId}})));
        world.setTasks(std::move(tasks));
        core::Amf goal = object({{"taskGoalId", goalId}, {"reached", reached}});
        core::Amf list(core::Amf::TypeArray);
        list[std::to_string(goalId)] = goal;
        UserVO& user = world.user();
        user.updateTask(TaskData(object({{"taskId", taskId}, {"goals", list}})));
        if (follow) user.setFollowGoal(goalId, false);
    }
    // The auction holding a goal of its own, which only a removal drops.
    void giveAuctionGoal() {
        TargetObjectVO goal;
        goal.setData("type:interface,subType:createLot,id:7");
        slots().auction->setGoalHilight(goal, "");
    }
};

TEST_F(GoalHilightTest, AStorePurchaseThenABagSearchAskEachReceiverInTurn) {
    giveTask(3, 31,
             "{type:interface,subType:buyInStore,id:7}"
             "{type:interface,subType:findInBag,status:take}");
    World& world = World::sharedInstance();
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();
    world.setNpcItems(AmfLongMap<NpcItem>(
        object({{"41", object({{"id", 41}, {"npcId", globalNpc}, {"itemTplId", 7}})}})));
    world.setNpcItemData();
    World::sharedInstance().setMenuButtons(
        AmfMap<MenuButton>(object({{"store", object({{"code", "store"}, {"level", 20}})}})));
    gui->refreshInterfaceGoalHilight();
    MainGUI::Slots& s = slots();
    EXPECT_EQ(s.store->getGoalItems().count(41), 1u) << "the store points at the goal's offer";
    EXPECT_EQ(s.bottomPanel->getGoalHilight(), "mouse");
    EXPECT_EQ(s.topPanel->getPersPanel()->getGoalHilight().getSubType(), "findInBag");
    // Asked twice: the store purchase, then the bag search, which stays.
    EXPECT_EQ(s.itemInfo->getGoalHilight().getSubType(), "findInBag");
    EXPECT_TRUE(s.itemInfo->getGoalHilightInBag());
    ASSERT_TRUE(s.persWindow && s.persWindow->getBagWindow());
    auto const& bag = *s.persWindow->getBagWindow();
    EXPECT_EQ(bag.getGoalHilight().getSubType(), "findInBag") << "the character window's bag";
    EXPECT_EQ(s.topPanel->getGoalHilight().getSubType(), "") << "not asked for these";
    EXPECT_EQ(World::sharedInstance().getMenuButtonByName("store")->get<"level">(), 0)
        << "the store is offered whatever the level while pointed at";
    // The button panel read the goal: nothing of its own answers these two.
    EXPECT_EQ(s.buttonPanel->getGoalHilight(), "");

    gui->setState(MainGUI::StateFight);
    EXPECT_EQ(s.bottomPanel->getGoalHilight(), "");
    EXPECT_TRUE(s.store->getGoalItems().empty());
    EXPECT_EQ(bag.getGoalHilight().getSubType(), "");
    World::sharedInstance().setMenuButtons({});
}

TEST_F(GoalHilightTest, OnlyTheLowestUnfinishedFollowedTaskCounts) {
    giveTask(5, 51, "{type:interface,subType:learnSpell}");
    giveTask(2, 21, "{type:interface,subType:craftItem,status:craft}");
    gui->refreshInterfaceGoalHilight();
    GUIButtonPanel& menu = *slots().buttonPanel;
    // Following goal 21 stopped task 5 from following.
    EXPECT_EQ(menu.getItemByCode("professions")->getHilight(), "craft");
    EXPECT_EQ(menu.getItemByCode("book")->getHilight(), "");
}

TEST_F(GoalHilightTest, SkippedTargetsAskNobodyButTheButtonPanelStillGetsTheGoal) {
    giveTask(4, 41,
             "{type:interface,subType:buyInAuction,action:openModule}"
             "{type:interface,subType:nothingKnown}{type:interface,subType:learnSpell}");
    giveAuctionGoal();
    gui->refreshInterfaceGoalHilight();
    EXPECT_EQ(slots().auction->getGoal().getSubType(), "") << "the auction's goal was removed";
    EXPECT_EQ(slots().buttonPanel->getItemByCode("book")->getHilight(), "mouse");
    // The button panel reads every target itself, "openModule" ones too.
    EXPECT_EQ(slots().buttonPanel->getItemByCode("auction")->getHilight(), "mouse");
}

TEST_F(GoalHilightTest, AReachedGoalOrNoFollowedTaskOnlyTakesTheHighlightsDown) {
    for (bool reached : {true, false}) {
        SCOPED_TRACE(reached);
        World::sharedInstance().user().reset("init");
        // A reached goal that is followed, or an unreached one nobody follows.
        giveTask(6, 61, "{type:interface,subType:learnSpell}", reached, reached);
        slots().buttonPanel->hilightButton("craftItem", "x");
        gui->refreshInterfaceGoalHilight();
        EXPECT_EQ(slots().buttonPanel->getGoalHilight(), "");
    }
}

} // namespace
