// Pictures a window shows, loaded into the texture cache under their names
// (one small grey picture for all), as the game has them once they were
// shown: a picture missing from the package is asked of the disk again,
// and read on the loader's thread, every time a widget shows it. GL thread.
#pragma once

#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bench_support {

inline bool cachePictures(std::vector<std::string> const& names) {
    engine::RasterImage picture;
    if (!picture.initWithPixels(8, 8, 4, std::vector<std::uint8_t>(8 * 8 * 4, 200))) return false;
    for (std::string const& name : names)
        if (!engine::TextureCache::shared().addImage(picture, name)) return false;
    return true;
}

} // namespace bench_support
