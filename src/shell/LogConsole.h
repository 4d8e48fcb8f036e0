// The in-game log console: every main GUI the shell makes gets the log
// window over its lower left corner, showing the records the world keeps.
// Without the world's records (a test, before the shell ran) nothing is
// added. GL thread only.
#pragma once

#include <memory>

class MainGUI;

namespace Morvik::Shell {

// Adds the log window to the main GUI, above every other widget.
void attachLogConsole(MainGUI& gui);
// MainGUI::create with the log console attached.
std::shared_ptr<MainGUI> createMainGuiWithLogConsole();

} // namespace Morvik::Shell
