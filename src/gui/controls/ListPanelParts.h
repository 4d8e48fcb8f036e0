// Gui::ListParts: the pieces the list panel and the virtualised list build
// and lay out alike: the inner item frame that scrolls, the scroll bar along
// one edge, the edge shadows and which of them show. Each list keeps what is
// its own (what fills the frame, how a drag scrolls, which event value the
// shadow state raises) and calls these for the rest. GL thread only.
#pragma once

#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIFrame.h"

#include <algorithm>
#include <memory>

namespace Gui::ListParts {

using Shadow = std::shared_ptr<GUISprite>;

// Equal to the pixel; a list redoes its visibility work only when the clip
// (or load) rectangle moved.
inline bool sameRect(engine::Rect const& a, engine::Rect const& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

// The item frame: sized by its content, placed at minAnchor, laid out in a
// row (horizontal) or a column; the panel clips along the scroll axis only.
// The caller sets what is its own, then adds it with addItemFrame.
inline std::shared_ptr<GUIFrame> makeItemFrame(GUIFrame& panel, bool horizontal, int minAnchor) {
    auto frame = GUIFrame::frame();
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    frame->setPosition(0, 0, minAnchor);
    if (horizontal) {
        panel.setIsClipChildren(true, false);
        frame->setLayout(GUIFrame::LayoutRow, 0);
    } else {
        panel.setIsClipChildren(false, true);
        frame->setLayout(GUIFrame::LayoutColumn, 0);
    }
    return frame;
}

// The panel hears the frame's presses, drags and resizes; the frame is
// pinned at the bottom of the panel's children (z 0).
inline void addItemFrame(GUIFrame& panel, std::shared_ptr<GUIFrame> const& frame) {
    frame->setDelegate(&panel, 0);
    frame->setIsPined(true);
    panel.addWidget(frame, 0.0f, 0);
}

// The scroll bar: an indicator across the scroll axis that shows while
// scrolling, pinned above the item frame (z 1).
inline std::shared_ptr<GUIScroll> addScrollBar(GUIFrame& panel, bool horizontal) {
    auto scroll = GUIScroll::createScroll(!horizontal, false, 255);
    scroll->setIsPined(true);
    scroll->setScrollMode(GUIScroll::ModeWhileScrolling);
    panel.addWidget(scroll, 1.0f, 0);
    return scroll;
}

// An edge shadow from an image: hidden until the scroll state shows it,
// pinned above the bar (z 2).
inline Shadow addShadow(GUIFrame& panel, char const* image) {
    auto shadow = GUISprite::spriteWithName(image);
    shadow->setIsVisible(false);
    shadow->setIsPined(true);
    panel.addWidget(shadow, 2.0f, 0);
    return shadow;
}

// After the panel's resize: the bar runs the panel's length along its bottom
// edge (horizontal) or down its right edge (its left with scrollAtLeft); the
// item frame is centred across the scroll axis, keeping its place along it.
inline void layoutBarAndFrame(GUIFrame const& panel, GUIScroll& scroll, GUIFrame& frame,
                              bool horizontal, bool scrollAtLeft) {
    if (horizontal) {
        scroll.setWidth(panel.getWidth());
        scroll.setPosition(0, 0, AnchorDefault);
        frame.setPosition(frame.getX(), panel.getClientBottom() + panel.getClientHeight() / 2,
                          frame.getAnchor());
    } else {
        scroll.setHeight(panel.getHeight());
        if (scrollAtLeft)
            scroll.setPosition(0, 0, AnchorDefault);
        else
            scroll.setPosition(panel.getWidth(), 0, AnchorRight | AnchorBottom);
        frame.setPosition(panel.getClientLeft() + panel.getClientWidth() / 2, frame.getY(),
                          frame.getAnchor());
    }
}

// Scrolls the content on by delta pixels: the frame goes left (horizontal)
// or up.
inline void moveItemFrame(GUIFrame& frame, bool horizontal, int delta) {
    if (horizontal)
        frame.setPosition(frame.getX() - delta, frame.getY(), frame.getAnchor());
    else
        frame.setPosition(frame.getX(), frame.getY() + delta, frame.getAnchor());
}

// Keeps content shorter than the view at minAnchor along the scroll axis.
inline void clampItemFrame(GUIFrame& frame, bool horizontal, int minAnchor) {
    if (horizontal)
        frame.clampPositionX(minAnchor);
    else
        frame.clampPositionY(minAnchor);
}

// A new scroll length for the bar, which shows only when there is something
// to scroll; an unchanged length leaves the bar alone.
inline void setBarLength(GUIScroll& scroll, int length) {
    if (length == scroll.getScrollLength()) return;
    scroll.setIsVisible(length > 0);
    scroll.setScrollLength(std::max(length, 0));
}

// Which edges have content beyond them, read from the bar: none while the
// content fits the view; at the start only the end edge; else the start edge
// and, short of the end, the end edge too.
struct EdgeState {
    bool before = false;
    bool after = false;
};

inline EdgeState edgeState(GUIFrame const& panel, GUIFrame const& frame, GUIScroll const& scroll,
                           bool horizontal) {
    EdgeState state;
    int const content = horizontal ? frame.getWidth() : frame.getHeight();
    int const view = horizontal ? panel.getClientWidth() : panel.getClientHeight();
    if (content > view) {
        int const p = scroll.getScrollPosition(), L = scroll.getScrollLength();
        if (p >= 1) {
            state.before = true;
            state.after = p < L - 1;
        } else {
            state.after = true;
        }
    }
    return state;
}

// The shadow of an edge shows while the edge has content beyond it, its
// alternate (either may be missing) while not.
inline void showShadow(Shadow const& shadow, Shadow const& alternate, bool on) {
    if (shadow) shadow->setIsVisible(on);
    if (alternate) alternate->setIsVisible(!on);
}

// Stretches a shadow across the scroll axis to the panel's size; a moved one
// goes to the far edge (right when horizontal, top when vertical), the other
// stays at the origin.
inline void stretchShadow(Shadow const& shadow, GUIFrame const& panel, bool horizontal,
                          bool moved) {
    if (!shadow) return;
    if (horizontal) {
        float const image = shadow->getSpriteHeight();
        if (image <= 0) return;
        shadow->setSpriteScaleY(static_cast<float>(panel.getHeight()) / image);
        if (moved) shadow->setPosition(panel.getWidth(), 0, AnchorRight | AnchorBottom);
    } else {
        float const image = shadow->getSpriteWidth();
        if (image <= 0) return;
        shadow->setSpriteScaleX(static_cast<float>(panel.getWidth()) / image);
        if (moved) shadow->setPosition(0, panel.getHeight(), AnchorLeft | AnchorTop);
    }
}

} // namespace Gui::ListParts
