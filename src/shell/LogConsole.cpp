/*
 * Puts a log window on a main GUI, fed by the records World keeps.
 */
#include "shell/LogConsole.h"

#include "gui/core/Create.h"
#include "gui/main/MainGUI.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "gui/windows/settings/log/LogWindow.h"
#include "world/World.h"

namespace Morvik::Shell {

namespace {

// Above the windows, the alerts and the loaders.
constexpr float kConsoleZ = 100000;

} // namespace

void attachLogConsole(MainGUI& gui) {
    auto provider =
        std::dynamic_pointer_cast<LogRecordsProvider>(World::sharedInstance().getLogRecords());
    // The cast gives null both for absent records and for records of another type; either way the
    // GUI stays without a console.
    if (!provider) return;
    // The window is given the GUI's size as it is at this moment.
    gui.addWidget(Morvik::create<Modules::Log::Window>(provider, gui.getWidth(), gui.getHeight()),
                  kConsoleZ);
}

std::shared_ptr<MainGUI> createMainGuiWithLogConsole() {
    auto gui = MainGUI::create();
    attachLogConsole(*gui);
    return gui;
}

} // namespace Morvik::Shell
