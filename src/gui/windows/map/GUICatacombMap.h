// GUICatacombMap: the catacomb map the world map shows instead of its
// pictures on a catacomb map: the event's cell grid fitted to the map view.
// The least of it so far: it keeps the catacomb map id and the area it was
// fitted to, sizes itself to that area at scale 1 and draws no cells yet.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUICatacombMap : public GUIFrame {
public:
    static std::shared_ptr<GUICatacombMap> catacombMap() {
        return Morvik::create<GUICatacombMap>();
    }

    // Shows the catacomb map fitted to an area of width × height.
    void setData(int catacombMapId, int width, int height) {
        catacombMapId_ = catacombMapId;
        setWidthAndHeight(width, height);
    }
    // Forgets the shown catacomb map.
    void clearMap() {
        removeAllWidgets(false);
        catacombMapId_ = 0;
    }
    int getCatacombMapId() const { return catacombMapId_; }
    // The scale of the last map drawn.
    float getMapScale() const { return mapScale_; }

private:
    int catacombMapId_ = 0;
    float mapScale_ = 1.0f;
};
