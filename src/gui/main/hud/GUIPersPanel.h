// GUIPersPanel: the player's own block at the left end of the top panel: the
// round portrait over a disc in the faction's colour, the name, the HP bar
// with "HP/max", the mount bar and, for a player with a dragon, the dragon
// bar with its training marker. Out of a fight it follows the player (UserVO,
// DragonVO); in a fight the player's own fighter (FightUserVO): HP, the
// mount's HP, the summoned dragon's HP, the portrait of its current form and
// its effect icons. It also carries the goal pointer for goals that point at
// the bag or the dragon. Built and owned by the top panel. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIFrame.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class ActionPointer;
class FightUserVO;
class GUIArcBar;
class GUIAvatarCircle;
class GUIBuffFrame;
class GUIFightEffects;
class GUILabel;
class GUIMountPanel;
class GUIProgressBar;
class UserLooks;

namespace engine {
class Texture;
}

class GUIPersPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIPersPanel> persPanel() { return Morvik::create<GUIPersPanel>(); }
    GUIPersPanel();
    ~GUIPersPanel() override;
    void init_construct() override;

    void setFightMode(bool fight);
    bool getFightMode() const { return fightMode_; }

    // The interface goal this panel points at (the last one set).
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();
    TargetObjectVO const& getGoalHilight() const { return goal_; }

    int getHP() const { return hp_; }
    int getMaxHP() const { return maxHp_; }
    int getMountHP() const;
    int getMountMaxHP() const;
    int getDragonHP() const;
    int getDragonMaxHP() const;
    std::shared_ptr<engine::Texture> getAvatarTexture();
    std::shared_ptr<GUIBuffFrame> getEffIcons() const;

    void setHP(int h);
    void setMaxHP(int m);
    void setMountHp(int h);
    void setMountMaxHp(int m);
    void setBotAvatar(std::string const& picture, int level, int rank, int ringIndex,
                      bool unscaled);
    void setUserAvatar(UserLooks const& looks, int level, int rank, int gender, int kind);
    void clearPanel();
    void setDisableDragonPanel(float seconds);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    // Read by the top panel and the tests.
    std::shared_ptr<GUIAvatarCircle> const& getAvatar() const { return avatar_; }
    std::shared_ptr<GUIArcBar> const& getArcBar() const { return arcBar_; }
    std::shared_ptr<GUIProgressBar> const& getHpBar() const { return hpBar_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }
    std::shared_ptr<GUIMountPanel> const& getMountPanel() const { return mountPanel_; }
    std::shared_ptr<GUIMountPanel> const& getDragonPanel() const { return dragonPanel_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    int getFollowedId() const { return followedId_; }

private:
    void userInfoHandler();
    void refreshContent();
    void updateHp();
    void updateDragonHp(int hp, int maxHp);
    void checkForTraining();
    void setDragonMode(bool on);
    void checkPointerVisible();
    void setFightUser(std::shared_ptr<FightUserVO> const& fighter);
    void onFightUserUpdate();
    void fightStateEventHandler();
    void persDragonInfoHandler();
    void onMountDrop(EventData const& payload);
    void fightFinishEventHandler();

    int followedId_ = 0;
    int avatarSize_ = 0;
    std::shared_ptr<GUIAvatarCircle> avatar_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUIMountPanel> mountPanel_;
    std::shared_ptr<GUIMountPanel> dragonPanel_;
    std::string shownNick_;
    std::shared_ptr<GUIProgressBar> hpBar_;
    int hp_ = 0, maxHp_ = 0;
    std::shared_ptr<GUIArcBar> arcBar_;
    bool fightMode_ = false;
    std::shared_ptr<ActionPointer> pointer_;
    TargetObjectVO goal_;
    std::shared_ptr<GUIFightEffects> effectsList_;
};
