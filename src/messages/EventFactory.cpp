#include "messages/EventFactory.h"

#include "amf/AmfConvert.h"
#include "amf/AmfLongMap.h"

#include <map>
#include <unordered_map>

namespace {

struct Registry {
    std::unordered_map<std::string, EventFactory::Entry> events;
    std::unordered_map<std::string, EventFactory::Entry> replies;
};

// Filled by the groups' registrations while the library loads; read only
// afterwards.
Registry& registry() {
    static Registry instance;
    return instance;
}

BaseEvent::EventsPtr constructArrayAt(core::Amf const& events, double time, int depth) {
    auto result = std::make_shared<BaseEvent::Events>();
    // Ordered by id without copying the entries: the events copy them anyway.
    std::map<int, core::Amf const*> entries;
    if (events.isArray() && events.size() > 0) {
        int index = 0;
        for (auto it = events.beginDense(); it != events.endDense(); ++it, ++index)
            entries.emplace_hint(entries.end(), index, &*it);
    } else {
        for (auto const& [key, value] : events) {
            int id = 0;
            if (Morvik::Templates::Detail::parseLongKey(key, id)) entries[id] = &value;
        }
    }
    for (auto const& [id, value] : entries) {
        auto event = EventFactory::construct(*value);
        if (!event) continue;
        event->setEvtTime(time);
        event->setEvtId(id);
        core::Amf const* nested = Morvik::MakeAmf::Detail::findKey(*value, "events");
        if (nested != nullptr && depth < EventFactory::kMaxNesting)
            event->setSubEventsSharedPtr(constructArrayAt(*nested, time, depth + 1));
        result->push_back(std::move(event));
    }
    return result;
}

} // namespace

EventFactory::Registration::Registration(std::initializer_list<Entry> events,
                                         std::initializer_list<Entry> replies) {
    Registry& table = registry();
    for (Entry const& entry : events) table.events.emplace(std::string(entry.name), entry);
    for (Entry const& entry : replies) table.replies.emplace(std::string(entry.name), entry);
}

std::shared_ptr<BaseEvent> EventFactory::construct(core::Amf const& message) {
    core::Amf const* name = Morvik::MakeAmf::Detail::findKey(message, "evt");
    if (name == nullptr) return nullptr;
    auto const& events = registry().events;
    auto it = events.find(static_cast<std::string>(*name));
    if (it == events.end()) return nullptr;
    return it->second.make(message);
}

std::shared_ptr<BaseEvent> EventFactory::constructReply(std::string const& command,
                                                        core::Amf const& message) {
    auto const& replies = registry().replies;
    auto it = replies.find(command);
    std::shared_ptr<BaseEvent> reply =
        it != replies.end() ? it->second.make(message) : std::make_shared<CommonReply>(message);
    reply->setEvtName(command);
    return reply;
}

BaseEvent::EventsPtr EventFactory::constructArray(core::Amf const& events, double time) {
    return constructArrayAt(events, time, 0);
}
