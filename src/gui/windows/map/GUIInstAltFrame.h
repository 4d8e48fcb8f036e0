// The instances entered from a world-map area, described for the player:
// GUIInstAltFrame lists one row per instance template (the area's picture,
// the title, the minimum level and the monsters living there), the first
// id lowest; GUIMiniInstAlt is the small window ("miniInstAlt") that shows
// such a list in a scrolling panel when the map's skull icon is touched. The
// instance hint embeds the frame through the hint blocks. Both are built
// once from their ids and never updated. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <vector>

class GUIInstAltFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIInstAltFrame> instAltFrame(std::vector<int> const& ids) {
        return Morvik::create<GUIInstAltFrame>(ids);
    }
    // The list ends at the first id without an instance template.
    explicit GUIInstAltFrame(std::vector<int> ids);
    void init_construct() override;

private:
    std::vector<int> ids_;
};

class GUIMiniInstAlt : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMiniInstAlt> miniInstAlt(std::vector<int> const& ids) {
        return Morvik::create<GUIMiniInstAlt>(ids);
    }
    explicit GUIMiniInstAlt(std::vector<int> ids);
    void init_construct() override;

private:
    std::vector<int> ids_;
};
