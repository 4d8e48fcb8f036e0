// The pixel formats a texture can hold in GL, and those of PVR files before
// they are uploaded. PVRTC is kept compressed only where the GL has the
// PVRTC extension; elsewhere it is decoded to RGBA8888 first. Plain values;
// any thread.
#pragma once

#include <cstddef>

namespace engine {

enum class PixelFormat {
    RGBA8888,
    RGB888,
    RGB565,
    RGBA4444,
    RGBA5551,
    A8,
    L8,
    LA88,
    PVRTC4,
    PVRTC2,
};

constexpr bool isCompressed(PixelFormat f) {
    return f == PixelFormat::PVRTC4 || f == PixelFormat::PVRTC2;
}

// Bits per pixel as stored.
constexpr int bitsPerPixel(PixelFormat f) {
    switch (f) {
    case PixelFormat::RGBA8888:
        return 32;
    case PixelFormat::RGB888:
        return 24;
    case PixelFormat::RGB565:
    case PixelFormat::RGBA4444:
    case PixelFormat::RGBA5551:
    case PixelFormat::LA88:
        return 16;
    case PixelFormat::A8:
    case PixelFormat::L8:
        return 8;
    case PixelFormat::PVRTC4:
        return 4;
    case PixelFormat::PVRTC2:
        return 2;
    }
    return 0;
}

} // namespace engine
