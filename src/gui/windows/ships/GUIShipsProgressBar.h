// The strip at the top of a sea battle: GUIKindsProgressBar, a bar that fills
// from both ends in the two factions' colours as the rounds pass, and
// GUIShipsProgressBar around it, with both ships' hit points as round gauges
// with their labels and the countdown to the next round in the middle. The
// sea battle's HUD makes the strip and calls setData when a battle is set
// up; from then on it follows SeaFightModel through Evt 92, 95 and 96. GL
// thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUICircleProgressBar;
class GUILabel;

class GUIKindsProgressBar : public GUIFrame {
public:
    // A count below 1 is taken as 1.
    static std::shared_ptr<GUIKindsProgressBar> kindsProgressBar(int width, int count,
                                                                 std::string const& leftColour,
                                                                 std::string const& rightColour);

    GUIKindsProgressBar(int width, int count, std::string leftColour, std::string rightColour);
    ~GUIKindsProgressBar() override;
    void init_construct() override;

    // Clamped to 0..count, then redrawn.
    void setLeftValue(int value);
    void setRightValue(int value);
    int getLeftValue() const { return left_; }
    int getRightValue() const { return right_; }
    int getCount() const { return count_; }
    int getSegmentWidth() const { return segment_; }

    // Lays the fills and their ends out from the values.
    void updateProgress();
    // The segment marks; only with two segments a side or more.
    void createCuts();

    std::shared_ptr<GUIWidget> const& getLeftFill() const { return leftFill_; }
    std::shared_ptr<GUIWidget> const& getRightFill() const { return rightFill_; }
    std::shared_ptr<GUIWidget> const& getLeftBorder() const { return leftBorder_; }
    std::shared_ptr<GUIWidget> const& getRightBorder() const { return rightBorder_; }
    int getCutCount() const { return cuts_; }

private:
    int barWidth_;
    int count_;
    int segment_;
    std::string leftColour_, rightColour_;
    int left_ = 0, right_ = 0;
    int cuts_ = 0;
    std::shared_ptr<GUIWidget> leftFill_, rightFill_;
    std::shared_ptr<GUIWidget> leftBorder_, rightBorder_;
    std::shared_ptr<GUIWidget> centreCut_;
};

class GUIShipsProgressBar : public GUIFrame {
public:
    // Builds nothing yet: setData does.
    static std::shared_ptr<GUIShipsProgressBar> shipsProgressBar();

    GUIShipsProgressBar();
    ~GUIShipsProgressBar() override;

    // Builds what is missing and binds to the running battle.
    void setData();
    // Resets the values and stops listening.
    void clearData();
    void setupWidgets();
    void newRoundHandler();
    void updateHpHandler();
    void updateTimeField();
    void showTimerHandler();

    std::shared_ptr<GUIKindsProgressBar> const& getKindsBar() const { return kindsBar_; }
    std::shared_ptr<GUICircleProgressBar> const& getOwnGauge() const { return ownGauge_; }
    std::shared_ptr<GUICircleProgressBar> const& getEnemyGauge() const { return enemyGauge_; }
    std::shared_ptr<GUILabel> const& getOwnLabel() const { return ownLabel_; }
    std::shared_ptr<GUILabel> const& getEnemyLabel() const { return enemyLabel_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUIFrame> const& getTimePanel() const { return timePanel_; }
    double getTick() const { return tick_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    void listen_(bool on);

    std::shared_ptr<GUIKindsProgressBar> kindsBar_;
    std::shared_ptr<GUICircleProgressBar> ownGauge_, enemyGauge_;
    std::shared_ptr<GUIFrame> ownPanel_, enemyPanel_, timePanel_;
    std::shared_ptr<GUILabel> ownLabel_, enemyLabel_, timeLabel_;
    double tick_ = 0;
    double newRoundTime_ = 0;
};
