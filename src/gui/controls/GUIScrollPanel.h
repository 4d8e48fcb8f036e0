// GUIScrollPanel: a strip of item widgets, vertical or horizontal, scrolled
// by two arrow buttons at its ends (one item's length per push by default),
// by dragging and by the mouse wheel; after a drag it comes to rest with an
// item edge on the start edge of its view. Items the view cuts fade by how
// much of them is inside and hide once their centre is outside; the panel
// keeps the list of wholly visible items and can keep an active item in
// view. No scroll bar: each button hides while nothing more lies on its side.
//
// The main screen's button column and the quest task list derive from it.
// Index order: positions in the list frame's child sequence (in a vertical
// panel index 0 is the bottom-most item, the one added last). GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"

#include <deque>
#include <memory>
#include <vector>

class GUIScrollPanel : public GUIFrame {
public:
    static char const* const kButtonImage;
    static constexpr float kSampleInterval = 0.05f;
    static constexpr std::size_t kMaxSamples = 10;

    static std::shared_ptr<GUIScrollPanel> scrollPanel(bool horizontal);
    explicit GUIScrollPanel(bool horizontal);

    virtual void updateWidgetsOpacity();
    virtual void updateWidgetOpacity(int index);
    virtual void addScrollItem(std::shared_ptr<GUIWidget> const& item);
    virtual void addScrollItem(std::shared_ptr<GUIWidget> const& item, int drawOrder, int key);
    virtual void removeScrollItem(std::shared_ptr<GUIWidget> const& item);
    virtual void removeAllScrollItems();

    int getScrollItemsCount() const;
    std::shared_ptr<GUIWidget> getScrollItem(int index) const;
    std::shared_ptr<GUIWidget> getScrollItemById(int widgetId) const;
    void selectScrollItemById(int widgetId);
    void setActiveItem(int index);
    int getActiveItem() const { return activeItem_; }
    void setMinListAnchor(int flags);
    void setScrollSpeed(float speed) { scrollSpeed_ = speed; }
    void setScrollAmount(float amount) { scrollAmount_ = amount; }
    float getScrollAmount() const { return scrollAmount_; }
    void setScrollAmountCount(float count) { scrollAmountCount_ = static_cast<int>(count); }
    float getScrollAmountCount() const { return static_cast<float>(scrollAmountCount_); }
    int getGranulatedSize(int n) const;
    void setIsArrowsVisible(bool visible);

    int getScrollPosition() const;
    void setScrollPosition(int position);
    void setScrollMin();
    void setScrollMax();
    void scrollUp(int distance);
    using GUIFrame::scrollDown;
    void scrollDown(int distance);
    void stopScroll();
    void granulatePosition(float velocity);
    bool getIsScrolling() const { return back_ || on_; }

    void refresh();
    bool checkScrollFramePosition(bool centreActive);
    void updateButtonsVisibility();
    std::vector<int> getVisibleItemsIds() const { return visibleItems_; }

    std::shared_ptr<GUIFrame> const& getListFrame() const { return listFrame_; }
    std::shared_ptr<GUISpriteButton> const& getStartButton() const { return startButton_; }
    std::shared_ptr<GUISpriteButton> const& getEndButton() const { return endButton_; }

    void clientUpdate(float dt) override;
    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    // The coordinate that scrolls: the list frame's bottom (vertical) or
    // left (horizontal) edge in panel coordinates.
    int coordinate_() const;
    void moveTo_(int coordinate);

    std::shared_ptr<GUISpriteButton> startButton_;
    std::shared_ptr<GUISpriteButton> endButton_;
    std::shared_ptr<GUIFrame> listFrame_;
    float target_ = 0;
    bool back_ = false;
    bool on_ = false;
    float scrollSpeed_ = 100;
    float scrollAmount_ = 0;
    int scrollAmountCount_ = 1;
    int activeItem_ = -1;
    int minListAnchor_ = AnchorCenterX | AnchorCenterY;
    bool horizontal_;
    bool tracking_ = false;
    float trackedPosition_ = 0;
    float sampleTimer_ = 0;
    float sampleInterval_ = kSampleInterval;
    float releaseVelocity_ = 0;
    float maxVelocity_ = 400;
    std::deque<float> samples_;
    std::vector<int> visibleItems_;
};
