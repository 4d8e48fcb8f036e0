// The instruction tokens of script blocks: the input read as a movie (each
// of its blocks listed) and as one block's bytes alone. A listing starts
// with an instruction's name, and its strings are held once each: however
// often a string is pushed, the distinct texts the tokens hold add up to no
// more than the bytes they came from and the instructions' names.

#include "FuzzSupport.h"

#include "platform/swf/abc/AbcTokens.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <set>

namespace {

// Every name of the instruction table together, with room to spare.
constexpr std::size_t kNameBytes = 256 * 16;

void check(swf::AbcBlock const& block, std::size_t sourceBytes) {
    MORVIK_FUZZ_CHECK(block.tokens.empty() ||
                      std::holds_alternative<swf::AbcString>(block.tokens.front()));
    std::set<std::string const*> texts;
    std::size_t held = 0;
    for (swf::AbcToken const& token : block.tokens)
        if (auto const* s = std::get_if<swf::AbcString>(&token))
            if (texts.insert(&s->str()).second) held += s->str().size();
    MORVIK_FUZZ_CHECK(held <= sourceBytes + kNameBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (swf::Ref<swf::MovieDefinition> movie =
            swf::MovieDefinition::create(data, size, "f/fuzz.swf"))
        for (swf::AbcBlock const& block : movie->getAbcBlocks()) check(block, movie->getDataSize());
    check(swf::readAbcTokens(data, size), size);
    return 0;
}
