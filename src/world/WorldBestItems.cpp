// The best items and enchants World proposes for an empty slot, with the two
// slot caches; the shop lookups they ask are in WorldShop.cpp. The conditions
// are asked of the logged-in player. GL thread.
#include "world/World.h"

#include "expressions/ExpressionTree.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/TemplateRecords.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/WorldGui.h"
#include "world/WorldImpl.h"

#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>

std::set<int> const& World::getItemsBySlotId(int slotId) {
    auto [it, added] = impl_->itemTplIdsBySlotId.try_emplace(slotId);
    if (added)
        for (auto const& [id, item] : getItemTpls())
            if (item.get<"slotId">() == slotId) it->second.insert(id);
    return it->second;
}

std::set<int> const& World::getItemsByEnchantSlotId(std::string const& name) {
    auto [it, added] = impl_->itemTplIdsByEnchantSlot.try_emplace(name);
    if (added)
        for (auto const& [id, item] : getItemTpls())
            if (item.get<"enchantSlot">() == name) it->second.insert(id);
    return it->second;
}

void World::weakAdd(std::vector<ItemButtonsData>& list, ItemButtonsData const& entry) {
    for (ItemButtonsData const& held : list)
        if (held.itemTplId == entry.itemTplId) return;
    list.push_back(entry);
}

namespace {

enum class Owner { None, Player, Dragon, Mount, Ship, DragonForm };

Owner ownerOf(Slot const& slot) {
    if (slot.getMask() != 0) return Owner::Player;
    if (slot.getDragonMask() != 0) return Owner::Dragon;
    if (slot.getMountMask() != 0) return Owner::Mount;
    if (slot.getShipMask() != 0) return Owner::Ship;
    if (slot.getDragonFormMask() != 0) return Owner::DragonForm;
    return Owner::None;
}

bool trendFits(int itemTrend, int ownTrend, bool mixing) {
    return itemTrend == 0 || ownTrend == 0 || itemTrend == ownTrend || mixing;
}

} // namespace

std::vector<ItemButtonsData>
World::getBestAmunitionForSlots(std::vector<Slot const*> const& slots) {
    std::vector<ItemButtonsData> result;
    if (slots.empty() || slots.front() == nullptr) return result;
    Slot const& first = *slots.front();
    Owner const owner = ownerOf(first);
    if (owner == Owner::None) return result;

    int const rightHandMask = getEnum("slotMask", "rightHand");
    bool rightHand = false;
    std::set<int> candidates;
    for (Slot const* slot : slots) {
        if (slot == nullptr) continue;
        if (slot->getMask() == rightHandMask) rightHand = true;
        std::set<int> const& fit = getItemsBySlotId(slot->getId());
        candidates.insert(fit.begin(), fit.end());
    }

    UserVO& player = user();
    bool const mixing = player.getAttr(getSettings().get<"mixTrendAttr">()) != 0;
    // What the owner's checks need, found once.
    ExpressionDragon* dragon = owner == Owner::Dragon ? player.getDragonVO() : nullptr;
    int const dragonLevel = dragon != nullptr && dragon->getArticle() != nullptr
                                ? dragon->getArticle()->get<"level">()
                                : 0;
    MountTpl const* mount = nullptr;
    ShipTpl const* shipTpl = nullptr;
    bool shipFound = false;
    if (owner == Owner::Mount && impl_->guiFace)
        mount = getMountTplById(impl_->guiFace->getSelectedMountId());
    if (owner == Owner::Ship && impl_->guiFace) {
        ShipVO const* ship = player.getDock().getShipById(impl_->guiFace->getSelectedShipId());
        shipFound = ship != nullptr;
        if (ship != nullptr) shipTpl = getShipTplById(ship->getShipTplId());
    }
    bool const byQuality = first.getMountMask() != 0 || first.getShipMask() != 0;

    // The upgrade into each item, the first in id order, found once for every
    // candidate instead of a walk of the table per candidate.
    std::unordered_map<int, DoubleHandUpgrade const*> upgradesTo;
    for (auto const& [rowId, row] : getDoubleHandUpgrades())
        upgradesTo.try_emplace(row.get<"to">(), &row);

    std::set<int> keys;
    std::map<int, std::vector<ItemButtonsData>> groups;
    for (int id : candidates) {
        ItemTpl const* t = getItemTplById(id);
        if (t == nullptr) continue;
        int const level = t->get<"level">();
        bool tooHigh = false;
        bool fits = true;
        switch (owner) {
        case Owner::Player:
            tooHigh = player.getLevel() < level;
            fits = trendFits(t->get<"trend">(), player.getTrend(), mixing);
            break;
        case Owner::Dragon:
            if (dragon == nullptr || dragon->getArticle() == nullptr) continue;
            tooHigh = dragonLevel < level;
            fits = trendFits(t->get<"trend">(), 0, mixing);
            break;
        case Owner::Mount:
            if (mount == nullptr) continue;
            tooHigh = mount->getQuality() < t->get<"quality">() || player.getLevel() < level;
            if (t->get<"mountGroupId">() != 0 && t->get<"mountGroupId">() != mount->getGroupId())
                continue;
            break;
        case Owner::Ship:
            if (!shipFound) continue;
            tooHigh = shipTpl != nullptr && t->get<"quality">() > shipTpl->get<"quality">();
            break;
        case Owner::DragonForm: {
            tooHigh = player.getLevel() < level;
            int const own =
                player.getDragonformTrend() != 0 ? player.getDragonformTrend() : player.getTrend();
            fits = trendFits(t->get<"trend">(), own, mixing);
            break;
        }
        case Owner::None:
            continue;
        }
        if (tooHigh || !fits) continue;

        auto const upgradeRow = upgradesTo.find(id);
        DoubleHandUpgrade const* upgrade =
            upgradeRow == upgradesTo.end() ? nullptr : upgradeRow->second;
        ButtonsData const b = itemCanBeRecomended(id, t);
        int key = byQuality ? t->get<"quality">() : level;
        RecomendedItem const* recommended =
            b.recommended && rightHand ? getItemInRecomendedByItemTplId(id) : nullptr;
        if (recommended != nullptr && recommended->get<"rightHandLevel">() >= 1) {
            key = recommended->get<"rightHandLevel">();
            keys.insert(key);
        } else if (upgrade != nullptr) {
            ItemTpl const* from = getItemTplById(upgrade->get<"from">());
            if (from == nullptr || level <= from->get<"level">()) continue;
            ButtonsData const bf = itemCanBeRecomended(from->get<"id">(), from);
            int const upgradeId = upgrade->get<"upgrade">();
            ButtonsData const bu = getItemTplById(upgradeId) != nullptr
                                       ? itemCanBeRecomended(upgradeId)
                                       : ButtonsData();
            if (rightHand) key = from->get<"level">();
            keys.insert(key);
            std::vector<ItemButtonsData>& group = groups[key];
            if (bf) weakAdd(group, {from->get<"id">(), bf});
            if (bu) weakAdd(group, {upgradeId, bu});
            if (b) weakAdd(group, {id, b});
            continue;
        }
        if (b) {
            keys.insert(key);
            weakAdd(groups[key], {id, b});
        }
    }
    if (keys.empty()) return result;

    auto obtainable = [this](ItemButtonsData const& entry) {
        ButtonsData const& b = entry.buttons;
        NpcItem const* store = getCheckedNpcItem(entry.itemTplId, false);
        std::string error;
        auto storeOk = [&] {
            return store != nullptr && checkVisibleCondition(store) &&
                   checkBuyCondition(store, error);
        };
        if (b.soldByNpc) {
            NpcItem const* offer = getNpcItem(entry.itemTplId);
            return (offer != nullptr && checkBuyCondition(offer, error)) || storeOk();
        }
        if (b.canBuyInStore) return storeOk();
        return !b.recommended || storeOk();
    };
    auto groupOf = [&groups](int key) {
        auto it = groups.find(key);
        return it == groups.end() ? std::vector<ItemButtonsData>() : it->second;
    };
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        std::vector<ItemButtonsData> const group = groupOf(*key);
        if (std::none_of(group.begin(), group.end(), obtainable)) continue;
        auto higher = key.base(); // the next higher key, if any
        if (higher != keys.end()) {
            auto it = groups.find(*higher);
            if (it != groups.end()) result = it->second;
        }
        result.insert(result.end(), group.begin(), group.end());
        return result;
    }
    return groupOf(*keys.begin());
}

std::vector<ItemButtonsData> World::getBestEnchantsForSlot(std::string const& enchantSlot,
                                                           int itemTplId) {
    std::vector<ItemButtonsData> result;
    ItemTpl const* target = getItemTplById(itemTplId);
    int best = 0;
    for (int id : getItemsByEnchantSlotId(enchantSlot)) {
        ItemTpl const* e = getItemTplById(id);
        if (e == nullptr) continue;
        int const level = e->get<"level">();
        if (target != nullptr) {
            if (target->get<"level">() < level || level < best) continue;
            if ((target->get<"trend">() & ~e->get<"enchantTrendMask">()) != 0) continue;
        }
        ButtonsData b;
        b.canBuyInStore = isItemVisible(id);
        b.soldByNpc = !e->getNpcsToBuyFrom(true, false).empty();
        b.tradable = e->get<"tradable">();
        b.craftable = itemCanBeCrafted(e);
        bool const recommended = getItemInRecomendedByItemTplId(id) != nullptr;
        if (!b && !recommended) continue;
        if (level > best) {
            best = level;
            result.clear();
            result.push_back({id, b});
        } else if (level == best) {
            result.push_back({id, b});
        }
    }
    return result;
}
