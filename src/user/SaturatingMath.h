// Conversions of computed prices, durations and totals to int that stay in
// range: data can make a product far larger than an int, and a NaN from a
// missing value must not become undefined behaviour. Any thread.
#pragma once

#include <cmath>
#include <limits>

namespace Morvik::User {

// Truncates toward zero; clamps to the int range; NaN gives 0.
inline int saturateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace Morvik::User
