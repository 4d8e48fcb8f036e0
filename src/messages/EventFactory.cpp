#include "messages/EventFactory.h"

#include "amf/AmfConvert.h"
#include "amf/AmfLongMap.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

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

std::vector<std::string_view>
sortedNames(std::unordered_map<std::string, EventFactory::Entry> const& table) {
    std::vector<std::string_view> names;
    names.reserve(table.size());
    for (auto const& [name, entry] : table) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

EventFactory::Entry const* findEvent(core::Amf const& message) {
    core::Amf const* name = Morvik::MakeAmf::Detail::findKey(message, "evt");
    if (name == nullptr) return nullptr;
    auto const& events = registry().events;
    auto it = events.find(static_cast<std::string>(*name));
    return it == events.end() ? nullptr : &it->second;
}

// Roughly what a copy of the value takes in memory, in bytes: its nodes, the
// blocks of its arrays and map entries, and the text of its strings, keys and
// byte arrays. The walk stops once the count passes `limit` (and returns the
// count so far), so measuring costs no more than the allowance it is checked
// against.
std::int64_t approximateBytes(core::Amf const& value, std::int64_t limit) {
    constexpr std::int64_t kHeapBlock = 16; // what the allocator adds to each block
    constexpr std::int64_t kArrayBlock = 96;
    constexpr std::int64_t kMapEntry = sizeof(core::Amf::Map::value_type) + 32 + kHeapBlock;
    constexpr std::int64_t kText = sizeof(std::string) + kHeapBlock;
    std::int64_t total = sizeof(core::Amf);
    std::vector<core::Amf const*> open{&value};
    while (!open.empty() && total <= limit) {
        core::Amf const& node = *open.back();
        open.pop_back();
        switch (node.type()) {
        case core::Amf::TypeString:
            total += kText + node.strLen();
            break;
        case core::Amf::TypeByteArray:
            total += kText + static_cast<std::int64_t>(node.byteArray().size());
            break;
        case core::Amf::TypeArray:
            total += kArrayBlock + kHeapBlock;
            for (auto const& [key, member] : node) {
                total += kMapEntry + static_cast<std::int64_t>(key.size());
                open.push_back(&member);
            }
            if (node.size() > 0) total += kHeapBlock;
            for (auto it = node.beginDense(); it != node.endDense(); ++it) {
                total += sizeof(core::Amf);
                open.push_back(&*it);
            }
            break;
        default:
            break;
        }
    }
    return total;
}

// What the nested events of one collection may still cost. The events of the
// collection itself hold one copy of it between them; every nested event holds
// a copy of its own message again, so a chain of events each nested in the
// one before, with a large value at its end, would copy that value once per
// level. Nested events are built while their copies fit an allowance of a few
// times the collection; the first one that does not fit ends the building of
// nested events for the whole collection.
class NestedAllowance {
public:
    explicit NestedAllowance(core::Amf const& collection) : collection_(collection) {}

    // Takes the cost of a nested event of that message; false once it is spent.
    bool take(core::Amf const& message) {
        if (spent_) return false;
        // Measured only for a collection that nests events at all.
        if (left_ < 0)
            left_ = EventFactory::kNestedCopies *
                        approximateBytes(collection_, std::numeric_limits<std::int64_t>::max()) +
                    EventFactory::kNestedAllowanceBytes;
        std::int64_t const cost = kEventBytes + approximateBytes(message, left_);
        if (cost > left_) {
            spent_ = true;
            return false;
        }
        left_ -= cost;
        return true;
    }

    bool spent() const { return spent_; }

private:
    // An event object besides its copy of the message.
    static constexpr std::int64_t kEventBytes = sizeof(BaseEvent) + 128;

    core::Amf const& collection_;
    std::int64_t left_ = -1;
    bool spent_ = false;
};

// An event whose own "events" are still to be built, at that nesting level.
struct PendingLevel {
    BaseEvent* event;
    core::Amf const* events;
    int depth;
};

// Appends the events of one collection at nesting level `depth` (0 for the
// collection given to constructArray) to `out`, and queues their own "events".
void buildLevel(core::Amf const& events, double time, int depth, BaseEvent::Events& out,
                std::deque<PendingLevel>& pending, NestedAllowance& allowance) {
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
        EventFactory::Entry const* entry = findEvent(*value);
        if (entry == nullptr) continue;
        if (depth > 0 && !allowance.take(*value)) return;
        std::shared_ptr<BaseEvent> event = entry->make(*value);
        event->setEvtTime(time);
        event->setEvtId(id);
        core::Amf const* nested = Morvik::MakeAmf::Detail::findKey(*value, "events");
        if (nested != nullptr && depth < EventFactory::kMaxNesting)
            pending.push_back(PendingLevel{event.get(), nested, depth + 1});
        out.push_back(std::move(event));
    }
}

} // namespace

EventFactory::Registration::Registration(std::initializer_list<Entry> events,
                                         std::initializer_list<Entry> replies) {
    Registry& table = registry();
    for (Entry const& entry : events) table.events.emplace(std::string(entry.name), entry);
    for (Entry const& entry : replies) table.replies.emplace(std::string(entry.name), entry);
}

std::shared_ptr<BaseEvent> EventFactory::construct(core::Amf const& message) {
    Entry const* entry = findEvent(message);
    return entry != nullptr ? entry->make(message) : nullptr;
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
    auto result = std::make_shared<BaseEvent::Events>();
    // Level by level, so the events nearest the top are built first and the
    // allowance, if anything, cuts the deepest.
    std::deque<PendingLevel> pending;
    NestedAllowance allowance(events);
    buildLevel(events, time, 0, *result, pending, allowance);
    for (; !pending.empty() && !allowance.spent(); pending.pop_front()) {
        PendingLevel const next = pending.front();
        auto nested = std::make_shared<BaseEvent::Events>();
        buildLevel(*next.events, time, next.depth, *nested, pending, allowance);
        next.event->setSubEventsSharedPtr(std::move(nested));
    }
    return result;
}

std::vector<std::string_view> EventFactory::eventNames() {
    return sortedNames(registry().events);
}

std::vector<std::string_view> EventFactory::replyNames() {
    return sortedNames(registry().replies);
}
