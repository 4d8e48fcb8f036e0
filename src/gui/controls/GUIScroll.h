// The scroll bars: GUIScroll, a rail with a slider along one axis that shows
// where a view stands (the plain form: the list panels give it their
// overflow as the length and their offset as the position) or lets the
// player pick a page (the granulated form: one page slot per position, the
// slider covering one slot; a tap on a slot or a dragged slider picks a
// page, 319); and GUIArrowScroll, the horizontal pager of the item grids:
// a granulated bar between a left and a right arrow button with the label
// "page n of m" under it.
//
// The list panels own plain bars without a delegate (indicators only); the
// grid windows own an arrow scroll and redraw on its 319. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

enum : int {
    EvtScrollPicked = 319, // value: the position the player chose
    EvtScrollDragged = 320 // value: the slider's place along the rail, 0 .. 1
};

class GUIScroll : public GUIFrame {
public:
    // Display modes; other values are stored and neither show nor hide.
    enum Mode : int { ModeHidden = 0, ModeShown = 1, ModeWhileScrolling = 2 };

    static char const* const kVRail;
    static char const* const kHRail;
    static char const* const kHRailGranulated;
    static char const* const kHPageSlot;
    static char const* const kVSlide;
    static char const* const kHSlide;
    static char const* const kHSlideGranulated;

    static std::shared_ptr<GUIScroll> createScroll(bool vertical, bool granulated, int opacity);
    GUIScroll(bool vertical, bool granulated, int opacity);

    void setScrollMode(Mode mode);
    Mode getScrollMode() const { return mode_; }
    void setScrollShowTime(float seconds) { showTime_ = seconds; }
    void setScrollHideTime(float seconds) { hideTime_ = seconds; }

    // Stores max(length, 1), re-cuts the page slots of a granulated bar and
    // re-applies the position.
    void setScrollLength(int length);
    int getScrollLength() const { return length_; }
    // Clamps into 0 .. length - 1 and places the slider; an unchanged
    // position does nothing unless forced. Raises nothing.
    void setScrollPosition(int position, bool force = false);
    int getScrollPosition() const { return position_; }

    bool getIsVertical() const { return vertical_; }
    bool getIsGranulated() const { return granulated_; }
    std::shared_ptr<GUIWidget> const& getSlider() const { return slider_; }

    void clientUpdate(float dt) override;
    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // Moves to the page under a slot or the slider and raises 319; false
    // when the part has no length along the rail.
    bool pickPageOf_(GUIWidget const& part);

    bool granulated_;
    bool vertical_;
    Mode mode_ = ModeShown;
    int length_ = 1;
    int position_ = 0;
    std::shared_ptr<GUIWidget> slider_;
    float hideTime_ = 0;
    float showTime_ = 1;
    float shownTime_ = 0;
};

class GUIArrowScroll : public GUIFrame {
public:
    static char const* const kButtonImage;
    static char const* const kArrowImage;
    static char const* const kPageText;

    // Only the horizontal pager is built: a vertical request leaves an empty
    // frame whose operations do nothing.
    static std::shared_ptr<GUIArrowScroll> crearteArrowScroll(bool vertical, bool granulated);
    GUIArrowScroll(bool vertical, bool granulated);
    void init_construct() override;

    void setScrollLength(int pages);
    void setScrollPosition(int page);
    int getScrollLength() const { return scroll_ ? scroll_->getScrollLength() : 0; }
    int getScrollPosition() const { return scroll_ ? scroll_->getScrollPosition() : 0; }
    bool getIsVerticalScroll() const { return scroll_ && scroll_->getIsVertical(); }
    bool getIsGranulatedScroll() const { return scroll_ && scroll_->getIsGranulated(); }
    void refreshScrollLabel();

    std::shared_ptr<GUIScroll> const& getScroll() const { return scroll_; }
    std::shared_ptr<GUISpriteButton> const& getLeftButton() const { return left_; }
    std::shared_ptr<GUISpriteButton> const& getRightButton() const { return right_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

    void setWidthAndHeight(int width, int height) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUISpriteButton> makeButton_(bool flip);

    bool vertical_;
    bool granulated_;
    std::shared_ptr<GUISpriteButton> left_;
    std::shared_ptr<GUISpriteButton> right_;
    std::shared_ptr<GUIScroll> scroll_;
    std::shared_ptr<GUILabel> label_;
    // What the label was last given and from what.
    int shownPosition_ = 0;
    int shownLength_ = -1;
    std::string shownPage_;
    std::string shownText_;
};
