// A chat picture's "clientData" as the world map reads it (game data): the
// numbers under "mapId:", "x:", "y:" and "clanWar:". Reading never throws,
// and a number read is finite and its key is in the text.

#include "FuzzSupport.h"

#include "gui/windows/map/GUIMap.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    for (char const* key : {"mapId:", "x:", "y:", "clanWar:"})
        if (auto number = GUIMap::readPictureNumber(text, key)) {
            MORVIK_FUZZ_CHECK(std::isfinite(*number));
            MORVIK_FUZZ_CHECK(text.find(key) != std::string::npos);
        }
    return 0;
}
