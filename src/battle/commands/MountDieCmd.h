// The step that plays a fighter's mount dying on the arena and then drops
// the mount and tells the screens (Evt 43 {"persId"} on the fight model).
// It holds the fighter weakly: a fighter gone in between (or one without a
// figure) only ends the step; a figure that never reports is cut after 5 s.
// Queued async by the fighter when an effect drop leaves its mount without
// the effect that kept it, and by the damage event. GL thread.
#pragma once

#include "battle/commands/FightCmd.h"

class FightUserVO;

inline constexpr Evt EvtFightMountDied = static_cast<Evt>(43); // {"persId"}

class MountDieCmd : public FightCmd {
public:
    static constexpr float kDuration = 5.0f;

    static std::shared_ptr<MountDieCmd> create(std::weak_ptr<FightUserVO> user);
    explicit MountDieCmd(std::weak_ptr<FightUserVO> user);
    void start() override;
    void finish() override;

private:
    std::weak_ptr<FightUserVO> user_;
};
