// The world events the server reports (timed game-wide events with
// per-player counters), as the player state keeps them: ActiveEventVO is one
// event, ActiveEvents the player's whole set (UserVO owns one). ActiveEvents
// also keeps whether an event that grants free assaults runs for the
// player's level; the clan-attack check and the chat's user menu ask it.
//
// The player's message door feeds it ("eventsInfo" → setEvents,
// "eventUpdated" → updateEvent); both raise 220 on Model. The event panels,
// the template expressions and the maps read it. The templates ("events",
// "eventCounters") are read through the ports World fills. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/MemberRecord.h"

#include <functional>
#include <map>
#include <string>

class Event;
class EventInfo;

#define MORVIK_ACTIVE_EVENT_PROPS(P)                                                               \
    P(int, Id, nullptr)                                                                            \
    P(bool, Active, nullptr)                                                                       \
    P(double, FinishTime, nullptr)                                                                 \
    P(AmfMap<int>, Attrs, nullptr)

// One world event: id 0, inactive, finish time 0 and no attributes until an
// EventInfo fills it.
class ActiveEventVO {
public:
    ActiveEventVO() = default;
    explicit ActiveEventVO(EventInfo const& info);

    MORVIK_PROPS(MORVIK_ACTIVE_EVENT_PROPS)

    // Takes the id always, and of "active", "finishTime" and "attrs" only
    // those the info carries: a partial info updates field by field.
    void deserialize(EventInfo const& info);
    // The event's template; null when none is loaded.
    Event const* getArticle() const;
    // The templates hold no event counter for the event.
    bool isEmpty() const;
    // The attribute of that name; 0 when absent.
    int getAttrByName(std::string const& name) const;
};

class ActiveEvents {
public:
    // The player's level, which the free-assault check compares with the
    // events' level ranges; 0 until the owner gives it.
    using LevelSource = std::function<int()>;

    ActiveEvents() = default;
    virtual ~ActiveEvents() = default;

    // True while an event admitting free assaults for the player's level runs.
    virtual bool getIsAssaultEventActive() const { return isAssaultEventActive_; }
    virtual void setIsAssaultEventActive(bool active) { isAssaultEventActive_ = active; }

    void setLevelSource(LevelSource level) { level_ = std::move(level); }
    // Back to a fresh set (the level source stays).
    void clear();

    // Replaces both maps by the server's full list (each event in the map
    // its counters choose, the "active" flag not consulted); the free-assault
    // entries are kept. Raises 220.
    void setEvents(AmfLongMap<EventInfo> const& events);
    // Applies one event's change: a stored event is updated and dropped when
    // it is now inactive; an unknown one is stored whatever its flag. Raises
    // 220.
    void updateEvent(EventInfo const& info);
    // Records (or, with remove, forgets) the event's free-assault flag when
    // its template's level range (0: unbounded) holds the player's level,
    // then recomputes the flag; nothing without a template or out of range.
    void checkEventAssault(ActiveEventVO const& event, bool remove);
    // A free-assault event that is still listed covers that level.
    bool checkAssaultByUserLevel(int level) const;

    // The events with counters, and those without; null when not stored.
    ActiveEventVO const* getEventById(int id) const;
    ActiveEventVO const* getEmptyEventById(int id) const;
    std::map<int, ActiveEventVO> const& getEvents() const { return events_; }
    std::map<int, ActiveEventVO> const& getEmptyEvents() const { return emptyEvents_; }
    // The events with counters hold the template's id; false for null.
    bool isEventActive(Event const* event) const;

private:
    void store_(ActiveEventVO const& event);

    std::map<int, bool> assaultEvents_;
    std::map<int, ActiveEventVO> events_;
    std::map<int, ActiveEventVO> emptyEvents_;
    bool isAssaultEventActive_ = false;
    LevelSource level_;
};
