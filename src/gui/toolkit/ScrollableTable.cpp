// The scrollable table, its holdable arrows and the granule arithmetic. GL
// thread only.
#include "gui/toolkit/ScrollableTable.h"

#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gui::ScrollableTable {

namespace Detail {

// Lays a flat list of child frames out in columns of granule_ rows and shows a window of visible_
// columns that moves by whole columns. init_construct measures a marker to find the table's height
// and the window. After that, addItem appends and scroll clamps the index, sets both arrows and
// passes the children to placeItem_. The marker sits at child 0 of the items frame, so item
// indexes start at 1. A press or a held repeat on an arrow ends in scroll, and a clamped step
// stops the repeat.
unsigned getGranulatedItemsCount(unsigned n, unsigned size) {
    if (size == 0) return n > 0 ? 1 : 0;
    return n / size + (n % size != 0 ? 1 : 0);
}

// A full last column gives 0, not the size: with size 3, 6 items give 0 and 7 give 1.
unsigned getLastGranuleItemsCount(unsigned n, unsigned size) {
    return size == 0 ? n : n % size;
}

// The comparison comes before the unsigned subtraction, which would wrap for a short list. With 10
// items, size 3 and 2 visible there are 4 granules, so the last index is 2.
unsigned getMaxScrollIndex(unsigned n, unsigned visible, unsigned size) {
    unsigned const granules = getGranulatedItemsCount(n, size);
    return granules < visible ? 0 : granules - visible;
}

// ---- HoldableWidget --------------------------------------------------------

HoldableWidget::HoldableWidget() {
    setIsHoldEnabled(true);
    // The widget is its own delegate, which is why onWidgetAction compares the sender with this.
    setDelegate(this, 0);
}

// The qualified call goes past the override below. A virtual call would come back there with a
// push and either recurse or end the hold.
void HoldableWidget::runAction_() {
    // The adapter runs its action for its own push.
    Gui::Button::ActionAdapter::Widget<GUIFrame>::onWidgetAction(this, 0, EvtWidgetPush, {});
}

void HoldableWidget::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    switch (evt) {
    case EvtWidgetHold:
        // The hold is recorded before the action runs, because the action may call
        // resetSomeHoldableState when the table is at its end. Set afterwards, the flag would undo
        // that stop.
        held_ = true;
        holdTime_ = 0;
        runAction_();
        break;
    case EvtWidgetPush:
        // A push that arrives during a hold ends it without running the action once more.
        if (held_)
            resetSomeHoldableState();
        else if (sender == this)
            runAction_();
        break;
    case EvtWidgetRelease:
        resetSomeHoldableState();
        break;
    default:
        break;
    }
}

// At most one action runs per frame, and the time beyond kRepeatTime is dropped. With frames of
// 0.1 s the third one reaches 0.3 and fires, then counting starts again from 0.
void HoldableWidget::clientUpdate(float dt) {
    if (held_) {
        holdTime_ += dt;
        if (holdTime_ >= kRepeatTime) {
            holdTime_ = 0;
            runAction_();
        }
    }
    Gui::Button::ActionAdapter::Widget<GUIFrame>::clientUpdate(dt);
}

bool HoldableWidget::touchesMoved(engine::TouchSet const& touches) {
    resetSomeHoldableState();
    return Gui::Button::ActionAdapter::Widget<GUIFrame>::touchesMoved(touches);
}

// ---- ButtonWidget ----------------------------------------------------------

ButtonWidget::ButtonWidget(int direction) : direction_(direction) {}

void ButtonWidget::init_construct() {
    HoldableWidget::init_construct();
    setupWidgets_(direction_);
}

void ButtonWidget::setupWidgets_(int direction) {
    active_ = GUILazySprite::lazySprite("static/data/gui/scroll/big_arrow_active.png", 0);
    inactive_ = GUILazySprite::lazySprite("static/data/gui/scroll/big_arrow_unactive.png", 0);
    addWidget(active_);
    addWidget(inactive_);
    if (direction == Forward) {
        // A negative scale turns the pictures by half a turn.
        active_->setImageScale(-1);
        inactive_->setImageScale(-1);
    }
    // Applies indented_ to the new pictures, since an earlier setIsIndented could only store the
    // flag.
    updateSprites();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
}

// This changes the picture alone. A press on an indented arrow still runs its action, and scroll
// then reports the clamp.
void ButtonWidget::setIsIndented(bool indented) {
    indented_ = indented;
    updateSprites();
}

void ButtonWidget::updateSprites() {
    if (!active_ || !inactive_) return;
    active_->setIsVisible(!indented_);
    inactive_->setIsVisible(indented_);
}

void ButtonWidget::updateSpriteColor() {
    if (!active_) return;
    bool const grey = isSetBits(FlagHoldFired) || getIsTouched();
    active_->setColor(grey ? engine::Color3B{191, 191, 191} : engine::Color3B{255, 255, 255});
}

// Overrides the pictures without touching indented_, so the next updateSprites brings back the
// state that flag gives.
void ButtonWidget::setSpriteState(bool active) {
    if (!active_ || !inactive_) return;
    active_->setIsVisible(active);
    inactive_->setIsVisible(!active);
}

void ButtonWidget::setSpriteColorState(bool white) {
    if (!active_) return;
    active_->setColor(white ? engine::Color3B{255, 255, 255} : engine::Color3B{191, 191, 191});
}

// The base goes first so that getIsTouched already gives the new state when the colour is chosen.
void ButtonWidget::setIsTouched(bool touched) {
    HoldableWidget::setIsTouched(touched);
    updateSpriteColor();
}

bool ButtonWidget::touchesMoved(engine::TouchSet const& touches) {
    // Cleared before the colour is worked out, or the flag would keep the arrow grey after the
    // finger has moved.
    unsetBits(FlagHoldFired);
    updateSpriteColor();
    return HoldableWidget::touchesMoved(touches);
}

} // namespace Detail

// ---- Widget ----------------------------------------------------------------

namespace {

std::string const& backgroundPattern() {
    static std::string const pattern =
        "static/data/gui/tilesets/double_colored/double_colored_back_";
    return pattern;
}

} // namespace

Widget::Widget(int width, unsigned granuleSize, MarkerFactory factory)
    : tableWidth_(width), granule_(granuleSize), factory_(std::move(factory)) {}

void Widget::init_construct() {
    GUIFrame::init_construct();
    float const p = XY(20), q = XY(10);
    std::shared_ptr<GUIWidget> const& marker = getSelectWidget();
    float const mw = marker ? float(marker->getWidth()) : 0;
    float const mh = marker ? float(marker->getHeight()) : 0;
    // Rows are XY(10) lower than the marker, with XY(20) left above and below. If those were 10
    // and 20, a marker 100 high and 3 rows would give 90 * 3 + 40 = 310. The floor of 1 covers a
    // missing or tiny marker.
    setWidthAndHeight(tableWidth_, int(std::max(mh - q, 1.0f) * float(granule_) + 2 * p));
    setupWidgets_();
    // Needs content_ at its final width, so it follows setupWidgets_. The fraction is cut off: 450
    // over 80 gives 5 columns.
    visible_ = unsigned(float(content_->getClientWidth()) / std::max(mw - p, 1.0f));
    // getItemWidth divides by visible_, so it must not be 0.
    if (visible_ == 0) visible_ = 1;
    // Drops the marker made for measuring and sets both arrows for the empty list. The factory is
    // therefore called again when a marker is next needed.
    clearAllItems();
}

void Widget::setupWidgets_() {
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    content_ = GUIFrame::frame();
    auto skin = Tileset::tilesetWithPattern(0, backgroundPattern(), 8);
    int const h = getClientHeight();

    backward_ = Morvik::create<Detail::ButtonWidget>(Detail::ButtonWidget::Backward);
    // The arrow owns its action, so capturing a shared pointer to itself would form a cycle and
    // keep it alive.
    std::weak_ptr<Detail::ButtonWidget> weakBackward = backward_;
    // Reaching the first column exactly still counts as a success. The repeat stops on the
    // following step, when the index would become -1.
    backward_->setAction([this, weakBackward] {
        if (!scroll(-1))
            if (auto arrow = weakBackward.lock()) arrow->resetSomeHoldableState();
    });
    backward_->setWidthAndHeight(skin ? skin->getTilesetLeft() : 0, h);

    items_ = GUIFrame::frame();
    items_->setLayout(LayoutRow, 0);
    items_->setLayoutAnchor(AnchorTop | AnchorLeft);
    items_->setIsAutoWidth(true);
    items_->setHeight(h);
    items_->setPosition(0, 0, AnchorDefault);

    forward_ = Morvik::create<Detail::ButtonWidget>(Detail::ButtonWidget::Forward);
    std::weak_ptr<Detail::ButtonWidget> weakForward = forward_;
    forward_->setAction([this, weakForward] {
        if (!scroll(+1))
            if (auto arrow = weakForward.lock()) arrow->resetSomeHoldableState();
    });
    forward_->setWidthAndHeight(skin ? skin->getTilesetRight() : 0, h);

    content_->addWidget(items_);
    addWidget(backward_);
    addWidget(content_);
    addWidget(forward_);
    // Runs after the arrows have joined the row, and init_construct reads the resulting width to
    // count the columns.
    Gui::Layout::setWidgetWidthAndHeightToMax(content_.get());
    if (skin) addTileset(skin);
}

// Returns a reference to the member, which clearAllItems empties; callers that go on to change the
// table take a copy. A null from the factory is not remembered, so the next call asks again.
std::shared_ptr<GUIWidget> const& Widget::getSelectWidget() {
    if (!marker_) marker_ = factory_();
    return marker_;
}

// Leaves out the marker, and gives 0 before the items frame exists.
unsigned Widget::getItemsCount() const {
    int const children = items_ ? items_->getWidgetCount() : 0;
    return children > 0 ? unsigned(children - 1) : 0;
}

float Widget::getItemWidth() const {
    return (float(content_->getClientWidth()) - 2 * XY(20)) / float(visible_);
}

float Widget::getItemHeight() const {
    // No rows: nothing to share the height between.
    if (granule_ == 0) return 0;
    return (float(items_->getClientHeight()) - 2 * XY(20)) / float(granule_);
}

void Widget::addItem(std::shared_ptr<GUIFrame> const& item) {
    if (!item) return;
    std::shared_ptr<GUIWidget> const marker = getSelectWidget();
    // The marker joins just ahead of the first item, which puts it at child 0. It stays hidden
    // until something is selected.
    if (marker && !marker->getParentFrame()) {
        marker->setIsPined(true);
        marker->setIsVisible(false);
        items_->addWidget(marker);
    }
    float const w = getItemWidth(), h = getItemHeight();
    item->setIsPined(true);
    item->setWidthAndHeight(int(w), int(h));
    item->setPosition(0, 0, AnchorCenterX | AnchorCenterY);
    bool const markerFirst =
        marker && items_->getWidgetCount() > 0 && items_->getWidgets().front() == marker;
    items_->addWidget(item);
    // A new last item moves no other (the scroll index stays within the
    // longer list): only it and the forward arrow need placing.
    unsigned const n = getItemsCount();
    // The short path needs an unchanged window. clearAllItems removes the children after its
    // scroll(0), so the index can still belong to the old list at the first add; scroll then
    // clamps it.
    if (!markerFirst || item == selected_ || scrollIndex_ > getMaxScrollIndex(n)) {
        scroll(0);
        return;
    }
    // With 3 rows and 2 columns shown at index 0, the sixth item leaves the arrow indented and the
    // seventh frees it.
    forward_->setIsIndented(scrollIndex_ == getMaxScrollIndex(n));
    std::size_t const first = std::size_t(granule_) * scrollIndex_ + 1;
    placeItem_(std::size_t(n), first, first + std::size_t(visible_) * granule_);
}

// selected_ is kept, so an item that is added again can still be the selected one.
void Widget::clearAllItems() {
    scroll(0);
    marker_.reset();
    items_->removeAllWidgets(false);
}

bool Widget::scroll(long long offset) {
    unsigned const n = getItemsCount();
    unsigned const maxIndex = getMaxScrollIndex(n);
    // Signed 64-bit arithmetic lets a step back from index 0 become -1 instead of wrapping to a
    // huge index.
    long long const q = static_cast<long long>(scrollIndex_) + offset;
    if (q > static_cast<long long>(maxIndex))
        scrollIndex_ = maxIndex;
    else if (q < 0)
        scrollIndex_ = 0;
    else
        scrollIndex_ = static_cast<unsigned>(q);
    backward_->setIsIndented(scrollIndex_ == 0);
    forward_->setIsIndented(scrollIndex_ == maxIndex);

    // With 3 rows, 2 columns and index 1, first is 4 and end is 10, so children 4 to 9 show.
    std::size_t const first = std::size_t(granule_) * scrollIndex_ + 1;
    std::size_t const end = first + std::size_t(visible_) * granule_;
    std::size_t const count = items_->getWidgets().size();
    for (std::size_t i = 1; i < count; ++i) placeItem_(i, first, end);
    return q >= 0 && q <= static_cast<long long>(maxIndex);
}

void Widget::placeItem_(std::size_t i, std::size_t first, std::size_t end) {
    // A copy: selecting moves the marker, never the list, but stay safe.
    std::shared_ptr<GUIWidget> const child = items_->getWidgets()[i];
    bool const shown = i >= first && i < end;
    child->setIsVisible(shown);
    if (shown) {
        float const w = getItemWidth(), h = getItemHeight(), p = XY(20);
        // For k = 4 and 3 rows this gives column 2, counted from 1, and row 1, counted from 0.
        // Heights run upwards, so row 0 gets the largest y. A granule_ of 0 makes the window
        // empty, and the division is not reached.
        auto const k = static_cast<unsigned>(i - first);
        unsigned const column = k / granule_ + 1;
        unsigned const row = k % granule_;
        child->setIsPined(true);
        child->setWidthAndHeight(int(w), int(h));
        child->setPosition(int(w * float(column) - w / 2 + p),
                           int(p + h / 2 + h * float(granule_ - 1 - row)),
                           AnchorCenterX | AnchorCenterY);
        // Selecting again carries the marker to the item's new place and shows it.
        if (child == selected_) selectItem(child);
    } else {
        if (child == selected_ && marker_) marker_->setIsVisible(false);
        child->setPosition(0, 0, AnchorCenterX | AnchorCenterY);
    }
}

// Null or a widget from another frame leaves the old selection as it was. placeItem_ calls this
// again for the selected item, so repeating it must do no harm.
void Widget::selectItem(std::shared_ptr<GUIWidget> const& item) {
    if (!item || item->getParentFrame() != items_.get()) return;
    selected_ = item;
    items_->selectWidget(item.get());
    std::shared_ptr<GUIWidget> const marker = getSelectWidget();
    if (!marker) return;
    marker->setPosition(item->getX(), item->getY(), AnchorCenterX | AnchorCenterY);
    marker->setIsVisible(true);
}

} // namespace Gui::ScrollableTable
