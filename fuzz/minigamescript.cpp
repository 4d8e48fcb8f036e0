// A mini-game script as the SWF kit lists it: a token list cut into calls and
// every argument read back. Each input byte makes one token (its low three
// bits pick the kind), so the fuzzer reaches the value reader directly.
// Reading never throws, allocates no more arguments than there are tokens
// and stops nesting at the depth limit.

#include "FuzzSupport.h"

#include "gui/windows/minigames/script/MiniGameFunc.h"

#include <cstring>

namespace {

char const* const kMnemonics[] = {"getlocal_0", "getproperty", "game",      "callpropvoid",
                                  "pushint",    "pushbyte",    "pushshort", "pushstring",
                                  "pushnull",   "pushtrue",    "pushfalse", "newarray",
                                  "newobject",  "addGlobal",   "key",       "coerce_a"};

MiniGameTokens fuzzTokens(std::uint8_t const* data, std::size_t size) {
    MiniGameTokens tokens;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t const b = data[i];
        int const high = b >> 3;
        switch (b & 7) {
        case 0:
        case 1: tokens.emplace_back(std::string(kMnemonics[high % 16])); break;
        case 2: tokens.emplace_back(static_cast<std::int32_t>(high) - 4); break;
        case 3: {
            std::int32_t v = 0;
            if (i + 4 < size) {
                std::memcpy(&v, data + i + 1, 4);
                i += 4;
            }
            tokens.emplace_back(v);
            break;
        }
        case 4: tokens.emplace_back(high % 2 == 1); break;
        case 5: tokens.emplace_back(static_cast<std::uint32_t>(high)); break;
        case 6: tokens.emplace_back(static_cast<double>(high) / 2); break;
        default: tokens.emplace_back(std::string(1, static_cast<char>('a' + high % 26))); break;
        }
    }
    return tokens;
}

void touch(MiniGameBrick const& brick) {
    (void)std::visit(miniGameVisitor, brick.value);
    MORVIK_FUZZ_CHECK(std::visit(MiniGameBooleanVisitor{&brick.value}, brick.value) ||
                      brick.value.index() >= 4 ||
                      (std::holds_alternative<double>(brick.value) &&
                       std::get<double>(brick.value) != std::get<double>(brick.value)));
    MORVIK_FUZZ_CHECK(!std::visit(MiniGameLessVisitor{&brick.value}, brick.value));
    MORVIK_FUZZ_CHECK(brick == brick);
    (void)brick.getArray();
    (void)brick.getObjectValue<int>("key");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    MiniGameTokens const tokens = fuzzTokens(data, size);
    MiniGameCalls calls;
    parseMiniGameCalls(tokens, calls);
    MORVIK_FUZZ_CHECK(calls.size() <= tokens.size());
    for (MiniGameFunc const& call : calls) {
        MORVIK_FUZZ_CHECK(call.argumentCount >= 0);
        MORVIK_FUZZ_CHECK(call.arguments.size() == static_cast<std::size_t>(call.argumentCount));
        MORVIK_FUZZ_CHECK(call.arguments.size() <= tokens.size());
        for (MiniGameBrick const& argument : call.arguments) touch(argument);
    }
    return 0;
}
