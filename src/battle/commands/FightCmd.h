// FightCmd: the base of the client's own animation steps of a land battle
// (loading the arena and the characters, escapes, loops, a mount's death,
// the player's hp and mp taken over). It sits in queue "fight" and is played
// only while the battle runs: a step made or reached outside one is dropped.
// GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

#include <memory>
#include <string>

class FightUserVO;

class FightCmd : public BaseCmd {
public:
    FightCmd();
    explicit FightCmd(std::string name);
    FightCmd(std::string name, std::shared_ptr<BaseEvent> event);
    bool isActual() override;

    // "<label> (id=<id> lvl=<level>)" for the log; the bare label without
    // the fighter.
    static std::string fighterName(char const* label, std::shared_ptr<FightUserVO> const& user);
};
