#include "app/bus/EventDispatcher.h"

#include <algorithm>
#include <vector>

EventListener::~EventListener() {
    unsubscribeAllDispatchers();
}

void EventListener::unsubscribeAllDispatchers() {
    // Take the list first: a dispatcher may reach back into it while we walk.
    auto pairs = std::move(dispatchers_);
    dispatchers_.clear();
    for (auto const& [evt, sender] : pairs) sender->_removeEventListener(this);
}

void EventListener::_addEventDispatcherForEvent(EventDispatcher* sender, Evt evt) {
    auto pair = std::make_pair(evt, sender);
    if (std::find(dispatchers_.begin(), dispatchers_.end(), pair) == dispatchers_.end())
        dispatchers_.push_back(pair);
}

void EventListener::_removeEventDispatcherForEvent(EventDispatcher* sender, Evt evt) {
    dispatchers_.remove(std::make_pair(evt, sender));
}

void EventListener::_removeEventDispatcher(EventDispatcher* sender) {
    dispatchers_.remove_if([sender](auto const& p) { return p.second == sender; });
}

EventDispatcher::~EventDispatcher() {
    auto subscriptions = std::move(subscriptions_);
    subscriptions_.clear();
    for (auto const& s : subscriptions)
        if (s.live) s.listener->_removeEventDispatcher(this);
}

std::list<EventDispatcher::Subscription>::iterator EventDispatcher::find_(Evt evt,
                                                                          EventListener* listener) {
    return std::find_if(subscriptions_.begin(), subscriptions_.end(), [&](Subscription const& s) {
        return s.live && s.evt == evt && s.listener == listener;
    });
}

void EventDispatcher::drop_(std::list<Subscription>::iterator it) {
    if (dispatchDepth_ > 0) {
        it->live = false;
        hasDead_ = true;
    } else {
        subscriptions_.erase(it);
    }
}

void EventDispatcher::sweep_() {
    subscriptions_.remove_if([](Subscription const& s) { return !s.live; });
    hasDead_ = false;
}

void EventDispatcher::addEventListener(Evt evt, EventListener* listener) {
    if (!listener || find_(evt, listener) != subscriptions_.end()) return;
    subscriptions_.push_back({evt, listener, true});
    listener->_addEventDispatcherForEvent(this, evt);
}

void EventDispatcher::removeEventListener(Evt evt, EventListener* listener) {
    auto it = find_(evt, listener);
    if (it == subscriptions_.end()) return;
    listener->_removeEventDispatcherForEvent(this, evt);
    drop_(it);
}

void EventDispatcher::_removeEventListener(EventListener* listener) {
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        auto next = std::next(it);
        if (it->live && it->listener == listener) drop_(it);
        it = next;
    }
}

std::vector<std::pair<Evt, EventListener*>> EventDispatcher::listeners() const {
    std::vector<std::pair<Evt, EventListener*>> out;
    for (auto const& s : subscriptions_)
        if (s.live) out.emplace_back(s.evt, s.listener);
    return out;
}

void EventDispatcher::dispatchEvent(Evt evt, EventData const& data) {
    if (subscriptions_.empty()) return;
    // Pairs added by receivers land after `last` and wait for the next event.
    auto const last = std::prev(subscriptions_.end());
    struct Depth {
        EventDispatcher& d;
        explicit Depth(EventDispatcher& d) : d(d) { ++d.dispatchDepth_; }
        ~Depth() {
            if (--d.dispatchDepth_ == 0 && d.hasDead_) d.sweep_();
        }
    } depth(*this);
    for (auto it = subscriptions_.begin();; ++it) {
        if (it->live && it->evt == evt) it->listener->onEvent(evt, this, data);
        if (it == last) break;
    }
}
