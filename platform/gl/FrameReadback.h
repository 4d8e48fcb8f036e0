// Reading the drawn frame back (screenshots, tests): the pixels of the frame
// as RGBA8, rows from the TOP of the picture first, so row 0 is what the
// screen shows at its top, as image files store it. A pixel at GL coordinates (x, y), origin at
// the bottom left, is row height − 1 − y. GL thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct FramePixels {
    int width = 0;
    int height = 0;
    // width × height × 4 bytes, top row first.
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // The pixel at GL coordinates (origin bottom left); null outside.
    std::uint8_t const* atGL(int x, int y) const;
};

// The whole frame of the current context; empty without one.
FramePixels readFramePixels();
// A rectangle of it in GL coordinates, clipped to the frame.
FramePixels readFramePixels(int x, int y, int width, int height);

} // namespace engine
