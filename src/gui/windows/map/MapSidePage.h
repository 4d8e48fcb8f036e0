// What the map's side pages (events, pursuit, clan wars) share: the panel
// skin of a page or an entry, and the centred list a page shows its entries in.
#pragma once

#include <memory>

class GUIFrame;
class GUIListPanel;
class GUIWidget;

namespace MapSidePage {

inline constexpr char const* kPanel = "static/data/gui/panels/panel10";
inline constexpr char const* kChosenPanel = "static/data/gui/panels/panel11";

// Replaces the widget's background with the panel `pattern`.
void setPanel(GUIWidget& widget, char const* pattern = kPanel);

// Adds to the page a centred holder with a list filling the page's client
// area, margined 10 above and below, and returns the list.
std::shared_ptr<GUIListPanel> addList(GUIFrame& page);

} // namespace MapSidePage
