// Interface defaults: named colours with the game data merged once, the font
// table and its fallback, and the room a layout leaves a widget.
#include "gui/core/Defaults.h"
#include "gui/GuiTestSupport.h"

namespace {

using C3 = engine::Color3B;

bool same(C3 const& a, C3 const& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// One process: the merge happens once, so the built-in rows are checked
// before it and the overrides after it, in one test.
TEST(DefaultsTest, ColoursBuiltInThenClientColoursMergedOnce) {
    EXPECT_TRUE(same(Gui::Default::Color("standart"), C3{73, 51, 26}));
    EXPECT_TRUE(same(Gui::Default::Color("textTutorial"), C3{255, 255, 255}));
    EXPECT_TRUE(same(Gui::Default::Color("darkOrange"), C3{255, 140, 0}));
    EXPECT_TRUE(same(Gui::Default::Color("noSuchColour"), C3{255, 255, 255}));
    // World has no client colours yet: nothing is merged by the lookups.
    EXPECT_TRUE(same(Gui::Default::Color("title"), C3{79, 50, 30}));

    ASSERT_TRUE(Gui::Default::Detail::mergeClientColors(
        {{"title", HtmlColor("#102030")}, {"freshName", HtmlColor("#0A0B0C")}}));
    EXPECT_TRUE(same(Gui::Default::Color("title"), C3{16, 32, 48}));
    EXPECT_TRUE(same(Gui::Default::Color("freshName"), C3{10, 11, 12}));
    EXPECT_TRUE(same(Gui::Default::Color("standart"), C3{73, 51, 26}));
    // Rows that arrive later are not seen.
    EXPECT_FALSE(Gui::Default::Detail::mergeClientColors({{"title", HtmlColor("#FFFFFF")}}));
    EXPECT_TRUE(same(Gui::Default::Color("title"), C3{16, 32, 48}));
}

TEST(DefaultsTest, FontTableAndItsFallback) {
    FontInfo const known = FontConfig("static/data/font/invert.fnt").getFontInfo();
    EXPECT_EQ(known.fontName, "Arial-BoldMT");
    EXPECT_TRUE(same(known.color, C3{92, 64, 51}));
    EXPECT_FALSE(known.outline);
    FontInfo const other = FontConfig("static/data/font/nothing.fnt").getFontInfo();
    EXPECT_EQ(other.fontName, "Zapfino");
    EXPECT_TRUE(same(other.color, C3{255, 25, 25}));
    EXPECT_EQ(FontConfig::m_fonts.size(), 20u);
    // The test language uses bitmap fonts: every one takes the bitmap scale,
    // 1.1 at the view scale of the table's first use (once per process, so
    // whichever test came first).
    if (!MorvikPlatforms::useTtfFonts()) {
        EXPECT_FLOAT_EQ(other.size, known.size);
    }
}

class LayoutRoomTest : public guitest::GuiTest {};

TEST_F(LayoutRoomTest, RoomAlongARowCountsTheSiblingsTheRowPlaces) {
    // Client width 500, spacing 10, two placed siblings of 100 and 150: 230.
    // A third sibling of 70 counts (or not) as the row layout places it.
    struct Case {
        char const* sibling;
        bool pinned, visible, hiddenFlag;
        int room;
    } const cases[] = {
        {"none", false, false, false, 230},
        {"placed", false, true, false, 150},
        {"pinned", true, true, false, 230},
        {"invisible", false, false, false, 230},
        // The hidden flag stops drawing and touches; the row still places it.
        {"hidden flag", false, true, true, 150},
    };
    for (Case const& c : cases) {
        auto row = GUIFrame::frame(500, 40);
        row->setLayout(GUIFrame::LayoutRow, 10);
        auto widget = GUIFrame::frame(10, 10);
        auto a = GUIFrame::frame(100, 10), b = GUIFrame::frame(150, 10);
        for (auto const& w : {widget, a, b}) row->addWidget(w);
        if (std::string(c.sibling) != "none") {
            auto third = GUIFrame::frame(70, 10);
            third->setIsPined(c.pinned);
            third->setIsVisible(c.visible);
            third->setIsHidden(c.hiddenFlag);
            row->addWidget(third);
        }
        ASSERT_EQ(row->getClientWidth(), 500);
        EXPECT_EQ(Gui::Layout::getWidgetMaxSizeWidth(widget.get()), c.room) << c.sibling;
        EXPECT_EQ(Gui::Layout::getWidgetMaxWidth(widget.get()), c.room) << c.sibling;
        EXPECT_EQ(Gui::Layout::getWidgetMaxHeight(widget.get()), row->getClientHeight());
    }
}

TEST_F(LayoutRoomTest, RoomNeverGoesBelowZero) {
    auto row = GUIFrame::frame(500, 40);
    row->setLayout(GUIFrame::LayoutRow, 10);
    auto widget = GUIFrame::frame(10, 10);
    auto wide = GUIFrame::frame(1000, 10);
    row->addWidget(widget);
    row->addWidget(wide);
    EXPECT_EQ(Gui::Layout::getWidgetMaxSizeWidth(widget.get()), 0);
    EXPECT_EQ(Gui::Layout::getWidgetMaxSizeWidth(nullptr), 0);
    EXPECT_EQ(Gui::Layout::getWidgetMaxSizeWidth(GUIFrame::frame(5, 5).get()), 0);
}

TEST_F(LayoutRoomTest, OtherLayoutsGiveNoRoom) {
    auto plain = GUIFrame::frame(300, 300);
    auto widget = GUIFrame::frame(40, 40);
    plain->addWidget(widget);
    Gui::Layout::setWidgetWidthToMax(widget.get());
    EXPECT_EQ(widget->getWidth(), 0);
    Gui::Layout::setWidgetWidthAndHeightToMax(nullptr);
}

} // namespace
