// Catacomb maps from the game data: the input is one AMF3 value read as a
// catacomb map record (width, height and stamp from data, any sizes). Every
// cell read stays inside the stamp, a cell off the grid never connects, and
// removing the "\r\n" pairs never lengthens the stamp.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "templates/MapTemplates.h"
#include "world/CatacombMapsVO.h"

#include <climits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf value;
    if (value.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;
    CatacombMap const record(value);
    CatacombMapsVO map;
    map.deserialize(record);
    MORVIK_FUZZ_CHECK(map.getMapStamp().size() <= record.get<"mapStamp">().size());

    int const width = map.getWidth();
    int const height = map.getHeight();
    // The corners and the ends of the int range, then a bounded walk.
    auto const clamp = [](long long v) {
        return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
    };
    int const probes[] = {INT_MIN,
                          -1,
                          0,
                          1,
                          clamp(static_cast<long long>(width) - 1),
                          width,
                          clamp(static_cast<long long>(height) - 1),
                          height,
                          INT_MAX};
    for (int x : probes) {
        for (int y : probes) {
            static_cast<void>(map.getElement(x, y));
            static_cast<void>(map.getCellPassability(x, y));
            for (int d : {-1, 1}) {
                bool const sideways = map.getNeighbors(x, y, d, 0);
                bool const upDown = map.getNeighbors(x, y, 0, d);
                long long const nx = static_cast<long long>(x) + d;
                long long const ny = static_cast<long long>(y) + d;
                if (nx < 0 || nx >= width) MORVIK_FUZZ_CHECK(!sideways);
                if (ny < 0 || ny >= height) MORVIK_FUZZ_CHECK(!upDown);
            }
        }
    }
    for (int y = 0; y < height && y < 64; ++y)
        for (int x = 0; x < width && x < 64; ++x) {
            static_cast<void>(map.getLeftNeighbors(x, y));
            static_cast<void>(map.getBottomNeighbors(x, y));
        }
    return 0;
}
