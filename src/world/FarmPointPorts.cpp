// World's answers to the player's farm-point queries (user/FarmPointPorts.h):
// the farm point and area tables.
#include "user/FarmPointPorts.h"

#include "templates/TemplateRecords.h"
#include "world/World.h"

namespace Morvik::User {

AmfLongMap<FarmPoint> const& getFarmPoints() {
    return World::sharedInstance().getFarmPoints();
}

AmfLongMap<Area> const& getAreas() {
    return World::sharedInstance().getAreas();
}

} // namespace Morvik::User
