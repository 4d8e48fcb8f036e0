// GUIRenameWindow: the shared rename dialog.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <functional>
#include <memory>
#include <string>

class GUIRenameWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIRenameWindow> create() { return Morvik::create<GUIRenameWindow>(); }
    GUIRenameWindow() : PlaceholderWindow("renameWindow", "Окно переименования", WithTitle) {}
    void openWithCallback(std::string const& name, std::string const& title,
                          std::function<void(std::string const&)> const& callback) {
        record_("openWithCallback", name, title, callback);
    }
};
