// GUIShipAnimation: the ships sailing their routes over the world map. The
// least of it so far: it keeps the map and scale it was asked to load routes
// for and shows no ship yet. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIShipAnimation : public GUIFrame {
public:
    static std::shared_ptr<GUIShipAnimation> shipAnimation() {
        return Morvik::create<GUIShipAnimation>();
    }

    void loadRoutes(int mapId, float mapScale) {
        mapId_ = mapId;
        mapScale_ = mapScale;
    }
    void unloadRoutes() {
        removeAllWidgets(false);
        mapId_ = 0;
    }
    int getMapId() const { return mapId_; }
    float getMapScale() const { return mapScale_; }

private:
    int mapId_ = 0;
    float mapScale_ = 1.0f;
};
