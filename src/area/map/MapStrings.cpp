/*
 * Looks up the text of a key in a map-object string and turns such text into numbers that stay in
 * range. The lookups go through Utils::parseString; the conversions work on any text handed to
 * them, and toFloat builds on toReal. They share no state.
 */
#include "area/map/MapStrings.h"

#include "app/text/Utils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace MapStrings {

std::string value(std::string const& text, std::string const& key) {
    return Utils::parseString(text, key, kStops);
}

std::string trimmedValue(std::string const& text, std::string const& key) {
    std::string v = value(text, key);
    Utils::trim(v);
    return v;
}

bool hasKey(std::string const& text, std::string const& key) {
    return text.find(key) != std::string::npos;
}

namespace {

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

int toInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // With this cap the next digit gives at most 21474836489, which long long holds. The cap
        // lies one above INT_MAX so that -2147483648 still comes out exact; without a minus sign
        // it ends as INT_MAX below.
        if (magnitude > 1LL + INT_MAX) magnitude = 1LL + INT_MAX; // saturated; stays small
    }
    long long const v = negative ? -magnitude : magnitude;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::optional<double> toReal(std::string_view text) {
    // strtod wants a terminated string; values are short.
    std::string const owned(text);
    char const* begin = owned.c_str();
    char* end = nullptr;
    double const v = std::strtod(begin, &end);
    if (end == begin) return 0.0; // no number: 0, as atof gives
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<float> toFloat(std::string_view text) {
    std::optional<double> const v = toReal(text);
    // The range is tested while the value is still a double, since converting one beyond float's
    // range is undefined.
    if (!v || std::fabs(*v) > double(std::numeric_limits<float>::max())) return std::nullopt;
    return float(*v);
}

} // namespace MapStrings
