// Reading the arguments of game tags. Arguments come from server and
// template texts, so every number is read without overflow: a reading past
// the int range stops at its end. Entities of escaped outside text are
// decoded first, as an argument used as data means what it shows. Any
// thread.
#pragma once

#include <string>
#include <vector>

namespace RichText {

// The argument at that index (0 first); empty when there is none.
std::string const& argAt(std::vector<std::string> const& args, std::size_t index);
// Decoded and trimmed of white space.
std::string dataArg(std::string const& arg);
// As atoi: leading white space, an optional sign, the digits up to the first
// other byte; 0 for none; clamped to the int range.
int readInt(std::string const& arg);
// The whole argument an optional sign and decimal digits within the int
// range, else 0: a blank anywhere gives 0.
int readIntStrict(std::string const& arg);
// As atof, the fraction dropped, clamped to the int range; NaN gives 0.
int readIntOfReal(std::string const& arg);
// As atof, in single precision; 0 for no number.
float readFloat(std::string const& arg);
// Every byte outside the unreserved set of RFC 3986 as %XX: a value placed
// into an address pattern stays one value.
std::string percentEncode(std::string const& value);

} // namespace RichText
