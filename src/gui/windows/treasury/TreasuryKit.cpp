// The chest window's shared parts. GL thread only.
#include "gui/windows/treasury/TreasuryKit.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"

#include <algorithm>
#include <limits>

namespace Gui::Treasury {

namespace {

// Whole tiles of `tile` in `room`; none for a tile of no size.
int tilesIn(int room, int tile) {
    // A partial tile is dropped: a room of 250 with tiles of 60 gives 4. A negative room, left
    // when the panels are taller than the side, counts as none.
    return tile > 0 && room > 0 ? room / tile : 0;
}

} // namespace

void StorageView::build(GUIFrame& side, std::string const& place) {
    side.setLayout(GUIFrame::LayoutColumn, 0);
    side.setLayoutAnchor(AnchorCenterX | AnchorTop);
    // The tabs, caption and arrows are created before the grid because their heights decide how
    // many rows remain for it.
    tabs = GUITabPanel::tabPanelDefault(side.getClientWidth());
    tabs->setDelegate(&side, kTabsTag);
    caption = GUITabPanel::tabPanelCaptionFrameDefault(side.getClientWidth(), true);
    pages = GUIArrowScroll::crearteArrowScroll(false, true);
    pages->setWidth(side.getClientWidth());
    pages->setDelegate(&side, 0);
    pages->setIsPined(true);
    pages->setPosition(side.getClientLeft(), side.getClientBottom(), AnchorLeft | AnchorBottom);
    // The tile is loaded only to measure a cell: a missing one measures 0
    // and the grid gets no cells rather than a division by 0.
    auto tile = GUISprite::spriteWithName(kCellTile);
    int const tileWidth = tile ? int(tile->getWidth()) : 0;
    int const tileHeight = tile ? int(tile->getHeight()) : 0;
    // The arrows are pinned rather than stacked, yet their height is still subtracted so the grid
    // does not run under them. A side 600 high with parts of 50, 40 and 30 leaves 480, which is 4
    // rows of a tile 100 high.
    int const free =
        side.getClientHeight() - tabs->getHeight() - caption->getHeight() - pages->getHeight();
    cells = GUIItemCells::createItemCells(kCellTile, tilesIn(side.getClientWidth(), tileWidth),
                                          tilesIn(free, tileHeight), place);
    cells->setCellsDelegate(&side);
    // A column stacks upward: the grid lowest, the tabs on top.
    side.addWidget(cells);
    side.addWidget(caption);
    side.addWidget(tabs);
    side.addWidget(pages);
}

void StorageView::showPage(int& page) {
    // page belongs to the caller, so the fallback is written back to it. If a refill leaves 2
    // pages while page is 2, the view returns to the first page, not to the last one.
    if (page >= cells->getPageCount()) page = 0;
    cells->setPage(page);
    // The length goes first, so that the position is set against the new page count.
    pages->setScrollLength(cells->getPageCount());
    pages->setScrollPosition(page);
}

void StorageView::turnTo(int& page, int position) {
    // The arrows are not set again, since the position comes from them; it is stored without a
    // range check.
    page = position;
    cells->setPage(page);
}

std::string usageMarkup(std::string const& label, int used, int capacity) {
    std::string const figures = Utils::itoa(used) + "/" + Utils::itoa(capacity);
    std::string text = "<b>" + label + ": ";
    // A full store is still plain: 50/50 has no colour, while 51/50 turns red.
    if (used > capacity)
        text += "{sys " + figures + ", " + Utils::intToHexStr(0xFF0000) + "}";
    else
        text += figures;
    return text + "</b>";
}

std::shared_ptr<GUICustomRichTextView> captionText(GUIFrame& caption,
                                                   engine::Color3B const& color, int inset) {
    auto text = GUICustomRichTextView::customRichText({0, 0});
    text->setIsAutoWidth(true);
    // This is a local copy, so the changes take effect only once it is pushed.
    TextDecoration decoration = text->getDecoration();
    decoration.setFontFace(kNormalFont);
    decoration.setBold(true);
    decoration.color = color;
    text->pushDecoration(decoration);
    text->setIsPined(true);
    caption.addWidget(text);
    // The width follows the text, so a caller that fills or changes the text has to call pinRight
    // again.
    pinRight(*text, caption, inset);
    return text;
}

void pinRight(GUIWidget& text, GUIFrame const& caption, int inset) {
    // getClientRight is used as the margin on the right: a caption 300 wide with a margin of 10
    // and an inset of 5 puts the text's right edge at 285.
    text.setPosition(caption.getWidth() - caption.getClientRight() - inset,
                     caption.getHeight() / 2, AnchorRight | AnchorCenterY);
}

bool openCellInfo(GUIWidget* sender, int houseId) {
    // The cast also yields null for a null sender, which is then reported as not a cell.
    auto* cell = dynamic_cast<GUIItemCell*>(sender);
    if (!cell) return false;
    if (auto root = GUIRoot::current())
        root->openItemInfo({{"itemTplId", cell->getItemTplId()},
                            {"itemData", cell->getItemData()},
                            {"npcItem", cell->getNpcItem()},
                            {"place", cell->getPlace()},
                            {"houseId", houseId}});
    // True means that the sender was an item cell, even when there was no root to open the
    // information.
    return true;
}

void showCloseAlert(std::string const& title, std::string const& text) {
    // Without a current screen the alert is dropped silently.
    if (auto screen = ScreenPort::current())
        screen->showAlert(title, text,
                          {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)}, false,
                          true, {});
}

int clampToInt(std::int64_t value) {
    // Limited before the cast, so 3000000000 becomes 2147483647 instead of wrapping to a negative
    // amount.
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

void addDarkYellowPanel(GUIFrame& panel) {
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        panel.addTileset(skin);
}

void dressPopupPanel(GUIFrame& panel) {
    panel.setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    panel.setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel.setIsAutoWidth(true);
    panel.setIsAutoHeight(true);
    int const margin = int(XY(10));
    panel.setClientMargin(margin, margin, margin, margin);
    addDarkYellowPanel(panel);
}

} // namespace Gui::Treasury
