/*
 * Swaps a widget's tileset 0 for a named panel and fits a page with a centred column that holds
 * one list.
 */
#include "gui/windows/map/MapSidePage.h"

#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

namespace MapSidePage {

void setPanel(GUIWidget& widget, char const* pattern) {
    widget.removeTileset(0);
    // The old tileset is gone by now, so a pattern that yields none leaves no replacement.
    if (auto skin = Tileset::tilesetWithPattern(0, pattern, 8)) widget.addTileset(skin);
}

std::shared_ptr<GUIListPanel> addList(GUIFrame& page) {
    auto holder = GUIFrame::frameAuto();
    holder->setLayout(GUIFrame::LayoutColumn, 0);
    holder->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto list = GUIListPanel::listPanel(false, false);
    list->setListMargin(0, xy(10), 0, xy(10));
    // Sizes are read once, so the page must be sized beforehand.
    list->setWidthAndHeight(page.getClientWidth(), page.getClientHeight());
    holder->addWidget(list);
    page.addWidget(holder);
    return list;
}

} // namespace MapSidePage
