// The escaping of outside text for mark-up, whole and within a bound.
#include "app/text/Markup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MarkupTest, EscapesEverySpecialCharacter) {
    EXPECT_EQ(Utils::escapeMarkup("<a href='x'>{user 1,2}</a> & \""),
              "&lt;a href=&#39;x&#39;&gt;&#123;user 1&#44;2&#125;&lt;/a&gt; &amp; &quot;");
}

TEST(MarkupTest, ABoundedEscapeCutsBetweenEntitiesAndCharacters) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string escaped;
    } const cases[] = {
        {"a,b", 7, "a&#44;b"},    // fits exactly
        {"a,b", 6, "a…"},         // the entity would not fit with "…"
        {"ab,,", 10, "ab&#44;…"}, // the second entity goes whole
        {"жжж", 6, "жжж"},        // six bytes, no cut
        {"жжжж", 4, "…"},         // a character is never split
        {"жжжж", 6, "ж…"},        {"жжжж", 7, "жж…"}, {"", 0, ""},
    };
    for (auto const& c : cases) {
        std::string const escaped = Utils::escapeMarkupBounded(c.text, c.limit);
        EXPECT_EQ(escaped, c.escaped) << c.text << " in " << c.limit;
        EXPECT_LE(escaped.size(), std::max<std::size_t>(c.limit, 3));
    }
    std::string const whole = std::string(1000, '<');
    EXPECT_EQ(Utils::escapeMarkupBounded(whole, 1 << 20), Utils::escapeMarkup(whole));
}

} // namespace
