// Option items, groups and option buttons. GL thread only.
#include "gui/toolkit/GUIOptions.h"

#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

#include <algorithm>

namespace {

// Runs a radio group of selectable items and supplies a text-button and a framed-icon kind. An
// item is its own delegate: its push calls the handler the group installed in addItem, which leads
// to selectItem. That flips the items' selected flags, and onStateChanged turns each flip into a
// new look. The group then tells its delegate and refreshes the hint arrow.
constexpr std::size_t kSkinCapacity = 8;
char const* const kPointerIcon = "static/data/gui/follow/mouseActionIcon.png";
char const* const kCaptionFont = "static/data/font/normal_bold.fnt";
char const* const kYellowGradient = "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_";
char const* const kLightGreen = "static/data/gui/tilesets/general/buttons/btn_light_green_";
char const* const kLightYellowGradientShadowH34 =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";
char const* const kLightGreenGradientPressedH34 =
    "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_";
char const* const kFrameSmall = "static/data/gui/userInfo/frameSmall.png";
char const* const kFrameBig = "static/data/gui/userInfo/frameBig.png";

} // namespace

// ---- GUIOptionItem ----------------------------------------------------------

GUIOptionItem::GUIOptionItem() {
    setDelegate(this, 0);
}

GUIOptionItem::GUIOptionItem(int width, int height) : GUIFrame(width, height) {
    setDelegate(this, 0);
}

GUIOptionItem::~GUIOptionItem() = default;

void GUIOptionItem::setSelected(bool selected) {
    // Repeating the current state does nothing, so this path redraws only on a real change; the
    // first look has to come from onLoad, which calls onStateChanged directly.
    if (selected == selected_) return;
    selected_ = selected;
    onStateChanged(selected);
}

void GUIOptionItem::load() {
    if (loaded_) return;
    onLoad();
    // Set after the hook, so getIsLoaded still reads false while onLoad runs.
    loaded_ = true;
}

void GUIOptionItem::unload() {
    if (!loaded_) return;
    onUnload();
    loaded_ = false;
}

void GUIOptionItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // A push with another widget as sender is ignored, even if it reaches this handler.
    if (sender == this && evt == EvtWidgetPush && onPressed_) onPressed_();
}

// ---- GUIOptions -------------------------------------------------------------

GUIOptions::GUIOptions(int width, int height) {
    if (width == 0)
        setIsAutoWidth(true);
    else
        setWidth(width);
    if (height == 0)
        setIsAutoHeight(true);
    else
        setHeight(height);
}

GUIOptions::~GUIOptions() = default;

void GUIOptions::init_construct() {
    items_.clear();
    selected_.reset();
    canSelectNone_ = false;
    setLayout(LayoutRow, 0);
}

bool GUIOptions::holds_(Item const& item) const {
    // Testing for null first lets callers pass an empty pointer.
    return item && std::find(items_.begin(), items_.end(), item) != items_.end();
}

GUIOptions::Item GUIOptions::addItem(std::string const&, std::string const&, bool) {
    auto item = addItem(Morvik::create<GUIOptionItem>());
    refreshPointer();
    return item;
}

// The press handler holds both the group and the item weakly: the group owns
// the item, so a strong hold of the group would keep both alive for ever.
GUIOptions::Item GUIOptions::addItem(Item const& item) {
    if (!item) return nullptr;
    addWidget(item, 1, 0);
    items_.push_back(item);
    // Loading must precede the selection below: the button and framed kinds end onLoad in the
    // unselected look, which would otherwise overwrite the selected one.
    item->load();
    // The first item is selected at once, so a filled group starts with a choice, and a delegate
    // set before filling is told of it.
    if (items_.size() == 1) selectItem(item, false);
    refreshPointer();
    std::weak_ptr<GUIOptions> const group = std::static_pointer_cast<GUIOptions>(this_widget());
    std::weak_ptr<GUIOptionItem> const weakItem = item;
    // An item keeps one press handler: this replaces any set earlier, and setting another
    // afterwards stops taps from selecting the item.
    item->setOnPressed([group, weakItem] {
        auto g = group.lock();
        auto i = weakItem.lock();
        if (g && i) g->selectItem(i, false);
    });
    return item;
}

GUIOptions::Item GUIOptions::getItemById(int index) const {
    // With 3 items, 0 to 2 are valid while -1 and 3 give null; the check must come before the
    // cast, which would turn -1 into a huge index.
    if (index < 0 || index >= itemsCount()) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

void GUIOptions::removeItem(Item const& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) items_.erase(it);
    removeWidget(item);
    // No neighbour takes over: removing the selected item leaves the group with none selected,
    // whatever canSelectNone_ says, and the delegate is told.
    if (item && item == selected_) selectItem(nullptr, false);
    refreshPointer();
}

void GUIOptions::removeAllItems() {
    items_.clear();
    removeAllWidgets();
    // With items_ already empty this only clears selected_ and tells the delegate, even if nothing
    // was selected before.
    selectItem(nullptr, false);
    removeItemHilight();
}

void GUIOptions::selectItem(Item const& item, bool silent) {
    // Picking the selected item again clears the selection when canSelectNone_ is on and otherwise
    // does nothing, without a notice. The inner call passes null, which fails this test, so it
    // recurses only once.
    if (item && item == selected_) {
        if (canSelectNone_) selectItem(nullptr, false);
        return;
    }
    // Deselecting comes first, so two items are never selected together. Going from A to B runs
    // A's onStateChanged(false), then B's onStateChanged(true), and only then changes selected_;
    // inside those hooks getSelectedItem still gives A.
    for (auto const& other : items_)
        if (other != item && other->isSelected()) other->setSelected(false);
    for (auto const& entry : items_)
        if (entry == item) entry->setSelected(true);
    selected_ = item;
    if (!silent && getDelegate())
        getDelegate()->addWidgetAction(this_widget(), 1, EvtWidgetOtherSelected, {});
    refreshPointer();
}

// ---- Hint arrow ----

void GUIOptions::hilightItem(Item const& item) {
    if (!holds_(item)) return;
    hilighted_ = item;
    // One arrow is made on first use and then reused as the mark moves between items, until
    // removeItemHilight drops it.
    if (!pointer_) {
        pointer_ = ActionPointer::actionPointer(ActionPointer::Left, XY(2));
        pointer_->setIsPined(true);
        pointer_->setIcon(kPointerIcon);
        pointer_->playAnim();
        addWidget(pointer_, 9999, 0);
    }
    refreshPointer();
}

void GUIOptions::refreshPointer() {
    if (!pointer_ || !hilighted_ || !holds_(hilighted_)) return;
    // The arrow is anchored XY(16) below the item's middle: bottom 10 and height 40, with XY(16)
    // being 16, give 10 + 20 - 16 = 14.
    int const y =
        static_cast<int>(float(hilighted_->getBottom() + hilighted_->getHeight() / 2) - XY(16));
    pointer_->setPosition(hilighted_->getRight(), y, AnchorLeft | AnchorCenterY);
    // The arrow hides while the marked item is the selected one and returns when another is
    // picked, because selectItem ends by calling this method.
    pointer_->setIsVisible(hilighted_ != selected_);
}

void GUIOptions::removeItemHilight() {
    if (!pointer_) return;
    hilighted_.reset();
    removeWidget(pointer_);
    pointer_.reset();
}

// ---- GUIOptionButton --------------------------------------------------------

GUIOptionButton::GUIOptionButton(std::string const& title) {
    // The label does not exist yet; the stored title is what init_construct later builds it from.
    GUIOptionItem::setTitle(title);
}

GUIOptionButton::GUIOptionButton(std::string const& title, int width, bool isThin)
    : GUIOptionItem(width, 0), isThin_(isThin) {
    GUIOptionItem::setTitle(title);
}

GUIOptionButton::~GUIOptionButton() = default;

void GUIOptionButton::init_construct() {
    GUIOptionItem::init_construct();
    auto normal = Tileset::tilesetWithPattern(
        0, isThin_ ? kLightYellowGradientShadowH34 : kYellowGradient, kSkinCapacity);
    auto chosen = Tileset::tilesetWithPattern(
        1, isThin_ ? kLightGreenGradientPressedH34 : kLightGreen, kSkinCapacity);
    addTileset(normal);
    addTileset(chosen);
    // Both skins stay hidden until onLoad shows the unselected one, key 0; key 1 is the selected
    // skin.
    hideTileset(0);
    hideTileset(1);
    // The unselected skin sets the height for both states, so selecting does not resize the
    // button.
    if (normal) setHeight(normal->getTilesetHeight());
    label_ = GUILabel::labelWithString(getTitle(), kCaptionFont, 0, 0, false);
    label_->setColor(Gui::Default::Color("standart"));
    addWidget(label_);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setLayout(LayoutRow, 0);
}

void GUIOptionButton::onStateChanged(bool selected) {
    if (selected) {
        showTileset(1);
        hideTileset(0);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

// onUnload takes the caption out with the other children, so a reloaded
// button puts it back.
void GUIOptionButton::onLoad() {
    if (label_ && label_->getParentFrame() != this) addWidget(label_);
    onStateChanged(false);
}

void GUIOptionButton::onUnload() {
    // label_ still owns the caption after this, which lets onLoad add the same label again.
    removeAllWidgets();
}

void GUIOptionButton::setTitle(std::string const& title) {
    GUIOptionItem::setTitle(title);
    if (label_) label_->setString(title);
}

void GUIOptionButton::setIsTouched(bool touched) {
    GUIOptionItem::setIsTouched(touched);
    engine::Color3B const tint =
        getIsTouched() ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255};
    // Both skins are tinted, the hidden one too, so a selection change during a touch keeps the
    // dimming; 192 of 255 is about three quarters brightness.
    for (int key : {0, 1})
        if (auto skin = getTileset(key)) skin->setColor(tint);
}

void GUIOptionButton::setIsEnabled(bool enabled) {
    GUIOptionItem::setIsEnabled(enabled);
    // 128 of 255 is about half opaque; it goes to both skins so that a disabled button looks the
    // same after its selection changes.
    std::uint8_t const opacity = getIsEnabled() ? 255 : 128;
    for (int key : {0, 1})
        if (auto skin = getTileset(key)) skin->setOpacity(opacity, false);
}

// ---- GUIOptionButtons -------------------------------------------------------

GUIOptionButtons::GUIOptionButtons(int width, int height, int buttonWidth)
    : GUIOptions(width, height), buttonWidth_(buttonWidth) {}

GUIOptionButtons::~GUIOptionButtons() = default;

GUIOptions::Item GUIOptionButtons::addItem(std::string const& title, std::string const&,
                                           bool flag) {
    // Handing the button to the base's item overload gives it the same loading, first selection
    // and press handler as any other item.
    return GUIOptions::addItem(GUIOptionButton::create(title, buttonWidth_, flag));
}

// ---- GUIOptionInFrame -------------------------------------------------------

GUIOptionInFrame::GUIOptionInFrame(std::string const& icon) {
    setIcon(icon);
}

GUIOptionInFrame::GUIOptionInFrame(std::string const& icon, int width, int height)
    : GUIOptionItem(width, height) {
    setIcon(icon);
}

GUIOptionInFrame::~GUIOptionInFrame() = default;

// The frames are drawn over the icon: plain node children added after it.
void GUIOptionInFrame::init_construct() {
    GUIOptionItem::init_construct();
    smallFrame_ = GUISprite::spriteWithName(kFrameSmall, false);
    bigFrame_ = GUISprite::spriteWithName(kFrameBig, false);
    smallFrame_->setIsVisible(false);
    bigFrame_->setIsVisible(false);
    // The icon name is read only here, so the constructors store it beforehand and a later setIcon
    // does not change the picture. An empty name leaves iconSprite_ null, which onStateChanged
    // allows for.
    if (!getIcon().empty()) {
        iconSprite_ = GUISprite::spriteWithName(getIcon(), false);
        addChild(iconSprite_);
    }
    addChild(bigFrame_);
    addChild(smallFrame_);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setLayout(LayoutRow, 0);
}

void GUIOptionInFrame::onStateChanged(bool selected) {
    bigFrame_->setIsVisible(selected);
    smallFrame_->setIsVisible(!selected);
    auto const& shown = selected ? bigFrame_ : smallFrame_;
    // Resizing comes before centring, since the icon's position uses the new size: a 60 by 60
    // frame puts it at 30, 30, an 80 by 80 one at 40, 40.
    setWidthAndHeight(shown->getWidth(), shown->getHeight());
    if (iconSprite_)
        iconSprite_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIOptionInFrame::onLoad() {
    // init_construct leaves both frames hidden, so this call is what first shows the small one and
    // gives the item its size.
    onStateChanged(false);
}

void GUIOptionInFrame::onUnload() {
    removeAllWidgets();
}
