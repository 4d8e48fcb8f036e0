// GUISeaFightStatus: the pad under the top panel in a battleground's sea
// battle phase while no sea battle runs: on the left the time the phase
// still lasts, refreshed once a second of frame time, on the right the value
// of the battleground attribute the phase names, beside a money bag (hidden
// when the phase names none). The main GUI makes it closed, fills and opens
// it from checkTopPadsVisible and closes and clears it from hideTopContainer;
// while filled it follows Evt 79 (a phase started: refilled) and Evt 80 (an
// attribute changed). GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;

class GUISeaFightStatus : public GUIFrame {
public:
    static std::shared_ptr<GUISeaFightStatus> seaFightStatus() {
        return Morvik::create<GUISeaFightStatus>();
    }

    GUISeaFightStatus();
    ~GUISeaFightStatus() override;
    void init_construct() override;

    void setData();
    // Stops the refresh and the events; the texts stay until the next fill.
    void clearData();
    void updateTimeField();
    void updateAttrField();
    // Centred just under the top panel.
    void onWindowResized();

    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUILabel> const& getAttrLabel() const { return attrLabel_; }
    std::shared_ptr<GUIFrame> const& getAttrHalf() const { return attrHalf_; }
    float getRefreshTimer() const { return refreshTimer_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void listen_(bool on);

    std::shared_ptr<GUIFrame> timeHalf_, attrHalf_;
    std::shared_ptr<GUILabel> timeLabel_, attrLabel_;
    float refreshTimer_ = 0;
};
