// GUIItemInfo: which buttons the shown item gets, in which colour and order,
// their widgets, and the quest goal's hilight on them. GL thread only.
#include "gui/windows/inventory/GUIItemInfo.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUICheckBox.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Npc.h"
#include "templates/SeaportSettings.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

using Color = ItemInfoButtonColor;

constexpr char const* kImages = "static/data/gui/iteminfo/buttons/";
constexpr char const* kSkins = "static/data/gui/tilesets/general/buttons/";

// Compares by content: value is a std::string, so == against each C string checks the characters,
// not the pointers. An empty list gives false.
bool isOneOf(std::string const& value, std::initializer_list<char const*> names) {
    return std::any_of(names.begin(), names.end(), [&](char const* n) { return value == n; });
}

bool isBelt(std::string const& place) {
    return isOneOf(place, {"belt", "belt2", "moroksBelt"});
}

} // namespace

// Convenience form for ordinary push buttons. It translates the caption and prefixes the icon
// folder before handing over to the BtnParams overload. An empty image stays empty instead of
// becoming a bare folder path, because addButton tests for that to leave out the sprite.
void GUIItemInfo::addBtnParamToArrays(std::string const& name, std::string const& text,
                                      GUIWidget* delegate, int actionId, std::string const& image,
                                      ItemInfoButtonColor color) {
    addBtnParamToArrays(BtnParams(name, Morvik::translate(text), delegate, actionId,
                                  image.empty() ? image : kImages + image, color));
}

// Sorts one entry into the container for its colour; no widget is created yet. The colour is a
// request rather than the final look: addArraysToButtonFrame keeps one green and one red button
// and recolours the rest yellow.
void GUIItemInfo::addBtnParamToArrays(BtnParams const& params) {
    // The counter advances for every entry, whatever its colour, and initItemButtons does not
    // reset it, so ids keep growing over rebuilds. It is the fallback key for green entries and
    // the only key for red ones, which keeps those in the order they were added.
    int const id = nextButtonId_++;
    switch (params.color) {
    case Color::Green: {
        // The key is the priority among green entries: the one at the front of mainButtons_
        // becomes the main button. Take a usable, equippable bag item that also fits the belt: -25
        // gets -2, -76 gets 3 and -26 gets 4, so the belt button is the green one and the other
        // two turn yellow. Actions without a case keep the running id.
        int key = id;
        int const a = params.actionId;
        // The place matters because the same action ranks differently by context, and the first
        // matching case wins, so the place-specific tests must stay above the general ones. In
        // professionsActivator, -76 gets -4 and -78 gets -3, which puts learning ahead of buying;
        // elsewhere -76 gets 3, and -78 gets 9 outside the belts.
        bool const belt = isBelt(place_);
        if (a == -121 || (a == -76 && place_ == "professionsActivator"))
            key = -4;
        else if (a == -78 && (belt || place_ == "professionsActivator"))
            key = -3;
        else if (a == -25 || a == -69)
            key = -2;
        else if (a == -83 && place_ == "store")
            key = -1;
        else if (a == -24 && belt)
            key = 0;
        else if (a == -205)
            key = 1;
        else if (a == -28)
            key = 2;
        else if (a == -76)
            key = 3;
        else if (a == -26)
            key = 4;
        else if (a == -24)
            key = 5;
        else if (a == -115)
            key = 6;
        else if (a == -124)
            key = 7;
        else if (a == -125)
            key = 8;
        else if (a == -78)
            key = 9;
        else if (place_ == "currentSpells")
            key = -5;
        // The later button of a shared key wins.
        mainButtons_.insert_or_assign(key, params);
        break;
    }
    // Yellow entries have no priority; they appear in the order the builder methods add them.
    case Color::Yellow:
        buttonList_.push_back(params);
        break;
    case Color::Red:
        lastButtons_.insert_or_assign(id, params);
        break;
    }
}

// Chooses between buying on the spot (-78) and the route through NPCs who sell the item (-144).
// The direct purchase wins but needs a non-empty place_. initItemButtons sets the two flags in
// separate branches, so at most one of them is true; with neither set, no button is added.
void GUIItemInfo::addBuyButton_(ItemInfoButtonColor color, bool canBuyHere, bool soldByNpcs) {
    if (canBuyHere && !place_.empty())
        addBtnParamToArrays("item_buy", "Купить", this, -78, "icon_buy.png", color);
    else if (soldByNpcs)
        addBtnParamToArrays("item_buy", "Купить", this, -144, "icon_buy.png", color);
}

// Offers repair only for an item with a positive repair cost whose durability is below its
// maximum. With a maximum of 50, durability 0 gives a green button, 20 a yellow one, and 50 none.
// Green matters: -28 then gets key 2 and ranks ahead of use (3), equip (4) and unequip (5).
void GUIItemInfo::addRepairButton_() {
    // Without item data there is no durability to judge, so a bare template never gets a repair
    // button.
    if (itemData_.isEmpty()) return;
    int const maxDurability = itemData_.getArticleMaxDurability();
    int const durability = itemData_.getDurability();
    bool const repairable = durability >= 0 && durability < maxDurability;
    bool const broken = durability == 0 && maxDurability > 0;
    ItemTpl const* article = itemData_.getArticle();
    if (repairable && article && article->get<"repairCost">() > 0)
        addBtnParamToArrays("item_repair", "Ремонт", this, -28, "icon_repair2.png",
                            broken ? Color::Green : Color::Yellow);
}

// An item with a price is sold, one with price 0 can only be thrown away. Either way a single red
// entry is added. Callers check denyDrop and the isBgWellPhase state first, since this method does
// not. Like the other builders, it relies on initItemButtons having returned early when tpl_() is
// null.
void GUIItemInfo::addDisposeButton_() {
    if (tpl_()->get<"price">() != 0)
        addBtnParamToArrays("item_sell", "Продать", this, -82, "icon_coin.png", Color::Red);
    else
        addBtnParamToArrays("item_drop", "Выкинуть", this, -27, "icon_delete.png", Color::Red);
}

// Needs real item data and one of two grounds: the template belongs to an enchant slot group, or
// World reports that the item can be upgraded.
void GUIItemInfo::addEnchantButton_() {
    ItemTpl const* tpl = tpl_();
    if (!itemData_.isEmpty() && (tpl->get<"enchantSlotGroupId">() != 0 ||
                                 World::sharedInstance().canUpgradeItemByTplId(tpl->get<"id">())))
        addBtnParamToArrays("item_enchants", "Улучшение", this, -116, "icon_enchant.png",
                            Color::Yellow);
}

// Hidden whenever the survival setting is positive. It sends -153, while the button for equipment
// slots in addCommonTail_ has the same name and caption but sends -152, so the two must be handled
// as separate actions.
void GUIItemInfo::addEnchantSlotBestButton_() {
    if (!(World::sharedInstance().getSettings().get<"survival">() > 0))
        addBtnParamToArrays("item_best", "Лучший предмет", this, -153, "buton_best.png",
                            Color::Yellow);
}

// Shows the opposite of the current state: a liked offer gets the button to remove the like. The
// state is read while building, so the caption changes only when the buttons are built again.
void GUIItemInfo::addLikeButton_() {
    if (World::sharedInstance().user().isLikeNpcItem(npcItem_.get<"id">()))
        addBtnParamToArrays("item_unlike", "Убрать", this, -89, "icon_like_yellow.png",
                            Color::Yellow);
    else
        addBtnParamToArrays("item_like", "Нравится", this, -90, "icon_like.png", Color::Yellow);
}

// Builds the set for bag, linked, linked2, attack and bestAmunit. During a fight the whole first
// block is skipped, leaving only the buy, automatic use and panel buttons.
void GUIItemInfo::addBagButtons_(bool canBuyHere, bool soldByNpcs) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ItemTpl const* tpl = tpl_();
    bool const owned = owned_();
    // An item the user does not own counts as 0 in the bag, which switches off every button below
    // that moves, equips, uses or disposes of it.
    int const bagCount = owned ? itemData_.getPlaceCount("bag") : 0;
    int const level = user.getLevel();
    bool const inFight = ItemBattlePort::current().inFight();
    if (!inFight) {
        if (bagCount != 0) {
            if (tpl->get<"toBelt">())
                addBtnParamToArrays("item_tobelt", "В пояс", this, -25, "icon_arrow_in_yellow.png",
                                    Color::Green);
            // Both belt actions share key -2, so if a template has toBelt and morok set, this
            // entry replaces the one just added and only -69 is shown.
            if (tpl->get<"morok">())
                addBtnParamToArrays("item_tomorok", "В пояс", this, -69, "icon_arrow_in_yellow.png",
                                    Color::Green);
        }
        addRepairButton_();
        // Equipping needs a copy in the bag, a slot, an unbroken item and a sufficient level. A
        // slot with a ship mask also needs a selected ship. The button is green when the slot is
        // free and yellow when it would replace something worn; only the green form competes for
        // the main place, with key 4.
        if (bagCount != 0 && tpl->get<"slotId">() > 0 && !itemData_.getBroken() &&
            level >= tpl->get<"level">())
            if (Slot const* slot = world.getSlotById(tpl->get<"slotId">()))
                if (slot->getShipMask() == 0 ||
                    !WindowsScreenPort::currentOrNone()->getSelectedShipId().empty())
                    addBtnParamToArrays("item_equip", "Надеть", this, -26, "icon_equip.png",
                                        user.getEquipedItemForSlot(slot->getId()).isEmpty()
                                            ? Color::Green
                                            : Color::Yellow);
        if (bagCount != 0 && !tpl->get<"denyDrop">() && !user.isBgWellPhase()) addDisposeButton_();
        if (bagCount != 0 && tpl->get<"usable">())
            addBtnParamToArrays("item_use", "Использовать", this, -76, "icon_use.png",
                                Color::Green);
        // Not tied to bagCount: addEnchantButton_ only asks for item data, so the button can
        // appear for an item with no copy in the bag.
        addEnchantButton_();
        if (place_ == "bestAmunit" && !world.getRecipesByItemTplId(itemTplId_).empty())
            addBtnParamToArrays("item_craft", "Создать", this, -147, "icon_bulb.png",
                                Color::Yellow);
    }
    // Stays available in a fight. It is yellow so that it does not compete with the actions on the
    // item itself, but addArraysToButtonFrame promotes it to green when no green entry exists.
    if (level >= tpl->get<"level">()) addBuyButton_(Color::Yellow, canBuyHere, soldByNpcs);
    // Automatic use needs a group id and at least one copy in the bag; bestAmunit is left out of
    // the places. The caption and action show the switch to come: -34 turns it off when it is on,
    // -33 turns it on otherwise.
    if (tpl->get<"autoUseGroupId">() != 0 && bagCount != 0 &&
        isOneOf(place_, {"bag", "linked", "linked2", "attack"})) {
        if (user.getIsAutocharge(itemData_.getItemTplId()))
            addBtnParamToArrays("item_autooff", "Авто выкл.", this, -34, "icon_onauto.png",
                                Color::Yellow);
        else
            addBtnParamToArrays("item_autoon", "Авто вкл.", this, -33, "icon_offauto.png",
                                Color::Yellow);
    }
    if (place_ != "attack") {
        // A negative index means the item is not on the currently selected panel. Adding it
        // requires a usable item and the right level; removing it has neither check, so an item
        // already on the panel can always be taken off there.
        if (user.getShortcutIndex(itemTplId_, user.getCurrentLinked()) < 0) {
            if ((tpl->get<"fightUsable">() || tpl->get<"usable">()) && level >= tpl->get<"level">())
                addBtnParamToArrays("item_tolinked", "В панель", this, -31,
                                    "icon_arrow_in_yellow.png", Color::Yellow);
        } else {
            addBtnParamToArrays("item_fromlinked", "Убрать", this, -180,
                                "icon_arrow_out_yellow.png", Color::Yellow);
        }
    }
}

// Builds the set for worn items. A slot with a ship mask passes even when owned_() is false, but
// it never gets the sell or drop button. Nothing is added during a fight.
void GUIItemInfo::addEquipmentButtons_() {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = tpl_();
    Slot const* slot = world.getSlotById(tpl->get<"slotId">());
    bool const shipSlot = slot && slot->getShipMask() != 0;
    if (!(owned_() || shipSlot) || ItemBattlePort::current().inFight()) return;
    // Outside the belts -24 gets key 5. If the worn item is broken, addRepairButton_ adds a green
    // -28 with key 2, so repair becomes the main button and this one moves to the yellow list.
    addBtnParamToArrays("item_tobag", "Снять", this, -24, "icon_unequip.png", Color::Green);
    addRepairButton_();
    if (!shipSlot && !tpl->get<"denyDrop">() && !world.user().isBgWellPhase()) addDisposeButton_();
    addEnchantButton_();
}

// Runs for every place in the Info state, after the buttons specific to that place. Its conditions
// are mostly independent, so several can add to the same set, and the yellow entries land behind
// those already in buttonList_.
void GUIItemInfo::addCommonTail_(bool canBuyHere, bool soldByNpcs) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ItemTpl const* tpl = tpl_();
    bool const owned = owned_();
    bool const inFight = ItemBattlePort::current().inFight();
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();
    if (place_ == "store" && npcItem_.get<"npcId">() == globalNpc) {
        addBuyButton_(Color::Green, canBuyHere, soldByNpcs);
        addLikeButton_();
    }
    // Search applies to tradable items, and also to hidden offers that belong to an NPC item
    // group. In a lot it is yellow on purpose: as a green entry it would enter mainButtons_ with
    // key 6 and compete with creating the lot, which has no fixed key.
    if (!place_.empty() &&
        !isOneOf(place_, {"buff", "targets", "currentSpells", "currentSpellsWithoutCheckbox",
                          "nextSpells", "enchant_bag", "area"}) &&
        (tpl->get<"tradable">() || (npcItem_.get<"id">() != 0 && npcItem_.get<"hidden">() &&
                                    npcItem_.get<"npcItemGroupId">() != 0)))
        addBtnParamToArrays("item_search", "Поиск", this, -115, "icon_zoom.png",
                            place_ == "lot" ? Color::Yellow : Color::Green);
    // Buffs of the seaport group get no button. For the rest, an external buff can only be healed,
    // and only if it is an injury with a known target; any other buff can be removed by the user.
    // denyDrop blocks both.
    if (place_ == "buff" && buff_.getId() != 0) {
        ItemTpl const* buffTpl = world.getItemTplById(buff_.getItemTplId());
        // A group id of 0 means no group, so it is excluded before the comparison; otherwise a
        // buff without a group would match settings whose group is also 0. A missing template
        // counts as not seaport.
        bool const seaport =
            buffTpl && buffTpl->get<"buffGroupId">() != 0 &&
            buffTpl->get<"buffGroupId">() == world.getSeaportSettings().get<"buffGroupId">();
        if (!seaport) {
            if (buff_.getExternal()) {
                if (buff_.getInjuryId() != 0 && !buff_.getDenyDrop() &&
                    !buff_.getTargetNick().empty())
                    addBtnParamToArrays("item_heal", "Лечить", this, -183, "icon_cancel.png",
                                        Color::Yellow);
            } else if (!buff_.getDenyDrop()) {
                addBtnParamToArrays("item_dropbuff", "Снять", this, -101, "icon_cancel.png",
                                    Color::Yellow);
            }
        }
    }
    // These places buy through a concrete offer, so npcItem_ must be set. In professionsActivator
    // the button is green and gets key -3 for a direct purchase, just behind learning with -4.
    if (isOneOf(place_, {"collections", "spells", "reputations", "professions", "levelup",
                         "professionsActivator"}) &&
        npcItem_.get<"id">() != 0)
        addBuyButton_(place_ == "professionsActivator" ? Color::Green : Color::Yellow, canBuyHere,
                      soldByNpcs);
    int const bagCount = owned ? itemData_.getPlaceCount("bag") : 0;
    // The item may be used from the bag or from the collections. The bag count requires ownership,
    // the collections count does not.
    if (place_ == "targets" && !itemData_.isEmpty() &&
        (bagCount >= 1 || itemData_.getPlaceCount("collections") >= 1) && tpl->get<"usable">() &&
        !inFight)
        addBtnParamToArrays("item_use", "Использовать", this, -76, "icon_use.png", Color::Green);
    if (place_ == "professionsActivator" && !itemData_.isEmpty())
        addBtnParamToArrays("item_learn", "Изучить", this, -76, "icon_use.png", Color::Green);
    if (place_ == "area")
        addBtnParamToArrays("item_tobag", "Забрать", this, -198, "icon_arrow_out_yellow.png",
                            Color::Green);
    if (place_ == "lot") {
        addBtnParamToArrays("item_lot", "Создать", this, -103, "icon_auction.png", Color::Green);
    } else if (place_ == "enchant_slot") {
        addEnchantSlotBestButton_();
        addBtnParamToArrays("item_remove", "Убрать", this, -120, "icon_cancel.png", Color::Red);
    } else if (place_ == "enchant_bag") {
        addBtnParamToArrays("item_enchant", "Добавить", this, -121, "icon_buy.png", Color::Green);
    } else if (place_ == "currentSpells") {
        // Finds the spell taught by this item and adds a check box instead of a push button. Only
        // the first match is used, so there is never more than one box.
        for (auto const& [id, spell] : world.getSpells())
            if (spell.get<"itemTplId">() == itemTplId_) {
                int const spellId = spell.get<"id">();
                // The user data stores the disabled state while the box shows the enabled one,
                // hence the negation in both directions: ticking the box saves disabled as false.
                // The callback captures only the spell id and fetches the user again when it runs,
                // so it holds no reference to local data.
                addBtnParamToArrays(BtnParams(
                    "item_showinfight", Morvik::translate("Показывать в бою"), Color::Green,
                    !user.getIsFightSpellsDisabled(spellId), [spellId](bool checked) {
                        World::sharedInstance().user().saveFightSpellsDisabled(spellId, !checked);
                    }));
                break;
            }
    } else if (place_ == "simpleBuy") {
        addBuyButton_(Color::Green, canBuyHere, soldByNpcs);
    }
    if (!world.getCollectionIdSetByItemTplId(itemTplId_).empty() && place_ != "collections")
        addBtnParamToArrays("item_collection", "Коллекция", this, -142, "icon_collection.png",
                            Color::Yellow);
    // Offers better equipment for the item's slot. Items without a slot, and everything in area,
    // use the enchant slot instead. bestAmunit is skipped because it already is that list.
    if (place_ != "bestAmunit") {
        Slot const* slot = world.getSlotById(tpl->get<"slotId">());
        if (!slot || place_ == "area") {
            if (owned && !tpl->get<"enchantSlot">().empty() &&
                world.getEnchantSlotByName(tpl->get<"enchantSlot">()))
                addEnchantSlotBestButton_();
        } else if (user.getLevel() >= world.getSettings().get<"recomendedItemsLevelCap">()) {
            // Gathers the slots to compare. An owned item with a regular mask takes all slots
            // sharing its bits. Otherwise one special slot is looked up, testing the dragon,
            // mount, ship and dragon form masks in that order; for an item that is not owned, only
            // the ship mask counts. The list can stay empty.
            std::vector<Slot const*> slots;
            if (slot->getMask() == 0 || !owned) {
                Slot const* found = nullptr;
                if (owned && slot->getDragonMask() != 0)
                    found = world.getSlotByDragonMask(slot->getDragonMask());
                else if (owned && slot->getMountMask() != 0)
                    found = world.getSlotByMountMask(slot->getMountMask());
                else if (slot->getShipMask() != 0)
                    found = world.getSlotByShipMask(slot->getShipMask());
                else if (owned && slot->getDragonFormMask() != 0)
                    found = world.getSlotByDragonformMask(slot->getDragonFormMask());
                if (found) slots.push_back(found);
            } else {
                for (Slot const* s : world.getSlotsByBitValue(slot->getMask())) slots.push_back(s);
            }
            if (!world.getBestAmunitionForSlots(slots).empty() &&
                !(world.getSettings().get<"survival">() > 0))
                addBtnParamToArrays("item_best", "Лучший предмет", this, -152, "buton_best.png",
                                    Color::Yellow);
        }
    }
    if (itemTplId_ != 0)
        addBtnParamToArrays("item_tochat", "В чат", this, -176, "icon_arrow_in.png", Color::Yellow);
}

// Rebuilds the whole button area from the current item, place and state: decide whether the item
// can be bought, collect entries by colour, then create widgets and apply the goal hilight. The
// collecting methods only fill the containers, so they must run before addArraysToButtonFrame.
void GUIItemInfo::initItemButtons() {
    // Everything from the previous item is dropped before the early return below, so a missing
    // template or an empty place leaves a closed frame with no stale widgets, entries or check box
    // callbacks.
    buttonFrame_->removeAllWidgets();
    buttonFrame_->setIsAutoHeight(false);
    buttonFrame_->close();
    mainButtons_.clear();
    buttonList_.clear();
    lastButtons_.clear();
    shownButtons_.clear();
    checkToggles_.clear();
    ItemTpl const* tpl = tpl_();
    if (!tpl || place_ == "emptyPlace") return;
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    int const globalNpc = world.getSettings().get<"globalStoreNpc">();

    // The source is chosen in order: a pack offer, then the shown NPC offer, then a search through
    // all NPC offers for items seen in the user's own places. Only the search can set soldByNpcs,
    // so an item shown from the bag gets the -144 buy button, not -78.
    bool canBuyHere = false, soldByNpcs = false;
    if (packNpcItem_.get<"id">() != 0) {
        std::string error;
        canBuyHere = packNpcItem_.get<"restricted">().empty() &&
                     world.checkBuyCondition(&packNpcItem_, error);
    } else if (npcItem_.get<"id">() != 0) {
        canBuyHere = Gui::Store::isItemAvailable(npcItem_, npcItem_.get<"npcId">(), 0, {}, 0,
                                                 maxLevel_, {}, false, true);
    } else if (isOneOf(place_,
                       {"bag", "bestAmunit", "belt", "belt2", "moroksBelt", "linked", "linked2"})) {
        sellerNpcIds_.clear();
        int const pack = tpl->get<"packItemTplId">();
        // An offer counts if it sells the item itself or the pack the item names. The pack != 0
        // test keeps an item without a pack from matching offers whose template id is 0. Sellers
        // without a shop description, restricted offers and failed buy conditions are passed over.
        for (auto const& [id, offer] : world.getNpcItems()) {
            int const of = offer.get<"itemTplId">();
            if (of != itemTplId_ && !(pack != 0 && of == pack)) continue;
            Npc const* npc = world.getNpcById(offer.get<"npcId">());
            std::string error;
            if (npc && !npc->get<"shopDescr">().empty() && offer.get<"restricted">().empty() &&
                world.checkBuyCondition(&offer, error))
                sellerNpcIds_.insert(offer.get<"npcId">());
        }
        soldByNpcs = !sellerNpcIds_.empty();
    }

    switch (state_) {
    case GUIItemInfoState::Buy:
        if (place_ == "store" && npcItem_.get<"npcId">() == globalNpc) addLikeButton_();
        // This is the confirmation step. -83 is also the confirmation in the Sell state, so code
        // reacting to it must look at state_. In the store it gets key -1, which keeps it ahead of
        // the green search button with key 6.
        addBtnParamToArrays("item_buy", "Купить", this, -83, "icon_ok_yellow.png", Color::Green);
        addBtnParamToArrays("item_cancel", "Отмена", this, -85, "icon_cancel.png", Color::Red);
        if (place_ == "store" && tpl->get<"tradable">())
            addBtnParamToArrays("item_search", "Поиск", this, -115, "icon_zoom.png", Color::Green);
        break;
    case GUIItemInfoState::Sell: {
        // The linked panels show items that lie in the bag, so their count is taken from there.
        // With 3 copies in the bag the button for all appears; with 1 it does not.
        std::string const effective = place_ == "linked" || place_ == "linked2" ? "bag" : place_;
        if (tpl->get<"price">() > 0)
            addBtnParamToArrays("item_sell", "Продать", this, -83, "icon_ok_yellow.png",
                                Color::Red);
        else
            addBtnParamToArrays("item_drop", "Выкинуть", this, -83, "icon_delete.png", Color::Red);
        if (!isOneOf(place_, {"slots", "dragon"}) &&
            (itemData_.isEmpty() || itemData_.getPlaceCount(effective) > 1))
            addBtnParamToArrays("item_all", "Все", this, -84, "icon_all.png", Color::Yellow);
        if (tpl->get<"canDestruct">())
            addBtnParamToArrays("item_dust", "Распылить", this, -111, "icon_dust.png",
                                Color::Green);
        addBtnParamToArrays("item_cancel", "Отмена", this, -85, "icon_cancel.png", Color::Yellow);
        break;
    }
    case GUIItemInfoState::Info: {
        // Counts copies in the shown place only; the buttons that move all copies need at least
        // two.
        int const count = itemData_.getPlaceCount(place_);
        // The house takes precedence: the trade buttons are considered only when houseId_ is 0.
        // From the bag, items go into the house; from any other place except auction, they come
        // out of it.
        if (houseId_ != 0) {
            if (place_ == "bag") {
                addBtnParamToArrays("item_tohouse", "Положить", this, -124,
                                    "icon_arrow_out_yellow.png", Color::Yellow);
                if (count >= 2)
                    addBtnParamToArrays("item_alltohouse", "Все", this, -126, "icon_all.png",
                                        Color::Yellow);
            }
            if (place_ != "bag" && place_ != "auction") {
                addBtnParamToArrays("item_fromhouse", "Забрать", this, -125,
                                    "icon_arrow_in_yellow.png", Color::Yellow);
                if (count > 1)
                    addBtnParamToArrays("item_allfromhouse", "Все", this, -127, "icon_all.png",
                                        Color::Yellow);
            }
        } else if (fromTrade_) {
            addBtnParamToArrays("item_totrade", "Добавить", this, -136, "icon_arrow_out_yellow.png",
                                Color::Yellow);
            if (count > 1)
                addBtnParamToArrays("item_alltotrade", "Все", this, -137, "icon_all.png",
                                    Color::Yellow);
        }
        int const level = user.getLevel();
        bool const inFight = ItemBattlePort::current().inFight();
        // The first matching place wins. Places not named here get nothing from this chain and
        // rely on addCommonTail_ alone.
        if (place_ == "prof") {
            addRepairButton_();
        } else if (isOneOf(place_, {"repUp", "honorUp"})) {
            if (!inFight && level >= tpl->get<"level">())
                addBuyButton_(Color::Yellow, canBuyHere, soldByNpcs);
        } else if (isOneOf(place_, {"bag", "linked", "linked2", "attack", "bestAmunit"})) {
            addBagButtons_(canBuyHere, soldByNpcs);
        } else if (isOneOf(place_, {"quickEffects", "clanItemRegister", "battleRating"})) {
            if (level >= tpl->get<"level">()) addBuyButton_(Color::Yellow, canBuyHere, soldByNpcs);
        } else if (isBelt(place_)) {
            addBuyButton_(Color::Green, canBuyHere, soldByNpcs);
            // A belt place with item data can return its items to the bag. Without data there is
            // nothing to move, so a different action, -181, clears the place instead.
            if (!itemData_.isEmpty()) {
                addBtnParamToArrays("item_tobag", "В сумку", this, -24, "icon_arrow_out_yellow.png",
                                    Color::Yellow);
                if (count >= 2)
                    addBtnParamToArrays("item_alltobag", "Снять всё", this, -205,
                                        "icon_arrow_out_yellow.png", Color::Yellow);
            } else {
                addBtnParamToArrays("item_tobag", "Убрать", this, -181, "icon_arrow_out_yellow.png",
                                    Color::Yellow);
            }
        } else if (isOneOf(place_, {"slots", "dragon", "dragonform"}) ||
                   place_.find("mount") != std::string::npos) {
            addEquipmentButtons_();
        }
        addCommonTail_(canBuyHere, soldByNpcs);
        break;
    }
    default:
        break;
    }

    // Must come after all entries are collected, because choosing the main button needs the full
    // set. The frame is opened only if at least one widget resulted.
    addArraysToButtonFrame();
    if (buttonFrame_->getWidgetCount() > 0) {
        buttonFrame_->setIsAutoHeight(true);
        buttonFrame_->open();
    }
    // Comes last because the hilight is set on the widgets themselves, and the ones lit before
    // were removed at the start.
    refreshButtonsHilight();
}

// Turns the three containers into the final order: one green button, the yellow ones, one red
// button. Surplus green entries are appended to the yellow list, then surplus red ones. With
// greens A and B, yellow C and red D, the result is A, C, B, D.
void GUIItemInfo::addArraysToButtonFrame() {
    if (mainButtons_.size() > 1)
        for (auto it = std::next(mainButtons_.begin()); it != mainButtons_.end(); ++it)
            buttonList_.push_back(it->second);
    if (lastButtons_.size() > 1)
        for (auto it = std::next(lastButtons_.begin()); it != lastButtons_.end(); ++it)
            buttonList_.push_back(it->second);
    if (!mainButtons_.empty()) {
        BtnParams first = mainButtons_.begin()->second;
        first.color = Color::Green;
        addButton(first);
    } else {
        // Without a green entry, a buy button is promoted so that the item still has a main
        // action. If there is none either, the frame starts with the yellow buttons.
        auto buy = std::find_if(buttonList_.begin(), buttonList_.end(), [](BtnParams const& b) {
            return b.actionId == -78 || b.actionId == -144;
        });
        if (buy != buttonList_.end()) {
            // The entry is copied before the erase, which would invalidate any reference to it;
            // erasing it keeps the button from appearing twice.
            BtnParams first = *buy;
            first.color = Color::Green;
            buttonList_.erase(buy);
            addButton(first);
        }
    }
    // Iterates by copy, so the recolouring affects only what is shown and stored in shownButtons_,
    // not the entries in buttonList_.
    for (BtnParams params : buttonList_) {
        params.color = Color::Yellow;
        addButton(params);
    }
    if (!lastButtons_.empty()) {
        BtnParams last = lastButtons_.begin()->second;
        last.color = Color::Red;
        addButton(last);
    }
}

// Creates the widget for one entry and records it in shownButtons_ in display order with its final
// colour. An entry with a toggle callback becomes a check box; any other becomes a frame button
// holding an optional icon and a caption.
void GUIItemInfo::addButton(BtnParams const& params) {
    shownButtons_.push_back(params);
    bool const active = params.color != Color::Yellow;
    if (params.onToggle) {
        std::string const skin = std::string(kSkins) + (active ? "btn_light_green_shadow_h34_"
                                                               : "btn_light_yellow_shadow_h34_");
        auto box =
            Morvik::create<GUICheckBox>(skin, "static/data/gui/buttons/check_box_check_green.png");
        box->setText(params.text, "static/data/font/normal.fnt");
        box->setModuleName(params.name);
        // The state is set before the delegate is attached, so this first change cannot reach this
        // window as if the user had clicked.
        if (params.isCheckbox && params.checked != box->isChecked())
            box->setChecked(params.checked);
        // Each box reports event 0, so the id cannot tell boxes apart; checkToggles_ pairs each
        // box with its own callback. Event 0 also fits no goal action in isActionFitEvent.
        box->setDelegate(this, 0);
        checkToggles_.emplace_back(box, params.onToggle);
        buttonFrame_->addWidget(box);
        return;
    }
    auto body = GUIFrame::frameAuto();
    body->setLayout(LayoutRow, int(XY(6)));
    body->setLayoutAnchor(3);
    body->setClientMargin(int(XY(10)), 0, int(XY(10)), 0);
    if (!params.image.empty()) body->addWidget(GUISprite::spriteWithName(params.image), 0, 2);
    bool const red = params.color == Color::Red;
    auto caption = GUILabel::labelWithString(
        params.text, red ? "static/data/font/small_gradient.fnt" : "static/data/font/normal.fnt", 0,
        0, true);
    // The red caption uses a different font and keeps that font's own colours; only the others are
    // tinted.
    if (!red) caption->setColor(Gui::Default::Color("standart"));
    body->addWidget(caption, 0, 1);
    char const* const skin = params.color == Color::Green    ? "btn_light_green_shadow_h34_"
                             : params.color == Color::Yellow ? "btn_light_yellow_shadow_h34_"
                                                             : "btn_light_red_shadow_h34_";
    auto button = GUIFrameButton::buttonWithWidget(std::string(kSkins) + skin, body);
    button->setModuleName(params.name);
    button->setDelegate(params.delegate, params.actionId);
    buttonFrame_->addWidget(button);
}

// Compares the item with the quest goal. For a goal limited to the bag, an item that is not owned
// counts as id 0 and never fits. With goal ids 120 and 121, action "use" and item 120, the use and
// equip buttons light up.
void GUIItemInfo::refreshButtonsHilight() {
    int const counted = !goalInBagOnly_ || owned_() ? itemTplId_ : 0;
    auto const& ids = goal_.getIds();
    bool const fits = counted != 0 && std::find(ids.begin(), ids.end(), counted) != ids.end();
    // An empty action fits no button, so this call also switches off any hilight left from an
    // earlier goal.
    hilightButton(fits ? goal_.getAction() : std::string());
}

// Sets the hilight on every frame button, on or off, so no separate clearing pass is needed. The
// null check covers calls made while there is no button frame.
void GUIItemInfo::hilightButton(std::string const& action) {
    if (!buttonFrame_) return;
    for (auto const& widget : buttonFrame_->getWidgets())
        if (auto* button = dynamic_cast<GUIFrameButton*>(widget.get()))
            button->setAnimHilight(isActionFitEvent(action, button->getEvent()));
}

// Maps a goal's action word to the button events that fulfil it; one word may cover several
// buttons, as "use" also covers equipping with -26. An unknown or empty word fits nothing.
bool GUIItemInfo::isActionFitEvent(std::string const& action, int id) const {
    if (action == "use") return id == -76 || id == -26;
    // -83 confirms a sale as well as a purchase, so it counts as buying only in the Buy state.
    if (action == "buy")
        return id == -144 || id == -78 || (id == -83 && state_ == GUIItemInfoState::Buy);
    if (action == "drop") return id == -82;
    if (action == "search") return id == -115;
    if (action == "enchants") return id == -116;
    // Only switching automatic use on fits. Once it is on, the button sends -34 and is no longer
    // lit.
    if (action == "autouse" || action == "auto") return id == -33;
    if (action == "link") return id == -69 || id == -31 || id == -25;
    return false;
}

// The goal is stored even while the window is closed; initItemButtons applies it the next time the
// buttons are built. An open window is updated at once without rebuilding its buttons.
void GUIItemInfo::setGoalHilight(TargetObjectVO const& target, bool inBagOnly) {
    goal_ = target;
    goalInBagOnly_ = inBagOnly;
    if (isOpen()) refreshButtonsHilight();
}

// Both fields are reset together, so a bag-only limit from the old goal cannot carry over to a
// later one.
void GUIItemInfo::removeGoalHilight() {
    goal_ = TargetObjectVO();
    goalInBagOnly_ = false;
    if (isOpen()) refreshButtonsHilight();
}
