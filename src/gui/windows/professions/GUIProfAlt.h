// GUIProfAlt: the hint of a farm point.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/FarmRecords.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <vector>

class GUIProfAlt : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIProfAlt> profAlt() { return Morvik::create<GUIProfAlt>(); }
    GUIProfAlt() : PlaceholderPanel("profAlt", "GUIProfAlt") {}
    void openWithFarmPointId(int id, engine::Point const& point) {
        record_("openWithFarmPointId", id, point);
    }
    void createAltFrame(GUIFrame& frame, std::vector<int> const& farmPointIds) {
        (void)frame;
        record_("createAltFrame", int(farmPointIds.size()));
    }
};
