/*
 * Checks Morvik::format, which fills numbered, printf-like and bar-form directives from its
 * arguments and returns the format text itself when formatting fails. The size limit and the log
 * sink are set through global calls, so the last test puts both back before it ends.
 */
#include "app/text/Format.h"
#include "platform/base/AndroidLog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(FormatTest, FeedsArgumentsInOrder) {
    EXPECT_EQ(Morvik::format("%1%.%2%", "ru3", 42), "ru3.42");
    EXPECT_EQ(Morvik::format("%2% %1% %2%", std::string("a"), 'b'), "b a b");
    // Directives without a number take the arguments in turn.
    EXPECT_EQ(Morvik::format("%i of %s", 3, "five"), "3 of five");
    EXPECT_EQ(Morvik::format("no directives"), "no directives");
}

TEST(FormatTest, DirectiveFlagsReachTheArgument) {
    EXPECT_EQ(Morvik::format("0x%|06X|", 255), "0x0000FF");
    // The width is a minimum: eight digits pass through a width of six uncut.
    EXPECT_EQ(Morvik::format("%|06X|", 0x12345678), "12345678");
    EXPECT_EQ(Morvik::format("%.2f", 3.14159), "3.14");
    EXPECT_EQ(Morvik::format("%|5|", 7), "    7");
    // The minus pads on the right, so "-1" grows to four characters; the closing bar is plain text
    // here.
    EXPECT_EQ(Morvik::format("%-4d|", -1), "-1  |");
}

TEST(FormatTest, FormatErrorGivesTheFormatTextUnchanged) {
    struct Case {
        char const* name;
        std::string result;
        std::string formatText;
    } const cases[] = {
        {"too few arguments", Morvik::format("%1%.%2%", "ru3"), "%1%.%2%"},
        {"too many arguments", Morvik::format("%i", 1, 2), "%i"},
        {"no arguments for a directive", Morvik::format("%1%"), "%1%"},
        {"unterminated directive", Morvik::format("50%", 1), "50%"},
        {"unterminated bar form", Morvik::format("%|06X", 1), "%|06X"},
        {"position out of range", Morvik::format("%0%", 1), "%0%"},
    };
    for (auto const& c : cases) EXPECT_EQ(c.result, c.formatText) << c.name;
}

// Its output operator throws in the middle of formatting. The result must then be the whole format
// text, not a part already written.
struct Throwing {};
std::ostream& operator<<(std::ostream&, Throwing const&) {
    throw std::runtime_error("boom");
}

// A failing argument, like a size the allocator cannot give, would escape the
// card or handler that formats into the frame's event drain.
TEST(FormatTest, NoExceptionLeavesACall) {
    EXPECT_EQ(Morvik::format("%1%!", Throwing{}), "%1%!");
}

// Translations from the server hold the formats: ten bytes would otherwise
// ask for hundreds of megabytes.
TEST(FormatTest, SizesAboveTheLimitAreABadFormat) {
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it has to be removed before this test returns.
    android::setLogSink(
        [&](int, std::string const&, std::string const& text) { lines.push_back(text); });
    struct Case {
        char const* formatText;
        bool refused;
    } const cases[] = {
        {"%|300000000|", true}, {"%|99999999999999999999999|", true},
        {"[%|4097|]", true},    {"%.5000f", true},
        {"%5000d", true},       {"%5000%", true},
        {"%|-8|", false},       {"%|3|", false},
        {"100%% %1%", false},
    };
    for (auto const& c : cases) {
        std::string const result = Morvik::format(c.formatText, 7);
        if (c.refused)
            EXPECT_EQ(result, c.formatText);
        else
            EXPECT_NE(result, c.formatText) << c.formatText;
    }
    // 4096 padded characters plus the two brackets make 4098.
    EXPECT_EQ(Morvik::format("[%|4096|]", 7).size(), 4098u) << "the limit itself is allowed";
    // At most one, not exactly one: an earlier bad format in the same process may already have
    // been logged.
    EXPECT_LE(lines.size(), 1u) << "logged once";

    Morvik::setFormatSizeLimit(2);
    EXPECT_EQ(Morvik::format("%|3|", 7), "%|3|");
    EXPECT_EQ(Morvik::format("%|2|", 7), " 7");
    // 4096 is the limit the table above relies on: 4096 passes and 4097 is refused.
    Morvik::setFormatSizeLimit(4096);
    android::setLogSink({});
}

} // namespace
