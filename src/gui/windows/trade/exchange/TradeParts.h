// What the trade dialog's halves share: their thin buttons of a set width,
// the one-line labels, the separators between their blocks and their
// offered-items list. GL thread only.
#pragma once

#include "gui/toolkit/DefaultButtons.h"

#include <memory>
#include <string>
#include <vector>

class GUIFrame;
class GUILabel;
class GUIListPanel;
class GUITradeItem;
class GUIWidget;

namespace Gui::Trade {

// A length in design units, truncated.
int units(float value);
// The half's inner column (its blocks stacked upward, centred at the
// bottom, XY(20) in from the sides); the half takes it as its only child.
std::shared_ptr<GUIFrame> innerColumn(GUIFrame& half);

using Button = Gui::Default::Button::Detail::SkinnedButton;

// A thin button ("active" in the light skin) of that width.
std::shared_ptr<Button> thinButton(std::string const& text, bool active, int width);
// A one-line label in the bold font, coloured by the palette's name.
std::shared_ptr<GUILabel> boldLabel(std::string const& text, std::string const& colour);
// The horizontal separator between the halves' blocks.
std::shared_ptr<GUIWidget> separator();
// A frame laid out as given, its children centred.
std::shared_ptr<GUIFrame> block(int width, int height, int layout, int spacing);
// The rows of an offered-items list, in order.
std::vector<std::shared_ptr<GUITradeItem>> rows(GUIListPanel const& list);
// The first row of that item, or null.
std::shared_ptr<GUITradeItem> rowOf(GUIListPanel const& list, std::string const& itemId);
// "… (предметов: %s)" with the list's row count, one less with `minusOne`.
std::string offerText(char const* text, GUIListPanel const& list, bool minusOne);

} // namespace Gui::Trade
