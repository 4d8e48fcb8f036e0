// GUICaptureTheFlagStatus: the pad under the top panel during a
// capture-the-flag phase: each team's flag (at rest or carried off and
// bobbing) with a line saying whose flag is stolen, the flags each team
// brought home, the team points and the time left in the phase, marked
// "Подготовка" during the first one. Blue is always on the left, red on
// the right; team 1 owns the red flag. GUIFlagPanel is one flag on its
// background. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUISprite;

class GUIFlagPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIFlagPanel> flagPanel(std::string const& colour) {
        return Morvik::create<GUIFlagPanel>(colour);
    }
    explicit GUIFlagPanel(std::string colour);
    ~GUIFlagPanel() override;
    void init_construct() override;

    // Non-zero: carried off, the bob restarts and the flag pulses; 0: back at
    // rest.
    void setState(int state);
    void clientUpdate(float dt) override;

    int getState() const { return state_; }
    std::shared_ptr<GUISprite> const& getFlag() const { return flag_; }
    // The flag's centre at rest.
    engine::Point restPosition() const;

private:
    std::string colour_;
    std::shared_ptr<GUISprite> flag_;
    int state_ = 0;
    float angle_ = 0;
    float const speed_ = 360;
    // Unscaled layout units.
    float const amplitude_ = 10;
};

class GUICaptureTheFlagStatus : public GUIFrame {
public:
    static std::shared_ptr<GUICaptureTheFlagStatus> captureTheFlagStatus() {
        return Morvik::create<GUICaptureTheFlagStatus>();
    }
    GUICaptureTheFlagStatus();
    ~GUICaptureTheFlagStatus() override;
    void init_construct() override;

    void setData();
    // Stops listening; what is shown stays.
    void clearData();
    void onBgLeave() { clearData(); }
    void onWindowResized();
    void updateFlagsState();
    void updateFlagsCount();
    void updateScore();
    void updateTimer(bool force);
    void setFlagStolen(std::string const& colour);
    void setFlagIdle(std::string const& colour);
    static std::string getFlagStolenText(std::string const& colour, int team);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUIFlagPanel> const& getFlag(bool blue) const { return blue ? blueFlag_ : redFlag_; }
    std::shared_ptr<GUILabel> const& getFlagLine(bool blue) const { return blue ? blueLine_ : redLine_; }
    std::shared_ptr<GUILabel> const& getBrought(bool blue) const {
        return blue ? blueBrought_ : redBrought_;
    }
    std::shared_ptr<GUILabel> const& getPoints(bool blue) const { return blue ? bluePoints_ : redPoints_; }
    std::shared_ptr<GUILabel> const& getPhaseMarker() const { return phaseMarker_; }
    std::shared_ptr<GUILabel> const& getTimer() const { return timer_; }

private:
    std::shared_ptr<GUIFrame> createTimePanel_();
    void listen_(bool on);

    std::shared_ptr<GUIFlagPanel> blueFlag_, redFlag_;
    std::shared_ptr<GUILabel> blueBrought_, redBrought_;
    std::shared_ptr<GUILabel> bluePoints_, redPoints_;
    std::shared_ptr<GUILabel> blueLine_, redLine_;
    std::shared_ptr<GUIWidget> leftColumnRule_, rightColumnRule_, leftBandRule_, rightBandRule_;
    std::shared_ptr<GUIFrame> timePanel_;
    std::shared_ptr<GUILabel> phaseMarker_;
    std::shared_ptr<GUILabel> timer_;
    double shownRemaining_ = 0;
};
