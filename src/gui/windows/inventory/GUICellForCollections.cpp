// GUICellForCollections and GUICellButton. GL thread only.
#include "gui/windows/inventory/GUICellForCollections.h"

#include "app/files/FileUtils.h"
#include "app/text/AbbreviateNumber.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISpriteButton.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows a template's owned count against the needed one, and builds button cells from AMF data.
// The constructor and refresh both go through updateItemsCount, which stores the owned count as
// the cell's quantity and builds a new badge from it. The condition icon and overlay are optional:
// their show methods set a flag, and refresh updates the ones whose flag is set. Both compare the
// stored quantity with the requirement, so the count has to be brought up to date before them.
constexpr char const* kBadge = "static/data/gui/userInfo/item_info_counter_back.png";
constexpr char const* kBadgeGood = "static/data/gui/userInfo/item_info_counter_back_good.png";
constexpr char const* kCross = "static/data/gui/userInfo/userinfo_x.png";
constexpr char const* kCheck = "static/data/gui/userInfo/userinfo_v.png";
constexpr char const* kSmallGradient = "static/data/font/small_gradient.fnt";

// A colour name goes into a file name: letters, digits and "_" only.
bool isPlainName(std::string const& name) {
    // An empty name passes, since all_of is true for an empty range. Bytes outside these ASCII
    // ranges, such as slashes, dots and non-Latin letters, fail the whole name.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

} // namespace

std::pair<std::string, std::string> Morvik::abbreviateNumbers(int a, int b) {
    std::string first = abbreviateNumber(a, 1, true, false);
    std::string second = abbreviateNumber(b, 1, true, false);
    // Equal counts skip the second rounding, so 1240 of 1240 keeps the same text on both sides.
    if (a != b && first == second) second = abbreviateNumber(b, 1, true, true);
    return {std::move(first), std::move(second)};
}

// ---- GUICellForCollections ----

GUICellForCollections::GUICellForCollections(int itemTplId, int required, float delay,
                                             std::string const& place,
                                             std::string const& background, bool flag)
    : GUIItemCell(background, place, GUICell::defaultOverlayImageFileName()), flag_(flag) {
    // The requirement and the template go in before the count: updateItemsCount looks items up by
    // getItemTplId and picks the badge by getRequired.
    setRequired(required);
    setCell(itemTplId, delay);
    updateItemsCount();
}

GUICellForCollections::~GUICellForCollections() = default;

// Two places take the bag's total for the template. The others read one item record and its count
// in "bag"; "professions" adds what lies in "collections", so 2 in the bag and 3 there give 5. A
// template the player doesn't own counts as 0.
void GUICellForCollections::updateItemsCount() {
    Bag const& bag = World::sharedInstance().user().getBag();
    std::string const& place = getPlace();
    int count = 0;
    if (place == "itemUpgrade" || place == "clanItemRegister") {
        count = bag.getItemsCountByArticleId(getItemTplId(), "bag");
    } else if (ItemData const* item = bag.getItemByArticleId(getItemTplId(), "")) {
        count = item->getPlaceCount("bag");
        if (place == "professions") count += item->getPlaceCount("collections");
    }
    setQuantity(count);

    // The badge picture depends on the count, so the sprite is replaced each time, and the old
    // label goes with it as its child.
    if (counterBadge_) removeChild(counterBadge_);
    // Meeting the need exactly is enough: 5 of 5 gets the good badge, 4 of 5 the plain one.
    counterBadge_ = GUISprite::spriteWithName(count < getRequired() ? kBadge : kBadgeGood);
    counterBadge_->setPosition(getWidth() / 2 - counterBadge_->getWidth() / 2, 0,
                               AnchorLeft | AnchorBottom);
    progressLabel_ = createProgressLabel();
    progressLabel_->setPosition(counterBadge_->getWidth() / 2, 1, AnchorCenterX | AnchorBottom);
    counterBadge_->addChild(progressLabel_, 1);
    addChild(counterBadge_, 10);
}

std::shared_ptr<GUILabel> GUICellForCollections::createProgressLabel() {
    return GUILabel::labelWithString(buildProgressText(), kSmallGradient, 0, 0, false);
}

std::string GUICellForCollections::buildProgressText() const {
    auto const [owned, needed] = Morvik::abbreviateNumbers(getQuantity(), getRequired());
    return owned + "/" + needed;
}

void GUICellForCollections::updateConditionIcon() {
    if (conditionIcon_) removeChild(conditionIcon_);
    conditionIcon_ = GUISprite::spriteWithName(getQuantity() < getRequired() ? kCross : kCheck);
    // Centred on the cell's right-bottom corner.
    conditionIcon_->setPosition(getWidth() - conditionIcon_->getWidth() / 2,
                                -conditionIcon_->getHeight() / 2, AnchorLeft | AnchorBottom);
    addChild(conditionIcon_, 19);
}

// Safe to repeat: an overlay already in place is kept while the need is unmet, and is removed once
// the quantity reaches the requirement.
void GUICellForCollections::updateConditionOverlay() {
    if (getQuantity() < getRequired()) {
        if (conditionOverlay_) return;
        conditionOverlay_ = GUISprite::spriteWithName(getOverlayImageFileName());
        conditionOverlay_->setPosition(getWidth() / 2, getHeight() / 2,
                                       AnchorCenterX | AnchorCenterY);
        // Order 9 keeps the overlay under the badge at 10 and the condition icon at 19, so the
        // numbers stay readable.
        addChild(conditionOverlay_, 9);
    } else if (conditionOverlay_) {
        removeChild(conditionOverlay_);
        conditionOverlay_.reset();
    }
}

// Showing an icon that already exists changes nothing; refresh is what swaps cross and check after
// the count changes.
void GUICellForCollections::showConditionIcon(bool show) {
    isConditionIconShown_ = show;
    if (!show) {
        if (conditionIcon_) removeChild(conditionIcon_);
        conditionIcon_.reset();
    } else if (!conditionIcon_) {
        updateConditionIcon();
    }
}

void GUICellForCollections::showConditionOverlay(bool show) {
    isConditionOverlayShown_ = show;
    if (!show) {
        if (conditionOverlay_) removeChild(conditionOverlay_);
        conditionOverlay_.reset();
    } else if (!conditionOverlay_) {
        updateConditionOverlay();
    }
}

void GUICellForCollections::refresh() {
    updateItemsCount();
    if (isConditionIconShown_) updateConditionIcon();
    if (isConditionOverlayShown_) updateConditionOverlay();
}

// ---- GUICellButton ----

GUICellButton::~GUICellButton() = default;

void GUICellButton::setData(core::Amf const& data) {
    data_ = data;
    removeAllWidgets();
    core::Amf const* outer = data_.find("outer");
    isOuter_ = outer && static_cast<bool>(*outer);
    core::Amf const* iconValue = data_.find("icon");
    std::string const icon = iconValue ? static_cast<std::string>(*iconValue) : std::string();
    // A missing key reads as 0.
    auto read = [this](char const* key) {
        core::Amf const* value = data_.find(key);
        return value ? static_cast<int>(*value) : 0;
    };
    if (!icon.empty()) {
        // The old widgets are already gone here, so a refused path leaves the button without a
        // picture.
        if (!Utils::isSafeRelativePath(icon)) return;
        auto button = GUISpriteButton::buttonWithName(icon);
        setWidthAndHeight(button->getWidth(), button->getHeight());
        addWidget(button);
    } else if (!isOuter_) {
        setWidthAndHeight(read("width"), read("height"));
    } else {
        core::Amf const* title = data_.find("title");
        core::Amf const* colorValue = data_.find("color");
        std::string color = colorValue ? static_cast<std::string>(*colorValue) : std::string();
        // A refused colour falls back to the plain prefix: "red" gives "cellButtonred_", while
        // "../x" gives "cellButton_".
        if (!isPlainName(color)) color.clear();
        auto button = makeFrameButton(title ? static_cast<std::string>(*title) : std::string(),
                                      engine::Color3B{255, 255, 255}, kSmallGradient,
                                      "static/data/gui/cells/cellButton" + color + "_");
        // The width is applied before the cell copies the button's size, so the cell matches the
        // widened button.
        if (data_.find("width")) button->setWidth(read("width"));
        setWidthAndHeight(button->getWidth(), button->getHeight());
        addWidget(button);
    }
}
