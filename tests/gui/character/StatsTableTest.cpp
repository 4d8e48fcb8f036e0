// The stats tables: the value forms of a skill (whole, percentage, spread),
// the bracketed difference of a comparison row with its colour and weight,
// the pairs compareSkills and mergeSkills build, and the order of tables
// and rows (ascending group id and title from the top).
#include "gui/character/CharacterTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/StatsViewImmutable.h"

namespace {

using namespace charactertest;

Skill skillOf(core::Amf const& amf) {
    return Skill(amf);
}

// The texts of a table's rows from the top, "title|value".
std::vector<std::string> rowsOf(GUIStatsTableView const& table) {
    std::vector<std::string> out;
    auto const& rows = table.getTable()->getWidgets();
    // Rows are stored from the bottom up, so walking backwards gives the reading order on screen.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        auto const* row = dynamic_cast<GUIFrame const*>(it->get());
        std::string text;
        for (auto const& cell : row->getWidgets()) {
            auto const* frame = dynamic_cast<GUIFrame const*>(cell.get());
            auto const* label = dynamic_cast<GUILabel const*>(frame->getWidgets().at(0).get());
            // The label sits inside a frame of its own, one per cell. The bar goes in once some
            // text is there, so "Сила" and "1" give "Сила|1", and an empty first cell would leave
            // no bar at all.
            text += (text.empty() ? "" : "|") + label->getString();
        }
        out.push_back(text);
    }
    return out;
}

// Cell 0 of a row is the title and cell 1 the value. The reference points into the table, so the
// table must outlive it; a row number past the end throws from at().
GUILabel const& valueLabel(GUIStatsTableView const& table, std::size_t rowFromBottom) {
    auto const* row =
        dynamic_cast<GUIFrame const*>(table.getTable()->getWidgets().at(rowFromBottom).get());
    auto const* cell = dynamic_cast<GUIFrame const*>(row->getWidgets().at(1).get());
    return *dynamic_cast<GUILabel const*>(cell->getWidgets().at(0).get());
}

class StatsTableTest : public CharacterTest {};

TEST_F(StatsTableTest, ValuesShowWholePercentOrSpread) {
    struct Case {
        core::Amf skill;
        double value;
        char const* text;
    };
    // Whole values are cut towards zero, so -3.5 gives -3 and not -4, and 1e300 stops at the
    // largest int. A percentage is multiplied by showK: 0.05 * 100 = 5.00. A spread of 0.25 around
    // 100 runs from 100 * 0.75 to 100 * 1.25. Without "percent", showK changes nothing and 7 stays
    // 7.
    Case const cases[] = {
        {object({{"title", "a"}}), 12.9, "12"},
        {object({{"title", "a"}}), -3.5, "-3"},
        {object({{"title", "a"}, {"percent", true}, {"showK", 100.0}}), 0.05, "5.00 %"},
        {object({{"title", "a"}, {"showRange", 0.25}}), 100, "75 - 125"},
        {object({{"title", "a"}, {"showK", 10.0}}), 7, "7"},
        {object({{"title", "a"}}), 1e300, "2147483647"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GUIStatsTableView::formatValue(skillOf(c.skill), c.value), c.text);
    }
}

TEST_F(StatsTableTest, ComparisonRowsShowTheDifferenceColouredAndBold) {
    struct Case {
        double before, after;
        char const* text;
        bool bold;
        engine::Color3B colour;
    };
    engine::Color3B const title = Gui::Default::Color("title");
    // The bracket holds after minus before. The value in front is cut to a whole number while the
    // difference keeps its fraction: 12.5 - 10 shows as +2.5. Equal values drop the bracket and
    // fall back to the title colour and the normal font.
    Case const cases[] = {
        {10.0, 12.5, "10(+2.5)", true, {67, 95, 0}},
        {3, 1, "3(-2)", true, Gui::Default::Color("redred")},
        {4, 4, "4", false, title},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        auto table = GUIStatsTableView::tableView("", false);
        table->setData({GUIStatsTableView::Stat({c.before, c.after},
                                                skillOf(object({{"title", "Сила"}})), 1)});
        // The rows are read after refresh(), which follows setData(); with a single Stat the value
        // is in row 0, whichever end is counted from.
        table->refresh(false);
        GUILabel const& value = valueLabel(*table, 0);
        EXPECT_EQ(value.getString(), c.text);
        EXPECT_EQ(value.getFontFile(),
                  c.bold ? "static/data/font/normal_bold.fnt" : "static/data/font/normal.fnt");
        EXPECT_EQ(value.getColor().r, c.colour.r);
        EXPECT_EQ(value.getColor().g, c.colour.g);
        EXPECT_EQ(value.getColor().b, c.colour.b);
    }
}

TEST_F(StatsTableTest, CompareSkillsShowsOwnValueAndTheDifference) {
    // The second number of a pair is not the other player's value but the own value plus the lead
    // over the other: for "a" 5 + (5 - 3) = 7, for "b" 0 + (0 - 2) = -2. A comparison row then
    // shows second minus first, which is that lead. A skill that only the other player has counts
    // as 0 here.
    auto const pairs = StatsViewImmutable::compareSkills(AmfMap<double>{{"a", 5}},
                                                         AmfMap<double>{{"a", 3}, {"b", 2}});
    EXPECT_EQ(pairs, (StatsViewImmutable::Stats{{"a", {5, 7}}, {"b", {0, -2}}}));
    World::sharedInstance().setSkills(
        AmfMap<Skill>(object({{"a", skill("a", "А", 1)}, {"b", skill("b", "Б", 1)}})));
    auto view = StatsViewImmutable::statsView(pairs, {100, 50}, false, false, false);
    ASSERT_EQ(view->getWidgetCount(), 1);
    auto const& table = dynamic_cast<GUIStatsTableView const&>(*view->getWidgets()[0]);
    EXPECT_EQ(rowsOf(table), (std::vector<std::string>{"А|5(+2)", "Б|0(-2)"}));

    AmfMap<double> const before{{"a", 1}, {"c", 2}}, after{{"a", 4}};
    // "a" goes from 1 to 4, a delta of 3. "c" is gone from the later map and gives 0 instead of
    // -2, so a missing skill does not read as a loss.
    EXPECT_EQ(StatsViewImmutable::getSkillsDelta("a", before, after), 3);
    EXPECT_EQ(StatsViewImmutable::getSkillsDelta("c", before, after), 0) << "missing in after";
    // The keys come from the first map alone: "c" is not added. "a" becomes 10 and 10 + 3 = 13,
    // while "d", which neither map knows, has a delta of 0 and so two equal numbers.
    EXPECT_EQ(StatsViewImmutable::mergeSkills(AmfMap<double>{{"a", 10}, {"d", 1}}, before, after),
              (StatsViewImmutable::Stats{{"a", {10, 13}}, {"d", {1, 1}}}));
}

TEST_F(StatsTableTest, TablesGoByGroupAndRowsByTitleFromTheTop) {
    // Five values go in but three rows come out: "hidden" and "unknown" get no row. The keys are
    // not in title order, so the sorted rows cannot come from the input by chance.
    AmfMap<double> const values{
        {"str", 1}, {"agi", 2}, {"armor", 3}, {"hidden", 4}, {"unknown", 5}};
    auto view = StatsViewImmutable::statsView(values, {100, 50}, true, false, false);
    ASSERT_EQ(view->getWidgetCount(), 2) << "one table per group with a row";
    // The child list holds the tables bottom first: group 2, then group 1.
    auto const& low = dynamic_cast<GUIStatsTableView const&>(*view->getWidgets()[0]);
    auto const& high = dynamic_cast<GUIStatsTableView const&>(*view->getWidgets()[1]);
    EXPECT_EQ(rowsOf(high), (std::vector<std::string>{"Ловкость|2", "Сила|1"}));
    EXPECT_EQ(rowsOf(low), (std::vector<std::string>{"Броня|3"}));
    EXPECT_EQ(high.getWidgetCount(), 2) << "a titled table has its header";

    // A group the table does not know keeps an empty title.
    World::sharedInstance().setSkillGroups({});
    // The same values still give their tables, but without the header, so each has one child where
    // the titled one had two.
    auto untitled = StatsViewImmutable::statsView(values, {100, 50}, true, false, false);
    for (auto const& table : untitled->getWidgets())
        EXPECT_EQ(dynamic_cast<GUIStatsTableView const&>(*table).getWidgetCount(), 1);

    // No values give an empty view, not a null one, so callers can read its child count.
    EXPECT_EQ(
        StatsViewImmutable::statsView(AmfMap<double>{}, {}, true, false, false)->getWidgetCount(),
        0);
}

TEST_F(StatsTableTest, TheDragonViewKeepsItsGroupsAndShowsTheValueAfter) {
    // The setting lists group 2 alone, which is why "str" of group 1 has no table although it has
    // a value.
    World::sharedInstance().setSettings(
        Settings(object({{"dragonCharGroup", object({{"0", 2}})}})));
    StatsViewImmutable::Stats const values{{"str", {1, 2}}, {"armor", {3, 5}}};
    auto view = StatsViewImmutable::statsView(values, {100, 50}, false, true, false);
    ASSERT_EQ(view->getWidgetCount(), 1);
    // "armor" goes from 3 to 5 and the row starts with 5, the value after; a comparison row would
    // start with 3. The bracket is the same +2 in both forms.
    EXPECT_EQ(rowsOf(dynamic_cast<GUIStatsTableView const&>(*view->getWidgets()[0])),
              (std::vector<std::string>{"Броня|5(+2)"}));
}

} // namespace
