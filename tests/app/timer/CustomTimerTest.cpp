/*
 * Drives countdown timers with a fake server clock and checks which callbacks fire and when. The
 * fixture feeds now_ to ServerTime, and run moves it forward in small frames, calling the timer's
 * update after each move. The callbacks record the seconds reported and the number of completions.
 * A timer reads its end as an absolute server time, so tests give it now_ plus an offset.
 */
#include "app/timer/CustomTimer.h"
#include "app/timer/ServerTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class CustomTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvik::ServerTime::setSource([this] { return now_; });
    }
    // The source captures the fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Morvik::ServerTime::setSource(nullptr); }

    void watch(CustomTimer& timer) {
        timer.setOnTimerFunction([this](int s) { ticks_.push_back(s); });
        timer.setOnCompleteTimerFunction([this] { ++completions_; });
    }
    // Frames of 0.1 s until `seconds` have passed.
    void run(CustomTimer& timer, double seconds) {
        // Rounding keeps the frame count right: 0.6 / 0.1 comes out just below 6 and would lose a
        // frame if truncated.
        for (long frame = std::lround(seconds / 0.1); frame > 0; --frame) {
            now_ += 0.1;
            timer.update();
        }
    }

    double now_ = 1700000000.0;
    std::vector<int> ticks_;
    int completions_ = 0;
};

TEST_F(CustomTimerTest, TenSecondsAheadCountsNineToOneThenCompletesOnce) {
    CustomTimer timer;
    watch(timer);
    EXPECT_DOUBLE_EQ(timer.init(now_ + 10.0), 10.0);
    EXPECT_TRUE(timer.isActive());
    run(timer, 0.9);
    EXPECT_TRUE(ticks_.empty());
    run(timer, 0.2);
    EXPECT_EQ(ticks_, std::vector<int>{9});
    // 0.9 + 0.2 + 8.8 makes 9.9 s: the 1 has been reported and 0.1 s is left, so the timer is
    // still active.
    run(timer, 8.8);
    EXPECT_EQ(ticks_, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(completions_, 0);
    EXPECT_TRUE(timer.isActive());
    run(timer, 0.2);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(timer.isActive());
    run(timer, 3);
    EXPECT_EQ(ticks_.size(), 9u);
    EXPECT_EQ(completions_, 1);
}

TEST_F(CustomTimerTest, PastEndCompletesAtTheNextFrameOnly) {
    CustomTimer timer;
    watch(timer);
    // An end already passed is not handled inside init; the first update completes the timer.
    timer.init(now_ - 5);
    timer.update();
    EXPECT_TRUE(ticks_.empty());
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(timer.isActive());
    timer.update();
    EXPECT_EQ(completions_, 1);
}

TEST_F(CustomTimerTest, UnderOneSecondCompletesAtOnceButStaysActive) {
    CustomTimer timer;
    watch(timer);
    timer.init(now_ + 0.5);
    timer.update();
    // Half a second holds no whole second, so completion comes with the first update, yet the
    // timer stays active until the end passes and does not complete again.
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(ticks_.empty());
    EXPECT_TRUE(timer.isActive());
    run(timer, 0.6);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(completions_, 1);
}

TEST_F(CustomTimerTest, StopAndSilentTimersCallNothing) {
    CustomTimer timer;
    watch(timer);
    timer.init(now_ + 5);
    run(timer, 1.5);
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    auto before = ticks_;
    run(timer, 10);
    EXPECT_EQ(ticks_, before);
    EXPECT_EQ(completions_, 0);

    CustomTimer silent;
    silent.init(now_ + 2);
    run(silent, 1);
    EXPECT_TRUE(silent.isActive());
    run(silent, 1.2);
    EXPECT_FALSE(silent.isActive());
}

TEST_F(CustomTimerTest, CopiesCountToTheSameEndWithTheirOwnCallbacks) {
    CustomTimer timer;
    watch(timer);
    timer.init(now_ + 3);
    // The copy takes the end time but not the callbacks, so its run leaves ticks_ and completions_
    // untouched.
    CustomTimer copy(timer);
    run(copy, 3.2);
    EXPECT_FALSE(copy.isActive());
    EXPECT_TRUE(ticks_.empty());
    EXPECT_EQ(completions_, 0);

    CustomTimer target;
    int targetCompletions = 0;
    target.setOnCompleteTimerFunction([&] { ++targetCompletions; });
    CustomTimer source;
    source.init(now_ + 1);
    // Assignment also leaves callbacks alone: target takes the end from source and keeps its own
    // completion, which fires below.
    target = source;
    CustomTimer& same = target;
    target = same; // assigning to itself changes nothing
    EXPECT_TRUE(target.isActive());
    run(target, 1.2);
    EXPECT_EQ(targetCompletions, 1);
}

TEST_F(CustomTimerTest, CallbacksMayStopOrRestartTheirTimer) {
    CustomTimer timer;
    timer.setOnTimerFunction([&](int s) {
        ticks_.push_back(s);
        if (s == 3) timer.stop();
    });
    timer.setOnCompleteTimerFunction([this] { ++completions_; });
    timer.init(now_ + 5);
    run(timer, 6);
    EXPECT_EQ(ticks_, (std::vector<int>{4, 3}));
    // A stop inside the on-timer callback leaves no seconds: the countdown completes.
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(timer.isActive());

    // The completion sets the next countdown's completion and starts it.
    CustomTimer chain;
    int rounds = 0;
    // The closure refers to itself by reference, so it must outlive the timer's use of it. Rounds
    // 1 and 2 start another one-second countdown and round 3 does not, which fits within the 5 s
    // run.
    std::function<void()> again = [&] {
        if (++rounds < 3) {
            // Replaces the completion while it is being called, so the timer must cope with its
            // stored function changing during the call.
            chain.setOnCompleteTimerFunction(again);
            chain.init(now_ + 1);
        }
    };
    chain.setOnCompleteTimerFunction(again);
    chain.init(now_ + 1);
    run(chain, 5);
    EXPECT_EQ(rounds, 3);
}

TEST_F(CustomTimerTest, AbsurdServerTimesNeitherCrashNorCount) {
    double const inf = std::numeric_limits<double>::infinity();
    // Values far outside the range of an int, and NaN, must not turn into a reported second.
    for (double end : {1e300, -1e300, inf, -inf, std::nan("")}) {
        CustomTimer timer;
        watch(timer);
        timer.init(end);
        run(timer, 1);
    }
    EXPECT_TRUE(ticks_.empty());
}

} // namespace
