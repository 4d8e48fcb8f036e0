// UserVO's questions about the items the player wears and carries: which item
// sits in an equipment slot (on the character, the selected mount or the
// selected ship), the reordering and saving of the bar and belt cells, the
// bottom panel's belt, the marks of slots whose new item the player has not
// looked at yet, and how many of a badge he holds. The character, equipment
// and belt windows and the store call them. GL thread only.
#include "user/UserVO.h"

#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ProgressionTemplates.h"
#include "user/EquipPorts.h"
#include "user/UserNpcStore.h"
#include "user/UserVOImpl.h"
#include "user/ValueObjectPorts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

bool isCellList(std::string const& name) {
    return name == "linked" || name == "linked2" || name == "belt" || name == "belt2" ||
           name == "moroksBelt";
}

// Whether the item's slot is of the requested slot's kind: at the first of
// the five masks that the requested slot has and the item's slot shares.
bool sameKind(Slot const& wanted, Slot const& own) {
    if (wanted.getMask() != 0 && wanted.getMask() == own.getMask()) return true;
    if (wanted.getDragonMask() != 0 && wanted.getDragonMask() == own.getDragonMask()) return true;
    if (wanted.getDragonFormMask() != 0 && wanted.getDragonFormMask() == own.getDragonFormMask())
        return true;
    if (wanted.getMountMask() != 0 && wanted.getMountMask() == own.getMountMask()) return true;
    return wanted.getShipMask() != 0 && wanted.getShipMask() == own.getShipMask();
}

} // namespace

ItemData UserVO::getItemInSlotWithPlace(int slotId, std::string const& place,
                                        AmfMap<ItemData> const& items) const {
    Slot const* wanted = Morvik::User::findSlot(slotId);
    if (wanted == nullptr) return {};
    if (wanted->getMask() == 0 && wanted->getDragonMask() == 0 &&
        wanted->getDragonFormMask() == 0 && wanted->getMountMask() == 0 &&
        wanted->getShipMask() == 0)
        return {};
    for (auto const& [id, item] : items) {
        if (item.getSlot() == 0) continue;
        if (!place.empty() && item.getPlaceCount(place) == 0) continue;
        ItemTpl const* tpl = item.getArticle();
        if (tpl == nullptr) continue;
        Slot const* own = Morvik::User::findSlot(tpl->get<"slotId">());
        if (own == nullptr) continue;
        if (sameKind(*wanted, *own)) return item;
    }
    return {};
}

ItemData UserVO::getEquipedItemForSlot(int slotId) const {
    Slot const* slot = Morvik::User::findSlot(slotId);
    if (slot == nullptr) return {};
    std::string place;
    if (slot->getMountMask() != 0)
        place = "mount_" + std::to_string(Morvik::User::getSelectedMountId());
    // No ship selected: nothing to show for a ship slot.
    if (slot->getShipMask() != 0 && Morvik::User::getSelectedShipId().empty()) return {};
    return getItemInSlotWithPlace(slotId, place, impl_->bag.getItems());
}

bool UserVO::moveItem(int itemTplId, std::string const& barName, int direction) {
    if (!isCellList(barName)) return false;
    auto const list = impl_->cells.find(barName);
    if (list == impl_->cells.end()) return false;
    std::vector<int>& cells = list->second;
    auto const found = std::find(cells.begin(), cells.end(), itemTplId);
    if (found == cells.end()) return false;
    std::size_t const i = static_cast<std::size_t>(found - cells.begin());
    if (direction < 0 && i > 0) {
        std::swap(cells[i], cells[i - 1]);
        return true;
    }
    if (direction >= 1 && i + 1 < cells.size()) {
        std::swap(cells[i], cells[i + 1]);
        return true;
    }
    return false;
}

void UserVO::saveBeltsCells(std::string const& barName) {
    if (!isCellList(barName)) return;
    core::Amf record(core::Amf::TypeArray);
    std::vector<int> const& cells = getCells(barName);
    for (std::size_t i = 0; i < cells.size(); ++i) record[std::to_string(i)] = cells[i];
    saveCustomData(record, barName + "Articles");
}

void UserVO::saveBeltSettings(std::string const& beltName) {
    core::Amf& panel = impl_->bottomPanelSettings;
    if (!panel.isArray()) panel = core::Amf(core::Amf::TypeArray);
    panel["belt"] = beltName;
    saveCustomData(panel, "bottomPanelSettingsMobile");
}

bool UserVO::isSlotWithQuestionMark(std::string const& slotName, std::string const& itemKey) const {
    core::Amf const* slot = impl_->slotsSeen.find(slotName);
    return slot == nullptr || slot->find(itemKey) == nullptr;
}

void UserVO::saveSlotWithoutQuestionMark(std::string const& slotName, std::string const& itemKey) {
    // operator[] makes each level an object, whatever the server stored.
    impl_->slotsSeen[slotName][itemKey] = true;
    saveCustomData(impl_->slotsSeen, "slots_mobile");
}

int UserVO::getBadges(int badgeId) const {
    Badge const* badge = Morvik::User::findBadge(badgeId);
    if (badge == nullptr) return 0;
    ItemData const* item = impl_->bag.getItemByArticleId(badge->get<"itemTplId">(), "");
    return item == nullptr ? 0 : item->getPlaceCount("bag");
}
