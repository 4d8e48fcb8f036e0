// World's searches over the item tables: the NPC offers of an item template
// (through the offer index setNpcItems keeps with the table), the fight
// constants, the belt place by source type and the look part by code.
#include "world/World.h"

#include "world/WorldTemplateStore.h"

std::list<NpcItem const*> World::getItemsOfNpcByArticleId(int itemTplId, int npcId,
                                                          bool otherNpcs) const {
    std::list<NpcItem const*> offers;
    Detail::WorldTemplates const& store = templates_();
    auto const ids = store.offerIdsByItemTplId.find(itemTplId);
    if (ids == store.offerIdsByItemTplId.end()) return offers;
    for (int id : ids->second) {
        NpcItem const* offer = getNpcItemById(id);
        if (offer == nullptr) continue;
        if (npcId >= 0 && (offer->get<1>() == npcId) == otherNpcs) continue;
        offers.push_back(offer);
    }
    return offers;
}

int World::getFightConstValue(std::string const& group, std::string const& name) const {
    AmfMap<int> const* constants = getFightConstByName(group);
    if (constants == nullptr) return 0;
    auto value = constants->find(name);
    return value == constants->end() ? 0 : value->second;
}

BeltPlace const* World::getBeltPlaceBySrcType(int srcType) const {
    for (auto const& [id, place] : getBeltPlaces())
        if (place.get<2>() == srcType) return &place;
    return nullptr;
}

Part const* World::getPartByBinCode(int code) const {
    for (auto const& [id, part] : getParts())
        if (part.getCode() == code) return &part;
    return nullptr;
}
