// PNG through the image layer: a decoded picture has exactly its pixels, and
// encoding it gives a PNG that decodes to the same pixels.

#include "FuzzSupport.h"

#include "platform/render/RasterImage.h"

using engine::RasterImage;

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    RasterImage image;
    if (!image.initWithImageData(data, size, RasterImage::Format::PNG)) {
        MORVIK_FUZZ_CHECK(!image.hasPixels());
        return 0;
    }
    std::size_t const pixels = std::size_t(image.getWidth()) * std::size_t(image.getHeight());
    MORVIK_FUZZ_CHECK(pixels > 0 && pixels <= engine::kMaxImagePixels);
    MORVIK_FUZZ_CHECK(image.getPixels().size() == pixels * std::size_t(image.getChannels()));
    if (pixels > (std::size_t{1} << 20)) return 0;
    std::vector<std::uint8_t> const png = image.encodePNG();
    RasterImage again;
    MORVIK_FUZZ_CHECK(again.initWithImageData(png.data(), png.size(), RasterImage::Format::PNG));
    MORVIK_FUZZ_CHECK(again.getWidth() == image.getWidth() &&
                      again.getHeight() == image.getHeight() &&
                      again.getPixels() == image.getPixels());
    return 0;
}
