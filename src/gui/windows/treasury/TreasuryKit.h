// What the chest window's sides share: the grid of one storage place laid
// out under its tab panel and caption strip, with its page arrows; the
// caption's usage text ("Вес", "Занято"), red past the capacity; the item
// information a tapped cell opens; the one-button alert; and the money
// arithmetic on server numbers, done in 64 bits and clamped to int. GL
// thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/base/Color.h"

#include <cstdint>
#include <memory>
#include <string>

class GUIArrowScroll;
class GUICustomRichTextView;
class GUIFrame;
class GUIItemCells;
class GUITabPanel;
class GUIWidget;

namespace Gui::Treasury {

inline constexpr char const* kCellTile = "static/data/gui/bagtile.png";
inline constexpr char const* kNormalFont = "static/data/font/normal.fnt";
inline constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";
inline constexpr int kTabsTag = -123;
inline constexpr int kStorageTab = 255;
inline constexpr int kTabSelected = 326;
inline constexpr int kScrollMoved = 319;

inline constexpr Evt kEvtUserInfo = Evt(102);
inline constexpr Evt kEvtMoney = Evt(112);
inline constexpr Evt kEvtItemChanged = Evt(144);
inline constexpr Evt kEvtItemRemoved = Evt(145);
inline constexpr Evt kEvtAreaChanged = Evt(169);
inline constexpr Evt kEvtClanInfo = Evt(180);
inline constexpr Evt kEvtClanItemChanged = Evt(181);
inline constexpr Evt kEvtClanItemRemoved = Evt(182);
inline constexpr Evt kEvtMemberInfo = Evt(183);

// A storage side: top to bottom its tab panel (delegate tag −123), its
// caption strip, its grid of `place` (as many whole tiles as fit; none
// without the tile picture) and its page arrows pinned along the bottom
// edge. Every part reports to `side`.
struct StorageView {
    std::shared_ptr<GUITabPanel> tabs;
    std::shared_ptr<GUIFrame> caption;
    std::shared_ptr<GUIItemCells> cells;
    std::shared_ptr<GUIArrowScroll> pages;

    void build(GUIFrame& side, std::string const& place);
    // After a refill: a page past the last falls back to 0; shows it and
    // sets the arrows.
    void showPage(int& page);
    // The arrows moved: shows that page.
    void turnTo(int& page, int position);
};

// "<b>label: used/capacity</b>", the figures in red ({sys …}) when used is
// above the capacity.
std::string usageMarkup(std::string const& label, int used, int capacity);
// A bold normal-font rich text of automatic width in that colour, pinned
// against the caption's right client edge less `inset`, centred on it.
std::shared_ptr<GUICustomRichTextView> captionText(GUIFrame& caption,
                                                   engine::Color3B const& color, int inset);
// Keeps the text pinned after it changed its width.
void pinRight(GUIWidget& text, GUIFrame const& caption, int inset);

// The item information of a tapped item cell (a GUIItemCell) with the house
// id (0 offers no moves); false for any other sender.
bool openCellInfo(GUIWidget* sender, int houseId);

// The alert with one green "Закрыть" (tag 0), closable; texts translated
// by the caller.
void showCloseAlert(std::string const& title, std::string const& text);

// The look of the ledger's popup panels: a column spaced XY(10), centred,
// sized by its children inside margins of XY(10), on the dark yellow panel.
void dressPopupPanel(GUIFrame& panel);
// The dark yellow panel skin as tileset 0, when its pictures load.
void addDarkYellowPanel(GUIFrame& panel);

// Server numbers multiplied and divided in 64 bits, clamped to int.
int clampToInt(std::int64_t value);

} // namespace Gui::Treasury
