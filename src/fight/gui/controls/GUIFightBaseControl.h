// GUIFightBaseControl: the row (or, in the mobile layout, the column) of
// buttons through which the player acts for one fighter: three attack
// buttons, the complete-turn button and, for the character and the dragon
// form, the summon-dragon button and the dragon-form switch. It follows the
// fighter's mana, rage, action points, stun and death, keeps the stands
// panel's bars current, decides which buttons are shown and usable, and turns
// a tap into a fight request. The fight controls own the current control;
// the state buttons pad keeps a weak reference to it. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class FightModel;
class FightStand;
class FightUserVO;
class GUIActionPointsBar;
class GUIDragonButton;
class GUIDragonformButton;
class GUIFightAttackButton;
class GUIFightTurnButton;
class GUIProgressBar;
class ItemTpl;

class GUIFightBaseControl : public GUIFrame {
public:
    // (0, 0) is the compact arrangement of the mobile layout.
    GUIFightBaseControl(int width, int height);
    ~GUIFightBaseControl() override;
    void init_construct() override;

    virtual void updateFightUserHandler(EventData const& payload);
    virtual void turnHandler();
    virtual void attackHandler(int srcId);
    virtual void sendAttackCommand(int srcId);
    virtual void changeFightUserAlive(EventData const& payload);
    virtual void changeStunHandler(EventData const& payload);
    virtual void setNextStands() {}
    virtual void setCurrentStand(FightStand const*) {}
    virtual void followUser(std::shared_ptr<FightUserVO> const& user,
                            std::shared_ptr<GUIProgressBar> const& manaBar,
                            std::shared_ptr<GUIProgressBar> const& rageBar,
                            std::shared_ptr<GUIActionPointsBar> const& actionPointsBar);
    virtual void show();
    virtual void hide();
    virtual void clear();
    virtual void onResize(int width, int height);

    // Makes the control the button's delegate and adds it (z 0, key 1).
    std::shared_ptr<GUIFightAttackButton> getButton(std::shared_ptr<GUIFightAttackButton> button);
    std::shared_ptr<GUIDragonformButton> const& getDFSwitcher() const { return dfSwitcher_; }
    std::shared_ptr<GUIDragonButton> const& getDragonButon() const { return dragonButton_; }
    std::shared_ptr<GUIFightAttackButton> const& getAttackButton(int index) const {
        return attackButtons_[index];
    }
    std::shared_ptr<GUIFightTurnButton> const& getTurnButton() const { return turnButton_; }
    std::shared_ptr<GUIFrame> const& getTurnFrame() const { return turnFrame_; }
    std::shared_ptr<FightUserVO> const& getFollowedUser() const { return user_; }
    bool getIsShown() const { return shown_; }
    bool getIsCompact() const { return compact_; }

    void setHintsVisible(bool visible);
    // The turn frame shown, the attack buttons the opposite.
    void setCompleteTurnButtonVisible(bool visible);
    void checkActionPointsVisible();
    // The mana the spell costs the player's fighter now, rounded half away
    // from zero; -1 without a template.
    static int manaCostByItem(ItemTpl const* spell);

    // Sets what the children show and whether they are usable; the control
    // itself stays as it is.
    void setIsVisible(bool visible) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

protected:
    int width_0_;
    int height_0_;
    bool compact_;
    std::shared_ptr<GUIFightAttackButton> pointerButton_;
    std::shared_ptr<GUIFightAttackButton> attackButtons_[3];
    int attackCount_ = 0;
    std::shared_ptr<GUIDragonButton> dragonButton_;
    std::shared_ptr<GUIDragonformButton> dfSwitcher_;

private:
    void unfollow_();

    std::shared_ptr<FightUserVO> user_;
    // The model whose events the control follows, held weakly: the model may
    // go first when the program ends during a battle.
    std::weak_ptr<FightModel> followedModel_;
    bool shown_ = false;
    std::shared_ptr<GUIFightTurnButton> turnButton_;
    std::shared_ptr<GUIFrame> turnFrame_;
    std::shared_ptr<GUIProgressBar> manaBar_;
    std::shared_ptr<GUIProgressBar> rageBar_;
    std::shared_ptr<GUIActionPointsBar> actionPointsBar_;
    int lastMana_ = 0;
    int lastRage_ = 0;
    bool visible_ = false;
};
