// The software decoder of PVRTC (first generation, 2 and 4 bits per pixel)
// for GLs without the PVRTC extension, Mesa's among them. Each 64-bit word
// holds two colours of two low-resolution images and the modulation of a
// 4×4 (or 8×4) block; both images are upscaled bilinearly and mixed per
// pixel by the modulation. Words are in reflected Morton order and wrap
// around the edges. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Bytes of one level: at least 2×2 words, whatever the size.
std::size_t pvrtcDataSize(int width, int height, bool twoBitsPerPixel);

// Decodes one level into RGBA8 rows, top first. False (and `rgba` empty) when
// a side is not a power of two, is out of range, or `size` is too small.
bool decodePVRTC(std::uint8_t const* data, std::size_t size, int width, int height,
                 bool twoBitsPerPixel, std::vector<std::uint8_t>& rgba);

} // namespace engine
