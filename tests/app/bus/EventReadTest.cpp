// Reading a payload value with a default: the value when the key holds the
// asked type, the default when the key is missing or holds another type
// (a literal's char const* is not a std::string), and a pointer that tells
// absence apart from every value.
#include "app/bus/EventRead.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(EventReadTest, TheAskedTypeOrTheDefault) {
    EventData const data{{"url", std::string("a.amf")},
                         {"success", true},
                         {"count", 3},
                         {"literal", "text"},
                         {"amfData", std::shared_ptr<int>()}};
    EXPECT_EQ(getEventData<std::string>(data, "url", "none"), "a.amf");
    EXPECT_TRUE(getEventData<bool>(data, "success", false));
    EXPECT_EQ(getEventData<int>(data, "count", -1), 3);

    EXPECT_EQ(getEventData<std::string>(data, "missing", "none"), "none");
    EXPECT_EQ(getEventData<double>(data, "count", 0.5), 0.5);
    EXPECT_EQ(getEventData<bool>(data, "url", true), true);
    EXPECT_EQ(getEventData<std::string>(data, "literal", "none"), "none");
    EXPECT_EQ(getEventData<std::shared_ptr<int>>(data, "amfData", std::make_shared<int>(1)),
              nullptr); // a stored empty pointer is a value, not a missing key
}

TEST(EventReadTest, FindTellsAbsentFromAnyValue) {
    EventData const data{{"success", false}, {"url", std::string()}};
    bool const* success = findEventData<bool>(data, "success");
    ASSERT_NE(success, nullptr);
    EXPECT_FALSE(*success);
    EXPECT_EQ(&*findEventData<std::string>(data, "url"),
              &boost::any_cast<std::string const&>(data.at("url")));
    EXPECT_EQ(findEventData<bool>(data, "url"), nullptr);
    EXPECT_EQ(findEventData<bool>(data, "missing"), nullptr);
    EXPECT_EQ(findEventData<bool>(EventData(), "success"), nullptr);
}

} // namespace
