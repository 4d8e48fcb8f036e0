// GUITimer's formats and frame-by-frame counting, GUITimePeriod's units.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUITimer.h"

#include <cmath>
#include <limits>

namespace {

using guitest::ControlsTest;

class TimerTest : public ControlsTest {};

TEST_F(TimerTest, FormatsTruncatePadAndDropTheUpperParts) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // Format 0 shows two neighbouring units and cuts the rest: 86399 is 23h 59m 59s and loses its
    // seconds. The others drop the larger units, so 75 in format 1 is 15. An unknown format gives
    // an empty string without the prefix. NaN counts as 0, and huge values are held to the int
    // range: 2147483647 seconds is 24855 days and 3 hours. Negative parts carry their own sign
    // after the padding zero.
    struct Case {
        double seconds;
        int format;
        char const* text;
    } const cases[] = {
        {0, 0, "T 0m, 0s"},
        {86399, 0, "T 23h, 59m"},
        {86400, 0, "T 1d, 0h"},
        {3599, 0, "T 59m, 59s"},
        {3600, 0, "T 1h, 0m"},
        {75, 1, "T 15"},
        {5, 1, "T 05"},
        {3725, 2, "T 02:05"},
        {9.99, 2, "T 00:09"},
        {3725, 3, "T 01:02:05"},
        {36000 + 600 + 10, 3, "T 10:10:10"},
        {2 * 86400 + 3 * 3600, 4, "T 03:00"},
        {-65, 2, "T 0-1:0-5"},
        {100, 5, ""},
        {nan, 2, "T 00:00"},
        {1e300, 0, "T 24855d, 3h"},
        {-1e300, 2, "T 0-14:0-8"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(GUITimer::formatTime("T ", c.seconds, c.format), c.text)
            << c.seconds << " in " << c.format;
}

TEST_F(TimerTest, CountsDownFrameByFrameAndStopsAtZero) {
    auto timer = GUITimer::timerWithText("> ", "static/data/font/normal.fnt");
    EXPECT_EQ(timer->getLabel()->getString(), "> 0m, 0s");
    timer->setTimeFormat(1);
    timer->setTime(2.5);
    EXPECT_EQ(timer->getLabel()->getString(), "> 02");
    EXPECT_EQ(timer->getWidth(), timer->getLabel()->getWidth());
    timer->startTime(true);
    EXPECT_EQ(timer->getLabel()->getString(), "> 02") << "changes from the next frame";
    // From 2.5 the frames leave 1.5, then 0.5, both cut to whole seconds. The third would pass
    // zero, so the time is held at 0 and the timer stops.
    char const* const frames[] = {"> 01", "> 00", "> 00"};
    for (char const* text : frames) {
        timer->clientUpdate(1);
        EXPECT_EQ(timer->getLabel()->getString(), text);
    }
    EXPECT_FALSE(timer->getIsRunning());
    EXPECT_EQ(timer->getTime(), 0);
    // The new prefix is stored but not drawn while the timer stands still; it appears in the count
    // up below.
    timer->setText("x ");
    timer->clientUpdate(1);
    EXPECT_EQ(timer->getLabel()->getString(), "> 00") << "a stopped timer keeps its text";

    timer->setTime(0);
    timer->startTime(false);
    for (int i = 0; i < 12; ++i) timer->clientUpdate(1);
    EXPECT_TRUE(timer->getIsRunning()) << "counting up never stops";
    EXPECT_EQ(timer->getLabel()->getString(), "x 12");
    timer->stopTime();
    // Hiding does not redraw the label. The old text stays until the format change rebuilds it,
    // and then just the prefix is left.
    timer->hideTime(true);
    EXPECT_EQ(timer->getLabel()->getString(), "x 12");
    timer->setTimeFormat(2);
    EXPECT_EQ(timer->getLabel()->getString(), "x ");
    // The low byte is what reaches the label: 0x180 becomes 0x80.
    timer->setTextOpacity(0x180);
    EXPECT_EQ(timer->getLabel()->getOpacity(), 0x80);
}

TEST_F(TimerTest, PeriodsWriteEveryNonZeroUnit) {
    // Zero units are left out, except that a period of 0 still writes its seconds. In the last
    // case the year and month take 390 of the 400 days, as 360 + 30 does, and the 10 left make one
    // week and three days.
    struct Case {
        int seconds;
        char const* text;
    } const cases[] = {
        {0, "0с. "},          {90, "1м. 30с. "},
        {3600, "1ч. "},       {86400 + 3600 + 60 + 1, "1д. 1ч. 1м. 1с. "},
        {-90, "-1м. -30с. "}, {400 * 86400, "1г. 1мес. 1н. 3д. "},
    };
    for (auto const& c : cases) EXPECT_EQ(GUITimePeriod::formatPeriod(c.seconds), c.text);

    auto period = GUITimePeriod::timePeriod(
        90, TextDecoration(false, "static/data/font/normal.fnt", {10, 20, 30}));
    ASSERT_TRUE(period->getLabel());
    EXPECT_EQ(period->getLabel()->getString(), "1м. 30с. ");
    EXPECT_EQ(period->getLabel()->getColor(), (engine::Color3B{10, 20, 30}));
    auto const label = period->getLabel();
    period->setPeriod(3600);
    // The label object is reused, so a pointer taken earlier shows the new period.
    EXPECT_EQ(period->getLabel(), label);
    EXPECT_EQ(label->getString(), "1ч. ");
}

} // namespace
