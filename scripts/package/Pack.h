// The texture atlases of the package's game art as the client's packs hold
// them: a square PVR v3 texture of premultiplied RGBA compressed as ccz,
// with its frame list (a property list naming each picture's rectangle).
// The arena and the skeleton and look packs (Figures) are made of these.
#pragma once

#include "Paint.h"

#include <filesystem>
#include <string>
#include <vector>

namespace package {

// A picture named in an atlas, placed at (x, y) of the texture.
struct Placed {
    std::string name;
    int x, y, w, h;
};

// The side × side texture with `picture` at its top-left corner, as ccz.
std::string cczTexture(Canvas const& picture, int side);

// The frame list of the atlas's pictures, naming its texture file when
// `texture` is not empty.
std::string frameList(std::vector<Placed> const& frames, std::string const& texture = "");

// An atlas of the pictures, packed in rows on the smallest square texture
// (at least 64 pixels) that holds them with a pixel of gap around each.
struct Atlas {
    std::string ccz;
    std::string plist;
    int side = 0;
};
Atlas atlasOf(std::vector<std::pair<std::string, Canvas>> const& pictures);

// Writes the bytes as the file, making its folder; throws std::runtime_error
// when it cannot.
void writeFile(std::filesystem::path const& file, std::string const& bytes);

} // namespace package
