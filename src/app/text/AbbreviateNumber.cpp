// Morvik::abbreviateNumber on decimal digits. Any thread.
#include "app/text/AbbreviateNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Morvik::Detail {

namespace {

constexpr char const* kSuffixes[] = {"", "k", "M", "G", "T"};
// Digits past these carry nothing a label could show.
constexpr int kMaxDecimals = 20;

// Adds one unit of the last digit to a string of decimal digits.
void increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string abbreviateDigits(bool negative, std::string digits, int exponent, int decimals,
                             bool wholeFromTen, bool roundUp) {
    // Digits before the point; the first digit is not 0 unless the number is.
    int const integerDigits = static_cast<int>(digits.size()) + exponent;
    bool const zero = digits.find_first_not_of('0') == std::string::npos;
    int suffix = 0;
    if (!zero && integerDigits >= 4) suffix = std::min(4, (integerDigits - 1) / 3);
    int const point = integerDigits - 3 * suffix; // digits before the point after scaling

    int d = std::clamp(decimals, 0, kMaxDecimals);
    if (suffix > 0 && wholeFromTen && point >= 2) d = 0;

    // Keep the digits down to the d-th decimal; note whether anything but
    // zeros was dropped.
    int const keep = point + d;
    std::string units;
    bool dropped = false;
    if (keep <= 0) {
        units = "0";
        dropped = !zero;
    } else if (keep >= static_cast<int>(digits.size())) {
        units = digits + std::string(keep - digits.size(), '0');
    } else {
        units = digits.substr(0, keep);
        dropped = digits.find_first_not_of('0', keep) != std::string::npos;
    }
    if (roundUp && dropped) increment(units);

    // units counts steps of 10^-d: put the point in.
    if (static_cast<int>(units.size()) <= d) units.insert(0, d + 1 - units.size(), '0');
    std::string fixed = units.substr(0, units.size() - d);
    fixed.erase(0, std::min(fixed.find_first_not_of('0'), fixed.size() - 1));
    if (d > 0) fixed += "." + units.substr(units.size() - d);

    std::string text = negative ? "-" : "";
    if (suffix > 0) return text + fixed + kSuffixes[suffix];
    char general[64];
    std::snprintf(general, sizeof general, "%g", std::strtod(fixed.c_str(), nullptr));
    return text + general;
}

std::string abbreviateDouble(double value, int decimals, bool wholeFromTen, bool roundUp) {
    if (!std::isfinite(value)) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    // The shortest form that reads back as the same double: "1.2345e+01".
    char buffer[64];
    auto const result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string const form(buffer, result.ptr);
    std::size_t const e = form.find('e');
    std::string mantissa = form.substr(0, e);
    int exponent = std::atoi(form.c_str() + e + 1);
    if (std::size_t const dot = mantissa.find('.'); dot != std::string::npos) {
        exponent -= static_cast<int>(mantissa.size() - dot - 1);
        mantissa.erase(dot, 1);
    }
    return abbreviateDigits(value < 0, mantissa, exponent, decimals, wholeFromTen, roundUp);
}

} // namespace Morvik::Detail
