/*
 * Builds the widgets of an icon row, nests them and returns them together, so that the caller can
 * size, fill and later update them.
 */
#include "fight/gui/EffectIconsRow.h"

#include "fight/gui/GUIEffectsList.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/GUIBuffFrame.h"

namespace {
constexpr char kArrow[] = "static/data/gui/fight/arrowEffPanel.png";
}

EffectIconsRow addEffectIconsRow(GUIFrame& row, GUIWidget* delegate) {
    EffectIconsRow parts;
    parts.leftArrow = GUISprite::spriteWithName(kArrow);
    // Both arrows use one picture; the left one is its mirror image.
    parts.leftArrow->setSpriteFlipX(true);
    parts.rightArrow = GUISprite::spriteWithName(kArrow);
    parts.buffRow = GUIBuffFrame::buffFrameRow("static/data/gui/toppanel/buff_frame.png", 2);
    parts.buffRow->setIsEnabled(false);
    // The list gets the same frame that the panel shows, so its changes appear in the row. It is
    // no widget and is not added to `row`: the returned struct carries it to the caller.
    parts.effectsList = GUIEffectsList::effectsList(parts.buffRow);
    parts.listPanel = GUIListPanel::listPanel(true, false);
    parts.listPanel->setScrollMode(GUIScroll::ModeHidden);
    parts.listPanel->setLowShadow(nullptr, nullptr);
    parts.listPanel->setHighShadow(nullptr, nullptr);
    parts.listPanel->addListItem(parts.buffRow);
    parts.listPanel->setDelegate(delegate, 0);
    row.addWidget(parts.leftArrow, 0);
    row.addWidget(parts.listPanel, 0);
    row.addWidget(parts.rightArrow, 0);
    return parts;
}
