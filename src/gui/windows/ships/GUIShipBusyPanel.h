// GUIShipBusyPanel: inside the ship top panel, the timed state a ship is in
// (building, repair, a voyage) with the time left, marked when paused. For
// building and repair it offers "Ускорить": finishing now for premium money,
// at a price that falls with the time left; the tap refuses with a reason
// or asks, and "Да" sends "leaveShipState". The panel closes itself when
// the time runs out. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;

class GUIShipBusyPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIShipBusyPanel> shipBusyPanel(int width);

    explicit GUIShipBusyPanel(int width);
    void init_construct() override;

    // Opens the panel on the ship's running state.
    void setData(std::string const& shipId);
    // Empties and closes the panel.
    void clearData();
    // The countdown and the price; at most once a second unless forced.
    void updateTimer(bool force);

    std::string const& getShipId() const { return shipId_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    std::shared_ptr<GUIFrameButton> const& getSpeedUpButton() const { return speedUpButton_; }

    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void onSpeedUp_();

    int width_;
    std::string shipId_;
    std::shared_ptr<GUILabel> titleLabel_, timerLabel_;
    std::shared_ptr<GUIFrameButton> speedUpButton_;
    double lastRemaining_ = 0;
};
