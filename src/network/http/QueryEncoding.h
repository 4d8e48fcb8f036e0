// Percent-encoding of the query part of an address whose query may hold raw
// text (spaces, Cyrillic letters, punctuation), so the result can be
// requested as it stands. The part before the "?" is never changed. No
// state; any thread.
#pragma once

#include <string>

namespace Morvik::Network::Detail {

// Every kept name=value pair has its name and value encoded byte by byte
// (letters, digits and "-./_~" stay); tokens that are not one name=value
// pair are dropped, and so is the "?" when no pair is left.
std::string getUriWithEncodedQuery(std::string const& uri);

} // namespace Morvik::Network::Detail
