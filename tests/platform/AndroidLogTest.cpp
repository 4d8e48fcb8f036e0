#include "platform/base/AndroidLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AndroidLogTest, PrintFormatsIntoTheSink) {
    struct Line {
        int priority;
        std::string tag, text;
    };
    std::vector<Line> lines;
    android::setLogSink([&](int p, std::string const& tag, std::string const& text) {
        lines.push_back({p, tag, text});
    });
    android::logPrint(android::LogError, "Morvik", "%s unknown exception", "fn");
    android::logPrint(android::LogInfo, "Morvik", "%d%%", 50);
    android::setLogSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].priority, 6);
    EXPECT_EQ(lines[0].tag, "Morvik");
    EXPECT_EQ(lines[0].text, "fn unknown exception");
    EXPECT_EQ(lines[1].text, "50%");
}

} // namespace
