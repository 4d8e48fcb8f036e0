// GUIMinerWindow: the miner window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMinerWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMinerWindow> minerWindow() {
        return Morvik::create<GUIMinerWindow>();
    }
    GUIMinerWindow() : PlaceholderWindow("minerWindow", "GUIMinerWindow", WithTitle) {}
    void openWithFarmGroupId(int id) { record_("openWithFarmGroupId", id); }
};
