// GUITeleportItemBuyDialog: why the player has to teleport, and the teleport
// item for premium money before the move; with the item already owned it
// only confirms the paid move. Opened by the teleport dialog (player without
// the item) and by the location view for a link it cannot walk. The main GUI
// keeps one ("teleportItemBuyDialog"). GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <list>
#include <memory>

class GUIFrameButton;
class GUIItemCell;
class GUILabel;

class GUITeleportItemBuyDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUITeleportItemBuyDialog> create() {
        return Morvik::create<GUITeleportItemBuyDialog>();
    }
    GUITeleportItemBuyDialog();
    ~GUITeleportItemBuyDialog() override;
    void init_construct() override;

    // `id` is an area id when byArea, else an area link id; an unknown link
    // opens nothing.
    void openWithAreaId(int id, bool byArea, bool hasItem, bool bagOverloaded, bool noVigour);
    void clearData();

    int getCost() const { return cost_; }
    int getTargetAreaId() const { return targetAreaId_; }
    // The link opened for; 0 when opened for an area.
    int getLinkId() const { return linkId_; }
    // What the dialog was opened for: an area (else a link), with the item
    // held, the bag overloaded, the vigour short.
    bool isByArea() const { return byArea_; }
    bool isItemHeld() const { return hasItem_; }
    bool isBagOverloaded() const { return bagOverloaded_; }
    bool isVigourShort() const { return noVigour_; }
    std::shared_ptr<GUILabel> const& getMessageLabel() const { return message_; }
    std::shared_ptr<GUIFrameButton> const& getActionButton() const { return action_; }
    std::shared_ptr<GUIFrameButton> const& getRefuseButton() const { return refuse_; }
    std::shared_ptr<GUIItemCell> const& getItemCell() const { return cell_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool hasNoTeleportItem_() const;
    // The bank alert when the money is short, else the move; true when sent.
    void payAndMove_();

    int targetAreaId_ = 0;
    int linkId_ = 0;
    int cost_ = 0;
    int itemPrice_ = 0;
    std::list<int> path_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrameButton> action_;
    std::shared_ptr<GUIFrameButton> refuse_;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUILabel> message_;
    bool byArea_ = true;
    bool bagOverloaded_ = false;
    bool noVigour_ = false;
    bool hasItem_ = false;
};
