// GUIArenaReminder: the window "arenaReminder" that asks, shortly before the
// start of the player's earliest signed-up queue, whether to stay in it. It
// drives itself from the queue events: it follows that queue, counts down on
// the top panel's battle button once a second, opens under a minute before
// the start and leaves the queue when the player has not answered 3 seconds
// before it. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>
#include <vector>

class GUIFrame;
class GUIFrameButton;
class GUILabel;
class UserQueue;

class GUIArenaReminder : public GUIWindow2 {
public:
    static std::shared_ptr<GUIArenaReminder> create() { return Morvik::create<GUIArenaReminder>(); }
    GUIArenaReminder();
    ~GUIArenaReminder() override;
    void init_construct() override;

    void setData(int queueId);
    std::string getQueueLengthInfo() const;
    // The signed-up queue with the earliest start: started ones first by
    // start, then by "startPriority" (higher first), then by id; 0 for none.
    static int chooseQueue();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getQueueId() const { return queueId_; }
    bool getIsArmed() const { return armed_; }
    bool getIsStartSet() const { return startSet_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUILabel> const& getCountdown() const { return countdown_; }
    std::shared_ptr<GUIFrameButton> const& getConfirmButton() const { return confirm_; }
    std::shared_ptr<GUIFrameButton> const& getRefuseButton() const { return refuse_; }

private:
    void clear_();
    void dropContent_();
    void refreshQueueLine_();
    // The reminded queue after a change of the player's queues.
    void follow_();
    void decline_();
    UserQueue const* entry_() const;

    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUILabel> countdown_;
    std::shared_ptr<GUIFrameButton> confirm_;
    std::shared_ptr<GUIFrameButton> refuse_;
    double const openThreshold_ = 60.0;
    double const declineThreshold_ = 3.0;
    double tickTimer_ = 1.0;
    int queueId_ = 0;
    bool armed_ = false;
    bool startSet_ = false;
};

// Whether `id` is among `ids`.
bool checkArenaId(std::vector<int> const& ids, int id);
