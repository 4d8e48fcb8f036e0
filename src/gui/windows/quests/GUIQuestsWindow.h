// The quest journal ("taskslog"). GUIQuestsWindow: the big window with a tab
// per task type (in type id order, the first chosen at first), the caption
// of the chosen type, the player's money in the title band, and a help
// button that opens the type's "infoUrl" in the web window. GUIQuestsFrame:
// the frame inside it that lays the chosen type's quests out as tiles
// (GUIQuestItem), highest level first, in rows that spread over the width
// (list mode, the journal's) or in columns of pages (paged mode, each page's
// slice sorted on its own); a tap opens "taskWindow" on the quest. A frame
// narrower than one tile still gets one column (and, paged, one row). The
// main GUI creates the window once and forwards Evt 118, 119 and 120; the
// journal sends no game command. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <vector>

class GUICustomRichTextView;
class GUIFrame;
class GUILabel;
class GUIListPanel;
class GUIMoneyLabel;
class GUITabPanel;
class TaskVO;

class GUIQuestsFrame : public GUIFrame {
public:
    static constexpr int kTagItem = -55;

    static std::shared_ptr<GUIQuestsFrame> questsFrame(int width, int height, bool paged) {
        return Morvik::create<GUIQuestsFrame>(width, height, paged);
    }
    GUIQuestsFrame(int width, int height, bool paged);
    ~GUIQuestsFrame() override;
    void init_construct() override;

    // List mode keeps the scroll position for the next refill.
    virtual void clearContent();
    void refreshQuests(int taskType);
    bool isTaskVisible(TaskVO const& task, int taskType) const;
    // Higher "level" first.
    static bool sortFunc(TaskVO const& a, TaskVO const& b);
    int getPageCount(int taskType) const;
    void setPage(int page) { currentPage_ = page; }
    void resetScrollPosition();
    void doResize(int width, int height, int taskType);

    int getColumns() const { return columns_; }
    int getRows() const { return rows_; }
    int getQuestsPerPage() const { return questsPerPage_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIFrame> const& getPageFrame() const { return pageFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getEmptyText() const { return emptyText_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void computeGrid_();
    void placeParts_();
    std::vector<TaskVO const*> visibleTasks_(int taskType) const;
    void showEmptyText_(int taskType);

    int width_, height_;
    int currentPage_ = 0;
    int questsPerPage_ = 0;
    int columns_ = 1;
    int rows_ = 1;
    int itemWidth_ = 0, itemHeight_ = 0;
    int scrollPosition_ = 0;
    bool paged_;
    std::shared_ptr<GUIFrame> pageFrame_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUICustomRichTextView> emptyText_;
};

class GUIQuestsWindow : public GUIWindow2 {
public:
    static constexpr int kTagTabs = 255;

    static std::shared_ptr<GUIQuestsWindow> createQuestsWindow() {
        return Morvik::create<GUIQuestsWindow>();
    }
    GUIQuestsWindow();
    ~GUIQuestsWindow() override;
    void init_construct() override;

    void refreshTabs();
    // Refills the frame when open (or forced) and shows the type's title.
    void refreshQuests(bool force);
    void refreshQuest(int taskId);
    void refreshGoal(int goalId);

    int getSelectedTaskType() const { return selectedTaskType_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return captionLabel_; }
    std::shared_ptr<GUIQuestsFrame> const& getQuestFrame() const { return questFrame_; }
    std::shared_ptr<GUIMoneyLabel> const& getMoneyLabel() const { return moneyLabel_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUIQuestsFrame> questFrame_;
    std::shared_ptr<GUIMoneyLabel> moneyLabel_;
    int selectedTaskType_ = 0;
};
