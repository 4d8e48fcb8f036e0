// The text look: its defaults, the font file picked from the face table for
// weight and outline, and the anchor flags of its alignments.
#include "gui/controls/TextDecoration.h"

#include <gtest/gtest.h>

namespace {

// Joined in front of both the name set and the name expected, so the case table can hold bare file
// names while the comparison runs on full paths.
constexpr char const* kDir = "static/data/font/";

TEST(TextDecorationTest, TheDefaultIsPlainWhiteNormalLeftCentredWithSmiles) {
    TextDecoration const d;
    EXPECT_EQ(d.fontFace, "static/data/font/normal.fnt");
    EXPECT_EQ(d.color, (engine::Color3B{255, 255, 255}));
    EXPECT_FALSE(d.bold);
    EXPECT_FALSE(d.outlined);
    EXPECT_EQ(d.align, 0);
    EXPECT_EQ(d.valign, 0);
    EXPECT_EQ(d.lineAnchor, 32);
    EXPECT_TRUE(d.allowSmiles);
    EXPECT_EQ(d.alignAsLayoutAnchor(), 6);
    ASSERT_EQ(TextDecoration::m_fonts.size(), 4u);
    EXPECT_EQ(TextDecoration::m_fonts[3].outlined, "static/data/font/huge_outlined.fnt");
}

TEST(TextDecorationTest, AnyFileOfAFaceSelectsItAndOutlinedBeatsBold) {
    struct Case {
        char const* set;
        bool bold, outlined;
        char const* picked;
    } const cases[] = {
        {"normal.fnt", true, false, "normal_bold.fnt"},
        {"normal.fnt", true, true, "normal_outlined.fnt"},
        {"huge_outlined.fnt", false, false, "huge.fnt"},
        {"large_bold.fnt", false, false, "large.fnt"},
        {"small_outlined.fnt", true, false, "small_bold.fnt"},
        {"small_gradient.fnt", true, true, "small_gradient.fnt"}, // outside the table: kept
    };
    for (Case const& c : cases) {
        TextDecoration d;
        // The face goes in first and the flags then choose among that face's files. Starting from
        // huge_outlined.fnt with both flags off therefore ends at huge.fnt, not at the file that
        // was set.
        d.setFontFace(std::string(kDir) + c.set).setBold(c.bold).setOutlined(c.outlined);
        EXPECT_EQ(d.fontFace, std::string(kDir) + c.picked) << c.set;
    }
    TextDecoration d;
    // The bold flag outlives the outlined one: while both are on the outlined file wins, and
    // taking outlined off uncovers bold again.
    d.setBold(true).setOutlined(true).setOutlined(false);
    EXPECT_EQ(d.fontFace, "static/data/font/normal_bold.fnt") << "back to the bold file";
    TextDecoration const made(true, "static/data/font/large.fnt", {1, 2, 3});
    EXPECT_EQ(made.fontFace, "static/data/font/large_bold.fnt");
    EXPECT_EQ(made.color, (engine::Color3B{1, 2, 3}));
}

TEST(TextDecorationTest, AlignmentsGiveTheirAnchorFlags) {
    // The results read as one horizontal bit plus one vertical bit: align 0, 1, 2 gives 4, 8, 1
    // and valign 0, 1, 2 gives 2, 16, 32. So (2, 1) is 1 + 16 = 17, and the out-of-range (5, 7)
    // falls back to the default pair, 4 + 2 = 6.
    struct Case {
        int align, valign, anchor;
    } const cases[] = {{0, 0, 6}, {2, 1, 17}, {1, 2, 40}, {5, 7, 6}, {1, 1, 24}, {2, 0, 3}};
    for (Case const& c : cases) {
        TextDecoration d;
        d.align = c.align;
        d.valign = c.valign;
        EXPECT_EQ(d.alignAsLayoutAnchor(), c.anchor) << c.align << "," << c.valign;
    }
}

} // namespace
