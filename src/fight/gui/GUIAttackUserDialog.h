// GUIAttackUserDialog: the dialog that attacks a player.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAttackUserDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAttackUserDialog> attackUser() {
        return Morvik::create<GUIAttackUserDialog>();
    }
    GUIAttackUserDialog() : PlaceholderWindow("attackUser", "GUIAttackUserDialog", WithTitle) {}
    void refresh() { record_("refresh"); }
};
