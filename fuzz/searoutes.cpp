// A map's sea route text (game data, "seaRoutesJson") read into the route
// table and every route of it read as the ship layer does: reading never
// throws, nothing deeper or longer than the bounds is kept, reversing a
// route twice gives it back.

#include "FuzzSupport.h"

#include "gui/windows/map/MapPathData.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string_view const text(reinterpret_cast<char const*>(data), size);
    MapPathData table;
    table.setData(text);
    if (size > MapPathData::kMaxTextSize) MORVIK_FUZZ_CHECK(table.getRoutes().empty());
    for (auto const& [key, value] : table.getRoutes()) {
        BezierCL route(value);
        BezierCL twice = route;
        twice.reverseRoute();
        twice.reverseRoute();
        MORVIK_FUZZ_CHECK(twice.getPathes().size() == route.getPathes().size());
        MORVIK_FUZZ_CHECK(!twice.getIsReverse());
        for (std::size_t i = 0; i < route.getPathes().size(); ++i)
            MORVIK_FUZZ_CHECK(twice.getPathes()[i].getStartPoint() ==
                              route.getPathes()[i].getStartPoint());
    }
    return 0;
}
