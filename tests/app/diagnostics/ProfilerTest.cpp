#include "app/diagnostics/Profiler.h"

#include <gtest/gtest.h>

using namespace Morvik::Debug::Profiler;

namespace {

struct Seen {
    std::string name;
    int depth;
    std::uint64_t calls;
};

// The nodes of the latest registered tree whose root is `root`, in walk order.
std::vector<Seen> walk(std::string const& root) {
    std::vector<Seen> seen;
    bool inside = false;
    RuntimeProfiler::getInstance().acceptVisitor(
        CallerNodeVisitor([&](std::shared_ptr<CallerNode const> const& node) {
            if (node->getDepth() == 0) {
                inside = node->getName() == root;
                if (inside) seen.clear(); // the latest tree of that name
            }
            if (inside) seen.push_back({node->getName(), node->getDepth(), node->getCalls()});
        }));
    return seen;
}

void burn() {
    volatile int sink = 0;
    for (int i = 0; i < 20000; ++i) sink = sink + i;
}

TEST(ProfilerTest, RepeatedSectionsShareOneNode) {
    auto& profiler = RuntimeProfiler::getInstance();
    profiler.enterThread("main-loop");
    for (int i = 0; i < 2; ++i) {
        profiler.enterCaller("update");
        profiler.enterCaller("physics");
        burn();
        profiler.exitCaller();
        profiler.exitCaller();
    }
    profiler.enterCaller("draw");
    profiler.exitCaller();
    profiler.exitThread();
    auto seen = walk("main-loop");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].name, "main-loop");
    EXPECT_EQ(seen[0].calls, 1u);
    EXPECT_EQ(seen[1].name, "update");
    EXPECT_EQ(seen[1].depth, 1);
    EXPECT_EQ(seen[1].calls, 2u);
    EXPECT_EQ(seen[2].name, "physics");
    EXPECT_EQ(seen[2].depth, 2);
    EXPECT_EQ(seen[2].calls, 2u);
    EXPECT_EQ(seen[3].name, "draw");
    EXPECT_EQ(seen[3].depth, 1);
}

TEST(ProfilerTest, LeavingMoreThanWasEnteredDoesNothing) {
    auto& profiler = RuntimeProfiler::getInstance();
    profiler.exitCaller();
    profiler.enterThread("short");
    profiler.exitCaller(); // leaves the root
    profiler.enterCaller("lost");
    profiler.exitCaller();
    profiler.exitThread();
    EXPECT_EQ(walk("short").size(), 1u);

    // A second thread section keeps the first tree.
    profiler.enterThread("first");
    profiler.enterCaller("a");
    profiler.exitCaller();
    profiler.exitThread();
    profiler.enterThread("second");
    profiler.exitThread();
    EXPECT_EQ(walk("first").size(), 2u);
    EXPECT_EQ(walk("second").size(), 1u);
}

TEST(ProfilerTest, NodesSplitTheirTimeBetweenThemselvesAndTheirChildren) {
    auto root = std::make_shared<CallerNode>("");
    EXPECT_EQ(root->getName(), "undefined");
    EXPECT_EQ(root->getDepth(), 0);
    EXPECT_FALSE(root->getParent());
    auto child = root->findChildOrCreate("child");
    EXPECT_EQ(root->findChildOrCreate("child"), child);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(child->getDepth(), 1);

    // Nothing measured yet: no time of its own either.
    EXPECT_EQ(root->getMyTotalTime(), 0);

    root->start();
    child->start();
    burn();
    child->stop();
    burn();
    root->stop();
    EXPECT_GT(child->getTotalTime(), 0);
    EXPECT_EQ(root->getChildrenTotalTime(), child->getTotalTime());
    EXPECT_EQ(root->getMyTotalTime(), root->getTotalTime() - child->getTotalTime());
    EXPECT_GT(root->getMyTotalTime(), 0);

    Timer sum;
    Timer one;
    one.start();
    burn();
    one.stop();
    EXPECT_TRUE(sum.empty());
    sum += one;
    sum += one;
    EXPECT_EQ(sum.getCalls(), 2u);
    EXPECT_EQ(sum.getTotalTime(), 2 * one.getTotalTime());
    EXPECT_FALSE(sum.paused());

    {
        Scoped scoped("inert");
        ScopedPause pause("inert");
        ScopedThread thread("inert");
    }
    EXPECT_TRUE(walk("inert").empty());
}

} // namespace
