// The map-object strings: value lookup and entry cutting as every location
// object reads them, the saturating number readers, the keys of the object
// base (ghost tint, icon offsets, sub-area, module), its hilight fall-back
// and invisibility counter, and the monsters' walking zones.
#include "area/map/MapStrings.h"
#include "app/text/Utils.h"
#include "area/map/BotZone.h"
#include "area/map/MapObject.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/AreaRecords.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using testing_support::object;

namespace {

// A row of the lookup table: an entry, a key written with its own colon, and the raw text expected
// back. Values are compared as text, so a number such as "12px" is still unparsed at this stage.
struct Lookup {
    char const* entry;
    char const* key;
    char const* value;
};

TEST(MapStringsTest, ValueLookupRules) {
    // The key is found by plain substring search and the value runs to the next comma or closing
    // brace. A value opened by "[(" runs to ")]" instead, so its commas survive. In the row with
    // "box:1", "x:" first matches the end of "box:", and the text up to the comma is "1)]".
    Lookup const cases[] = {
        {"{x:5,x:9}", "x:", "5"},                 // the first occurrence wins
        {"{ x : 5 }", "x:", ""},                  // a space before the colon misses
        {"{x:12px}", "x:", "12px"},               // numbers are read later
        {"{label:[(a,b)],x:1}", "label:", "a,b"}, // a bracketed value keeps its stops
        {"{label:[(a,b)],x:1}", "x:", "1"},
        {"{label:[(a,b}", "label:", "[(a"},     // no closing bracket: the cut value
        {"{label:[(box:1)],x:5}", "x:", "1)]"}, // a key matches inside another
        {"type:swf,src:3", "src:", "3"},        // braces are not needed
        {"{x:}", "x:", ""},
        {"x:", "x:", ""},
        {"{src:1}", "missing:", ""},
    };
    for (Lookup const& c : cases)
        EXPECT_EQ(MapStrings::value(c.entry, c.key), c.value) << c.entry << " " << c.key;
    // The wrong match goes unnoticed by the number reader: "1)]" parses as 1, so the real x of 5
    // is lost. Key order within an entry therefore matters.
    EXPECT_EQ(MapStrings::toInt(MapStrings::value("{label:[(box:1)],x:5}", "x:")), 1);
}

TEST(MapStringsTest, EntriesAreCutAtTheClosingBrace) {
    // cutLine shortens its argument as it returns each piece. The brace is consumed but not
    // returned, so an entry arrives as "{a:1", which the lookup accepts.
    std::string text = "{a:1}{b:2}";
    EXPECT_EQ(Utils::cutLine(text, '}'), "{a:1");
    EXPECT_EQ(Utils::cutLine(text, '}'), "{b:2");
    EXPECT_TRUE(text.empty());
    // Without a closing brace the rest comes back whole and the source is emptied, so a loop that
    // cuts until the text is empty still ends.
    std::string open = "{c:3";
    EXPECT_EQ(Utils::cutLine(open, '}'), "{c:3");
    EXPECT_TRUE(open.empty());
}

TEST(MapStringsTest, NumbersSaturateAndRefuseInfinity) {
    EXPECT_EQ(MapStrings::toInt("12px"), 12);
    EXPECT_EQ(MapStrings::toInt("  -7"), -7);
    EXPECT_EQ(MapStrings::toInt("abc"), 0);
    EXPECT_EQ(MapStrings::toInt(""), 0);
    // Out-of-range text clamps to the nearest int limit instead of wrapping round to an unrelated
    // coordinate or id.
    EXPECT_EQ(MapStrings::toInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(MapStrings::toInt("-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(MapStrings::toReal("1.5x"), 1.5);
    EXPECT_EQ(MapStrings::toReal("x"), 0.0);
    // Testing for false catches both bad outcomes, since infinity and NaN as plain numbers convert
    // to true. "1e999" is past the range of a double; "1e300" fits a double but not a float, which
    // ends near 3.4e38.
    EXPECT_FALSE(MapStrings::toReal("inf"));
    EXPECT_FALSE(MapStrings::toReal("nan"));
    EXPECT_FALSE(MapStrings::toReal("1e999"));
    EXPECT_FALSE(MapStrings::toFloat("1e300"));
    EXPECT_EQ(MapStrings::toFloat("2"), 2.0f);
}

// The smallest concrete map object, with a null second argument, so the base class can be tested
// without building a location.
struct PlainObject : MapObject {
    PlainObject() : MapObject(MapObjectsType::Swf, nullptr) {}
};

TEST(MapObjectTest, BaseKeys) {
    PlainObject o;
    // Blanks around a value are tolerated: "iconX: 12 " gives 12 and "module: bag " gives "bag".
    // The tint's green byte 80 is 128, so 128/255 or about 0.502, and its alpha is 0.7 though the
    // string carries none.
    o.initWithAreaString("{ghost:#FF8000,iconX: 12 ,iconY:30,sub:3,module: bag ,animSpeed:2.5}");
    EXPECT_FLOAT_EQ(o.getTintColor()[0], 1.0f);
    EXPECT_NEAR(o.getTintColor()[1], 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(o.getTintColor()[2], 0.0f);
    EXPECT_FLOAT_EQ(o.getTintColor()[3], 0.7f);
    EXPECT_EQ(o.getIconOffset().x, 12);
    // The string's y runs down and the stored offset runs up, hence 30 becomes -30.
    EXPECT_EQ(o.getIconOffset().y, -30);
    EXPECT_EQ(o.getSubAreaId(), 3);
    EXPECT_EQ(o.getModule(), "bag");
    EXPECT_EQ(o.getAnimSpeed(), 2.5);

    // A tint needs the hash and exactly six digits. No hash, three digits or seven digits leave
    // the default opaque white.
    for (char const* ignored : {"{ghost:FF8000}", "{ghost:#F80}", "{ghost:#FF80001}"}) {
        PlainObject p;
        p.initWithAreaString(ignored);
        EXPECT_EQ(p.getTintColor(), (std::array<float, 4>{1, 1, 1, 1})) << ignored;
    }
    PlainObject bad;
    bad.initWithAreaString("{ghost:#GG0000,animSpeed:inf}");
    EXPECT_EQ(bad.getTintColor()[0], 0.0f); // a pair that is not hexadecimal
    EXPECT_EQ(bad.getAnimSpeed(), 1.0);     // not finite: the default stays
}

TEST(MapObjectTest, HilightFallsBackFromTaskToDefaultToDialogue) {
    PlainObject o;
    auto const& marker = *o.getMarker();
    // Set from the lowest priority to the highest, so that clearing them in the opposite order
    // uncovers one fall-back at a time.
    o.setDialogueHilight("talk");
    o.setDefaultHilight("quest");
    o.setTaskHilight("task", 4, 6);
    EXPECT_EQ(marker.getIcon() ? 1 : 0, 1);
    EXPECT_TRUE(marker.isAnimating());
    EXPECT_EQ(o.getTaskMarkerOffset().y, -6);
    EXPECT_TRUE(o.getFollow());
    o.setTaskHilight("", 0, 0);
    // Following belongs to the task hilight alone: it ends here although the marker goes on
    // animating.
    EXPECT_FALSE(o.getFollow());
    EXPECT_TRUE(marker.isAnimating()); // the default still shows
    o.setDefaultHilight("");
    EXPECT_TRUE(marker.isAnimating()); // then the dialogue
    o.setDialogueHilight("");
    EXPECT_FALSE(marker.isAnimating());
}

TEST(MapObjectTest, InvisibilityCounts) {
    PlainObject o;
    // A decrement at zero must not be stored. If it went to -1, the two increments and one
    // decrement below would reach 0 and show the object too early.
    o.decInvisibilityLevel();
    EXPECT_EQ(o.getInvisibilityLevel(), 0);
    o.incInvisibilityLevel();
    o.incInvisibilityLevel();
    o.decInvisibilityLevel();
    EXPECT_FALSE(o.getIsVisible());
    EXPECT_FALSE(o.getMarker()->getIsVisible());
    o.decInvisibilityLevel();
    EXPECT_TRUE(o.getIsVisible());
}

// Builds a zone at (100, 50). The fills string holds one character per cell of a subdivs by
// subdivs grid, row after row.
AreaZone zone(int width, int height, int subdivs, std::string const& fills) {
    return AreaZone(object({{"name", "z1"},
                            {"x", 100},
                            {"y", 50},
                            {"width", width},
                            {"height", height},
                            {"subdivs", subdivs},
                            {"fills", fills}}));
}

TEST(BotZoneTest, GridOfAZone) {
    BotZone z;
    // Twelve zeros block row 0 and the first two cells of row 1. The first walkable cell is index
    // 12, which is column 2 of row 1.
    z.initFromTemplate(zone(300, 200, 10, std::string(12, '0') + std::string(88, '1')));
    ASSERT_TRUE(z.isInit());
    EXPECT_NEAR(z.getBotScale(), 0.3177, 1e-4);
    // 200 / √2 is 141.42: the shorter side is the diagonal of a square turned by 45 degrees. The
    // stretch of 300 / 200 = 1.5 then widens it to the zone.
    EXPECT_NEAR(z.getSquareWidth(), 141.42, 1e-2);
    EXPECT_EQ(z.getSquareWidth(), z.getSquareHeight());
    EXPECT_FLOAT_EQ(z.getStretchX(), 1.5f);
    EXPECT_FLOAT_EQ(z.getRotation(), -45);
    // The position is the zone's middle: 100 + 300 / 2 and 50 + 200 / 2.
    EXPECT_EQ(z.getPosition().x, 250);
    EXPECT_EQ(z.getPosition().y, 150);
    EXPECT_EQ(z.getStartColumn(), 2);
    EXPECT_EQ(z.getStartRow(), 1);
    EXPECT_EQ(z.getFieldID(2, 1), 1);
    EXPECT_EQ(z.getFieldID(1, 1), 0);
    // Cells off the grid read as blocked, so callers may probe neighbours past an edge.
    EXPECT_EQ(z.getFieldID(-1, 0), 0);
    EXPECT_EQ(z.getFieldID(10, 0), 0);
    // The square's centre lies on the zone's centre, y turned upwards.
    engine::Point const centre = z.getAlignPosition(4, 4, 5, 5, 0.5f);
    EXPECT_NEAR(centre.x, 250, 1e-3);
    EXPECT_NEAR(centre.y, -150, 1e-3);
}

TEST(BotZoneTest, ZonesThatCannotBeBuiltStayUninitialised) {
    for (AreaZone const& bad : {zone(300, 200, 0, ""),                    // divides by zero
                                zone(300, 200, 10, std::string(99, '1')), // fills short
                                zone(0, 200, 2, "1111")}) {               // no side
        BotZone z;
        z.initFromTemplate(bad);
        EXPECT_FALSE(z.isInit());
        // A zone that failed to build still answers lookups with 0.
        EXPECT_EQ(z.getFieldID(0, 0), 0);
    }
    BotZone big;
    big.initFromTemplate(zone(1070, 1070, 10, std::string(100, '0')));
    EXPECT_FLOAT_EQ(big.getBotScale(), 1.0f); // capped
    EXPECT_EQ(big.getStartColumn(), 0);       // no walkable cell: unchanged
}

} // namespace
