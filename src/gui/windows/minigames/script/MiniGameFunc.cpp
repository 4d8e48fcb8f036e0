/*
 * Turns a flat token list into call records in two steps: parseMiniGameCalls scans forward for the
 * markers, and the MiniGameFunc constructor walks each cut range from its last token down.
 * parseBrick reads one value and hands arrays and objects to helpers that call it again one level
 * deeper. The walks of one call share two running values passed by reference: the cursor `at`,
 * which moves down as tokens are consumed, and valuesLeft, which limits how many values are read.
 * Going backwards is needed because a count follows the values it covers.
 */
#include "gui/windows/minigames/script/MiniGameFunc.h"

#include <algorithm>
#include <limits>

namespace {

swf::AbcString const* miniGameText(MiniGameTokens const& tokens, std::ptrdiff_t at,
                                   std::size_t floor) {
    // The cursor is signed because it can pass the start of the list: at -1 this returns before
    // the cast to an unsigned index. The upper end is not checked, so callers keep `at` below the
    // size.
    if (at < static_cast<std::ptrdiff_t>(floor)) return nullptr;
    return std::get_if<swf::AbcString>(&tokens[static_cast<std::size_t>(at)]);
}

bool miniGameIs(MiniGameTokens const& tokens, std::ptrdiff_t at, std::size_t floor,
                char const* text) {
    swf::AbcString const* s = miniGameText(tokens, at, floor);
    return s && *s == text;
}

// Tokens from the floor up to and including `at`.
std::ptrdiff_t miniGameLeft(std::size_t floor, std::ptrdiff_t at) {
    // Zero or less once the cursor has passed the floor; floor 2 and at 5 give 4.
    return at - static_cast<std::ptrdiff_t>(floor) + 1;
}

bool parseMiniGameArray(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                        int count, MiniGameArray& array, std::size_t& valuesLeft, int depth) {
    // Each element takes at least one token, so a count beyond the tokens
    // left is a lie; and element i leaves the i tokens below it to the
    // elements before it, so an array nested in an element is checked
    // against what is left to it, not to the whole level. The elements are
    // kept as they are read (last first), none ahead of it.
    if (count < 1 || count > miniGameLeft(floor, at) ||
        static_cast<std::size_t>(count) > valuesLeft)
        return false;
    bool ok = true;
    for (int i = count - 1; i >= 0 && ok; --i) {
        array.emplace_back();
        ok = parseBrick(tokens, floor + static_cast<std::size_t>(i), at, array.back(), valuesLeft,
                        depth);
    }
    // Runs after a failure too, so what was read, the failed element included, is handed over in
    // script order.
    std::reverse(array.begin(), array.end());
    return ok;
}

bool parseMiniGameObject(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                         int count, MiniGameObject& object, std::size_t& valuesLeft, int depth) {
    // A pair takes at least two tokens and two values, so both limits are halved: 7 tokens left
    // allow at most 3 pairs.
    if (count < 1 || count > miniGameLeft(floor, at) / 2 ||
        static_cast<std::size_t>(count) > valuesLeft / 2)
        return false;
    bool keyRead = false;
    for (int i = count - 1; i >= 0; --i) {
        MiniGameBrick value;
        if (!parseBrick(tokens, floor, at, value, valuesLeft, depth)) return false;
        MiniGameBrick key;
        // The key lies before its value, so a backward walk meets it second. A key that reads well
        // but is not text ends the object early, keeping the pairs gathered so far.
        keyRead = parseBrick(tokens, floor, at, key, valuesLeft, depth);
        auto const* name = std::get_if<MiniGameString>(&key.value);
        if (key.type != MiniGameBrick::String || !name) break;
        // Read backwards, so the later assignment is the earlier occurrence.
        object.insert_or_assign(*name, std::move(value));
    }
    return keyRead;
}

} // namespace

bool parseBrick(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                MiniGameBrick& brick, int depth) {
    std::size_t valuesLeft = kMiniGameMaxValues;
    return parseBrick(tokens, floor, at, brick, valuesLeft, depth);
}

bool parseBrick(MiniGameTokens const& tokens, std::size_t floor, std::ptrdiff_t& at,
                MiniGameBrick& brick, std::size_t& valuesLeft, int depth) {
    if (at < static_cast<std::ptrdiff_t>(floor) || depth >= kMiniGameMaxDepth || valuesLeft == 0)
        return false;
    // Taken before the token is looked at, so a value that fails to match costs one as well.
    --valuesLeft;
    swf::AbcToken const& current = tokens[static_cast<std::size_t>(at)];
    if (auto const* n = std::get_if<std::int32_t>(&current)) {
        swf::AbcString const* before = miniGameText(tokens, at - 1, floor);
        if (!before) {
            at -= 1;
            return false;
        }
        // A number follows its instruction: with at on the 5 of "pushbyte" 5, both tokens are
        // consumed. For newarray and newobject the number is the count, and the last element ends
        // at the new position.
        at -= 2;
        if (*before == "pushint" || *before == "pushbyte" || *before == "pushshort") {
            brick = MiniGameBrick(*n, MiniGameBrick::Integer);
            return true;
        }
        if (*before == "newarray") {
            MiniGameArray array;
            bool const ok = parseMiniGameArray(tokens, floor, at, *n, array, valuesLeft, depth + 1);
            brick = MiniGameBrick(std::move(array), MiniGameBrick::Array);
            return ok;
        }
        if (*before == "newobject") {
            MiniGameObject object;
            bool const ok =
                parseMiniGameObject(tokens, floor, at, *n, object, valuesLeft, depth + 1);
            brick = MiniGameBrick(std::move(object), MiniGameBrick::Object);
            return ok;
        }
        return false;
    }
    auto const* s = std::get_if<swf::AbcString>(&current);
    if (!s) {
        at -= 1;
        return false;
    }
    // These instructions have no operand and take one token, where "pushstring" and its text take
    // two.
    if (*s == "pushnull" || *s == "pushtrue" || *s == "pushfalse") {
        at -= 1;
        brick = *s == "pushnull" ? MiniGameBrick()
                                 : MiniGameBrick(*s == "pushtrue", MiniGameBrick::Boolean);
        return true;
    }
    bool const pushed = miniGameIs(tokens, at - 1, floor, "pushstring");
    at -= pushed ? 2 : 1;
    if (!pushed) return false;
    brick = MiniGameBrick(*s, MiniGameBrick::String); // shares the token's text
    return true;
}

MiniGameFunc::MiniGameFunc(MiniGameTokens const& tokens, std::size_t first, std::size_t last) {
    if (last >= tokens.size() || last < first) return;
    auto at = static_cast<std::ptrdiff_t>(last);
    int count = 0;
    if (auto const* n = std::get_if<std::int32_t>(&tokens[last])) count = *n;
    // A call ends with "callpropvoid", the name and the count, so three steps down reach the last
    // argument. For pushstring, a, pushbyte, 5, callpropvoid, setState, 2 the count is 2 and the
    // loop below reads 5, then a.
    --at;
    if (swf::AbcString const* s = miniGameText(tokens, at, first)) name = *s;
    --at;
    if (miniGameIs(tokens, at, first, "callpropvoid")) --at;
    // Each argument takes at least one token: a count past the tokens left
    // (or past the format's 16 bits) reads as a call without arguments.
    if (count < 0 || count > std::numeric_limits<std::int16_t>::max() ||
        count > std::max<std::ptrdiff_t>(miniGameLeft(first, at), 0))
        count = 0;
    argumentCount = static_cast<std::int16_t>(count);
    arguments.resize(static_cast<std::size_t>(count));
    std::size_t valuesLeft = kMiniGameMaxValues;
    for (int i = count - 1; i >= 0; --i) {
        MiniGameBrick& argument = arguments[static_cast<std::size_t>(i)];
        // A failed value becomes null and the loop goes on from where the cursor was left; the
        // allowance is shared by all arguments.
        if (!parseBrick(tokens, first, at, argument, valuesLeft)) argument = MiniGameBrick();
    }
}

void parseMiniGameCalls(MiniGameTokens const& tokens, MiniGameCalls& calls) {
    auto isText = [&](std::size_t i, char const* text) {
        auto const* s = std::get_if<swf::AbcString>(&tokens[i]);
        return s && *s == text;
    };
    bool started = false;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i + 2 < tokens.size()) {
        if (!isText(i, "getlocal_0")) {
            ++i;
            continue;
        }
        if (!isText(i + 1, "getproperty")) {
            i += 2;
            continue;
        }
        if (!isText(i + 2, "game")) {
            i += 2;
            continue;
        }
        if (started && i > start) calls.emplace_back(tokens, start, i - 1);
        started = true;
        start = i + 2;
        i += 3;
    }
    // No marker follows the last call, so the end of the list closes it. A list without any marker
    // is read whole as one call.
    if (!tokens.empty()) calls.emplace_back(tokens, started ? start : 0, tokens.size() - 1);
}
