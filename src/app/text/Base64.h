// Base64 in the standard alphabet ("A"-"Z", "a"-"z", "0"-"9", "+", "/"),
// padded with "=" and without line breaks: the form the game server keeps
// the player's stored settings in. The decoder is strict, as its text comes
// from the server: any other character, a missing or misplaced pad, a length
// that is not a multiple of four or non-zero bits left in the last group make
// it fail. Free of state; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string encode(std::string_view bytes);
// The bytes, or nothing when the text is not strict Base64.
std::optional<std::string> decode(std::string_view text);

} // namespace Base64
