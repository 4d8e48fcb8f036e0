// The item row of the purchase and distribution windows: the item's big cell
// and, beside it, the title in its quality's colour above the kind. A
// template missing from the game data leaves the cell empty and the texts
// out; a missing kind or quality leaves the kind's title out and the title
// in the standard colour. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class ItemTpl;

namespace Gui::Profiles {

std::shared_ptr<GUIFrame> itemTitleRow(ItemTpl const* tpl, int width);

} // namespace Gui::Profiles
