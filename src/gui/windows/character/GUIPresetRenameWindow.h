// GUIPresetRenameWindow: the window that renames an item preset.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIPresetRenameWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIPresetRenameWindow> presetRenameWindow() {
        return Morvik::create<GUIPresetRenameWindow>();
    }
    GUIPresetRenameWindow()
        : PlaceholderWindow("presetWindow", "GUIPresetRenameWindow", WithTitle) {}
    void openWithPresetId(int presetId, std::string const& name) {
        record_("openWithPresetId", presetId, name);
    }
};
