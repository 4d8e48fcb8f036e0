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
    for (auto const& [evt, sender] : pairs) sender->_removePair(evt, this);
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

std::size_t EventDispatcher::PairHash::operator()(Pair const& p) const noexcept {
    return std::hash<EventListener*>()(p.listener) ^
           (static_cast<std::size_t>(static_cast<std::uint32_t>(p.evt)) * 0x9E3779B97F4A7C15ull);
}

EventDispatcher::~EventDispatcher() {
    auto chains = std::move(chains_);
    chains_.clear();
    live_.clear();
    for (auto const& [evt, chain] : chains)
        for (auto const& s : chain)
            if (s.live) s.listener->_removeEventDispatcher(this);
}

void EventDispatcher::drop_(Evt evt, Chain::iterator it) {
    live_.erase(Pair{evt, it->listener});
    Chain& chain = chains_[evt];
    if (dispatchDepth_ > 0) {
        it->live = false;
        if (std::find(dirty_.begin(), dirty_.end(), evt) == dirty_.end()) dirty_.push_back(evt);
    } else {
        chain.erase(it);
    }
}

void EventDispatcher::sweep_() {
    for (Evt evt : dirty_) chains_[evt].remove_if([](Subscription const& s) { return !s.live; });
    dirty_.clear();
}

void EventDispatcher::addEventListener(Evt evt, EventListener* listener) {
    if (!listener) return;
    auto [at, added] = live_.try_emplace(Pair{evt, listener});
    if (!added) return;
    Chain& chain = chains_[evt];
    at->second = chain.insert(chain.end(), Subscription{listener, nextOrder_++, true});
    listener->_addEventDispatcherForEvent(this, evt);
}

void EventDispatcher::removeEventListener(Evt evt, EventListener* listener) {
    auto at = live_.find(Pair{evt, listener});
    if (at == live_.end()) return;
    listener->_removeEventDispatcherForEvent(this, evt);
    drop_(evt, at->second);
}

void EventDispatcher::_removeEventListener(EventListener* listener) {
    for (auto& [evt, chain] : chains_)
        for (auto it = chain.begin(); it != chain.end();) {
            auto next = std::next(it);
            if (it->live && it->listener == listener) drop_(evt, it);
            it = next;
        }
}

void EventDispatcher::_removePair(Evt evt, EventListener* listener) {
    auto at = live_.find(Pair{evt, listener});
    if (at != live_.end()) drop_(evt, at->second);
}

std::vector<std::pair<Evt, EventListener*>> EventDispatcher::listeners() const {
    std::vector<std::pair<std::uint64_t, std::pair<Evt, EventListener*>>> ordered;
    for (auto const& [evt, chain] : chains_)
        for (auto const& s : chain)
            if (s.live) ordered.push_back({s.order, {evt, s.listener}});
    std::sort(ordered.begin(), ordered.end(),
              [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<std::pair<Evt, EventListener*>> out;
    out.reserve(ordered.size());
    for (auto const& [order, pair] : ordered) out.push_back(pair);
    return out;
}

void EventDispatcher::dispatchEvent(Evt evt, EventData const& data) {
    auto found = chains_.find(evt);
    if (found == chains_.end() || found->second.empty()) return;
    // The map may rehash while receivers subscribe, but the chain itself stays.
    Chain& chain = found->second;
    // Pairs added by receivers land after `last` and wait for the next event.
    auto const last = std::prev(chain.end());
    struct Depth {
        EventDispatcher& d;
        explicit Depth(EventDispatcher& d) : d(d) { ++d.dispatchDepth_; }
        ~Depth() {
            if (--d.dispatchDepth_ == 0 && !d.dirty_.empty()) d.sweep_();
        }
    } depth(*this);
    for (auto it = chain.begin();; ++it) {
        if (it->live) it->listener->onEvent(evt, this, data);
        if (it == last) break;
    }
}
