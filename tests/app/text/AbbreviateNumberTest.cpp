// The short counts of small labels at the ends of the 64-bit range, where the
// scaled value no longer fits a plain 64-bit product: the same text on every
// processor, 32-bit ARM included.
#include "app/text/AbbreviateNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(AbbreviateNumberTest, CutsExactlyAcrossTheWholeRange) {
    std::int64_t const max = std::numeric_limits<std::int64_t>::max();
    std::int64_t const min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Morvik::abbreviateNumber(max, 1, false, false), "9223372T");
    EXPECT_EQ(Morvik::abbreviateNumber(min, 1, false, false), "-9223372T");
    EXPECT_EQ(Morvik::abbreviateNumber(std::numeric_limits<std::uint64_t>::max(), 2, false, true),
              "18446744.08T");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{1130}, 2, false, false), "1.13k");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{1299}, 1, false, true), "1.3k");
    EXPECT_EQ(Morvik::abbreviateNumber(999999, 1, true, true), "1000k");
    EXPECT_EQ(Morvik::abbreviateNumber(std::int64_t{2000000000000000}, 1, true, false), "2000T");
}

} // namespace
