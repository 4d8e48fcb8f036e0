// ObsAvatarsPort: what the fighter pairs tell the battle screen's pad of
// observed fighters (GUIObsAvatarsPad):
// a distant fighter's figure began loading, or was reset or escaped. The
// battle screen implements it. GL thread.
#pragma once

class ObsAvatarsPort {
public:
    virtual ~ObsAvatarsPort() = default;

    virtual void charLoading(int fightUserId) = 0;
    virtual void charUnloaded(int fightUserId) = 0;
};
