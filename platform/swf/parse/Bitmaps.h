// The image tags of a movie decoded into engine images: the three JPEG tags
// (with the movie's JPEG tables, and the third one's alpha), and the two
// lossless tags. Colours with alpha come out premultiplied, as the render
// handler blends them. Each image is at most kMaxImageSide a side; one whose
// data is short or does not decode is dropped (nullopt). Any thread.
#pragma once

#include "platform/swf/parse/Reader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RasterImage;
}

namespace swf {

struct DecodedBitmap {
    int id = 0;
    std::shared_ptr<engine::RasterImage> image;
    // JPEG and lossless with alpha; lossless without alpha is the kit's own.
    bool engineDecoded = true;
};

bool isBitmapTag(int code);
// `tables` is the movie's JPEGTables tag, for DefineBits.
std::optional<DecodedBitmap> decodeBitmap(int code, Reader r,
                                          std::vector<std::uint8_t> const& tables);

} // namespace swf
