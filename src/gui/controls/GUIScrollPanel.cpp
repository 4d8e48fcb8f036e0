// GUIScrollPanel: the arrow-scrolled strip of items. GL thread only.
#include "gui/controls/GUIScrollPanel.h"

#include "app/platform/XY.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Scrolls a strip of items through a panel, with an arrow button at either end. The place of the
// inner list frame is itself the scroll state: code moves the frame, checkScrollFramePosition
// holds it between its ends, and arrow visibility and item fading are worked out again from where
// it stands. Arrows, wheel and the settling after a drag only set a target, which clientUpdate
// approaches step by step. While a drag is tracked, clientUpdate samples its speed, and the
// release uses the mean to choose the item edge to stop at. Coordinates grow right and up, so a
// vertical strip starts at its top.
char const* const GUIScrollPanel::kButtonImage = "static/data/gui/main_menu/main_scroll_btn.png";

std::shared_ptr<GUIScrollPanel> GUIScrollPanel::scrollPanel(bool horizontal) {
    return Morvik::create<GUIScrollPanel>(horizontal);
}

GUIScrollPanel::GUIScrollPanel(bool horizontal) : horizontal_(horizontal) {
    endButton_ = GUISpriteButton::buttonWithName(kButtonImage);
    endButton_->setIsPined(true);
    endButton_->setDelegate(this, 0);
    if (horizontal_) endButton_->setSpriteFlipX(true);
    addWidget(endButton_, 1.0f, 0);

    startButton_ = GUISpriteButton::buttonWithName(kButtonImage);
    if (!horizontal_) startButton_->setSpriteFlipY(true);
    startButton_->setIsPined(true);
    startButton_->setDelegate(this, 0);
    addWidget(startButton_, 1.0f, 0);

    setClientMargin(0, endButton_->getHeight(), 0, startButton_->getHeight());

    listFrame_ = GUIFrame::frameAuto();
    // Drags, releases, wheel turns and size changes of the list come back to onWidgetAction
    // through this.
    listFrame_->setDelegate(this, 0);
    listFrame_->setLayout(horizontal_ ? LayoutRow : LayoutColumn, 0);
    listFrame_->setIsScrollable(true);
    if (!horizontal_) listFrame_->setBits(FlagSearchReverse);
    addWidget(listFrame_, 0.0f, 0);
}

// ---- Items ------------------------------------------------------------------

void GUIScrollPanel::addScrollItem(std::shared_ptr<GUIWidget> const& item) {
    if (!item || !listFrame_) return;
    addScrollItem(item, 0, horizontal_ ? 0 : listFrame_->getWidgetCount());
}

void GUIScrollPanel::addScrollItem(std::shared_ptr<GUIWidget> const& item, int drawOrder, int key) {
    if (!item || !listFrame_) return;
    // While the step is still 0, the item's length along the strip becomes it. Arrows, wheel and
    // getGranulatedSize all count in this step, so with items of mixed length the first one sets
    // the pace.
    if (scrollAmount_ == 0)
        scrollAmount_ = static_cast<float>(horizontal_ ? item->getWidth() : item->getHeight());
    listFrame_->addWidget(item, static_cast<float>(drawOrder), key);
    refresh();
}

void GUIScrollPanel::removeScrollItem(std::shared_ptr<GUIWidget> const& item) {
    if (!listFrame_) return;
    listFrame_->removeWidget(item, false);
    refresh();
}

void GUIScrollPanel::removeAllScrollItems() {
    if (!listFrame_) return;
    // The scroll step and the active index outlive the items: a strip filled again keeps the old
    // step.
    listFrame_->removeAllWidgets(false);
    refresh();
}

int GUIScrollPanel::getScrollItemsCount() const {
    return listFrame_ ? listFrame_->getWidgetCount() : 0;
}

std::shared_ptr<GUIWidget> GUIScrollPanel::getScrollItem(int index) const {
    return listFrame_ ? listFrame_->getWidget(index) : nullptr;
}

std::shared_ptr<GUIWidget> GUIScrollPanel::getScrollItemById(int widgetId) const {
    return listFrame_ ? listFrame_->getWidgetById(widgetId) : nullptr;
}

void GUIScrollPanel::selectScrollItemById(int widgetId) {
    if (!listFrame_) return;
    listFrame_->selectWidget(listFrame_->getWidgetById(widgetId).get());
}

void GUIScrollPanel::setActiveItem(int index) {
    activeItem_ = index;
    // A negative index means no active item and leaves the strip where it is. Otherwise the
    // refresh brings the item to the middle if it was scrolled out of sight.
    if (index >= 0) refresh();
}

void GUIScrollPanel::setMinListAnchor(int flags) {
    minListAnchor_ = flags;
    refresh();
}

int GUIScrollPanel::getGranulatedSize(int n) const {
    // The panel length that shows n steps, with all four margins added: 4 steps of 60 with margins
    // of 30 at top and bottom give 300.
    return static_cast<int>(scrollAmount_ * static_cast<float>(n) +
                            static_cast<float>(getClientBottom() + getClientTop() +
                                               getClientLeft() + getClientRight()));
}

void GUIScrollPanel::setIsArrowsVisible(bool visible) {
    if (startButton_) startButton_->setIsVisible(visible);
    if (endButton_) endButton_->setIsVisible(visible);
    if (startButton_ && endButton_) {
        // Each margin is this much shorter than its button, so items run a little way under the
        // arrows.
        int const overlap = static_cast<int>(XY(20));
        // The margin follows the visible flag, while updateButtonsVisibility uses the separate
        // hidden flag. An arrow that disappears at the end of the strip therefore does not shift
        // the margins, and one switched off here is not brought back by scrolling.
        int const s =
            startButton_->getIsVisible()
                ? (horizontal_ ? startButton_->getWidth() : startButton_->getHeight()) - overlap
                : 0;
        int const e =
            endButton_->getIsVisible()
                ? (horizontal_ ? endButton_->getWidth() : endButton_->getHeight()) - overlap
                : 0;
        if (horizontal_)
            setClientMargin(s, 0, e, 0);
        else
            setClientMargin(0, e, 0, s);
    } else {
        setClientMargin(0, 0, 0, 0);
    }
    refresh();
}

void GUIScrollPanel::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // Comes after the base call because placement reads the new width_ and height_.
    refresh();
}

// ---- Placement --------------------------------------------------------------

int GUIScrollPanel::coordinate_() const {
    // Tests nothing itself: callers make sure that listFrame_ exists.
    return horizontal_ ? listFrame_->getLeft() : listFrame_->getBottom();
}

void GUIScrollPanel::moveTo_(int coordinate) {
    // Moves along the strip only and keeps the place across it. Bounds are left to the callers.
    if (horizontal_)
        listFrame_->setPosition(coordinate, listFrame_->getBottom(), AnchorDefault);
    else
        listFrame_->setPosition(listFrame_->getLeft(), coordinate, AnchorDefault);
}

void GUIScrollPanel::refresh() {
    // With no room inside the margins the list is made invisible, and updateButtonsVisibility then
    // hides both arrows as well. checkScrollFramePosition makes it visible again once there is
    // room.
    if (getClientWidth() < 1 || getClientHeight() < 1) {
        if (listFrame_) listFrame_->setIsVisible(false);
    } else if (listFrame_) {
        checkScrollFramePosition(true);
    }
    if (horizontal_) {
        if (startButton_) startButton_->setPosition(0, height_ / 2, AnchorLeft | AnchorCenterY);
        if (endButton_) endButton_->setPosition(width_, height_ / 2, AnchorRight | AnchorCenterY);
    } else {
        if (startButton_)
            startButton_->setPosition((width_ - startButton_->getWidth()) / 2, height_,
                                      AnchorLeft | AnchorTop);
        if (endButton_)
            endButton_->setPosition((width_ - endButton_->getWidth()) / 2, 0, AnchorDefault);
    }
    // Both updates read the list's place, so they run after it has been settled.
    updateButtonsVisibility();
    updateWidgetsOpacity();
}

// Returns true when the list may stay where it is, and false when there is no list or it was put
// on one of its ends; a running scroll stops on false.
bool GUIScrollPanel::checkScrollFramePosition(bool centreActive) {
    if (!listFrame_) return false;
    listFrame_->setIsVisible(true);
    auto activeHidden = [&]() -> std::shared_ptr<GUIWidget> {
        if (!centreActive || activeItem_ < 0) return nullptr;
        auto item = listFrame_->getWidget(activeItem_);
        // Hidden here means that fading found the item's centre outside the view, so an active
        // item still partly shown does not move the strip. Drags and running scrolls pass
        // centreActive as false, or the strip would be pulled back to the item.
        if (item && item->getIsVisible() && item->getIsHidden()) return item;
        return nullptr;
    };
    if (!horizontal_ && listFrame_->getHeight() > getClientHeight()) {
        // A pinned list is one longer than the view. The scroll position methods and
        // granulatePosition test this flag and do nothing without it.
        listFrame_->setIsPined(true);
        listFrame_->setPosition((width_ - listFrame_->getWidth()) / 2, listFrame_->getBottom(),
                                AnchorDefault);
        if (auto item = activeHidden()) {
            // Puts the item's middle on the panel's middle: height 400 and an item at 500, 60
            // high, give 200 - 530 = -330. The checks below still pull the list back if this goes
            // past an end.
            moveTo_(height_ / 2 - (item->getBottom() + item->getHeight() / 2));
            updateButtonsVisibility();
            updateWidgetsOpacity();
        }
        int const edge = height_ - getClientTop();
        // The list's top has come down to the view's top or below it, which would open a gap
        // before the first item.
        if (listFrame_->getBottom() + listFrame_->getHeight() <= edge) {
            setScrollMin();
            return false;
        }
        // The same at the other end: the list's bottom has reached the view's bottom or risen
        // above it.
        if (listFrame_->getBottom() >= getClientBottom()) {
            setScrollMax();
            return false;
        }
        return true;
    }
    if (horizontal_ && listFrame_->getWidth() > getClientWidth()) {
        listFrame_->setIsPined(true);
        listFrame_->setPosition(listFrame_->getLeft(), (height_ - listFrame_->getHeight()) / 2,
                                AnchorDefault);
        if (auto item = activeHidden()) {
            moveTo_(width_ / 2 - (item->getLeft() + item->getWidth() / 2));
            updateButtonsVisibility();
            updateWidgetsOpacity();
        }
        if (listFrame_->getLeft() > getClientLeft()) {
            setScrollMin();
            return false;
        }
        if (listFrame_->getLeft() + listFrame_->getWidth() <= width_ - getClientRight()) {
            setScrollMax();
            return false;
        }
        return true;
    }
    // The list fits whole, so there is nothing to scroll: it is unpinned and lined up by
    // minListAnchor_.
    listFrame_->setIsPined(false);
    if (horizontal_)
        listFrame_->clampPositionX(minListAnchor_);
    else
        listFrame_->clampPositionY(minListAnchor_);
    return true;
}

void GUIScrollPanel::setScrollMin() {
    if (!listFrame_ || !listFrame_->getIsPined()) return;
    // Reaching an end cancels a running scroll. target_ may keep its old value, as it is read only
    // while one of these flags is set.
    back_ = on_ = false;
    if (horizontal_)
        moveTo_(getClientLeft());
    else
        moveTo_(height_ - getClientTop() - listFrame_->getHeight());
    updateButtonsVisibility();
    updateWidgetsOpacity();
}

void GUIScrollPanel::setScrollMax() {
    if (!listFrame_ || !listFrame_->getIsPined()) return;
    back_ = on_ = false;
    if (horizontal_)
        moveTo_(width_ - getClientRight() - listFrame_->getWidth());
    else
        moveTo_(getClientBottom());
    updateButtonsVisibility();
    updateWidgetsOpacity();
}

int GUIScrollPanel::getScrollPosition() const {
    if (!listFrame_ || !listFrame_->getIsPined()) return 0;
    if (horizontal_) return getClientLeft() - listFrame_->getLeft();
    // 0 at the start and growing towards the end on either axis. With height 400, top margin 30
    // and a list of 900 at bottom -430, this gives -430 + 900 + 30 - 400 = 100.
    return listFrame_->getBottom() + listFrame_->getHeight() + getClientTop() - height_;
}

void GUIScrollPanel::setScrollPosition(int position) {
    if (!listFrame_ || !listFrame_->getIsPined()) return;
    // The inverse of getScrollPosition: position 100 in the same strip gives 100 + 400 - 30 - 900
    // = -430. Values out of range are put on an end by the check that follows.
    if (horizontal_)
        moveTo_(getClientLeft() - position);
    else
        moveTo_(position + height_ - getClientTop() - listFrame_->getHeight());
    checkScrollFramePosition(true);
    updateButtonsVisibility();
    updateWidgetsOpacity();
}

// ---- Running scrolls --------------------------------------------------------

void GUIScrollPanel::scrollUp(int distance) {
    if (!listFrame_) return;
    // Lowers the coordinate, which takes a horizontal strip towards its end and a vertical one
    // towards its start. The distance counts from the present place, not from an earlier target,
    // and the target itself is not bounded.
    target_ = static_cast<float>(coordinate_() - distance);
    back_ = true;
    on_ = false;
}

void GUIScrollPanel::scrollDown(int distance) {
    if (!listFrame_) return;
    // The mirror of scrollUp. One of the two flags is cleared whenever the other is set, so a
    // scroll has a single direction.
    target_ = static_cast<float>(coordinate_() + distance);
    on_ = true;
    back_ = false;
}

void GUIScrollPanel::stopScroll() {
    target_ = 0;
    back_ = on_ = false;
}

// Finds the item cut by the edge where the strip starts and scrolls until one of its ends lies on
// that edge. A fast release carries on in its own direction; a slow one goes by the side of the
// edge on which the item's centre lies.
void GUIScrollPanel::granulatePosition(float velocity) {
    if (!listFrame_ || !listFrame_->getIsPined()) return;
    int const base = coordinate_();
    for (auto const& item : listFrame_->getWidgets()) {
        if (!horizontal_) {
            int const edge = height_ - getClientTop();
            int const bottom = base + item->getBottom();
            int const top = bottom + item->getHeight();
            // Strict comparisons: an item that merely touches the edge is not cut, and a strip
            // already lined up stays put.
            if (!(top > edge && bottom < edge)) continue;
            // in is the part beyond the edge and out the part still in view. Edge 370 with an item
            // from 330 to 390 gives 20 and 40; its centre 360 is inside, so a slow release scrolls
            // by 20 and shows it whole.
            int const in = top - edge, out = edge - bottom;
            float const threshold = maxVelocity_ * 0.25f;
            if (velocity > threshold) {
                scrollDown(out);
            } else if (velocity < -threshold) {
                scrollUp(in);
            } else {
                int const c = (bottom + top) / 2;
                if (edge - c >= 1)
                    scrollUp(in);
                else if (edge - c < 0)
                    scrollDown(out);
            }
            return;
        }
        int const edge = getClientLeft();
        int const left = base + item->getLeft();
        int const right = left + item->getWidth();
        if (!(left < edge && right > edge)) continue;
        // Here too in is the part out of view. Edge 20 with an item from -20 to 40 gives 40 and
        // 20; the centre 10 is outside, so a slow release moves on by 20 and the item leaves.
        int const in = edge - left, out = right - edge;
        float const threshold = maxVelocity_ * 0.25f;
        if (velocity > threshold) {
            scrollUp(out);
        } else if (velocity < -threshold) {
            scrollDown(in);
        } else {
            int const c = (left + right) / 2;
            if (edge - c >= 1)
                scrollUp(out);
            else
                scrollDown(in);
        }
        return;
    }
}

void GUIScrollPanel::clientUpdate(float dt) {
    if ((back_ || on_) && listFrame_) {
        // At least one unit per update: a speed of 30 with a dt of 0.016 gives 0.48, which
        // truncates to 0 and would never arrive.
        int const step = std::max(static_cast<int>(scrollSpeed_ * dt), 1);
        int const now = coordinate_();
        int const target = static_cast<int>(target_);
        // Stops on the target instead of stepping over it: from -100 with step 20 and target -110,
        // going back gives -110, not -120.
        int const next = back_ ? std::max(now - step, target) : std::min(now + step, target);
        moveTo_(next);
        bool const goOn = checkScrollFramePosition(false);
        if (!goOn || next == target) stopScroll();
        updateButtonsVisibility();
        updateWidgetsOpacity();
    } else if (tracking_) {
        sampleTimer_ += dt;
        if (sampleTimer_ >= sampleInterval_) {
            // Subtracting the interval instead of zeroing the timer carries the remainder into the
            // next sample.
            sampleTimer_ -= sampleInterval_;
            float const position = static_cast<float>(getScrollPosition());
            // Speed in position units per second, positive towards the end of the strip: 12 units
            // in an interval of 0.05 make 240.
            float const sample = (position - trackedPosition_) / sampleInterval_;
            trackedPosition_ = position;
            // The oldest sample makes way, so the release speed reflects the last stretch of a
            // long drag.
            if (samples_.size() >= kMaxSamples) samples_.pop_front();
            samples_.push_back(sample);
        }
    }
    GUIFrame::clientUpdate(dt);
}

// ---- Fading -----------------------------------------------------------------

void GUIScrollPanel::updateWidgetsOpacity() {
    // Rebuilt from scratch on each pass: updateWidgetOpacity only appends, so calling it alone for
    // an item already listed would enter it twice.
    visibleItems_.clear();
    if (!listFrame_) return;
    for (int i = 0; i < listFrame_->getWidgetCount(); ++i) updateWidgetOpacity(i);
}

void GUIScrollPanel::updateWidgetOpacity(int index) {
    if (!listFrame_) return;
    auto item = listFrame_->getWidget(index);
    if (!item) return;
    int e, s, a, b;
    if (horizontal_) {
        // Items are placed relative to the list, so its own offset is added to compare them with
        // the view from a to b.
        e = item->getLeft() + listFrame_->getLeft();
        s = item->getWidth();
        a = getClientLeft();
        b = width_ - getClientRight();
    } else {
        e = item->getBottom() + listFrame_->getBottom();
        s = item->getHeight();
        a = getClientBottom();
        b = height_ - getClientTop();
    }
    int const end = e + s;
    int const c = (2 * e + s) / 2;
    int const half = s / 2;
    // An item under 2 units long has no half to fade over: it is shown whole
    // while its centre is inside.
    auto fade = [half](int inside) {
        if (half < 1) return 255;
        return std::clamp(inside * 255 / half, 0, 255);
    };
    if (e < a) {
        // An item whose centre is outside the view is hidden; further in, opacity rises with the
        // centre's distance from the edge. With a 30, e 10 and s 60 the centre is 40 and half is
        // 30, so opacity is 10 * 255 / 30 = 85.
        if (c < a) {
            item->setIsHidden(true);
        } else {
            item->setIsHidden(false);
            item->setOpacity(static_cast<std::uint8_t>(fade(c - a)));
        }
    } else if (end > b) {
        if (c > b) {
            item->setIsHidden(true);
        } else {
            item->setIsHidden(false);
            item->setOpacity(static_cast<std::uint8_t>(fade(b - c)));
        }
    } else {
        item->setIsHidden(false);
        item->setOpacity(255);
        // Items cut by an edge are left out: the list holds those wholly inside the view.
        visibleItems_.push_back(index);
    }
}

void GUIScrollPanel::updateButtonsVisibility() {
    if (!listFrame_ || !startButton_ || !endButton_) return;
    if (!listFrame_->getIsVisible()) {
        startButton_->setIsHidden(true);
        endButton_->setIsHidden(true);
        return;
    }
    if (horizontal_) {
        // An arrow goes away when nothing is left on its side, including when the list stands
        // exactly on that end.
        startButton_->setIsHidden(listFrame_->getLeft() >= getClientLeft());
        endButton_->setIsHidden(listFrame_->getLeft() + listFrame_->getWidth() <=
                                width_ - getClientRight());
    } else {
        endButton_->setIsHidden(listFrame_->getBottom() >= getClientBottom());
        startButton_->setIsHidden(listFrame_->getBottom() + listFrame_->getHeight() <=
                                  height_ - getClientTop());
    }
}

// ---- Actions ----------------------------------------------------------------

void GUIScrollPanel::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (!sender) return;
    if (sender == listFrame_.get()) {
        switch (evt) {
        case EvtWidgetDrag:
            // A drag takes over from a running scroll, which would otherwise keep moving the list
            // against the hand.
            stopScroll();
            updateButtonsVisibility();
            updateWidgetsOpacity();
            // The first drag event starts the tracking; later ones must not clear the samples
            // gathered since.
            if (!tracking_) {
                tracking_ = true;
                sampleTimer_ = 0;
                trackedPosition_ = static_cast<float>(getScrollPosition());
                samples_.clear();
            }
            break;
        case EvtWidgetRelease:
            // A release with no drag before it, such as a plain tap, changes nothing.
            if (!tracking_) break;
            tracking_ = false;
            sampleTimer_ = 0;
            // A drag too short for a single sample keeps speed 0 and settles like a slow one.
            releaseVelocity_ = 0;
            if (!samples_.empty()) {
                float const mean = std::accumulate(samples_.begin(), samples_.end(), 0.0f) /
                                   static_cast<float>(samples_.size());
                releaseVelocity_ = std::clamp(mean, -maxVelocity_, maxVelocity_);
                samples_.clear();
            }
            // Settling on an item edge is skipped when the check has just put the list on an end,
            // where it should rest.
            if (checkScrollFramePosition(false)) granulatePosition(releaseVelocity_);
            break;
        case EvtWidgetSizeChanged:
            refresh();
            break;
        case EvtWidgetWheel:
            if (param.value > 0)
                scrollUp(static_cast<int>(scrollAmount_));
            else if (param.value < 0)
                scrollDown(static_cast<int>(scrollAmount_));
            break;
        default:
            break;
        }
        return;
    }
    if (evt != EvtWidgetPush) return;
    // A push on an arrow moves several steps, such as 3 * 60 = 180, while a wheel event moves one.
    int const d = static_cast<int>(scrollAmount_ * static_cast<float>(scrollAmountCount_));
    if (sender == startButton_.get()) {
        // Towards the start means a growing coordinate for a horizontal strip and a falling one
        // for a vertical strip, hence the swapped calls for the two axes and the two buttons.
        if (horizontal_)
            scrollDown(d);
        else
            scrollUp(d);
    } else if (sender == endButton_.get()) {
        if (horizontal_)
            scrollUp(d);
        else
            scrollDown(d);
    }
}
