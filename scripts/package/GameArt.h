// The game's own art for the local world's location, bag and fight, drawn
// from nothing: the locations' backgrounds as SWF movies (a clip "Loc"
// holding the picture "back", the kit's own format), the monsters' movies
// (a clip "Bot" holding the figure under each name the map plays), the
// valley's fight arena (a tar of its ccz-packed PVR atlas, frame list and
// layout), the item, effect, NPC and monster pictures as PNG files, and the
// intro's still picture of the valley at dusk (login/intro.png, what the GL
// view shows of the intro without a video decoder) and the world map's
// picture (maps/world.png: land and sea with a mark at each area's point),
// all under the package's static/data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace package {

// Writes w × h RGBA pixels (rows from the top) as a PNG file.
using WritePng = std::function<void(std::filesystem::path const& file, int w, int h,
                                    std::vector<std::uint8_t> const& rgba)>;

// An area's point on the world map, in the picture's pixels from its top
// left (the client places an area at its map position in picture pixels);
// `sea` for an area out at sea.
struct MapPlace {
    int x, y;
    bool sea;
};

// The places of the areas table `areas` (a JSON object of area records with
// "mapPosX", "mapPosY" and "areaBack"): those with a map position.
std::vector<MapPlace> mapPlacesOf(std::string const& areas);

// Into `data` (the package's assets/static/data), the world map with a mark
// at each of `places`; throws std::runtime_error when a file cannot be
// written.
void writeGameArt(std::filesystem::path const& data, WritePng const& png,
                  std::vector<MapPlace> const& places);

} // namespace package
