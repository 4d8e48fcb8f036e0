// Arena packages (a tar with the atlas, its frame list and "arena.xml"):
// a package lacking a member or the "Arena" root is refused and leaves the
// result as it was; a read one holds an atlas, a finite non-negative size
// and finite layer positions, and no more layers than its bytes can spell.

#include "FuzzSupport.h"

#include "fight/scene/ArenaPackage.h"
#include "platform/base/FileUtils.h"

#include <cmath>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto bytes = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    ArenaPackage package;
    package.layout.width = -1;
    if (!readArenaPackage(bytes, package)) {
        MORVIK_FUZZ_CHECK(package.layout.width == -1 && !package.atlas);
        return 0;
    }
    MORVIK_FUZZ_CHECK(package.atlas != nullptr);
    for (float side : {package.layout.width, package.layout.height})
        MORVIK_FUZZ_CHECK(std::isfinite(side) && side >= 0);
    // "<Layer/>" is 8 bytes.
    MORVIK_FUZZ_CHECK(package.layout.layers.size() <= size / 8);
    for (auto const& layer : package.layout.layers)
        for (float value : {layer.x, layer.y, layer.anchorX, layer.anchorY})
            MORVIK_FUZZ_CHECK(std::isfinite(value));
    return 0;
}
