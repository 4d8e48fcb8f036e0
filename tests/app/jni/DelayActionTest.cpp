#include "modules/login/DelayAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Modules::Login::DelayAction::loginFramedoLoadRequestCallBackFunction;
using Modules::Login::Detail::DelayActionHolder;
using Modules::Login::Detail::setLoadRequestCallBackFunction;
using Modules::Login::Detail::Default::getDelayActionHolder;

TEST(DelayActionTest, ClosuresRunInOrderOnceAndQueuedOnesWaitForTheNextPass) {
    DelayActionHolder holder;
    std::vector<int> ran;
    holder.addFunction([&] { ran.push_back(1); });
    holder.addFunction([&] {
        ran.push_back(2);
        holder.addFunction([&] { ran.push_back(3); });
    });

    holder.applyFunctions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    holder.applyFunctions();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    holder.applyFunctions();
    EXPECT_EQ(ran.size(), 3u);
}

TEST(DelayActionTest, ResetDropsQueuedReportsUnrun) {
    std::vector<std::string> delivered;
    getDelayActionHolder().clearFunctions();
    setLoadRequestCallBackFunction([&](std::string const& url) { delivered.push_back(url); });

    loginFramedoLoadRequestCallBackFunction("https://login.test/dropped");
    getDelayActionHolder().clearFunctions();
    getDelayActionHolder().applyFunctions();
    EXPECT_TRUE(delivered.empty());

    // Without a receiver when the closure runs, the report is dropped.
    loginFramedoLoadRequestCallBackFunction("https://login.test/unwatched");
    setLoadRequestCallBackFunction({});
    getDelayActionHolder().applyFunctions();
    EXPECT_TRUE(delivered.empty());
}

} // namespace
