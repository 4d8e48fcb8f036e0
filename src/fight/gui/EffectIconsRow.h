// The row of a fighter's effect icons that the target panels and the
// observed-fighter avatars show: a buff frame inside a list panel that
// scrolls sideways, between two arrows, kept by its own GUIEffectsList.
// GL thread.
#pragma once

#include <memory>

class GUIBuffFrame;
class GUIEffectsList;
class GUIFrame;
class GUIListPanel;
class GUISprite;
class GUIWidget;

struct EffectIconsRow {
    std::shared_ptr<GUISprite> leftArrow;
    std::shared_ptr<GUISprite> rightArrow;
    std::shared_ptr<GUIBuffFrame> buffRow;
    std::shared_ptr<GUIEffectsList> effectsList;
    std::shared_ptr<GUIListPanel> listPanel;
};

// Fills `row` (a row layout) with the left arrow, the list panel and the
// right arrow; the list panel's events go to `delegate`. The caller sizes the
// list panel.
EffectIconsRow addEffectIconsRow(GUIFrame& row, GUIWidget* delegate);
