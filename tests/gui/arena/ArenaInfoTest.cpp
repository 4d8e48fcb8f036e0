// The queue information panel and its battleground blocks against a game
// server peer on loopback: which block a queue gets and what it says, what
// its buttons send, the bid checks and the start countdown.
#include "gui/arena/ArenaTestSupport.h"

#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/arena/GUIArenaInfo.h"
#include "gui/windows/arena/GUIArenaWindow.h"
#include "gui/windows/arena/GUIBgBidBlock.h"
#include "gui/windows/arena/GUIBgInstanceBlock.h"
#include "gui/windows/arena/GUIBgTeamBlock.h"
#include "gui/windows/arena/GUISignButton.h"
#include "support/RecordingScreen.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <typeinfo>

namespace {

using namespace arenatest;

// The status line expected in a team block once the player has signed and the queue has no start
// time yet.
constexpr char kSearch[] = "Идет поиск соперников";

// Queue records 1 to 6 belong to templates 10 to 15 in that order. The two ids are easily mixed
// up: show() takes the record's id, a queueJoin message carries the template's id, and a
// queueDecline message the record's id again.
class ArenaInfoTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Each template leads the panel down another path: teams (10), an instance with a level of
        // its own (11), counts by kind (12), dice (13), bids (14) and two level groups with a gap
        // between them (15).
        setQueueTpls({
            row(10, {{"title", "Долина"}, {"levelGroups", object({{"20", 30}})},
                     {"infoUrl", "https://example.test/valley"}}),
            row(11, {{"title", "Склеп"}, {"instanceTplId", 5}}),
            row(12, {{"title", "Поле"}, {"kind", true}, {"levelGroups", object({{"20", 30}})}}),
            row(13, {{"title", "Кости"}, {"diceTplId", 4}, {"levelGroups", object({{"50", 60}})}}),
            row(14, {{"title", "Торги <b>"}, {"minBid", 500}, {"minBidStep", 100},
                     {"maxTeamSize", 2}, {"levelGroups", object({{"20", 30}})}}),
            row(15, {{"title", "Башня"}, {"levelGroups", object({{"10", 20}, {"30", 45}})}}),
        });
        // The teams are listed with 102 first, and their "order" also puts 102 first. A panel that
        // sorted by either would show the rows the wrong way round, so the test can tell sorting
        // by id from both.
        world.setQueueTeams(AmfLongMap<QueueTeam>(table({
            row(102, {{"queueTplId", 10}, {"order", 1}, {"title", "Вторые"}}),
            row(101, {{"queueTplId", 10}, {"order", 2}, {"title", "Первые"}}),
        })));
        world.setInstanceTpls(AmfLongMap<InstanceTpl>(table({row(5, {{"minLevel", 40}})})));
        // The counts are filed under the lower level of the group, "20", and then by team id. Team
        // 101 has 4 waiting and team 102 has 6.
        putQueue(object({{"id", 1}, {"queueTplId", 10},
                         {"teamInfo", object({{"20", object({{"101", 4}, {"102", 6}})}})}}));
        putQueue(object({{"id", 2}, {"queueTplId", 11}, {"info", object({{"40", 2}})}}));
        putQueue(object({{"id", 3}, {"queueTplId", 12},
                         {"kindInfo", object({{"20", object({{"1", 3}, {"2", 7}})}})}}));
        putQueue(object({{"id", 4}, {"queueTplId", 13}, {"info", object({{"playersCnt", 5}})}}));
        // With "minBidStep" 100 in template 14, the bid of 500 here leads to a minimal bid of 600.
        putQueue(object({{"id", 5}, {"queueTplId", 14}, {"bid", 500}, {"place", 3},
                         {"totalBid", 2500}, {"stableBid", 900}}));
        putQueue(object({{"id", 6}, {"queueTplId", 15}}));
        info = GUIArenaInfo::arenaInfo(600);
        gui->addWidget(info);
    }
    void TearDown() override {
        // After a skipped SetUp there is no panel. Otherwise clearData comes first, because the
        // panel has put a button into the arena window, which is not the panel's own; the base
        // fixture, whose gui is used here, goes last.
        if (info) {
            info->clearData();
            gui->removeWidget(info);
        }
        info.reset();
        ArenaTest::TearDown();
    }
    GUIWindow2* window() { return slots().arenaWindow.get(); }
    void show(int queueId) {
        info->setQueueData(queueId, window());
    }
    // Looks up the block the panel holds at the moment of the call, so a test that shows another
    // queue asks again. On a mismatch the message names the type that was found.
    template <class Block> Block& block() {
        auto* out = dynamic_cast<Block*>(info->getBlock().get());
        EXPECT_TRUE(out) << "block " << (info->getBlock() ? testing_support::dynamicType(info->getBlock()).name() : "none");
        return *out;
    }
    // The module names under `widget` that are drawn (every parent visible).
    static std::set<std::string> visibleModules(GUIWidget& widget) {
        std::set<std::string> out;
        // A hidden widget ends the walk, so nothing below it is counted, whatever its own visible
        // flag says. The result is a set: two rows that each show a join button give that name
        // once.
        if (!widget.getIsVisible()) return out;
        if (!widget.getModuleName().empty()) out.insert(widget.getModuleName());
        if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
            for (auto const& child : frame->getWidgets()) out.merge(visibleModules(*child));
        return out;
    }
    static std::set<std::string> queueButtons(GUIWidget& widget) {
        std::set<std::string> out;
        for (auto const& name : visibleModules(widget))
            if (name.rfind("button_queue_", 0) == 0) out.insert(name);
        return out;
    }
    // Hands the push straight to the delegate, with no touch or hit test in between. The delegate
    // tells buttons apart by `sender`, or by `tag` when a test passes the block itself as the
    // sender.
    static void pushOn(GUIWidget& delegate, GUIWidget& sender, int tag = 0) {
        delegate.onWidgetAction(&sender, tag, EvtWidgetPush, {});
    }

    std::shared_ptr<GUIArenaInfo> info;
};

using Names = std::set<std::string>;

// Follows one team queue from its rows through joining to leaving. The push goes to the row, not
// to the block, since the row knows which team is meant.
TEST_F(ArenaInfoTest, ATeamQueueGetsARowPerTeamByIdAndJoinsWithItsTeam) {
    show(1);
    auto& team = block<GUIBgTeamBlock>();
    ASSERT_EQ(team.getTeamsFrame()->getWidgetCount(), 2);
    auto first = std::dynamic_pointer_cast<GUIBgTeamItem>(team.getTeamsFrame()->getWidget(0));
    auto second = std::dynamic_pointer_cast<GUIBgTeamItem>(team.getTeamsFrame()->getWidget(1));
    EXPECT_EQ(first->getTeamId(), 101) << "by id, not by order";
    EXPECT_EQ(first->getTitleLabel()->getString(), "Первые");
    EXPECT_EQ(first->getQueueLengthLabel()->getString(), "В очереди 4");
    EXPECT_EQ(second->getQueueLengthLabel()->getString(), "В очереди 6");
    EXPECT_EQ(queueButtons(team), (Names{"button_queue_join"}));
    EXPECT_FALSE(info->getConditionText()->getIsVisible());
    ASSERT_EQ(window()->getWindowButtons()->getWidgetCount(), 1);

    pushOn(*first, *first->getJoinButton());
    auto const joins = await("queueJoin");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(int(joins[0]["queueTplId"]), 10);
    EXPECT_EQ(int(joins[0]["team"]), 101);
    // A null from find means the key is absent: a queue without bids sends no "bid" at all, not a
    // bid of 0.
    EXPECT_EQ(joins[0].find("bid"), nullptr);

    // Signed for the first team: its row leaves, the other still joins.
    putQueue(object({{"id", 1}, {"teamId", 101}}), true);
    // The record and this call both name team 101, so the first row swaps its join button for the
    // leave button while the second row keeps its own.
    info->setIsSigned(true, 101);
    EXPECT_TRUE(first->getLeaveButton()->getIsVisible());
    EXPECT_FALSE(first->getJoinButton()->getIsVisible());
    EXPECT_TRUE(second->getJoinButton()->getIsVisible());
    EXPECT_EQ(textOf(*team.getStatusText()), kSearch);
    EXPECT_EQ(textOf(*team.getLevelText()),
              "Уровневая группа <b>{sys 20, 0x4F321E}</b> - <b>{sys 30, 0x4F321E}</b>");
    pushOn(*first, *first->getLeaveButton());
    auto const leaves = await("queueDecline");
    ASSERT_EQ(leaves.size(), 1u);
    // Leaving names the queue record, 1, where joining named the template, 10.
    EXPECT_EQ(int(leaves[0]["id"]), 1);
}

// Levels 39 and 40 lie on either side of the instance's "minLevel" of 40. Below it the panel has
// no block and shows the condition text in its place; at 40 itself the block is there, so the
// bound is inclusive.
TEST_F(ArenaInfoTest, AnInstanceOpensAtItsMinimumLevelAndJoinsWithoutTeamOrBid) {
    World::sharedInstance().user().setLevel(39);
    show(2);
    EXPECT_FALSE(info->getBlock());
    EXPECT_FALSE(info->getHasBlock());
    EXPECT_TRUE(info->getConditionText()->getIsVisible());
    std::string const condition = info->getConditionText()->getString();
    EXPECT_EQ(condition, "Инстанс доступен c 40 уровня");
    // The "c" is the Latin letter: the translations are looked up by the
    // digest of these bytes.
    EXPECT_NE(condition.find("\xD0\xBD c 40"), std::string::npos);

    World::sharedInstance().user().setLevel(40);
    show(2);
    auto& instance = block<GUIBgInstanceBlock>();
    EXPECT_EQ(queueButtons(instance), (Names{"button_queue_join"}));
    EXPECT_EQ(textOf(*instance.getJoinButton()->getLabel()), "Встать в очередь \"Склеп\"");
    EXPECT_EQ(textOf(*instance.getLevelText()), "Уровень <b>{sys 40, 0x4F321E}</b>");
    // The 2 comes from the record's "info", filed under the instance's minimum level, "40".
    EXPECT_EQ(textOf(*instance.getQueueText()), "В очереди 2");
    pushOn(instance, *instance.getJoinButton());
    auto const joins = await("queueJoin");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(int(joins[0]["queueTplId"]), 11);
    EXPECT_EQ(joins[0].find("team"), nullptr);
    EXPECT_EQ(joins[0].find("bid"), nullptr);

    putQueue(object({{"id", 2}}), true);
    // The team is 0 because this queue has no teams.
    info->setIsSigned(true, 0);
    EXPECT_EQ(queueButtons(instance), (Names{"button_queue_leave"}));
    EXPECT_FALSE(instance.getStatusText()->getIsVisible()) << "an instance has no start line";
    pushOn(instance, *instance.getLeaveButton());
    auto const leaves = await("queueDecline");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(int(leaves[0]["id"]), 2);
}

// Checks which block a queue gets at a given level. For several groups the lowest start and the
// highest end count: template 15 has 10 to 20 and 30 to 45, so 25 passes although it is in
// neither, and 9 is refused with a text that names 10 and 45. Template 13 has the group 50 to 60,
// yet its dice queue opens at level 1.
TEST_F(ArenaInfoTest, LevelConditionsAndTheBlockEachQueueGets) {
    struct Case {
        int queue;
        int level;
        char const* block;  // empty: none
        char const* condition;
    } const cases[] = {
        {3, 25, "instance", ""},
        {4, 1, "instance", ""},  // dice at any level
        {5, 25, "bid", ""},
        {6, 25, "instance", ""},  // the gap between the groups does not matter
        {6, 9, "", "Сражение доступно c 10 по 45 уровень"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.queue);
        World::sharedInstance().user().setLevel(c.level);
        show(c.queue);
        // "instance" is what remains when a block is neither a bid nor a team block, so a new kind
        // of block needs a branch of its own here.
        std::string const kind = !info->getBlock()                                   ? ""
                                 : dynamic_cast<GUIBgBidBlock*>(info->getBlock().get()) ? "bid"
                                 : dynamic_cast<GUIBgTeamBlock*>(info->getBlock().get()) ? "team"
                                                                                         : "instance";
        EXPECT_EQ(kind, c.block);
        if (*c.condition) {
            EXPECT_EQ(info->getConditionText()->getString(), c.condition);
        }
        // Visibility is checked in each case, so a condition text left over from a refused queue
        // would be noticed too.
        EXPECT_EQ(info->getConditionText()->getIsVisible(), *c.condition != 0);
    }
}

TEST_F(ArenaInfoTest, KindAndDiceQueuesCountTheirOwnWay) {
    show(3);
    auto& kinds = block<GUIBgInstanceBlock>();
    EXPECT_EQ(textOf(*kinds.getQueueText()),
              "В очереди <b>{sys Садар, 0xA40001}: 3</b> / <b>{sys Валор, 0x385D83} 7</b>");
    EXPECT_EQ(textOf(*kinds.getLevelText()),
              "Уровневая группа <b>{sys 20, 0x4F321E}</b> - <b>{sys 30, 0x4F321E}</b>");
    show(4);
    // A dice queue takes its length from the flat "playersCnt", 5, and not from a count filed
    // under a level or a kind.
    EXPECT_EQ(textOf(*block<GUIBgInstanceBlock>().getQueueText()), "В очереди 5");
}

// Takes the bid block through its refusals, its stepping and at last a join. The minimum used
// throughout is 600: 500 and one step of 100.
TEST_F(ArenaInfoTest, ABidIsCheckedBeforeItIsSent) {
    show(5);
    auto& bid = block<GUIBgBidBlock>();
    // The label is rich text and the template's title contains "<b>", so the title has to be
    // escaped to appear as written and not as markup.
    EXPECT_EQ(textOf(*bid.getJoinButton()->getLabel()),
              "Встать в очередь \"" + RichText::escape("Торги <b>") + "\"{money 500}");
    EXPECT_EQ(bid.getMinimalBid(), 600);
    EXPECT_EQ(bid.getBidEntry()->getMoney(), 600);
    EXPECT_EQ(bid.getPlaceText(),
              "<b>{sys 3, 0xB10000}</b> {sys (Вы не проходите в бой), 0xB10000}");
    EXPECT_EQ(queueButtons(bid), (Names{"button_queue_join"}));

    // Alerts go to the recording screen from here until gui is installed again, so the test can
    // read them without opening a dialog.
    auto screen = std::make_shared<testing_support::RecordingScreen>();
    ScreenPort::install(screen);
    // 550 is above the current bid of 500 but below the minimum of 600, so it is refused with a
    // plain notice that has no buttons.
    bid.getBidEntry()->setMoney(550, true);
    pushOn(bid, *bid.getRaiseButton());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Ставка слишком мала");
    EXPECT_TRUE(screen->alerts[0].buttons.empty());

    // More than the player has: the bank is offered.
    bid.getBidEntry()->setMoney(20000, true);
    pushOn(bid, *bid.getRaiseButton());
    ASSERT_EQ(screen->alerts.size(), 2u);
    ASSERT_EQ(screen->alerts[1].buttons.size(), 2u);
    EXPECT_EQ(screen->alerts[1].buttons.front().getTag(), -255);
    EXPECT_EQ(screen->alerts[1].buttons.back().getTag(), -63);
    ScreenPort::install(gui);
    // Gives a message time to arrive before the test says that none did; without these frames the
    // next check could pass too early.
    frames(3);
    EXPECT_TRUE(sent("queueJoin").empty());

    // Stepping down stops at the minimum; stepping up never overflows.
    bid.getBidEntry()->setMoney(650, true);
    // 650 less 100 is 550. Another step would make 450 and is not taken, so the entry stays at
    // 550.
    pushOn(bid, bid, GUIBgBidBlock::kTagDecrease);
    EXPECT_EQ(bid.getBidEntry()->getMoney(), 550);
    pushOn(bid, bid, GUIBgBidBlock::kTagDecrease);
    EXPECT_EQ(bid.getBidEntry()->getMoney(), 550);
    // A step of 100 from here would pass INT_MAX by 50, which is undefined for a signed int. The
    // entry must stop at INT_MAX instead.
    bid.getBidEntry()->setMoney(INT_MAX - 50, true);
    pushOn(bid, bid, GUIBgBidBlock::kTagIncrease);
    EXPECT_EQ(bid.getBidEntry()->getMoney(), INT_MAX);

    pushOn(bid, *bid.getJoinButton());
    auto const joins = await("queueJoin");
    ASSERT_EQ(joins.size(), 1u);
    // The entry still holds INT_MAX, but the join button sends the minimal bid of 600. It does not
    // read the entry.
    EXPECT_EQ(int(joins[0]["bid"]), 600);
    EXPECT_EQ(joins[0].find("team"), nullptr);
}

// The start lies at 1011.5, so at 1000 there are 11.5 seconds left and 11 are shown: the fraction
// is dropped. At 1001 the line shows 10 and has changed colour, which puts ten itself on the red
// side.
TEST_F(ArenaInfoTest, TheStartCountdownTurnsRedAtTenSecondsAndWritesOnceASecond) {
    putQueue(object({{"id", 3}, {"startTime", 1011.5}}), true);
    setTime(1000);
    show(3);
    info->setIsSigned(true, 0);
    auto& kinds = block<GUIBgInstanceBlock>();
    EXPECT_EQ(textOf(*kinds.getStatusText()),
              "Попытка старта через <b>{sys 11 сек. , 0x4F321E}</b>");
    setTime(1001);
    kinds.clientUpdate(1 / 30.f);
    EXPECT_EQ(textOf(*kinds.getStatusText()),
              "Попытка старта через <b>{sys 10 сек. , 0xA80000}</b>");

    std::set<std::string> seen;
    int changes = 0;
    std::string last = textOf(*kinds.getStatusText());
    // Ninety frames of a thirtieth take the clock from 1001 to 1004 and the shown number from 10
    // to 7. The half second in the start time keeps both ends of the run away from the moment a
    // number changes.
    for (int i = 0; i < 90; ++i) {
        setTime(1001 + (i + 1) / 30.0);
        kinds.clientUpdate(1 / 30.f);
        if (textOf(*kinds.getStatusText()) != last) ++changes;
        last = textOf(*kinds.getStatusText());
    }
    EXPECT_EQ(changes, 3) << "three seconds, three rewrites";
}

TEST_F(ArenaInfoTest, TheBlockWaitsForTheJoinCountdown) {
    setQueueTpls({row(10, {{"actionTimeBeforeStart", 120}, {"levelGroups", object({{"20", 30}})}})});
    putQueue(object({{"id", 1}, {"startTime", 1300.5}}));
    setTime(1000);
    show(1);
    // Unlike a queue refused for its level, a queue that is not open yet does have its block; it
    // is kept hidden until the time comes.
    ASSERT_TRUE(info->getBlock());
    EXPECT_FALSE(info->getBlock()->getIsVisible());
    EXPECT_EQ(info->getActionText()->getString(),
              "Вы сможете встать в очередь через " + Utils::secondsToStr(180, true, 2));
    setTime(1181);
    // The clock is now half a second past the opening. Thirty-one frames come to just over one
    // second, so an update that is made once a second falls due.
    for (int i = 0; i < 31; ++i) info->clientUpdate(1 / 30.f);
    EXPECT_FALSE(info->getActionText()->getIsVisible());
    EXPECT_TRUE(info->getBlock()->getIsVisible());
}

TEST_F(ArenaInfoTest, ClearingDropsTheQueuesButtonAndNotAvailableHidesTheButtons) {
    show(1);
    ASSERT_EQ(window()->getWindowButtons()->getWidgetCount(), 1);
    info->clearData();
    EXPECT_EQ(window()->getWindowButtons()->getWidgetCount(), 0)
        << "a cleared panel leaves no button of the old queue";
    // Shows the queue again so that there is a button to lose when the unknown queue 99 follows.
    show(1);
    show(99);
    EXPECT_EQ(window()->getWindowButtons()->getWidgetCount(), 0)
        << "nor does a queue the player does not have";

    // With "notAvailableMobile" set the team block is still built, but neither joining nor, once
    // signed, leaving is offered.
    setQueueTpls({row(10, {{"notAvailableMobile", true}, {"levelGroups", object({{"20", 30}})}})});
    show(1);
    auto& team = block<GUIBgTeamBlock>();
    EXPECT_TRUE(queueButtons(team).empty());
    info->setIsSigned(true, 101);
    EXPECT_TRUE(queueButtons(team).empty());
}

TEST_F(ArenaInfoTest, TheGoalPointerShowsOnlyWhileThePlayerIsNotQueued) {
    TargetObjectVO target;
    target.setIds({7, 2});
    // The goal is set before a queue is shown and must outlast both calls of show(), so that the
    // block made at level 40 still gets its pointer.
    info->setHilight(target);
    show(2);
    World::sharedInstance().user().setLevel(40);
    show(2);
    auto& instance = block<GUIBgInstanceBlock>();
    EXPECT_TRUE(instance.getPointer()->getIsVisible());
    EXPECT_TRUE(instance.getPointer()->isAnimating());
    info->setIsSigned(true, 0);
    EXPECT_FALSE(instance.getPointer()->getIsVisible());
}

} // namespace
