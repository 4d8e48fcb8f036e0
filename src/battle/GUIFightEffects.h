// GUIFightEffects: an effect-icon sink of the battle screens (the avatar and
// target panels) that a fighter refreshes when its effects change. The
// screens implement it and bind it to a fighter (setAvatarEffIcons,
// setTrgEffIcons). GUIEffectsListListener hears every effect such a sink
// shows, changes and lets go (the buffs list follows a fighter's effects
// through it). GL thread.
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

class GUIEffectsListListener {
public:
    virtual ~GUIEffectsListListener() = default;

    virtual void onAddEffect(FightEffectVO const& effect) = 0;
    virtual void onDropEffect(FightEffectVO const& effect) = 0;
    virtual void onChangeEffect(FightEffectVO const& effect) = 0;
};
