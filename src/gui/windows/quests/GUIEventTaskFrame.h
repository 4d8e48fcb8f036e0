// The event offer of a task that belongs to a world event: the store items
// the player may still buy for the event (GUIEventTaskBuyItemFrame each,
// with its cell, its purchase limit and a buy button) and, below them, the
// time left until the event ends, counted down every second, or a note that
// the event is not active. Both follow the bag (Evt 144, 145, 148) so the
// limits and the offer update after every purchase. Shown in a popup of the
// task content's event button. GL thread only.
#pragma once

#include "app/timer/CustomTimer.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class GUILabel;
class GUISeparator;

class GUIEventTaskFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIEventTaskFrame> eventTaskFrame(int taskId);
    explicit GUIEventTaskFrame(int taskId);
    ~GUIEventTaskFrame() override;
    void init_construct() override;

    // An offered store item the player may still buy.
    bool hasItemsToBuy() const;
    void refreshBuyInterfaceVisible();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUIFrame> const& getBuyFrame() const { return buyFrame_; }
    std::shared_ptr<GUIFrame> const& getItemsRow() const { return itemsRow_; }
    std::shared_ptr<GUILabel> const& getEventLabel() const { return eventLabel_; }

private:
    std::shared_ptr<GUIFrame> buyFrame_;
    std::shared_ptr<GUIFrame> itemsRow_;
    std::shared_ptr<GUILabel> eventLabel_;
    std::shared_ptr<GUISeparator> separator_;
    CustomTimer countdown_;
    int taskId_;
};

class GUIEventTaskBuyItemFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIEventTaskBuyItemFrame> eventTaskBuyItemFrame(int npcItemId);
    explicit GUIEventTaskBuyItemFrame(int npcItemId);
    ~GUIEventTaskBuyItemFrame() override;
    void init_construct() override;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Null when the item could not be bought when the frame was built.
    std::shared_ptr<GUILabel> const& getLimitLabel() const { return limitLabel_; }

private:
    std::shared_ptr<GUILabel> limitLabel_;
    int npcItemId_;
};
