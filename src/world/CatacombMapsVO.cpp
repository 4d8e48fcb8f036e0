/*
 * Copies one catacomb map record out of World's tables and answers cell queries from that copy, so
 * queries no longer touch World once a map is loaded. Loading has to come first: until then the
 * width, height and stamp are empty and every neighbour query answers false.
 */
#include "world/CatacombMapsVO.h"

#include "templates/MapTemplates.h"
#include "world/World.h"

#include <cstdint>

CatacombMapsVO::CatacombMapsVO(int mapId) {
    deserialize(mapId);
}

void CatacombMapsVO::deserialize(int mapId) {
    CatacombMap const* map = World::sharedInstance().getCatacombMapById(mapId);
    if (map == nullptr) return;
    deserialize(*map);
    // Set after the record's own id has been copied, so the id that was asked for is the one kept.
    id_ = mapId;
}

void CatacombMapsVO::deserialize(CatacombMap const& map) {
    id_ = map.get<"id">();
    mapAttribute_ = map.get<"mapAttribute">();
    width_ = map.get<"width">();
    height_ = map.get<"height">();
    eventId_ = map.get<"eventId">();
    std::string const& stamp = map.get<"mapStamp">();
    mapStamp_.clear();
    mapStamp_.reserve(stamp.size());
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // The pair is dropped whole: i moves onto the '\n' and the loop's own step passes it,
        // while a lone '\r' stays. "11\r\n01" becomes "1101", so with width 2 cell (0, 1) is
        // offset 2, the '0'.
        if (stamp[i] == '\r' && i + 1 < stamp.size() && stamp[i + 1] == '\n') {
            ++i;
            continue;
        }
        mapStamp_.push_back(stamp[i]);
    }
}

char CatacombMapsVO::getElement(int x, int y) const {
    std::int64_t const index = static_cast<std::int64_t>(x) + static_cast<std::int64_t>(y) * width_;
    if (index < 0 || static_cast<std::uint64_t>(index) >= mapStamp_.size()) return 0;
    return mapStamp_[static_cast<std::size_t>(index)];
}

// Outside the stamp getElement gives the byte 0, which differs from the character '0', so such a
// cell counts as passable here.
bool CatacombMapsVO::getCellPassability(int x, int y) const {
    return getElement(x, y) != '0';
}

bool CatacombMapsVO::getNeighbors(int x, int y, int dx, int dy) const {
    std::int64_t const nx = static_cast<std::int64_t>(x) + dx;
    std::int64_t const ny = static_cast<std::int64_t>(y) + dy;
    // Checked before the read, since an offset alone can't show a row's end: with width 10, the
    // right neighbour of (9, 0) has offset 10, which is cell (0, 1).
    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) return false;
    return getElement(static_cast<int>(nx), static_cast<int>(ny)) != '0';
}
