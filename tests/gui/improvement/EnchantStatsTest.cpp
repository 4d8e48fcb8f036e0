// The enchant summary and the skills table: the value forms of a skill, the
// rows' limit, colours and backgrounds, the order, dimming and stripes of
// the meta blocks, and the attribute requirements that make a meta inactive.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/improvement/GUIEnchants.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "messages/records/ItemInfoRecords.h"
#include "world/World.h"

#include <boost/any.hpp>
#include <iterator>

namespace {

using namespace improvementtest;

// A frame's children from the top (a column stacks its first child lowest).
std::vector<GUIWidget*> fromTop(GUIFrame const& frame) {
    // The children are walked backwards because the last one added stands highest. The pointers
    // are borrowed and last no longer than the frame's children.
    std::vector<GUIWidget*> out;
    auto const& children = frame.getWidgets();
    for (auto it = children.rbegin(); it != children.rend(); ++it) out.push_back(it->get());
    return out;
}

// "name|value" of each row of a table, from the top.
std::vector<std::string> rowsOf(GUIFrame const& table) {
    std::vector<std::string> out;
    for (GUIWidget* row : fromTop(table)) {
        auto const* frame = dynamic_cast<GUIFrame const*>(row);
        // A skill row is a frame with exactly two labels, name and value. Anything else, such as a
        // table's title, is passed over and does not appear in the result.
        if (!frame || frame->getWidgetCount() != 2) continue;
        auto const* name = dynamic_cast<GUILabel const*>(frame->getWidgets()[0].get());
        auto const* value = dynamic_cast<GUILabel const*>(frame->getWidgets()[1].get());
        if (name && value) out.push_back(name->getString() + "|" + value->getString());
    }
    return out;
}

GUILabel const& valueOf(GUIFrame const& row) {
    // The row must have a label as its second child; at() throws on a row with fewer than two.
    return *dynamic_cast<GUILabel const*>(row.getWidgets().at(1).get());
}

class EnchantStatsTest : public ImprovementTest {
protected:
    // The item carries installed metas for both rows of slots, while plan() below fills the first
    // row only.
    static ItemData itemWith(core::Amf enchants, core::Amf enchants2 = object({})) {
        return ItemData(object(
            {{"id", "sword"},
             {"itemTplId", 1},
             {"enchantsInfo", object({{"enchants", std::move(enchants)},
                                      {"enchants2", std::move(enchants2)}})}}));
    }
    static EnchantsInfo plan(core::Amf enchants) {
        return EnchantsInfo(object({{"enchants", std::move(enchants)}}));
    }
};

TEST_F(EnchantStatsTest, ValuesAreWrittenByTheSkillsRules) {
    struct Case {
        core::Amf skill;
        double value;
        int flags;
        char const* text;
    };
    // At most one decimal is written, and a zero one is dropped: 12.35 gives 12.3 and not 12.4,
    // 12.0 gives 12. showK multiplies, so 0.05 becomes 5; 0.29 * 100 falls just under 29 in a
    // double and must still read 29. A negative showK leaves 3 as it is. showRange 0.1 spreads 20
    // by a tenth each way, to 18 and 22.
    Case const cases[] = {
        {object({}), 12.35, 0, "12.3"},
        {object({}), 12.0, 0, "12"},
        {object({{"showK", 100.0}}), 0.05, 0, "5"},
        {object({{"showK", 100.0}}), 0.29, 0, "29"},
        {object({{"showRange", 0.1}}), 20, 0, "18 - 22"},
        {object({{"percent", true}}), 5, GUISkillsFrame::FlagPlus, "+5%"},
        {object({}), -1.5, 0, "-1.5"},
        {object({}), -0.5, 0, "-0.5"},
        {object({}), -3, 0, "-3"},
        {object({}), 0.04, 0, "0"},
        {object({}), 1e300, 0, "214748364.7"},
        {object({{"showK", -2.0}}), 3, 0, "3"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        // Two edges are easy to break here. -0.5 must keep its sign although its whole part is 0,
        // and 1e300 stops at the largest 32-bit integer taken as tenths, 2147483647 / 10 =
        // 214748364.7.
        EXPECT_EQ(GUISkillsFrame::formatValue(Skill(c.skill), c.value, c.flags), c.text);
    }
}

TEST_F(EnchantStatsTest, TableRowsSkipInvisibleSkillsAndStopAtTheLimit) {
    // Two of the four give no row: "hidden" is a skill marked invisible, and "unknown" is no skill
    // at all.
    AmfMap<double> const skills{{"agi", 2}, {"hidden", 9}, {"str", 3}, {"unknown", 1}};
    // The last argument is the row limit, and 0 means no limit.
    auto table = GUISkillsFrame::skillsFrame(300, skills, "", 0, 0);
    EXPECT_EQ(rowsOf(*table), (std::vector<std::string>{"Ловкость|2", "Сила|3"}));

    // The invisible skill before "str" does not use up the one row.
    EXPECT_TRUE(table->setSkills({{"hidden", 9}, {"str", 3}, {"zz", 1}}, "", 0, 1));
    EXPECT_EQ(rowsOf(*table), std::vector<std::string>{"Сила|3"});
    // Here both skills are visible, so the limit of 1 does cut: "agi" comes first and "str" is
    // dropped. Each setSkills() call replaces the earlier rows and does not add to them.
    EXPECT_TRUE(table->setSkills({{"agi", 1}, {"str", 2}}, "", 0, 1));
    EXPECT_EQ(rowsOf(*table), std::vector<std::string>{"Ловкость|1"});

    // With nothing to show the call returns false, and the row left from the call before is
    // removed as well.
    EXPECT_FALSE(table->setSkills({{"hidden", 1}}, "", 0, 0));
    EXPECT_EQ(table->getWidgetCount(), 0);
    // A title alone still fills the table.
    EXPECT_TRUE(table->setSkills({{"hidden", 1}}, "Огонь", 0, 0));
    EXPECT_EQ(table->getWidgetCount(), 1);
}

TEST_F(EnchantStatsTest, FlagsColourTheValuesAndTheEvenRowsBackgrounds) {
    AmfMap<double> const skills{{"agi", 1}, {"crit", 2}, {"str", 3}};
    struct Case {
        int flags;
        char const* valueColour;
        char const* nameColour;
        std::uint8_t opacity;
    };
    // 22 is 6 with 16 added, which turns the values from green to red and the names with them.
    // Adding 1 halves the opacity to 128; it also takes the green away but leaves the red.
    Case const cases[] = {
        {6, "green", "standart", 255},
        {1 | 6, "standart", "standart", 128},
        {22, "red", "red", 255},
        {1 | 22, "red", "red", 128},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.flags);
        auto table = GUISkillsFrame::skillsFrame(300, skills, "", c.flags | 32, 0);
        auto const rows = fromTop(*table);
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto const& row = *dynamic_cast<GUIFrame*>(rows[i]);
            EXPECT_EQ(valueOf(row).getColor(), Gui::Default::Color(c.valueColour));
            EXPECT_EQ(row.getWidgets()[0]->getColor(), Gui::Default::Color(c.nameColour));
            EXPECT_EQ(valueOf(row).getOpacity(), c.opacity);
            auto tile = row.getTileset(0);
            // Rows 0 and 2 have a background and row 1 has none. Once this holds, a null tile can
            // only mean an odd row, so the continue below hides no failure.
            ASSERT_EQ(tile != nullptr, i % 2 == 0) << i;
            if (!tile) continue;
            EXPECT_EQ(tile->getColor(), (engine::Color3B{242, 221, 198}));
            EXPECT_EQ(tile->getOpacity(), c.opacity);
        }
        // The middle row is "crit" with the value 2, written with both the plus and the percent
        // sign.
        EXPECT_EQ(valueOf(*dynamic_cast<GUIFrame*>(rows[1])).getString(), "+2%");
    }
    auto grey = GUISkillsFrame::skillsFrame(300, skills, "", 64, 0);
    EXPECT_EQ(dynamic_cast<GUIFrame*>(fromTop(*grey)[0])->getTileset(0)->getShaderName(),
              "blackandwhite");
}

TEST_F(EnchantStatsTest, SummaryListsPlannedThenInstalledMetasInAlternateStripes) {
    // 54 has only an invisible skill, so its table comes out empty; 53 has two skills and gives a
    // block of two rows.
    setTemplates({
        object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}}),
        meta(51, "Рубин", "a", object({{"str", 5}})),
        meta(52, "Сапфир", "b", object({{"agi", 2}})),
        meta(53, "Опал", "c", object({{"str", 1}, {"agi", 1}})),
        meta(54, "Пусто", "d", object({{"hidden", 1}})),
    });
    auto frame = GUIFrame::frame(400, 0);
    // The column layout is what stacks the blocks, and fromTop() depends on it for the order.
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    // An item with no metas and no plan adds nothing.
    GUIEnchants::fillEnchantsStats(*frame, itemWith(object({})), EnchantsInfo(), false, false,
                                   false);
    EXPECT_EQ(frame->getWidgetCount(), 0);

    // The empty meta block (54) is left out and keeps the stripe; the plan's
    // 0 entry and the unknown template are skipped.
    GUIEnchants::fillEnchantsStats(*frame, itemWith(object({{"a", 51}, {"b", 54}}), object({{"c", 52}})),
                                   plan(object({{"a", 53}, {"b", 0}, {"x", 999}})), false, false,
                                   false);
    auto const blocks = fromTop(*frame);
    // One block from the plan (53), one from the item's first table (51) and one from its second
    // (52).
    ASSERT_EQ(blocks.size(), 3u);
    struct Expect {
        std::vector<std::string> rows;
        std::uint8_t opacity;
        bool tinted;
        char const* valueColour;
    };
    // The stripe alternates over the blocks that are really added: 53 plain, 51 tinted, 52 plain.
    // Had the empty 54 counted, 52 would be tinted like 51. The planned block alone is dimmed to
    // 128 and has no green values.
    Expect const expected[] = {
        {{"Ловкость|+1", "Сила|+1"}, 128, false, "standart"},
        {{"Сила|+5"}, 255, true, "green"},
        {{"Ловкость|+2"}, 255, false, "green"},
    };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        auto const& block = *dynamic_cast<GUIFrame*>(blocks[i]);
        // The table is the block's only child here, without the title and notice that the last
        // test finds around it.
        ASSERT_EQ(block.getWidgetCount(), 1);
        auto const& table = *dynamic_cast<GUISkillsFrame*>(block.getWidgets()[0].get());
        EXPECT_EQ(rowsOf(table), expected[i].rows);
        auto const& row = *dynamic_cast<GUIFrame*>(fromTop(table)[0]);
        EXPECT_EQ(valueOf(row).getOpacity(), expected[i].opacity);
        EXPECT_EQ(valueOf(row).getColor(), Gui::Default::Color(expected[i].valueColour));
        // Compared as a bool, because a plain stripe has a background as well, just in another
        // colour.
        EXPECT_EQ(row.getTileset(0)->getColor() == (engine::Color3B{242, 221, 198}),
                  expected[i].tinted);
        EXPECT_FALSE(block.getIsTransparent());
        EXPECT_FALSE(block.getIsAltEnabled());
    }
    // Appended below what the frame held.
    auto caption = GUILabel::labelWithString("Улучшения", "static/data/font/normal.fnt", 0, 0, false);
    auto second = GUIFrame::frame(400, 0);
    second->addWidget(caption, 0, 0);
    GUIEnchants::fillEnchantsStats(*second, itemWith(object({{"a", 51}})), EnchantsInfo(), false,
                                   false, false);
    // The caption was added first and still has to be on top, that is, last among the children.
    // New blocks therefore go in ahead of the children already there.
    EXPECT_EQ(fromTop(*second).front(), caption.get());
}

TEST_F(EnchantStatsTest, UnmetRequirementsMakeAMetaInactive) {
    // "wisdom" is present with 0 and "magic" is not set; the cases below tell these apart from a
    // plain shortfall.
    World::sharedInstance().user().setAttrs({{"strength", 10}, {"wisdom", 0}});
    struct Case {
        core::Amf requirements;
        bool active;
    };
    // A value equal to the requirement is enough: 10 meets 10 and fails 11. An attribute that is 0
    // or absent fails even a requirement of 0. In the fourth case strength 10 meets 9, so wisdom
    // alone makes the meta inactive, and one failure is enough.
    Case const cases[] = {
        {object({}), true},
        {object({{"strength", 10}}), true},
        {object({{"strength", 11}}), false},
        {object({{"strength", 9}, {"wisdom", 0}}), false},
        {object({{"magic", 0}}), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(GUIEnchants::checkEnchantAttr(AmfMap<int>(cases[i].requirements)),
                  cases[i].active)
            << i;

    // The meta asks for strength 11 and the user has 10, so it is inactive. The tag in its title
    // is there for the mark-up check at the end.
    setTemplates({meta(51, "Рубин <b>", "a", object({{"str", 5}}), object({{"strength", 11}}))});
    auto frame = GUIFrame::frame(400, 0);
    ASSERT_TRUE(GUIEnchants::addEnchantInfo(*frame, *World::sharedInstance().getItemTplById(51),
                                            true, false, false, false, false));
    auto const& block = *dynamic_cast<GUIFrame*>(frame->getWidgets().at(0).get());
    auto const parts = fromTop(block);
    // From the top: the title, the skills table and the notice. The casts below depend on this
    // order.
    ASSERT_EQ(parts.size(), 3u);
    auto const* title = dynamic_cast<GUILabel*>(parts[0]);
    auto const* notice = dynamic_cast<GUILabel*>(parts[2]);
    ASSERT_TRUE(title && notice);
    EXPECT_EQ(title->getColor(), Gui::Default::Color("red"));
    EXPECT_EQ(notice->getString(), Morvik::translate("Мета не активна"));
    // parts[1] is the table and its element 0 the top row; the value there turns red together with
    // the title.
    EXPECT_EQ(valueOf(*dynamic_cast<GUIFrame*>(fromTop(*dynamic_cast<GUIFrame*>(parts[1]))[0]))
                  .getColor(),
              Gui::Default::Color("red"));
    EXPECT_NE(block.getTileset(0), nullptr);
    // The title is escaped in the hint's mark-up; an inactive meta's hint
    // names why instead of its description.
    std::string const hint = boost::any_cast<std::string>(block.getAltData().at("text"));
    // The hint sets the title in bold tags of its own, so this is the text that an unescaped
    // "Рубин <b>" would produce.
    EXPECT_EQ(hint.find("<b>Рубин <b></b>"), std::string::npos) << hint;
    EXPECT_EQ(hint.find("desc"), std::string::npos) << hint;
    EXPECT_NE(hint.find("{sys " + Morvik::translate("Мета не активна") + ",0xB10000}"),
              std::string::npos)
        << hint;
}

} // namespace
