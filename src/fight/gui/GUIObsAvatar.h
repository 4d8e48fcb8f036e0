// The observed duel's two fighters, shown while the player watches the
// distant pair of the arena: GUIObsAvatar is one panel ("Вы наблюдаете
// за:", the fighter's row, its effect icons, a button that ends the
// observation), GUIObsAvatarsPad holds the ally's panel on the left and the
// enemy's on the right and is told by the fighter pairs when a character of
// the distant pair loads or unloads. GL thread only.
#pragma once

#include "fight/scene/ObsAvatarsPort.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class FightUserVO;
class GUIBuffFrame;
class GUIEffectsList;
class GUIListPanel;
class GUILabel;
class GUISprite;
class GUISpriteButton;
class GUITeamUser;

class GUIObsAvatar : public GUIFrame {
public:
    static std::shared_ptr<GUIObsAvatar> obsAvatar(bool observedSide) {
        return Morvik::create<GUIObsAvatar>(observedSide);
    }
    explicit GUIObsAvatar(bool observedSide);
    ~GUIObsAvatar() override;
    void init_construct() override;

    void createTargetRenderer(std::shared_ptr<FightUserVO> const& fighter);
    // Also the panel's hint {"type": "fightUser", "persId", "nick"}.
    void setUser(std::shared_ptr<FightUserVO> const& fighter);
    void clear();
    void setCanRemove(bool canRemove);
    void mouseClickHandler();
    // Asks the server to end the observation.
    void removeClickHandler();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUITeamUser> const& getFighterRow() const { return fighterRow_; }
    std::shared_ptr<GUISpriteButton> const& getCloseButton() const { return closeButton_; }
    std::shared_ptr<GUILabel> const& getTitle() const { return title_; }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }

private:
    // The buffs list window with the fighter's effects (a push on the row).
    void showBuffsList_();

    bool observedSide_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUIFrame> effectsRow_;
    std::shared_ptr<GUIBuffFrame> buffRow_;
    std::shared_ptr<GUIEffectsList> effectsList_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GUISprite> leftArrow_;
    std::shared_ptr<GUISprite> rightArrow_;
    std::shared_ptr<GUISpriteButton> closeButton_;
    std::shared_ptr<GUITeamUser> fighterRow_;
};

class GUIObsAvatarsPad : public GUIFrame, public ObsAvatarsPort {
public:
    static std::shared_ptr<GUIObsAvatarsPad> obsAvatarsPad() {
        return Morvik::create<GUIObsAvatarsPad>();
    }
    GUIObsAvatarsPad();
    ~GUIObsAvatarsPad() override;
    void init_construct() override;

    void charLoading(int fighterId) override;
    // Only while the fight runs and the player's fighter exists.
    void charUnloaded(int fighterId) override;
    std::shared_ptr<GUIObsAvatar> const& getAvatarByUser(FightUserVO const& fighter) const;
    void clear();

    std::shared_ptr<GUIObsAvatar> const& getAllyAvatar() const { return ally_; }
    std::shared_ptr<GUIObsAvatar> const& getEnemyAvatar() const { return enemy_; }

private:
    std::shared_ptr<GUIObsAvatar> ally_;
    std::shared_ptr<GUIObsAvatar> enemy_;
};
