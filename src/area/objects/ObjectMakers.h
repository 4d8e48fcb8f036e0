// The rows of the location map's maker tables for the kinds of objects
// beside the plain SWF one: monsters ("bot"), parts of the location movie
// ("map"), buttons ("button"), the statues of Evt 146, the server's
// monsters of Evt 280 and 281, and the farm and clan-war points. GL thread.
#pragma once

#include "area/map/AreaMap.h"

#include <map>
#include <string>

namespace Morvik::Area {

void addObjectRows(std::map<std::string, AreaMap::LinkObjectMaker>& rows);
void addServerObjectMakers(AreaMap::ServerObjectMakers& makers);
// The monster's zones: at once when the map holds them, else once read.
void giveZones(AreaMap& map, MapObject& monster);

} // namespace Morvik::Area
