// GUICurseUserDialog: the dialog that curses a player.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUICurseUserDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUICurseUserDialog> curseUser() {
        return Morvik::create<GUICurseUserDialog>();
    }
    GUICurseUserDialog() : PlaceholderWindow("curseUser", "GUICurseUserDialog", WithTitle) {}
    void refresh() { record_("refresh"); }
};
