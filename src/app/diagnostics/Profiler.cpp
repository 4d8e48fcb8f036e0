#include "app/diagnostics/Profiler.h"

namespace Morvik::Debug::Profiler {

Timer::Timer() : startTime_(Clock::now()) {}

void Timer::start() {
    ++calls_;
    startTime_ = Clock::now();
}

void Timer::stop() {
    total_ += (Clock::now() - startTime_).count();
}

Timer& Timer::operator+=(Timer const& other) {
    total_ += other.total_;
    calls_ += other.calls_;
    return *this;
}

CallerNode::CallerNode(std::string const& name) : name_(name.empty() ? "undefined" : name) {}

CallerNode::CallerNode(std::string const& name, std::shared_ptr<CallerNode> const& parent)
    : CallerNode(name) {
    parent_ = parent;
    depth_ = parent ? parent->getDepth() + 1 : 0;
}

std::shared_ptr<CallerNode> CallerNode::findChildOrCreate(char const* name) {
    std::string wanted = name ? name : "";
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto const& child : children_)
        if (child->name_ == wanted) return child;
    auto child = std::make_shared<CallerNode>(wanted, shared_from_this());
    children_.push_back(child);
    return child;
}

void CallerNode::addChild(std::shared_ptr<CallerNode> child) {
    std::lock_guard<std::mutex> lock(mutex_);
    children_.push_back(std::move(child));
}

void CallerNode::start() {
    std::lock_guard<std::mutex> lock(mutex_);
    timer_.start();
}

void CallerNode::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    timer_.stop();
}

std::int64_t CallerNode::getTotalTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return timer_.getTotalTime();
}

std::int64_t CallerNode::getChildrenTotalTime() const {
    std::int64_t sum = 0;
    for (auto const& child : getChildren()) sum += child->getTotalTime();
    return sum;
}

std::int64_t CallerNode::getMyTotalTime() const {
    return getTotalTime() - getChildrenTotalTime();
}

std::uint64_t CallerNode::getCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return timer_.getCalls();
}

std::vector<std::shared_ptr<CallerNode>> CallerNode::getChildren() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return children_;
}

void CallerNode::acceptVisitor(CallerNodeVisitor const& visitor) const {
    // The visitor reads the node through its own locked getters, so no lock
    // is held while it runs.
    visitor(shared_from_this());
    for (auto const& child : getChildren()) child->acceptVisitor(visitor);
}

RuntimeProfiler& RuntimeProfiler::getInstance() {
    static RuntimeProfiler instance;
    return instance;
}

void RuntimeProfiler::enterThread(char const* name) {
    auto root = std::make_shared<CallerNode>(name ? name : "");
    root->start();
    // A fresh state each time: one registered before keeps its own tree.
    current_ = std::make_shared<ThreadState>();
    current_->root = root;
    current_->current = root;
    std::lock_guard<std::mutex> lock(mutex_);
    states_.push_back(current_);
}

void RuntimeProfiler::enterCaller(char const* name) {
    if (!current_ || !current_->current) return;
    auto child = current_->current->findChildOrCreate(name);
    child->start();
    current_->current = child;
}

void RuntimeProfiler::exitCaller() {
    if (!current_ || !current_->current) return;
    current_->current->stop();
    current_->current = current_->current->getParent();
}

void RuntimeProfiler::exitThread() {
    if (!current_) return;
    if (current_->root) current_->root->stop();
    current_->current.reset();
}

void RuntimeProfiler::acceptVisitor(CallerNodeVisitor const& visitor) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto const& state : states_)
        if (state->root) state->root->acceptVisitor(visitor);
}

} // namespace Morvik::Debug::Profiler
