// Modules::Statue::Window: the statue window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Statue {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("statueWindow", "Modules::Statue::Window", Plain) {}
};

} // namespace Modules::Statue
