// The toast stack and the card base. GL thread only.
#include "gui/toolkit/Notifications.h"

#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

namespace Gui::Notification {

namespace {
int units(float length) {
    return int(XY(length));
}
// Gives null for a child that is not a card, which the loops below skip. The result is a bare
// pointer; the card is still owned elsewhere.
Item::Frame* cardAt(GUIFrame const& stack, int index) {
    return dynamic_cast<Item::Frame*>(stack.getWidget(index).get());
}
} // namespace

// ---- Card ----------------------------------------------------------------------

Item::Frame::Frame(std::string iconName, std::function<void()> onCloseButton,
                   std::optional<float> const& lifetime, bool pausable)
    : iconName_(std::move(iconName)), onCloseButton_(std::move(onCloseButton)), lifetime_(lifetime),
      pausable_(pausable), started_(!pausable) {}

void Item::Frame::init_construct() {
    setupWidgets_();
}

// Without an icon name no icon frame is built and `icon_` stays null, so users of `getIcon` must
// check it.
void Item::Frame::setupWidgets_() {
    setLayout(LayoutRow, units(10));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setWidthAndHeight(units(1400), units(100));
    setClientMargin(units(16), units(16), units(16), units(16));
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/notification/notification_base_", 8))
        addTileset(skin);
    std::shared_ptr<GUIFrame> iconFrame;
    if (!iconName_.empty()) {
        auto background =
            GUILazySprite::lazySprite("static/data/gui/icons/notification/iconbg.png", 0);
        background->setIsPined(true);
        iconFrame = GUIFrame::frame(background->getWidth(), background->getHeight());
        iconFrame->setIsPined(true);
        icon_ = GUILazySprite::lazySprite("", 0);
        icon_->setIsPined(true);
        iconFrame->addWidget(background);
        iconFrame->addWidget(icon_);
        // Pictures come from the caches at once here: the loaded icon is
        // scaled to 70 units wide (2 units per pixel when it has no width).
        icon_->loadImage(iconName_, 0);
        if (auto const& sprite = icon_->getSprite()) {
            float const width = sprite->getContentSize().width;
            // If `XY(70)` is 70, a picture 140 wide and 60 high gets scale 0.5 and a widget size
            // of 70 by 30. The zero test prevents a division by zero.
            float const scale = width != 0 ? XY(70) / width : XY(2);
            sprite->setScale(scale);
            icon_->setWidthAndHeight(int(width * scale),
                                     int(sprite->getContentSize().height * scale));
        }
        icon_->setPosition(iconFrame->getWidth() / 2, iconFrame->getHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
    }
    inner_ = GUIFrame::frame();
    inner_->setLayout(LayoutColumn, 0);
    inner_->setLayoutAnchor(AnchorTop | AnchorLeft);
    closeButton_ = GUISpriteButton::buttonWithName("static/data/gui/notification/close_button.png");
    closeButton_->setDelegate(this, 0);
    if (iconFrame) addWidget(iconFrame);
    addWidget(inner_);
    addWidget(closeButton_);
    Gui::Layout::setWidgetWidthAndHeightToMax(inner_.get());
}

// Hiding zeroes the clock, so a card shown again gets its whole lifetime: one hidden after 12 of
// 15 seconds starts from 0. Starting a card that already runs leaves its elapsed time alone. For a
// card that is not pausable only the visibility and the reset apply; `started_` stays true and its
// clock runs on while hidden.
void Item::Frame::setIsStarted(bool started) {
    if (pausable_) started_ = started;
    if (started) {
        setIsVisible(true);
    } else {
        elapsed_ = 0;
        setIsVisible(false);
    }
}

void Item::Frame::clientUpdate(float dt) {
    if (lifetime_) {
        if (started_) elapsed_ += dt;
        // The comparison is strict: with a lifetime of 15 and steps of 5, the card stays at 15 and
        // closes at 20. A card without a lifetime is not closed here.
        if (elapsed_ > *lifetime_ && isOpen()) {
            // Closing takes the card out of its stack: it stays alive until
            // this hook is done.
            std::shared_ptr<GUIWidget> const keep = this_widget();
            close();
            GUIFrame::clientUpdate(dt);
            return;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void Item::Frame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || sender != closeButton_.get()) return;
    // The callback runs first, while the card is still in its stack, and may drop the card; the
    // reference keeps it alive for the `close()` that follows.
    std::shared_ptr<GUIWidget> const keep = this_widget();
    if (onCloseButton_) onCloseButton_();
    close();
}

void Item::Frame::onClose() {
    GUIFrame::onClose();
    onNotificationItemClosed();
}

// Removal ends in `restate()`, which can bring a waiting older card into view. The link to the
// stack is weak because the stack holds its cards; if the stack is gone, nothing happens.
void Item::Frame::onNotificationItemClosed() {
    if (auto stack = stack_.lock())
        if (auto self = std::dynamic_pointer_cast<Frame>(this_widget()))
            stack->removeNotificationItem(self);
}

// ---- Stack ---------------------------------------------------------------------

ItemsFrame::ItemsFrame(int maxVisible) : maxVisible_(maxVisible) {}

void ItemsFrame::setupWidgets() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorBottom | AnchorCenterX);
}

// The card gets a link back to the stack so it can report its closing. A stack begins paused, so
// cards added before the first `play()` stay hidden. A null card only restates.
void ItemsFrame::addNotificationItem(std::shared_ptr<Item::Frame> const& card) {
    if (card) {
        addWidget(card);
        card->setIsTransparent(false);
        card->setItemsFrame(std::static_pointer_cast<ItemsFrame>(this_widget()));
    }
    restate();
}

void ItemsFrame::removeNotificationItem(std::shared_ptr<Item::Frame> const& card) {
    removeWidget(card, false);
    restate();
}

// Cards are kept oldest first, so the last `maxVisible_` are the newest. With 5 cards and a
// maximum of 3, `first` is 2: cards 2 to 4 are started, 0 and 1 are hidden. With 2 cards `first`
// is 0 and both show.
void ItemsFrame::play() {
    paused_ = false;
    int const n = getWidgetCount();
    int const first = n >= maxVisible_ ? n - maxVisible_ : 0;
    for (int i = first; i < getWidgetCount(); ++i)
        if (auto* card = cardAt(*this, i)) card->setIsStarted(true);
    for (int i = 0; i < first; ++i)
        if (auto* card = cardAt(*this, i)) card->setIsStarted(false);
}

// Hides every card, not just the running ones, and thereby resets their clocks.
void ItemsFrame::pause() {
    paused_ = true;
    for (int i = 0; i < getWidgetCount(); ++i)
        if (auto* card = cardAt(*this, i)) card->setIsStarted(false);
}

// Applies the current state again after the set of cards has changed, without switching between
// paused and playing.
void ItemsFrame::restate() {
    if (paused_)
        pause();
    else
        play();
}

// Searches from the oldest card and includes hidden ones. The returned pointer does not own the
// card, so it must not be kept past the card's removal.
template <class Match> Item::Frame* ItemsFrame::find_(Match const& match) const {
    for (int i = 0; i < getWidgetCount(); ++i)
        if (auto* card = cardAt(*this, i); card && match(*card)) return card;
    return nullptr;
}

// Use the overload that matches the `setKey` the card called: a card keyed by a string keeps the
// integer key 0 and would match a search for 0 in its kind.
Item::Frame* ItemsFrame::findItem(Kind kind, int key) const {
    return find_([&](Item::Frame const& c) { return c.getKind() == kind && c.getIntKey() == key; });
}

Item::Frame* ItemsFrame::findItem(Kind kind, std::string const& key) const {
    return find_(
        [&](Item::Frame const& c) { return c.getKind() == kind && c.getStringKey() == key; });
}

// Compares no key, so with several such cards the oldest is returned.
Item::Frame* ItemsFrame::getMentorsItemFrame() const {
    return find_([](Item::Frame const& c) { return c.getKind() == Kind::Mentors; });
}

Item::Frame* ItemsFrame::getOutForItemFrame(int id) const {
    return find_(
        [&](Item::Frame const& c) { return c.getKind() == Kind::OutForItem && c.getId() == id; });
}

} // namespace Gui::Notification
