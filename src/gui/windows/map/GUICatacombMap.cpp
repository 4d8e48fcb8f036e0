/*
 * Draws a catacomb grid from pictures looked up by code and lays a layer of icons over it.
 * GUICatacombMap::setData picks the scale, createMap places cells, bridges and marks, and the pad
 * is then handed the map id and the final cell size, so that its icons land on the drawn cells.
 * Both layers count rows from the top while positions grow upwards, hence the subtraction from the
 * height in each. The pad first collects positions by kind in iconPositions_; setIcons then turns
 * them into sprites and can run again without reading the map.
 */
#include "gui/windows/map/GUICatacombMap.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILazySprite.h"
#include "templates/MapTemplates.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

std::vector<std::string> const GUICatacombMap::RANDOM_CELLS = {
    "cell_01", "cell_02", "cell_03", "cell_04", "cell_05", "cell_06", "cell_07", "cell_08"};
std::vector<std::string> const GUICatacombMap::SPECIAL_UP_BOTTOM_CELLS = {"cell_ub_02",
                                                                          "cell_ub_01"};
std::vector<std::string> const GUICatacombMap::SPECIAL_BOTTOM_LEFT_CELLS = {"cell_bl"};
std::vector<std::string> const GUICatacombMap::SPECIAL_BOTTOM_RIGHT_CELLS = {"cell_br"};

namespace {

// Needs a non-empty list: for a size of 0 the upper bound would be -1 and the index would leave
// the vector.
std::string const& catacombPick(std::vector<std::string> const& list) {
    return list[std::size_t(Utils::getRandom(0, int(list.size()) - 1))];
}

// The mark a cell's code puts on the grid; none for most.
char const* catacombMark(char code) {
    // These codes overlap with those GUICatacombPad::setData reads: 'B', 'S' and 'V' get a mark
    // here and an icon there, 'R' a mark alone, 'C' and 'W' an icon alone.
    switch (code) {
    case 'B':
    case 'R':
    case 'S':
        return GUICatacombMap::ICON_SADAR;
    case 'V':
        return GUICatacombMap::ICON_VALOR;
    default:
        return nullptr;
    }
}

void catacombPlace(GUIFrame& frame, std::shared_ptr<GUISprite> const& sprite, int x, int y,
                   int alignment) {
    if (!sprite) return;
    frame.addWidget(sprite);
    sprite->setPosition(x, y, alignment);
}

} // namespace

// ---- The grid ----

std::shared_ptr<GUISprite> GUICatacombMap::getSpriteByCode(std::string const& code,
                                                           float cellSize) {
    World& world = World::sharedInstance();
    // The code is tried first as the key of the image table; failing that, the loop takes the
    // first record whose own code field matches.
    CatacombImage const* image = world.getCatacombImageByName(code);
    if (!image)
        for (auto const& [key, record] : world.getCatacombImages())
            if (record.get<"code">() == code) {
                image = &record;
                break;
            }
    if (!image) return nullptr;
    auto sprite = GUILazySprite::lazySprite(image->get<"picture">(), 0);
    float const side = XY(256);
    // Treats the picture as XY(256) wide: with a side of 256, a cell of 128 gives a scale of 0.5.
    // The test avoids dividing by a side of 0.
    if (side > 0) sprite->setImageScale(cellSize / side);
    return sprite;
}

void GUICatacombMap::setData(int catacombMapId, int width, int height) {
    float const side = XY(256);
    cellSize_ = side;
    if (catacombMapId == 0) return;
    CatacombMapsVO const next(catacombMapId);
    // With equal stamps the earlier mapScale_ is reused, so the new width and height play no part.
    // The id test keeps an unset map from matching.
    if (map_.getId() != 0 && next.getMapStamp() == map_.getMapStamp()) {
        cellSize_ = side * mapScale_;
    } else {
        // Must come before map_ is assigned, because it resets map_ as well as removing the old
        // cells and the pad.
        clearMap();
        map_ = next;
        // A grid without cells (or a screen without a scale) draws nothing.
        if (map_.getWidth() <= 0 || map_.getHeight() <= 0 || side <= 0) return;
        // The larger ratio makes the grid cover the view and overhang on the other axis. With a
        // side of 100, a 5 by 4 map in a 1000 by 600 view gives max(2, 1.5) = 2: cells of 200 and
        // a grid of 1000 by 800.
        mapScale_ = std::max(float(width) / (side * float(map_.getWidth())),
                             float(height) / (side * float(map_.getHeight())));
        cellSize_ = side * mapScale_;
        createMap();
    }
    // The pad is added after the cells so that it lies over them. clearMap drops it together with
    // them, so a newly drawn map gets a new pad.
    if (!pad_) {
        pad_ = GUICatacombPad::catacombPad();
        addWidget(pad_);
        pad_->setPosition(0, 0, AnchorLeft | AnchorBottom);
    }
    // Done for an unchanged map too, since the elite's place comes from the user's events and can
    // change while the cells stay.
    pad_->setData(catacombMapId, cellSize_);
}

void GUICatacombMap::clearMap() {
    removeAllWidgets(false);
    pad_.reset();
    map_ = CatacombMapsVO();
}

void GUICatacombMap::createMap() {
    float const c = cellSize_;
    int const s = int(c);
    int const columns = map_.getWidth(), rows = map_.getHeight();
    setWidthAndHeight(Utils::toIntClamped(double(c) * columns),
                      Utils::toIntClamped(double(c) * rows));
    setClientMargin(0, 0, 0, 0);
    int const height = getHeight();
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            int const x = k * s;
            // The top edge of row r: at a height of 800 and an s of 200, row 0 hangs from 800 and
            // row 1 from 600.
            int const y = height - r * s;
            bool const open = map_.getCellPassability(k, r);
            catacombPlace(*this, getSpriteByCode(open ? getRandomCell(k, r) : EMPTY_CELL, c), x, y,
                          AnchorLeft | AnchorTop);
            // Bridges are centred on the shared edge. Looking just left and up draws a passage
            // once, when both of its cells are already added; a bridge to the right or below would
            // be followed by the neighbour's own picture.
            if (open && map_.getLeftNeighbors(k, r))
                catacombPlace(*this, getSpriteByCode(BRIDGE_HORIZONTAL, c), x, int(y - c / 2),
                              AnchorCenterX | AnchorCenterY);
            if (open && map_.getTopNeighbors(k, r))
                catacombPlace(*this, getSpriteByCode(BRIDGE_VERTICAL, c), int(x + c / 2), y,
                              AnchorCenterX | AnchorCenterY);
            if (char const* mark = catacombMark(map_.getMapElement(k, r)))
                catacombPlace(*this, getSpriteByCode(mark, c), int(x + c / 2), int(y - c / 2),
                              AnchorCenterX | AnchorCenterY);
        }
    }
}

std::string GUICatacombMap::getRandomCell(int column, int row) const {
    bool const left = map_.getLeftNeighbors(column, row);
    bool const right = map_.getRightNeighbors(column, row);
    bool const up = map_.getTopNeighbors(column, row);
    bool const down = map_.getBottomNeighbors(column, row);
    // Each special list needs exactly two open sides; a third one sends the cell to the general
    // list, as do left with right and the corners that open upwards. The pick is random, so
    // drawing the same map again may give other pictures.
    if (up && down && !left && !right) return catacombPick(SPECIAL_UP_BOTTOM_CELLS);
    if (left && down && !right && !up) return catacombPick(SPECIAL_BOTTOM_LEFT_CELLS);
    if (right && down && !left && !up) return catacombPick(SPECIAL_BOTTOM_RIGHT_CELLS);
    return catacombPick(RANDOM_CELLS);
}

// ---- The icons ----

void GUICatacombPad::setEmptyIconPos() {
    for (char const* kind : {"chest", "elite", "ladder", "well"}) iconPositions_[kind].clear();
}

void GUICatacombPad::clearData() {
    setEmptyIconPos();
    clearIcons();
    map_ = CatacombMapsVO();
}

// Ids count row by row from 0. With 5 columns, a cell of 100 and a height of 400, id 7 is column 2
// of row 1: x = 50 + 200 = 250, y = 400 - (100 + 50) = 250.
engine::Point GUICatacombPad::getPositionByCellPosId(int id) const {
    int const width = map_.getWidth();
    if (width <= 0) return {0, 0};
    float const c = cellSize_;
    return {c / 2 + c * float(id % width), float(getHeight()) - (c * float(id / width) + c / 2)};
}

void GUICatacombPad::setData(int catacombMapId, float cellSize) {
    cellSize_ = cellSize;
    clearData();
    map_ = CatacombMapsVO(catacombMapId);
    int const columns = std::max(map_.getWidth(), 0), rows = std::max(map_.getHeight(), 0);
    // cellSize_, map_ and this height must be set before the loop, as getPositionByCellPosId reads
    // all three.
    setWidthAndHeight(Utils::toIntClamped(double(cellSize) * columns),
                      Utils::toIntClamped(double(cellSize) * rows));
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            char const code = map_.getMapElement(k, r);
            char const* kind = code == 'B' || code == 'C'   ? "chest"
                               : code == 'S' || code == 'V' ? "ladder"
                               : code == 'W'                ? "well"
                                                            : nullptr;
            if (kind) iconPositions_[kind].push_back(getPositionByCellPosId(k + r * columns));
        }
    }
    if (ActiveEventVO const* event =
            World::sharedInstance().user().getEvents().getEmptyEventById(map_.getEventId())) {
        // This attribute numbers cells from 1, so 8 becomes id 7; a value below 1 means no elite.
        int const elite = event->getAttrByName("eliteLocation");
        if (elite < 1)
            iconPositions_["elite"].clear();
        else
            iconPositions_["elite"].push_back(getPositionByCellPosId(elite - 1));
    }
    setIcons();
}

void GUICatacombPad::setIcons() {
    // Clearing first keeps a repeated call, as through updatePositions, from doubling the icons.
    // hideElite just empties the position list, so its icon goes with the next call here.
    clearIcons();
    struct Kind {
        char const* name;
        char const* code;
        char const* hint;
    } const kinds[] = {{"chest", ICON_CHEST, "Чародейский ковчег"},
                       {"elite", ICON_ELITE, "Элита"},
                       {"ladder", ICON_LADDER, "Выход"},
                       {"well", ICON_WELL, "Фонтан бодрости"}};
    for (Kind const& kind : kinds) {
        auto const it = iconPositions_.find(kind.name);
        if (it == iconPositions_.end()) continue;
        for (engine::Point const& p : it->second) {
            auto icon = GUICatacombMap::getSpriteByCode(kind.code, cellSize_);
            // One code serves the whole kind, so the remaining points would fail too; the other
            // kinds still get their turn.
            if (!icon) break;
            addWidget(icon);
            icon->setPosition(int(p.x), int(p.y), AnchorCenterX | AnchorCenterY);
            icon->setIsTransparent(false);
            icon->setTextAlt(Morvik::translate(kind.hint), true);
        }
    }
}
