// The profile pages' side of their host, the profile pane (GUIUserInfo in
// profiles/): the modes a pane shows and the one call a page makes on it
// when it loads. The pages live below the pane, so they own this interface
// and the pane implements it. GL thread only.
#pragma once

// The page a profile pane shows.
enum GUIHeroWindowMode : int {
    ModeUser = 1,
    ModeDragon = 2,
    ModeNoDragon = 3,
    ModeMounts = 4,
    ModeNoMounts = 5,
    ModeDragonform = 6,
    ModeGifts = 7,
    ModeAchievements = 8
};

// The host of the profile pages.
class GUIUserInfoInterface {
public:
    virtual ~GUIUserInfoInterface() = default;
    // Stores the mode; `fromPage` false also selects the mode's page in the
    // stat view given (the page shown calls with true and changes nothing).
    virtual void setMode(int mode, bool fromPage, bool statMode) = 0;
};
