// The text of a card: one rich-text view as wide as the card's inner frame,
// laid out in a row and centred vertically, in the look given. The text and
// request cards call it from their init_construct. GL thread only.
#pragma once

#include "gui/controls/TextDecoration.h"
#include "gui/toolkit/Notifications.h"

#include <memory>
#include <string>

namespace Modules::Notifications {

// Makes the card its own delegate and grow with its content, and lays its
// inner frame out as a row with that spacing, centred vertically; the inner
// frame, or null for a card without one.
std::shared_ptr<GUIFrame> openCardRow(Gui::Notification::Item::Frame& card, int space);

void showCardText(Gui::Notification::Item::Frame& card, std::string const& markup,
                  TextDecoration const& look);

} // namespace Modules::Notifications
