// PVR textures, versions 2 and 3, plain or wrapped in gzip or ccz, PVRTC
// included: every level of a file that loads decodes to RGBA8 of its size.

#include "FuzzSupport.h"

#include "platform/base/Ccz.h"
#include "platform/render/PvrImage.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // What a few kilobytes of input can inflate to stays small.
    static bool const limited = (engine::setInflateLimit(std::size_t{16} << 20), true);
    static_cast<void>(limited);
    engine::PvrImage image;
    if (!image.initWithData(data, size)) {
        MORVIK_FUZZ_CHECK(!image.isValid());
        return 0;
    }
    auto const& levels = image.getLevels();
    MORVIK_FUZZ_CHECK(!levels.empty());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto const& level = levels[i];
        MORVIK_FUZZ_CHECK(level.offset <= image.getData().size() &&
                          level.size <= image.getData().size() - level.offset);
        std::vector<std::uint8_t> rgba;
        if (image.decodeToRGBA(i, rgba))
            MORVIK_FUZZ_CHECK(rgba.size() ==
                              std::size_t(level.width) * std::size_t(level.height) * 4);
    }
    return 0;
}
