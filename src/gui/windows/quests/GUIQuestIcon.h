// The two small widgets that show one of the player's quests.
// GUIQuestIcon: a round icon, the quest NPC's picture in a circle frame in
// the task type's colour, marked with a check (ready to hand in), an
// exclamation mark (new) or an eye (a goal followed), with a countdown to
// the quest's expiry; used by the journal's tiles and the main screen's task
// list, which calls refreshTask when the task's hints change. Each colour has
// its own set of pictures under "static/data/gui/quests/".
// GUIQuestItem: one tile of the quest journal (GUIQuestsFrame): the icon, the
// quest's title, its level and, for a finished quest that comes back later,
// the countdown "Доступен через"; a sprite button whose push the journal
// turns into the task window. Now is the server's time. GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIBatchSprite;
class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIQuestIcon : public GUIFrame {
public:
    static std::shared_ptr<GUIQuestIcon> questIcon(int taskId);
    GUIQuestIcon();
    ~GUIQuestIcon() override;
    void init_construct() override;

    // Also loads the NPC's picture of a task the player has.
    void setTaskId(int taskId);
    int getTaskId() const { return taskId_; }
    // Frame, marks and countdown from the player's task; nothing for a task
    // the player does not have.
    virtual void refreshTask();
    using GUIFrame::setOpacity;
    virtual void setOpacity(int opacity);
    // Greyed while touched or hovered.
    void updateColors();

    std::shared_ptr<GUIBatchSprite> const& getFrame() const { return frame_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUISprite> const& getCheckMark() const { return checkMark_; }
    std::shared_ptr<GUISprite> const& getEyeMark() const { return eyeMark_; }
    std::shared_ptr<GUISprite> const& getExclamationMark() const { return exclamationMark_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    // The frame's picture name as last set.
    std::string const& getFrameName() const { return frameName_; }

    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void clientUpdate(float dt) override;

private:
    std::shared_ptr<GUIBatchSprite> frame_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUISprite> checkMark_;
    std::shared_ptr<GUISprite> eyeMark_;
    std::shared_ptr<GUISprite> exclamationMark_;
    std::shared_ptr<GUILabel> timerLabel_;
    int secondsLeft_ = 0;
    int expiryMoment_ = 0;
    int taskId_ = 0;
    std::string timerText_;
    std::string frameName_;
};

class GUIQuestItem : public GUISpriteButton {
public:
    static std::shared_ptr<GUIQuestItem> questItem(int taskId) {
        return Morvik::create<GUIQuestItem>(taskId);
    }
    explicit GUIQuestItem(int taskId);
    ~GUIQuestItem() override;
    void init_construct() override;

    int getTaskId() const { return taskId_; }
    std::shared_ptr<GUIQuestIcon> const& getQuestIcon() const { return questIcon_; }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdownLabel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getLevelLabel() const { return levelLabel_; }

    void clientUpdate(float dt) override;

private:
    static std::string formatCountdown_(int seconds);

    int taskId_;
    int secondsLeft_ = 0;
    int availabilityMoment_ = 0;
    std::string countdownText_;
    std::shared_ptr<GUILabel> countdownLabel_;
    std::shared_ptr<GUIQuestIcon> questIcon_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> levelLabel_;
};
