// The engine's colours: three bytes (red, green, blue) with which sprites and
// labels are tinted, and four (with alpha) for a sprite's corner colours.
// Plain values; any thread.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(Color3B const&) const = default;
};

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(Color4B const&) const = default;
};

} // namespace engine
