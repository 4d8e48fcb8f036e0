// The order in which a frame's shown children stand on the screen, read from
// their edges after layout: top to bottom, or left to right. A test compares
// it with the order a screen is meant to show. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <algorithm>
#include <vector>

namespace testing_support {

namespace detail {
template <class Less> std::vector<GUIWidget*> shownChildrenBy(GUIFrame const& frame, Less less) {
    std::vector<std::pair<engine::Point, GUIWidget*>> placed;
    for (auto const& child : frame.getWidgets())
        if (!child->getIsHidden())
            placed.emplace_back(engine::Point{float(child->getLeft()), float(child->getBottom())},
                                child.get());
    std::stable_sort(placed.begin(), placed.end(),
                     [&less](auto const& a, auto const& b) { return less(a.first, b.first); });
    std::vector<GUIWidget*> out;
    for (auto const& [at, child] : placed) out.push_back(child);
    return out;
}
} // namespace detail

// The highest first; the y axis points up.
inline std::vector<GUIWidget*> topToBottom(GUIFrame const& frame) {
    return detail::shownChildrenBy(
        frame, [](engine::Point const& a, engine::Point const& b) { return a.y > b.y; });
}

inline std::vector<GUIWidget*> leftToRight(GUIFrame const& frame) {
    return detail::shownChildrenBy(
        frame, [](engine::Point const& a, engine::Point const& b) { return a.x < b.x; });
}

} // namespace testing_support
