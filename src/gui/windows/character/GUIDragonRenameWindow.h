// GUIDragonRenameWindow: the window that renames the dragon.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIDragonRenameWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIDragonRenameWindow> dragonRenameWindow() {
        return Morvik::create<GUIDragonRenameWindow>();
    }
    GUIDragonRenameWindow()
        : PlaceholderWindow("dragonRenameWindow", "GUIDragonRenameWindow", WithTitle) {}
};
