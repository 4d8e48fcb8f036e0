// Property lists (the sprite sheets' and animations' XML dictionaries) as
// the background worker parses them: every value is a text or a nested
// dictionary.

#include "FuzzSupport.h"

#include "app/files/FileUtils.h"

#include <string>
#include <vector>

namespace {

void walk(Utils::DictionaryPtr const& dictionary, int depth) {
    MORVIK_FUZZ_CHECK(dictionary != nullptr);
    for (auto const& [key, value] : *dictionary) {
        if (auto const* nested = boost::any_cast<Utils::DictionaryPtr>(&value)) {
            walk(*nested, depth + 1);
        } else {
            MORVIK_FUZZ_CHECK(boost::any_cast<std::string>(&value) != nullptr);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    Utils::DictionaryPtr const dictionary = Utils::dictionaryWithData(bytes);
    if (size > 0) walk(dictionary, 0);
    return 0;
}
