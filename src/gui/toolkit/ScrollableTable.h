// Gui::ScrollableTable: a table of equal item frames paged sideways. Items are
// cut into granules (columns of R items); V granules show side by side and
// two arrow buttons at the ends scroll by whole granules, repeating while
// held (after the 0.5 s hold, one more granule each 0.25 s). A marker made by
// the owner's factory frames the selected item. The clan registration page
// and the alliance cells build it. GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>

namespace Gui::ScrollableTable {

namespace Detail {

// Granule arithmetic; a size of 0 counts as quotient 0 and remainder n.
unsigned getGranulatedItemsCount(unsigned n, unsigned size);
unsigned getLastGranuleItemsCount(unsigned n, unsigned size);
unsigned getMaxScrollIndex(unsigned n, unsigned visible, unsigned size);

// A frame whose push action runs once on a tap, once at the hold and then
// again every kRepeatTime seconds while the press lasts.
class HoldableWidget : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    static constexpr float kRepeatTime = 0.25f;

    HoldableWidget();

    bool getIsHolded() const { return held_; }
    void setIsHolded(bool held) { held_ = held; }
    // Ends a running repeat.
    void resetSomeHoldableState() {
        held_ = false;
        holdTime_ = 0;
    }

    void clientUpdate(float dt) override;
    bool touchesMoved(engine::TouchSet const& touches) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void runAction_();

    bool held_ = false;
    float holdTime_ = 0;
};

// An arrow: the active picture, or the inactive one while it cannot scroll
// further (indented). The forward arrow shows the pictures turned.
class ButtonWidget : public HoldableWidget {
public:
    enum Direction { Backward = 0, Forward = 1 };

    explicit ButtonWidget(int direction);
    void init_construct() override;

    bool getIsIndented() const { return indented_; }
    void setIsIndented(bool indented);
    void updateSprites();
    void updateSpriteColor();
    void setSpriteState(bool active);
    void setSpriteColorState(bool white);
    std::shared_ptr<GUILazySprite> const& getActiveSprite() const { return active_; }
    std::shared_ptr<GUILazySprite> const& getInactiveSprite() const { return inactive_; }

    void setIsTouched(bool touched) override;
    bool touchesMoved(engine::TouchSet const& touches) override;

private:
    void setupWidgets_(int direction);

    int direction_;
    std::shared_ptr<GUILazySprite> active_;
    std::shared_ptr<GUILazySprite> inactive_;
    bool indented_ = false;
};

} // namespace Detail

class Widget : public GUIFrame {
public:
    using MarkerFactory = std::function<std::shared_ptr<GUIWidget>()>;

    static std::shared_ptr<Widget> create(int width, unsigned granuleSize, MarkerFactory factory) {
        return Morvik::create<Widget>(width, granuleSize, std::move(factory));
    }

    // Throws std::bad_function_call for an empty factory.
    Widget(int width, unsigned granuleSize, MarkerFactory factory);
    void init_construct() override;

    // Makes the marker on first need.
    std::shared_ptr<GUIWidget> const& getSelectWidget();
    void addItem(std::shared_ptr<GUIFrame> const& item);
    void clearAllItems();
    // Moves by `offset` granules, clamped; false when it had to be clamped.
    bool scroll(long long offset);
    unsigned getScrollIndex() const { return scrollIndex_; }
    bool setScrollIndex(unsigned index) {
        return scroll(static_cast<long long>(index) - static_cast<long long>(scrollIndex_));
    }
    void selectItem(std::shared_ptr<GUIWidget> const& item);
    std::shared_ptr<GUIWidget> const& getSelectedItem() const { return selected_; }
    float getItemWidth() const;
    float getItemHeight() const;

    unsigned getVisibleGranules() const { return visible_; }
    unsigned getGranuleSize() const { return granule_; }
    unsigned getItemsCount() const;
    unsigned getGranulatedItemsCount(unsigned n) const {
        return Detail::getGranulatedItemsCount(n, granule_);
    }
    unsigned getLastGranuleItemsCount(unsigned n) const {
        return Detail::getLastGranuleItemsCount(n, granule_);
    }
    unsigned getMaxScrollIndex(unsigned n) const {
        return Detail::getMaxScrollIndex(n, visible_, granule_);
    }

    std::shared_ptr<GUIFrame> const& getItemsFrame() const { return items_; }
    std::shared_ptr<GUIFrame> const& getContentFrame() const { return content_; }
    std::shared_ptr<Detail::ButtonWidget> const& getBackwardButton() const { return backward_; }
    std::shared_ptr<Detail::ButtonWidget> const& getForwardButton() const { return forward_; }

private:
    void setupWidgets_();
    // Shows and places child `i` of the items frame (0 is the marker) for
    // the granules shown from `first` (a child index) to `end`.
    void placeItem_(std::size_t i, std::size_t first, std::size_t end);

    int tableWidth_;
    unsigned visible_ = 1;
    unsigned granule_;
    MarkerFactory factory_;
    unsigned scrollIndex_ = 0;
    std::shared_ptr<GUIWidget> marker_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<Detail::ButtonWidget> backward_;
    std::shared_ptr<GUIFrame> items_;
    std::shared_ptr<Detail::ButtonWidget> forward_;
    std::shared_ptr<GUIWidget> selected_;
};

} // namespace Gui::ScrollableTable
