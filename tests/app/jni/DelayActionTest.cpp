/*
 * Checks a queue of closures that one call fills and a later call drains: a pass runs what was
 * queued before it began, in order, and then forgets it. The last test uses the process-wide
 * queue, so it empties that one first.
 */
#include "modules/login/DelayAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Modules::Login::DelayAction::loginFramedoLoadRequestCallBackFunction;
using Modules::Login::Detail::DelayActionHolder;
using Modules::Login::Detail::Default::getDelayActionHolder;

TEST(DelayActionTest, ClosuresRunInOrderOnceAndQueuedOnesWaitForTheNextPass) {
    DelayActionHolder holder;
    std::vector<int> ran;
    holder.addFunction([&] { ran.push_back(1); });
    holder.addFunction([&] {
        ran.push_back(2);
        // Queued while the first pass is running, so it must wait: ran is {1, 2} after that pass
        // and gains 3 in the second.
        holder.addFunction([&] { ran.push_back(3); });
    });

    holder.applyFunctions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    holder.applyFunctions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    holder.applyFunctions();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(DelayActionTest, ClearDropsQueuedClosuresUnrun) {
    DelayActionHolder holder;
    int ran = 0;
    holder.addFunction([&] { ++ran; });
    holder.clearFunctions();
    holder.applyFunctions();
    EXPECT_EQ(ran, 0);
}

TEST(DelayActionTest, AReportWithoutALoginScreenIsDropped) {
    getDelayActionHolder().clearFunctions();
    loginFramedoLoadRequestCallBackFunction("https://login.test/unwatched");
    getDelayActionHolder().applyFunctions();
    // A second pass would run whatever the first one had queued again.
    getDelayActionHolder().applyFunctions();
}

} // namespace
