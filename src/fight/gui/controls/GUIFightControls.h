// GUIFightControls: the lower half of the fight screen, through which the
// player acts in a round: the fighter control of the moment, the stands
// panel with the state buttons pad inside it, one or two spells bars, the
// round timer, the switch that shows or hides the buttons' hints and, in
// the mobile layout, the list at the right edge that holds the control. It
// follows the fight model and decides from the near pair's mode when the
// control is offered or hidden and when the timer runs. The fight screen
// makes it once, starts it for every fight, picks the control when the
// player's fighter is known or changes form, and clears it at the end.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIFightBaseControl;
class GUIFightSpellsBar;
class GUIFightStands;
class GUILabel;
class GUIListPanel;
class GUIRoundTime;
class GUISpriteButton;
class GUIStateButtonsPad;

class GUIFightControls : public GUIFrame {
public:
    static std::shared_ptr<GUIFightControls> fightControls(int width, int height) {
        return Morvik::create<GUIFightControls>(width, height);
    }
    GUIFightControls(int width, int height) : GUIFrame(width, height) {}
    ~GUIFightControls() override;

    // Builds what is missing and listens on the fight model; again in one
    // fight it makes nothing twice.
    void startFight();
    // The control that fits the player's fighter now, in place of the old.
    void selectControl();
    void checkNearFightMode();
    void checkStands();
    void hideCurControl();
    void onResize(int width, int height);
    // Drops every member; the registrations stay (a second one is ignored).
    void clear();
    void setHintsVisible(bool visible);
    bool isMobileFightUi() const;

    void onNearFightMode(EventData const&) { checkNearFightMode(); }
    void onHideAttackControls(EventData const&) { hideCurControl(); }
    void onCheckStands(EventData const&) { checkStands(); }
    void onFightResults(EventData const& payload);
    void onAttackNow();
    void onOppWait();
    void onShowStateButton(EventData const& payload);

    std::shared_ptr<GUIFightBaseControl> const& getCurControl() const { return control_; }
    std::shared_ptr<GUIFightSpellsBar> const& getLeftBar() const { return leftBar_; }
    std::shared_ptr<GUIFightSpellsBar> const& getRightBar() const { return rightBar_; }
    std::shared_ptr<GUIRoundTime> const& getRoundTime() const { return roundTime_; }
    std::shared_ptr<GUIFightStands> const& getStands() const { return stands_; }
    std::shared_ptr<GUIStateButtonsPad> const& getPad() const { return pad_; }
    std::shared_ptr<GUISpriteButton> const& getHintSwitch() const { return hintSwitch_; }
    std::shared_ptr<GUILabel> const& getHintSwitchLabel() const { return hintSwitchLabel_; }
    std::shared_ptr<GUIListPanel> const& getControlList() const { return controlList_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool hintsHidden_() const;
    void placePad_();

    std::shared_ptr<GUIListPanel> controlList_;
    std::shared_ptr<GUIFightBaseControl> control_;
    std::shared_ptr<GUIFightSpellsBar> leftBar_;
    std::shared_ptr<GUIFightSpellsBar> rightBar_;
    std::shared_ptr<GUIRoundTime> roundTime_;
    std::shared_ptr<GUIFightStands> stands_;
    std::shared_ptr<GUIStateButtonsPad> pad_;
    std::shared_ptr<GUISpriteButton> hintSwitch_;
    std::shared_ptr<GUILabel> hintSwitchLabel_;
};
