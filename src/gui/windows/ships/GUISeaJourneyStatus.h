// GUISeaJourneyStatus: the pad centred under the top panel while the
// player's party sails its ship: a clock and the voyage's time left, or,
// while a battle trap is pending (the trap's area link appeared among the
// player's links, Evt 103), "До начала боя: …" counting down to the battle.
// It closes itself when the voyage is over, when the player is not aboard,
// or in a fight. The main GUI makes it closed and calls setData with the
// party's id from checkSeaJourneyStatus; events only mark a refresh, which
// runs once on the next frame however many came. GL thread.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;

class GUISeaJourneyStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaJourneyStatus> seaJourneyStatus() {
        return Morvik::create<GUISeaJourneyStatus>();
    }

    GUISeaJourneyStatus();
    ~GUISeaJourneyStatus() override;
    void init_construct() override;

    // Follows the ship of that id (the id of the party sailing it); true
    // while the pad shows something.
    bool setData(std::string shipId);
    // Stops the countdown and the events; a pending trap stays pending.
    void clearData();
    bool refresh();
    void onWindowResized();

    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::string const& getShipId() const { return shipId_; }
    bool getBattleCountdown() const { return battleCountdown_; }
    bool getRefreshPending() const { return refreshPending_; }
    CustomTimer const& getBattleTimer() const { return battleTimer_; }
    int getRefreshCount() const { return refreshes_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void listen_(bool on);
    bool aboardSailing_() const;
    void setText_(std::string const& text);
    std::string countdownText_(int seconds) const;

    CustomTimer battleTimer_;
    std::shared_ptr<GUILabel> statusLabel_;
    std::string shipId_;
    bool refreshPending_ = false;
    bool battleCountdown_ = false;
    int refreshes_ = 0;
};
