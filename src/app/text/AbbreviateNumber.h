// Morvik::abbreviateNumber: a count made short for a small label ("15k",
// "1.2M"): the value divided by 1000 while it is 1000 or more, with the
// suffix k, M, G or T, written with `precision` decimals (none from 10 up
// when `wholeFromTen`), rounded down, or up with `roundUp`; trailing zero
// decimals are dropped and a negative value keeps its minus sign. Counts
// below 1000 are written whole. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace Morvik {

template <class T>
std::string abbreviateNumber(T value, int precision, bool wholeFromTen, bool roundUp) {
    static_assert(std::is_integral_v<T>);
    bool const negative = value < 0;
    // Unsigned, so the most negative value has a magnitude too.
    std::uint64_t const magnitude =
        negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    static char const* const suffixes[] = {"", "k", "M", "G", "T"};
    int step = 0;
    std::uint64_t scale = 1;
    while (step < 4 && magnitude / scale >= 1000) {
        scale *= 1000;
        ++step;
    }
    std::string text = negative ? "-" : "";
    if (step == 0) return text + std::to_string(magnitude);

    int digits = precision < 0 ? 0 : precision > 6 ? 6 : precision;
    if (wholeFromTen && magnitude / scale >= 10) digits = 0;
    std::uint64_t unit = 1;
    for (int i = 0; i < digits; ++i) unit *= 10;
    // magnitude × unit / scale in whole units of the last decimal, taken in
    // two halves so no product leaves 64 bits (the remainder is below
    // scale ≤ 10^12, unit ≤ 10^6), on every processor.
    std::uint64_t const rest = magnitude % scale * unit;
    std::uint64_t units = magnitude / scale * unit + rest / scale;
    if (roundUp && rest % scale != 0) ++units;

    text += std::to_string(units / unit);
    std::string decimals = digits ? std::to_string(units % unit + unit).substr(1) : "";
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += "." + decimals;
    return text + suffixes[step];
}

} // namespace Morvik
