// The experience and honour bars of the top panel: progress and text from the
// ladders' tables, the level number and rank pictures, the width shared out,
// and the information page a push opens.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/hud/GUITopIndicators.h"
#include "support/AmfValues.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"

#include <string>

namespace {

using testing_support::object;

// Each test fills the ladder tables in World, sets the user's level and points, and has a bar
// recompute itself through an event or a direct updateExp(). Tables and user are both shared, so
// TearDown resets them for the next test.
class TopIndicatorsTest : public maintest::MainScreenTest {
protected:
    void TearDown() override {
        templates_test::resetWorldTables();
        World::sharedInstance().user().reset("test");
        maintest::MainScreenTest::TearDown();
    }
    // Level 1 starts at 0 and level 2 at nextExp, so on level 1 the step is nextExp long and the
    // user's experience is also the progress within it.
    static void levels(int nextExp) {
        World::sharedInstance().setLevels(AmfLongMap<Level>(object({
            {"1", object({{"id", 1}, {"level", 1}, {"exp", 0}})},
            {"2", object({{"id", 2}, {"level", 2}, {"exp", nextExp}})},
        })));
    }
};

TEST_F(TopIndicatorsTest, ExperienceShowsTheShareAndShortNumbersOfTheStep) {
    struct Case {
        int nextExp, exp, progress;
        char const* text;
    };
    // The share is rounded down: 1500 of 20000 is 7.5 and gives 7, 999 of 5000 is 19.98 and gives
    // 19. Numbers below 1000 stay whole; 5000 keeps a decimal as 5.0k, while 20000 becomes 20k.
    for (Case c : {Case{20000, 1500, 7, "1.5k/20k"}, Case{5000, 999, 19, "999/5.0k"},
                   Case{5000, 0, 0, "0/5.0k"}, Case{3, 2, 66, "2/3"}}) {
        levels(c.nextExp);
        auto bar = GUITopIndicator::topIndicator(GUITopIndicator::Exp);
        UserVO& user = World::sharedInstance().user();
        user.setLevel(1);
        user.setExp(c.exp);
        // The bar was made before the user's values were set, so this event is what brings it up
        // to date.
        Model::sharedInstance()->dispatchEvent(Evt(104), {});
        EXPECT_EQ(bar->getBar()->getProgress(), c.progress) << c.exp;
        EXPECT_EQ(bar->getBar()->getTextLabel()->getString(), c.text);
        EXPECT_EQ(bar->getLevelLabel()->getString(), "1");
    }
}

TEST_F(TopIndicatorsTest, TheTopLevelOrAFallenExperienceLeavesTheBarAsItWas) {
    levels(20000);
    auto bar = GUITopIndicator::topIndicator(GUITopIndicator::Exp);
    UserVO& user = World::sharedInstance().user();
    user.setLevel(1);
    user.setExp(1500);
    bar->updateExp();
    // The later checks compare against this state, so the test cannot go on without it.
    ASSERT_EQ(bar->getBar()->getProgress(), 7);

    // No record for level 3: only the number follows.
    user.setLevel(2);
    // More than the last threshold of 20000, yet without a next record there is no step to
    // measure, so bar and text keep their old values.
    user.setExp(30000);
    bar->updateExp();
    EXPECT_EQ(bar->getLevelLabel()->getString(), "2");
    EXPECT_EQ(bar->getBar()->getProgress(), 7);
    EXPECT_EQ(bar->getBar()->getTextLabel()->getString(), "1.5k/20k");

    // Below the current threshold, and a step of no size.
    World::sharedInstance().setLevels(AmfLongMap<Level>(object({
        {"1", object({{"id", 1}, {"level", 1}, {"exp", 100}})},
        {"2", object({{"id", 2}, {"level", 2}, {"exp", 100}})},
        {"3", object({{"id", 3}, {"level", 3}, {"exp", 200}})},
    })));
    // On level 1 the step runs from 100 to 100, which would mean a division by zero. On level 2 it
    // runs from 100 to 200, and 50 lies below its start, which would give -50 of 100. Both leave
    // the bar alone.
    for (int level : {1, 2}) {
        user.setLevel(level);
        user.setExp(50);
        bar->updateExp();
        EXPECT_EQ(bar->getBar()->getProgress(), 7) << level;
        EXPECT_EQ(bar->getBar()->getTextLabel()->getString(), "1.5k/20k");
    }
}

TEST_F(TopIndicatorsTest, HugeThresholdsNeitherOverflowNorWrapTheShare) {
    // The step is 4000000000 long, more than a 32-bit int holds, and the progress in it is 0 -
    // (-2000000000) = 2000000000. Multiplied by 100 that needs 64 bits or floating point; the
    // share comes out as 50.
    World::sharedInstance().setLevels(AmfLongMap<Level>(object({
        {"1", object({{"id", 1}, {"level", 1}, {"exp", -2000000000}})},
        {"2", object({{"id", 2}, {"level", 2}, {"exp", 2000000000}})},
    })));
    auto bar = GUITopIndicator::topIndicator(GUITopIndicator::Exp);
    UserVO& user = World::sharedInstance().user();
    user.setLevel(1);
    user.setExp(0);
    bar->updateExp();
    EXPECT_EQ(bar->getBar()->getProgress(), 50);
    EXPECT_EQ(bar->getBar()->getTextLabel()->getString(), "2.0G/4.0G");
}

TEST_F(TopIndicatorsTest, HonourBarsShowTheRankPictureOrTheirPlaceholder) {
    World& world = World::sharedInstance();
    // Rank 1 runs from 100 to 500, so 300 points are 200 of 400, or 50 percent. Its icon name is
    // empty, which selects the placeholder.
    world.setRanks(AmfLongMap<Rank>(object({
        {"1", object({{"id", 1}, {"honor", 100}, {"bigIcon", ""}})},
        {"2", object({{"id", 2}, {"honor", 500}})},
    })));
    // The second ladder has thresholds of its own. 5 of 10 gives 50 on its first rank, and only
    // its second rank names a picture.
    world.setRanks2(AmfLongMap<Rank2>(object({
        {"1", object({{"id", 1}, {"honor", 0}, {"bigIcon", ""}})},
        {"2", object({{"id", 2}, {"honor", 10}, {"bigIcon", "static/data/r2.png"}})},
        {"3", object({{"id", 3}, {"honor", 20}})},
    })));
    UserVO& user = world.user();
    user.setRank(1);
    user.setHonor(300);
    user.setRank2(1);
    user.setHonor2(5);
    auto honour = GUITopIndicator::topIndicator(GUITopIndicator::Honor);
    auto second = GUITopIndicator::topIndicator(GUITopIndicator::Honor2);
    // The honour bar shows its rank by a picture, so it is made without a level label.
    EXPECT_FALSE(honour->getLevelLabel());
    // 107 refreshes the honour bar and 110 the second one; 108 is used further down to refresh the
    // second bar again.
    Model::sharedInstance()->dispatchEvent(Evt(107), {});
    Model::sharedInstance()->dispatchEvent(Evt(110), {});
    EXPECT_EQ(honour->getRankPicture()->getImageName(),
              "static/data/gui/toppanel/questionPurple.png");
    EXPECT_EQ(honour->getBar()->getProgress(), 50);
    EXPECT_EQ(honour->getBar()->getTextLabel()->getString(), "200/400");
    EXPECT_EQ(second->getRankPicture()->getImageName(),
              "static/data/gui/toppanel/questionOrange.png");
    EXPECT_EQ(second->getBar()->getProgress(), 50);

    // The honour bar does not follow the second ladder's events.
    user.setRank2(2);
    // 15 lies halfway between the thresholds 10 and 20, so the share would still be 50. The
    // picture is what shows the change of rank.
    user.setHonor2(15);
    Model::sharedInstance()->dispatchEvent(Evt(108), {});
    EXPECT_EQ(second->getRankPicture()->getImageName(), "static/data/r2.png");
    EXPECT_EQ(honour->getBar()->getTextLabel()->getString(), "200/400");
    // An unknown kind is the second honour bar.
    EXPECT_EQ(getEventData<std::string>(GUITopIndicator::topIndicator(7)->getAltData(), "type", ""),
              "rank2");
}

TEST_F(TopIndicatorsTest, TheRowSharesItsWidthAmongTheThreeBars) {
    auto row = GUITopIndicators::topIndicators();
    row->resizeWidth(1000);
    // Three bars have two gaps between them. The paddings and gaps come off first, and the integer
    // division drops a remainder of up to 2 units.
    int const each =
        (1000 - row->getClientLeft() - row->getClientRight() - 2 * row->getLayoutSpace()) / 3;
    for (int kind : {1, 2, 3}) {
        auto const& indicator = row->getIndicator(kind);
        EXPECT_EQ(indicator->getKind(), kind);
        // An indicator's own paddings come off its third, and the bar inside fills the rest.
        EXPECT_EQ(indicator->getBar()->getWidth(),
                  each - indicator->getClientLeft() - indicator->getClientRight());
    }
    char const* const types[] = {"exp", "rank", "rank2"};
    // Kinds start at 1 and the array at 0, hence the shift by one.
    for (int kind : {1, 2, 3})
        EXPECT_EQ(getEventData<std::string>(row->getIndicator(kind)->getAltData(), "type", ""),
                  types[kind - 1]);
}

TEST_F(TopIndicatorsTest, APushOpensTheLadderPageOnlyWhenItHasAnAddress) {
    makeGui(64, 64);
    gui->setState(MainGUI::StateNormal);
    // The levels page has an address and the ranks page an empty one, so a record alone is not
    // enough to open a window.
    World::sharedInstance().setUrls(AmfMap<Url>(object({
        {"levels", object({{"code", "levels"}, {"url", "https://www.game.test/levels"}})},
        {"ranks", object({{"code", "ranks"}, {"url", ""}})},
    })));
    auto exp = GUITopIndicator::topIndicator(GUITopIndicator::Exp);
    auto honour = GUITopIndicator::topIndicator(GUITopIndicator::Honor);
    auto second = GUITopIndicator::topIndicator(GUITopIndicator::Honor2);
    // The two honour bars go first: once the experience bar has opened the window,
    // isWebWindowOpen() could no longer tell that they opened none.
    for (auto const& bar : {honour, second}) {
        bar->onWidgetAction(bar->getIcon().get(), 0, EvtWidgetPush, {});
        EXPECT_FALSE(gui->isWebWindowOpen()) << bar->getKind();
    }
    // An action other than a push from the same icon must be ignored.
    exp->onWidgetAction(exp->getIcon().get(), 0, EvtWidgetPush + 1, {});
    EXPECT_FALSE(gui->isWebWindowOpen());
    exp->onWidgetAction(exp->getIcon().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(gui->isWebWindowOpen());
}

} // namespace
