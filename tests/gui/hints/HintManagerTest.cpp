// The hint manager and the small hints: one hint at a time with ids that
// only grow, the kinds, the placement beside the finger at both view
// scales, the experience hint and its events, the timer, text and health
// hints, and the ship hint's refresh through the blocks port.
#include "gui/hints/HintsTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/main/hud/GUIPersPanel.h"
#include "gui/toolkit/hints/GUICellAlt.h"
#include "gui/toolkit/hints/GUIExpAlt.h"
#include "gui/toolkit/hints/GUITextAlts.h"
#include "gui/toolkit/hints/GUIValueAlts.h"
#include "messages/records/NpcDialogRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/UserVO.h"
#include "support/DynamicType.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>

namespace {

using namespace hintstest;

// Shows hints from payloads keyed by "type" and reads the texts, sizes and places of the result
// back from its widgets. A test first sets up the view with makeHints, then calls show, which
// returns the hint's id or 0 when nothing is built, and looks at the hint through shown. The
// figures come from shared places such as the world, its user, the fight model and the installed
// blocks. Changes there reach a hint in two ways: events go out on drain, while placement, health
// and mana are brought up to date by step.
EventData text(std::string const& text) { return {{"type", std::string("text")}, {"text", text}}; }

TEST_F(HintsTest, OneHintAtATimeWithIdsThatNeverComeBack) {
    makeHints(64, 64);
    int const first = show(text("A"));
    ASSERT_GT(first, 0);
    EXPECT_EQ(manager().getWidgetCount(), 1);
    // Each successful show takes the next id, so a widget that still holds an old id cannot hide a
    // hint shown later.
    int const second = show(text("B"));
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(manager().getWidgetCount(), 1);

    gui->hideAltForWidget(first); // replaced: the newer hint stays
    gui->hideAltForWidget(0);     // 0 never hides
    EXPECT_EQ(manager().getCurrentAltId(), second);
    EXPECT_EQ(manager().getWidgetCount(), 1);
    // Unlike a real id, -1 hides whatever is shown; the current id then falls back to 0.
    gui->hideAltForWidget(-1);
    EXPECT_EQ(manager().getCurrentAltId(), 0);
    EXPECT_EQ(manager().getWidgetCount(), 0);

    // Letter case counts; the shown hint is gone before nothing is built.
    show(text("C"));
    for (char const* type : {"Cell", "", "texts"}) {
        // The first round starts with hint "C" on screen, so it also proves that a failed show
        // removes the old hint.
        EXPECT_EQ(show({{"type", std::string(type)}}), 0) << type;
        EXPECT_EQ(manager().getWidgetCount(), 0);
    }
    EXPECT_EQ(show({{"type", 5}}), 0); // a type that is no string
}

TEST_F(HintsTest, EachKindBuildsItsClass) {
    makeHints(64, 64);
    struct Kind {
        char const* type;
        std::type_info const& cls;
    } const kinds[] = {
        {"cell", typeid(GUICellAlt)},        {"task", typeid(GUITaskAlt)},
        {"text", typeid(GUITextAlt)},        {"timer", typeid(GUITimerAlt)},
        {"exp", typeid(GUIExpAlt)},          {"rank", typeid(GUIExpAlt)},
        {"rank2", typeid(GUIExpAlt)},        {"userIcon", typeid(GUIHealAlt)},
        {"dragonIcon", typeid(GUIHealAlt)},  {"mountIcon", typeid(GUIHealAlt)},
        {"fightUser", typeid(GUIHealAlt)},   {"ship", typeid(GUIShipAlt)},
        {"inst", typeid(GUIInstAlt)},        {"profArea", typeid(GUIProfessionAlt)},
        {"simpleCell", typeid(GUISimpleCellAlt)},
    };
    for (Kind const& kind : kinds) {
        // Bare payloads: every kind takes its defaults.
        ASSERT_GT(show({{"type", std::string(kind.type)}}), 0) << kind.type;
        // Compares the exact runtime class; a dynamic_cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(testing_support::dynamicType(shown()), std::type_index(kind.cls)) << kind.type;
    }
}

TEST_F(HintsTest, AHintStandsBesideTheFingerAndFlipsAboveNearTheBottom) {
    // The view is 2272 wide, so x 1136 is exactly its middle. XY halves its argument unless the
    // scale is one: the left edge is 1136 + 60 = 1196 or 1136 + 30 = 1166, and the top 700 - 20 =
    // 680 or 700 - 10 = 690. With y growing upwards, a finger at 30 puts the bottom at 30 + 20 =
    // 50 or 30 + 10 = 40.
    struct Case {
        bool scaleOne;
        float x, y;
        int left, top, bottom; // bottom -1: placed by its top
    } const cases[] = {
        // Half the width counts as the left half: left edge XY(60) right.
        {true, 1136, 700, 1196, 680, -1},
        {false, 1136, 700, 1166, 690, -1},
        // Near the bottom: above the finger, its bottom XY(20) over it.
        {true, 300, 30, 360, -1, 50},
        {false, 300, 30, 330, -1, 40},
    };
    for (Case const& c : cases) {
        // The scale has to be chosen before the hints are made and placed.
        if (c.scaleOne) scaleOne();
        makeHints(2272, 1408);
        point(c.x, c.y);
        show(text("HINT"));
        step();
        GUIBaseAlt const& hint = *shown();
        EXPECT_EQ(hint.getLeft(), c.left) << c.x << "," << c.y;
        if (c.top >= 0) {
            EXPECT_EQ(hint.getTop(), c.top);
        }
        if (c.bottom >= 0) {
            EXPECT_EQ(hint.getBottom(), c.bottom);
        }
        // Each case gets a new fixture, which also takes back scaleOne before a case at the other
        // scale. The last SetUp is matched by the TearDown the test framework calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(HintsTest, RightOfTheMiddleTheHintHangsLeftOfTheFingerAndATallOneSitsAtTheBottom) {
    scaleOne();
    makeHints(2272, 300);
    point(2000, 150);
    show(text("HINT"));
    step();
    // 2000 lies right of the middle at 1136, so the right edge is set instead of the left, 20
    // before the finger: 1980. The top is again 20 below it, 150 - 20 = 130.
    EXPECT_EQ(shown()->getRight(), 1980);
    EXPECT_EQ(shown()->getTop(), 130);

    // No room above or below: its bottom at XY(20).
    shown()->setIsAutoHeight(false);
    // 400 is more than the whole view's 300, so the hint fits neither below the finger nor above
    // it.
    shown()->setHeight(400);
    shown()->repositionByMousePosition(20, 60, 20);
    EXPECT_EQ(shown()->getBottom(), 20);
}

TEST_F(HintsTest, APushedHintOutlivesItsWidget) {
    makeHints(64, 64);
    auto button = GUIWidget::widget();
    button->setAltData(text("PUSHED"));
    gui->addWidget(button);
    // Hands the push in directly, without touch or queue, so the hint is up as soon as the call
    // returns.
    gui->onWidgetAction(button.get(), -119, EvtWidgetPush, {});
    ASSERT_NE(shown(), nullptr);
    gui->removeWidget(button);
    // Drops the test's own reference after the frame's, so that the hint cannot lean on a widget
    // that is still held here.
    button.reset();
    EXPECT_NE(shown(), nullptr);
}

// Puts the player at level 10 with 6200 points, between a level that starts at 5000 and one at
// 8000. A hint therefore starts at 1200 of 3000. The user is shared between tests, so the old
// level and points are kept and put back.
class ExpHint : public HintsTest {
protected:
    void SetUp() override {
        HintsTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setLevels(AmfLongMap<Level>(object({
            {"10", object({{"id", 10}, {"level", 10}, {"exp", 5000}})},
            {"11", object({{"id", 11}, {"level", 11}, {"exp", 8000}})},
        })));
        UserVO& user = World::sharedInstance().user();
        saved_ = {user.getLevel(), user.getExp()};
        user.setLevel(10);
        user.setExp(6200);
        makeHints(64, 64);
        // Sends out the events the setters above caused, so that none of them refreshes a hint the
        // test shows later.
        drain();
    }
    void TearDown() override {
        // TearDown runs even after a skipped SetUp; then gui is empty and saved_ was never filled,
        // and writing it back would overwrite the user with zeros.
        if (gui) {
            World::sharedInstance().user().setLevel(saved_.first);
            World::sharedInstance().user().setExp(saved_.second);
            drain();
        }
        HintsTest::TearDown();
    }
    // Needs a shown hint; one of another class makes the cast throw std::bad_cast, which fails the
    // test.
    GUIExpAlt& hint() { return dynamic_cast<GUIExpAlt&>(*shown()); }

private:
    std::pair<int, int> saved_;
};

TEST_F(ExpHint, ShowsTheStepAndFollowsItsOwnLadderOnly) {
    show({{"type", std::string("exp")}});
    EXPECT_EQ(hint().getTitleLabel()->getString(), "10 уровень");
    // 6200 - 5000 = 1200 of the 3000 between the levels is 40 percent, and 8000 - 6200 = 1800 are
    // left to earn.
    EXPECT_EQ(hint().getBar()->getProgress(), 40);
    EXPECT_EQ(hint().getBar()->getTextLabel()->getString(), "1.2k/3.0k");
    EXPECT_EQ(hint().getDescriptionLabel()->getString(),
              "До получения следующего 11 уровня необходимо заработать 1800 очков опыта");

    // The honour ladder's events do not reach an experience hint.
    World::sharedInstance().user().setExp(6500);
    // The user already has 6500 points, so a hint that wrongly answered 107 would jump to 50 here.
    // The bar staying at 40 shows that it did not read them again.
    Model::sharedInstance()->dispatchEvent(Evt(107), {});
    EXPECT_EQ(hint().getBar()->getProgress(), 40);
    drain(); // 104 from the player model
    EXPECT_EQ(hint().getBar()->getProgress(), 50);
}

TEST_F(ExpHint, ProgressIsCutExactly) {
    // Both the bar and the caption cut instead of rounding: 2999 of 3000 is 99 and "2.9k", not 100
    // and "3.0k". 870 of 3000 is exactly 29, but 0.29 * 100 in double precision lies just below it
    // and would be cut to 28.
    struct Case {
        int exp, progress;
        char const* caption;
    } const cases[] = {
        {5000, 0, "0/3.0k"}, {7999, 99, "2.9k/3.0k"}, {5870, 29, "870/3.0k"}};
    for (Case const& c : cases) {
        World::sharedInstance().user().setExp(c.exp);
        drain();
        show({{"type", std::string("exp")}});
        EXPECT_EQ(hint().getBar()->getProgress(), c.progress) << c.exp;
        EXPECT_EQ(hint().getBar()->getTextLabel()->getString(), c.caption) << c.exp;
    }
}

TEST_F(HintsTest, HonourHintsShowTheirLadderAndItsPlaceholderPicture) {
    World& world = World::sharedInstance();
    // Neither rank has a bigIcon, so both sides of the hint have to fall back to the placeholder.
    world.setRanks(AmfLongMap<Rank>(object({
        {"1", object({{"id", 1}, {"honor", 0}, {"title", "SCOUT"}})},
        {"2", object({{"id", 2}, {"honor", 400}, {"title", "GUARD"}})},
    })));
    // A single rank makes the player's rank the top one: there is no next title to name and no
    // next picture to show.
    world.setRanks2(AmfLongMap<Rank2>(object({
        {"1", object({{"id", 1}, {"honor", 0}, {"title", "HERO"}, {"bigIcon", "static/h.png"}})},
    })));
    UserVO& user = world.user();
    std::pair<int, int> const saved{user.getRank(), user.getHonor()};
    std::pair<int, int> const saved2{user.getRank2(), user.getHonor2()};
    user.setRank(1);
    user.setHonor(116);
    user.setRank2(1);
    makeHints(64, 64);
    drain();

    show({{"type", std::string("rank")}});
    auto& rank = dynamic_cast<GUIExpAlt&>(*shown());
    EXPECT_EQ(rank.getTitleLabel()->getString(), "SCOUT");
    // 116 of the 400 points to GUARD is 29 percent, which leaves 284 for the description.
    EXPECT_EQ(rank.getBar()->getProgress(), 29);
    EXPECT_EQ(rank.getBar()->getTextLabel()->getString(), "116/400");
    EXPECT_EQ(rank.getDescriptionLabel()->getString(),
              "До получения следующего звания \"GUARD\" необходимо заработать 284 очков доблести");
    EXPECT_EQ(rank.getLeftIcon()->getImageName(), "static/data/gui/toppanel/questionPurple.png");
    EXPECT_EQ(rank.getRightIcon()->getImageName(), "static/data/gui/toppanel/questionPurple.png");

    // The top of the second ladder: its own picture, the placeholder beside.
    show({{"type", std::string("rank2")}});
    auto& rank2 = dynamic_cast<GUIExpAlt&>(*shown());
    EXPECT_EQ(rank2.getLeftIcon()->getImageName(), "static/h.png");
    EXPECT_EQ(rank2.getRightIcon()->getImageName(), "static/data/gui/toppanel/questionOrange.png");
    EXPECT_EQ(rank2.getDescriptionLabel()->getString(), "");

    // The user outlives the test, so its values go back, and the drain keeps their events from
    // reaching a later one.
    user.setRank(saved.first);
    user.setHonor(saved.second);
    user.setRank2(saved2.first);
    user.setHonor2(saved2.second);
    drain();
}

TEST_F(HintsTest, TimerCountsDownThenShowsItsEnd) {
    makeHints(64, 64);
    // The end is judged from the exact remainder, before it is cut to whole seconds. Half a second
    // left is shown as 0 but still counts down, while -0.1, which would also be cut to 0, is
    // already over. 1e300 fits no int and has to be clamped before it is turned into text.
    struct Case {
        double left;
        std::string label;
    } const cases[] = {
        {3725, "IN " + Utils::secondsToStr(3725, false, 2)},
        {0.5, "IN " + Utils::secondsToStr(0, false, 2)},
        {-0.1, "DONE"},
        {1e300, "IN " + Utils::secondsToStr(Utils::toIntClamped(1e300), false, 2)},
    };
    for (Case const& c : cases) {
        show({{"type", std::string("timer")},
              {"text", std::string("IN %s")},
              {"finishText", std::string("DONE")},
              {"finishTime", now + c.left}});
        EXPECT_EQ(dynamic_cast<GUITimerAlt&>(*shown()).getLabel()->getString(), c.label) << c.left;
    }
    // No end time: long over, the default text.
    show({{"type", std::string("timer")}});
    EXPECT_EQ(dynamic_cast<GUITimerAlt&>(*shown()).getLabel()->getString(), "Таймер");
}

TEST_F(HintsTest, TextHintGrowsWithItsTextThenWraps) {
    scaleOne();
    makeHints(2272, 1408);
    show(text("AB"));
    auto* view = dynamic_cast<GUIFrame*>(shown()->getWidgets().front().get());
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->getWidth(), GUITextAlt::kWrapWidth);
    EXPECT_EQ(shown()->getWidth(), view->getWidth() + 32);

    // The space between the two runs gives the wrapping a place to break.
    show(text(std::string(200, 'A') + " " + std::string(200, 'B')));
    // Fetched again because the second show replaced the hint, and the old pointer belonged to the
    // one before.
    view = dynamic_cast<GUIFrame*>(shown()->getWidgets().front().get());
    EXPECT_EQ(view->getWidth(), GUITextAlt::kWrapWidth);
    EXPECT_EQ(shown()->getWidth(), GUITextAlt::kWrapWidth + 32);
}

TEST_F(HintsTest, TaskHintListsMandatoryGoalsFirstAndStandsBesideItsRow) {
    World& world = World::sharedInstance();
    world.setTasks(AmfLongMap<Task>(object({{"1", object({{"id", 1}, {"title", "HUNT"}})}})));
    // Goals 12 and 13 share order 1, and 12 is optional. Sorting by order alone would put 12 ahead
    // of 11, but the expected order is 13, 11, 12: mandatory goals by their order, then the
    // optional one.
    world.setTaskGoals(AmfLongMap<TaskGoal>(object({
        {"11", object({{"id", 11}, {"order", 2}, {"description", "SECOND"}})},
        {"12", object({{"id", 12}, {"order", 1}, {"optional", true}, {"description", "EXTRA"}})},
        {"13", object({{"id", 13}, {"order", 1}, {"description", "WOLVES"}, {"goalHint", "KILLED"},
                       {"goalCounterHint", 10}})},
    })));
    core::Amf goals = object({});
    // Goal 11 is reached with a count of 0, so its green colour has to come from the flag; goal 13
    // supplies the 3 of "3/10".
    for (auto const& [id, count, reached] :
         {std::tuple{11, 0, true}, std::tuple{12, 0, false}, std::tuple{13, 3, false}})
        goals[std::to_string(id)] =
            object({{"taskGoalId", id}, {"count", count}, {"reached", reached}});
    UserVO& user = world.user();
    user.updateTask(TaskData(object({{"taskId", 1}, {"goals", goals}})));

    makeHints(64, 64);
    auto row = GUIFrame::frame(20, 10);
    row->setPosition(10, 30, AnchorLeft | AnchorBottom);
    gui->addWidget(row);
    // Passing the row makes the hint stand beside it instead of beside the finger.
    show({{"type", std::string("task")}, {"taskId", 1}}, row.get());
    GUIBaseAlt& hint = *shown();
    std::vector<GUILabel const*> found;
    labels(hint, found);
    std::vector<GUILabel const*> goalsShown;
    for (auto const* label : found)
        if (label->getString() != "HUNT") goalsShown.push_back(label);
    ASSERT_EQ(goalsShown.size(), 3u);
    // Labels are collected in the order of the widget tree, so they are sorted by height on
    // screen, the highest first, to compare what a player would read.
    std::sort(goalsShown.begin(), goalsShown.end(),
              [](auto* a, auto* b) { return a->getTop() > b->getTop(); });
    EXPECT_EQ(goalsShown[0]->getString(), "WOLVES (KILLED: 3/10)");
    EXPECT_EQ(goalsShown[0]->getColor(), Gui::Default::Color("brown"));
    EXPECT_EQ(goalsShown[1]->getString(), "SECOND");
    EXPECT_EQ(goalsShown[1]->getColor(), Gui::Default::Color("green"));
    EXPECT_EQ(goalsShown[2]->getString(), "EXTRA");
    EXPECT_EQ(goalsShown[2]->getColor(), (engine::Color3B{51, 51, 51}));
    // Once, beside the row: its left edge 8 right of the row, on its middle.
    EXPECT_EQ(hint.getLeft(), 30 + 8);
    EXPECT_NEAR((hint.getTop() + hint.getBottom()) / 2.0, 35, 1); // an odd height rounds
    // Moving the finger and running an update must not pull the hint away, because it belongs to
    // the row.
    point(5, 5);
    step();
    EXPECT_EQ(hint.getLeft(), 38);

    user.reset("test"); // the quests go with the rest, as at start
}

TEST_F(HintsTest, HealthHintsReadTheirSourceEveryFrame) {
    makeHints(64, 64);
    show({{"type", std::string("userIcon")}});
    auto* heal = dynamic_cast<GUIHealAlt*>(shown());
    EXPECT_EQ(heal->getHealthLabel()->getString(), "Здоровье: 0/0"); // no panel yet
    EXPECT_FALSE(heal->getManaLabel()->getIsVisible());

    // The panel is off the scene: its values stay as set.
    auto panel = GUIPersPanel::persPanel();
    panel->setMaxHP(90);
    panel->setHP(40);
    // The hint is already on screen when the panel appears, so it has to look the panel up on each
    // update and not once when it is built.
    slots().persPanel = panel;
    step();
    EXPECT_EQ(heal->getHealthLabel()->getString(), "Здоровье: 40/90");
    panel->setHP(35);
    step();
    EXPECT_EQ(heal->getHealthLabel()->getString(), "Здоровье: 35/90");
    slots().persPanel.reset();

    auto fighter = std::make_shared<FightUserVO>();
    fighter->setId(7);
    fighter->setHp(120);
    fighter->setMaxHp(200);
    fighter->setMp(0);
    fighter->setMaxMp(0);
    FightModel::shared()->getUsers().addUser(fighter);
    show({{"type", std::string("fightUser")}, {"persId", 7}, {"nick", std::string("ORC")}});
    // The earlier pointer went with the replaced hint, so it has to be taken anew.
    heal = dynamic_cast<GUIHealAlt*>(shown());
    EXPECT_EQ(heal->getCaptionLabel()->getString(), "ORC");
    EXPECT_EQ(heal->getHealthLabel()->getString(), "Здоровье: 120/200");
    // A maximum of 0 means there is no mana to show; the line appears below once the fighter has 5
    // of 30.
    EXPECT_FALSE(heal->getManaLabel()->getIsVisible());
    fighter->setMp(5);
    fighter->setMaxMp(30);
    step();
    EXPECT_TRUE(heal->getManaLabel()->getIsVisible());
    EXPECT_EQ(heal->getManaLabel()->getString(), "Мана: 5/30");
    // The local pointer still keeps the fighter alive, so 0/0 on the next update shows that the
    // hint asks the model again and keeps no fighter of its own.
    FightModel::shared()->clear();
    step();
    EXPECT_EQ(heal->getHealthLabel()->getString(), "Здоровье: 0/0");
}

// Blocks of a fixed size that record what they are asked.
class FakeBlocks : public HintBlocks {
public:
    std::shared_ptr<GUIWidget> shipInfoBlock(int width) override {
        auto block = GUIFrame::frame(width, 20);
        return block;
    }
    void setShipData(GUIWidget&, int tplId, std::string const& shipId) override {
        // One entry for each fill, so the length of the list counts the refreshes and the text
        // shows which ship was asked for.
        fills.push_back(std::to_string(tplId) + ":" + shipId);
    }
    std::shared_ptr<GUIWidget> instAltFrame(std::vector<int> const& ids) override {
        instIds = ids;
        return GUIFrame::frame(30, 10);
    }
    std::vector<std::string> fills;
    std::vector<int> instIds;
};

TEST_F(HintsTest, ShipHintRefillsForItsOwnShipAndInstancesKeepTheirOrder) {
    makeHints(64, 64);
    auto blocks = std::make_shared<FakeBlocks>();
    // The blocks have to be installed before the hint is shown, since building it already makes
    // the first fill.
    HintBlocks::install(blocks);
    show({{"type", std::string("ship")}, {"shipTplId", 3}, {"shipId", std::string("s1")}});
    EXPECT_EQ(blocks->fills, (std::vector<std::string>{"3:s1"}));
    Model::sharedInstance()->dispatchEvent(Evt(235), {{"shipId", std::string("other")}});
    Model::sharedInstance()->dispatchEvent(Evt(242), {{"shipId", std::string("s1")}});
    Model::sharedInstance()->dispatchEvent(Evt(236), {{"shipId", std::string("s1")}});
    // The three events add a single fill: 235 names another ship, and the two that name s1 lead to
    // one refresh between them, not two.
    EXPECT_EQ(blocks->fills, (std::vector<std::string>{"3:s1", "3:s1"}));

    // The ids are out of order on purpose, so that any sorting on the way to the block would show.
    show({{"type", std::string("inst")}, {"instIds", testing_support::dense({12, 7, 30})}});
    EXPECT_EQ(blocks->instIds, (std::vector<int>{12, 7, 30}));
}

} // namespace
