// World's tables of item templates, NPCs, houses, NPC offers, fight constants
// and the game settings, with their lookups by id.
#include "world/World.h"

#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/AmfLongMap.h"
#include "templates/AmfMap.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "templates/Settings.h"

#include <utility>

namespace Detail {

struct WorldItems {
    AmfLongMap<ItemTpl> itemTpls;
    Settings settings;
    AmfLongMap<Npc> npcs;
    AmfLongMap<House> houses;
    AmfLongMap<NpcItem> npcItems;
    AmfMap<AmfMap<int>> fightConsts;
};

} // namespace Detail

namespace {

template <class T> T const* findById(AmfLongMap<T> const& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

Detail::WorldItems& World::items_() const {
    if (!itemTables_) itemTables_ = std::make_shared<Detail::WorldItems>();
    return *itemTables_;
}

AmfLongMap<ItemTpl> const& World::getItemTpls() const {
    return items_().itemTpls;
}

void World::setItemTpls(AmfLongMap<ItemTpl>&& tpls) {
    items_().itemTpls = std::move(tpls);
}

ItemTpl const* World::getItemTplById(int id) const {
    return findById(items_().itemTpls, id);
}

Settings const& World::getSettings() const {
    return items_().settings;
}

void World::setSettings(Settings&& settings) {
    items_().settings = std::move(settings);
}

AmfLongMap<Npc> const& World::getNpcs() const {
    return items_().npcs;
}

void World::setNpcs(AmfLongMap<Npc>&& npcs) {
    items_().npcs = std::move(npcs);
}

Npc const* World::getNpcById(int id) const {
    return findById(items_().npcs, id);
}

AmfLongMap<House> const& World::getHouses() const {
    return items_().houses;
}

void World::setHouses(AmfLongMap<House>&& houses) {
    items_().houses = std::move(houses);
}

House const* World::getHouseById(int id) const {
    return findById(items_().houses, id);
}

AmfLongMap<NpcItem> const& World::getNpcItems() const {
    return items_().npcItems;
}

void World::setNpcItems(AmfLongMap<NpcItem>&& items) {
    items_().npcItems = std::move(items);
}

std::list<NpcItem const*> World::getItemsOfNpcByArticleId(int itemTplId, int npcId,
                                                          bool otherNpcs) const {
    std::list<NpcItem const*> offers;
    for (auto const& [id, offer] : items_().npcItems) {
        if (offer.get<2>() != itemTplId) continue;
        if (npcId >= 0 && (offer.get<1>() == npcId) == otherNpcs) continue;
        offers.push_back(&offer);
    }
    return offers;
}

void World::setFightConsts(AmfMap<AmfMap<int>>&& consts) {
    items_().fightConsts = std::move(consts);
}

int World::getFightConstValue(std::string const& group, std::string const& name) const {
    auto const& groups = items_().fightConsts;
    auto found = groups.find(group);
    if (found == groups.end()) return 0;
    auto value = found->second.find(name);
    return value == found->second.end() ? 0 : value->second;
}
