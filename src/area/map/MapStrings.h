// Reading the map-object strings of the game data: the short key-value texts
// ({type:swf,src:12,x:340,y:510}) that configure every object placed on a
// location. A key's value runs to the first of the stop characters; numbers
// read as the standard conversions read them (a numeric prefix counts, text
// gives 0), but saturate at the ends of int rather than wrap, and a real that
// is not finite is refused, so no string from the data can overflow or place
// an object at infinity. Any thread; pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MapStrings {

// Stop characters of every lookup in the location scene, and the order the
// lookup of an object by link data passes them in.
inline constexpr char kStops[] = ",{}\n";
inline constexpr char kLinkDataStops[] = "{},\n";

std::string value(std::string const& text, std::string const& key);
std::string trimmedValue(std::string const& text, std::string const& key);
// Whether value() finds the key at all (its value may still be empty): the
// key's text anywhere in the string, as the lookup matches it.
bool hasKey(std::string const& text, std::string const& key);

// atoi/atol: optional white space, a sign, decimal digits; 0 without any.
int toInt(std::string_view text);
// atof: the numeric prefix, 0 without one; empty when it is not finite
// ("inf", "nan", 1e999).
std::optional<double> toReal(std::string_view text);
// toReal, also empty outside the range of float.
std::optional<float> toFloat(std::string_view text);

} // namespace MapStrings
