// The player's world events and the free-assault state. GL thread.
#include "user/ActiveEvents.h"

#include "app/bus/Model.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/QueueRecords.h"
#include "templates/LoadedTemplates.h"

#include <algorithm>

namespace {

constexpr Evt kEventsChanged = static_cast<Evt>(220);

void raiseChanged() {
    Model::sharedInstance()->scheduleEvent(kEventsChanged, {});
}

} // namespace

// Fills a default event through deserialize, so a field the info does not carry keeps its default:
// an info without "active" gives an inactive event.
ActiveEventVO::ActiveEventVO(EventInfo const& info) {
    deserialize(info);
}

void ActiveEventVO::deserialize(EventInfo const& info) {
    setId(info.get<"id">());
    if (auto const& attrs = info.get<"attrs">()) setAttrs(*attrs);
    if (auto const& active = info.get<"active">()) setActive(*active);
    if (auto const& finishTime = info.get<"finishTime">()) setFinishTime(*finishTime);
}

Event const* ActiveEventVO::getArticle() const {
    return Morvik::Templates::findLoadedEvent(getId());
}

bool ActiveEventVO::isEmpty() const {
    return !Morvik::Templates::hasLoadedEventCounters(getId());
}

int ActiveEventVO::getAttrByName(std::string const& name) const {
    auto const& attrs = getAttrs();
    auto it = attrs.find(name);
    return it == attrs.end() ? 0 : it->second;
}

void ActiveEvents::clear() {
    assaultEvents_.clear();
    events_.clear();
    emptyEvents_.clear();
    isAssaultEventActive_ = false;
}

// Shared by setEvents and updateEvent for events not yet held. Only an event with counters reaches
// the free-assault check, so one without them never gets an entry from here.
void ActiveEvents::store_(ActiveEventVO const& event) {
    // The map is chosen once, when the event is first stored.
    if (event.isEmpty()) {
        emptyEvents_[event.getId()] = event;
    } else {
        events_[event.getId()] = event;
        checkEventAssault(event, false);
    }
}

void ActiveEvents::setEvents(AmfLongMap<EventInfo> const& events) {
    events_.clear();
    emptyEvents_.clear();
    isAssaultEventActive_ = false;
    for (auto const& [key, info] : events) store_(ActiveEventVO(info));
    raiseChanged();
}

void ActiveEvents::updateEvent(EventInfo const& info) {
    int const id = info.get<"id">();
    if (auto it = events_.find(id); it != events_.end()) {
        // The new values must be in place before the test below. When the info carries no
        // "active", the flag from an earlier update decides.
        it->second.deserialize(info);
        if (!it->second.getActive()) {
            // Must come before the erase, because the reference passed here points into the map
            // node that the erase destroys.
            checkEventAssault(it->second, true);
            events_.erase(it);
        }
    } else if (auto empty = emptyEvents_.find(id); empty != emptyEvents_.end()) {
        empty->second.deserialize(info);
        if (!empty->second.getActive()) emptyEvents_.erase(empty);
    } else {
        store_(ActiveEventVO(info));
    }
    raiseChanged();
}

void ActiveEvents::checkEventAssault(ActiveEventVO const& event, bool remove) {
    Event const* tpl = event.getArticle();
    if (tpl == nullptr) return;
    // Without a level source the level counts as 0, so an event with a minimum level of 1 or more
    // is turned away.
    int const level = level_ ? level_() : 0;
    int const minLevel = tpl->getMinLevel(), maxLevel = tpl->getMaxLevel();
    // Both bounds are inclusive: with a range of 10 to 20, levels 10 and 20 go on and 21 returns.
    // Returning here leaves the entries and the flag as they were, also when removing.
    if ((minLevel != 0 && level < minLevel) || (maxLevel != 0 && level > maxLevel)) return;
    if (remove)
        assaultEvents_.erase(event.getId());
    else
        assaultEvents_[event.getId()] = tpl->getFreeAssaults();
    // Computed over all entries rather than from this event alone, since another event may still
    // grant free assaults after this one is erased.
    isAssaultEventActive_ = std::any_of(assaultEvents_.begin(), assaultEvents_.end(),
                                        [](auto const& entry) { return entry.second; });
}

// Tests the ranges afresh for the level passed in, instead of reading the stored flag, which was
// worked out with the level source's value at the time.
bool ActiveEvents::checkAssaultByUserLevel(int level) const {
    for (auto const& [id, freeAssaults] : assaultEvents_) {
        // An entry can outlive its event, because setEvents replaces the event maps but keeps the
        // entries; only those still in events_ count.
        if (!freeAssaults || !events_.contains(id)) continue;
        Event const* tpl = Morvik::Templates::findLoadedEvent(id);
        if (tpl == nullptr) continue;
        int const minLevel = tpl->getMinLevel(), maxLevel = tpl->getMaxLevel();
        if ((minLevel == 0 || minLevel <= level) && (maxLevel == 0 || maxLevel >= level))
            return true;
    }
    return false;
}

// The pointer leads into the map: it ends when updateEvent drops that event, or when setEvents or
// clear empties the map.
ActiveEventVO const* ActiveEvents::getEventById(int id) const {
    auto it = events_.find(id);
    return it == events_.end() ? nullptr : &it->second;
}

ActiveEventVO const* ActiveEvents::getEmptyEventById(int id) const {
    auto it = emptyEvents_.find(id);
    return it == emptyEvents_.end() ? nullptr : &it->second;
}

bool ActiveEvents::isEventActive(Event const* event) const {
    return event != nullptr && events_.contains(event->getId());
}
