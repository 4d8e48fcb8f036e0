// JPEG through the image layer: a decoded picture has exactly its pixels, and
// a file that fails leaves none.

#include "FuzzSupport.h"

#include "platform/render/RasterImage.h"

using engine::RasterImage;

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    RasterImage image;
    if (!image.initWithImageData(data, size, RasterImage::Format::JPEG)) {
        MORVIK_FUZZ_CHECK(!image.hasPixels() && image.getWidth() == 0);
        return 0;
    }
    std::size_t const pixels = std::size_t(image.getWidth()) * std::size_t(image.getHeight());
    MORVIK_FUZZ_CHECK(pixels > 0 && pixels <= engine::kMaxImagePixels);
    MORVIK_FUZZ_CHECK(image.getChannels() == 3);
    MORVIK_FUZZ_CHECK(image.getPixels().size() == pixels * 3);
    return 0;
}
