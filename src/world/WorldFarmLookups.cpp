// World's searches over the farm points: by type, by group in the order the
// farming windows list them, by the item they yield, and the seeds and
// improvements that fit a point. Each walks its table in id order; pointers
// point into the tables and stay valid until a table is loaded again. GL
// thread.
#include "world/World.h"

#include "app/text/Utils.h"
#include "templates/TemplateRecords.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What orders a point in a group: the quality of its resource, the title of
// the resource's item and its id. Without its resource a point comes after
// every point that has one; without the item template after the others of
// its quality. Points that lack either compare equal among themselves, so the
// stable sort keeps their order.
struct GroupOrderKey {
    FarmPoint const* point = nullptr;
    bool hasResource = false;
    int quality = 0;
    bool hasItem = false;
    // The title as UTF-8, which compares byte by byte in code point order;
    // empty when the title is not valid UTF-8, as the conversion gives it.
    std::string title;
    int id = 0;
};

bool validUtf8(std::string const& text) {
    return text.empty() || !Utils::utf8ToUtf16(text).empty();
}

GroupOrderKey groupOrderKey(World const& world, FarmPoint const* point) {
    GroupOrderKey key;
    key.point = point;
    if (point == nullptr) return key;
    FarmResource const* resource = world.getFarmResourceById(point->get<"resourceId">());
    if (resource == nullptr) return key;
    key.hasResource = true;
    key.quality = resource->get<"quality">();
    ItemTpl const* item = world.getItemTplById(resource->get<"itemTplId">());
    if (item == nullptr) return key;
    key.hasItem = true;
    std::string const& title = item->get<"title">();
    if (validUtf8(title)) key.title = title;
    key.id = point->get<"id">();
    return key;
}

bool groupOrderBefore(GroupOrderKey const& a, GroupOrderKey const& b) {
    if (a.hasResource != b.hasResource) return a.hasResource;
    if (!a.hasResource) return false;
    if (a.quality != b.quality) return a.quality < b.quality;
    if (a.hasItem != b.hasItem) return a.hasItem;
    if (!a.hasItem) return false;
    if (int order = a.title.compare(b.title); order != 0) return order < 0;
    return a.id < b.id;
}

// The seeds or improvements of the point's farm, for its type or for all.
template <class Table, class Record>
void appendByFarmPoint(Table const& table, FarmPoint const* point, std::list<Record const*>& out) {
    if (point == nullptr) return;
    for (auto const& [id, record] : table) {
        if (record.template get<"farmId">() != point->get<"farmId">()) continue;
        int const type = record.template get<"farmPointTypeId">();
        if (type != 0 && type != point->get<"farmPointTypeId">()) continue;
        out.push_back(&record);
    }
}

} // namespace

void World::getFarmPointsByTypeId(int typeId, std::list<FarmPoint>& points) const {
    for (auto const& [id, point] : getFarmPoints())
        if (point.get<"farmPointTypeId">() == typeId) points.push_back(point);
}

void World::getFarmPointsByGroupId(int groupId, std::list<FarmPoint const*>& points) const {
    for (auto const& [id, point] : getFarmPoints())
        if (point.get<"farmPointGroupId">() == groupId) points.push_back(&point);
    std::vector<GroupOrderKey> keys;
    keys.reserve(points.size());
    for (FarmPoint const* point : points) keys.push_back(groupOrderKey(*this, point));
    std::stable_sort(keys.begin(), keys.end(), groupOrderBefore);
    points.clear();
    for (GroupOrderKey const& key : keys) points.push_back(key.point);
}

void World::getFarmPointsByItemTplId(int itemTplId, std::list<FarmPoint const*>& points) const {
    points.clear();
    int const farmer = getEnum("farm", "farmer");
    for (auto const& [id, point] : getFarmPoints()) {
        Farm const* farm = getFarmById(point.get<"farmId">());
        if (farm == nullptr) continue;
        int const resourceId = point.get<"resourceId">();
        int const type = point.get<"farmPointTypeId">();
        if (resourceId != 0) {
            FarmResource const* resource = getFarmResourceById(resourceId);
            if (resource != nullptr && resource->get<"itemTplId">() == itemTplId)
                points.push_back(&point);
        } else if (farm->get<"code">() == farmer) {
            for (auto const& [seedId, seed] : getFarmSeeds())
                if (seed.get<"resourceTplId">() == itemTplId &&
                    seed.get<"farmPointTypeId">() == type)
                    points.push_back(&point);
        } else {
            for (auto const& [resId, resource] : getFarmResources())
                if (resource.get<"itemTplId">() == itemTplId &&
                    resource.get<"farmPointTypeId">() == type)
                    points.push_back(&point);
        }
    }
}

void World::getSeedsByFarmPoint(FarmPoint const* point, std::list<FarmSeed const*>& seeds) const {
    appendByFarmPoint(getFarmSeeds(), point, seeds);
}

void World::getImprovesByFarmPoint(FarmPoint const* point,
                                   std::list<FarmImprove const*>& improves) const {
    appendByFarmPoint(getFarmImproves(), point, improves);
}
