// Putting items on: the client-side rules of the item information window's
// put-on button (ship parts, mount items, the character's, the dragon's and
// the dragon form's items) with their alerts, and the class of the dragon
// form. The server moves the item; nothing here changes the bag. GL thread.
#include "user/UserVO.h"

#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/EquipPorts.h"
#include "user/ShipVO.h"
#include "user/UserVOImpl.h"
#include "user/ValueObjectPorts.h"

#include <string>
#include <vector>

namespace {

namespace Request = Morvik::Network::Default::Request;

// Both strings are translated here, so callers pass the untranslated text. Without a current
// screen the alert is dropped.
void showAlert(std::string const& title, std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate(title), Morvik::translate(text), {}, false, true, {});
}

void warn(std::string const& text) {
    showAlert("Внимание", text);
}

// The mount id goes into the options only when it is not 0; items for the character or the dragon
// are sent with empty options.
void sendToSlots(ItemData const& item, int mountId = 0) {
    core::Amf options;
    if (mountId != 0) options["mountId"] = mountId;
    Request::itemToSlots(item.getId(), options);
}

// The templates of the bag's items in `place`; items without a template are
// left out.
std::vector<ItemTpl const*> wornTemplates(CpyItemsCL const& bag, char const* place) {
    std::vector<ItemTpl const*> result;
    for (auto const& [id, item] : bag.getItems())
        if (item.getPlaceCount(place) > 0)
            if (ItemTpl const* tpl = item.getArticle()) result.push_back(tpl);
    return result;
}

} // namespace

// Ship parts and mount items are settled in their own branches and never reach the level and class
// tests below. An empty item, or one without a template or slot, ends silently; otherwise the
// refusals show an alert and send nothing.
void UserVO::equipItem(ItemData const& item) {
    if (item.isEmpty()) return;
    ItemTpl const* tpl = item.getArticle();
    if (tpl == nullptr) return;
    Slot const* slot = Morvik::User::findSlot(tpl->get<"slotId">());
    if (slot == nullptr) return;
    Detail::UserVOImpl const& s = *impl_;
    double const mix = getAttr(Morvik::Templates::getLoadedSettings().get<"mixTrendAttr">());

    // The class the item is compared with: the dragon's for a dragon slot, else the player's. A
    // dragon form mask is tested last and so overrides both.
    int trend = slot->getDragonMask() != 0 ? s.dragon.getTrend() : getTrend();
    if (slot->getDragonFormMask() != 0) trend = getDragonformTrend();
    BotTpl const* dragonTpl = s.dragon.getArticle();
    // A dragon item is measured against the dragon's level. Without a dragon the player's level
    // stands in, so the level alert may come before the one about the missing dragon.
    int const level =
        slot->getDragonMask() != 0 && dragonTpl != nullptr ? dragonTpl->get<"level">() : getLevel();

    if (slot->getShipMask() != 0) {
        ShipVO const* ship = s.dock.getShipById(Morvik::User::getSelectedShipId());
        if (ship == nullptr) return;
        // The fit is tested first, so the reason why the ship is unavailable is shown only for a
        // part that suits it.
        bool const fits = ship->isItemFitByTrend(tpl->get<"id">());
        if (fits && ship->canBeEquipped())
            Request::equipShip(ship->getId(), item.getId());
        else if (fits)
            showAlert("Корабль", ship->getWorkUnavailableReason());
        else
            showAlert("Корабль", "Вещь не подходит данному типу корабля");
        return;
    }

    if (slot->getMountMask() != 0) {
        if (s.mounts.empty()) return warn("Вещь подходит только ездовому животному");
        int const mountId = Morvik::User::getSelectedMountId();
        // 0 means that no mount is selected in the mounts window.
        if (mountId == 0)
            return warn("Данную вещь можно одеть только на ездовое животное! Откройте интерфейс "
                        "ездовых животных и выберите животное, на которое нужно одеть вещи!");
        MountTpl const* mount = Morvik::User::findMountTpl(mountId);
        if (mount == nullptr) return;
        // Group 0 fits every mount; any other group must equal the mount's.
        int const group = tpl->get<"mountGroupId">();
        if (group != 0 && group != mount->getGroupId())
            return warn("Данная вещь не подходит выбранному животному!");
        // Equal quality passes: a mount of quality 2 takes an item of quality 2 and refuses one of
        // 3.
        if (mount->getQuality() < tpl->get<"quality">())
            return warn("Цвет вещи должен быть не выше цвета ездового животного.");
        return sendToSlots(item, mountId);
    }

    if (tpl->get<"level">() > level) return warn("Невозможно надеть вещь, не подходящую по уровню");
    if (slot->getDragonMask() != 0 && getDragon() == 0)
        return warn("Данную вещь можно надеть только на дракона");
    // A nonzero mixing attribute lifts the class rules below, but not the level and dragon tests
    // above.
    if (mix != 0) return sendToSlots(item);

    int const itemTrend = tpl->get<"trend">();
    bool const regalia = tpl->get<"pureTrend">();
    // 0 on either side means no class and cannot conflict: 1 against 2 is a conflict, 1 against 0
    // is not.
    if (trend != 0 && itemTrend != 0 && trend != itemTrend) {
        // An item of another class is let through when the only classed item worn sits in the slot
        // this one is meant for.
        if (findSingleTrendItemInSlots(slot)) return sendToSlots(item);
        if (regalia) return warn("Вы не можете экипировать регалию, неподходящую вашему классу");
        return warn("Невозможно надевать вещи разных классов");
    }
    // Regalia of class 2 is refused while jewellery recommended for class 1 is worn; jewellery
    // with 0 there suits every class.
    if (itemTrend != 0 && regalia) {
        for (ItemTpl const* worn : wornTemplates(s.bag, "slots")) {
            int const jewellery = worn->get<"recomendedTrend">();
            if (jewellery != 0 && jewellery != itemTrend)
                return warn("Вы не можете экипировать регалию, потому что на вас надета "
                            "бижутерия не вашего класса.");
        }
        return sendToSlots(item);
    }
    // The same rule from the other side: jewellery is checked against the regalia already worn.
    int const jewellery = tpl->get<"recomendedTrend">();
    if (jewellery != 0)
        for (ItemTpl const* worn : wornTemplates(s.bag, "slots"))
            if (worn->get<"pureTrend">() && worn->get<"trend">() != jewellery)
                return warn("Вы не можете надеть бижутерию другого класса, когда на вас "
                            "экипирована регалия.");
    sendToSlots(item);
}

// Tells whether exactly one item with a class is worn in the slot's set, and whether it occupies
// this very slot. The dragon form's items are counted apart from the rest.
bool UserVO::findSingleTrendItemInSlots(Slot const* slot) const {
    if (slot == nullptr) return false;
    bool const dragonForm = slot->getDragonFormMask() != 0;
    int const mask = dragonForm ? slot->getDragonFormMask() : slot->getMask();
    char const* const place = dragonForm ? "dragonform" : "slots";
    ItemData const* single = nullptr;
    int found = 0;
    for (auto const& [id, item] : impl_->bag.getItems()) {
        if (item.getPlaceCount(place) <= 0) continue;
        ItemTpl const* tpl = item.getArticle();
        // Items without a class or a template do not count, so any number of them may be worn
        // beside the single one.
        if (tpl == nullptr || tpl->get<"trend">() == 0) continue;
        single = &item;
        ++found;
    }
    // The count is tested first because the pointer is null when nothing was found and names
    // merely the last item when there were several. The masks need one common bit: slot 2 matches
    // mask 6, slot 8 does not.
    return found == 1 && (single->getSlot() & mask) != 0;
}

// The first classed item worn by the dragon form sets its class. With none the answer is 0, which
// equipItem treats as free to take any class.
int UserVO::getDragonformTrend() const {
    // The items are kept by id, so the walk is in ascending id order.
    for (auto const& [id, item] : impl_->bag.getItems()) {
        if (item.getPlaceCount("dragonform") <= 0) continue;
        ItemTpl const* tpl = item.getArticle();
        if (tpl != nullptr && tpl->get<"trend">() != 0) return tpl->get<"trend">();
    }
    return 0;
}
