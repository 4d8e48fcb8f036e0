// GUICaptureTheFlagIconsPad: the layer of capture-the-flag icon groups over
// the world map's picture. The least of it so far: it keeps the map whose
// icons it would show and holds no icon groups yet. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUICaptureTheFlagIconsPad : public GUIFrame {
public:
    static std::shared_ptr<GUICaptureTheFlagIconsPad> captureTheFlagIconsPad() {
        return Morvik::create<GUICaptureTheFlagIconsPad>();
    }

    void setData(int mapId, float /*scale*/) { mapId_ = mapId; }
    void clearData() {
        removeAllWidgets(false);
        mapId_ = 0;
    }
    int getMapId() const { return mapId_; }

private:
    int mapId_ = 0;
};
