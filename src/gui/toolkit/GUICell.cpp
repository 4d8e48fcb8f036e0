// GUICell. GL thread only.
#include "gui/toolkit/GUICell.h"

#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIEnchantSlot.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <string>

namespace {

constexpr char const* kLabelFont = "static/data/font/small_outlined.fnt";
constexpr char const* kCooldownFont = "static/data/font/normal_outlined.fnt";

std::shared_ptr<GUILabel> makeLabel(char const* font, char const* colour) {
    auto label = GUILabel::labelWithString("", font, 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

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

    setBackground(background, XY(2));
    setIsEnabled(false);
}

GUICell::~GUICell() {
    if (icon_) icon_->removeEventListener(EvtSpriteImageSet, this);
}

// ---- Content ----

bool GUICell::setCell(int itemTplId, float delay) {
    itemTplId_ = itemTplId;
    setIsHidden(false);
    bool shown = false;
    World const& world = World::sharedInstance();
    if (ItemTpl const* tpl = world.getItemTplById(itemTplId)) {
        isDoubleHand_ = tpl->get<"weaponType">() == world.getEnum("weaponType", "doubleHand");
        shown = setIcon(
            isDoubleHand_ && isWPicture_ ? tpl->get<"wPicture">() : tpl->get<"picture">(), delay);
        setIsEnabled(true);
        setAltData({{"type", std::string("cell")}, {"itemTplId", itemTplId}, {"place", place_}});
        setIsAltEnabled(true);
    } else {
        setIsAltEnabled(false);
    }
    setupEnchantSlots_();
    checkModuleName_();
    return shown;
}

bool GUICell::setIcon(std::string const& name, float delay) {
    if (!icon_) return false;
    bool const shown = icon_->loadImage(name, delay);
    refreshContentSize();
    return shown;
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
    enchantRow1_->setIsVisible(visible);
    enchantRow2_->setIsVisible(visible);
}

void GUICell::setupEnchantSlots_() {
    enchantRow1_->removeAllWidgets();
    enchantRow2_->removeAllWidgets();
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = getArticle();
    if (!tpl) return;
    EnchantSlotGroup const* group = world.getEnchantSlotGroupById(tpl->get<"enchantSlotGroupId">());
    if (!group) return;
    for (auto const& [key, name] : group->get<"slots">()) {
        EnchantSlot const* slot = world.getEnchantSlotByName(name);
        int const order = slot ? slot->get<"order">() : 0;
        // Children keep descending keys, so the row reads in ascending order.
        enchantRow1_->addWidget(GUIEnchantSlot::enchantSlot(name, XY(2)), 0, 1000 - order);
        if (isDoubleHand_)
            enchantRow2_->addWidget(GUIEnchantSlot::enchantSlot(name, XY(2)), 0, 1000 - order);
    }
}

// ---- Look ----

void GUICell::setBackground(std::string const& name, float scale) {
    backgroundScale_ = scale;
    background_->setSprite(name, false);
    background_->setSpriteScale(scale);
    if (!name.empty()) setWidthAndHeight(background_->getWidth(), background_->getHeight());
    refreshContentSize();
}

void GUICell::refreshContentSize() {
    int const w = getWidth(), h = getHeight();
    if (icon_) {
        float const iw = icon_->getSpriteWidth(), ih = icon_->getSpriteHeight();
        if (iw > 0 && ih > 0) {
            // Plain pixels, not layout lengths.
            icon_->setSpriteScale(std::min((w - 4) / iw, (h - 4) / ih));
            icon_->setPosition(2, 2, AnchorLeft | AnchorBottom);
        }
    }
    quantityLabel_->setPosition(w - int(XY(16)), int(XY(8)), AnchorRight | AnchorBottom);
    damageLabel_->setPosition(w - int(XY(16)), h - int(XY(8)), AnchorRight | AnchorTop);
    cooldownLabel_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
}

// ---- Identity ----

void GUICell::setExclusiveModuleName(std::string const& name) {
    exclusiveModuleName_ = name;
    checkModuleName_();
}

void GUICell::checkModuleName_() {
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

void GUICell::onWidgetAction(GUIWidget*, int, int, WidgetParam) {}
