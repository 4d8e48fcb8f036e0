// World's searches for the event and collection windows: the counters of a
// world event in display order, and the collections an item belongs to or is
// made into. GL thread.
#include "world/World.h"

#include "templates/TemplateRecords.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::list<EventCounter const*> World::getEventCountersByEventId(int eventId) const {
    std::vector<EventCounter const*> found;
    for (auto const& [id, counter] : getEventCounters())
        if (counter.get<"eventId">() == eventId) found.push_back(&counter);
    // Walked in id order, so a stable sort leaves equal orders by id. An
    // order that is not a number compares with nothing: such counters go
    // last, so the sort keeps a strict weak order.
    std::stable_sort(found.begin(), found.end(), [](EventCounter const* a, EventCounter const* b) {
        double const x = a->get<"order">(), y = b->get<"order">();
        if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
        return x < y;
    });
    return {found.begin(), found.end()};
}

std::unordered_set<int> World::getCollectionIdSetByItemTplId(int itemTplId) const {
    std::unordered_set<int> ids;
    for (auto const& [id, collection] : getCollections())
        for (auto const& [name, item] : collection.get<"items">())
            if (item == itemTplId) {
                ids.insert(collection.get<"id">());
                break;
            }
    return ids;
}

std::unordered_set<int> World::getCollectionIdSetByTargetItemTplId(int itemTplId) const {
    std::unordered_set<int> ids;
    for (auto const& [id, collection] : getCollections())
        if (collection.get<"targetItem">() == itemTplId) ids.insert(collection.get<"id">());
    return ids;
}
