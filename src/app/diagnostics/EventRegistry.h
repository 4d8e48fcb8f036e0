// The diagnostics registry: one per process, created on first use and never
// destroyed. Any thread writes events; the registry's own worker thread hands
// each, in order, to every named output whose mask shares a bit with the
// event's level. An output that throws is dropped. Nothing in the client
// starts it: its thread runs only once a caller uses it.
#pragma once

#include "app/diagnostics/EventOutput.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_map>

namespace Morvik::diagnostics {

class EventRegistry {
public:
    static EventRegistry& getInstance();
    EventRegistry(EventRegistry const&) = delete;
    EventRegistry& operator=(EventRegistry const&) = delete;

    // Starts the worker when it is not running.
    void start();
    // Delivers what is queued, ends the worker and releases every output;
    // later events are dropped until the next start.
    void stop();
    bool isRunning() const { return running_; }

    // Throws std::runtime_error for a null output, std::invalid_argument for
    // a name already registered.
    void registerOutput(std::shared_ptr<EventOutput> output, std::string const& name);
    // These two throw std::invalid_argument for a name not registered.
    void unregisterOutput(std::string const& name);
    void setOutputEventMask(std::string const& name, std::uint32_t mask);
    // 0 for a name not registered.
    std::uint32_t getOutputEventMask(std::string const& name);
    // The OR of every registered output's mask.
    std::uint32_t getRegistrationMask();

    // Any thread; dropped while the registry is not running.
    void writeEvent(Event const& event);
    // Waits until every event written so far has reached the outputs.
    void flush();

private:
    EventRegistry();
    ~EventRegistry();

    void workerThreadStart_();
    void sendEventToOutputs_(Event const& event);
    void updateRegistrationMask_(); // outputs mutex held

    std::thread worker_;
    std::condition_variable queueNotEmpty_;
    std::condition_variable queueDrained_;
    std::mutex outputsMutex_;
    std::mutex queueMutex_;
    std::atomic<bool> running_{false};
    bool sending_ = false; // the worker holds an event it took; queue mutex
    std::deque<Event> queue_;
    std::unordered_map<std::string, std::shared_ptr<EventOutput>> outputs_;
    std::uint32_t registrationMask_ = 0;
};

} // namespace Morvik::diagnostics
