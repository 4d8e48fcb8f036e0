// One entry of the achievements window's list. GUIAchievementListItem: the
// achievement's head (GUIAchievementBaseFrame) over its details panel, which
// a push on the head shows and hides. GUIAchievementExpandFrame: the
// details: the reward text, the progress towards "targetValue" with its
// bar, the achievements that came before it (GUIAchievementsLine, a row of
// cells, the oldest at the left) and its tasks and sub-achievements
// (GUIAchievementSubentity; of a chained achievement with a progress
// attribute only the current one). A task row opens the task window on the
// player's quest, an achievement row selects that achievement (Evt 377
// without "filter"). Also the achievement cell every achievement screen
// shows, and the orders of task and sub-achievement ids. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <memory>

class GUIAchievementBaseFrame;
class GUIAchievementExpandFrame;
class GUIAchievementSubentity;
class GUIAchievementsLine;
class GUICustomRichTextView;
class GUIProgressBar;
class GUISimpleCell;

class GUIAchievementListItem : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementListItem> achievementListItem(Achievement const& record,
                                                                       int width) {
        return Morvik::create<GUIAchievementListItem>(record, width);
    }
    // Empty for a null achievement; width or height 0 gives the big framed cell.
    static std::shared_ptr<GUISimpleCell> createAchievementCell(Achievement const* achievement,
                                                                int width, int height);
    // The id, picture and hint data of a cell made by createAchievementCell,
    // for `achievement`.
    static void fillAchievementCell(GUISimpleCell& cell, Achievement const& achievement);
    // Ids without a record compare as neither smaller nor larger.
    static bool achievementsIdsSortFunc(int a, int b);
    static bool tasksIdsSortFunc(int a, int b);

    GUIAchievementListItem(Achievement const& record, int width);
    ~GUIAchievementListItem() override;

    // Shows the details unless they are empty.
    void openExpandIfPosible();
    // Whether the entry, as it stands, is what one made for `record` would
    // be once brought up to the player's state (refreshState): the same
    // achievement as shown, without rows of other records (previous ones,
    // tasks, sub-achievements), which follow the player on their own.
    bool showsAgain(Achievement const& record) const;
    // Whether show(record) can make the entry, made for another achievement,
    // what one made for `record` would be: neither has rows of other
    // records (previous ones, tasks, sub-achievements).
    bool canShow(Achievement const& record) const;
    static bool hasOwnRowsOnly(Achievement const& record);
    // The entry of another achievement that canShow allows shows `record`,
    // its details closed, as one made for it.
    void show(Achievement const& record);
    // The received mark and the progress from the player's state, the
    // details closed: the entry as made anew.
    void refreshState();

    Achievement const& getRecord() const { return record_; }
    std::shared_ptr<GUIAchievementBaseFrame> const& getBaseFrame() const { return baseFrame_; }
    // The details, made at the first call.
    std::shared_ptr<GUIAchievementExpandFrame> const& getExpandFrame();

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    Achievement record_;
    std::shared_ptr<GUIAchievementBaseFrame> baseFrame_;
    std::shared_ptr<GUIAchievementExpandFrame> expandFrame_;
    bool hasDetails_ = false;
};

class GUIAchievementExpandFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementExpandFrame>
    achievementExpandFrame(Achievement const& record, int width) {
        return Morvik::create<GUIAchievementExpandFrame>(record, width);
    }
    GUIAchievementExpandFrame(Achievement const& record, int width);
    ~GUIAchievementExpandFrame() override;

    // The progress line and bar from the player's attribute.
    void refresh();
    bool getIsEmpty() const { return isEmpty_; }
    // Whether the details of `record` show anything (a reward, a progress,
    // previous achievements, tasks or sub-achievements).
    static bool hasDetails(Achievement const& record);

    std::shared_ptr<GUICustomRichTextView> const& getRewardView() const { return rewardView_; }
    std::shared_ptr<GUICustomRichTextView> const& getProgressView() const { return progressView_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUIAchievementsLine> const& getLine() const { return line_; }
    std::shared_ptr<GUIAchievementSubentity> const& getSubentity() const { return subentity_; }

private:
    Achievement record_;
    std::shared_ptr<GUICustomRichTextView> rewardView_;
    std::shared_ptr<GUICustomRichTextView> progressView_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<GUIAchievementsLine> line_;
    std::shared_ptr<GUIAchievementSubentity> subentity_;
    bool isEmpty_ = true;
};

class GUIAchievementsLine : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementsLine> achievementsLine(Achievement const& record,
                                                                 int width) {
        return Morvik::create<GUIAchievementsLine>(record, width);
    }
    // The "prevAchievement" chain comes from data and may loop: it stops at
    // an id already shown (the achievement itself included).
    GUIAchievementsLine(Achievement const& record, int width);
    ~GUIAchievementsLine() override;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
};

class GUIAchievementSubentity : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementSubentity>
    achievementSubentity(AmfLongMap<int> const& ids, bool tasks, int index, int width) {
        return Morvik::create<GUIAchievementSubentity>(ids, tasks, index, width);
    }
    GUIAchievementSubentity(AmfLongMap<int> const& ids, bool tasks, int index, int width);
    ~GUIAchievementSubentity() override;

    // Index below 0: every id, sorted, separated by lines; otherwise only
    // the entry under that key, as the current one.
    void refresh(AmfLongMap<int> const& ids, int index);
    void addRecord(int id, bool current);
    bool getIsTasks() const { return tasks_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool tasks_;
};
