// GUIVirtualizedListPanel: the list that builds only the rows near its view.
// GL thread only.
#include "gui/controls/GUIVirtualizedListPanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {

bool sameRect(engine::Rect const& a, engine::Rect const& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

} // namespace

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

GUIVirtualizedListPanel::GUIVirtualizedListPanel(std::shared_ptr<Provider> const& provider,
                                                 int itemSize, int pageSize, int cachedPages,
                                                 bool horizontal, bool scrollAtLeft)
    : cache_(provider, pageSize, cachedPages),
      minListAnchor_(horizontal ? AnchorLeft | AnchorCenterY : AnchorTop | AnchorCenterX),
      horizontal_(horizontal), scrollAtLeft_(scrollAtLeft), itemSize_(itemSize) {
    if (itemSize < 1) throw std::runtime_error("Item size must be greater then zero");
    itemFrame_ = GUIFrame::frame();
    itemFrame_->setIsAutoWidth(true);
    itemFrame_->setIsAutoHeight(true);
    itemFrame_->setIsForceWheel(true);
    itemFrame_->setPosition(0, 0, minListAnchor_);
    if (horizontal_) {
        setIsClipChildren(true, false);
        itemFrame_->setLayout(LayoutRow, 0);
        itemFrame_->setLayoutAnchor(AnchorLeft | AnchorBottom);
        scroll_ = GUIScroll::createScroll(false, false, 255);
    } else {
        setIsClipChildren(false, true);
        itemFrame_->setLayout(LayoutColumn, 0);
        itemFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);
        scroll_ = GUIScroll::createScroll(true, false, 255);
    }
    itemFrame_->setDelegate(this, 0);
    itemFrame_->setIsPined(true);
    addWidget(itemFrame_, 0.0f, 0);
    scroll_->setIsPined(true);
    scroll_->setScrollMode(GUIScroll::ModeWhileScrolling);
    addWidget(scroll_, 1.0f, 0);
    setIsTransparent(false);

    auto makeShadow = [this](char const* name) {
        auto shadow = GUISprite::spriteWithName(name);
        shadow->setIsVisible(false);
        shadow->setIsPined(true);
        addWidget(shadow, 2.0f, 0);
        return shadow;
    };
    endShadow_ = makeShadow(horizontal_ ? GUIListPanel::kShadowLeft : GUIListPanel::kShadowBottom);
    startShadow_ = makeShadow(horizontal_ ? GUIListPanel::kShadowRight : GUIListPanel::kShadowTop);
    updateShadowPositions_();
    cache_.setListener(this);
}

GUIVirtualizedListPanel::~GUIVirtualizedListPanel() {
    // The cache (a member) detaches from the provider as it goes.
    cache_.setListener(nullptr);
}

int GUIVirtualizedListPanel::getScrollLength() const {
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getCount() : 0;
    const_cast<RowCache&>(cache_).setCount(count);
    return count * itemSize_;
}

// ---- Placing the items ------------------------------------------------------

engine::Rect GUIVirtualizedListPanel::loadRect_() const {
    engine::Point const o = convertToWorldSpace({0, 0});
    float const s = static_cast<float>(itemSize_);
    return {o.x - s, o.y - s, static_cast<float>(getClientWidth()) + 2 * s,
            static_cast<float>(getClientHeight()) + 2 * s};
}

void GUIVirtualizedListPanel::moveFrame_(int delta) {
    if (horizontal_)
        itemFrame_->setPosition(itemFrame_->getX() - delta, itemFrame_->getY(),
                                itemFrame_->getAnchor());
    else
        itemFrame_->setPosition(itemFrame_->getX(), itemFrame_->getY() + delta,
                                itemFrame_->getAnchor());
}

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
    visiblePending_ = false;
}

void GUIVirtualizedListPanel::prune_(engine::Rect const& rect) {
    while (itemFrame_->getWidgetCount() > visibleCount_) {
        auto top = itemFrame_->getWidget(itemFrame_->getWidgetCount() - 1);
        if (!top->isOutOfClipPlanes(rect)) break;
        itemFrame_->removeWidget(top, false);
        moveFrame_(-itemSize_);
    }
    while (itemFrame_->getWidgetCount() > visibleCount_) {
        auto bottom = itemFrame_->getWidget(0);
        if (!bottom->isOutOfClipPlanes(rect)) break;
        itemFrame_->removeWidget(bottom, false);
    }
}

bool GUIVirtualizedListPanel::addBack_(int index) {
    std::shared_ptr<GUIWidget> const widget = cache_[index];
    if (!widget || widget->getParent()) return false;
    widget->setId(index);
    itemFrame_->addWidget(widget, 0.0f, index);
    return true;
}

bool GUIVirtualizedListPanel::addFront_(int index) {
    std::shared_ptr<GUIWidget> const widget = cache_[index];
    if (!widget || widget->getParent()) return false;
    widget->setId(index);
    itemFrame_->addWidget(widget, 0.0f, 0);
    return true;
}

void GUIVirtualizedListPanel::load_(engine::Rect const& rect) {
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getCount() : 0;
    cache_.setCount(count);
    if (count <= 0) return;
    if (itemFrame_->getWidgetCount() == 0) {
        if (!addBack_(0)) return;
        updateItemSize_();
    }
    float const half = static_cast<float>(itemSize_ / 2);
    // Back: below the bottom item.
    for (;;) {
        auto bottom = itemFrame_->getWidget(0);
        float const edge = bottom->convertToWorldSpace({0, 0}).y;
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
        moveFrame_(itemSize_);
    }
}

void GUIVirtualizedListPanel::updateItemSize_() {
    auto first = itemFrame_ ? itemFrame_->getWidget(0) : nullptr;
    if (!first) return;
    int const size = horizontal_ ? first->getWidth() : first->getHeight();
    if (size >= 1) itemSize_ = size;
    // The frame's own resize: this panel's would rebuild the list from here.
    if (width_ == 0) GUIFrame::setWidthAndHeight(first->getWidth(), height_);
    visibleCount_ = (horizontal_ ? getClientWidth() : getClientHeight()) / itemSize_ + 2;
}

void GUIVirtualizedListPanel::refreshList_() {
    if (!itemFrame_ || !scroll_) return;
    if (horizontal_)
        itemFrame_->clampPositionX(minListAnchor_);
    else
        itemFrame_->clampPositionY(minListAnchor_);
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getCount() : 0;
    cache_.setCount(count);
    int const length = count - getClientHeight() / itemSize_;
    if (length != scroll_->getScrollLength()) {
        scroll_->setIsVisible(length > 0);
        scroll_->setScrollLength(std::max(length, 0));
    }
    visiblePending_ = true;
    refreshShadows_();
}

void GUIVirtualizedListPanel::updateScrollBar_() {
    if (!itemFrame_ || !scroll_) return;
    engine::Point const o = convertToWorldSpace({0, 0});
    engine::Rect const view{o.x, o.y, static_cast<float>(getClientWidth()),
                            static_cast<float>(getClientHeight())};
    for (int i = itemFrame_->getWidgetCount() - 1; i >= 0; --i) {
        auto item = itemFrame_->getWidget(i);
        if (item->isOutOfClipPlanes(view)) continue;
        scroll_->setScrollPosition(item->getId(), false);
        auto const& provider = cache_.getProvider();
        int const count = provider ? provider->getCount() : 0;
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
    bool before = false, after = false;
    int const content = horizontal_ ? itemFrame_->getWidth() : itemFrame_->getHeight();
    int const view = horizontal_ ? getClientWidth() : getClientHeight();
    if (content > view) {
        int const p = scroll_->getScrollPosition(), L = scroll_->getScrollLength();
        if (p < 1) {
            after = true;
        } else {
            before = true;
            after = p < L - 1;
        }
    }
    if (endShadow_) endShadow_->setIsVisible(after);
    if (endShadowAlt_) endShadowAlt_->setIsVisible(!after);
    if (startShadow_) startShadow_->setIsVisible(before);
    if (startShadowAlt_) startShadowAlt_->setIsVisible(!before);
    dispatchAction(EvtListShadows, {0, 0, (before ? 2.0f : 0.0f) + (after ? 1.0f : 0.0f)});
}

void GUIVirtualizedListPanel::updateShadowPositions_() {
    auto stretch = [this](std::shared_ptr<GUISprite> const& shadow, bool moved) {
        if (!shadow) return;
        if (horizontal_) {
            float const image = shadow->getSpriteHeight();
            if (image <= 0) return;
            shadow->setSpriteScaleY(static_cast<float>(height_) / image);
            if (moved) shadow->setPosition(width_, 0, AnchorRight | AnchorBottom);
        } else {
            float const image = shadow->getSpriteWidth();
            if (image <= 0) return;
            shadow->setSpriteScaleX(static_cast<float>(width_) / image);
            if (moved) shadow->setPosition(0, height_, AnchorLeft | AnchorTop);
        }
    };
    // Vertical: the bottom (end) shadows stay, the top ones go to the top.
    // Horizontal: the left ones stay, the right ones go to the right edge.
    stretch(endShadow_, false);
    stretch(endShadowAlt_, false);
    stretch(startShadow_, true);
    stretch(startShadowAlt_, true);
}

// ---- Scrolling --------------------------------------------------------------

void GUIVirtualizedListPanel::setScrollPosition(int position) {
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

void GUIVirtualizedListPanel::stopInertia_() {
    velocity_ = 0;
    inertiaState_ = 0;
    sampleTimer_ = 0;
    samples_.clear();
}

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
    if (inertiaState_ == 2) return;
    inertiaState_ = 2;
    sampleTimer_ = 0;
    velocity_ = 0;
    if (!samples_.empty()) {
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
    if (scroll_) position = (scroll_->getScrollPosition() - 1) * itemSize_;
    position = std::max(0, std::min(getScrollLength() - getClientHeight(), position));
    int first = position / itemSize_;
    auto const& provider = cache_.getProvider();
    int const count = provider ? provider->getCount() : 0;
    first = std::min(first, count - 1);
    if (itemFrame_ && first >= 0 && first < count && addFront_(first)) {
        updateItemSize_();
        updateVisibleItems_();
        setScrollPosition(position);
    }
    refreshPending_ = false;
}

void GUIVirtualizedListPanel::clear() {
    cache_.clear();
    if (itemFrame_) itemFrame_->removeAllWidgets(false);
}

void GUIVirtualizedListPanel::setListItemsAnchor(int flags) {
    if (itemFrame_) itemFrame_->setLayoutAnchor(flags);
}

void GUIVirtualizedListPanel::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    int const keep = scrollPosition_;
    if (scroll_ && itemFrame_) {
        if (horizontal_) {
            scroll_->setWidth(width_);
            scroll_->setPosition(0, 0, AnchorDefault);
            itemFrame_->setPosition(itemFrame_->getX(), getClientBottom() + getClientHeight() / 2,
                                    itemFrame_->getAnchor());
        } else {
            scroll_->setHeight(height_);
            if (scrollAtLeft_)
                scroll_->setPosition(0, 0, AnchorDefault);
            else
                scroll_->setPosition(width_, 0, AnchorRight | AnchorBottom);
            itemFrame_->setPosition(getClientLeft() + getClientWidth() / 2, itemFrame_->getY(),
                                    itemFrame_->getAnchor());
        }
    }
    setScrollPosition(keep);
    updateShadowPositions_();
    stopInertia_();
    refresh();
}

void GUIVirtualizedListPanel::onCollectionChanged(ChangeType type, std::vector<int> const& ids) {
    switch (type) {
    case ChangeUpdated:
        if (scroll_) {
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
            float const raw =
                (static_cast<float>(scrollPosition_) - positionBeforeMove_) / sampleInterval_;
            if (samples_.size() >= kMaxSamples) samples_.pop_front();
            if (raw != 0) samples_.push_back(samples_.empty() ? raw : (raw + samples_.back()) / 2);
        }
    } else if (inertiaState_ == 2) {
        float const step = deceleration_ * dt;
        if (step >= std::fabs(velocity_)) {
            stopInertia_();
        } else {
            velocity_ += velocity_ > 0 ? -step : step;
            setScrollPosition(
                static_cast<int>(std::trunc(velocity_ * dt + static_cast<float>(scrollPosition_))));
        }
    }
    if (refreshPending_ && itemFrame_) refresh();
    if (visiblePending_) updateVisibleItems_();
    GUIFrame::clientUpdate(dt);
}

void GUIVirtualizedListPanel::drawNodeContent() {
    engine::Rect const load = loadRect_();
    if (!sameRect(load, lastLoadRect_)) {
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
            velocity_ = maxVelocity_ * -param.value;
        }
        dragging_ = false;
        break;
    default:
        break;
    }
}
