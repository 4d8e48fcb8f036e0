// GUICell. GL thread only.
#include "gui/toolkit/GUICell.h"

#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUIEnchantSlot.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <string>

namespace {

// An item cell is a stack of child widgets (background, icon, labels, enchant rows) driven by one
// item template id. setCell looks the template up, starts the picture and then derives the tooltip
// data, enchant icons, shop offer and module name from that id; clearCell undoes most of this. The
// picture may arrive later, so refreshContentSize is the one place that scales and positions the
// contents, and it runs again whenever the picture, background or a decoration changes. Overlay,
// selection frame and pointer exist only while shown. Touch, hover and availability all end in
// updateColor.
constexpr char const* kLabelFont = "static/data/font/small_outlined.fnt";
constexpr char const* kCooldownFont = "static/data/font/normal_outlined.fnt";
constexpr char const* kSelectionFrame = "static/data/gui/quests/cellSelectedFrame.png";
constexpr char const* kPointerIcon = "static/data/gui/follow/mouseActionIcon.png";
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kTouched{196, 196, 196};

std::shared_ptr<GUILabel> makeLabel(char const* font, char const* colour) {
    auto label = GUILabel::labelWithString("", font, 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

// A function-local static is built on first use and lives on, so the returned reference stays
// valid and can serve as a constructor argument, as GUIBuffCell uses it.
std::string const& GUICell::defaultOverlayImageFileName() {
    static std::string const name = "static/data/gui/userInfo/item_info_overlay.png";
    return name;
}

GUICell::GUICell(std::string const& background, std::string place, std::string overlayImageFileName)
    : backgroundScale_(XY(2)), place_(std::move(place)),
      overlayImageFileName_(std::move(overlayImageFileName)) {
    setIsAltEnabled(true);

    background_ = Morvik::create<GUISprite>();
    addWidget(background_, 0);

    icon_ = GUILazySprite::lazySprite("", 0);
    icon_->addEventListener(EvtSpriteImageSet, this);
    // The icon stays hidden until its image event reaches onEvent, which shows it and fits it to
    // the cell.
    icon_->setIsVisible(false);
    addWidget(icon_, 1);

    quantityLabel_ = makeLabel(kLabelFont, "white");
    addWidget(quantityLabel_, 2);
    damageLabel_ = makeLabel(kLabelFont, "white");
    addWidget(damageLabel_, 2);

    enchants_ = GUIFrame::frameAuto();
    enchants_->setLayout(LayoutColumn, 0);
    enchants_->setClientMargin(int(XY(4)), int(XY(4)), 0, 0);
    addWidget(enchants_, 3);
    for (auto* row : {&enchantRow1_, &enchantRow2_}) {
        *row = GUIFrame::frameAuto();
        (*row)->setLayout(LayoutRow, -int(XY(4))); // the socket icons overlap
        enchants_->addWidget(*row, 0);
    }

    cooldownLabel_ = makeLabel(kCooldownFont, "lightYellow");
    addWidget(cooldownLabel_, 3);

    // This must follow the creation of the three labels, because it ends in refreshContentSize,
    // which positions them without a null check.
    setBackground(background, XY(2));
    setIsEnabled(false);
}

GUICell::~GUICell() {
    // The icon is shared and may outlive the cell, so the listener registered in the constructor
    // is taken off here.
    if (icon_) icon_->removeEventListener(EvtSpriteImageSet, this);
}

// ---- Content ----

bool GUICell::setCell(int itemTplId, float delay) {
    // The id is stored first because the enchant, shop and module name steps at the end all read
    // it back.
    itemTplId_ = itemTplId;
    setIsHidden(false);
    bool shown = false;
    World const& world = World::sharedInstance();
    if (ItemTpl const* tpl = world.getItemTplById(itemTplId)) {
        isDoubleHand_ = tpl->get<"weaponType">() == world.getEnum("weaponType", "doubleHand");
        // A two-handed weapon shows its "wPicture" only in a cell with isWPicture_ set; in other
        // cells it shows the normal picture.
        shown = setIcon(
            isDoubleHand_ && isWPicture_ ? tpl->get<"wPicture">() : tpl->get<"picture">(), delay);
        setIsEnabled(true);
        setAltData({{"type", std::string("cell")}, {"itemTplId", itemTplId}, {"place", place_}});
        setIsAltEnabled(true);
    } else {
        setIsAltEnabled(false);
    }
    setupEnchantSlots_();
    // Runs after setAltData above, which replaces the whole tooltip data; the offer is added to
    // that data and would be lost in the other order.
    setupNpcItemPtr();
    checkModuleName_();
    return shown;
}

bool GUICell::setIcon(std::string const& name, float delay) {
    if (!icon_) return false;
    bool const shown = icon_->loadImage(name, delay);
    // Fits the icon at once if its size is already known. Otherwise the size guard there skips it,
    // and the image event repeats the call.
    refreshContentSize();
    return shown;
}

void GUICell::clearCell(std::string const& place) {
    // The place, the cooldown text and the module name are renewed even for a cell that was
    // already empty; the rest is needed only when an item was held.
    place_ = place;
    hideCooldown();
    if (getItemTplId() != 0) {
        icon_->loadImage("", 0);
        // Must be zero before setupEnchantSlots_ runs, or the slots of the old item would be built
        // again.
        itemTplId_ = 0;
        quantity_ = 0;
        quantityLabel_->setString("");
        damageLabel_->setString("");
        setIsEnabled(false);
        // Takes off the black and white shader, so the next item does not inherit the greyed look.
        setIsAvailable(true);
        setupEnchantSlots_();
        setAltData({});
        setIsAltEnabled(false);
        if (isHideEmpty_) setIsHidden(true);
    }
    checkModuleName_();
}

int GUICell::getPlaceId() const {
    return World::sharedInstance().getFightConstValue("spellSrcType", place_);
}

void GUICell::setIsHideEmpty(bool hide) {
    isHideEmpty_ = hide;
    // Applied at once to the present state. Later setCell unhides the cell and clearCell hides it
    // again while the flag is set.
    setIsHidden(hide && isEmptyCell());
}

void GUICell::setNpcItem(NpcItem const& npcItem, bool showNpcPrice) {
    npcItem_ = npcItem;
    showNpcPrice_ = showNpcPrice;
    // Works on a copy of the present data, so the type, template and place entered by setCell
    // survive.
    EventData alt = getAltData();
    alt["npcItem"] = npcItem_;
    alt["showNpcPrice"] = showNpcPrice_;
    setAltData(alt);
}

void GUICell::setupNpcItemPtr() {
    World const& world = World::sharedInstance();
    int const npcId = world.getSettings().get<"globalStoreNpc">();
    NpcItem const* offer = world.getNpcItemPtrByNpcIdAndItemTplId(npcId, getItemTplId());
    // Without an offer an empty NpcItem is stored, which overwrites the offer of the item shown
    // before.
    setNpcItem(offer ? *offer : NpcItem(), false);
}

ItemTpl const* GUICell::getArticle() const {
    return World::sharedInstance().getItemTplById(itemTplId_);
}

void GUICell::setQuantity(int quantity) {
    quantity_ = quantity;
    quantityLabel_->setString(std::to_string(quantity));
}

void GUICell::setDamage(int damage) {
    damageLabel_->setString(std::to_string(damage));
}

void GUICell::setIsVisibleQuantityLabel(bool visible) {
    quantityLabel_->setIsVisible(visible);
}

void GUICell::setIsEnchantsVisible(bool visible) {
    // Only the rows are hidden. setupEnchantSlots_ swaps their children and leaves this setting
    // alone, so it lasts through later setCell calls.
    enchantRow1_->setIsVisible(visible);
    enchantRow2_->setIsVisible(visible);
}

void GUICell::setupEnchantSlots_() {
    // Emptied before the early returns, so a cell without a template or slot group ends with no
    // icons.
    enchantRow1_->removeAllWidgets();
    enchantRow2_->removeAllWidgets();
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = getArticle();
    if (!tpl) return;
    EnchantSlotGroup const* group = world.getEnchantSlotGroupById(tpl->get<"enchantSlotGroupId">());
    if (!group) return;
    for (auto const& [key, name] : group->get<"slots">()) {
        EnchantSlot const* slot = world.getEnchantSlotByName(name);
        // Orders 1 and 2 become keys 999 and 998, so 1 comes first; an unknown slot counts as
        // order 0, gets key 1000 and leads the row.
        int const order = slot ? slot->get<"order">() : 0;
        // Children keep descending keys, so the row reads in ascending order.
        enchantRow1_->addWidget(GUIEnchantSlot::enchantSlot(name, XY(2)), 0, 1000 - order);
        // The second row repeats the slots for a two-handed weapon, with a widget of its own for
        // each, as a widget sits in one parent.
        if (isDoubleHand_)
            enchantRow2_->addWidget(GUIEnchantSlot::enchantSlot(name, XY(2)), 0, 1000 - order);
    }
}

// ---- Look ----

void GUICell::setBackground(std::string const& name, float scale) {
    backgroundScale_ = scale;
    background_->setSprite(name, false);
    background_->setSpriteScale(scale);
    // An empty name leaves the size alone, which lets GUIBuffCell pass "" and set its own width
    // and height.
    if (!name.empty()) setWidthAndHeight(background_->getWidth(), background_->getHeight());
    refreshContentSize();
}

void GUICell::refreshContentSize() {
    int const w = getWidth(), h = getHeight();
    if (icon_) {
        float const iw = icon_->getSpriteWidth(), ih = icon_->getSpriteHeight();
        // Both sizes are 0 until a picture is there; the check also prevents a division by zero.
        if (iw > 0 && ih > 0) {
            // Plain pixels, not layout lengths.
            float const scale = std::min((w - 4) / iw, (h - 4) / ih);
            icon_->setSpriteScale(scale);
            icon_->setPosition(2, 2, AnchorLeft | AnchorBottom);
            // The overlay takes the icon's scale and corner, not a scale of its own, so it covers
            // the icon exactly only when both pictures have the same pixel size.
            if (overlay_) {
                overlay_->setSpriteScale(scale);
                overlay_->setPosition(2, 2, AnchorLeft | AnchorBottom);
            }
        }
    }
    if (selectionFrame_) {
        float const fw = selectionFrame_->getSpriteWidth(), fh = selectionFrame_->getSpriteHeight();
        // The selection frame is fitted to the full cell, without the 2 pixel margin that the icon
        // keeps.
        if (fw > 0 && fh > 0) selectionFrame_->setSpriteScale(std::min(w / fw, h / fh));
        selectionFrame_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    }
    quantityLabel_->setPosition(w - int(XY(16)), int(XY(8)), AnchorRight | AnchorBottom);
    damageLabel_->setPosition(w - int(XY(16)), h - int(XY(8)), AnchorRight | AnchorTop);
    cooldownLabel_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
}

// ---- State ----

void GUICell::setIsAvailable(bool available) {
    isAvailable_ = available;
    updateColor();
}

void GUICell::updateColor() {
    if (!icon_) return;
    // Shader and tint are both derived afresh from the current state, so the order in which
    // availability, touch and hover change does not matter. An unavailable cell still darkens when
    // touched.
    icon_->setCustomShader(isAvailable_ ? "" : "blackandwhite");
    icon_->setColor(getIsTouched() || getIsMouseOver() ? kTouched : kWhite);
}

void GUICell::setIsTouched(bool touched) {
    // The base has to store the flag first, because updateColor reads it back through
    // getIsTouched.
    GUIFrame::setIsTouched(touched);
    updateColor();
}

void GUICell::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    updateColor();
}

void GUICell::showCooldown(int rounds) {
    cooldownLabel_->setString(Morvik::abbreviateNumber(rounds, 1, true, false));
}

void GUICell::hideCooldown() {
    cooldownLabel_->setString("");
}

int GUICell::getCooldownRound() const {
    ItemTpl const* tpl = getArticle();
    if (!tpl) return 0;
    ItemBattlePort const& battle = ItemBattlePort::current();
    int latest = 0;
    for (auto const& [group, value] : tpl->get<"spellGroup">())
        latest = std::max(latest, battle.getSpellGroupRound(static_cast<int>(group)));
    return latest;
}

bool GUICell::checkIsCooldown(int round) const {
    ItemTpl const* tpl = getArticle();
    if (!tpl) return false;
    ItemBattlePort const& battle = ItemBattlePort::current();
    // The comparison is strict: a group whose round is 5 still blocks the item in round 4 but no
    // longer in round 5. One such group is enough.
    for (auto const& [group, value] : tpl->get<"spellGroup">())
        if (battle.getSpellGroupRound(static_cast<int>(group)) > round) return true;
    return false;
}

// ---- Decorations ----

void GUICell::showOverlay(engine::Color3B const& color) {
    if (!overlay_) {
        overlay_ = GUISprite::spriteWithName(overlayImageFileName_);
        addWidget(overlay_, 9);
        // A new overlay has no scale or position yet. If the icon has no size at this point, the
        // image event places both later.
        refreshContentSize();
    }
    overlay_->setColor(color);
}

void GUICell::hideOverlay() {
    if (!overlay_) return;
    removeWidget(overlay_);
    overlay_.reset();
}

void GUICell::showSelection() {
    // A repeated call keeps the frame that is there, so no second one is stacked on it.
    if (selectionFrame_) return;
    selectionFrame_ = GUISprite::spriteWithName(kSelectionFrame);
    selectionFrame_->setAnimHilight(true);
    addWidget(selectionFrame_, 10);
    refreshContentSize();
}

void GUICell::hideSelection() {
    if (!selectionFrame_) return;
    removeWidget(selectionFrame_);
    selectionFrame_.reset();
}

void GUICell::showPointer(std::string const&) {
    if (!pointer_) {
        pointer_ = ActionPointer::actionPointer(2, XY(2));
        pointer_->setIsPined(true);
        // Placed once, from the cell's size at this moment; refreshContentSize does not move the
        // pointer, so the cell should have its size before this call.
        pointer_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorBottom);
        addWidget(pointer_, 10);
    }
    pointer_->setIcon(kPointerIcon);
    pointer_->playAnim();
}

void GUICell::hidePointer() {
    if (!pointer_) return;
    removeWidget(pointer_);
    pointer_.reset();
}

// ---- Actions ----

void GUICell::showItemInfo() {
    if (auto root = GUIRoot::current())
        root->openItemInfo({{"place", place_}, {"itemTplId", itemTplId_}});
}

// ---- Identity ----

void GUICell::setExclusiveModuleName(std::string const& name) {
    exclusiveModuleName_ = name;
    checkModuleName_();
}

void GUICell::checkModuleName_() {
    // An exclusive name wins even over an empty cell. Otherwise the name follows place and item:
    // item 15 in "belt2" becomes "belt_15". Callers must therefore have updated the id and place
    // already.
    if (!exclusiveModuleName_.empty()) {
        setModuleName(exclusiveModuleName_);
    } else if (isEmptyCell()) {
        setModuleName("");
    } else {
        // The second belt and bar answer to the names of the first.
        std::string const prefix = place_ == "belt2"     ? "belt"
                                   : place_ == "linked2" ? "linked"
                                                         : place_;
        setModuleName(prefix + "_" + std::to_string(itemTplId_));
    }
}

// ---- Overrides ----

void GUICell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && icon_ && sender == icon_.get()) {
        icon_->setIsVisible(true);
        refreshContentSize();
    }
    GUIFrame::onEvent(evt, sender, data);
}

// Actions stop here and are not passed on to GUIFrame; a subclass that wants to react to pushes
// overrides this, as GUIBuffCell does.
void GUICell::onWidgetAction(GUIWidget*, int, int, WidgetParam) {}
