// GUIBadge: the picture of a badge (a row of the game's badge table) with a
// count beside it, in award lists, item cells and the store's buy buttons.
// A negative count or an unknown badge leaves an empty frame. GL thread
// only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUIBadge : public GUIFrame {
public:
    static std::shared_ptr<GUIBadge> createBadge(int badgeId, int count, bool large) {
        return Morvik::create<GUIBadge>(badgeId, count, large);
    }

    GUIBadge(int badgeId, int count, bool large);

    // Nothing when the badge has no label.
    void setCount(int count);
    std::shared_ptr<GUILabel> const& getCountLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};
