/*
 * Keeps one slot per mask and records which item template is worn in each. Slots come first, from
 * the fixed name table; a refresh then empties them and refills from the bag, and lookups answer 0
 * for an empty or unknown slot.
 */
#include "user/UserSlots.h"

#include "templates/LoadedTemplates.h"
#include "user/Bag.h"

namespace {

char const* const kSlotNames[] = {
    "ring1", "ring2", "brace",     "boot",      "glove", "shoulder", "head",  "bag1",   "mech",
    "bag2",  "tool",  "leftHand",  "rightHand", "dual",  "morok1",   "belt1", "morok2", "belt2",
    "ear1",  "ear2",  "accessory", "trousers",  "body",  "amulet",   "neck"};

} // namespace

void UserSlots::createUserSlots() {
    for (char const* name : kSlotNames) addSlot(name);
}

void UserSlots::addSlot(std::string const& name) {
    int const mask =
        name == "dual" ? DualWeapon : Morvik::Templates::getLoadedEnum("slotMask", name);
    // An existing slot is left as it is, worn item included.
    slots_.try_emplace(mask, mask, 0);
}

void UserSlots::clearSlots() {
    for (auto& [mask, slot] : slots_) slot.setItemTplId(0);
}

void UserSlots::update(CpyItemsCL const& bag) {
    clearSlots();
    for (auto const& [id, item] : bag.getItems()) {
        if (item.getPlaceCount("slots") == 0) continue;
        auto it = slots_.find(item.getSlot());
        // Items fill existing slots only, so before createUserSlots() this stores nothing.
        if (it != slots_.end()) it->second.setItemTplId(item.getItemTplId());
    }
}

int UserSlots::getItemTplIdByMask(int mask) const {
    auto it = slots_.find(mask);
    return it == slots_.end() ? 0 : it->second.getItemTplId();
}

bool UserSlots::hasDualWeapon() const {
    return getItemTplIdByMask(DualWeapon) != 0;
}
