// GUIOppPanel: the right-hand twin of the own panel, open while the player
// has a current opponent in a fight: the opponent's portrait (mirrored), a
// disc whose filled sector is its share of HP, its name, "HP/max" in short
// numbers on a red ticker, the mana bar and its effect icons in the top
// panel. A push asks the server for the opponent's public profile. Built and
// owned by the top panel. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class FightUserVO;
class GUIArcBar;
class GUIAvatarCircle;
class GUIBuffFrame;
class GUIFightEffects;
class GUILabel;
class GUIProgressBar;
class UserLooks;

class GUIOppPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIOppPanel> oppPanel() { return Morvik::create<GUIOppPanel>(); }
    GUIOppPanel();
    ~GUIOppPanel() override;
    void init_construct() override;

    void hidePanel() { close(); }
    void showPanel() { open(); }
    void setFightUser(std::shared_ptr<FightUserVO> const& fighter);
    void onFightUserUpdate();
    void clearPanel();
    void openEnemyAvatar();
    void oppNewHandler(EventData const& payload);
    void fightStateEventHandler();
    void fightFinishEventHandler();
    void onOppWait();

    void setName(std::string const& name);
    void setHP(int hp);
    void setMaxHP(int maxHp);
    void setMP(int mp);
    void setMaxMP(int maxMp);
    void setBotAvatar(std::string const& picture, int level, int rank, int ringIndex,
                      bool unscaled);
    void setUserAvatar(UserLooks const& looks, int level, int rank, int gender, int kind);
    std::shared_ptr<GUIBuffFrame> getEffIcons() const;
    void setMountHp(int) {}
    void setMountMaxHp(int) {}

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // Read by the tests.
    int getFollowedId() const { return followedId_; }
    std::shared_ptr<GUIAvatarCircle> const& getAvatar() const { return avatar_; }
    std::shared_ptr<GUIArcBar> const& getArcBar() const { return arcBar_; }
    std::shared_ptr<GUILabel> const& getLifeLabel() const { return lifeLabel_; }
    std::shared_ptr<GUILabel> const& getManaLabel() const { return manaLabel_; }
    std::shared_ptr<GUIProgressBar> const& getManaBar() const { return manaBar_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }

private:
    void updateLifeBar();
    void updateManaBar();
    void giveAvatarHint_();

    int followedId_ = 0;
    std::string shownName_;
    std::shared_ptr<GUIAvatarCircle> avatar_;
    std::shared_ptr<GUILabel> nameLabel_, lifeLabel_;
    std::shared_ptr<GUIArcBar> arcBar_;
    std::shared_ptr<GUILabel> manaLabel_;
    std::shared_ptr<GUIProgressBar> manaBar_;
    int hp_ = 0, maxHp_ = 0, mp_ = 0, maxMp_ = 0;
    int avatarSize_ = 0;
    std::shared_ptr<GUIFightEffects> effectsList_;
};
