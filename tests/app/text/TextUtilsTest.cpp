/*
 * Checks the text helpers of Utils: number and duration text, trimming, case, splitting, key
 * lookup, UTF-16 conversion and small numeric functions. Most tests walk a table of inputs and
 * expected results, and many of the rows pin down edge behaviour that callers can see, such as a
 * trailing blank or a dropped empty piece. Several helpers change their argument in place or
 * return views into it, so the tests watch the argument as well as the result. The date test
 * changes the process time zone and restores it at its end.
 */
#include "app/text/TextViews.h"
#include "app/text/Utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>

namespace {

TEST(TextUtilsTest, Numbers) {
    EXPECT_EQ(Utils::itoa(0), "0");
    EXPECT_EQ(Utils::itoa(-42), "-42");
    EXPECT_EQ(Utils::itoa(INT_MIN), "-2147483648");
    EXPECT_EQ(Utils::ftoa(3.14159, 2), "3.14");
    EXPECT_EQ(Utils::ftoa(2.0, 3), "2.000");
    EXPECT_EQ(Utils::intToHexStr(255), "0x0000FF");
    // Six hex digits are the minimum, not a limit: a seventh is printed, not cut.
    EXPECT_EQ(Utils::intToHexStr(0x1ABCDEF), "0x1ABCDEF");
}

// Units run from days down to seconds, and maxParts counts from the first non-zero unit. For 3601
// with two parts, the hour takes one and the zero minutes take the other, so the second is never
// shown. A limit of zero or less shows all non-zero units. Zero and negative durations give the
// zero text.
TEST(TextUtilsTest, SecondsToStr) {
    struct Case {
        int seconds;
        bool compact;
        int maxParts;
        std::string text;
    } const cases[] = {
        {0, true, 2, "0с"},
        {0, false, 2, "0 сек"},
        {-5, false, 1, "0 сек"},
        {86400 + 3600 + 61, false, 2, "1 д. 1 ч."},
        {3661, false, 2, "1 ч. 1 мин."},
        {3601, false, 2, "1 ч. "}, // the zero minutes use up the second part
        {86400, false, 2, "1 д. "},
        {3601, false, 1, "1 ч."},         // the parts ran out: no separator
        {3601, false, 3, "1 ч.  1 сек."}, // the zero minutes add their separator
        {59, false, 2, "59 сек. "},
        {59, true, 2, "59с"},
        {3661, true, 2, "1ч1м"},
        {3661, true, 1, "1ч"},
        {2 * 86400 + 5, true, 2, "2д"},
        {86400 + 3600 + 61, false, 0, "1 д. 1 ч. 1 мин. 1 сек. "},
        {86400 + 61, true, -1, "1д1м1с"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Utils::secondsToStr(c.seconds, c.compact, c.maxParts), c.text)
            << c.seconds << " compact " << c.compact << " parts " << c.maxParts;
    }
}

// Text after a duration gets one blank, whether or not the duration ends
// with its separator.
TEST(TextUtilsTest, WithBlankNeverDoublesTheBlankAfterADuration) {
    // One blank results whether it comes from the end of text, the start of next, both or neither:
    // "59 сек. " and " (Приостановлено)" share one. An empty side still gets the blank, so "a"
    // with "" gives "a ".
    struct Case {
        std::string text, next, joined;
    } const cases[] = {
        {Utils::secondsToStr(3600, false, 2), "назад", "1 ч. назад"},
        {Utils::secondsToStr(3660, false, 2), "назад", "1 ч. 1 мин. назад"},
        {Utils::secondsToStr(59, false, 2), " (Приостановлено)", "59 сек. (Приостановлено)"},
        {Utils::secondsToStr(0, false, 2), " (Приостановлено)", "0 сек (Приостановлено)"},
        {"", "x", " x"},
        {"a", "", "a "},
    };
    for (Case const& c : cases) EXPECT_EQ(Utils::withBlank(c.text, c.next), c.joined) << c.text;
}

// The result has four entries, days, hours, minutes and seconds, even when the leading ones are
// zero. A negative input counts as zero.
TEST(TextUtilsTest, SecondsToDate) {
    EXPECT_EQ(Utils::secondsToDate(2 * 86400 + 3 * 3600 + 4 * 60 + 5),
              (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(Utils::secondsToDate(59), (std::vector<int>{0, 0, 0, 59}));
    EXPECT_EQ(Utils::secondsToDate(0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Utils::secondsToDate(-100), (std::vector<int>{0, 0, 0, 0}));
}

TEST(TextUtilsTest, UnixTimeAsLocalDate) {
    char const* const saved = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the text getenv returned. Afterwards
    // the pointer only tells whether TZ was set.
    std::string const savedTz = saved ? saved : "";
    setenv("TZ", "UTC", 1);
    // The C library takes up a changed TZ here; without the call local dates could still use the
    // former zone.
    tzset();
    EXPECT_EQ(Utils::getStringByUnixTime(0), "01_01_70");
    EXPECT_EQ(Utils::getStringByUnixTime(1700000000), "14_11_23");
    // Past the end of a 32-bit time_t, and in a zone three hours east.
    EXPECT_EQ(Utils::getStringByUnixTime(2208988800), "01_01_40");
    // POSIX writes the offset with the sign reversed, so UTC-3 is three hours ahead of UTC. The
    // time below is 23:00 on 31 December 2039 in UTC and therefore already 1 January there.
    setenv("TZ", "UTC-3", 1);
    tzset();
    EXPECT_EQ(Utils::getStringByUnixTime(2208985200), "01_01_40") << "23:00 UTC is 02:00 there";
    if (saved) {
        setenv("TZ", savedTz.c_str(), 1);
    } else {
        // An unset TZ has to be removed again, not set to an empty text, which would select UTC
        // instead of the system's own zone.
        unsetenv("TZ");
    }
    tzset();
}

TEST(TextUtilsTest, TrimRemovesSpaceAndControlsNineToThirteen) {
    std::string text = " \t\n\v\f\rab c\r\n ";
    std::string left = text, right = text;
    EXPECT_EQ(Utils::ltrim(left), "ab c\r\n ");
    EXPECT_EQ(Utils::rtrim(right), " \t\n\v\f\rab c");
    // The same object comes back, trimmed in place, so the result can be used directly in an
    // expression.
    EXPECT_EQ(&Utils::trim(text), &text);
    EXPECT_EQ(text, "ab c");
    std::string blank = " \t ";
    EXPECT_EQ(Utils::trim(blank), "");
    // 0x08 and 0x0E lie just outside the range 9 to 13, so both stay.
    std::string other = "\x08x\x0E";
    EXPECT_EQ(Utils::trim(other), "\x08x\x0E");
}

TEST(TextUtilsTest, WideTrimComparesWholeCharacters) {
    // U+0420 and U+2009 end in the bytes of a space and a tab.
    std::wstring text = L"\u0420ab\u2009";
    EXPECT_EQ(Utils::trimw(text), L"\u0420ab\u2009");
    std::wstring padded = L"\t \u0420 \r\n";
    EXPECT_EQ(Utils::ltrimw(padded), L"\u0420 \r\n");
    // padded was already shortened on the left by the call above, so only the right end changes
    // here and the two results depend on this order.
    EXPECT_EQ(Utils::rtrimw(padded), L"\u0420");
}

TEST(TextUtilsTest, EatspaceCollapsesSpaceRunsOnly) {
    std::wstring text = L"  a   b  c\t\td ";
    // Runs of spaces shrink to one, and those at the ends vanish; the two tabs inside stay as they
    // are.
    EXPECT_EQ(Utils::eatspace(text), L"a b c\t\td");
    std::wstring blank = L"    ";
    EXPECT_EQ(Utils::eatspace(blank), L"");
}

TEST(TextUtilsTest, AsciiCaseLeavesOtherBytes) {
    // The characters @ [ ` and { stand directly beside the ASCII letter ranges, so a range wrong
    // by one would change them. Bytes from 0x80 up belong to UTF-8 sequences and must not be
    // touched.
    EXPECT_EQ(Utils::strlwr("ABC xyz \xD0\x94\xC3\x80 @[`{"), "abc xyz \xD0\x94\xC3\x80 @[`{");
    EXPECT_EQ(Utils::strupr("abc XYZ \xD0\xB4\xC3\xA0 @[`{"), "ABC XYZ \xD0\xB4\xC3\xA0 @[`{");
}

TEST(TextUtilsTest, UpperCaseThroughTheTable) {
    // The table maps one character to one: ß has no entry and stays, and dotless ı becomes dotted
    // İ while a plain i becomes I. A single invalid byte leaves the entire text unchanged,
    // including the letters before it.
    struct Case {
        std::string text;
        std::string upper;
    } const cases[] = {
        {"ёлка straße", "ЁЛКА STRAßE"},
        {"ı", "İ"},
        {"ß", "ß"},
        {"съешь же ещё этих мягких", "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ"},
        {"äöü ñç œuvre ÿ", "ÄÖÜ ÑÇ ŒUVRE Ÿ"},
        {"žluťoučký kůň ďěň", "ŽLUŤOUČKÝ KŮŇ ĎĚŇ"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"ğış i", "ĞİŞ I"},
        {"ÀBC 123 ǆ ø", "ÀBC 123 ǆ ø"}, // outside the table: unchanged
        {"a\xF0\x9F\x98\x80z", "A\xF0\x9F\x98\x80Z"},
        {"ab\xFFz", "ab\xFFz"}, // not UTF-8: unchanged
        {"", ""},
    };
    for (auto const& c : cases) EXPECT_EQ(Utils::to_upper_copy(c.text), c.upper) << c.text;
    EXPECT_EQ(Utils::to_upper_copy(std::wstring(L"ёж\u0131")), L"ЁЖ\u0130");
}

// A separator ends a piece, so nothing is added after a final one: "a,b,," gives "a", "b" and one
// empty piece, and "," gives a single empty piece. Empty text gives no pieces at all.
TEST(TextUtilsTest, SplitKeepsInnerEmptyPiecesButNoTrailingOne) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    } const cases[] = {
        {"a,,b,", {"a", "", "b"}}, {"", {}},    {"abc", {"abc"}},
        {",a", {"", "a"}},         {",", {""}}, {"a,b,,", {"a", "b", ""}},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Utils::split(c.text, ','), c.pieces) << c.text;
        // The same pieces as views of the text, one at a time.
        std::vector<std::string> viewed;
        for (std::string_view const piece : Utils::pieces(c.text, ',')) viewed.emplace_back(piece);
        EXPECT_EQ(viewed, c.pieces) << c.text;
    }
    // Pieces longer than the bytes looked at in place, each a view of the text.
    std::string const longer(40, 'x');
    std::string const text = longer + "/y/" + longer + "/" + std::string(16, 'z');
    std::vector<std::string_view> viewed;
    for (std::string_view const piece : Utils::pieces(text, '/')) viewed.push_back(piece);
    EXPECT_EQ(viewed, (std::vector<std::string_view>{longer, "y", longer, std::string(16, 'z')}));
    // Forty characters and one slash come before "y", so its view must start at byte 41 of text
    // itself. The views are valid only while text lives.
    EXPECT_EQ(viewed[1].data(), text.data() + 41);

    std::vector<std::string> out{"x"};
    // The overload with an output vector appends to what is already there and returns that vector.
    EXPECT_EQ(&Utils::split("a;b", ';', out), &out);
    EXPECT_EQ(out, (std::vector<std::string>{"x", "a", "b"}));

    // This form adds a blank to each piece, also to an empty one, and drops the trailing empty
    // piece as split does.
    EXPECT_EQ(Utils::split2("a,,b,", ','), (std::vector<std::string>{"a ", " ", "b "}));
    std::vector<std::string> out2{"x"};
    Utils::split2("a", ',', out2);
    EXPECT_EQ(out2, (std::vector<std::string>{"x", "a "}));
}

// Separators are tried in list order, and the first one found anywhere ahead wins. In "a.b,c" the
// comma is listed first, so the cut comes at index 3 although the dot is at index 1. Empty text
// gives one empty piece here, whereas split gives none.
TEST(TextUtilsTest, WsplitTakesTheFirstSeparatorInOrderNotTheNearest) {
    struct Case {
        char const* name;
        std::wstring text;
        std::vector<std::wstring> separators;
        std::vector<std::wstring> pieces;
    } const cases[] = {
        {"order wins", L"a.b,c", {L",", L"."}, {L"a.b", L"c"}},
        {"next from current position", L"a,b.c,d", {L",", L"."}, {L"a", L"b.c", L"d"}},
        {"multi-character", L"one<br>two<br>", {L"<br>"}, {L"one", L"two"}},
        {"adjacent", L"a,,b", {L","}, {L"a", L"", L"b"}},
        {"none found", L"abc", {L";"}, {L"abc"}},
        {"no separators", L"abc", {}, {L"abc"}},
        {"empty text", L"", {L","}, {L""}},
        {"empty separator ignored", L"a,b", {L"", L","}, {L"a", L"b"}},
    };
    for (auto const& c : cases) EXPECT_EQ(Utils::wsplit(c.text, c.separators), c.pieces) << c.name;
}

// A word runs to the next white space, which is left out, or through the next hyphen, which is
// kept so that a line can break after it. Index 9 is a blank and gives an empty word, as do
// positions outside the text.
TEST(TextUtilsTest, WordsForLineBreaking) {
    std::wstring const text = L"anti-hero  goes\nhome-";
    EXPECT_EQ(Utils::getWord(text, 0), L"anti-");
    EXPECT_EQ(Utils::getWord(text, 5), L"hero");
    EXPECT_EQ(Utils::getWord(text, 2), L"ti-");
    EXPECT_EQ(Utils::getWord(text, 9), L"");
    EXPECT_EQ(Utils::getWord(text, static_cast<int>(text.size())), L"");
    EXPECT_EQ(Utils::getWord(text, 1000), L"");
    EXPECT_EQ(Utils::getWord(text, -1), L"");
    EXPECT_EQ(Utils::split2(text),
              (std::vector<std::wstring>{L"anti-", L"hero", L"goes", L"home-"}));
    // Each hyphen closes a word, so two in a row make two words of their own.
    EXPECT_EQ(Utils::split2(std::wstring(L"--a")), (std::vector<std::wstring>{L"-", L"-", L"a"}));
    EXPECT_TRUE(Utils::split2(std::wstring(L" \t ")).empty());
}

// The separator is skipped while the result is still empty. For "", "", "a", "", "b" the first two
// add nothing, then the empty fourth adds one comma and "b" adds another, giving "a,,b".
TEST(TextUtilsTest, JoinSkipsSeparatorsBeforeTheFirstText) {
    EXPECT_EQ(Utils::join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(Utils::join({"", "", "a", "", "b"}, ","), "a,,b");
    EXPECT_EQ(Utils::join({}, ","), "");
}

TEST(TextUtilsTest, CutLine) {
    struct Case {
        std::string text;
        std::string head;
        std::string rest;
    } const cases[] = {
        {"ab;cd", "ab", "cd"}, {"ab;", "ab", ""}, {"abc", "abc", ""},
        {"", "", ""},          {";x", "", "x"},   {"a;b;c", "a", "b;c"},
    };
    for (auto const& c : cases) {
        // cutLine removes the head and the separator from its argument, so it works on a copy of
        // the row. Without a separator the whole text is the head and the argument ends up empty,
        // just as after "ab;".
        std::string text = c.text;
        EXPECT_EQ(Utils::cutLine(text, ';'), c.head) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(TextUtilsTest, ReplaceStringContinuesAfterTheInsertedText) {
    // Searching again inside the inserted text would find "a" without end. An empty search text,
    // which matches everywhere, leaves the input as it is.
    EXPECT_EQ(Utils::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Utils::replaceString("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(Utils::replaceString("a-b-c", "-", ""), "abc");
    EXPECT_EQ(Utils::replaceString("abc", "x", "y"), "abc");
    EXPECT_EQ(Utils::replaceString("abc", "", "y"), "abc");
}

TEST(TextUtilsTest, DisplayNameDropsTheLastExtension) {
    EXPECT_EQ(Utils::displayName("map.tar.gz"), "map.tar");
    EXPECT_EQ(Utils::displayName("name"), "name");
    // The last dot is at index 0, so nothing remains in front of it.
    EXPECT_EQ(Utils::displayName(".hidden"), "");
    EXPECT_EQ(Utils::displayName(""), "");
}

// The value runs from the end of the key to the first stop character. A closed [( )] group
// protects stops inside it and is returned without its marks: in "{src:[(a,b)],x:10}" the comma
// between a and b does not end the value. With an empty key the marks are plain text, so "b[(c d)]
// e" ends at its first blank. A missing key gives an empty value.
TEST(TextUtilsTest, ParseStringValueAfterKey) {
    struct Case {
        char const* text;
        char const* key;
        char const* stops;
        char const* value;
    } const cases[] = {
        {"{x:5,y:7}", "y:", ",}", "7"},
        {"{x:5,y:7}", "z:", ",}", ""},
        {"{src:[(a,b)],x:10}", "src:", ",{}\n", "a,b"},
        {"{src:[(a,b)],x:10}", "x:", ",{}\n", "10"},
        {"{src:[(a b)],x:10}", "src:", ",{}\n", "a b"},
        {"k:[(a,b", "k:", ",", "[(a"},     // group never closed
        {"k:x[(a,b)]", "k:", ",", "a,b"},  // group after other characters
        {"k:[)x[(a,b", "k:", ",", ""},     // closing right after the opening
        {"k:)][(a,b", "k:", ",", ")][(a"}, // closing before the opening
        {"abc x:", "x:", ",", ""},         // key at the very end
        {"x:", "x:y", ",", ""},            // text shorter than the key
        {"abc,def", "", ",", "abc"},       // empty key starts at 0
        {"b[(c d)] e", "", " <", "b[(c"},  // a tag name ends at its blank
        {"x[(money)] 5", "", " <", "x[(money)]"},
        {"", "", ",", ""},
        {"x:line\nnext", "x:", "\n", "line"},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Utils::parseString(c.text, c.key, c.stops), c.value)
            << c.text << " key " << c.key;
        // The view form must agree with the copying form on every row; its result may point into
        // the text, which has to outlive it.
        EXPECT_EQ(Utils::parseView(c.text, c.key, c.stops), c.value) << c.text << " key " << c.key;
    }
    EXPECT_EQ(Utils::parseWString(L"{имя:[(Ёж,Ли)],x:1}", L"имя:", L",{}"), L"Ёж,Ли");
    EXPECT_EQ(Utils::parseWString(L"{x:5,y:7}", L"y:", L",}"), L"7");
}

TEST(TextUtilsTest, Utf16UnitsOnePerElementBothWays) {
    std::string const text = "a\xD0\xB6\xF0\x9F\x98\x80z"; // a, zhe, U+1F600, z
    std::wstring const units = Utils::utf8ToUtf16(text);
    // Each element holds one UTF-16 unit even where wchar_t is 32 bits wide, so U+1F600 takes two
    // elements, 0xD83D and 0xDE00.
    EXPECT_EQ(units, (std::wstring{L'a', 0x0436, 0xD83D, 0xDE00, L'z'}));
    EXPECT_EQ(Utils::utf16ToUtf8(units), text);
    EXPECT_EQ(Utils::utf8ToUtf16U16string(text),
              (std::u16string{u'a', 0x0436, 0xD83D, 0xDE00, u'z'}));

    // Invalid input gives an empty result, not the valid part before the fault: "ok" is lost as
    // well.
    EXPECT_EQ(Utils::utf8ToUtf16("ok\xFF"), L"");
    EXPECT_EQ(Utils::utf8ToUtf16U16string("\xD0"), u"");
    EXPECT_EQ(Utils::utf16ToUtf8(std::wstring{L'a', 0xD83D}), "");  // lone surrogate
    EXPECT_EQ(Utils::utf16ToUtf8(std::wstring{L'a', 0x1F600}), ""); // not a code unit
}

TEST(TextUtilsTest, RandomDrawsStayInRange) {
    // A fixed seed repeats the same draws on a given C library, so whether both ends turn up in
    // 1000 draws over five values does not vary between runs.
    std::srand(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        int const v = Utils::getRandom(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawMin |= v == -2;
        sawMax |= v == 2;
        float const f = Utils::mathRandom();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Utils::getRandom(5, 5), 5);
    EXPECT_EQ(Utils::getRandom(0, -1), 0); // an empty range would divide by zero
    // This span has 2^32 values, more than a 32-bit integer can count, so the size of the range
    // must be computed in a wider type.
    int const wide = Utils::getRandom(INT_MIN, INT_MAX);
    EXPECT_LE(wide, INT_MAX);
}

TEST(TextUtilsTest, Interpolate) {
    EXPECT_FLOAT_EQ(Utils::interpolate(0, 10, 5, 10), 5);
    EXPECT_FLOAT_EQ(Utils::interpolate(2, 10, 0, 4), 2);
    EXPECT_FLOAT_EQ(Utils::interpolate(2, 10, 4, 4), 10);
    // With a duration of zero the end value is returned, which avoids dividing by zero.
    EXPECT_FLOAT_EQ(Utils::interpolate(2, 10, 3, 0), 10);
}

TEST(TextUtilsTest, IsBitValGivesSetBitsLowestFirst) {
    // The result holds the values of the bits, not their positions: 13 is 1 + 4 + 8. Negative
    // input gives an empty list.
    EXPECT_EQ(Utils::isBitVal(13), (std::vector<int>{1, 4, 8}));
    EXPECT_TRUE(Utils::isBitVal(0).empty());
    EXPECT_TRUE(Utils::isBitVal(-1).empty());
    std::vector<int> const all = Utils::isBitVal(INT_MAX);
    ASSERT_EQ(all.size(), 31u);
    EXPECT_EQ(all.back(), 1 << 30);
}

TEST(TextUtilsTest, JenkinsOneAtATime) {
    EXPECT_EQ(Utils::jenkinsHash("a", 1), 0xca2e9442u);
    EXPECT_EQ(Utils::hash("The quick brown fox jumps over the lazy dog"), 0x519e91f5u);
    // Where char is signed, these bytes would otherwise enter the hash as negative numbers and
    // give a different result on each platform.
    EXPECT_EQ(Utils::hash("\xFF\x80"), 0x234e280au); // bytes taken as unsigned
    EXPECT_EQ(Utils::hash(""), 0u);
    EXPECT_EQ(Utils::jenkinsHash(nullptr, 0), 0u);
}

TEST(TextUtilsTest, ACutViewGivesThePiecesOfTheCutText) {
    for (std::string const text : {"a}b}}c", "}", "", "abc", "a}b}"}) {
        std::string whole = text;
        std::string_view view = text;
        // Each cut shortens a non-empty text, so the loop ends. Joining the conditions with "or"
        // keeps it running if one form empties early, and the comparison then fails.
        while (!whole.empty() || !view.empty()) {
            ASSERT_EQ(Utils::cutLine(view, '}'), Utils::cutLine(whole, '}')) << text;
            ASSERT_EQ(std::string(view), whole) << text;
        }
    }
    EXPECT_EQ(Utils::trimmed(" \t a b \n"), "a b");
    EXPECT_EQ(Utils::trimmed("   "), "");
}

} // namespace
