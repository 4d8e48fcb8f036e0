// The instruction tokens of a movie's script blocks (DoABC): for each block,
// the instructions of its method bodies met while collecting, as mnemonic
// strings followed by their operand tokens, and whether the block names the
// mini-game unit. Collecting starts at an "initproperty game" and stops at a
// "returnvoid" (neither is listed); a "getlex MiniGameUnit_v1" marks the
// block. The mini-game reader cuts the list into calls. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace swf {

using AbcToken = std::variant<bool, std::string, std::int32_t, std::uint32_t, double>;

struct AbcBlock {
    std::string name; // the DoABC tag's name; empty for the old tag
    std::vector<AbcToken> tokens;
    bool miniGame = false;
};

// Reads one block's bytes (after the tag's flags and name). A block cut
// short keeps the tokens of the bodies read so far; an unknown instruction
// ends its body.
AbcBlock readAbcTokens(std::uint8_t const* data, std::size_t size, std::string name = {});

} // namespace swf
