// Money's two wire forms, the window steps of a tutorial, and the choice of
// the clan window over the clan's web page.
#include "support/AmfValues.h"

#include "messages/records/SkillRecords.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using core::Amf;
using testing_support::null;
using testing_support::object;

namespace {

// Records are built straight from message values or from a step text, without the event factory,
// and read back through their getters. The cases concentrate on what happens to input that is
// missing, mistyped or out of range. Tutorial builds on ModuleAction, since each piece of its
// moduleParams text becomes one step, so the rules shown for a single step hold for the pieces as
// well.
TEST(SkillRecordsTest, MoneyReadsOneAndTwoAndWritesNames) {
    struct Case {
        Amf in;
        int game;
        int real;
    } const cases[] = {
        {object({{"1", 10}, {"2", 3}}), 10, 3},
        {object({{"2", 7}}), 0, 7},
        {object({{"gameCoins", 5}, {"realCoins", 6}}), 0, 0}, // the written form is not read
        {object({{"1", "12"}, {"2", 2.9}}), 12, 2},
        {object({{"1", null()}}), 0, 0},
        {Amf(4), 0, 0},
    };
    // The input is printed on failure because the cases share these two checks. Number texts are
    // converted and fractions cut off, so "12" gives 12 and 2.9 gives 2.
    for (auto const& c : cases) {
        Money money(c.in);
        EXPECT_EQ(money.getGameCoins(), c.game) << c.in.dump();
        EXPECT_EQ(money.getRealCoins(), c.real) << c.in.dump();
    }

    Money money(object({{"1", 10}, {"2", 3}}));
    // Writing uses other keys than reading, so this value cannot be fed back into Money: both
    // amounts would come out as 0.
    Amf written = money;
    EXPECT_EQ(written.assocSize(), 2);
    EXPECT_EQ(written["gameCoins"].type(), Amf::TypeInteger);
    EXPECT_EQ(static_cast<int>(written["gameCoins"]), 10);
    EXPECT_EQ(static_cast<int>(written["realCoins"]), 3);
}

TEST(SkillRecordsTest, ModuleActionTakesEachKeyUpToItsStop) {
    // Blanks around keys and values are dropped, and a comma ends a value whether or not a blank
    // follows it.
    ModuleAction step(" initial: a , target: b,action:open,module: bag ,state:s, delay: 1.5 ");
    EXPECT_EQ(step.getInitial(), "a");
    EXPECT_EQ(step.getTarget(), "b");
    EXPECT_EQ(step.getAction(), "open");
    EXPECT_EQ(step.getModule(), "bag");
    EXPECT_EQ(step.getState(), "s");
    EXPECT_FLOAT_EQ(step.getDelay(), 1.5f);

    // Texts are replaced even by empty ones; the delay only by a given one.
    step.setData("module: shop");
    EXPECT_EQ(step.getModule(), "shop");
    EXPECT_EQ(step.getInitial(), "");
    // The second text has no delay, so the 1.5 from the first one remains.
    EXPECT_FLOAT_EQ(step.getDelay(), 1.5f);

    EXPECT_FLOAT_EQ(ModuleAction("module: x").getDelay(), 0.0f);
    // A delay that is not a number counts as 0, the same as one that was not given.
    EXPECT_FLOAT_EQ(ModuleAction("delay: soon").getDelay(), 0.0f);
}

TEST(SkillRecordsTest, DelayBeyondFloatRangeIsInfinite) {
    // 1e39 fits a double but lies above the largest float, about 3.4e38.
    EXPECT_TRUE(std::isinf(ModuleAction("delay: 1e39").getDelay()));
    // The infinity check passes for either sign, so the sign is tested separately.
    EXPECT_LT(ModuleAction("delay: -1e300").getDelay(), 0.0f);
    EXPECT_TRUE(std::isinf(ModuleAction("delay: -1e300").getDelay()));
}

// Reduces the steps to their module names, in order, so that a whole tutorial can be compared in
// one line.
std::vector<std::string> modules(Tutorial const& tutorial) {
    std::vector<std::string> names;
    for (ModuleAction const& step : tutorial.getModuleActions()) names.push_back(step.getModule());
    return names;
}

TEST(SkillRecordsTest, TutorialStepsArePiecesClosedByBraces) {
    Tutorial two(object({{"moduleParams", "{module: bag}{module: shop, delay: 1.5}"}}));
    ASSERT_EQ(modules(two), (std::vector<std::string>{"bag", "shop"}));
    // A step does not take over values from its neighbours: the first has no delay of its own and
    // reads 0.
    EXPECT_FLOAT_EQ(two.getModuleActions().front().getDelay(), 0.0f);
    EXPECT_FLOAT_EQ(two.getModuleActions().back().getDelay(), 1.5f);

    // The last piece counts without its brace; empty pieces are steps too.
    EXPECT_EQ(modules(Tutorial(object({{"moduleParams", "{module: a} {module: b"}}))),
              (std::vector<std::string>{"a", "b"}));
    // Two closing braces make two steps, although there is nothing but a blank between them. No
    // third step follows, as no text is left after the last brace.
    EXPECT_EQ(modules(Tutorial(object({{"moduleParams", "} }"}}))),
              (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(Tutorial(object({{"moduleParams", ""}})).getModuleActions().empty());
    EXPECT_TRUE(Tutorial(object({})).getModuleActions().empty());
    EXPECT_TRUE(Tutorial().getModuleActions().empty());
    EXPECT_EQ(Tutorial(object({{"moduleParams", "{module: a}"}, {"title", "T"}})).get<0>(), "T");
}

TEST(SkillRecordsTest, ClanWindowUnlessClanSupportIsEmpty) {
    using Content::Settings::isNeedShowClanWindowInsteadWebViewWithClanPage;
    EXPECT_TRUE(isNeedShowClanWindowInsteadWebViewWithClanPage(Settings(object({}))));
    EXPECT_TRUE(isNeedShowClanWindowInsteadWebViewWithClanPage(
        Settings(object({{"inGameClanSupport", "yes"}}))));
    EXPECT_FALSE(isNeedShowClanWindowInsteadWebViewWithClanPage(
        Settings(object({{"inGameClanSupport", ""}}))));
    // A null setting acts like a missing one and not like an empty text.
    EXPECT_TRUE(isNeedShowClanWindowInsteadWebViewWithClanPage(
        Settings(object({{"inGameClanSupport", null()}}))));
}

TEST(SkillRecordsTest, TemplateRowsConvertMistypedKeys) {
    Skill skill(object({{"id", "3"}, {"groupId", 2.7}, {"visibility", "1"}, {"showK", "x"}}));
    // The fraction is cut off and not rounded, as 2.7 would round to 3.
    EXPECT_DOUBLE_EQ(skill.getId(), 3.0);
    EXPECT_EQ(skill.getGroupId(), 2);
    EXPECT_TRUE(skill.getVisibility());
    EXPECT_DOUBLE_EQ(skill.getShowK(), 0.0);
    QueueTeam team(object({{"title", 5}}));
    EXPECT_EQ(team.getTitle(), "5");
    EXPECT_EQ(team.getId(), 0);
}

} // namespace
