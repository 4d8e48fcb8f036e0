// AttackBotRoutine: how the player attacks a monster of the location. GL
// thread.
#pragma once

#include <string>

class AttackBotRoutine {
public:
    // Through the monster's area link when it has one (the location scene's
    // processAreaLink with empty data), else joining the fight it is in,
    // else attacking it alone.
    static void performAttack(std::string const& fightId, int monsterId, int areaLinkId);
};
