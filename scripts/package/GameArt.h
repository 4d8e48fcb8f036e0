// The game's own art for the local world's location, bag and fight, drawn
// from nothing: the locations' backgrounds as SWF movies (a clip "Loc"
// holding the picture "back", the kit's own format), the monsters' movies
// (a clip "Bot" holding the figure under each name the map plays), the
// valley's fight arena (a tar of its ccz-packed PVR atlas, frame list and
// layout), the item, effect, NPC and monster pictures as PNG files, and the
// intro's still picture of the valley at dusk (login/intro.png, what the GL
// view shows of the intro without a video decoder), all under the package's
// static/data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace package {

// Writes w × h RGBA pixels (rows from the top) as a PNG file.
using WritePng = std::function<void(std::filesystem::path const& file, int w, int h,
                                    std::vector<std::uint8_t> const& rgba)>;

// Into `data` (the package's assets/static/data); throws std::runtime_error
// when a file cannot be written.
void writeGameArt(std::filesystem::path const& data, WritePng const& png);

} // namespace package
