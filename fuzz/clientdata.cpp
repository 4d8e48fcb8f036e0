// A location's client data and a sub-area's size (game data): the text is
// cut into lines at "}" as the location screen does, each line's type and
// focus point read, and the size split at ",". Cutting never throws, ends
// with every byte of the text in some line, and no line is longer than the
// text; a focus point or size needs both its numbers.

#include "FuzzSupport.h"

#include "area/scene/AreaClientData.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const text(reinterpret_cast<char const*>(data), size);
    auto const lines = Morvik::Area::splitClientData(text);
    std::size_t consumed = 0;
    for (auto const& line : lines) {
        MORVIK_FUZZ_CHECK(line.text.size() <= size);
        MORVIK_FUZZ_CHECK(line.type.size() <= line.text.size());
        consumed += line.text.size() + 1;
        if (auto point = Morvik::Area::focusPoint(line.text))
            MORVIK_FUZZ_CHECK(line.text.find("focusPointX:") != std::string::npos &&
                              line.text.find("focusPointY:") != std::string::npos);
    }
    // Every line but the last one ended at a "}" that is not kept.
    MORVIK_FUZZ_CHECK(consumed >= size && consumed <= size + 1);
    if (auto parts = Morvik::Area::subAreaSize(std::string(text)))
        MORVIK_FUZZ_CHECK(text.find(',') != std::string_view::npos);
    return 0;
}
