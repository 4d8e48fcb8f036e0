// What the player's farm-point queries read of World's tables beyond the
// record lookups (messages/RecordLookups.h) and the value-object ports: the
// whole farm point table and the whole area table, each walked in id order.
// World sits at the same level and owns the player, so it answers these
// (world/FarmPointPorts.cpp). A reference stays valid until its table is
// loaded again: use it at once. GL thread.
#pragma once

template <class T> class AmfLongMap;
class Area;
class FarmPoint;

namespace Morvik::User {

// World::getFarmPoints and World::getAreas; empty before the first load.
AmfLongMap<FarmPoint> const& getFarmPoints();
AmfLongMap<Area> const& getAreas();

} // namespace Morvik::User
