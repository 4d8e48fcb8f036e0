// GUIFightEffects: an effect-icon sink of the battle screens (the avatar and
// target panels) that a fighter refreshes when its effects change. The
// screens implement it and bind it to a fighter (setAvatarEffIcons,
// setTrgEffIcons). GL thread.
#pragma once

#include "battle/effects/FightEffects.h"

class GUIFightEffects {
public:
    virtual ~GUIFightEffects() = default;

    // One icon per effect with an item template; clearFirst removes the old
    // icons first.
    virtual void addEffects(FightEffects::Effects const& effects, bool clearFirst) = 0;
    // Refreshes the icons' round counters.
    virtual void onNewRound() = 0;
};
