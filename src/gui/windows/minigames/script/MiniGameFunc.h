// MiniGameFunc: one declaration call of a mini-game script (the called name
// and its literal arguments), rebuilt from the instruction tokens the SWF kit
// lists for a content-class constructor. The movie is downloaded, so reading
// checks every count against the tokens left, never reads before the first
// token and stops nesting at kMiniGameMaxDepth; a value that does not match
// the format reads as null. The format's 16-bit argument count bounds all
// the values of a call: its arguments with every array element and object
// key and value within them (kMiniGameMaxValues). Texts are shared with the
// tokens, never copied. Read at game start and on replay. Any thread.
#pragma once

#include "gui/windows/minigames/script/MiniGameBrick.h"

#include "platform/swf/abc/AbcTokens.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

using MiniGameTokens = std::vector<swf::AbcToken>;

inline constexpr int kMiniGameMaxDepth = 64;
inline constexpr std::size_t kMiniGameMaxValues = 32767;

struct MiniGameFunc {
    MiniGameFunc() = default;
    // Reads the call whose tokens are [first, last] of the list, backwards
    // from its last token (the count of "callpropvoid").
    MiniGameFunc(MiniGameTokens const& tokens, std::size_t first, std::size_t last);

    MiniGameString name;
    std::int16_t argumentCount = 0;
    std::vector<MiniGameBrick> arguments;
};

// The calls read so far; a deque, so that registered objects pointing into a
// call's arguments stay put while calls are appended.
using MiniGameCalls = std::deque<MiniGameFunc>;

// Cuts the token list at each "getlocal_0" "getproperty" "game" and appends
// every call to the list, in order; tokens before the first marker belong to
// no call.
void parseMiniGameCalls(MiniGameTokens const& tokens, MiniGameCalls& calls);

// Reads one value ending at tokens[at], moving backwards: on return `at` is
// the index of the token before the value (or one past the walk's floor when
// it reached `floor`). Tokens below `floor` are never read. False on a value
// that does not match the format; the brick is then left as it was read.
// `valuesLeft` is what the call may still read: each value read (elements,
// keys and values included) takes one, and an array or object claiming more
// than is left fails.
bool parseBrick(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                MiniGameBrick& brick, std::size_t& valuesLeft, int depth = 0);
bool parseBrick(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                MiniGameBrick& brick, int depth = 0);
