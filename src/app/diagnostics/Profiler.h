// Morvik::Debug::Profiler: where time goes, as a tree of named callers.
// Entering a section finds or makes that name among the current section's
// children, starts its timer and makes it current; leaving stops it and
// returns to the parent. Each node knows its time, its children's time and
// its calls; the tree is read by walking it with a visitor.
//
// Nothing in the client enters sections: the scoped helpers are inert, so
// profiling costs nothing unless a caller enters sections explicitly. Nodes
// lock themselves and may be read from any thread; the runtime profiler keeps
// one current slot, so sections are entered and left from one thread at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Morvik::Debug::Profiler {

class Timer {
public:
    using Clock = std::chrono::steady_clock;

    Timer();

    void start();
    // Adds the time since the last start.
    void stop();
    Timer& operator+=(Timer const& other);

    bool empty() const { return total_ == 0; }
    bool paused() const { return paused_; }
    std::uint64_t getCalls() const { return calls_; }
    // In steady-clock ticks.
    std::int64_t getTotalTime() const { return total_; }

private:
    std::int64_t total_ = 0;
    std::uint64_t calls_ = 0;
    bool paused_ = false;
    Clock::time_point startTime_;
};

class CallerNodeVisitor;

class CallerNode : public std::enable_shared_from_this<CallerNode> {
public:
    // An empty name becomes "undefined".
    explicit CallerNode(std::string const& name);
    CallerNode(std::string const& name, std::shared_ptr<CallerNode> const& parent);

    std::shared_ptr<CallerNode> findChildOrCreate(char const* name);
    void addChild(std::shared_ptr<CallerNode> child);

    void start();
    void stop();

    std::int64_t getTotalTime() const;
    std::int64_t getChildrenTotalTime() const;
    // Total less the children's: the time spent in the node itself.
    std::int64_t getMyTotalTime() const;
    std::uint64_t getCalls() const;
    int getDepth() const { return depth_; }
    std::string const& getName() const { return name_; }
    // Empty for a root or when the parent is gone.
    std::shared_ptr<CallerNode> getParent() const { return parent_.lock(); }
    std::vector<std::shared_ptr<CallerNode>> getChildren() const;

    // This node, then each child's walk in order.
    void acceptVisitor(CallerNodeVisitor const& visitor) const;

private:
    mutable std::mutex mutex_;
    std::string name_;
    std::weak_ptr<CallerNode> parent_;
    std::vector<std::shared_ptr<CallerNode>> children_;
    int depth_ = 0;
    Timer timer_;
};

class CallerNodeVisitor {
public:
    using Function = std::function<void(std::shared_ptr<CallerNode const> const&)>;

    explicit CallerNodeVisitor(Function function) : function_(std::move(function)) {}
    void operator()(std::shared_ptr<CallerNode const> const& node) const {
        if (function_) function_(node);
    }

private:
    Function function_;
};

class RuntimeProfiler {
public:
    struct ThreadState {
        std::shared_ptr<CallerNode> root;
        std::shared_ptr<CallerNode> current;
    };

    static RuntimeProfiler& getInstance();
    void init() {}

    // A new tree under a started root; registered for the walk.
    void enterThread(char const* name);
    void enterCaller(char const* name);
    void exitCaller();
    // Stops the root; the tree stays registered.
    void exitThread();

    // Every registered tree, in order of registration.
    void acceptVisitor(CallerNodeVisitor const& visitor);

private:
    RuntimeProfiler() = default;

    std::mutex mutex_;
    std::vector<std::shared_ptr<ThreadState>> states_;
    std::shared_ptr<ThreadState> current_;
};

// Inert: constructing and destroying them has no effect.
class Scoped {
public:
    explicit Scoped(char const*) {}
};
class ScopedPause {
public:
    explicit ScopedPause(char const*) {}
};
class ScopedThread {
public:
    explicit ScopedThread(char const*) {}
};

} // namespace Morvik::Debug::Profiler
