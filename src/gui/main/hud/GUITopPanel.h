// GUITopPanel: the strip along the top edge of the main screen in normal
// play and in a fight: three bands stacked (the top band with the own panel,
// the indicators, the money block and, in a fight, the opponent panel; the
// middle band with the title of the location or fight; the bottom band of
// effect icons), the wing under their right end with the battle and
// location-fights buttons, two ship buttons for a sea journey, and the goal
// pointer that marks the battle button or the quick purchase of effects.
// Built once by the window registry; MainGUI switches its modes and passes
// it goal targets. GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIFrame.h"
#include "gui/main/hud/GUIOppPanel.h"
#include "gui/main/hud/GUIPersPanel.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class ActionPointer;
class GUIBattleButton;
class GUIBuffFrame;
class GUILabel;
class GUISprite;
class GUISpriteButton;
class GUITopArea;
class GUITopBuffsPanel;
class GUITopIndicators;
class GUITopMoney;

// Whether the player is not in the queue of that id yet: no entry, or one
// whose "my" is false.
bool checkTarget(int queueId);

class GUITopPanel : public GUIFrame {
public:
    static std::shared_ptr<GUITopPanel> topPanel() { return Morvik::create<GUITopPanel>(); }
    GUITopPanel();
    ~GUITopPanel() override;
    void init_construct() override;

    std::shared_ptr<GUIPersPanel> const& getPersPanel() const { return persPanel_; }
    std::shared_ptr<GUIOppPanel> const& getOppPanel() const { return oppPanel_; }
    std::shared_ptr<GUIBattleButton> const& getBattleButton() const { return battleButton_; }
    // The height of the panel, less the buffs band's when withoutBuffs and
    // that band is shown.
    int getPanelHeight(bool withoutBuffs) const;
    std::shared_ptr<GUIBuffFrame> getEffIcons(bool own) const;

    void setFightMode(bool fight);
    bool getFightMode() const { return fightMode_; }
    void setSeaJourneyMode(bool on);
    bool getSeaJourneyMode() const { return seaJourney_; }
    void setShipButtonsVisible(bool visible);
    void refreshButtonsColor();

    // The interface goal this panel points at (the last one set).
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();
    TargetObjectVO const& getGoalHilight() const { return goal_; }
    void refreshPointer();

    void resizeIndicators();
    void onUpdateShips();
    void setBattleHintVisible(bool visible);
    void onGuiResized() {}
    static void addTextToButton(std::shared_ptr<GUIWidget> const& button,
                                std::string const& text, std::string const& font,
                                engine::Color3B const& color, int offset);

    // The battle button's queue timer.
    void showArenaTimer();
    void hideArenaTimer();
    void setArenaTimer(std::string const& text);
    void setQueueLabel(std::string const& text);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    // Read by the tests.
    std::shared_ptr<GUIFrame> const& getWing() const { return wing_; }
    std::shared_ptr<GUIFrame> const& getRightBlock() const { return rightBlock_; }
    std::shared_ptr<GUITopIndicators> const& getIndicators() const { return indicators_; }
    std::shared_ptr<GUITopBuffsPanel> const& getBuffsPanel() const { return buffsPanel_; }
    std::shared_ptr<GUITopArea> const& getArea() const { return area_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    std::shared_ptr<GUISpriteButton> const& getFightsButton() const { return fightsButton_; }
    int getRightPanelWidth() const { return rightPanelWidth_; }

private:
    bool pointerWanted_() const;

    bool fightMode_ = false;
    bool seaJourney_ = false;
    int rightPanelWidth_ = 0;
    TargetObjectVO goal_;
    std::shared_ptr<GUIFrame> topBand_;
    std::shared_ptr<GUIPersPanel> persPanel_;
    std::shared_ptr<GUIOppPanel> oppPanel_;
    std::shared_ptr<GUITopIndicators> indicators_;
    std::shared_ptr<GUIFrame> rightBlock_;
    std::shared_ptr<GUITopMoney> money_, realMoney_;
    std::shared_ptr<GUISpriteButton> bankButton_;
    std::shared_ptr<GUIFrame> middleBand_;
    std::shared_ptr<GUITopArea> area_;
    std::shared_ptr<GUITopBuffsPanel> buffsPanel_;
    std::shared_ptr<GUIFrame> wing_;
    std::shared_ptr<GUIBattleButton> battleButton_;
    std::shared_ptr<GUISpriteButton> fightsButton_;
    std::shared_ptr<GUISpriteButton> ammoButton_, shipBuffButton_;
    std::shared_ptr<ActionPointer> pointer_;
};
