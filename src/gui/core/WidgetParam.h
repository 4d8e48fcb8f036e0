// WidgetParam: the 8-byte value sent with every widget action: the touch or
// pointer point (16-bit signed x and y) and a float value (pressure, wheel
// delta, selection state, finger distance). Plain value; GL thread.
#pragma once

#include <cstdint>

struct WidgetParam {
    std::int16_t x = 0;
    std::int16_t y = 0;
    float value = 0;
};

static_assert(sizeof(WidgetParam) == 8);
