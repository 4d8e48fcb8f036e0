// World's searches over the mount tables: the mount and dragon-form effect
// offsets by label.
#include "world/World.h"

#include "templates/TemplateRecords.h"

MountEffectOffset const* World::getMountEffectOffset(std::string const& animLabel,
                                                     int gender) const {
    for (auto const& [id, offset] : getMountEffectsOffset())
        if (offset.getGender() == gender && offset.getAnimLabel() == animLabel) return &offset;
    return nullptr;
}

DragonformEffectOffset const* World::getDragonformEffectOffset(std::string const& animLabel) const {
    for (auto const& [id, offset] : getDragonformEffectsOffset())
        if (offset.getAnimLabel() == animLabel) return &offset;
    return nullptr;
}
