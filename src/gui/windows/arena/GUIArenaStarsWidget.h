// The battle-rating stars of an arena queue. A queue may have a
// battle-rating task (a quest whose template names the queue in "queueId");
// its goals, in their "order", are the steps of up to five stars, each with
// an award chosen by the player's level. GUIArenaStarsWidget is the row of
// gold and grey stars (small in the queue list item, big in the awards
// widget); GUIArenaBattleRatingAwardsWidget, in the queue information panel,
// shows the big stars, the award for five stars and what the next star
// needs, or, once the task is finished, the countdown to the next task with
// the arrows the player may buy. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class BattleRatingAward;
class GUILabel;
class TaskGoal;
class TaskVO;

class GUIArenaStarsWidget : public GUIFrame {
public:
    struct Counts {
        int active = 0;
        int total = 0;
        TaskVO const* task = nullptr;
    };

    static std::shared_ptr<GUIArenaStarsWidget> arenaStarsWidget(std::string const& activeImage,
                                                                 std::string const& inactiveImage) {
        return Morvik::create<GUIArenaStarsWidget>(activeImage, inactiveImage);
    }
    GUIArenaStarsWidget(std::string activeImage, std::string inactiveImage);
    ~GUIArenaStarsWidget() override;

    // `active` gold stars, then grey ones up to `total`; hidden for 0 stars.
    void setStars(int active, int total);
    int getActiveCount() const { return activeCount_; }
    int getTotalCount() const { return totalCount_; }

    // The reached and all goals of the queue's battle-rating task: the first
    // task, by id, whose template names the queue and which is not out of
    // date.
    static Counts getActiveCountAndTotalCount(int queueId);
    // The same, except that a finished task shows the player's rating
    // attribute (the queue template's "userAttribute", read by the queue id
    // itself) out of 5 when it lies in 1 to 5.
    static Counts getStarsOfQueue(int queueId);

private:
    std::string activeImage_;
    std::string inactiveImage_;
    int activeCount_ = 0;
    int totalCount_ = 0;
};

namespace Detail {
// The award of a goal: its one award whatever the level, or the first of
// several (by key) whose level range holds the player's level; null when
// none.
BattleRatingAward const* getBattleRatingAwardPtr(TaskGoal const& goal);
} // namespace Detail

class GUIArenaBattleRatingAwardsWidget : public GUIFrame {
public:
    static std::shared_ptr<GUIArenaBattleRatingAwardsWidget>
    arenaBattleRatingAwardsWidget(int queueId, int width) {
        return Morvik::create<GUIArenaBattleRatingAwardsWidget>(queueId, width);
    }
    GUIArenaBattleRatingAwardsWidget(int queueId, int width);
    ~GUIArenaBattleRatingAwardsWidget() override;
    void init_construct() override;

    void refreshStars();
    void updateWidgets(TaskVO const* task);
    // Runs the countdown to the next task; false once it is over (or none
    // runs).
    bool updateGoalLabelIfNeed();
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getGoalLabel() const { return goalLabel_; }
    std::shared_ptr<GUIArenaStarsWidget> const& getStars() const { return stars_; }
    std::shared_ptr<GUIFrame> const& getRewardsFrame() const { return rewardsFrame_; }
    double getNextTaskTime() const { return nextTaskTime_; }
    bool getIsCountdownRunning() const { return countdownRunning_; }

private:
    void setGoalLabel_(std::string const& text, bool visible);
    bool addArrowsOffer_();
    void addFiveStarPanel_(BattleRatingAward const& award);

    int queueId_;
    std::shared_ptr<GUILabel> goalLabel_;
    std::shared_ptr<GUIArenaStarsWidget> stars_;
    std::shared_ptr<GUIFrame> rewardsFrame_;
    bool countdownRunning_ = false;
    double nextTaskTime_ = 0;
};
