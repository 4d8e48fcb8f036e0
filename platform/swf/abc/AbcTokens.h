// The instruction tokens of a movie's script blocks (DoABC): for each block,
// the instructions of its method bodies met while collecting, as mnemonic
// strings followed by their operand tokens, and whether the block names the
// mini-game unit. Collecting starts at an "initproperty game" and stops at a
// "returnvoid" (neither is listed); a "getlex MiniGameUnit_v1" marks the
// block. The mini-game reader cuts the list into calls. Any thread.
//
// The string tokens of a block share their text: every token of the same
// constant-pool string or the same mnemonic holds one copy of it, so a
// string pushed many times costs its bytes once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace swf {

// The text of a string token, shared by every copy of it; immutable.
class AbcString {
public:
    AbcString() = default;
    AbcString(std::string text) : text_(std::make_shared<std::string const>(std::move(text))) {}
    AbcString(char const* text) : AbcString(std::string(text)) {}

    std::string const& str() const { return text_ ? *text_ : empty(); }
    operator std::string const&() const { return str(); }

    friend bool operator==(AbcString const& a, AbcString const& b) { return a.str() == b.str(); }
    friend bool operator==(AbcString const& a, std::string const& b) { return a.str() == b; }
    friend bool operator==(AbcString const& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(AbcString const& a, char const* b) { return a.str() == b; }
    // Byte-wise order, also against plain text, so a map keyed by shared
    // texts finds a key given as a std::string (with std::less<>).
    friend bool operator<(AbcString const& a, AbcString const& b) { return a.str() < b.str(); }
    friend bool operator<(AbcString const& a, std::string const& b) { return a.str() < b; }
    friend bool operator<(std::string const& a, AbcString const& b) { return a < b.str(); }
    friend bool operator<(AbcString const& a, char const* b) { return a.str() < b; }
    friend bool operator<(char const* a, AbcString const& b) { return a < b.str(); }
    friend bool operator<(AbcString const& a, std::string_view b) { return a.str() < b; }
    friend bool operator<(std::string_view a, AbcString const& b) { return a < b.str(); }

private:
    static std::string const& empty();

    std::shared_ptr<std::string const> text_;
};

using AbcToken = std::variant<bool, AbcString, std::int32_t, std::uint32_t, double>;

struct AbcBlock {
    std::string name; // the DoABC tag's name; empty for the old tag
    std::vector<AbcToken> tokens;
    bool miniGame = false;
};

// Reads one block's bytes (after the tag's flags and name). A block cut
// short keeps the tokens of the bodies read so far; an unknown instruction
// ends its body. The list holds at most `maxTokens`: it ends before the
// first instruction that would pass them (a whole instruction, so the list
// reads as a script that returned there).
AbcBlock readAbcTokens(std::uint8_t const* data, std::size_t size, std::string name = {},
                       std::size_t maxTokens = SIZE_MAX);

} // namespace swf
