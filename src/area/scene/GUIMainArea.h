// GUIMainArea: the location scene, the frame that owns the location's area
// map and drives it (build, refresh, suspend and resume, touches). A
// placeholder until the location scene is built: it holds its map and keeps
// the calls made of it (Gui::Windows::CallRecord); it moves no camera. The
// main area frame does not hold one yet. GL thread.
#pragma once

#include "area/map/AreaMap.h"
#include "gui/windows/Placeholder.h"

#include <memory>

class GUIMainArea : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIMainArea> mainArea() { return Morvik::create<GUIMainArea>(); }
    GUIMainArea() : PlaceholderPanel("mainAreaScene", "GUIMainArea"), map_(AreaMap::areaMap()) {}

    // Sets the camera target at a map point and starts the camera there.
    void followCameraToPosition(engine::Point const& point) {
        record_("followCameraToPosition", int(point.x), int(point.y));
    }
    std::shared_ptr<AreaMap> const& getAreaMap() const { return map_; }

private:
    std::shared_ptr<AreaMap> map_;
};
