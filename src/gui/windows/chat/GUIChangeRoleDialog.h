// GUIChangeRoleDialog: the dialog that changes a member's role.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIChangeRoleDialog : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIChangeRoleDialog> changeRoleDialog() {
        return Morvik::create<GUIChangeRoleDialog>();
    }
    GUIChangeRoleDialog()
        : PlaceholderWindow("changeRoleDialog", "GUIChangeRoleDialog", WithTitle) {}
    void openWithData(EventData const& user, bool flag) { record_("openWithData", user, flag); }
};
