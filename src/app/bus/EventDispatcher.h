// The client's event bus: a receiver (EventListener) subscribes on a sender
// (EventDispatcher) for one event code, and the sender hands each event of that
// code to its receivers, in order of subscription.
//
// Both sides remember the subscription, so either may be destroyed first. Main
// (GL) thread only; workers reach the bus through Morvik::Thread::Dispatcher.
#pragma once

#include "app/bus/Evt.h"

#include <list>
#include <utility>
#include <vector>

class EventDispatcher;

class EventListener {
public:
    virtual ~EventListener();

    // Called by EventDispatcher::dispatchEvent for every subscribed event.
    virtual void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) = 0;

    // Leaves every dispatcher this listener is subscribed on.
    void unsubscribeAllDispatchers();

    // Bookkeeping of the back-list, called by EventDispatcher only.
    void _addEventDispatcherForEvent(EventDispatcher* sender, Evt evt);
    void _removeEventDispatcherForEvent(EventDispatcher* sender, Evt evt);
    void _removeEventDispatcher(EventDispatcher* sender);

    std::list<std::pair<Evt, EventDispatcher*>> const& subscriptions() const {
        return dispatchers_;
    }

protected:
    EventListener() = default;
    EventListener(EventListener const&) : EventListener() {}
    EventListener& operator=(EventListener const&) { return *this; }

private:
    std::list<std::pair<Evt, EventDispatcher*>> dispatchers_;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(EventDispatcher const&) = delete;
    EventDispatcher& operator=(EventDispatcher const&) = delete;
    virtual ~EventDispatcher();

    // A present (code, listener) pair is not added twice.
    void addEventListener(Evt evt, EventListener* listener);
    void removeEventListener(Evt evt, EventListener* listener);

    // Removes every pair of the listener; its back-list is the caller's to clear.
    void _removeEventListener(EventListener* listener);

    // Delivers at once to the receivers of `evt` subscribed when the dispatch
    // starts, in order of subscription; a receiver removed or destroyed during
    // the dispatch is skipped, one added during it waits for the next event.
    virtual void dispatchEvent(Evt evt, EventData const& data);

    // The current subscriptions, in order (for tests and diagnostics).
    std::vector<std::pair<Evt, EventListener*>> listeners() const;

private:
    struct Subscription {
        Evt evt;
        EventListener* listener;
        bool live;
    };

    std::list<Subscription>::iterator find_(Evt evt, EventListener* listener);
    void drop_(std::list<Subscription>::iterator it);
    void sweep_();

    // Nodes of a std::list never move, so a dispatch walks the list itself
    // instead of copying it; a pair removed while any dispatch runs is only
    // marked, and swept when the outermost dispatch ends.
    std::list<Subscription> subscriptions_;
    int dispatchDepth_ = 0;
    bool hasDead_ = false;
};
