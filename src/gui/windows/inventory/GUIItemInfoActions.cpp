// GUIItemInfo: what a button press does, the purchase, the refresh after the
// player's items change and the clan chest's confirmation. A press checks
// what the client can, refuses with an alert or asks, sends its command and
// then switches the mode, rebuilds or closes; the answers come back as
// player events. GL thread only.
#include "gui/windows/inventory/GUIItemInfo.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUICheckBox.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "user/Bag.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Turns widget events of the item window into game commands and window changes. onWidgetAction
// refits the window when its content is resized, hands check box pushes to their toggles, deals
// with the recommended items button itself and passes other pushes to actOnButton_ by action id.
// There the amount comes from the chooser and the stack size from itemData_ and place_, with
// level, belt weight or house checked first where the action needs it. Purchases go through
// buyItem, directly or after the question of askLevel_. When the player's items change,
// refreshItemInfo takes a new copy of the item and rebuilds the window in its current mode, or
// closes it if the item is gone from its place.
constexpr Evt EvtSizeChanged = static_cast<Evt>(323);
// What a request returns when it was not sent. The same value marks "no request pending" in
// userDataSeq_.
constexpr int kRefused = -1;

// A shortcut place is a view of an item that lies in the bag, so counts and commands need "bag" in
// its stead. The flags extend this to two more places for the actions that want it: "attack"
// becomes "bag" with the attack flag set and stays "attack" without it.
std::string bagWhenLinked(std::string const& place, bool attack, bool activator) {
    if (place == "linked" || place == "linked2" || (attack && place == "attack") ||
        (activator && place == "professionsActivator"))
        return "bag";
    return place;
}

} // namespace

// Reads the chooser even while it is closed; setInfoState resets it to 1 in that case, so a hidden
// chooser means one piece.
int GUIItemInfo::amount_() const {
    return itemCount_ ? itemCount_->getAmount() : 1;
}

// 0 stands for no upper bound, so callers must test for it before using the value as a limit.
int GUIItemInfo::maxAmount_() const {
    return itemCount_ ? itemCount_->getMaxAmount() : 0;
}

// Translates both texts itself, so pass the source strings, not translated ones. Without a current
// screen nothing is shown.
void GUIItemInfo::alert_(std::string const& title, std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate(title), Morvik::translate(text), {}, false, true,
                          nullptr);
}

// Refuses with the given text when the item's level is above the player's. An equal level passes:
// a level 10 item is allowed at level 10 and refused at 9. An item without an article passes too.
bool GUIItemInfo::levelAllows_(char const* refusal) {
    ItemTpl const* article = itemData_.getArticle();
    if (article && article->get<"level">() > World::sharedInstance().user().getLevel()) {
        alert_("Предмет", refusal);
        return false;
    }
    return true;
}

// Compares the weight with the free weight of the chosen belt; an exact fit is enough, so weight 3
// goes into 3 free. On refusal the alert names the weight, the free room and the belt size, which
// is read for that message alone.
bool GUIItemInfo::beltHasRoom_(bool moroks, int weight) {
    UserVO& user = World::sharedInstance().user();
    int const free =
        moroks ? user.getMorokBeltAvailableWeight() : user.getCurrentBeltAvailableWeight();
    if (free >= weight) return true;
    int const size = user.getSkill(moroks ? "moroksBeltSize" : "beltSize");
    if (auto screen = ScreenPort::current())
        screen->showAlert(
            Morvik::translate("Недостаточно места в поясе"),
            Morvik::format(Morvik::translate(
                               "Недостаточно места %s, предмет занимает: %s, свободно: %s из %s"),
                           Morvik::translate("в поясе"), Utils::itoa(weight), Utils::itoa(free),
                           Utils::itoa(size)),
            {}, false, true, nullptr);
    return false;
}

// A result of 1 or less counts as not rented.
bool GUIItemInfo::checkRent(int houseId) {
    return World::sharedInstance().user().checkRent(houseId, true) > 1;
}

void GUIItemInfo::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtSizeChanged && sender == contentFrame_.get()) checkContentSize();
    if (evt == EvtWidgetPush) {
        // The list holds weak references, so boxes already destroyed are skipped. After the toggle
        // the method returns, which keeps the box's push away from actOnButton_.
        for (auto const& [box, onToggle] : checkToggles_)
            if (auto shown = box.lock(); shown && shown.get() == sender) {
                // The box flipped itself on the push; tell its owner the state.
                if (auto* check = dynamic_cast<GUICheckBox*>(shown.get()))
                    onToggle(check->isChecked());
                GUIWindow2::onWidgetAction(sender, eventId, evt, param);
                return;
            }
        if (eventId == -152) {
            // A slot whose mask finds no slot ends the press here, window open.
            World& world = World::sharedInstance();
            ItemTpl const* tpl = tpl_();
            Slot const* slot = tpl ? world.getSlotById(tpl->get<"slotId">()) : nullptr;
            if (slot) {
                std::list<int> slots;
                // A slot with a general mask can match several slots, and all of them go to the
                // recommendation window. Without one, the dragon, mount, ship and dragon form
                // masks are tried in that order and the first non-zero one decides.
                if (slot->getMask() != 0) {
                    for (Slot const* s : world.getSlotsByBitValue(slot->getMask()))
                        slots.push_back(s->getId());
                } else {
                    Slot const* found = nullptr;
                    // Tells a slot that has none of the special masks, where the window simply
                    // closes, from one whose mask matches nothing, where the press ends early.
                    bool any = true;
                    if (slot->getDragonMask() != 0)
                        found = world.getSlotByDragonMask(slot->getDragonMask());
                    else if (slot->getMountMask() != 0)
                        found = world.getSlotByMountMask(slot->getMountMask());
                    else if (slot->getShipMask() != 0)
                        found = world.getSlotByShipMask(slot->getShipMask());
                    else if (slot->getDragonFormMask() != 0)
                        found = world.getSlotByDragonformMask(slot->getDragonFormMask());
                    else
                        any = false;
                    if (any && !found) return;
                    if (found) slots.push_back(found->getId());
                }
                if (!slots.empty())
                    WindowsScreenPort::currentOrNone()->openRecommendedItemsWindow(slots);
            }
            close();
        } else {
            actOnButton_(eventId);
        }
    }
    // The base class gets the event after the handling above, even if that has already closed the
    // window.
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// Runs the action whose id the pushed button carries. Nothing follows the switch, so a return
// inside a case ends the press just as a break does. Cases that need an item of the player's leave
// early when itemData_ is empty.
void GUIItemInfo::actOnButton_(int actionId) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    ItemTpl const* tpl = tpl_();
    std::string const& id = itemData_.getId();
    bool const hasItem = !itemData_.isEmpty();
    switch (actionId) {
    case -205:
        if (!hasItem) return;
        // Sends the whole stack of this place back to the bag. The belt cell is cleared and the
        // window closed just when the request went out; after a refusal both stay as they were.
        if (Request::itemToBag(id, place_, itemData_.getPlaceCount(place_), houseId_, false) !=
            kRefused) {
            user.removeFromBelt(itemTplId_, place_);
            close();
        }
        break;
    case -198:
        if (!hasItem) return;
        Request::itemToBag(id, "", itemData_.getPlaceCount("bag"), 0, true);
        close();
        break;
    case -183:
        if (!user.hasMech()) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Внимание"), Morvik::translate("Вам необходим набор лекаря"),
                    {{Morvik::translate("Закрыть"), "Green", 0}}, false, true, nullptr);
            return;
        }
        // Asks for the data of the player the buff acts on. The healer dialog opens later, when
        // onEvent sees a reply with this sequence number. For a buff that is not external or has
        // no target name nothing is sent.
        if (buff_.getExternal() && !buff_.getTargetNick().empty()) {
            // A refused request is not pending: no reply can match it.
            int const seq = Request::getUserPubData(buff_.getTargetNick());
            if (seq != kRefused) userDataSeq_ = seq;
        }
        break;
    case -181:
        user.removeFromBelt(itemTplId_, place_);
        close();
        break;
    case -180:
        user.removeShortcut(itemTplId_, user.getCurrentLinked());
        close();
        break;
    case -176:
        // Puts a tag such as {ITEM 125} for template 125 into the chat input and leaves this
        // window open.
        WindowsScreenPort::currentOrNone()->appendToChatInput(
            Morvik::format("{ITEM %d}", itemTplId_));
        break;
    case -153:
        if (tpl)
            if (EnchantSlot const* slot = world.getEnchantSlotByName(tpl->get<"enchantSlot">()))
                WindowsScreenPort::currentOrNone()->openRecommendedEnchantsWindow(
                    {slot->get<"code">()}, enchantedItemTplId_);
        close();
        break;
    case -147:
        WindowsScreenPort::currentOrNone()->showCraftRecipeByItemTplId(itemTplId_);
        close();
        break;
    case -144: {
        int const sadar = world.getEnum("kind", "sadar");
        bool const isSadar = user.getKind() == sadar;
        // Searches for a seller whose shop lies in the player's present area, using the shop field
        // for the player's kind. The ids are a sorted set, so the lowest matching one wins and the
        // store opens there at this item. With no seller nearby, the purchase window gets the full
        // list of sellers.
        for (int npcId : sellerNpcIds_)
            if (Npc const* npc = world.getNpcById(npcId)) {
                int const area = isSadar ? npc->get<"locShopSadar">() : npc->get<"locShopValor">();
                if (area == user.getAreaId()) {
                    scheduleOpenModule("store", {{"npcId", npcId}, {"itemTplId", itemTplId_}});
                    return;
                }
            }
        WindowsScreenPort::currentOrNone()->openUniqueItemBuyWindow(sellerNpcIds_, itemTplId_);
        break;
    }
    case -142: {
        // For an item opened from the healer, the collection is found by its target item rather
        // than by the item shown, and this window stays open behind it.
        bool const healer = place_ == "healer" && collectionItemTplId_ != 0;
        auto const ids = healer ? world.getCollectionIdSetByTargetItemTplId(collectionItemTplId_)
                                : world.getCollectionIdSetByItemTplId(itemTplId_);
        if (!ids.empty())
            WindowsScreenPort::currentOrNone()->showCollectionWindowUsingCollectionId(*ids.begin());
        if (!healer) close();
        break;
    }
    case -137:
    case -126:
    case -127: {
        if (actionId != -137 && !checkHouse_()) return;
        if (!itemCount_) return;
        // Sets the chooser to the whole stack, within its maximum: 30 pieces with a maximum of 20
        // give 20, with a maximum of 0 they give 30, and an empty place gives 1. Nothing is sent
        // yet. The two house variants first check the right to use the house.
        int amount = std::max(1, itemData_.getPlaceCount(place_));
        if (maxAmount_() > 0) amount = std::min(amount, maxAmount_());
        itemCount_->setCount(amount);
        break;
    }
    case -136:
        // The main GUI may have no trade dialog: nothing is offered then.
        WindowsScreenPort::currentOrNone()->addItemToTradeDialog(itemData_, amount_());
        close();
        break;
    case -125:
        if (!checkHouse_()) return;
        Request::itemToBag(id, place_, amount_(), houseId_, false);
        close();
        break;
    case -124: {
        House const* house = houseId_ != 0 ? world.getHouseById(houseId_) : nullptr;
        if (!house) return;
        // Putting such an item into a clan house makes it the clan's, so the player is asked first
        // and nothing is sent in this press. confirmToClanChest sends the same command without the
        // question.
        if (house->get<"clan">() && itemData_.getClanItem() == 0 &&
            !itemData_.getPlace().isStockable()) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Клановый сундук"),
                    Morvik::translate("Данный предмет после помещения в клановую казну, будет "
                                      "принадлежать клану."),
                    {{Morvik::translate("Согласен"), "Green", -132},
                     {Morvik::translate("Отмена"), "Red", 0}},
                    false, true, nullptr);
            return;
        }
        // A clan house needs no rent; another house must be rented before the chest command is
        // sent.
        if (!house->get<"clan">() && !checkRent(houseId_)) return;
        Request::itemToChest(id, amount_(), houseId_);
        close();
        break;
    }
    case -121:
        WindowsScreenPort::currentOrNone()->addEnchant(itemTplId_);
        break;
    case -120:
        WindowsScreenPort::currentOrNone()->removeEnchant(itemTplId_, enchantAdd_, enchantLine_);
        close();
        break;
    case -116:
        scheduleOpenModule("enchants", {{"item", itemData_}});
        close();
        break;
    case -115:
        WindowsScreenPort::currentOrNone()->auctionWithItemTplFinding(itemTplId_);
        close();
        break;
    case -111:
    case -83: {
        // One button id serves both modes: in Buy it buys the offer, in Sell it sells the chosen
        // amount, and in plain information it does nothing.
        if (actionId == -83 && state_ == GUIItemInfoState::Buy) {
            if (npcItem_.get<"id">() == 0) return;
            ItemTpl const* bought = world.getItemTplById(npcItem_.get<"itemTplId">());
            // The store asks before selling an item above the player's level. This window stays
            // open meanwhile, and the answer Yes buys and closes it.
            if (place_ == "store" && bought && bought->get<"level">() > user.getLevel()) {
                askLevel_();
                return;
            }
            buyItem();
            close();
            return;
        }
        if (actionId == -83 && state_ != GUIItemInfoState::Sell) return;
        bool const destruct = actionId == -111;
        // A sale treats an item on the attack place as one in the bag, while destroying it keeps
        // the place as given. Shortcuts become "bag" for both.
        std::string const p = bagWhenLinked(place_, !destruct, false);
        // Worn items go one at a time whatever the chooser says.
        if (p == "slots" || p == "dragon")
            Request::dropItem(id, place_, 1, destruct);
        else
            Request::dropItem(id, p, amount_(), destruct);
        close();
        break;
    }
    case -103:
        WindowsScreenPort::currentOrNone()->createAuctionLot(id);
        close();
        break;
    case -101:
        // Having exactly the price is enough. With less, the alert offers the bank and the buff
        // stays.
        if (user.getMoney() < buff_.getDropPrice()) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Сообщение"),
                                  Morvik::translate("У Вас недостаточно денег. Воспользуйтесь "
                                                    "банком для пополнения своего счета."),
                                  {{Morvik::translate("Банк"), "Green", -63}}, false, true,
                                  nullptr);
            return;
        }
        Request::dropBuffByItemTplId(buff_.getItemTplId());
        close();
        break;
    case -90:
    case -89:
        user.setLikeNpcItem(npcItem_.get<"id">(), actionId == -90);
        // Rebuilds the window in the same mode so that the buttons follow the new mark.
        setInfoState(state_);
        break;
    case -85:
        // Cancelling closes a window opened from the store. Elsewhere it goes back to plain
        // information, which also restores the given item if Buy was showing its pack.
        if (place_ == "store")
            close();
        else
            setInfoState(GUIItemInfoState::Info);
        break;
    case -84:
        // Without an upper bound the maximum is 0, and the chooser is then set to 1.
        if (itemCount_) itemCount_->setCount(std::max(maxAmount_(), 1));
        break;
    case -82:
    case -27:
        // Both selling and throwing away lead to the Sell mode, where the amount is chosen. On a
        // battleground that forbids it the mode is not entered, and the alert names the action
        // that was pressed.
        if (user.isBgDenySellItems()) {
            alert_("Предмет", actionId == -82
                                  ? "Невозможно продать предмет, находясь на этом поле битвы"
                                  : "Невозможно выкинуть предмет, находясь на этом поле битвы");
            return;
        }
        setInfoState(GUIItemInfoState::Sell);
        break;
    case -78:
        // If a pack offer was found at opening, this switch also replaces the shown item with the
        // pack.
        setInfoState(GUIItemInfoState::Buy);
        break;
    case -76: {
        if (!hasItem) return;
        if (!levelAllows_("Невозможно использовать предмет, не подходящий Вам по уровню.")) return;
        // An item opened from a shortcut or the professions activator is used from the bag, so the
        // remaining count is read there as well.
        std::string const p = bagWhenLinked(place_, false, true);
        int const before = itemData_.getPlaceCount(p);
        // Only a sent use can have used the last piece.
        if (Request::useItem(id, p) != kRefused && before <= 1) close();
        break;
    }
    case -69:
    case -25: {
        if (!hasItem) return;
        if (!levelAllows_("Невозможно поместить в пояс вещь, не подходящую Вам по уровню.")) return;
        ItemTpl const* article = itemData_.getArticle();
        bool const moroks = actionId == -69;
        // One piece is moved per press, so the room is checked for the weight of a single item;
        // without an article the weight counts as 0.
        if (!beltHasRoom_(moroks, article ? article->get<"weight">() : 0)) return;
        int const before = itemData_.getPlaceCount(place_);
        int const sent = moroks ? Request::itemToMoroksBelt(id, 1)
                                : Request::itemToBelt(id, user.getCurrentBelt(), 1);
        // Closes the window once the last piece has been sent; with more left it stays open for
        // another press.
        if (sent != kRefused && before <= 1) close();
        break;
    }
    case -34:
        user.disableAutocharge(itemTplId_);
        break;
    case -33:
        if (!hasItem) return;
        // Switching the automatic charge on needs an item and a fitting level. Switching it off,
        // in the case above, checks neither.
        if (!levelAllows_("Невозможно использовать предмет, не подходящий Вам по уровню.")) return;
        user.enableAutocharge(itemTplId_);
        break;
    case -31:
        user.addShortcut(itemTplId_, user.getCurrentLinked());
        setInfoState(state_);
        break;
    case -28:
        WindowsScreenPort::currentOrNone()->showItemRepairWindow(
            itemData_,
            WindowsScreenPort::currentOrNone()->isItemInDamagedListInFightResultsWindow(id));
        break;
    case -26:
        user.equipItem(itemData_);
        close();
        break;
    case -24: {
        if (!hasItem) return;
        ItemTpl const* article = itemData_.getArticle();
        Slot const* slot = article ? world.getSlotById(article->get<"slotId">()) : nullptr;
        // Ship equipment is taken off the selected ship with its own command. If the ship cannot
        // be changed now, its own reason is shown and the window stays open.
        if (slot && slot->getShipMask() != 0) {
            ShipVO const* ship =
                user.getDock().getShipById(WindowsScreenPort::currentOrNone()->getSelectedShipId());
            if (!ship) return;
            if (ship->canBeUnequipped()) {
                Request::unequipShip(WindowsScreenPort::currentOrNone()->getSelectedShipId(), id);
                close();
            } else if (auto screen = ScreenPort::current()) {
                screen->showAlert(Morvik::translate("Корабль"), ship->getWorkUnavailableReason(),
                                  {}, false, true, nullptr);
            }
            return;
        }
        int const before = itemData_.getPlaceCount(place_);
        // Returns one piece to the bag. The belt cell is cleared just when that was the last piece
        // and the request went out, so a stack of 3 keeps its cell and the window stays open.
        if (Request::itemToBag(id, place_, 1, houseId_, false) != kRefused && before <= 1) {
            user.removeFromBelt(itemTplId_, place_);
            close();
        }
        break;
    }
    default:
        break;
    }
}

// False without a house or with an unknown one. A clan house passes without the rent check, since
// the condition stops at the first true part.
bool GUIItemInfo::checkHouse_() {
    if (houseId_ == 0) return false;
    House const* house = World::sharedInstance().getHouseById(houseId_);
    return house && (house->get<"clan">() || checkRent(houseId_));
}

// Shows the question and returns at once; nothing is bought before the player presses Yes. buyItem
// then reads the offer and the amount as they stand at that moment, not as they were when the
// question appeared.
void GUIItemInfo::askLevel_() {
    Gui::Message::MessageDef def;
    def.title = Morvik::translate("Магазин");
    auto text = GUILabel::labelWithString(
        Morvik::translate("Вы уверены, что хотите купить предмет, не подходящий вам по уровню?"),
        "static/data/font/normal.fnt", int(XY(600)), 1, false);
    text->setColor(Gui::Default::Color("standart"));
    def.content = text;
    def.yesText = Morvik::translate("Да");
    def.noText = Morvik::translate("Нет");
    // A weak reference, so the question neither keeps this window alive nor calls into it after it
    // is destroyed.
    std::weak_ptr<GUIWidget> self = this_widget();
    def.onYes = [self] {
        if (auto alive = std::dynamic_pointer_cast<GUIItemInfo>(self.lock())) {
            alive->buyItem();
            alive->close();
        }
    };
    WindowsScreenPort::currentOrNone()->showMsgWindow(def);
}

// A pack found at opening takes precedence over the single offer. The belt the caller named is
// used if there is one; otherwise it is worked out from the item being bought.
void GUIItemInfo::buyItem() {
    NpcItem const offer = packNpcItem_.get<"id">() != 0 ? packNpcItem_ : npcItem_;
    std::string const belt =
        !placeByMore_.empty() ? placeByMore_ : getBeltPlaceForBuyMore(offer.get<"itemTplId">());
    World::sharedInstance().user().buyNpcItem(offer, amount_(), belt);
    // The caller's belt holds for one purchase; a later one from the same window works out its
    // belt again.
    placeByMore_.clear();
}

// Names the belt a purchase should refill, or returns an empty string when the item is in no belt
// or the belt needs no refill. inWhichBelt also reports a template through cell, and a non-zero
// one replaces the item in the stock checks: for item 12 with cell 40, the stock of 40 counts.
std::string GUIItemInfo::getBeltPlaceForBuyMore(int itemTplId) {
    UserVO& user = World::sharedInstance().user();
    int cell = 0;
    std::string const belt = user.inWhichBelt(itemTplId, cell);
    if (belt.empty()) return {};
    int const tplId = cell != 0 ? cell : itemTplId;
    ItemData const* item = user.getBag().getItemByArticleId(tplId, "");
    // The belt is refilled when the bag has no such item, when the player is marked as needing
    // more, or when none lies in that belt. The null test must stay first, as the last part reads
    // the item.
    if (!item || user.isNeedToBuyMoreByItemTplId(tplId) || item->getPlaceCount(belt) == 0)
        return belt;
    return {};
}

// Sends the amount the chooser holds at the time of the call, and leaves the window open. Without
// a house it does nothing.
void GUIItemInfo::confirmToClanChest() {
    if (houseId_ != 0) Request::itemToChest(itemData_.getId(), amount_(), houseId_);
}

void GUIItemInfo::refreshItemInfo() {
    // An offer or a bare template has no item of its own to look up: a
    // change of the player's items leaves it as it is.
    if (itemData_.isEmpty()) return;
    ItemData const* current = World::sharedInstance().user().getBag().getItem(itemData_.getId());
    if (!current) {
        // With the copy cleared, further refreshes stop at the empty test above.
        itemData_.clear();
        close();
        return;
    }
    // The window works on its own copy, so it has to be replaced before the counts and sections
    // below are read.
    itemData_ = *current;
    // The item may still exist elsewhere: opened from a belt that is now empty, the window closes
    // even with 5 pieces in the bag. Opened from a shortcut, the bag's count decides.
    if (itemData_.getPlaceCount(bagWhenLinked(place_, false, false)) <= 0) {
        close();
        return;
    }
    // Keeps the present mode, so a change of the player's items during a sale does not throw the
    // window back to plain information.
    setInfoState(state_);
}
