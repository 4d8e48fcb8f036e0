// A readable text of a value from outside whose size the value cannot choose:
// what the player sees of a failed reply's "error". Amf::dump writes every
// copy that the AMF references of a message made in full and indents each
// level, so a reply of a kilobyte can dump to tens of megabytes; this dump
// writes the same text, but at most `limit` bytes, and an array met again
// (equal to one already written in full, as references make them) only once:
// its first place is marked "&N " and every later one reads "*N". A text cut
// at the limit ends in "…" and never splits a character. The work is bounded
// by the limit, not by the value. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

class Amf;

std::string dumpBounded(Amf const& value, std::size_t limit);

// `text` when it holds at most `limit` bytes; else its longest start that,
// with "…" after it, does, cut between characters.
std::string cutToBound(std::string_view text, std::size_t limit);

} // namespace core
