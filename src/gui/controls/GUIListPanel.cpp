// GUIListPanel: the scrolling list. GL thread only.
#include "gui/controls/GUIListPanel.h"

#include "gui/controls/ListPanelParts.h"
#include "resources/cache/Image.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

// Scrolls a row or column of items by moving an inner item frame under the panel's view. The
// scroll position is not stored but worked out from the frame's place, and refreshList brings the
// frame, the bar and the shadows back into agreement after each move. Input on the item frame
// arrives in onWidgetAction, which collects drag speeds; clientUpdate samples them and runs the
// coast after release. drawNodeContent hides items outside the clip rectangle when
// visibilityPending_ asks for it, so code that moves or adds items must set that flag or go
// through refreshList.
char const* const GUIListPanel::kShadowTop = "static/data/gui/listpanel/shadow_top.png";
char const* const GUIListPanel::kShadowBottom = "static/data/gui/listpanel/shadow_bottom.png";
char const* const GUIListPanel::kShadowLeft = "static/data/gui/listpanel/shadow_left.png";
char const* const GUIListPanel::kShadowRight = "static/data/gui/listpanel/shadow_right.png";

namespace Parts = Gui::ListParts;

std::shared_ptr<GUIListPanel> GUIListPanel::listPanel(bool horizontal, bool scrollAtLeft) {
    return Morvik::create<GUIListPanel>(horizontal, scrollAtLeft);
}

// The anchor is set in the initialiser list because makeItemFrame takes it in the body. "Low" is
// the start side, left or top, and "high" the end side, right or bottom. The alternate shadows
// stay null until setLowShadow or setHighShadow gives them.
GUIListPanel::GUIListPanel(bool horizontal, bool scrollAtLeft)
    : horizontal_(horizontal),
      minListAnchor_(horizontal ? AnchorLeft | AnchorCenterY : AnchorTop | AnchorCenterX),
      scrollAtLeft_(scrollAtLeft) {
    itemFrame_ = Parts::makeItemFrame(*this, horizontal_, minListAnchor_);
    if (!horizontal_) itemFrame_->setBits(FlagSearchReverse);
    itemFrame_->setIsScrollable(true);
    Parts::addItemFrame(*this, itemFrame_);
    scroll_ = Parts::addScrollBar(*this, horizontal_);
    lowShadow_ = Parts::addShadow(*this, horizontal_ ? kShadowLeft : kShadowTop);
    highShadow_ = Parts::addShadow(*this, horizontal_ ? kShadowRight : kShadowBottom);
}

// ---- Items ------------------------------------------------------------------

void GUIListPanel::addItem_(std::shared_ptr<GUIWidget> const& item, int key) {
    itemFrame_->addWidget(item, 0.0f, key);
    // Only the culling is asked for here. The bar, the scroll limits and the shadows follow when
    // the item frame reports its new size to onWidgetAction.
    visibilityPending_ = true;
}

void GUIListPanel::addListItem(std::shared_ptr<GUIWidget> const& item) {
    if (!itemFrame_ || !item) return;
    stopInertiaAction();
    // Keys sort in descending order and equal keys keep their order of arrival, so in a vertical
    // list -1 places the item after those with key 0 or more and after earlier -1 items.
    addItem_(item, horizontal_ ? 0 : -1);
}

void GUIListPanel::insertListItem(std::shared_ptr<GUIWidget> const& item, int key) {
    if (!itemFrame_ || !item) return;
    stopInertiaAction();
    addItem_(item, key);
}

void GUIListPanel::insertListItem(std::shared_ptr<GUIWidget> const& item, Before const& before) {
    if (!itemFrame_ || !item) return;
    // Thrown before anything is touched, and for an empty list too, where the predicate would not
    // be called.
    if (!before) throw std::bad_function_call();
    stopInertiaAction();
    // A copy, because addWidget below changes the frame's own children while the saved keys still
    // have to match these positions.
    std::vector<std::shared_ptr<GUIWidget>> const children = itemFrame_->getWidgets();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!before(item, children[i])) continue;
        // The frame orders its children by descending key and puts a new one
        // after every equal key, so the matched index as a key would put the
        // item first or last. Instead: lift the keys before the match for one
        // insert, so the item lands right at the match, then give every
        // child its key back and the new one the match's key (the order of
        // keys stays descending).
        std::vector<int> keys;
        keys.reserve(children.size());
        for (auto const& c : children) keys.push_back(c->getChildOrder());
        // With keys 5, 3, 3 and a match at index 1, the children briefly hold 2, 0, 0 and the item
        // goes in with 1, right after the first. The keys then become 5, 3, 3, 3 with the item
        // second.
        int const matchKey = keys[i];
        for (std::size_t j = 0; j < children.size(); ++j) children[j]->setChildOrder(j < i ? 2 : 0);
        itemFrame_->addWidget(item, 0.0f, 1);
        for (std::size_t j = 0; j < children.size(); ++j) children[j]->setChildOrder(keys[j]);
        item->setChildOrder(matchKey);
        return;
    }
    addItem_(item, 0);
}

void GUIListPanel::removeListItem(std::shared_ptr<GUIWidget> const& item, bool cleanup) {
    if (!itemFrame_) return;
    stopInertiaAction();
    itemFrame_->removeWidget(item, cleanup);
    visibilityPending_ = true;
}

void GUIListPanel::clearList() {
    if (!itemFrame_) return;
    itemFrame_->removeAllWidgets(false);
    stopInertiaAction();
    // With the items gone the scroll length and position have to be read again, or the bar would
    // keep the old range.
    refreshList();
}

std::shared_ptr<GUIWidget> GUIListPanel::getListItem(int index) const {
    return itemFrame_ ? itemFrame_->getWidget(index) : nullptr;
}

std::shared_ptr<GUIWidget> GUIListPanel::getListItemById(int id) const {
    return itemFrame_ ? itemFrame_->getWidgetById(id) : nullptr;
}

int GUIListPanel::getListSize() const {
    return itemFrame_ ? itemFrame_->getWidgetCount() : 0;
}

int GUIListPanel::selectListItem(std::shared_ptr<GUIWidget> const& item) {
    if (!itemFrame_) return -1;
    return itemFrame_->selectWidget(item.get());
}

int GUIListPanel::selectListItemById(int id) {
    auto item = getListItemById(id);
    if (!item) return -1;
    return selectListItem(item);
}

int GUIListPanel::selectListItemByIndex(int index) {
    int const size = getListSize();
    if (size == 0) return -1;
    // An index outside the list picks the nearest end: in a list of 3, index 7 selects item 2 and
    // -1 selects item 0.
    return selectListItem(getListItem(std::clamp(index, 0, size - 1)));
}

std::shared_ptr<GUIWidget> GUIListPanel::getSelectedListItem() const {
    return itemFrame_ ? itemFrame_->getSelectedWidget() : nullptr;
}

// ---- Geometry and layout ----------------------------------------------------

void GUIListPanel::setListSpace(int space) {
    if (!itemFrame_) return;
    // Sets the direction along with the gap, so this also turns the layout back on after
    // stopListLayout.
    itemFrame_->setLayout(horizontal_ ? LayoutRow : LayoutColumn, space);
    stopInertiaAction();
}

int GUIListPanel::getListSpace() const {
    return itemFrame_ ? itemFrame_->getLayoutSpace() : 0;
}

void GUIListPanel::setListMargin(int left, int bottom, int right, int top) {
    if (itemFrame_) itemFrame_->setClientMargin(left, bottom, right, top);
}

void GUIListPanel::setListItemsAnchor(int flags) {
    if (itemFrame_) itemFrame_->setLayoutAnchor(flags);
}

void GUIListPanel::setMinListAnchor(int flags) {
    minListAnchor_ = flags;
    // refreshList hands the anchor to the clamp, so a new one takes effect at once.
    refreshList();
}

void GUIListPanel::stopListLayout() {
    if (itemFrame_) itemFrame_->setLayout(LayoutNone, 0);
}

void GUIListPanel::refreshListLayout() {
    if (!itemFrame_) return;
    // The gap is read back from the frame. After stopListLayout it is 0, and setListSpace is the
    // call that brings a gap back.
    itemFrame_->setLayout(horizontal_ ? LayoutRow : LayoutColumn, itemFrame_->getLayoutSpace());
    refreshList();
}

int GUIListPanel::getContentWidth() const {
    return itemFrame_ ? itemFrame_->getWidth() : 0;
}

int GUIListPanel::getContentHeight() const {
    return itemFrame_ ? itemFrame_->getHeight() : 0;
}

int GUIListPanel::getListClientWidth() const {
    if (!itemFrame_) return getClientWidth();
    // Two margins come off: the panel's own, already left out of getClientWidth, and those of the
    // item frame set by setListMargin.
    return getClientWidth() - itemFrame_->getClientLeft() - itemFrame_->getClientRight();
}

int GUIListPanel::getListClientHeight() const {
    if (!itemFrame_) return getClientHeight();
    return getClientHeight() - itemFrame_->getClientBottom() - itemFrame_->getClientTop();
}

void GUIListPanel::resizeByContent(bool byWidth, bool byHeight) {
    if (!itemFrame_) return;
    int const w = byWidth ? itemFrame_->getWidth() + getClientLeft() + getClientRight() : width_;
    int const h = byHeight ? itemFrame_->getHeight() + getClientBottom() + getClientTop() : height_;
    // Goes through the panel's own override, so the bar, the item frame and the shadows are laid
    // out for the new size as well.
    setWidthAndHeight(w, h);
}

void GUIListPanel::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    int keep = getScrollPosition();
    if (scroll_ && itemFrame_) {
        Parts::layoutBarAndFrame(*this, *scroll_, *itemFrame_, horizontal_, scrollAtLeft_);
        // A vertical position is measured against height_, which has just changed, so the frame
        // can no longer tell where the list stood. The bar's value is used instead.
        keep = scroll_->getScrollPosition();
        refreshShadowsPositions();
    }
    if (stuck_)
        refreshStick(true);
    else
        setScrollPosition(keep);
    stopInertiaAction();
}

void GUIListPanel::layoutNone() {
    if (!itemFrame_) return;
    // Only ever grows the panel, and only across the scroll direction. With items 300 wide, a
    // client width of 200 and side margins of 10 each, a vertical list becomes 320 wide.
    if (!horizontal_ && getClientWidth() < itemFrame_->getWidth())
        setWidthAndHeight(itemFrame_->getWidth() + getClientLeft() + getClientRight(), height_);
    else if (horizontal_ && getClientHeight() < itemFrame_->getHeight())
        setWidthAndHeight(width_, itemFrame_->getHeight() + getClientBottom() + getClientTop());
}

void GUIListPanel::refreshList() {
    if (!itemFrame_ || !scroll_) return;
    // The clamp comes first because the length and position given to the bar below are both read
    // from the frame.
    Parts::clampItemFrame(*itemFrame_, horizontal_, minListAnchor_);
    Parts::setBarLength(*scroll_, getScrollLength());
    scroll_->setScrollPosition(getScrollPosition(), false);
    visibilityPending_ = true;
    refreshShadows();
}

// ---- Scrolling --------------------------------------------------------------

int GUIListPanel::getScrollLength() const {
    if (!itemFrame_) return 0;
    int const content = horizontal_ ? itemFrame_->getWidth() : itemFrame_->getHeight();
    int const view = horizontal_ ? getClientWidth() : getClientHeight();
    // Content of 900 in a view of 300 scrolls by 600; content that fits gives 0, not a negative
    // length.
    return std::max(0, content - view);
}

int GUIListPanel::getScrollPosition() const {
    if (!itemFrame_) return 0;
    // A horizontal frame moves left as the position grows, while a vertical one moves up, its top
    // rising above the view's top edge.
    int const raw = horizontal_ ? getClientLeft() - itemFrame_->getLeft()
                                : itemFrame_->getTop() - (height_ - getClientTop());
    int const length = getScrollLength();
    // The result stays within 0 and length - 1: at length 600 a frame moved by the full 600
    // reports 599. With length 0 this line may give -1, which the next one lifts to 0.
    int const position = raw < length ? raw : length - 1;
    return std::max(position, 0);
}

void GUIListPanel::setScrollPosition(int position) {
    if (!itemFrame_) return;
    // Moves by the difference from the current position; a target past either end is left to the
    // clamp in refreshList. Inertia is not stopped, which lets clientUpdate scroll through this
    // method while the list coasts.
    Parts::moveItemFrame(*itemFrame_, horizontal_, position - getScrollPosition());
    refreshList();
}

void GUIListPanel::setScrollPositionToWidget(std::shared_ptr<GUIWidget> const& widget) {
    if (!widget || !itemFrame_) return;
    // Laid out afresh, with the gap the list has (stopping the layout alone
    // would leave it at 0).
    int const gap = itemFrame_->getLayoutSpace();
    stopListLayout();
    itemFrame_->setLayout(horizontal_ ? LayoutRow : LayoutColumn, gap);
    refreshList();
    engine::Point const p = itemFrame_->convertToNodeSpace(widget->convertToWorldSpace({0, 0}));
    int target;
    if (horizontal_)
        target = std::max(0, static_cast<int>(p.x) - getClientWidth() / 2);
    else
        target = static_cast<int>(static_cast<float>(itemFrame_->getHeight()) - p.y -
                                  static_cast<float>(widget->getHeight()));
    setScrollPosition(target);
}

void GUIListPanel::setScrollMode(GUIScroll::Mode mode) {
    if (scroll_) scroll_->setScrollMode(mode);
}

void GUIListPanel::setStickMode(StickMode mode) {
    stickMode_ = mode;
    // Only marks the list as stuck; it moves to that end at the next refreshStick or resize.
    stuck_ = mode != StickNone;
}

void GUIListPanel::checkIsStickEnabled() {
    stuck_ = false;
    if (stickMode_ == StickEnd)
        stuck_ = getScrollPosition() >= getScrollLength() - 1;
    else if (stickMode_ == StickStart)
        stuck_ = getScrollPosition() == 0;
}

void GUIListPanel::refreshStick(bool force) {
    if (stuck_ || force) {
        if (stickMode_ == StickEnd)
            setScrollPosition(getScrollLength());
        else if (stickMode_ == StickStart)
            setScrollPosition(0);
        else
            refreshList();
    } else {
        refreshList();
    }
}

void GUIListPanel::setInertiaMode(InertiaMode mode, int step) {
    inertiaMode_ = mode;
    // Changing to another mode keeps the last step for a later return to snapping.
    if (mode == InertiaSnap) snapStep_ = step;
}

void GUIListPanel::stopInertiaAction() {
    velocity_ = 0;
    // State 0 is idle, 1 collects drag speeds and 2 coasts. Samples are dropped as well, so one
    // drag cannot add speed to the next.
    inertiaState_ = 0;
    sampleTimer_ = 0;
    samples_.clear();
}

void GUIListPanel::granulatePosition() {
    if (!horizontal_ || !itemFrame_) return;
    int const s = snapStep_;
    if (s > 0) {
        int const position = getScrollPosition();
        int const base = position / s * s;
        int const rest = position - base;
        // With a step of 100, position 250 leaves a rest of 50 and goes back to 200, while 251
        // goes on to 300.
        setScrollPosition(rest > s / 2 ? base + s : base);
        return;
    }
    // Without a step: the nearer edge of the item across the frame's left
    // margin, in the item frame's own coordinates.
    int const margin = itemFrame_->getClientLeft();
    for (auto const& item : itemFrame_->getWidgets()) {
        int const left = item->getLeft(), right = item->getLeft() + item->getWidth();
        if (left < margin && right > margin) {
            int const edge = margin - left <= right - margin ? left : right;
            setScrollPosition(edge - margin);
            return;
        }
    }
}

// ---- Shadows ----------------------------------------------------------------

void GUIListPanel::replaceShadow_(Shadow& slot, Shadow const& shadow) {
    // The old shadow leaves the panel before the slot is overwritten, since the slot is what names
    // it. A null replacement leaves the slot empty.
    if (slot) removeWidget(slot, false);
    slot = shadow;
    if (slot) {
        slot->setIsPined(true);
        addWidget(slot, 2.0f, 0);
    }
}

void GUIListPanel::setLowShadow(Shadow const& shadow, Shadow const& alternate) {
    replaceShadow_(lowShadow_, shadow);
    replaceShadow_(lowShadowAlt_, alternate);
    // A new shadow has not yet been fitted to the panel, so the positions are worked out again.
    refreshShadowsPositions();
}

void GUIListPanel::setHighShadow(Shadow const& shadow, Shadow const& alternate) {
    replaceShadow_(highShadow_, shadow);
    replaceShadow_(highShadowAlt_, alternate);
    refreshShadowsPositions();
}

void GUIListPanel::refreshShadows() {
    if (!itemFrame_ || !scroll_) return;
    auto const [before, after] = Parts::edgeState(*this, *itemFrame_, *scroll_, horizontal_);
    Parts::showShadow(lowShadow_, lowShadowAlt_, before);
    Parts::showShadow(highShadow_, highShadowAlt_, after);
    // This list's state value: 1 for the start edge plus 2 for the end edge
    // (the virtualised list weighs them the other way round).
    dispatchAction(EvtListShadows, {0, 0, (before ? 1.0f : 0.0f) + (after ? 2.0f : 0.0f)});
}

void GUIListPanel::refreshShadowsPositions() {
    // With this off, neither a resize nor a new shadow moves the shadows, and their owner places
    // them.
    if (!autoShadowPosition_) return;
    // The low shadows: a top one goes to the top edge, a left one stays; the
    // high ones: a right one goes to the right edge, a bottom one stays.
    for (Shadow const* s : {&lowShadow_, &lowShadowAlt_})
        Parts::stretchShadow(*s, *this, horizontal_, !horizontal_);
    for (Shadow const* s : {&highShadow_, &highShadowAlt_})
        Parts::stretchShadow(*s, *this, horizontal_, horizontal_);
}

// ---- Frame work -------------------------------------------------------------

void GUIListPanel::clientUpdate(float dt) {
    if (inertiaState_ == 1) {
        sampleTimer_ += dt;
        if (sampleTimer_ >= sampleInterval_) {
            // The remainder is carried over so that uneven frame times do not stretch the
            // interval.
            sampleTimer_ -= sampleInterval_;
            int const position = getScrollPosition();
            int const delta = position - trackedPosition_;
            trackedPosition_ = position;
            // The oldest speed goes first, so the mean taken at release reflects the latest
            // movement.
            if (samples_.size() >= kMaxSamples) samples_.pop_front();
            samples_.push_back(static_cast<float>(delta) / sampleInterval_);
        }
    } else if (inertiaState_ == 2) {
        float const step = deceleration_ * dt;
        // Stopping here keeps the braking from turning the speed round and sending the list
        // backwards.
        if (step > std::fabs(velocity_)) {
            stopInertiaAction();
        } else {
            velocity_ += velocity_ > 0 ? -step : step;
            int const prev = getScrollPosition();
            setScrollPosition(
                static_cast<int>(std::trunc(velocity_ * dt + static_cast<float>(prev))));
            // A frame that moves nothing ends the coast. This happens at an end of the list, and
            // also when truncation drops a small forward step, as 100 + 0.8 gives 100.
            if (getScrollPosition() == prev) stopInertiaAction();
        }
        // The coast may have reached or left an end, which decides whether the list follows later
        // size changes.
        checkIsStickEnabled();
    }
    GUIFrame::clientUpdate(dt);
}

void GUIListPanel::drawNodeContent() {
    engine::Rect const clip = Image::getClipRect();
    // The clip rectangle can change while the list itself stands still, so it is compared on each
    // draw.
    if (!Parts::sameRect(clip, lastClipRect_)) {
        lastClipRect_ = clip;
        visibilityPending_ = true;
    }
    if (visibilityPending_ && itemFrame_) {
        // An item its owner hid stays hidden in the view: only what this
        // pass hid is shown again.
        for (auto const& item : itemFrame_->getWidgets()) {
            bool const out = item->isOutOfClipPlanes(clip);
            if (out && !item->getIsHidden()) {
                item->setIsHidden(true);
                item->setBits(FlagCulled);
            } else if (!out && item->isSetBits(FlagCulled)) {
                item->setIsHidden(false);
            }
        }
        visibilityPending_ = false;
    }
    GUIFrame::drawNodeContent();
}

void GUIListPanel::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (!scroll_ || !itemFrame_ || sender != itemFrame_.get()) return;
    switch (evt) {
    case EvtWidgetPress:
        // Touching a coasting list catches it where it is.
        stopInertiaAction();
        break;
    case EvtWidgetDrag:
        // Only the first drag event starts the sampling; later ones leave the timer and the speeds
        // to clientUpdate.
        if (inertiaMode_ == InertiaCoast && inertiaState_ != 1) {
            inertiaState_ = 1;
            sampleTimer_ = 0;
            trackedPosition_ = getScrollPosition();
            samples_.clear();
            // The bar still holds the position of the last refresh, so the difference is what this
            // drag has already moved: bar at 100 and frame at 108 give 8 pixels. It has to be read
            // before refreshList below updates the bar.
            samples_.push_back(static_cast<float>(trackedPosition_ - scroll_->getScrollPosition()) /
                               sampleInterval_);
        }
        refreshList();
        // Follows refreshList so that the position tested is the clamped one.
        checkIsStickEnabled();
        break;
    case EvtWidgetRelease:
        if (inertiaMode_ == InertiaSnap) {
            granulatePosition();
        } else if (inertiaMode_ == InertiaCoast && inertiaState_ != 2) {
            inertiaState_ = 2;
            sampleTimer_ = 0;
            float mean = 0;
            if (!samples_.empty())
                mean = std::accumulate(samples_.begin(), samples_.end(), 0.0f) /
                       static_cast<float>(samples_.size());
            // Speeds of 200, 400 and 300 give 300, within the limit either way. A release without
            // a drag has no samples, so the speed is 0 and the next clientUpdate ends the coast.
            velocity_ = std::clamp(mean, -maxVelocity_, maxVelocity_);
            samples_.clear();
        }
        break;
    case EvtWidgetSizeChanged:
        // Not forced: a stuck list follows its end as items come in, while one scrolled away is
        // only clamped. Listeners are told afterwards, when the position is up to date.
        refreshStick(false);
        dispatchAction(EvtListContentResized, {});
        break;
    case EvtWidgetWheel:
        if (inertiaMode_ == InertiaCoast && !horizontal_ && param.value != 0) {
            inertiaState_ = 2;
            sampleTimer_ = 0;
            // Each wheel event sets the speed afresh instead of adding to it. A value of 1 runs
            // towards the start at full speed, -0.5 towards the end at half.
            velocity_ = maxVelocity_ * -param.value;
        }
        break;
    default:
        break;
    }
}
