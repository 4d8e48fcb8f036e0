// The step that plays a fighter's mount dying on the arena and then drops
// the mount. It holds the fighter weakly: a fighter gone in between (or one
// without a figure) only ends the step. Queued async by the fighter when an
// effect drop leaves its mount without the effect that kept it. GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"

class FightUserVO;

class MountDieCmd : public BaseCmd {
public:
    static std::shared_ptr<MountDieCmd> create(std::weak_ptr<FightUserVO> user);
    explicit MountDieCmd(std::weak_ptr<FightUserVO> user);
    void start() override;
    void finish() override;

private:
    std::weak_ptr<FightUserVO> user_;
};
