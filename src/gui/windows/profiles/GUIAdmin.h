// GUIAdmin: the moderator window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIAdmin : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAdmin> createAdminWindow() { return Morvik::create<GUIAdmin>(); }
    GUIAdmin() : PlaceholderWindow("admin", "GUIAdmin", WithTitle) {}
    void openWithData(std::string const& nick, std::string const& page) {
        record_("openWithData", nick, page);
    }
};
