// GUIAreaLinks: the location's bar of passages.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

class GUIAreaLinks : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIAreaLinks> areaLinks() { return Morvik::create<GUIAreaLinks>(); }
    GUIAreaLinks() : PlaceholderPanel("areaLinks", "GUIAreaLinks") {}
    void closeLinks(bool clearPending) { record_("closeLinks", clearPending); }
    void refreshTask(int taskId) { record_("refreshTask", taskId); }
    void refreshGoal(int goalId) { record_("refreshGoal", goalId); }
    void disableLocationButton(int areaId) { record_("disableLocationButton", areaId); }
};
