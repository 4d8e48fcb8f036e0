#include "platform/base/Utf.h"

#include <gtest/gtest.h>

namespace {

TEST(UtfTest, NonBmpCharacterSurvivesBothWays) {
    std::string const text = "a\xD0\xB6\xF0\x9F\x98\x80z"; // a, Cyrillic zhe, U+1F600, z
    std::u16string units;
    ASSERT_TRUE(engine::utf8ToUtf16(text, units));
    EXPECT_EQ(units, (std::u16string{u'a', u'\u0436', 0xD83D, 0xDE00, u'z'}));
    std::string back;
    ASSERT_TRUE(engine::utf16ToUtf8(units, back));
    EXPECT_EQ(back, text);

    std::u32string points;
    ASSERT_TRUE(engine::utf8ToUtf32(text, points));
    EXPECT_EQ(points, (std::u32string{U'a', U'\u0436', U'\U0001F600', U'z'}));
    ASSERT_TRUE(engine::utf32ToUtf8(points, back));
    EXPECT_EQ(back, text);
}

TEST(UtfTest, InvalidInputGivesFalseAndEmptyOutput) {
    struct Case {
        char const* name;
        std::string bytes;
    } const cases[] = {
        {"lone continuation", "a\x80"},
        {"truncated two-byte", "\xD0"},
        {"truncated four-byte", "\xF0\x9F\x98"},
        {"overlong slash", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"invalid lead", "\xFF"},
    };
    for (auto const& c : cases) {
        std::u16string units = u"junk";
        EXPECT_FALSE(engine::utf8ToUtf16(c.bytes, units)) << c.name;
        EXPECT_TRUE(units.empty()) << c.name;
    }
    std::string out = "junk";
    EXPECT_FALSE(engine::utf16ToUtf8(std::u16string{0xD83D}, out)); // lone high surrogate
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(engine::utf16ToUtf8(std::u16string{0xDE00, u'a'}, out)); // lone low surrogate
    EXPECT_FALSE(engine::utf32ToUtf8(std::u32string{0x110000}, out));
}

TEST(UtfTest, DroppingKeepsTheValidCodePointsAroundBadBytes) {
    struct Case {
        char const* name;
        std::string bytes;
        std::u32string kept;
    } const cases[] = {
        {"lone continuation",
         "a\x80"
         "b",
         U"ab"},
        {"truncated at the end", "ab\xF0\x9F\x98", U"ab"},
        {"cut in the middle",
         "a\xD0"
         "b",
         U"ab"},
        {"overlong slash", "\xC0\xAFx", U"x"},
        {"encoded surrogate", "\xED\xA0\x80z", U"z"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U""},
        {"valid mix", "\xD0\x96\xF0\x9F\x98\x80!", U"\u0416\U0001F600!"},
    };
    for (auto const& c : cases) EXPECT_EQ(engine::utf8ToUtf32Dropping(c.bytes), c.kept) << c.name;
    EXPECT_EQ(engine::utf32ToUtf8Dropping(std::u32string{U'a', 0xD800, U'b', 0x110000, 0x416}),
              "ab\xD0\x96");
    // Every length, between and after runs of ASCII.
    EXPECT_EQ(engine::utf32ToUtf8Dropping(U"ab\u0416cd\u20AC\U0001F600xy\u00E9"),
              "ab\xD0\x96"
              "cd\xE2\x82\xAC\xF0\x9F\x98\x80xy\xC3\xA9");
}

TEST(UtfTest, EmptyTextIsValid) {
    std::u16string units;
    EXPECT_TRUE(engine::utf8ToUtf16("", units));
    EXPECT_TRUE(units.empty());
}

} // namespace
