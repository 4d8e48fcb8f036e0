// The engine's three-byte colour (red, green, blue) with which sprites and
// labels are tinted. A plain value; any thread.
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(Color3B const&) const = default;
};

} // namespace engine
