// The client data of a location (the Area record's "clientData"): short
// lines of key-value items, each ending at "}", as in
// "{type:swf,src:7,x:10,y:20}{type:focus,focusPointX:300,focusPointY:200}".
// "swf" lines place an animated object, "focus" lines aim the camera; other
// types are ignored. The text comes from the game data: the cutting is
// linear in its length and numbers saturate at the ends of int. Any thread;
// pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvik::Area {

struct ClientDataLine {
    std::string type; // the trimmed "type:" value
    std::string text; // the whole line, without its "}"
};

std::vector<ClientDataLine> splitClientData(std::string_view text);
// A focus line's point ("focusPointX:", "focusPointY:"); empty unless both
// are given.
std::optional<std::pair<int, int>> focusPoint(std::string const& line);
// A sub-area's "size" ("w,h" in SWF units); empty unless there are exactly
// two parts.
std::optional<std::pair<int, int>> subAreaSize(std::string const& size);

} // namespace Morvik::Area
