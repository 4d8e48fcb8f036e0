// GUIArenaWindow: the window of module "battles": the player's queues for
// arena battles, instances and dice games in three tabs, the list of them on
// the left and the information panel of the selected one on the right. It
// sends only the queue-list request; joining and leaving go through the
// panel's blocks, and the window follows their outcome on the player-state
// queue events. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIArenaInfo;
class GUIArenaWidget;
class GUIFrame;
class GUILabel;
class GUIListPanel;
class GUIProgressBar;
class GUITabPanel;

class GUIArenaWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaWindow> createArenaWindow() {
        return Morvik::create<GUIArenaWindow>();
    }
    GUIArenaWindow();
    ~GUIArenaWindow() override;
    void init_construct() override;

    void showQueueById(int id);
    void setGoalHilight(TargetObjectVO const& target);
    void removeGoalHilight();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    void onQueuesInfo();
    void applyFilter(int tab);
    void onSelectQueue(int queueId);
    void onQueueData(int queueId, bool update);
    void onEnterQueue(int queueId);
    void onLeaveQueue(int queueId);
    void applyHilight();
    void updateTabsActivity();
    void applyShowQueue();
    void loadArenaWidgetImages();
    void unloadArenaWidgetImages();
    void updateInstBar();
    // The party's ship is sailing and the main screen is not fighting: only
    // the dice tab may be used.
    static bool isDiceOnly();

    int getPendingSeq() const { return pendingSeq_; }
    int getCurrentTab() const { return currentTab_; }
    int getQueueToShow() const { return queueToShow_; }
    int getRememberedQueue() const { return rememberedQueue_; }
    std::shared_ptr<GUIArenaInfo> const& getInfo() const { return info_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUILabel> const& getLeftCaption() const { return leftCaption_; }
    std::shared_ptr<GUILabel> const& getRightCaption() const { return rightCaption_; }
    std::shared_ptr<GUIFrame> const& getInstBar() const { return instBar_; }
    std::shared_ptr<GUIProgressBar> const& getInstProgress() const { return instProgress_; }
    std::shared_ptr<GUILabel> const& getInstLabel() const { return instLabel_; }
    std::shared_ptr<GUIListPanel> const& getQueueList() const { return queueList_; }
    int getBodyHeight() const { return bodyHeight_; }
    // The list's items, bottom one first (the list's own order).
    std::vector<std::shared_ptr<GUIArenaWidget>> items() const;
    std::shared_ptr<GUIArenaWidget> itemOf(int queueId) const;

private:
    void selectTab_(int tab);

    int pendingSeq_ = 0;
    int currentTab_ = 1;
    TargetObjectVO goal_;
    int queueToShow_ = 0;
    int rememberedQueue_ = 0;
    int shownAgilMax_ = 0;
    int shownAgil_ = 0;
    std::shared_ptr<GUIArenaInfo> info_;
    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUILabel> leftCaption_;
    std::shared_ptr<GUILabel> rightCaption_;
    std::shared_ptr<GUIFrame> instBar_;
    std::shared_ptr<GUIProgressBar> instProgress_;
    std::shared_ptr<GUILabel> instLabel_;
    std::shared_ptr<GUIListPanel> queueList_;
    int bodyHeight_ = 0;
    bool starsDirty_ = false;
};
