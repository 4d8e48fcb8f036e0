// Morvik::abbreviateNumber: a number made short for a small label ("15k",
// "1.2M"): the magnitude divided by 1000 while it is 1000 or more, up to the
// suffix T (so 2 × 10¹⁵ is "2000T"), then cut (or, with `roundUp`, raised)
// to `decimals` digits after the point — none from 10 up when
// `wholeFromTen` and a suffix was taken. With a suffix the digits are kept
// as fixed ("1.0k"); without one the number is written in the general way
// (at most six significant digits, no trailing zeros). A negative value
// keeps its minus sign, also when it cuts to zero ("-0").
//
// The cut works on the decimal digits of the number (an int's own, a
// double's shortest round-trip form), so 1130 at two decimals is "1.13k" and
// not the "1.12k" that scaling in binary gives. Any thread.
#pragma once

#include <string>
#include <type_traits>

namespace Morvik {

namespace Detail {
// The shared core: the magnitude's digits with the power of ten of the last
// one (value = digits × 10^exponent).
std::string abbreviateDigits(bool negative, std::string digits, int exponent, int decimals,
                             bool wholeFromTen, bool roundUp);
std::string abbreviateDouble(double value, int decimals, bool wholeFromTen, bool roundUp);
} // namespace Detail

template <class T>
std::string abbreviateNumber(T value, int decimals, bool wholeFromTen, bool roundUp) {
    static_assert(std::is_arithmetic_v<T>);
    if constexpr (std::is_floating_point_v<T>) {
        return Detail::abbreviateDouble(static_cast<double>(value), decimals, wholeFromTen,
                                        roundUp);
    } else {
        bool const negative = value < T(0);
        // Unsigned, so the most negative value has a magnitude too.
        auto const wide = static_cast<unsigned long long>(value);
        unsigned long long const magnitude = negative ? 0ULL - wide : wide;
        return Detail::abbreviateDigits(negative, std::to_string(magnitude), 0, decimals,
                                        wholeFromTen, roundUp);
    }
}

} // namespace Morvik
