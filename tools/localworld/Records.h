// The local world's tables are data: one JSON file of records per table,
// read at start and turned into AMF values with the client's own encoder.
// Strings may name the world's address as "{web}" (host and port of its
// HTTPS server), "{host}" (its address) or "{tcp}" (its game channel port),
// the version of its newest table as "{tables}", and a game session's
// character as "{uid}", "{nick}", "{level}", "{kind}" and "{gender}", filled
// in when the world knows them.
#pragma once

#include "amf/Amf.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace localworld {

using Variables = std::map<std::string, std::string>;

// Objects become keyed arrays, arrays dense ones; a whole number in the
// 32-bit range an integer, any other number a double. A string that is
// exactly "{name}" of a variable holding digits becomes that integer.
core::Amf toAmf(nlohmann::json const& value, Variables const& variables = {});

// The file's records; throws std::runtime_error on a missing or malformed file.
nlohmann::json readRecords(std::filesystem::path const& file);

// "a=1&b=2" (a form body or a query; ';' for a cookie header) as its pairs,
// percent-decoded, '+' read as a blank; a later name replaces an earlier
// one, an item without '=' is skipped. Linear in the text's length.
std::map<std::string, std::string> parsePairs(std::string const& text, char separator);

// A message's field as a whole number: an integer, a double, or a string of
// digits (as some commands send ids); 0 for anything else or none.
int wholeIn(core::Amf const& message, char const* field);
// A record's value as a whole number the same way: an integer or a string
// of digits (a table's key, id, price or count); 0 for anything else.
int wholeOf(nlohmann::json const& value);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF): text the world keeps in its JSON files must
// be, or writing them fails. Linear in the text's length.
bool isUtf8(std::string const& text);

// The bytes as lower-case hex digits, two a byte.
std::string hex(unsigned char const* data, std::size_t size);

std::string encode(core::Amf const& value);
// False unless the bytes hold exactly one AMF3 value.
bool decode(std::string const& bytes, core::Amf& value);

} // namespace localworld
