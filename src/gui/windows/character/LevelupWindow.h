// Gui::Levelup::Window: the level-up window, opened after a battle.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Gui::Levelup {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("levelUp", "Gui::Levelup::Window", WithTitle) {
        setDelaydOpenAfterFight(true);
    }
};

} // namespace Gui::Levelup
