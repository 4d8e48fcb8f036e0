// The catacomb map the world map shows instead of its pictures on a
// catacomb map: the grid of the event's catacomb drawn cell by cell (each
// passable cell a picture chosen from its open sides, bridges to its open
// left and upper neighbours, red and blue marks on special cells), fitted
// to cover the map view, with GUICatacombPad above it holding the icons of
// the chests, exits, wells and the elite. The map window makes it once and
// passes it the map again whenever the world events change; the same map
// keeps its drawn cells. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "world/CatacombMapsVO.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GUISprite;

class GUICatacombPad : public GUIFrame {
public:
    static constexpr char const* ICON_WELL = "icon_oasis";
    static constexpr char const* ICON_CHEST = "icon_chest";
    static constexpr char const* ICON_LADDER = "icon_ladderUp";
    static constexpr char const* ICON_ELITE = "icon_elite";

    static std::shared_ptr<GUICatacombPad> catacombPad() {
        return Morvik::create<GUICatacombPad>();
    }

    // The icons of the map's cells and the elite of its event, at that cell
    // size.
    void setData(int catacombMapId, float cellSize);
    void setIcons();
    void updatePositions() { setIcons(); }
    // A cell's centre on the pad; the origin while the map has no columns.
    engine::Point getPositionByCellPosId(int id) const;
    void clearData();
    void setEmptyIconPos();
    void hideElite() { iconPositions_["elite"].clear(); }
    void clearIcons() { removeAllWidgets(false); }

    std::map<std::string, std::vector<engine::Point>> const& getIconPositions() const {
        return iconPositions_;
    }

private:
    CatacombMapsVO map_;
    std::map<std::string, std::vector<engine::Point>> iconPositions_;
    float cellSize_ = 0;
};

class GUICatacombMap : public GUIFrame {
public:
    static constexpr char const* EMPTY_CELL = "empty_cell";
    static constexpr char const* BRIDGE_HORIZONTAL = "bridge_h";
    static constexpr char const* BRIDGE_VERTICAL = "bridge_v";
    static constexpr char const* ICON_SADAR = "color_red";
    static constexpr char const* ICON_VALOR = "color_blue";
    static std::vector<std::string> const RANDOM_CELLS;
    static std::vector<std::string> const SPECIAL_UP_BOTTOM_CELLS;
    static std::vector<std::string> const SPECIAL_BOTTOM_LEFT_CELLS;
    static std::vector<std::string> const SPECIAL_BOTTOM_RIGHT_CELLS;

    static std::shared_ptr<GUICatacombMap> catacombMap() {
        return Morvik::create<GUICatacombMap>();
    }

    // Shows the catacomb map fitted to cover an area of width × height.
    void setData(int catacombMapId, int width, int height);
    void clearMap();
    int getCatacombMapId() const { return map_.getId(); }
    // The scale of the last map drawn.
    float getMapScale() const { return mapScale_; }
    float getCellSize() const { return cellSize_; }
    std::shared_ptr<GUICatacombPad> const& getPad() const { return pad_; }

    void createMap();
    // A picture code for the passable cell from its open sides.
    std::string getRandomCell(int column, int row) const;
    // The picture of that code at the cell size; null without its record.
    static std::shared_ptr<GUISprite> getSpriteByCode(std::string const& code, float cellSize);

private:
    CatacombMapsVO map_;
    std::shared_ptr<GUICatacombPad> pad_;
    float cellSize_ = 0;
    float mapScale_ = 1.0f;
};
