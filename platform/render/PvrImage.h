// A PVR texture file as the texture cache's PVR loader reads it: the
// container of version 2 ("PVR!" at byte 44) or 3 ("PVR\3"), plain or
// wrapped in gzip or ccz (tar members ".pvr.ccz" arrive still wrapped). It
// holds the levels as stored, 2D only; the uncompressed kinds are RGBA8888,
// RGBA4444, RGBA5551, RGB565, RGB888, A8, L8 and LA88 (BGRA8888 and RGB555
// are turned into RGBA8888 and RGBA5551 on reading), the compressed ones
// PVRTC 2 and 4 bits per pixel.
//
// Premultiplied alpha: version 3 says so in its flags (bit 0x02); version 2
// has no such flag and is taken as straight alpha.
//
// The bytes come from downloads: every header field is checked against the
// data present, sides are capped at kMaxImageSide, wrapped data is inflated
// no further than the inflate limit, and a bad file fails with nothing kept.
// Any thread; one at a time.
#pragma once

#include "platform/render/PixelFormat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PvrImage {
public:
    struct Level {
        int width = 0;
        int height = 0;
        std::size_t offset = 0; // into getData()
        std::size_t size = 0;
    };

    bool initWithData(void const* bytes, std::size_t size);

    bool isValid() const { return !levels_.empty(); }
    PixelFormat getFormat() const { return format_; }
    int getWidth() const { return levels_.empty() ? 0 : levels_[0].width; }
    int getHeight() const { return levels_.empty() ? 0 : levels_[0].height; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    bool hasAlpha() const { return hasAlpha_; }

    std::vector<Level> const& getLevels() const { return levels_; }
    std::vector<std::uint8_t> const& getData() const { return data_; }
    std::uint8_t const* levelData(std::size_t level) const;

    // One level as RGBA8 rows, top first, the way GL samples it (A8 gives
    // black with that alpha, L8 grey and opaque). False for a bad level.
    bool decodeToRGBA(std::size_t level, std::vector<std::uint8_t>& rgba) const;

private:
    bool parse(std::uint8_t const* bytes, std::size_t size);
    bool parseV2(std::uint8_t const* bytes, std::size_t size);
    bool parseV3(std::uint8_t const* bytes, std::size_t size);
    bool takeLevels(std::uint8_t const* bytes, std::size_t size, std::size_t offset, int width,
                    int height, int levelCount, PixelFormat stored);
    void clear();

    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultiplied_ = false;
    bool hasAlpha_ = false;
    std::vector<Level> levels_;
    std::vector<std::uint8_t> data_;
};

} // namespace engine
