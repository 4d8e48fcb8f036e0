// GUIHealerDialog: the healer dialog.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/BaseUser.h"

#include <memory>

class GUIHealerDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIHealerDialog> healerDialog() {
        return Morvik::create<GUIHealerDialog>();
    }
    GUIHealerDialog() : PlaceholderWindow("healerDialog", "GUIHealerDialog", WithTitle) {}
    // Opens for the injured player.
    void openWithUser(BaseUser const& user) { record_("openWithUser", user.get<"nick">()); }
};
