// GUITaskContent: the lower part of the task window: the goal rows, the
// award lists (one, or the main and the additional one side by side) and
// the action buttons: continue, give up, sell the awards, take the awards
// and the event offer. It decides which buttons the task's state shows,
// lets the hand-in work only once every award choice is made, and sends
// "finishTask" and "cancelTask"; the window closes once a command went out.
// A clan task is handed in by the clan's leader only. Built by the task
// window on every opening. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIAwardList;
class GUIFrameButton;
class GUITaskGoalsContainer;

class GUITaskContent : public GUIFrame {
public:
    static constexpr int kTagCancel = -56;
    static constexpr int kTagFinish = -57;
    static constexpr int kTagSell = -110;
    static constexpr int kTagMainAward = -59;
    static constexpr int kTagAdditionalAward = -108;
    // The task window's event popup.
    static constexpr int kEventPopup = 18;

    static std::shared_ptr<GUITaskContent> taskContent(int width);
    explicit GUITaskContent(int width);
    ~GUITaskContent() override;
    void init_construct() override;

    // A height of 0 sizes the content to its children; another pins the
    // buttons at its bottom.
    virtual void setTask(int taskId, int height);
    virtual void clearContent();
    void refreshTask();
    void refreshGoal(int goalId);
    void updateAwardSelection();
    void onButtonFinish();
    // Hand in with the current choice; false when nothing was sent.
    bool finishFunc();
    // Give the task up; false when nothing was sent.
    bool cancelFunc();
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getTaskId() const { return taskId_; }
    bool isAdditionalEarned() const { return additionalEarned_; }
    bool isClanBlocked() const { return clanBlock_; }
    std::shared_ptr<GUITaskGoalsContainer> const& getGoals() const { return goals_; }
    std::shared_ptr<GUIFrame> const& getAwardsFrame() const { return awardsFrame_; }
    std::shared_ptr<GUIAwardList> const& getMainAwards() const { return mainAwards_; }
    std::shared_ptr<GUIAwardList> const& getAdditionalAwards() const { return additionalAwards_; }
    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttonsFrame_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancel_; }
    std::shared_ptr<GUIFrameButton> const& getContinueButton() const { return continue_; }
    std::shared_ptr<GUIFrameButton> const& getFinishButton() const { return finish_; }
    std::shared_ptr<GUIFrameButton> const& getSellButton() const { return sell_; }
    std::shared_ptr<GUIFrameButton> const& getEventButton() const { return event_; }

private:
    void showClanAlert_();
    void openEventPopup_();

    int width_;
    int taskId_ = 0;
    std::shared_ptr<GUITaskGoalsContainer> goals_;
    std::shared_ptr<GUIFrame> awardsFrame_;
    std::shared_ptr<GUIAwardList> mainAwards_;
    std::shared_ptr<GUIAwardList> additionalAwards_;
    std::shared_ptr<GUIFrame> buttonsFrame_;
    std::shared_ptr<GUIFrameButton> cancel_;
    std::shared_ptr<GUIFrameButton> continue_;
    std::shared_ptr<GUIFrameButton> finish_;
    std::shared_ptr<GUIFrameButton> sell_;
    std::shared_ptr<GUIFrameButton> event_;
    bool additionalEarned_ = false;
    bool clanBlock_ = false;
    bool sellChosen_ = false;
};
