// Morvik::abbreviateNumber: suffixes, the cut (never rounding to nearest),
// the fixed and general notations, the sign, both number forms, and the
// ends of the 64-bit range (the same text on every processor, 32-bit ARM
// included).
#include "app/text/AbbreviateNumber.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

// One row shape serves the int and the double tables: a double holds each 32-bit int exactly, so
// casting back to int loses nothing.
struct Case {
    double value;
    int decimals;
    bool wholeFromTen;
    bool roundUp;
    char const* text;
};

TEST(AbbreviateNumber, IntegersAreCutToTheirSuffix) {
    Case const cases[] = {
        {0, 1, true, false, "0"},          {999, 1, true, false, "999"},
        {-5, 1, true, false, "-5"},        {1000, 1, true, false, "1.0k"},
        {1234, 1, true, false, "1.2k"},    {1299, 1, true, false, "1.2k"},
        {1201, 1, true, true, "1.3k"},     {1000, 1, true, true, "1.0k"},
        {9999, 1, true, false, "9.9k"},    {10000, 1, true, false, "10k"},
        {12345, 1, true, false, "12k"},    {999999, 1, true, false, "999k"},
        {999999, 1, true, true, "1000k"},  {1500000, 1, true, false, "1.5M"},
        {-1234, 1, true, false, "-1.2k"},  {12345, 1, false, false, "12.3k"},
        {1500, 0, true, false, "1k"},      {999, 0, true, false, "999"},
        {1130, 2, true, false, "1.13k"},   {1130, 2, true, true, "1.13k"},
        {2147483647, 1, true, false, "2.1G"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Morvik::abbreviateNumber<int>(int(c.value), c.decimals, c.wholeFromTen, c.roundUp),
                  c.text)
            << c.value << " " << c.decimals << (c.roundUp ? " up" : "");
    // INT_MIN has no positive counterpart in int, so its magnitude cannot be taken by negating it
    // in that type.
    EXPECT_EQ(Morvik::abbreviateNumber<int>(INT_MIN, 1, true, false), "-2.1G");
}

TEST(AbbreviateNumber, TwoDecimalsCutExactlyOverTheWholeThousands) {
    // Scaling in binary cuts some of these one step low (1130 → 1.12k).
    for (int v = 1000; v < 10000; ++v) {
        // Adding 100 and dropping the first digit keeps a leading zero: 1050 gives 5, then 105,
        // then "05", so "1.05k".
        std::string const expected = std::to_string(v / 1000) + "." +
                                     std::to_string(v / 10 % 100 + 100).substr(1) + "k";
        ASSERT_EQ(Morvik::abbreviateNumber<int>(v, 2, true, false), expected) << v;
    }
}

// Below a thousand trailing zeros are dropped, so 0.5 with two decimals stays "0.5". In binary
// 0.29 * 100 falls just under 29, and a plain cut would give 0.28. A negative value cut to zero
// keeps its sign.
TEST(AbbreviateNumber, DoublesKeepTheGeneralNotationBelowAThousand) {
    Case const cases[] = {
        {12.345, 1, true, false, "12.3"}, {0.05, 1, true, false, "0"},
        {0.5, 2, true, false, "0.5"},     {2e15, 1, true, false, "2000T"},
        {-0.4, 0, true, false, "-0"},     {0.29, 2, true, false, "0.29"},
        {1800.0, 1, true, false, "1.8k"}, {0.01, 1, true, true, "0.1"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Morvik::abbreviateNumber<double>(c.value, c.decimals, c.wholeFromTen, c.roundUp),
                  c.text)
            << c.value;
}

TEST(AbbreviateNumber, CutsExactlyAcrossTheWhole64BitRange) {
    std::int64_t const max = std::numeric_limits<std::int64_t>::max();
    std::int64_t const min = std::numeric_limits<std::int64_t>::min();
    // Past T there is no suffix: the whole part grows, the decimal stays.
    EXPECT_EQ(Morvik::abbreviateNumber(max, 1, false, false), "9223372.0T");
    EXPECT_EQ(Morvik::abbreviateNumber(min, 1, false, false), "-9223372.0T");
    // 18446744073709551615 is 18446744.0737... T, and rounding up at two decimals gives .08.
    EXPECT_EQ(Morvik::abbreviateNumber(std::numeric_limits<std::uint64_t>::max(), 2, false, true),
              "18446744.08T");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{1130}, 2, false, false), "1.13k");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{1299}, 1, false, true), "1.3k");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{2000000000000000}, 1, true, false), "2000T");
}

} // namespace
