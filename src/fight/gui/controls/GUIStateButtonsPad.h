// GUIStateButtonsPad: the large buttons that take the place of the attack
// buttons while the player's own fighting is over for the moment: take
// control of the summoned dragon ("управлять драконом"), leave the fight
// ("выйти из боя") or rise again ("воскреснуть"). The fight controls make
// it inside the stands panel, tell it which fighter control it covers and
// call its three offers on Evt 60; the pad sends the matching requests.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class FightUserVO;
class GUIFightBaseControl;
class GUIFrameButton;

class GUIStateButtonsPad : public GUIFrame {
public:
    static std::shared_ptr<GUIStateButtonsPad> stateButtonsPad(int width) {
        return Morvik::create<GUIStateButtonsPad>(width);
    }
    explicit GUIStateButtonsPad(int width) : GUIFrame(width, 0) {}
    ~GUIStateButtonsPad() override;
    void init_construct() override;

    void setControl(std::shared_ptr<GUIFightBaseControl> const& control) { control_ = control; }
    // The button row shown or hidden, the covered control set the opposite.
    void setPadVisible(bool visible);
    // The button row only.
    void setSuperPadVisible(bool visible);
    bool getPadVisible() const;

    void dragonControl(int dragonId);
    void exitFight();
    void checkResurrection();
    void clear();

    std::shared_ptr<GUIFrameButton> const& getDragonButton() const { return dragonButton_; }
    std::shared_ptr<GUIFrameButton> const& getExitButton() const { return exitButton_; }
    std::shared_ptr<GUIFrameButton> const& getResurrectButton() const { return resurrectButton_; }
    bool getDragonMode() const { return dragonMode_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrameButton> makeButton_(std::string const& colour, std::string const& text,
                                                int width);
    void changeDragonAliveHandler_();
    void onItemStatusChange_();
    void onDragonBtnMouseClick_();
    void onExitBtnMouseClick_();
    void onResurrectBtnMouseClick_();
    void forgetDragon_();

    std::shared_ptr<GUIFrame> row_;
    std::shared_ptr<GUIFrameButton> dragonButton_;
    std::shared_ptr<GUIFrameButton> exitButton_;
    std::shared_ptr<GUIFrameButton> resurrectButton_;
    std::shared_ptr<FightUserVO> dragon_;
    std::weak_ptr<GUIFightBaseControl> control_;
    bool dragonMode_ = false;
};
