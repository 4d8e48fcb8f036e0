// The animated steps of a sea-battle round, queued by SeaFightModel::newRound
// in "seafight" (and in "main" on the battle's last round, so that the main
// queue waits for the end too): one SeaFightFireCmd a shot, then one
// SeaFightRoundFinishCmd. Each holds its queues until it ends and ends by
// itself 3 s after its start at the latest. GL thread.
#pragma once

#include "amf/Amf.h"
#include "battle/commands/BaseCmd.h"

#include <memory>
#include <string>

// A shot: the gun fires, 0.45 s later it lands (a hit with its damage number,
// hit points and holes, a shield, or a miss), and 2 s after that it ends. A
// shot started before the scene is ready waits for Evt 269; one started after
// the battle has finished is dropped.
class SeaFightFireCmd : public GameCmd, public EventListener {
public:
    static constexpr float kLandAfter = 0.45f;
    static constexpr float kShownFor = 2.0f;

    static std::shared_ptr<SeaFightFireCmd> create(core::Amf const& shot, int team);
    SeaFightFireCmd(core::Amf const& shot, int team);
    ~SeaFightFireCmd() override;

    void start() override;
    void execute() override { GameCmd::execute(); }
    void update(float dt) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    void playRound();
    void action();
    void playShootResultSound(std::string const& title);

    bool getPlaying() const { return playing_; }
    bool getActionDone() const { return actionDone_; }

private:
    core::Amf shot_;
    int shooterTeam_ = 0;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    bool actionDone_ = false;
    bool playing_ = false;
    bool listening_ = false;
};

// The round's end: shields down, damage over time, the holes grow; 1.5 s
// later the next round's number and controls (Evt 96), or the battle's end
// (finished, Evt 97).
class SeaFightRoundFinishCmd : public GameCmd {
public:
    static constexpr float kShowAfter = 1.5f;

    static std::shared_ptr<SeaFightRoundFinishCmd> create(core::Amf const& round);
    explicit SeaFightRoundFinishCmd(core::Amf const& round);
    ~SeaFightRoundFinishCmd() override;

    void start() override;
    void execute() override { GameCmd::execute(); }
    void update(float dt) override;
    void action();

private:
    core::Amf roundData_;
    float timer_ = 0.0f;
};
