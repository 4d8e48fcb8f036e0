// The client's own animation steps of a battle: not requests and not built
// straight from a server event, but queued by the event commands and the
// fight screen. Each holds its fighter weakly and does nothing with one that
// is gone. GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

#include <memory>
#include <string>

class FightUserVO;

// A step in queue "fight", played only while a land battle runs.
class FightCmd : public BaseCmd {
public:
    FightCmd();
    explicit FightCmd(std::string name);
    FightCmd(std::string name, std::shared_ptr<BaseEvent> event);
    bool isActual() override;
};

// Puts the fighter's character in a looping animation ("reserve", "idle");
// a stunned fighter loops its stun instead, a dead one plays no rest loop.
class GotoLoopAnimCmd : public FightCmd {
public:
    static std::shared_ptr<GotoLoopAnimCmd> create(std::weak_ptr<FightUserVO> fighter,
                                                   std::string const& label);
    GotoLoopAnimCmd(std::weak_ptr<FightUserVO> fighter, std::string const& label);
    std::string const& getLabel() const { return label_; }
    void start() override;

private:
    std::weak_ptr<FightUserVO> fighter_;
    std::string label_;
};

// Takes the player's own hp and mp over from an "attackWait"/"attackNow",
// in the order the duel plays (queue "fpair1").
class PersDataSyncCmd : public FightCmd {
public:
    static std::shared_ptr<PersDataSyncCmd> create(std::shared_ptr<BaseEvent> event);
    explicit PersDataSyncCmd(std::shared_ptr<BaseEvent> event);
    void start() override;
};
