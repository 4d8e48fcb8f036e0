// The three process-wide dispatchers that give the client its rhythm.
//
// Model: the queued dispatcher most of the game talks through. scheduleEvent
// appends; World::update drains the queue once per frame with update(), in the
// order of scheduling, including events scheduled by receivers during the drain.
// Updater: sends the time tick (Evt 0, {"time": float dt}) once per frame.
// Scheduler: both in one object; part of the toolkit, unused by the game.
//
// Main (GL) thread only. Workers post through Morvik::Thread::Dispatcher.
#pragma once

#include "app/bus/EventDispatcher.h"

#include <deque>
#include <memory>

// A FIFO of events with their own copies of the payload.
class EventQueue {
public:
    void schedule(Evt evt, EventData const& data) { queue_.emplace_back(evt, data); }
    void clear() { queue_.clear(); }
    // Removes every waiting entry of `evt`; the others keep their order.
    void remove(Evt evt);
    bool empty() const { return queue_.empty(); }
    std::size_t size() const { return queue_.size(); }

    // Delivers front to back through `to` until the queue is empty.
    void drain(EventDispatcher& to);

private:
    std::deque<std::pair<Evt, EventData>> queue_;
};

class Model : public EventDispatcher {
public:
    static std::shared_ptr<Model> const& sharedInstance();

    ~Model() override;

    void scheduleEvent(Evt evt, EventData const& data) { queue_.schedule(evt, data); }
    void update(float dt);
    void clear() { queue_.clear(); }
    // Drops the scheduled events of one code that are still waiting.
    void dropScheduled(Evt evt) { queue_.remove(evt); }
    std::size_t queuedEvents() const { return queue_.size(); }

private:
    EventQueue queue_;
};

class Updater : public EventDispatcher {
public:
    static std::shared_ptr<Updater> const& sharedInstance();

    ~Updater() override;

    void update(float dt);
};

class Scheduler : public EventDispatcher {
public:
    static std::shared_ptr<Scheduler> const& sharedInstance();

    ~Scheduler() override;

    void scheduleEvent(Evt evt, EventData const& data) { queue_.schedule(evt, data); }
    // Drains the queue, then sends the time tick.
    void update(float dt);
    void clear() { queue_.clear(); }

private:
    EventQueue queue_;
};

// Dispatches Evt 0 with {"time": dt}, dt held as a float.
void dispatchTimeTick(EventDispatcher& to, float dt);
