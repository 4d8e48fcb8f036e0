// A location's zones file, as the resource manager hands it to the location
// map: one AMF3 value whose "masks" hold the encoded zones. Each zone builds
// a monster's walking grid. A zone whose grid cannot be built stays
// uninitialised; a built grid's start cell is walkable or the first cell,
// every cell centre lies at a finite point, and no cell is read off the grid.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "area/map/BotZone.h"
#include "messages/records/AreaRecords.h"

#include <climits>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > std::size_t(INT_MAX)) return 0;
    core::Amf value;
    if (value.decode(reinterpret_cast<char const*>(data), int(size)) < 0) return 0;
    AreaZones const zones(value);
    for (auto const& [name, zone] : zones) {
        BotZone grid;
        grid.initFromTemplate(zone);
        if (!grid.isInit()) continue;
        int const columns = grid.getColumns(), rows = grid.getRows();
        MORVIK_FUZZ_CHECK(columns > 0 && rows > 0);
        MORVIK_FUZZ_CHECK(grid.getStartColumn() >= 0 && grid.getStartColumn() < columns);
        MORVIK_FUZZ_CHECK(grid.getStartRow() >= 0 && grid.getStartRow() < rows);
        MORVIK_FUZZ_CHECK(grid.getFieldID(columns, 0) == 0 && grid.getFieldID(0, rows) == 0);
        for (int c : {0, columns - 1})
            for (int r : {0, rows - 1}) {
                engine::Point const p = grid.getAlignPosition(c, r, columns - 1 - c, r, 0.5f);
                MORVIK_FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y));
                (void)grid.getFieldID(c, r);
            }
    }
    return 0;
}
