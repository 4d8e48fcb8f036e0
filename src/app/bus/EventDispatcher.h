// The client's event bus: a receiver (EventListener) subscribes on a sender
// (EventDispatcher) for one event code, and the sender hands each event of that
// code to its receivers, in order of subscription.
//
// Both sides remember the subscription, so either may be destroyed first. Main
// (GL) thread only; workers reach the bus through Morvik::Thread::Dispatcher.
#pragma once

#include "app/bus/Evt.h"

#include <cstdint>
#include <list>
#include <unordered_map>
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
    // Removes one pair, as above.
    void _removePair(Evt evt, EventListener* listener);

    // Delivers at once to the receivers of `evt` subscribed when the dispatch
    // starts, in order of subscription; a receiver removed or destroyed during
    // the dispatch is skipped, one added during it waits for the next event.
    virtual void dispatchEvent(Evt evt, EventData const& data);

    // The current subscriptions, in order (for tests and diagnostics).
    std::vector<std::pair<Evt, EventListener*>> listeners() const;

private:
    struct Subscription {
        EventListener* listener;
        std::uint64_t order; // of subscription, across codes (for listeners())
        bool live;
    };
    using Chain = std::list<Subscription>;
    struct Pair {
        Evt evt;
        EventListener* listener;
        bool operator==(Pair const&) const = default;
    };
    struct PairHash {
        std::size_t operator()(Pair const& p) const noexcept;
    };

    void drop_(Evt evt, Chain::iterator it);
    void sweep_();

    // One chain per code, so a dispatch walks only the receivers of its code,
    // and an index of the live pairs, so joining and leaving cost the same
    // however many receivers wait (a bag of icons each waiting for its file).
    // Nodes of a std::list never move, so a dispatch walks the chain itself
    // instead of copying it; a pair removed while any dispatch runs is only
    // marked, and swept when the outermost dispatch ends. Chains are never
    // erased, so a dispatch's chain outlives any change made during it.
    std::unordered_map<Evt, Chain> chains_;
    std::unordered_map<Pair, Chain::iterator, PairHash> live_;
    std::vector<Evt> dirty_; // codes whose chains hold marked pairs
    std::uint64_t nextOrder_ = 0;
    int dispatchDepth_ = 0;
};
