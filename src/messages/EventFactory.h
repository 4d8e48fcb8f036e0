// EventFactory: turns decoded server messages into event objects. The server
// session calls constructReply for the reply to a command (named by the "cmd"
// it answers), constructArray for an "events" collection and construct for one
// pushed event (named by its "evt"). GL thread.
//
// The names are registered per record group: each group's .cpp lists its
// "evt" and "cmd" names next to its classes and registers them with
//     MORVIK_REGISTER_EVENTS(Group, GROUP_EVENT_NAMES, GROUP_REPLY_NAMES);
// where each list is an X-macro of N("name", Class) rows (MORVIK_NO_NAMES for
// none). A class names its own code as Class::kType, so a name, its class and
// the class's code come from one place. Registration runs while the library
// loads, before any message arrives; names are unique, so the order in which
// groups register does not matter (a repeated name keeps its first class).
#pragma once

#include "messages/BaseEvent.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EventFactory {
public:
    using Maker = std::shared_ptr<BaseEvent> (*)(core::Amf const&);

    struct Entry {
        std::string_view name;
        BaseEvent::Type type;
        Maker make;
    };

    // Adds one group's event and command names.
    struct Registration {
        Registration(std::initializer_list<Entry> events, std::initializer_list<Entry> replies);
    };

    template <class Event> static std::shared_ptr<BaseEvent> make(core::Amf const& message) {
        return std::make_shared<Event>(message);
    }

    // The event named by the message's "evt", or null: no "evt" key, or a name
    // without a class.
    static std::shared_ptr<BaseEvent> construct(core::Amf const& message);

    // Never null: a command without a reply class gets a CommonReply. The
    // event name becomes the command name.
    static std::shared_ptr<BaseEvent> constructReply(std::string const& command,
                                                     core::Amf const& message);

    // The events of a collection in ascending key order (dense indexes, or keys
    // that read as decimal integers), each with the given time, its key as id
    // and its own "events" built the same way. Entries that build no event are
    // skipped.
    //
    // Every event holds its own copy of its message, so nested events copy
    // their part of the collection once per level. What one collection may
    // cost is bounded: nested events are built level by level while their
    // messages, together, stay within kNestedCopies copies of the collection
    // plus kNestedAllowanceBytes; once one does not fit, no further nested
    // event of the collection is built (its parent's sub-events stay as far
    // as they got, deeper ones null). The collection's own events are always
    // built.
    static BaseEvent::EventsPtr constructArray(core::Amf const& events, double time);

    // Every registered event ("evt") and command name, each list sorted; for
    // the fuzz targets, which build every class from one message.
    static std::vector<std::string_view> eventNames();
    static std::vector<std::string_view> replyNames();

    // Nesting of "events" inside events that is built; deeper levels are left
    // unbuilt. Real messages nest a level or two.
    static constexpr int kMaxNesting = 8;
    static constexpr int kNestedCopies = 2;
    static constexpr std::int64_t kNestedAllowanceBytes = std::int64_t{64} << 10;
};

#define MORVIK_NO_NAMES(N)
#define MORVIK_EVENT_ENTRY_(name, Class)                                                           \
    ::EventFactory::Entry{name, Class::kType, &::EventFactory::make<Class>},
#define MORVIK_REGISTER_EVENTS(Group, EVENT_NAMES, REPLY_NAMES)                                    \
    static ::EventFactory::Registration const Group##EventRegistration_ {                          \
        {EVENT_NAMES(MORVIK_EVENT_ENTRY_)}, {                                                      \
            REPLY_NAMES(MORVIK_EVENT_ENTRY_)                                                       \
        }                                                                                          \
    }
