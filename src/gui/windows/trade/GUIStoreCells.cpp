// GUIStoreCells: the availability of an offer. GL thread only.
#include "gui/windows/trade/GUIStoreCells.h"

#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {
bool listed(std::vector<int> const& list, int value) {
    return list.empty() || std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

bool GUIStoreCells::isItemAvailable(NpcItem const& offer, int npcId, int subTypeFilter,
                                    std::vector<int> const& trends, int minLevel, int maxLevel,
                                    std::vector<int> const& qualities, bool skipBuyConditions,
                                    bool acceptHidden) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();
    if (offer.get<"hidden">() && !acceptHidden) return false;
    if (npcId != globalNpc) return false;
    if (!world.checkVisibleCondition(&offer)) return false;
    ItemTpl const* tpl = world.getItemTplById(offer.get<"itemTplId">());
    if (!tpl) return false;
    if (!listed(trends, tpl->get<"trend">())) return false;
    int const level = tpl->get<"level">();
    int const top = maxLevel < 0 ? user.getLevel() : maxLevel;
    if (level < minLevel || level > top) return false;
    if (!listed(qualities, tpl->get<"quality">())) return false;
    if (subTypeFilter != 0) {
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        if (!kind || kind->get<"subtypeId">() != subTypeFilter) return false;
    }
    if (user.getNpcItemMaxCount(offer) == 0) return false;
    if (skipBuyConditions) return true;
    if (npcId == globalNpc) {
        std::string error;
        return world.checkBuyCondition(&offer, error);
    }
    return offer.get<"restricted">().empty();
}
