// GUIMap: the world map window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/FarmRecords.h"

#include <memory>
#include <vector>

class GUIMap : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIMap> createMap() { return Morvik::create<GUIMap>(); }
    GUIMap() : PlaceholderWindow("map", "GUIMap", WithTitle) {}
    void updateMap() { record_("updateMap"); }
    void onUserCalendar() { record_("onUserCalendar"); }
    void refreshMapSettings() { record_("refreshMapSettings"); }
    std::vector<int> getFarmPointIds(int areaId, int kind) {
        record_("getFarmPointIds", areaId, kind);
        return {};
    }
};
