// Quest goals and their targets: the target texts of the goal templates
// (kinds, the shop link, ids, malformed and out-of-range numbers), the
// additional info, a goal's progress over refreshes, a quest's refresh and
// the goal it follows next, templates looked up by id across a reload, and
// the farm point where a goal's farm targets are best worked on.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "app/bus/Model.h"
#include "messages/records/NpcDialogRecords.h"
#include "templates/TemplateRecords.h"
#include "user/QuestTargets.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using user_test::table;

// Makes a goal update from just the fields a test names. Several tests depend on what an absent
// field reads as, for example "reached" as false.
GoalData goalData(Amf fields) {
    return GoalData(fields);
}

TEST(QuestTargetsTest, TheGroupsOfATextAreFiledByKind) {
    Morvik::Quests::GoalTargets const t = Morvik::Quests::readGoalTargets(
        "{type:bot,src:77,id:3}{type:interface,subType:findInBag,action:openModule}");
    ASSERT_EQ(t.bots.size(), 1u);
    EXPECT_EQ(t.bots[0].getSrc(), 77);
    EXPECT_EQ(t.bots[0].getId(), 3);
    // A single id is given both as the number and as a list of one, so a reader of the list needs
    // no special case.
    EXPECT_EQ(t.bots[0].getIds(), (std::vector<int>{3}));
    ASSERT_EQ(t.interfaces.size(), 1u);
    // A group without "src" reads as 0 and is still filed.
    EXPECT_EQ(t.interfaces[0].getSrc(), 0);
    EXPECT_EQ(t.interfaces[0].getSubType(), "findInBag");
    EXPECT_EQ(t.interfaces[0].getAction(), "openModule");
    EXPECT_TRUE(t.areaLinks.empty() && t.farmSeeds.empty() && t.farmTplIds.empty());

    // Unknown kinds are dropped; white space around groups and values goes.
    Morvik::Quests::GoalTargets const more = Morvik::Quests::readGoalTargets(
        " {type:monster,src:1} \n{ type: farmSeed , src: 8 }{type:farmTplId,src:9}"
        "{type:areaLink,status:go,src:4,iconX:1.5,iconY:-2}");
    // The "monster" group must not slip into another list, and it must not stop the groups after
    // it from being read.
    EXPECT_TRUE(more.bots.empty());
    ASSERT_EQ(more.farmSeeds.size(), 1u);
    EXPECT_EQ(more.farmSeeds[0].getSrc(), 8);
    ASSERT_EQ(more.farmTplIds.size(), 1u);
    ASSERT_EQ(more.areaLinks.size(), 1u);
    EXPECT_EQ(more.areaLinks[0].getStatus(), "go");
    EXPECT_FLOAT_EQ(more.areaLinks[0].getIconX(), 1.5f);
    EXPECT_FLOAT_EQ(more.areaLinks[0].getIconY(), -2.0f);
}

TEST(QuestTargetsTest, AShopInAnotherStoreAddsItsNpcLink) {
    Morvik::Quests::GoalTargets const t = Morvik::Quests::readGoalTargets(
        "{type:interface,subType:buyInNonGlobalStore,action:open,src:5,npcAreaLinkId:12}");
    ASSERT_EQ(t.interfaces.size(), 1u);
    // One group yields two targets here. The interface target keeps its own source 5, but its
    // action "open" is overwritten with "buy"; the added link takes its source from the NPC link
    // id 12.
    EXPECT_EQ(t.interfaces[0].getAction(), "buy");
    EXPECT_EQ(t.interfaces[0].getSrc(), 5);
    ASSERT_EQ(t.areaLinks.size(), 1u);
    EXPECT_EQ(t.areaLinks[0].getType(), "areaLink");
    EXPECT_EQ(t.areaLinks[0].getStatus(), "use");
    EXPECT_EQ(t.areaLinks[0].getAction(), "buy");
    EXPECT_EQ(t.areaLinks[0].getSrc(), 12);

    // Of an unknown kind the shop link alone; without a readable NPC link
    // it keeps "src:".
    Morvik::Quests::GoalTargets const bare = Morvik::Quests::readGoalTargets(
        "{type:x,subType:buyInNonGlobalStore,src:5,npcAreaLinkId:q}");
    // The type decides only whether the group itself is filed; the link comes from the subtype, so
    // it appears even for type "x".
    EXPECT_TRUE(bare.interfaces.empty());
    ASSERT_EQ(bare.areaLinks.size(), 1u);
    // "q" is no number, so the link falls back to the source 5 of the group.
    EXPECT_EQ(bare.areaLinks[0].getSrc(), 5);
}

TEST(QuestTargetsTest, MalformedAndOutOfRangeNumbers) {
    // A row holds one target text without its braces and what each getter must return. The id is
    // checked twice, as a single number and as a list, because the two differ once the text holds
    // slashes.
    struct Case {
        char const* text;
        int src;
        float iconX;
        int id;
        std::vector<int> ids;
    };
    // In "4/ 5//x" the empty part is skipped and "x" counts as 0, giving 4, 5, 0, while the whole
    // text is no number and the single id is 0. "/ /" has only blank parts and gives an empty
    // list. Numbers too large for their type, such as 99999999999, become 0, but the smallest int
    // is still accepted. Brackets of the form [( )] are taken off, so [(31)] reads as 31, and the
    // comma in [(1,2)] does not end the value.
    Case const cases[] = {
        {"id:4/ 5//x", 0, 0, 0, {4, 5, 0}},
        {"src:12x,iconX:2.5.1,id:/ /", 0, 0, 0, {}},
        {"src:99999999999,iconX:1e99,id:3000000000", 0, 0, 0, {0}},
        {"src:-2147483648,iconX:nan,id:-7", -2147483648, 0, -7, {-7}},
        {"src:[(31)],iconX:inf,id:[(1,2)]", 31, 0, 0, {0}},
        {"src: 6 ,iconX: -0.25 ,id: 9 ", 6, -0.25f, 9, {9}},
    };
    for (Case const& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(c.text);
        TargetObjectVO target;
        target.setData(c.text);
        EXPECT_EQ(target.getSrc(), c.src);
        // An exact comparison works because 0, -0.25 and the other expected values have exact
        // binary forms. It would also catch a "nan" that got through, as that equals nothing,
        // itself included.
        EXPECT_EQ(target.getIconX(), c.iconX);
        EXPECT_EQ(target.getId(), c.id);
        EXPECT_EQ(target.getIds(), c.ids);
    }
}

TEST(QuestTargetsTest, TheAdditionalInfoTakesItsThreeWords) {
    TaskGoalAdditionalInfoVO info;
    info.setData("{action: open ,caption:[(Bag, {one})],code:7}");
    EXPECT_EQ(info.getAction(), "open");
    // The [( )] around the caption protects the comma and the braces inside it, which would
    // otherwise end the value or the group; the wrapping itself is removed.
    EXPECT_EQ(info.getCapton(), "Bag, {one}");
    // The code stays text even when it looks like a number.
    EXPECT_EQ(info.getCode(), "7");
}

class TaskVOTest : public testing::Test {
protected:
    // Tests start with empty tables, so a goal or quest has no template until the test sets one.
    void SetUp() override { templates_test::resetWorldTables(); }
    void TearDown() override {
        // The world's own player (made by world.user()) would go on hearing
        // the bus in later tests.
        world.reset();
        // The tables and the bus are emptied only after the player is gone, so that nothing of
        // this test reaches the next one.
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    // This is the one shared world, not a copy: whatever a test sets through it stays until the
    // reset in TearDown.
    World& world = World::sharedInstance();
};

TEST_F(TaskVOTest, AGoalMovesOnWhenReachedOrCountingUp) {
    GoalVO goal(goalData(object({{"taskGoalId", 5}, {"count", 2}})));
    // A goal that has just been built counts as having moved on, before any refresh.
    EXPECT_TRUE(goal.getProgress());
    EXPECT_EQ(goal.getArticle(), nullptr);

    goal.refreshGoal(goalData(object({{"taskGoalId", 5}, {"count", 2}})));
    // The same count again is no progress, so a repeated server message does not look like a step
    // forward.
    EXPECT_FALSE(goal.getProgress());

    goal.refreshGoal(goalData(object({{"taskGoalId", 5}, {"count", 3}, {"reached", true}})));
    EXPECT_TRUE(goal.getProgress());
    // This flag tells the state before the refresh, so it is still false in the update that first
    // reaches the goal and turns true with the next one.
    EXPECT_FALSE(goal.getWasReached());
    EXPECT_TRUE(goal.getReached());

    goal.refreshGoal(goalData(object({{"taskGoalId", 5}, {"reached", true}})));
    // Neither ground for progress holds: the goal was reached already, and the update brings no
    // higher count.
    EXPECT_FALSE(goal.getProgress());
    EXPECT_TRUE(goal.getWasReached());

    // Kept as the server's protocol has it: an update without "reached"
    // leaves the goal not reached.
    goal.refreshGoal(goalData(object({{"taskGoalId", 5}, {"count", 4}})));
    EXPECT_FALSE(goal.getReached());
    EXPECT_TRUE(goal.getProgress());
}

TEST_F(TaskVOTest, AFinishedQuestForgetsItsFlagsAndARefreshMarksItNew) {
    TaskVO task(TaskData(object({{"taskId", 1},
                                 {"finish", true},
                                 {"assignTime", 10.5},
                                 {"goals", object({{"5", object({{"taskGoalId", 5}})}})}})));
    EXPECT_FALSE(task.getNewTask());
    EXPECT_TRUE(task.getFinish());
    EXPECT_EQ(task.getAssignTime(), 10.5);
    ASSERT_NE(task.getGoal(5), nullptr);
    EXPECT_EQ(task.getProgressState(), 0); // a new goal is no progress of the quest

    // Set by hand so that the refresh has something to undo: an update without "finished" must
    // turn it off. "finish" is a separate flag and survives the same refresh, as does the assign
    // time.
    task.setFinished(true);
    task.refreshTask(TaskData(object({{"taskId", 1}})), true);
    EXPECT_FALSE(task.getFinished());
    EXPECT_TRUE(task.getNewTask());
    EXPECT_TRUE(task.getFinish());
    EXPECT_EQ(task.getAssignTime(), 10.5);

    // The follow, shown and progress states are all given values other than their defaults first;
    // otherwise the checks after the finishing update would pass without anything being cleared.
    task.setFollowGoal(5);
    task.setWasShownOnFinish(true);
    task.refreshGoal(goalData(object({{"taskGoalId", 5}, {"count", 1}})));
    EXPECT_EQ(task.getProgressState(), 1);
    // The second argument is true, as in the refresh above, but a finished quest is not marked
    // new.
    task.refreshTask(TaskData(object({{"taskId", 1}, {"finished", true}})), true);
    EXPECT_TRUE(task.getFinished());
    EXPECT_EQ(task.getFollowGoal(), 0);
    EXPECT_FALSE(task.getFinish());
    EXPECT_FALSE(task.getNewTask());
    EXPECT_FALSE(task.getWasShownOnFinish());
    EXPECT_EQ(task.getProgressState(), 0);
}

TEST_F(TaskVOTest, TheFollowedGoalReachedStopsTheFollowing) {
    TaskVO task(TaskData(object({{"taskId", 1},
                                 {"goals", object({{"5", object({{"taskGoalId", 5}})},
                                                   {"6", object({{"taskGoalId", 6}})}})}})));
    task.setFollowGoal(5);
    task.refreshGoal(goalData(object({{"taskGoalId", 6}, {"reached", true}})));
    // Another goal being reached counts as progress of the quest but leaves the following alone.
    EXPECT_EQ(task.getFollowGoal(), 5);
    EXPECT_EQ(task.getProgressState(), 1);
    // Put back to 0 so that the next check shows what the refresh of goal 5 does by itself: it
    // ends the following and reports no progress.
    task.setProgressState(0);
    task.refreshGoal(goalData(object({{"taskGoalId", 5}, {"reached", true}})));
    EXPECT_EQ(task.getFollowGoal(), 0);
    EXPECT_EQ(task.getProgressState(), 0);
}

TEST_F(TaskVOTest, TheNextGoalIsTheUnreachedOneOfTheSmallestOrder) {
    // By default a goal is available on mobile; the flag is passed only where it should rule the
    // goal out.
    auto goal = [](int order, char const* hilights, bool notMobile = false) {
        return object(
            {{"order", order}, {"hilights", hilights}, {"notAvailableMobile", notMobile}});
    };
    // Goals 11 and 12 have the smaller order 3 but cannot be followed, one for lack of targets and
    // one for not being on mobile. Goals 13 and 14 tie at 4, and 15 would beat them all unless it
    // is reached.
    world.setTaskGoals(table<TaskGoal>({{10, goal(5, "{type:bot,src:1}")},
                                        {11, goal(3, "")},
                                        {12, goal(3, "{type:bot,src:2}", true)},
                                        {13, goal(4, "{type:bot,src:3}")},
                                        {14, goal(4, "{type:bot,src:4}")},
                                        {15, goal(1, "{type:bot,src:5}")},
                                        {16, goal(9999999, "{type:bot,src:6}")}}));
    auto taskOf = [](std::vector<std::pair<int, bool>> const& goals) {
        Amf map(Amf::TypeArray);
        for (auto const& [id, reached] : goals)
            map[std::to_string(id)] = object({{"taskGoalId", id}, {"reached", reached}});
        return TaskVO(TaskData(object({{"taskId", 1}, {"goals", map}})));
    };
    struct Case {
        char const* what;
        std::vector<std::pair<int, bool>> goals;
        int next;
    };
    // In the first row 11 and 12 drop out, 13 and 14 tie at order 4, and the smaller id 13 wins
    // over 10 with order 5. In the second, 15 and 13 are reached, which leaves 14. In the last,
    // goal 16 fails because its order is not below the bound, and 99 has no template at all. An
    // answer of 0 means there is nothing to follow.
    Case const cases[] = {
        {"the smallest order, ties to the smaller id",
         {{10, false}, {11, false}, {12, false}, {13, false}, {14, false}},
         13},
        {"a reached goal is passed over", {{13, true}, {14, false}, {15, true}}, 14},
        {"all reached", {{10, true}, {13, true}}, 0},
        {"no targets, not on mobile, order at the bound, no template",
         {{11, false}, {12, false}, {16, false}, {99, false}},
         0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(taskOf(c.goals).getNextFollowGoalId(), c.next);
    }
}

TEST_F(TaskVOTest, TemplatesAreLookedUpByIdAcrossAReload) {
    world.setTasks(table<Task>({{1, object({{"title", "old"}})}}));
    world.setTaskGoals(table<TaskGoal>(
        {{5, object({{"hilights", "{type:bot,src:77}"}, {"additionalParams", "{code:c}"}})}}));
    TaskVO task(
        TaskData(object({{"taskId", 1}, {"goals", object({{"5", object({{"taskGoalId", 5}})}})}})));
    // The goal belongs to the quest, so the pointer outlives the template tables being replaced
    // below.
    GoalVO const* goal = task.getGoal(5);
    ASSERT_NE(goal, nullptr);
    ASSERT_EQ(goal->getTargetBots().size(), 1u);
    EXPECT_EQ(goal->getAdditionalInfo().getCode(), "c");

    world.setTasks(table<Task>({{1, object({{"title", "new"}})}}));
    // The new row has no target text. If the targets were read again from the template, the goal
    // would lose its bot.
    world.setTaskGoals(table<TaskGoal>({{5, object({{"order", 2}})}}));
    ASSERT_NE(task.getArticle(), nullptr);
    EXPECT_EQ(task.getArticle()->get<"title">(), "new");
    ASSERT_NE(goal->getArticle(), nullptr);
    EXPECT_EQ(goal->getArticle()->get<"order">(), 2);
    // The targets were read when the goal was built.
    EXPECT_EQ(goal->getTargetBots().size(), 1u);

    world.setTasks({});
    // With its row gone the quest reports no template, so callers have to expect null even for a
    // quest that had one before.
    EXPECT_EQ(task.getArticle(), nullptr);
}

// Areas 1 → 2 → 3 and 1 → 4; area 5 has no route. The player stands in 1.
class NearestFarmPointTest : public TaskVOTest {
protected:
    void SetUp() override {
        // The base has to run first: it empties the tables that the lines below fill.
        TaskVOTest::SetUp();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"farmer", 1}})}})));
        AmfLongMap<AreaLink> links;
        int id = 1;
        // The links are all alike in cost, so the number of links alone tells two routes apart:
        // area 4 is one away from the player, area 3 two.
        for (auto [from, to] : {std::pair{1, 2}, {2, 3}, {1, 4}})
            links.emplace(id, AreaLink(object({{"id", id++},
                                               {"fromId", from},
                                               {"toId", to},
                                               {"agilAmount", 1},
                                               {"cost", 1}})));
        world.setAndReInitAreaLinks(std::move(links));
        world.setItemTpls(table<ItemTpl>({{500, object({{"title", "ore"}})}}));
        // Farm 1 mines (resources), farm 2 grows (seeds), farm 3 grows and
        // needs a reputation rank.
        world.setFarms(table<Farm>({{1, object({{"code", 2}})},
                                    {2, object({{"code", 1}})},
                                    {3, object({{"code", 1}, {"profId", 1}})}}));
        // This row joins an item to its points: item 500 comes from resource 1, and a point
        // offering resource 1 is a place to gather it.
        world.setFarmResources(table<FarmResource>({{1, object({{"itemTplId", 500}})}}));
        // Both seeds want point type 7 and differ only in their farm, so the farm decides which
        // fields suit them.
        world.setFarmSeeds(table<FarmSeed>({{8, object({{"farmId", 2}, {"farmPointTypeId", 7}})},
                                            {9, object({{"farmId", 3}, {"farmPointTypeId", 7}})}}));
        // The rank needed for farm 3 is found step by step: its profession 1 names reputation 1,
        // that names the attribute "farmRep", and the rank of quality 0 asks for 50 of it.
        world.setProfs(table<Prof>({{1, object({{"reputationId", 1}})}}));
        world.setReputations(table<Reputation>({{1, object({{"attr", "farmRep"}})}}));
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 0}, {"attrValue", 50}})}})));
        Model::sharedInstance()->clear();
        // Routes are measured from where the player stands, so the player needs an area before any
        // search.
        world.user().setArea(1);
    }
    void points(std::vector<std::pair<int, Amf>> const& rows) {
        // Replaces the whole table, so a point from an earlier call is gone unless it is listed
        // again.
        world.setFarmPoints(table<FarmPoint>(rows));
    }
    // The template has to be in place before the goal is built, because the goal reads its targets
    // at that moment.
    GoalVO goalWith(char const* hilights) {
        world.setTaskGoals(table<TaskGoal>({{5, object({{"hilights", hilights}})}}));
        return GoalVO(goalData(object({{"taskGoalId", 5}})));
    }
    // A missing point becomes 0, so a failed search shows as a wrong id instead of reading through
    // null.
    static int idOf(FarmPoint const* point) { return point == nullptr ? 0 : point->get<"id">(); }
};

TEST_F(NearestFarmPointTest, AnItemIsGatheredNearestOrInTheGivenArea) {
    auto mine = [](int area, int concurrent = 0) {
        return object(
            {{"areaId", area}, {"farmId", 1}, {"resourceId", 1}, {"concurrent", concurrent}});
    };
    points({{20, mine(3)}, {21, mine(4)}, {22, mine(5)}});
    // One goal serves all the searches that follow, even after the points are replaced, since a
    // search looks at the current table.
    GoalVO const goal = goalWith("{type:farmTplId,src:500}");
    EXPECT_EQ(idOf(goal.getNearestFarmPointVO(9)), 21); // one link beats two
    EXPECT_EQ(idOf(goal.getNearestFarmPointVO(3)), 20); // the given area wins at once
    EXPECT_EQ(idOf(goal.getNearestFarmPointVO(5)), 22); // even without a route

    // A free point wins over a shared one; only shared ones are all used.
    points({{20, mine(3)}, {21, mine(4, 1)}});
    // Point 20 is two links away and free, point 21 one link away but shared, so being free counts
    // before being near.
    EXPECT_EQ(idOf(goal.getNearestFarmPointVO(9)), 20);
    points({{20, mine(3, 1)}, {21, mine(4, 1)}});
    // With no free point left, distance decides again.
    EXPECT_EQ(idOf(goal.getNearestFarmPointVO(9)), 21);

    // No route, an unknown item, no farm targets.
    points({{22, mine(5)}});
    EXPECT_EQ(goal.getNearestFarmPointVO(9), nullptr);
    // The search names area 5, where a point does exist, so the null comes from the unknown item
    // and not from the missing route. The bot target below is tested the same way.
    EXPECT_EQ(goalWith("{type:farmTplId,src:501}").getNearestFarmPointVO(5), nullptr);
    EXPECT_EQ(goalWith("{type:bot,src:500}").getNearestFarmPointVO(5), nullptr);
}

TEST_F(NearestFarmPointTest, ASeedGrowsOnAFreePointOfItsFarmTheReputationAllows) {
    // The point type is fixed to that of both seeds, so a field is refused only for its farm, for
    // being shared or for its distance.
    auto field = [](int area, int farm, int concurrent = 0) {
        return object({{"areaId", area},
                       {"farmId", farm},
                       {"farmPointTypeId", 7},
                       {"concurrent", concurrent}});
    };
    // For seed 8 of farm 2, points 30 and 31 belong to other farms and 32 is shared. That leaves
    // 33, two links away, and 34, one link away.
    points({{30, field(2, 0)},
            {31, field(2, 3)},
            {32, field(2, 2, 1)},
            {33, field(3, 2)},
            {34, field(4, 2)}});
    EXPECT_EQ(idOf(goalWith("{type:farmSeed,src:8}").getNearestFarmPointVO(9)), 34);
    // Naming area 3 picks 33 although 34 is nearer.
    EXPECT_EQ(idOf(goalWith("{type:farmSeed,src:8}").getNearestFarmPointVO(3)), 33);
    // Farm 3 wants 50 reputation points the player lacks.
    EXPECT_EQ(goalWith("{type:farmSeed,src:9}").getNearestFarmPointVO(9), nullptr);
    // Exactly 50 is enough: the bound of the rank is included.
    world.user().setAttribute("farmRep", 50);
    EXPECT_EQ(idOf(goalWith("{type:farmSeed,src:9}").getNearestFarmPointVO(9)), 31);
    world.user().setAttribute("farmRep", 0);
    // A seed without a row leads to no farm, so no point can match.
    EXPECT_EQ(goalWith("{type:farmSeed,src:77}").getNearestFarmPointVO(9), nullptr);
}

} // namespace
