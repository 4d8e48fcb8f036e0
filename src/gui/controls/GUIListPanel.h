// GUIListPanel: the scrolling list of the toolkit. A frame that shows any
// number of item widgets one after another (vertically by default, or
// horizontally) in an inner item frame the player drags; it clips along the
// scroll direction, hides items outside the clip rectangle, coasts after a
// flick (inertia) or snaps to a step, can stick to its start or end (a chat
// keeps its newest line in view), shows a scroll bar (an indicator only) and
// edge shadows, and raises 330 (shadow state) and 331 (content resized) to
// its delegate.
//
// Index order: positions in the item frame's child sequence. A vertical
// list's column layout stacks from the bottom, so index 0 is its bottom-most
// item, the one added last; a horizontal list's index 0 is its left-most.
// Windows and derived list classes build it through listPanel. GL thread
// only.
#pragma once

#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <deque>
#include <functional>
#include <memory>

enum : int {
    EvtListShadows = 330,       // value: shadow state
    EvtListContentResized = 331 // the item frame changed size
};

class GUIListPanel : public GUIFrame {
public:
    enum StickMode : int { StickNone = 0, StickStart = 1, StickEnd = 2 };
    enum InertiaMode : int { InertiaCoast = 0, InertiaSnap = 1 };

    static char const* const kShadowTop;
    static char const* const kShadowBottom;
    static char const* const kShadowLeft;
    static char const* const kShadowRight;
    static constexpr float kSampleInterval = 0.05f;
    static constexpr std::size_t kMaxSamples = 10;

    using Shadow = std::shared_ptr<GUISprite>;
    using Before = std::function<bool(std::shared_ptr<GUIWidget>, std::shared_ptr<GUIWidget>)>;

    static std::shared_ptr<GUIListPanel> listPanel(bool horizontal = false,
                                                   bool scrollAtLeft = false);
    GUIListPanel(bool horizontal, bool scrollAtLeft);
    ~GUIListPanel() override = default;

    // ---- Items ----
    void addListItem(std::shared_ptr<GUIWidget> const& item);
    void insertListItem(std::shared_ptr<GUIWidget> const& item, int key);
    // The new item goes before the first item (from index 0) for which
    // `before(item, existing)` holds, so it takes that item's index; after
    // all of them when none does.
    void insertListItem(std::shared_ptr<GUIWidget> const& item, Before const& before);
    void removeListItem(std::shared_ptr<GUIWidget> const& item, bool cleanup = true);
    void clearList();
    std::shared_ptr<GUIWidget> getListItem(int index) const;
    std::shared_ptr<GUIWidget> getListItemById(int id) const;
    int getListSize() const;
    int selectListItem(std::shared_ptr<GUIWidget> const& item);
    int selectListItemById(int id);
    int selectListItemByIndex(int index);
    std::shared_ptr<GUIWidget> getSelectedListItem() const;

    // ---- Geometry and layout ----
    void setListSpace(int space);
    int getListSpace() const;
    void setListMargin(int left, int bottom, int right, int top);
    void setListItemsAnchor(int flags);
    void setMinListAnchor(int flags);
    void stopListLayout();
    void refreshListLayout();
    int getContentWidth() const;
    int getContentHeight() const;
    int getListClientWidth() const;
    int getListClientHeight() const;
    void resizeByContent(bool byWidth, bool byHeight);
    void setWidthAndHeight(int width, int height) override;
    void refreshList();
    void refreshListItemVisible() { visibilityPending_ = true; }

    // ---- Scrolling ----
    int getScrollLength() const;
    int getScrollPosition() const;
    void setScrollPosition(int position);
    void setScrollPositionToWidget(std::shared_ptr<GUIWidget> const& widget);
    void setScrollMode(GUIScroll::Mode mode);
    void setStickMode(StickMode mode);
    StickMode getStickMode() const { return stickMode_; }
    bool getIsStuck() const { return stuck_; }
    void checkIsStickEnabled();
    void refreshStick(bool force);
    void setInertiaMode(InertiaMode mode, int step = 0);
    InertiaMode getInertiaMode() const { return inertiaMode_; }
    void stopInertiaAction();
    void granulatePosition();
    float getVelocity() const { return velocity_; }
    int getInertiaState() const { return inertiaState_; }

    // ---- Shadows ----
    void setLowShadow(Shadow const& shadow, Shadow const& alternate);
    void setHighShadow(Shadow const& shadow, Shadow const& alternate);
    void setAutoShadowPosition(bool on) { autoShadowPosition_ = on; }
    void refreshShadows();
    void refreshShadowsPositions();

    std::shared_ptr<GUIFrame> const& getItemFrame() const { return itemFrame_; }
    std::shared_ptr<GUIScroll> const& getScroll() const { return scroll_; }
    Shadow const& getLowShadow() const { return lowShadow_; }
    Shadow const& getHighShadow() const { return highShadow_; }

    void clientUpdate(float dt) override;
    void drawNodeContent() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void layoutNone() override;

protected:
    void replaceShadow_(Shadow& slot, Shadow const& shadow);
    void addItem_(std::shared_ptr<GUIWidget> const& item, int key);

    std::shared_ptr<GUIFrame> itemFrame_;
    std::shared_ptr<GUIScroll> scroll_;
    Shadow lowShadow_;
    Shadow lowShadowAlt_;
    Shadow highShadow_;
    Shadow highShadowAlt_;
    bool horizontal_;
    int minListAnchor_;
    bool autoShadowPosition_ = true;
    bool scrollAtLeft_;
    StickMode stickMode_ = StickNone;
    bool stuck_ = false;
    InertiaMode inertiaMode_ = InertiaCoast;
    engine::Rect lastClipRect_{0, 0, 0, 0};
    bool visibilityPending_ = false;
    std::deque<float> samples_;
    int inertiaState_ = 0;
    int trackedPosition_ = 0;
    float sampleTimer_ = 0;
    float sampleInterval_ = kSampleInterval;
    float deceleration_ = 400;
    float velocity_ = 0;
    float maxVelocity_ = 400;
    int snapStep_ = 0;
};
