/*
 * Checks HtmlColor as it moves between hex text, a plain integer, the engine's Color3B and AMF
 * values, with red in the highest of the three bytes. The last test covers Utils::colorFromString,
 * which uses the opposite byte order, so the two kinds of integer cannot be exchanged.
 */
#include "app/text/HtmlColor.h"

#include "amf/Amf.h"
#include "app/text/Utils.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlColorTest, ParsesHexText) {
    // Reading stops at the first character that is not a hex digit: "12g456" gives 0x12 and
    // "purple" gives 0. Seven digits are all read, giving a value wider than three bytes.
    struct Case {
        char const* text;
        int value;
    } const cases[] = {
        {"#FF8000", 0xFF8000},
        {"0x00FF00", 0x00FF00},
        {"FF0000", 0xFF0000},
        {"ff8000", 0xFF8000},
        {"#00ff7f", 0x00FF7F},
        {"#00ff7fzz", 0x00FF7F},
        {"12g456", 0x12},
        {"zzzzzz", 0},
        {"purple", 0},
        {"#FFF", 0},
        {"", 0},
        {"1234567", 0x1234567},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(static_cast<int>(HtmlColor(std::string(c.text))), c.value) << c.text;
    }
}

TEST(HtmlColorTest, ShortTextLeavesTheValueAndOtherTextReplacesIt) {
    HtmlColor color;
    // A non-zero start tells the two outcomes apart: text that is too short keeps the old value,
    // while text of sufficient length without hex digits sets 0.
    color.setColor(0x123456);
    color.parse("#FFF");
    EXPECT_EQ(static_cast<int>(color), 0x123456);
    color.parse("nothex");
    EXPECT_EQ(static_cast<int>(color), 0);
}

TEST(HtmlColorTest, FormatsUpperCaseZeroPadded) {
    HtmlColor const color(std::string("#00ff7f"));
    EXPECT_EQ(color.format(HtmlColor::Hash), "#00FF7F");
    EXPECT_EQ(color.format(HtmlColor::Hex0x), "0x00FF7F");
    EXPECT_EQ(color.format(HtmlColor::Digits), "00FF7F");
    // A value outside the enum falls back to the bare digits.
    EXPECT_EQ(color.format(static_cast<HtmlColor::Format>(7)), "00FF7F");
    EXPECT_EQ(static_cast<std::string>(color), "#00FF7F");
}

TEST(HtmlColorTest, ConvertsToAndFromTheEngineColour) {
    engine::Color3B const rgb = HtmlColor(std::string("#00ff7f"));
    EXPECT_EQ(rgb, (engine::Color3B{0, 255, 127}));

    HtmlColor const red(engine::Color3B{0x7E, 0x3B, 0x30});
    EXPECT_EQ(static_cast<int>(red), 0x7E3B30);
    EXPECT_EQ(red.format(HtmlColor::Hex0x), "0x7E3B30");
    EXPECT_EQ(static_cast<engine::Color3B>(red), (engine::Color3B{0x7E, 0x3B, 0x30}));
}

TEST(HtmlColorTest, ReadsAndWritesAmfText) {
    EXPECT_EQ(static_cast<int>(HtmlColor(core::Amf("#FF8000"))), 0xFF8000);
    EXPECT_EQ(static_cast<int>(HtmlColor(core::Amf(std::string("ff8000")))), 0xFF8000);
    // An integer goes through its decimal text.
    EXPECT_EQ(static_cast<int>(HtmlColor(core::Amf(255))), 0);
    // The digits of 1234567 are read as hex, giving 0x1234567, while "255" above is too short and
    // leaves 0.
    EXPECT_EQ(static_cast<int>(HtmlColor(core::Amf(1234567))), 0x1234567);
    EXPECT_EQ(static_cast<int>(HtmlColor(core::Amf())), 0);

    core::Amf const amf = HtmlColor("#00ff7f");
    EXPECT_EQ(amf.type(), core::Amf::TypeString);
    EXPECT_EQ(static_cast<std::string>(amf), "#00FF7F");
}

// Case is ignored, but nothing is trimmed, so "red " is unknown. An unknown name gives 0, which
// cannot be told from black.
TEST(HtmlColorTest, ColourNamesGiveRedInTheLowByte) {
    struct Case {
        char const* name;
        int value;
    } const cases[] = {
        {"white", 0xFFFFFF},  {"RED", 0x0000FF},
        {"Green", 0x00FF00},  {"blue", 0xFF0000},
        {"yellow", 0x00FFFF}, {"magenta", 0xFF00FF},
        {"cyan", 0xFFFF00},   {"GREY", 0x808080},
        {"gray", 0},          {"", 0},
        {"red ", 0},
    };
    for (auto const& c : cases) EXPECT_EQ(Utils::colorFromString(c.name), c.value) << c.name;
}

} // namespace
