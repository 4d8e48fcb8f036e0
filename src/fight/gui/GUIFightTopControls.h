// GUIFightTopControls: the "Цель" (target) panel at the head of each fight
// team panel: the target the player chose on its side (an ally on "my", an
// enemy on the other) as a fighter row with its effect icons in a
// scrollable row, and an observe button that asks the server to let the
// player watch that fighter's duel. Without a target it shows a hint; while
// a target of its side is being asked for, a busy gear. It follows the fight
// model's target and observation events. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class FightUserVO;
class GUIBuffFrame;
class GUIEffectsList;
class GUIListPanel;
class GUILabel;
class GUISeparator;
class GUISimpleGear;
class GUISprite;
class GUISpriteButton;
class GUITeamUser;

class GUIFightTopControls : public GUIFrame {
public:
    static std::shared_ptr<GUIFightTopControls> topControls(std::string const& teamKey);

    explicit GUIFightTopControls(std::string teamKey);
    ~GUIFightTopControls() override;
    void init_construct() override;

    // Drops the shown target: the hint again, no gear, no observe button.
    void clear();
    // Shows the fighter as the target; null changes nothing.
    void createTargetRenderer(std::shared_ptr<FightUserVO> const& fighter);
    void setWidthAndHeight(int width, int height) override;
    int getBuffsWidth() const;
    void checkObsBtnVisible();
    // Asks to observe the target, only while the fight runs.
    void obsClickHandler();

    void onTrgNew(EventData const& payload);
    void onTrgDelete(EventData const& payload);
    void onTrgChangeProcess(EventData const& payload);

    bool isMyTeam() const { return teamKey_ == "my"; }
    // Whether the fighter exists and stands on this panel's side.
    bool checkTeamByUser(FightUserVO const* fighter) const;

    std::shared_ptr<GUITeamUser> const& getTargetRenderer() const { return targetRenderer_; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    std::shared_ptr<GUIFrame> const& getTargetFrame() const { return targetFrame_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::shared_ptr<GUILabel> const& getTitle() const { return title_; }
    std::shared_ptr<GUISpriteButton> const& getObserveButton() const { return observeButton_; }
    std::shared_ptr<GUISimpleGear> const& getGear() const { return gear_; }
    std::shared_ptr<GUIBuffFrame> const& getBuffRow() const { return buffRow_; }
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }
    std::shared_ptr<GUISprite> const& getLeftArrow() const { return leftArrow_; }
    std::shared_ptr<GUISprite> const& getRightArrow() const { return rightArrow_; }
    std::shared_ptr<GUIEffectsList> const& getEffectsList() const { return effectsList_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The buffs list window with the target's effects (a push on the row).
    void openBuffsList_();
    std::shared_ptr<FightUserVO> targetFighter_() const;
    // The side's team number: the player's team on "my", the other one else.
    int teamNumber_() const;
    void placeTitle_();
    void placeObserveButton_();
    void closeGear_();

    std::string teamKey_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIFrame> effectsRow_;
    std::shared_ptr<GUIFrame> hintFrame_;
    std::shared_ptr<GUIFrame> targetFrame_;
    std::shared_ptr<GUITeamUser> targetRenderer_;
    std::shared_ptr<GUIEffectsList> effectsList_;
    std::shared_ptr<GUISpriteButton> observeButton_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUIBuffFrame> buffRow_;
    std::shared_ptr<GUIListPanel> listPanel_;
    std::shared_ptr<GUISprite> leftArrow_;
    std::shared_ptr<GUISprite> rightArrow_;
};
