// Detail::WorldTemplates: the tables World keeps, one member per loaded key
// of the key table (named after the table, "ItemTpls_"), the derived index
// of the area links, and the template loader's state. Private to the World
// sources that define the table getters and searches. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "templates/TemplateRecords.h"

#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Detail {

#define MORVIK_WORLD_TPL_MEMBER_(order, key, state, kind, Type, Table, Lookup, Setter)             \
    MORVIK_TPL_IF_##state(Type Table##_;)

struct WorldTemplates {
    MORVIK_TEMPLATE_KEYS(MORVIK_WORLD_TPL_MEMBER_)

    // The usable links by the area they start in, copied out of the link
    // table (so a replaced table never leaves it dangling) and numbered
    // densely by area, so a route search works on vectors, not on lookups.
    struct AreaSearchMap {
        struct Link {
            int to; // dense index of the area the link leads to
            int agility;
            int cost;
            int kind;
            int id;
        };
        // Dense index to area id (ascending), and back.
        std::vector<int> areaIds;
        std::unordered_map<int, int> indexOf;
        // Dense index to its links, in ascending link id.
        std::vector<std::vector<Link>> links;

        void clear() {
            areaIds.clear();
            indexOf.clear();
            links.clear();
        }
        int index(int areaId) const {
            auto const it = indexOf.find(areaId);
            return it == indexOf.end() ? -1 : it->second;
        }
    };
    AreaSearchMap areaSearchMap;
    // Item template id to the ids of its offers in "npcItems", ascending;
    // rebuilt by setNpcItems with the table it indexes.
    std::unordered_map<int, std::vector<int>> offerIdsByItemTplId;
    // Item template id to the ids of its recipes ("recipes", ascending) and
    // to the first row naming it in "recomendedItems"; rebuilt by their
    // setters.
    std::unordered_map<int, std::vector<int>> recipeIdsByItemTplId;
    std::unordered_map<int, int> recommendedIdByItemTplId;
    // Area id to the bot templates placed there, from "areaBots"; ids only,
    // like the search map. Added to by every load, emptied by the reset.
    std::map<int, std::set<int>> areaBotTplIds;
    // Player slot mask to the id of the slot worn under it (of equal masks
    // the highest id), built from "slots" on first use; emptied by setSlots
    // and by the reset, so it never names a slot of a replaced table.
    std::map<int, int> slotsByMask;

    core::Amf config;
    // From the configuration's "settings": "langs" and "timezoneOffset".
    AmfMap<std::string> configLangs;
    int timeZoneOffset = 0;
    bool isNeedDelayStartGame = false;
};

#undef MORVIK_WORLD_TPL_MEMBER_

} // namespace Detail
