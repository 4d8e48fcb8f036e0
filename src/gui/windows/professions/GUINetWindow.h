// GUINetWindow: the fishing net window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/FarmRecords.h"

#include <memory>

class GUINetWindow : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUINetWindow> netWindow() { return Morvik::create<GUINetWindow>(); }
    GUINetWindow() : PlaceholderWindow("netWindow", "GUINetWindow", WithTitle) {}
    void openWithFarmPoint(FarmPoint const& farmPoint) { record_("openWithFarmPoint", farmPoint); }
};
