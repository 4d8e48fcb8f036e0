/*
 * Cuts a location's client data into typed lines and reads number pairs from them, giving an empty
 * optional rather than a default when a pair is incomplete.
 */
#include "area/scene/AreaClientData.h"

#include "app/text/Utils.h"
#include "area/map/MapStrings.h"

namespace Morvik::Area {

std::vector<ClientDataLine> splitClientData(std::string_view text) {
    std::vector<ClientDataLine> lines;
    while (!text.empty()) {
        ClientDataLine line;
        // The cut also shortens the remaining text, which is what ends the loop.
        line.text = Utils::cutLine(text, '}');
        line.type = MapStrings::trimmedValue(line.text, "type:");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::pair<int, int>> focusPoint(std::string const& line) {
    std::string const x = MapStrings::value(line, "focusPointX:");
    std::string const y = MapStrings::value(line, "focusPointY:");
    if (x.empty() || y.empty()) return std::nullopt;
    return std::pair{MapStrings::toInt(x), MapStrings::toInt(y)};
}

std::optional<std::pair<int, int>> subAreaSize(std::string const& size) {
    std::size_t const comma = size.find(',');
    // "800,600" has one comma and gives 800 and 600; "800" has none and "800,600,1" has two, so
    // both give an empty result.
    if (comma == std::string::npos || size.find(',', comma + 1) != std::string::npos)
        return std::nullopt;
    return std::pair{MapStrings::toInt(std::string_view(size).substr(0, comma)),
                     MapStrings::toInt(std::string_view(size).substr(comma + 1))};
}

} // namespace Morvik::Area
