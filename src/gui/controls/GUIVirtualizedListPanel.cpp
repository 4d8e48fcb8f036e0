// GUIVirtualizedListPanel: the list that builds only the rows near its view.
// GL thread only.
#include "gui/controls/GUIVirtualizedListPanel.h"

#include "gui/controls/ListPanelParts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Parts = Gui::ListParts;

// Ids run from the page's first index: page 2 with pages of 10 starts at 20. The index also
// advances past empty entries, so the rows behind one keep their right ids.
void GUIVirtualizedListPanel::RowCache::populatePage(
    int page, std::vector<std::shared_ptr<GUIWidget>> const& items) {
    int index = page * getPageSize();
    for (auto const& w : items) {
        if (w) w->setId(index);
        ++index;
    }
    Cache::populatePage(page, items);
}

std::shared_ptr<GUIVirtualizedListPanel>
GUIVirtualizedListPanel::create(std::shared_ptr<Provider> const& provider, int itemSize,
                                int pageSize, int cachedPages, bool horizontal, bool scrollAtLeft) {
    return Morvik::create<GUIVirtualizedListPanel>(provider, itemSize, pageSize, cachedPages,
                                                   horizontal, scrollAtLeft);
}

// cache_ attaches itself to the provider while it is initialised. The anchor is chosen from the
// parameter and not from horizontal_, because that member is declared later and has no value yet
// at this point.
GUIVirtualizedListPanel::GUIVirtualizedListPanel(std::shared_ptr<Provider> const& provider,
                                                 int itemSize, int pageSize, int cachedPages,
                                                 bool horizontal, bool scrollAtLeft)
    : cache_(provider, pageSize, cachedPages),
      minListAnchor_(horizontal ? AnchorLeft | AnchorCenterY : AnchorTop | AnchorCenterX),
      horizontal_(horizontal), scrollAtLeft_(scrollAtLeft), itemSize_(itemSize) {
    if (itemSize < 1) throw std::runtime_error("Item size must be greater then zero");
    itemFrame_ = Parts::makeItemFrame(*this, horizontal_, minListAnchor_);
    itemFrame_->setIsForceWheel(true);
    itemFrame_->setLayoutAnchor(horizontal_ ? AnchorLeft | AnchorBottom : AnchorLeft | AnchorTop);
    Parts::addItemFrame(*this, itemFrame_);
    scroll_ = Parts::addScrollBar(*this, horizontal_);
    setIsTransparent(false);
    endShadow_ = Parts::addShadow(*this, horizontal_ ? GUIListPanel::kShadowLeft
                                                     : GUIListPanel::kShadowBottom);
    startShadow_ = Parts::addShadow(*this, horizontal_ ? GUIListPanel::kShadowRight
                                                       : GUIListPanel::kShadowTop);
    updateShadowPositions_();
    // Set last: until now the cache had no listener, so a provider report during construction
    // stopped at the cache and could not reach a half-built panel.
    cache_.setListener(this);
}

GUIVirtualizedListPanel::~GUIVirtualizedListPanel() {
    // The cache (a member) detaches from the provider as it goes.
    cache_.setListener(nullptr);
}

// The offset of the row after the last one is the sum of all row lengths. Without a provider the
// count and the length are 0.
int GUIVirtualizedListPanel::getScrollLength() const {
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getRowCount() : 0;
    // The count is refreshed in the cache even from this const getter, since the provider may have
    // grown or shrunk since the last frame.
    const_cast<RowCache&>(cache_).setCount(count);
    return rowOffset_(count);
}

// ---- Row lengths ------------------------------------------------------------

void GUIVirtualizedListPanel::measureRow_(int index, GUIWidget const& row) {
    if (index < 0) return;
    // New slots are filled with 0, which rowLength_ and rowOffset_ read as not measured. rowSize_
    // returns at least 1, so a measured row can't be mistaken for one.
    if (static_cast<std::size_t>(index) >= rowLengths_.size())
        rowLengths_.resize(static_cast<std::size_t>(index) + 1, 0);
    rowLengths_[static_cast<std::size_t>(index)] = rowSize_(row);
}

int GUIVirtualizedListPanel::rowLength_(int index) const {
    bool const measured = index >= 0 && static_cast<std::size_t>(index) < rowLengths_.size() &&
                          rowLengths_[static_cast<std::size_t>(index)] > 0;
    return measured ? rowLengths_[static_cast<std::size_t>(index)] : itemSize_;
}

// Starts from index times the item size and corrects it by each measured row's difference. With
// item size 40 and lengths {40, 60, 0}, index 5 gives 200 + 0 + 20 = 220; the 0 is skipped. The
// sum is kept in 64 bits and clamped, so a very long list ends at the int maximum and does not
// wrap.
int GUIVirtualizedListPanel::rowOffset_(int index) const {
    if (index <= 0) return 0;
    // Rows not measured yet count at the item size.
    long long offset = static_cast<long long>(index) * itemSize_;
    std::size_t const known = std::min(rowLengths_.size(), static_cast<std::size_t>(index));
    for (std::size_t i = 0; i < known; ++i)
        if (rowLengths_[i] > 0) offset += rowLengths_[i] - itemSize_;
    return static_cast<int>(std::clamp<long long>(offset, 0, std::numeric_limits<int>::max()));
}

// An offset exactly on a border belongs to the later row: with lengths 40, 60 and 40, offset 39
// gives row 0 and offset 40 gives row 1. An empty list gives 0 too, so callers must still compare
// the result with the count.
int GUIVirtualizedListPanel::rowAtOffset_(int offset, int count) const {
    int index = 0;
    for (int start = 0; index < count - 1; ++index) {
        start += rowLength_(index);
        if (start > offset) break;
    }
    return index;
}

// Counts whole rows from the end until one no longer fits. Ten rows of 40 in a view of 100 use 40,
// 80, then 120, so 2 fit and the result is 8. A list that fits completely gives 0.
int GUIVirtualizedListPanel::rowsBeyondView_(int count) const {
    // The rows that fit in the view at the end of the list, by their lengths.
    int const view = horizontal_ ? getClientWidth() : getClientHeight();
    int fit = 0;
    for (int i = count - 1, used = 0; i >= 0; --i, ++fit) {
        used += rowLength_(i);
        if (used > view) break;
    }
    return count - fit;
}

// ---- Placing the items ------------------------------------------------------

engine::Rect GUIVirtualizedListPanel::loadRect_() const {
    // The view in world coordinates, widened by one item size on every side, so rows are built
    // shortly before they scroll into sight.
    engine::Point const o = convertToWorldSpace({0, 0});
    float const s = static_cast<float>(itemSize_);
    return {o.x - s, o.y - s, static_cast<float>(getClientWidth()) + 2 * s,
            static_cast<float>(getClientHeight()) + 2 * s};
}

int GUIVirtualizedListPanel::rowSize_(GUIWidget const& row) const {
    // A row taller (or wider) than the item size moves the frame by its own
    // length, so the rows in view stay put when one comes or goes above them.
    int const size = horizontal_ ? row.getWidth() : row.getHeight();
    // A row without a size counts at the item size, so the recorded length and the frame shift for
    // it are never 0.
    return size >= 1 ? size : itemSize_;
}

void GUIVirtualizedListPanel::moveFrame_(int delta) {
    Parts::moveItemFrame(*itemFrame_, horizontal_, delta);
}

// Pruning comes first and uses a rectangle one item size wider than the loading one: with item
// size 40, rows load up to 40 beyond the view and are dropped past 80. The gap keeps a row at the
// border from being added and removed in turn.
void GUIVirtualizedListPanel::updateVisibleItems_() {
    if (itemFrame_) {
        engine::Rect const load = loadRect_();
        float const s = static_cast<float>(itemSize_);
        engine::Rect const prune{load.origin.x - s, load.origin.y - s, load.size.width + 2 * s,
                                 load.size.height + 2 * s};
        prune_(prune);
        load_(load);
        refreshList_();
    }
    // Must come after refreshList_, which sets this mark itself; cleared earlier, it would make
    // every frame repeat the whole pass.
    visiblePending_ = false;
}

// The last child is the shown row with the lowest index and child 0 the one with the highest. Each
// loop stops at the first row still inside, as the rows behind it are nearer the view. At least
// visibleCount_ rows stay in the frame. Removed rows may live on in the cache.
void GUIVirtualizedListPanel::prune_(engine::Rect const& rect) {
    while (itemFrame_->getWidgetCount() > visibleCount_) {
        auto top = itemFrame_->getWidget(itemFrame_->getWidgetCount() - 1);
        if (!top->isOutOfClipPlanes(rect)) break;
        itemFrame_->removeWidget(top, false);
        // Undoes the shift load_ made when it added a row at this end. Dropping a row at the other
        // end needs no shift.
        moveFrame_(-rowSize_(*top));
    }
    while (itemFrame_->getWidgetCount() > visibleCount_) {
        auto bottom = itemFrame_->getWidget(0);
        if (!bottom->isOutOfClipPlanes(rect)) break;
        itemFrame_->removeWidget(bottom, false);
    }
}

bool GUIVirtualizedListPanel::addBack_(int index) {
    // A copy, not a reference: the cache's reference holds only until the next call that loads or
    // drops pages, while the widget has to stay alive in the frame.
    std::shared_ptr<GUIWidget> const widget = cache_[index];
    // False also ends the loops in load_, either because the provider has no widget for the index
    // or because the row already sits in a parent and must not be placed twice.
    if (!widget || widget->getParent()) return false;
    widget->setId(index);
    itemFrame_->addWidget(widget, 0.0f, index);
    measureRow_(index, *widget);
    return true;
}

// Leaves the frame where it is. load_ shifts it after each call, while refresh uses this for the
// first row of an empty frame and sets the position afterwards.
bool GUIVirtualizedListPanel::addFront_(int index) {
    std::shared_ptr<GUIWidget> const widget = cache_[index];
    if (!widget || widget->getParent()) return false;
    widget->setId(index);
    itemFrame_->addWidget(widget, 0.0f, 0);
    measureRow_(index, *widget);
    return true;
}

void GUIVirtualizedListPanel::load_(engine::Rect const& rect) {
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getRowCount() : 0;
    cache_.setCount(count);
    if (count <= 0) return;
    // An empty frame starts from row 0, and that row's real size replaces the item size given at
    // construction before the loops use it.
    if (itemFrame_->getWidgetCount() == 0) {
        if (!addBack_(0)) return;
        updateItemSize_();
    }
    float const half = static_cast<float>(itemSize_ / 2);
    // Back: below the bottom item.
    for (;;) {
        auto bottom = itemFrame_->getWidget(0);
        float const edge = bottom->convertToWorldSpace({0, 0}).y;
        // World y grows upward, so rows are added while the lower edge is more than half an item
        // above the bottom of the rectangle. With item size 40 and the bottom at 60, an edge at 90
        // gives 70 and adds a row; an edge at 80 gives 60 and stops.
        if (!(edge - half > rect.origin.y) || bottom->getId() >= count - 1) break;
        if (!addBack_(bottom->getId() + 1)) break;
    }
    // Front: above the top item.
    for (;;) {
        auto top = itemFrame_->getWidget(itemFrame_->getWidgetCount() - 1);
        float const edge =
            top->convertToWorldSpace({0, 0}).y + static_cast<float>(top->getHeight());
        if (!(edge + half < rect.origin.y + rect.size.height) || top->getId() < 1) break;
        if (!addFront_(top->getId() - 1)) break;
        // The last child is the row just added. Moving the frame by its length keeps the rows
        // already in view where they were.
        moveFrame_(rowSize_(*itemFrame_->getWidget(itemFrame_->getWidgetCount() - 1)));
    }
}

void GUIVirtualizedListPanel::updateItemSize_() {
    auto first = itemFrame_ ? itemFrame_->getWidget(0) : nullptr;
    if (!first) return;
    int const size = horizontal_ ? first->getWidth() : first->getHeight();
    if (size >= 1) itemSize_ = size;
    // The frame's own resize: this panel's would rebuild the list from here.
    if (width_ == 0) GUIFrame::setWidthAndHeight(first->getWidth(), height_);
    // Two more than the whole rows that fit, to cover rows cut off at both ends: a view of 300
    // with item size 40 gives 7 + 2 = 9. prune_ uses it as its lower limit and onCollectionChanged
    // as the width of its window.
    visibleCount_ = (horizontal_ ? getClientWidth() : getClientHeight()) / itemSize_ + 2;
}

void GUIVirtualizedListPanel::refreshList_() {
    if (!itemFrame_ || !scroll_) return;
    Parts::clampItemFrame(*itemFrame_, horizontal_, minListAnchor_);
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getRowCount() : 0;
    cache_.setCount(count);
    // The bar counts in items: the rows beyond a full view at the list's end.
    Parts::setBarLength(*scroll_, rowsBeyondView_(count));
    // The clamp may have moved the frame, so the rows around the view are checked again.
    // updateVisibleItems_ clears the mark after its own call.
    visiblePending_ = true;
    refreshShadows_();
}

void GUIVirtualizedListPanel::updateScrollBar_() {
    if (!itemFrame_ || !scroll_) return;
    engine::Point const o = convertToWorldSpace({0, 0});
    engine::Rect const view{o.x, o.y, static_cast<float>(getClientWidth()),
                            static_cast<float>(getClientHeight())};
    // Runs from the lowest shown index upward and stops at the first row that touches the plain,
    // unwidened view. The bar thus gets a row index, while scrollPosition_ is a distance in
    // pixels.
    for (int i = itemFrame_->getWidgetCount() - 1; i >= 0; --i) {
        auto item = itemFrame_->getWidget(i);
        if (item->isOutOfClipPlanes(view)) continue;
        scroll_->setScrollPosition(item->getId(), false);
        auto const& provider = cache_.getProvider();
        int const count = provider ? provider->getRowCount() : 0;
        // Coasting ends at either end of the list, but only when heading
        // there: a coast that starts from row 0 toward the end goes on.
        if (inertiaState_ == 2 && ((item->getId() == 0 && velocity_ < 0) ||
                                   (item->getId() == count - 1 && velocity_ > 0)))
            stopInertia_();
        return;
    }
}

void GUIVirtualizedListPanel::refreshShadows_() {
    if (!itemFrame_ || !scroll_) return;
    auto const [before, after] = Parts::edgeState(*this, *itemFrame_, *scroll_, horizontal_);
    Parts::showShadow(endShadow_, endShadowAlt_, after);
    Parts::showShadow(startShadow_, startShadowAlt_, before);
    // This list's state value: 2 for the start edge plus 1 for the end edge
    // (the list panel weighs them the other way round).
    dispatchAction(EvtListShadows, {0, 0, (before ? 2.0f : 0.0f) + (after ? 1.0f : 0.0f)});
}

void GUIVirtualizedListPanel::updateShadowPositions_() {
    // Vertical: the bottom (end) shadows stay, the top ones go to the top.
    // Horizontal: the left ones stay, the right ones go to the right edge.
    for (auto const* s : {&endShadow_, &endShadowAlt_})
        Parts::stretchShadow(*s, *this, horizontal_, false);
    for (auto const* s : {&startShadow_, &startShadowAlt_})
        Parts::stretchShadow(*s, *this, horizontal_, true);
}

// ---- Scrolling --------------------------------------------------------------

void GUIVirtualizedListPanel::setScrollPosition(int position) {
    // The old position is needed twice: the frame moves by the difference, and positionBeforeMove_
    // keeps it so that clientUpdate can work out the speed of the last step.
    int const old = scrollPosition_;
    int const d = position - old;
    if (itemFrame_ && scroll_) {
        moveFrame_(d);
        refreshList_();
    }
    scrollPosition_ = position;
    positionBeforeMove_ = static_cast<float>(old);
    updateScrollBar_();
}

// Back to state 0, at rest; 1 means a finger is moving the list and 2 that it coasts. dragging_ is
// left alone, since touchesEnded still reads it.
void GUIVirtualizedListPanel::stopInertia_() {
    velocity_ = 0;
    inertiaState_ = 0;
    sampleTimer_ = 0;
    samples_.clear();
}

// Takes the finger's coordinate, not a distance. lastTouch_ advances only when the list really
// moves, so small steps add up: from 100, a touch at 103 does nothing, and one at 106 makes 6,
// passes the threshold of 5 and moves the list by the full 6. The first move after a press scrolls
// at once, whatever its length.
void GUIVirtualizedListPanel::move_(int c) {
    int const delta = c - lastTouch_;
    auto doMove = [this, delta] {
        refreshList_();
        positionBeforeMove_ = static_cast<float>(scrollPosition_);
        lastTouch_ += delta;
        setScrollPosition(
            static_cast<int>(std::trunc(static_cast<float>(delta + scrollPosition_))));
    };
    if (inertiaState_ == 0) {
        samples_.clear();
        inertiaState_ = 1;
        sampleTimer_ = 0;
        doMove();
    } else if (inertiaState_ == 1 && !dragging_) {
        if (std::abs(delta) > kDragThreshold) {
            dragging_ = true;
            doMove();
        }
    } else {
        doMove();
    }
}

void GUIVirtualizedListPanel::release_() {
    // One touch can end both through touchesEnded and through the frame's release event. A second
    // pass would find samples_ empty and set the velocity to 0.
    if (inertiaState_ == 2) return;
    inertiaState_ = 2;
    sampleTimer_ = 0;
    velocity_ = 0;
    if (!samples_.empty()) {
        // The coast starts at the mean of the samples: 100, 200 and 300 give 200. With no samples
        // the velocity stays 0 and the next clientUpdate ends the coast.
        velocity_ = std::accumulate(samples_.begin(), samples_.end(), 0.0f) /
                    static_cast<float>(samples_.size());
        samples_.clear();
        dragging_ = false;
    }
}

// ---- Rebuilding -------------------------------------------------------------

void GUIVirtualizedListPanel::refresh() {
    if (itemFrame_) itemFrame_->removeAllWidgets(false);
    cache_.clear();
    int position = scrollPosition_;
    // Has to run before rowLengths_ is cleared, because the bar's row index is turned into pixels
    // with the old measured lengths.
    if (scroll_) position = rowOffset_(scroll_->getScrollPosition() - 1);
    // The rows may come back with other lengths: they are measured afresh.
    rowLengths_.clear();
    // The inner limit is negative when the list is shorter than the view, so the lower bound of 0
    // is applied last: 3 rows of 40 in a view of 300 give -180, then 0.
    position = std::max(0, std::min(getScrollLength() - getClientHeight(), position));
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getRowCount() : 0;
    int const first = rowAtOffset_(position, count);
    // The first row at the position seeds the empty frame; updateVisibleItems_ then fills in
    // around it. With no rows, first is 0 and not below the count, so the frame stays empty.
    if (itemFrame_ && first >= 0 && first < count && addFront_(first)) {
        updateItemSize_();
        updateVisibleItems_();
        setScrollPosition(position);
    }
    refreshPending_ = false;
}

// The provider's data, the scroll position and the pending marks are untouched. If the provider
// still has rows, the next updateVisibleItems_ builds them again from row 0.
void GUIVirtualizedListPanel::clear() {
    cache_.clear();
    rowLengths_.clear();
    if (itemFrame_) itemFrame_->removeAllWidgets(false);
}

void GUIVirtualizedListPanel::setListItemsAnchor(int flags) {
    if (itemFrame_) itemFrame_->setLayoutAnchor(flags);
}

void GUIVirtualizedListPanel::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    int const keep = scrollPosition_;
    if (scroll_ && itemFrame_)
        Parts::layoutBarAndFrame(*this, *scroll_, *itemFrame_, horizontal_, scrollAtLeft_);
    // Even with an unchanged position this is needed: the frame is clamped again and the bar gets
    // a length that suits the new size.
    setScrollPosition(keep);
    updateShadowPositions_();
    stopInertia_();
    refresh();
}

// Updates and resets only set marks, so several reports within a frame cost one rebuild. A
// selection is applied at once, as it changes only the look of cached rows.
void GUIVirtualizedListPanel::onCollectionChanged(ChangeType type, std::vector<int> const& ids) {
    switch (type) {
    case ChangeUpdated:
        if (scroll_) {
            // The cache reports every index of each page it dropped: with pages of 10, a change to
            // item 23 arrives as 20 to 29. One index within the window is enough, since refresh
            // rebuilds all shown rows.
            int const first = scroll_->getScrollPosition();
            for (int id : ids)
                if (id >= first && id <= first + visibleCount_) {
                    visiblePending_ = true;
                    refreshPending_ = true;
                    break;
                }
        }
        break;
    case ChangeReset:
        refreshPending_ = true;
        break;
    case ChangeSelected: {
        if (ids.empty()) break;
        int const k = ids.front();
        auto const& provider = cache_.getProvider();
        if (!provider) break;
        // Goes through all cached rows, shown or not, so a row selected earlier loses its mark
        // even when it is out of view.
        cache_.applyFuncToCachedItem([&](std::shared_ptr<GUIWidget> const& w) {
            if (!w) return;
            if (w->getId() == k)
                provider->setSelected(w);
            else
                provider->unsetSelected(w);
        });
        break;
    }
    default:
        break;
    }
}

// ---- Frame work and touches -------------------------------------------------

void GUIVirtualizedListPanel::clientUpdate(float dt) {
    if (inertiaState_ == 1) {
        sampleTimer_ += dt;
        if (sampleTimer_ >= sampleInterval_) {
            sampleTimer_ -= sampleInterval_;
            // Speed of the latest step, smoothed with the previous sample: from 110 to 120 in an
            // interval of 0.05 is 200, and after a sample of 100 the stored value is 150.
            float const raw =
                (static_cast<float>(scrollPosition_) - positionBeforeMove_) / sampleInterval_;
            if (samples_.size() >= kMaxSamples) samples_.pop_front();
            if (raw != 0) samples_.push_back(samples_.empty() ? raw : (raw + samples_.back()) / 2);
        }
    } else if (inertiaState_ == 2) {
        float const step = deceleration_ * dt;
        // Stops before the braking step could turn the direction round. A velocity of 0 ends here
        // as well.
        if (step >= std::fabs(velocity_)) {
            stopInertia_();
        } else {
            // Brakes first, then moves: velocity 300 with a dt of 0.02 drops by 4 to 296, and
            // position 100 becomes 105.92, cut to 105.
            velocity_ += velocity_ > 0 ? -step : step;
            setScrollPosition(
                static_cast<int>(std::trunc(velocity_ * dt + static_cast<float>(scrollPosition_))));
        }
    }
    // The order matters: refresh ends in setScrollPosition, which sets visiblePending_ again, so
    // the rows are completed for the final position within the same frame.
    if (refreshPending_ && itemFrame_) refresh();
    if (visiblePending_) updateVisibleItems_();
    GUIFrame::clientUpdate(dt);
}

void GUIVirtualizedListPanel::drawNodeContent() {
    engine::Rect const load = loadRect_();
    // The rectangle is in world coordinates, so this also notices when a parent moves the panel.
    // Drawing only sets the mark; the next clientUpdate changes the children.
    if (!Parts::sameRect(load, lastLoadRect_)) {
        lastLoadRect_ = load;
        visiblePending_ = true;
    }
    GUIWidget::drawNodeContent();
}

bool GUIVirtualizedListPanel::touchesEnded(engine::TouchSet const& touches) {
    if (!getIsVisible() || !getIsEnabled() || getIsHidden()) return false;
    if (auto child = getCapturedWidget()) {
        // After a drag the row under the finger must not be pushed: the
        // child never sees this end.
        if (dragging_)
            release_();
        else
            child->touchesEnded(touches);
        captureWidget(nullptr);
    }
    return GUIWidget::touchesEnded(touches) || getIsModal();
}

void GUIVirtualizedListPanel::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    // Only the item frame's events scroll the list; those of other senders, the scroll bar
    // included, are ignored here.
    if (!scroll_ || !itemFrame_ || sender != itemFrame_.get()) return;
    switch (evt) {
    case EvtWidgetPress:
        dragging_ = false;
        stopInertia_();
        lastTouch_ = horizontal_ ? param.x : param.y;
        break;
    case EvtWidgetPressMove:
        move_(horizontal_ ? param.x : param.y);
        break;
    case EvtWidgetRelease:
        release_();
        break;
    case EvtWidgetSizeChanged:
        dispatchAction(EvtListContentResized, {});
        break;
    case EvtWidgetWheel:
        if (!horizontal_ && param.value != 0) {
            inertiaState_ = 2;
            sampleTimer_ = 0;
            // The wheel starts a coast and replaces the current velocity, so turns don't add up. A
            // value of 1 gives -400, which heads for row 0 and, at a deceleration of 200, runs out
            // after about 2 seconds.
            velocity_ = maxVelocity_ * -param.value;
        }
        dragging_ = false;
        break;
    default:
        break;
    }
}
