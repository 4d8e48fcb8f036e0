#include "app/text/Format.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(FormatTest, FeedsArgumentsInOrder) {
    EXPECT_EQ(Morvik::format("%1%.%2%", "ru3", 42), "ru3.42");
    EXPECT_EQ(Morvik::format("%2% %1% %2%", std::string("a"), 'b'), "b a b");
    EXPECT_EQ(Morvik::format("%i of %s", 3, "five"), "3 of five");
    EXPECT_EQ(Morvik::format("no directives"), "no directives");
}

TEST(FormatTest, DirectiveFlagsReachTheArgument) {
    EXPECT_EQ(Morvik::format("0x%|06X|", 255), "0x0000FF");
    EXPECT_EQ(Morvik::format("%|06X|", 0x12345678), "12345678");
    EXPECT_EQ(Morvik::format("%.2f", 3.14159), "3.14");
    EXPECT_EQ(Morvik::format("%|5|", 7), "    7");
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

struct Throwing {};
std::ostream& operator<<(std::ostream&, Throwing const&) {
    throw std::runtime_error("boom");
}

TEST(FormatTest, OtherExceptionsPass) {
    EXPECT_THROW(Morvik::format("%1%", Throwing{}), std::runtime_error);
}

} // namespace
