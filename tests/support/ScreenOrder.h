// The order in which a frame's shown children stand on the screen, read from
// their edges after layout: top to bottom, or left to right. A test compares
// it with the order a screen is meant to show. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace testing_support {

namespace detail {
// `key` gives each child a pair of edges; the smaller pair first.
template <class Key> std::vector<GUIWidget*> shownChildrenBy(GUIFrame const& frame, Key key) {
    std::vector<std::pair<std::pair<int, int>, GUIWidget*>> placed;
    for (auto const& child : frame.getWidgets())
        if (!child->getIsHidden() && child->getIsVisible())
            placed.emplace_back(key(*child), child.get());
    std::stable_sort(placed.begin(), placed.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    std::vector<GUIWidget*> out;
    for (auto const& [edges, child] : placed) out.push_back(child);
    return out;
}
} // namespace detail

// The highest first (the y axis points up); of two with one top, the taller.
inline std::vector<GUIWidget*> topToBottom(GUIFrame const& frame) {
    return detail::shownChildrenBy(frame, [](GUIWidget const& child) {
        return std::pair{-child.getTop(), -child.getBottom()};
    });
}

// Of two with one left edge, the narrower first.
inline std::vector<GUIWidget*> leftToRight(GUIFrame const& frame) {
    return detail::shownChildrenBy(frame, [](GUIWidget const& child) {
        return std::pair{child.getLeft(), child.getRight()};
    });
}

} // namespace testing_support
