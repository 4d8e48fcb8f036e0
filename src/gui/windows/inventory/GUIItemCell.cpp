// GUIItemCell. GL thread only.
#include "gui/windows/inventory/GUIItemCell.h"

#include "app/platform/XY.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIEnchantSlot.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "user/Bag.h"
#include "user/SaturatingMath.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Fills a cell with an item, draws its marks and enchant levels, and carries out its tap action.
// The setters keep the item record in itemData_, which the enchant slots, the info window and the
// use in battle read later, and each ends by copying it into the cell's hint data. defaultAction
// asks isDefaultFightUseItem whether to use the item in the fight or open its info window. The
// cell's place decides which items can be used and how the request is sent.
constexpr char const* kCheckMark = "static/data/gui/checkbox.png";
constexpr char const* kEmptyBox = "static/data/gui/checkboxBg.png";
constexpr char const* kBetterIcon = "static/data/gui/icons/expIcon.png";
constexpr char const* kWorseIcon = "static/data/gui/icons/honor2Icon.png";

// The check mark and the empty box share this corner and overlap. The caller still has to add the
// mark to the cell.
std::shared_ptr<GUISprite> makeMark(char const* image) {
    auto mark = GUISprite::spriteWithName(image);
    mark->setPosition(int(XY(4)), int(XY(4)), AnchorLeft | AnchorBottom);
    return mark;
}

bool isLinked(std::string const& place) {
    return place == "linked" || place == "linked2";
}

} // namespace

GUIItemCell::GUIItemCell(std::string const& background, std::string place,
                         std::string overlayImageFileName)
    : GUICell(background, std::move(place), std::move(overlayImageFileName)) {
    setIsHoldEnabled(true);
    // Without a current root the cell is built with no delegate set here.
    if (auto root = GUIRoot::current()) setDelegate(root->rootFrame(), kEventTag);
}

GUIItemCell::~GUIItemCell() = default;

// ---- Content ----

bool GUIItemCell::setItem(ItemData const& item, int quantity, float delay) {
    // An empty item skips setCell and returns false, but the hint is still rewritten so that it
    // doesn't keep the previous item.
    itemData_ = item;
    bool shown = false;
    if (!itemData_.isEmpty()) {
        shown = setCell(itemData_.getItemTplId(), delay);
        setQuantity(quantity);
        setIsVisibleQuantityLabel(itemData_.getPlace().isStockable());
        refreshEnchantSlots();
    }
    putItemDataIntoHint_();
    return shown;
}

// Unlike the overload with a quantity, this one sets neither the quantity nor the visibility of
// its label.
bool GUIItemCell::setItem(ItemData const& item, float delay) {
    itemData_ = item;
    bool shown = false;
    if (!itemData_.isEmpty()) {
        shown = setCell(itemData_.getItemTplId(), delay);
        refreshEnchantSlots();
    }
    putItemDataIntoHint_();
    return shown;
}

bool GUIItemCell::setItemWithReq(int itemTplId, int required, std::string const& place,
                                 float delay) {
    required_ = required;
    int count = 0;
    // The copy counted in the place, not the first of any place: a copy held
    // elsewhere would hide the one that counts.
    if (ItemData const* owned =
            World::sharedInstance().user().getBag().getItemByArticleId(itemTplId, place)) {
        itemData_ = *owned;
        count = owned->getPlaceCount(place);
    } else {
        // With no copy in the place the record is emptied, yet the template is still drawn below,
        // with quantity 0.
        itemData_.clear();
    }
    bool const shown = setCell(itemTplId, delay);
    // The overlay compares the cell's quantity with the requirement, so the quantity is set first:
    // 2 of 3 shows the overlay, 3 of 3 hides it.
    setQuantity(count);
    updateOverlayEnable();
    putItemDataIntoHint_();
    return shown;
}

// Counts copies in the cell's own place and, unlike setItemWithReq, sets no requirement and leaves
// the overlay alone.
bool GUIItemCell::setItemForCurse(int itemTplId, std::string const& curseId, float delay) {
    int count = 0;
    if (ItemData const* owned =
            World::sharedInstance().user().getBag().getItemByArticleId(itemTplId, getPlace())) {
        itemData_ = *owned;
        count = owned->getPlaceCount(getPlace());
    }
    bool const shown = setCell(itemTplId, delay);
    setQuantity(count);
    curseId_ = curseId;
    putItemDataIntoHint_();
    return shown;
}

void GUIItemCell::clearCell(std::string const& place) {
    itemData_.clear();
    setChecked(false);
    setCompareIcon(0);
    GUICell::clearCell(place);
}

void GUIItemCell::putItemDataIntoHint_() {
    // The hint data is read, changed and written back, so its other keys survive.
    EventData alt = getAltData();
    alt["itemData"] = itemData_;
    setAltData(alt);
}

// ---- Requirement ----

void GUIItemCell::updateOverlayEnable() {
    // A requirement of −1 means none, and the overlay is left as it is.
    if (required_ == -1) return;
    if (getQuantity() < required_)
        showOverlay({255, 255, 255});
    else
        hideOverlay();
}

int GUIItemCell::getMaxLevel() const {
    // A negative limit stands for the player's current level, read at each call.
    return maxLevel_ >= 0 ? maxLevel_ : World::sharedInstance().user().getLevel();
}

int GUIItemCell::getWeight() const {
    ItemTpl const* tpl = getArticle();
    if (!tpl) return 0;
    // Multiplied as double, because the product can leave the int range: 50000 times 50000 is 2.5
    // billion, above 2147483647. Without a template the weight is 0.
    return Morvik::User::saturateToInt(double(tpl->get<"weight">()) * getQuantity());
}

// ---- Marks ----

void GUIItemCell::setChecked(bool checked) {
    // The sprite is made on the first check and afterwards only shown or hidden.
    if (!checkMark_) {
        if (!checked) return; // nothing to hide yet
        checkMark_ = makeMark(kCheckMark);
        checkMark_->setIsVisible(false);
        addChild(checkMark_, 5);
    }
    checkMark_->setIsVisible(checked);
}

bool GUIItemCell::isChecked() const {
    return checkMark_ && checkMark_->getIsVisible();
}

void GUIItemCell::setCheckboxState(int state) {
    // Values outside 0 to 2 leave both marks untouched.
    if (state < 0 || state > 2) return;
    setChecked(state == CheckboxChecked);
    if (!emptyBox_) {
        emptyBox_ = makeMark(kEmptyBox);
        addChild(emptyBox_, 6);
    }
    emptyBox_->setIsVisible(state == CheckboxEmpty);
}

// The state isn't stored but read back from which marks are visible, so a plain setChecked(true)
// on a cell without a box reads as CheckboxChecked.
GUIItemCell::CheckboxState GUIItemCell::getCheckboxState() const {
    bool const box = emptyBox_ && emptyBox_->getIsVisible();
    if (isChecked()) return box ? CheckboxNone : CheckboxChecked;
    return box ? CheckboxEmpty : CheckboxNone;
}

// Only the sign counts: 1 and 30 give the same icon, and 0 removes it.
void GUIItemCell::setCompareIcon(int value) {
    if (value == 0) {
        if (compareIcon_) removeChild(compareIcon_);
        compareIcon_.reset();
        return;
    }
    char const* image = value > 0 ? kBetterIcon : kWorseIcon;
    if (compareIcon_) {
        compareIcon_->setSprite(image, false);
    } else {
        compareIcon_ = GUISprite::spriteWithName(image);
        compareIcon_->setPosition(getWidth() - int(XY(8)), getHeight() - int(XY(8)),
                                  AnchorRight | AnchorTop);
        addChild(compareIcon_, 5);
    }
    // Set on every call, since a reused sprite would otherwise keep the flip of the previous
    // value.
    compareIcon_->setSpriteFlipY(value < 0);
}

// ---- Enchant sockets ----

void GUIItemCell::refreshEnchantSlots() {
    EnchantsInfo const& enchants = itemData_.getEnchantsInfo();
    // An enchant record with a quality describes the item's own class, not
    // socket levels.
    if (enchants.get<"quality">() != 0) return;
    applyEnchants(*getEnchantRow(1), enchants.get<"enchants">());
    applyEnchants(*getEnchantRow(2), enchants.get<"enchants2">());
}

void GUIItemCell::applyEnchants(GUIFrame& row, AmfMap<int> const& enchants) {
    for (auto const& [name, level] : enchants) applyEnchants(row, name, level);
}

void GUIItemCell::applyEnchants(GUIFrame& row, std::string const& slotName, int level) {
    // Levels are matched to slots by name. A name with no slot in the row is ignored, and slots
    // that aren't named keep their level.
    for (auto const& widget : row.getWidgets())
        if (auto* slot = dynamic_cast<GUIEnchantSlot*>(widget.get()))
            if (slot->getSlotName() == slotName) slot->setData(level);
}

// ---- Actions ----

void GUIItemCell::showItemInfo() {
    if (auto root = GUIRoot::current())
        root->openItemInfo({{"place", getPlace()},
                            {"itemTplId", getItemTplId()},
                            {"itemData", itemData_},
                            {"npcItem", getNpcItem()},
                            {"showNpcPrice", getShowNpcPrice()},
                            {"maxLevel", getMaxLevel()}});
}

void GUIItemCell::defaultAction() {
    if (isDefaultFightUseItem())
        fightUseItem();
    else
        showItemInfo();
}

// Outside a fight this is false. A linked cell qualifies only while a copy lies in the bag;
// "quickEffects" never does. True doesn't promise a use, as fightUseItem makes its own checks.
bool GUIItemCell::isDefaultFightUseItem() const {
    if (!ItemBattlePort::current().inFight()) return false;
    std::string const& place = getPlace();
    if (isLinked(place)) {
        ItemData const* owned =
            World::sharedInstance().user().getBag().getItemByArticleId(getItemTplId(), "");
        return owned && owned->getPlaceCount("bag") > 0;
    }
    return place != "quickEffects";
}

bool GUIItemCell::fightUseItem() {
    if (!getIsAvailable()) return false;
    ItemBattlePort& battle = ItemBattlePort::current();
    std::string const& place = getPlace();
    std::string const& id = itemData_.getId();
    if (place == "belt" || place == "belt2") {
        // Locked before the request goes out, so a second tap stops at the availability check
        // above. Nothing in this method unlocks the cell again.
        setIsAvailable(false);
        if (!battle.useItem(id, itemData_.getArticle(), place, false)) return false;
        // Reached only when the battle accepted the use; a refusal returns earlier and leaves the
        // switcher alone.
        if (auto root = GUIRoot::current()) root->disableBeltSwitcher();
        return true;
    }
    if (place == "moroksBelt") {
        setIsAvailable(false);
        return battle.useItem(id, itemData_.getArticle(), "moroksBelt", false);
    }
    if (place != "bag" && !isLinked(place)) return false;
    ItemTpl const* tpl = getArticle();
    if (!tpl || !tpl->get<"fightUsable">()) return false;
    if (tpl->get<"usable">()) {
        // Used at once by the server, not cast through the battle.
        Morvik::Network::Default::Request::useItem(id, "bag");
        return true;
    }
    setIsAvailable(false);
    // A linked cell only points at an item in the bag, so the battle is given "bag" as the place.
    return battle.useItem(id, itemData_.getArticle(), isLinked(place) ? "bag" : place, false);
}
