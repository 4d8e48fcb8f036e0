// The battle-rating stars and awards of a queue, and the queue list item:
// stars from the task's goals or the rating attribute, the next task's time
// in the world's time zone with the arrows on offer, and the list item's
// texts, skin and goal pointer.
#include "gui/arena/ArenaTestSupport.h"

#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/arena/GUIArenaStarsWidget.h"
#include "gui/windows/arena/GUIArenaWidget.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace arenatest;

constexpr char kGold[] = "static/data/gui/stars/star_big_gold.png";
constexpr char kGray[] = "static/data/gui/stars/star_big_gray.png";

// One queue with one task (300) of five goals, each pointing to the same award (900). Tests choose
// the state with giveRating and then build the widget, which works out its stars from the player's
// task and attribute.
class ArenaStarsTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        if (IsSkipped()) return;
        // Gold and grey stars of pictures of their own.
        auto& frames = engine::SpriteFrameCache::shared();
        // The two names need different pieces of the atlas. starNames tells the stars apart by the
        // frame they show, and with one piece for both it could not.
        frames.addSpriteFrame(frames.spriteFrameByName("skinTL.png"), kGold);
        frames.addSpriteFrame(frames.spriteFrameByName("skinBR.png"), kGray);
        setQueueTpls({row(1, {{"title", "Арена"}, {"userAttribute", "arenaRating"},
                              {"levelGroups", object({{"1", 99}})}})});
        putQueue(object({{"id", 1}, {"queueTplId", 1}}));
        setTasks({task(300, {{"queueId", 1}})});
        World::sharedInstance().setBattleRatingAwards(AmfLongMap<BattleRatingAward>(table(
            {row(900, {{"minLevel", 1}, {"maxLevel", 99}, {"items", object({{"77", 2}, {"78", 1}})},
                       {"exp", 1500}})})));
        std::vector<core::Amf> goals;
        // Ids and orders run in opposite directions: goal 31 has order 5 and goal 35 has order 1,
        // and the description carries the order. A widget that went by id would name the wrong
        // goal.
        for (int i = 1; i <= 5; ++i)
            goals.push_back(goal(30 + i, 300, {{"order", 6 - i}, {"description", "шаг " + std::to_string(6 - i)},
                                               {"battleRatingAwards", object({{"1", 900}})}}));
        World::sharedInstance().setTaskGoals(AmfLongMap<TaskGoal>(table({goals[0], goals[1], goals[2], goals[3], goals[4]})));
    }
    // Goals by their "order" 1 to 5 (ids 35 down to 31), the first `reached`.
    static void giveRating(int reached, bool finished) {
        core::Amf goals = object({});
        // Undoes the numbering of SetUp: order 1 is goal 35. With `reached` 2, goals 35 and 34 are
        // reached and 33, 32 and 31 are not.
        for (int order = 1; order <= 5; ++order)
            goals[std::to_string(36 - order)] = object(
                {{"taskGoalId", 36 - order}, {"count", 0}, {"reached", order <= reached}});
        World::sharedInstance().user().updateTask(TaskData(
            object({{"taskId", 300}, {"finished", finished}, {"goals", goals}})));
    }
    // The stars left to right by the picture they show.
    static std::vector<std::string> starNames(GUIArenaStarsWidget const& stars) {
        auto& frames = engine::SpriteFrameCache::shared();
        std::vector<std::string> out;
        for (auto const& child : stars.getWidgets()) {
            auto* sprite = dynamic_cast<GUISprite*>(child.get());
            if (!sprite || !sprite->getSprite()) continue;
            for (char const* name : {kGold, kGray})
                if (sprite->getSprite()->isFrameDisplayed(frames.spriteFrameByName(name)))
                    out.push_back(name);
        }
        return out;
    }
};

// Covers a task still in progress: the stars count the reached goals, and the label names the
// first goal not reached, here the one of order 3.
TEST_F(ArenaStarsTest, TwoOfFiveGoalsGiveTwoGoldAndThreeGreyStars) {
    giveRating(2, false);
    auto awards = GUIArenaBattleRatingAwardsWidget::arenaBattleRatingAwardsWidget(1, 600);
    EXPECT_EQ(starNames(*awards->getStars()),
              (std::vector<std::string>{kGold, kGold, kGray, kGray, kGray}));
    EXPECT_TRUE(awards->getIsVisible());
    // The goal label names the third goal, the five-star panel shows.
    EXPECT_EQ(awards->getGoalLabel()->getString(),
              "Для получения следующей звезды необходимо:\nшаг 3");
    ASSERT_EQ(awards->getRewardsFrame()->getWidgetCount(), 1);

    auto counts = GUIArenaStarsWidget::getActiveCountAndTotalCount(1);
    EXPECT_EQ(counts.active, 2);
    EXPECT_EQ(counts.total, 5);
    // No task belongs to queue 2, so the result has no task. Callers test this before they use the
    // counts.
    EXPECT_FALSE(GUIArenaStarsWidget::getActiveCountAndTotalCount(2).task);
}

// Once the task is finished the stars come from the attribute the template names, "arenaRating". 3
// and 5 are taken as they are; 0 and 6 lie outside the range and give 1, which is also the number
// of goals reached here.
TEST_F(ArenaStarsTest, AFinishedTaskShowsTheRatingAttributeWhenItLiesInOneToFive) {
    struct Case {
        int attribute;
        int gold;
    } const cases[] = {{3, 3}, {0, 1}, {6, 1}, {5, 5}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.attribute);
        World::sharedInstance().user().setAttribute("arenaRating", c.attribute);
        giveRating(1, true);
        auto const counts = GUIArenaStarsWidget::getStarsOfQueue(1);
        EXPECT_EQ(counts.active, c.gold);
        EXPECT_EQ(counts.total, 5);
    }
}

// Five o'clock is meant in local time: the offset is added to now, the next five o'clock is found,
// and the offset is taken off again. For the third case 03:00 UTC is 06:00 there, so the next one
// is tomorrow's, at 02:00 UTC.
TEST_F(ArenaStarsTest, TheNextTaskComesAtFiveInTheWorldsTimeZone) {
    World& world = World::sharedInstance();
    world.setSettings(Settings(object({{"kindSetOfArrows", 1}, {"globalStoreNpc", 5}})));
    // Four arrow templates of the kind the settings name. Store npc 5 sells 61, 62 and 63. 64 is
    // not on its list and is above the player's level as well.
    setTemplates({object({{"id", 61}, {"kindId", 1}, {"level", 10}}),
                  object({{"id", 62}, {"kindId", 1}, {"level", 20}}),
                  object({{"id", 63}, {"kindId", 1}, {"level", 20}}),
                  object({{"id", 64}, {"kindId", 1}, {"level", 30}})});
    world.setNpcItems(AmfLongMap<NpcItem>(table(
        {row(1, {{"npcId", 5}, {"itemTplId", 62}}), row(2, {{"npcId", 5}, {"itemTplId", 63}}),
         row(3, {{"npcId", 5}, {"itemTplId", 61}})})));
    world.setNpcItemData();
    // With the task finished and each goal reached there is no goal left to name, so the label
    // counts down to the next task.
    giveRating(5, true);
    struct Case {
        int offset;
        double now;
        double next;
    } const cases[] = {
        {0, 86400 + 7200, 86400 + 18000},     // 02:00: today at five
        {0, 86400 + 21600, 86400 + 104400},   // 06:00: tomorrow
        // 03:00 UTC is 06:00 at +3 h: tomorrow's five, not a time already past.
        {10800, 86400 + 10800, 86400 + 104400 - 10800},
        {10800, 86400 + 3600, 86400 + 18000 - 10800},  // 04:00 there
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.now);
        world.setConfig(object({{"settings", object({{"timezoneOffset", c.offset}})}}));
        // Offset and clock are set before the widget is made, and each case makes a new one, so
        // that nothing is carried over from the case before.
        setTime(c.now);
        auto awards = GUIArenaBattleRatingAwardsWidget::arenaBattleRatingAwardsWidget(1, 600);
        EXPECT_DOUBLE_EQ(awards->getNextTaskTime(), c.next);
        EXPECT_TRUE(awards->getIsCountdownRunning());
        EXPECT_TRUE(awards->getGoalLabel()->getIsVisible());
        // Compares the fixed beginning alone; the time left follows it and differs from case to
        // case.
        EXPECT_EQ(awards->getGoalLabel()->getString().rfind("До следующего задания Мастера Сражений:\n ", 0), 0u);
        // The arrows of the highest level at most the player's (25).
        ASSERT_EQ(awards->getRewardsFrame()->getWidgetCount(), 1);
        auto column = std::dynamic_pointer_cast<GUIFrame>(awards->getRewardsFrame()->getWidget(0));
        ASSERT_TRUE(column);
        auto arrows = std::dynamic_pointer_cast<GUIFrame>(column->getWidget(0));
        ASSERT_TRUE(arrows);
        // 62 and 63 share level 20, the highest on sale that the player has reached, so both are
        // offered. 61, of level 10, drops out.
        EXPECT_EQ(arrows->getWidgetCount(), 2);
    }
}

// Level 150 is beyond the award's "maxLevel" of 99, yet the award is found: a goal with a single
// award gives it without looking at the level.
TEST_F(ArenaStarsTest, AnAwardOfOneEntryIgnoresTheLevel) {
    World::sharedInstance().user().setLevel(150);
    TaskGoal const* goal = World::sharedInstance().getTaskGoalById(31);
    ASSERT_TRUE(goal);
    BattleRatingAward const* award = Detail::getBattleRatingAwardPtr(*goal);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->get<"id">(), 900);
}

// Adds nothing to the fixture; the name groups the tests of the list item apart from those of the
// stars.
class ArenaWidgetTest : public ArenaStarsTest {};

// Two items of the same queue are used so that a selected and an unselected one can be compared
// side by side.
TEST_F(ArenaWidgetTest, TheSelectedItemIsOpaqueAndOnlyAnUnselectedUnsignedOneIsPointedAt) {
    giveRating(2, false);
    auto item = GUIArenaWidget::arenaWidget(1, 500);
    auto other = GUIArenaWidget::arenaWidget(1, 500);
    EXPECT_EQ(item->getModuleName(), "panel_queue_1");
    EXPECT_EQ(item->getNameText()->getString(), "Арена");
    EXPECT_EQ(item->getTabMask(), GUIArenaWidget::TabBattle);
    ASSERT_TRUE(item->getStars());
    EXPECT_EQ(item->getStars()->getActiveCount(), 2);
    EXPECT_EQ(item->getStars()->getWidgetCount(), 5);
    item->setIsSelected(true);
    other->setIsSelected(false);
    EXPECT_EQ(item->getTileset(0)->getOpacity(), 255);
    EXPECT_EQ(other->getTileset(0)->getOpacity(), 128);

    item->setHilight("mouse");
    other->setHilight("mouse");
    EXPECT_FALSE(item->getPointer()->getIsVisible()) << "selected";
    EXPECT_TRUE(other->getPointer()->getIsVisible());
    other->setIsSigned(true, 0);
    EXPECT_FALSE(other->getPointer()->getIsVisible()) << "signed";
    // The item remembers its goal: taking the selection away brings the pointer back without
    // another call of setHilight.
    item->setIsSelected(false);
    EXPECT_TRUE(item->getPointer()->getIsVisible());
}

// The three templates give one queue counted by kind, one without counts and one counted by team.
// The last part checks that the countdown is written once a second.
TEST_F(ArenaWidgetTest, TheItemCountsItsQueueAndItsStartOnceASecond) {
    World& world = World::sharedInstance();
    setQueueTpls({row(1, {{"kind", true}, {"levelGroups", object({{"1", 99}})}}),
                  row(2, {{"levelGroups", object({{"1", 99}})}}),
                  row(3, {{"levelGroups", object({{"1", 99}})}})});
    world.setQueueTeams(AmfLongMap<QueueTeam>(table(
        {row(7, {{"queueTplId", 3}}), row(8, {{"queueTplId", 3}})})));
    putQueue(object({{"id", 1}, {"queueTplId", 1},
                     {"kindInfo", object({{"1", object({{"1", 3}, {"2", 5}})}})}}), true);
    putQueue(object({{"id", 2}, {"queueTplId", 2}}), true);
    putQueue(object({{"id", 3}, {"queueTplId", 3},
                     {"teamInfo", object({{"1", object({{"7", 4}, {"8", 6}})}})}}), true);
    auto kinds = GUIArenaWidget::arenaWidget(1, 500);
    kinds->setIsSigned(true, 0);
    EXPECT_EQ(kinds->getQueueText()->getString(), "В очереди 3/5");
    auto empty = GUIArenaWidget::arenaWidget(2, 500);
    empty->setIsSigned(true, 0);
    // Record 2 carries no counts, and the item then says in words that nobody is waiting, not "0".
    EXPECT_EQ(empty->getQueueText()->getString(), "В очереди никого");
    auto teams = GUIArenaWidget::arenaWidget(3, 500);
    teams->setIsSigned(true, 7);
    // The count of team 8, which is 6, stands before the 4 of team 7, whereas the two kinds above
    // appear in the order of their keys.
    EXPECT_EQ(teams->getQueueText()->getString(), "В очереди 6/4");

    putQueue(object({{"id", 2}, {"startTime", 1000 + 3700.5}}), true);
    setTime(1000);
    // The item is told to take up the changed record before the next update. The start is 3700.5
    // seconds away, and the half second is dropped from the text.
    empty->updateQueueData(2);
    empty->clientUpdate(1 / 30.f);
    EXPECT_EQ(empty->getStatusText()->getString(),
              "Старт через " + Utils::secondsToStr(3700, false, 2));
    // Counts writes instead of comparing texts, so rewriting the same text would be noticed too.
    // Ninety frames of a thirtieth make three seconds and so three writes.
    int const before = empty->getStatusWrites();
    for (int i = 1; i <= 90; ++i) {
        setTime(1000 + i / 30.0);
        empty->clientUpdate(1 / 30.f);
    }
    EXPECT_EQ(empty->getStatusWrites() - before, 3);
}

} // namespace
