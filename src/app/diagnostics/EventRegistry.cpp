#include "app/diagnostics/EventRegistry.h"

#include <stdexcept>
#include <vector>

namespace Morvik::diagnostics {

EventRegistry& EventRegistry::getInstance() {
    static EventRegistry* instance = new EventRegistry();
    return *instance;
}

EventRegistry::EventRegistry() {
    start();
}

EventRegistry::~EventRegistry() {
    stop();
}

void EventRegistry::start() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    if (running_ || worker_.joinable()) return;
    // Set here rather than by the worker: events written right after start
    // are queued, and a stop that comes before the worker's first step is
    // not lost.
    running_ = true;
    worker_ = std::thread(&EventRegistry::workerThreadStart_, this);
}

void EventRegistry::stop() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!running_ || !worker_.joinable()) return;
        running_ = false;
    }
    queueNotEmpty_.notify_all();
    worker_.join();
    std::lock_guard<std::mutex> lock(outputsMutex_);
    for (auto& entry : outputs_) entry.second.reset();
    updateRegistrationMask_();
}

void EventRegistry::registerOutput(std::shared_ptr<EventOutput> output, std::string const& name) {
    if (!output) throw std::runtime_error("Output pointer must not be null");
    std::lock_guard<std::mutex> lock(outputsMutex_);
    if (outputs_.count(name)) throw std::invalid_argument(name + " output already registered.");
    outputs_.emplace(name, std::move(output));
    updateRegistrationMask_();
}

void EventRegistry::unregisterOutput(std::string const& name) {
    std::lock_guard<std::mutex> lock(outputsMutex_);
    if (!outputs_.erase(name))
        throw std::invalid_argument(name + " is not a registered output name.");
    updateRegistrationMask_();
}

void EventRegistry::setOutputEventMask(std::string const& name, std::uint32_t mask) {
    std::lock_guard<std::mutex> lock(outputsMutex_);
    auto it = outputs_.find(name);
    if (it == outputs_.end())
        throw std::invalid_argument(name + " is not a registered output name.");
    if (it->second) it->second->setMask(mask);
    updateRegistrationMask_();
}

std::uint32_t EventRegistry::getOutputEventMask(std::string const& name) {
    std::lock_guard<std::mutex> lock(outputsMutex_);
    auto it = outputs_.find(name);
    return it != outputs_.end() && it->second ? it->second->getMask() : 0;
}

std::uint32_t EventRegistry::getRegistrationMask() {
    std::lock_guard<std::mutex> lock(outputsMutex_);
    return registrationMask_;
}

void EventRegistry::updateRegistrationMask_() {
    registrationMask_ = 0;
    for (auto const& entry : outputs_)
        if (entry.second) registrationMask_ |= entry.second->getMask();
}

void EventRegistry::writeEvent(Event const& event) {
    if (!running_) return;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!running_) return; // the worker's last drain may already be over
        queue_.push_back(event);
    }
    queueNotEmpty_.notify_one();
}

void EventRegistry::flush() {
    if (!running_) return;
    std::unique_lock<std::mutex> lock(queueMutex_);
    queueDrained_.wait(lock, [this] { return (queue_.empty() && !sending_) || !running_; });
}

void EventRegistry::workerThreadStart_() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    while (running_) {
        if (!queue_.empty()) {
            Event event = std::move(queue_.front());
            queue_.pop_front();
            sending_ = true;
            lock.unlock();
            sendEventToOutputs_(event);
            lock.lock();
            sending_ = false;
            continue;
        }
        queueDrained_.notify_all();
        // The predicate keeps a wake-up sent before the wait from being lost.
        queueNotEmpty_.wait(lock, [this] { return !queue_.empty() || !running_; });
    }
    while (!queue_.empty()) {
        sendEventToOutputs_(queue_.front());
        queue_.pop_front();
    }
    queueDrained_.notify_all();
}

void EventRegistry::sendEventToOutputs_(Event const& event) {
    std::lock_guard<std::mutex> lock(outputsMutex_);
    std::vector<std::string> failed;
    auto level = static_cast<std::uint32_t>(event.getLevel());
    for (auto const& [name, output] : outputs_) {
        if (!output || (level & output->getMask()) == 0) continue;
        try {
            output->writeEvent(event);
        } catch (...) {
            failed.push_back(name);
        }
    }
    for (auto const& name : failed) outputs_.erase(name);
    if (!failed.empty()) updateRegistrationMask_();
}

} // namespace Morvik::diagnostics
