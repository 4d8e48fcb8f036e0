// GUIScroll and GUIArrowScroll: the scroll bar and the arrow pager. GL thread
// only.
#include "gui/controls/GUIScroll.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"

#include <algorithm>

// Draws a rail with a slider, turns input on it into page numbers, and wraps such a bar into a
// pager with arrow buttons and a label. Length and position are the state behind both: a new
// length or size re-cuts the slots and then forces the position again, which clamps it and places
// the slider. Input returns through onWidgetAction, where a push or release becomes a picked page
// and a drag becomes a fraction of the rail. The pager keeps no page of its own: it asks its bar,
// then rewrites its label.
char const* const GUIScroll::kVRail = "static/data/gui/tilesets/scroll/VRail";
char const* const GUIScroll::kHRail = "static/data/gui/tilesets/scroll/HRail";
char const* const GUIScroll::kHRailGranulated = "static/data/gui/tilesets/scroll/horizScrollerBg_";
char const* const GUIScroll::kHPageSlot = "static/data/gui/tilesets/scroll/horizScrollerPageSlot_";
char const* const GUIScroll::kVSlide = "static/data/gui/tilesets/scroll/VSlide";
char const* const GUIScroll::kHSlide = "static/data/gui/tilesets/scroll/HSlide";
char const* const GUIScroll::kHSlideGranulated =
    "static/data/gui/tilesets/scroll/horizScrollerSeek_";

namespace {

constexpr std::size_t kSkinCapacity = 8;

std::shared_ptr<Tileset> skin(char const* prefix) {
    return Tileset::tilesetWithPattern(0, prefix, kSkinCapacity);
}

// A null skin counts as size 0, so the callers can size a bar without testing the skin first.
int minWidth(std::shared_ptr<Tileset> const& t) {
    return t ? t->getTilesetWidth() : 0;
}

int minHeight(std::shared_ptr<Tileset> const& t) {
    return t ? t->getTilesetHeight() : 0;
}

} // namespace

// ---- GUIScroll --------------------------------------------------------------

std::shared_ptr<GUIScroll> GUIScroll::createScroll(bool vertical, bool granulated, int opacity) {
    return Morvik::create<GUIScroll>(vertical, granulated, opacity);
}

// The skin gives the thickness only. The length along the rail starts at 0, so the owner has to
// size the bar before the slider gets room.
GUIScroll::GUIScroll(bool vertical, bool granulated, int opacity)
    : granulated_(granulated), vertical_(vertical) {
    if (vertical_) {
        auto rail = addTileset(skin(kVRail));
        setWidthAndHeight(minWidth(rail), 0);
        setLayout(LayoutColumn, 0);
    } else {
        auto rail = addTileset(skin(granulated_ ? kHRailGranulated : kHRail));
        // During construction this call reaches the class's own setWidthAndHeight, so a granulated
        // bar may already cut its single slot here; length_ and position_ have their defaults by
        // then.
        setWidthAndHeight(0, minHeight(rail));
        setLayout(LayoutRow, 0);
    }
    // The clamp comes before the narrowing cast, which would otherwise wrap: 300 would turn into
    // 44. The opacity goes to the rail's skin and not to slots or slider.
    if (auto rail = getTileset(0))
        rail->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)), false);
}

// ModeWhileScrolling starts hidden: setScrollPosition brings the bar up and clientUpdate takes it
// down again.
void GUIScroll::setScrollMode(Mode mode) {
    mode_ = mode;
    if (mode == ModeHidden || mode == ModeWhileScrolling)
        setIsHidden(true);
    else if (mode == ModeShown)
        setIsHidden(false);
}

void GUIScroll::setScrollLength(int length) {
    length_ = length >= 2 ? length : 1;
    if (granulated_) {
        // The slider is a child too and goes with the slots. Resetting slider_ makes
        // setScrollPosition build a new one over the new slots.
        removeAllWidgets(true);
        slider_.reset();
        for (int i = 0; i < length_; ++i) {
            auto slot = GUIWidget::widget();
            auto t = slot->addTileset(skin(vertical_ ? kVRail : kHPageSlot));
            // Whole-number division: a width of 100 with 3 pages gives slots of 33 and leaves one
            // unit of rail over.
            if (vertical_)
                slot->setWidthAndHeight(minWidth(t), height_ / length_);
            else
                slot->setWidthAndHeight(width_ / length_, minHeight(t));
            // Pushes on a slot come back to this bar's onWidgetAction, which works out the page
            // from the slot's place.
            slot->setDelegate(this, 0);
            addWidget(slot, 0.0f, 0);
        }
    }
    // Forced, because the same position may now lie past the new end or need a slider of another
    // size.
    setScrollPosition(position_, true);
}

void GUIScroll::setScrollPosition(int position, bool force) {
    int const L = length_;
    // One position leaves nothing to slide along, and L - 1 would be a zero divisor below.
    if (L < 2) {
        position_ = 0;
        return;
    }
    if (position == position_ && !force) return;
    position_ = std::clamp(position, 0, L - 1);
    // The slider is made on the first placement with at least two positions. Whether it can be
    // dragged is settled here, so a plain bar needs its delegate before that; a granulated one
    // gets a new slider with each setScrollLength.
    if (!slider_) {
        slider_ = GUIWidget::widget();
        slider_->addTileset(
            skin(vertical_ ? kVSlide : (granulated_ ? kHSlideGranulated : kHSlide)));
        slider_->setIsPined(true);
        slider_->setIsMovableX(!vertical_ && delegate_ != nullptr);
        slider_->setIsMovableY(vertical_ && delegate_ != nullptr);
        slider_->setDelegate(this, 0);
        addWidget(slider_, 1.0f, 0);
    }
    auto const slideSkin = slider_->getTileset(0);
    // 64-bit products: a long list times a tall rail stays exact.
    if (vertical_) {
        int const H = height_, W = width_;
        int s = H / L;
        // A granulated slider must match its slot exactly. A plain one keeps at least its skin's
        // length, so a long list does not shrink it to nothing.
        if (!granulated_) s = std::max(s, minHeight(slideSkin));
        slider_->setWidthAndHeight(W, s);
        // Position 0 is at the top while coordinates grow upwards, hence the flip below. With H
        // 200, L 5 and s 40, position 1 gives d = 160 * 1 / 4 = 40 and a bottom of 120; position 4
        // gives bottom 0.
        int const d = static_cast<int>(static_cast<long long>(H - s) * position_ / (L - 1));
        slider_->setPosition(0, H - (d + s), AnchorDefault);
    } else {
        int const W = width_, H = height_;
        int s = W / L;
        if (!granulated_) s = std::max(s, minWidth(slideSkin));
        slider_->setWidthAndHeight(s, H);
        // No flip along this axis: with W 300, L 4 and s 75, position 2 gives d = 225 * 2 / 3 =
        // 150.
        int const d = static_cast<int>(static_cast<long long>(W - s) * position_ / (L - 1));
        slider_->setPosition(d, 0, AnchorDefault);
    }
    // Each placement that gets this far shows the bar and restarts its time, including the forced
    // ones after a new size or length.
    if (mode_ == ModeWhileScrolling) {
        if (getIsHidden()) setIsHidden(false);
        shownTime_ = 0;
    }
}

void GUIScroll::clientUpdate(float dt) {
    if (mode_ == ModeWhileScrolling && !getIsHidden()) {
        // The two times simply add up, with no fading between them. With the defaults of 1 and 0
        // and a dt of 0.25, four updates reach 1.0 and the fifth hides the bar.
        if (shownTime_ < showTime_ + hideTime_) {
            shownTime_ += dt;
        } else {
            setIsHidden(true);
            shownTime_ = 0;
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIScroll::setWidthAndHeight(int width, int height) {
    int const oldW = width_, oldH = height_;
    GUIFrame::setWidthAndHeight(width, height);
    // Slots and slider are cut from the stored size, so the base call comes first. An unchanged
    // size is skipped, since a granulated bar would rebuild all its slots.
    if (width_ != oldW || height_ != oldH) setScrollLength(length_);
}

bool GUIScroll::pickPageOf_(GUIWidget const& part) {
    int const size = vertical_ ? part.getHeight() : part.getWidth();
    // A bar with more pages than pixels has slots of no length: nothing is
    // picked, and nothing is divided by zero.
    if (size < 1) return false;
    int const low = vertical_ ? part.getBottom() : part.getLeft();
    // Half a size is added to round to the nearest slot. Horizontally, size 50 and left 130 give
    // 155 / 50 = 3. Vertically the count runs from the top: with 5 pages of 40, bottom 120 gives 4
    // - 140 / 40 = 1.
    int const page = vertical_ ? length_ - 1 - (low + size / 2) / size : (low + size / 2) / size;
    // Forced so that a slider let go between slots snaps into place even when the page stays the
    // same.
    setScrollPosition(page, true);
    dispatchAction(EvtScrollPicked, {0, 0, static_cast<float>(position_)});
    return true;
}

void GUIScroll::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // Without a delegate the bar is a mere indicator and ignores input.
    if (!delegate_ || !sender) return;
    if (sender == slider_.get()) {
        if (evt == EvtWidgetDrag) {
            int const s = vertical_ ? slider_->getHeight() : slider_->getWidth();
            int const room = (vertical_ ? height_ : width_) - s;
            int low = vertical_ ? slider_->getBottom() : slider_->getLeft();
            // The upper bound is kept at 0 or more because std::clamp needs ordered bounds, and a
            // slider longer than the rail makes room negative.
            int const kept = std::clamp(low, 0, std::max(room, 0));
            if (kept != low) {
                if (vertical_)
                    slider_->setPosition(slider_->getLeft(), kept, AnchorDefault);
                else
                    slider_->setPosition(kept, slider_->getBottom(), AnchorDefault);
                low = kept;
            }
            // A slider that fills the rail has no room to move: it stands at
            // the start.
            float value = 0;
            if (room > 0) {
                // For a vertical rail of 200 with a slider of 40 at bottom 120, f = 120 / 160 =
                // 0.75 and the value is 0.25, counted from the top. Dragging leaves position_ as
                // it is.
                float const f = static_cast<float>(low) / static_cast<float>(room);
                value = vertical_ ? 1.0f - f : f;
            }
            dispatchAction(EvtScrollDragged, {0, 0, value});
        } else if (evt == EvtWidgetRelease && granulated_) {
            pickPageOf_(*slider_);
        }
        return;
    }
    if (evt == EvtWidgetPush) pickPageOf_(*sender);
}

// ---- GUIArrowScroll ---------------------------------------------------------

char const* const GUIArrowScroll::kButtonImage = "static/data/gui/scroll/scroll_button_small.png";
char const* const GUIArrowScroll::kArrowImage = "static/data/gui/scroll/scroll_left.png";
// Serves as the key for translation and, translated, as the format: a translation has to keep two
// integer fields, page first and page count second.
char const* const GUIArrowScroll::kPageText = "Страница %i из %i";

std::shared_ptr<GUIArrowScroll> GUIArrowScroll::crearteArrowScroll(bool vertical, bool granulated) {
    return Morvik::create<GUIArrowScroll>(vertical, granulated);
}

GUIArrowScroll::GUIArrowScroll(bool vertical, bool granulated)
    : vertical_(vertical), granulated_(granulated) {}

std::shared_ptr<GUISpriteButton> GUIArrowScroll::makeButton_(bool flip) {
    auto button = GUISpriteButton::buttonWithName(kButtonImage);
    auto arrow = GUISprite::spriteWithName(kArrowImage, false);
    arrow->setSpriteFlipX(flip);
    arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    button->addChild(arrow, 1.0f);
    button->setDelegate(this, 0);
    addWidget(button, 0.0f, 0);
    return button;
}

void GUIArrowScroll::init_construct() {
    // The children stay null for a vertical pager, which is why the other methods test them before
    // use.
    if (vertical_) return;
    // Set before the children come: each of these lays the frame out again
    // at once, which costs nothing while it is empty; the adds wait for one.
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setLayout(LayoutRow, static_cast<int>(XY(20)));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    int const margin = static_cast<int>(XY(12));
    setClientMargin(margin, margin, margin, margin);

    left_ = makeButton_(false);

    auto middle = GUIFrame::frame();
    middle->setIsAutoWidth(true);
    middle->setIsAutoHeight(true);
    middle->setLayout(LayoutColumn, static_cast<int>(XY(8)));
    int const m = static_cast<int>(XY(0));
    middle->setClientMargin(m, m, m, m);
    addWidget(middle);

    scroll_ = Morvik::create<GUIScroll>(false, granulated_, 255);
    // The bar still has length 1 and no slider here, so the delegate is in place when the slider
    // is made and it can be dragged.
    scroll_->setDelegate(this, 0);
    middle->addWidget(scroll_);

    label_ =
        GUILabel::labelWithString("Page 1 of 1", "static/data/font/normal_bold.fnt", 0, 0, false);
    label_->setColor(Gui::Default::Color("standart"));
    label_->setIsPined(true);
    addWidget(label_);

    right_ = makeButton_(true);
}

void GUIArrowScroll::setScrollLength(int pages) {
    if (!scroll_) return;
    scroll_->setScrollLength(pages);
    // Refreshed after the bar has taken the new length, since a shorter one may also have clamped
    // the position.
    refreshScrollLabel();
}

void GUIArrowScroll::setScrollPosition(int page) {
    if (!scroll_) return;
    scroll_->setScrollPosition(page, true);
    refreshScrollLabel();
}

void GUIArrowScroll::refreshScrollLabel() {
    if (!label_) return;
    // Positions count from 0 and the label from 1: position 0 of 3 pages reads as page 1.
    int const position = scroll_ ? scroll_->getScrollPosition() + 1 : 1;
    int const length = scroll_ ? scroll_->getScrollLength() : 0;
    // Sized again and again while its window is made, at the same page: the
    // text is written only when it would read differently.
    std::string const page = Morvik::translate(kPageText);
    if (position != shownPosition_ || length != shownLength_ || page != shownPage_ ||
        label_->getString() != shownText_) {
        shownText_ = Morvik::format(page, position, length);
        shownPosition_ = position;
        shownLength_ = length;
        shownPage_ = page;
        label_->setString(shownText_);
    }
    // Placed even when the text is unchanged, because the width may have changed.
    label_->setPosition(width_ / 2, 0, AnchorCenterX | AnchorBottom);
}

void GUIArrowScroll::setWidthAndHeight(int width, int height) {
    if (scroll_) {
        int const buttons = (left_ ? left_->getWidth() : 0) + (right_ ? right_->getWidth() : 0);
        // The bar gets what the buttons, the row's two gaps and the side margins leave: 500 wide
        // with buttons of 60, gaps of 20 and margins of 12 gives 500 - 120 - 40 - 24 = 316.
        int const w = width - buttons - 2 * getLayoutSpace() - getClientLeft() - getClientRight();
        scroll_->setWidthAndHeight(w, scroll_->getHeight());
        refreshScrollLabel();
    }
    GUIFrame::setWidthAndHeight(width, height);
}

void GUIArrowScroll::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (!scroll_ || !sender) return;
    if (evt == EvtWidgetPush && (sender == left_.get() || sender == right_.get())) {
        int const before = scroll_->getScrollPosition();
        setScrollPosition(before + (sender == left_.get() ? -1 : 1));
        // The bar clamps and raises nothing itself, so the pager compares pages and reports a real
        // move; a push on the left arrow at the first page stays silent.
        if (scroll_->getScrollPosition() != before)
            dispatchAction(EvtScrollPicked,
                           {0, 0, static_cast<float>(scroll_->getScrollPosition())});
        return;
    }
    if (sender != scroll_.get()) return;
    if (evt == EvtScrollPicked) {
        // The bar has already moved when it reports a pick, so the label only has to catch up
        // before the event is passed on.
        refreshScrollLabel();
        dispatchAction(EvtScrollPicked, param);
    } else if (evt == EvtScrollDragged) {
        dispatchAction(EvtScrollDragged, param);
    }
}
