// The goal rows of the task window. GUITaskGoal is one goal of the shown
// task: its text with the progress counter, its place, a follow button,
// a buy or skip button, the shortcut buttons (GUITaskGoalAdditionalInfo) and
// the optional marker, or the green done text with a check once reached.
// GUITaskGoalsContainer is the scrolling list of one task's rows, required
// goals first. Rows keep no goal data: refreshGoal reads the player state
// afresh. Built by the task content (GUITaskContent). GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUIFrameButton;
class GUILabel;
class GUISprite;
class GUISpriteButton;
class GUITaskGoalAdditionalInfo;
class GoalVO;
class TaskGoal;

// The goal order of the task window: required goals before optional ones,
// then by "order", then by "id"; goals without a template are equal.
bool sortGoals(GoalVO const& a, GoalVO const& b);
// The template's "notAvailableMobile"; false without a template.
bool notAvailableMobile(TaskGoal const* goal);

class GUITaskGoal : public GUIFrame {
public:
    static constexpr int kTagFollow = -58;

    static std::shared_ptr<GUITaskGoal> taskGoal(int width);
    explicit GUITaskGoal(int width);
    ~GUITaskGoal() override;
    void init_construct() override;

    void setGoal(int goalId);
    void refreshGoal();
    // The goal was reached at the last refresh.
    bool isFinish() const;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getGoalId() const { return goalId_; }
    std::shared_ptr<GUILabel> const& getDescriptionLabel() const { return description_; }
    std::shared_ptr<GUILabel> const& getPlaceLabel() const { return place_; }
    std::shared_ptr<GUISpriteButton> const& getFollowButton() const { return follow_; }
    std::shared_ptr<GUIFrameButton> const& getBuyButton() const { return buy_; }
    std::shared_ptr<GUIFrameButton> const& getSkipButton() const { return skip_; }
    std::shared_ptr<GUITaskGoalAdditionalInfo> const& getAdditionalInfo() const { return details_; }
    std::shared_ptr<GUILabel> const& getOptionalLabel() const { return optional_; }

private:
    void buyGoal_();

    int width_;
    int goalId_ = 0;
    std::shared_ptr<GUILabel> description_;
    std::shared_ptr<GUILabel> place_;
    std::shared_ptr<GUISpriteButton> follow_;
    std::shared_ptr<GUILabel> done_;
    std::shared_ptr<GUILabel> optional_;
    std::shared_ptr<GUISprite> check_;
    std::shared_ptr<GUITaskGoalAdditionalInfo> details_;
    std::shared_ptr<GUIFrameButton> buy_;
    std::shared_ptr<GUIFrameButton> skip_;
};

class GUITaskGoalsContainer : public GUIListPanel {
public:
    static std::shared_ptr<GUITaskGoalsContainer> goalsContainer(int width);
    explicit GUITaskGoalsContainer(int width);
    void init_construct() override;

    virtual void clearContent();
    virtual void setGoals(int taskId);
    void refreshGoals();
    void refreshGoal(int goalId);
    // Every row's goal is reached; also for no rows.
    bool isAllGoalsFinished() const;

    int getMaxHeight() const { return maxHeight_; }

private:
    int width_;
    int maxHeight_ = 0;
};
