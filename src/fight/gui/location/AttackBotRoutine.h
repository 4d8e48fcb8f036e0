// AttackBotRoutine: how the player attacks a monster of the location, from
// its panel or from the location scene: after a warning when his health is
// low (the message window's "Да" attacks), through the monster's area link
// when it guards a passage (the location scene's processAreaLink with empty
// data), else joining the fight it is in, else attacking it alone. Every
// attack closes the location's panels and object dialog. GL thread.
#pragma once

#include <string>

class AttackBotRoutine {
public:
    static void performAttack(std::string const& fightId, int botId, int areaLinkId);
    static void attackBot(std::string const& fightId, int botId, int areaLinkId);
};
