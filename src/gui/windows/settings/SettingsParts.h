// What the settings pages share: the frames their rows and columns sit in,
// and the width of their option boxes. GL thread only.
#pragma once

#include <memory>

class GUIFrame;
class GUIWidget;

namespace Gui::Settings {

// A frame that sizes itself to its children, laid out as given (a row or a
// column) with that spacing in design units, its children centred.
std::shared_ptr<GUIFrame> autoLine(int layout, float spacing);
// Two boxes side by side fill the window, less its margins.
float optionWidth(GUIWidget const& window);

} // namespace Gui::Settings
