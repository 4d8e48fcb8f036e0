#include "app/bus/EventDispatcher.h"

#include <algorithm>
#include <vector>

EventListener::~EventListener() { unsubscribeAllDispatchers(); }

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
    auto pairs = std::move(listeners_);
    listeners_.clear();
    for (auto const& [evt, listener] : pairs) listener->_removeEventDispatcher(this);
}

bool EventDispatcher::isSubscribed_(Evt evt, EventListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), std::make_pair(evt, listener)) !=
           listeners_.end();
}

void EventDispatcher::addEventListener(Evt evt, EventListener* listener) {
    if (!listener || isSubscribed_(evt, listener)) return;
    listeners_.emplace_back(evt, listener);
    listener->_addEventDispatcherForEvent(this, evt);
}

void EventDispatcher::removeEventListener(Evt evt, EventListener* listener) {
    if (!isSubscribed_(evt, listener)) return;
    listener->_removeEventDispatcherForEvent(this, evt);
    listeners_.remove(std::make_pair(evt, listener));
}

void EventDispatcher::_removeEventListener(EventListener* listener) {
    listeners_.remove_if([listener](auto const& p) { return p.second == listener; });
}

void EventDispatcher::dispatchEvent(Evt evt, EventData const& data) {
    std::vector<EventListener*> snapshot;
    for (auto const& [code, listener] : listeners_)
        if (code == evt) snapshot.push_back(listener);
    for (EventListener* listener : snapshot) {
        // A receiver before this one may have removed or destroyed it.
        if (isSubscribed_(evt, listener)) listener->onEvent(evt, this, data);
    }
}
