// GUIBgBidBlock: the battleground block of a queue that asks a bid for a
// place. Not queued: a green sign button with the queue's title and the
// minimal bid. Queued: the queue, level and start lines, the player's bid,
// the sum of all bids, the player's place (in the battle or not), the bid
// that guarantees a place and a row to raise the bid (dice queues have
// neither place, guaranteed bid nor raise). A bid is checked against the
// minimum and the player's money before it goes; the server decides. GL
// thread.
#pragma once

#include "gui/windows/arena/GUIBgBaseBlock.h"

#include <memory>
#include <string>

class GUIMoney;
class GUISignButton;

class GUIBgBidBlock : public GUIBgBaseBlock {
public:
    static std::shared_ptr<GUIBgBidBlock> bgBidBlock(int width, int queueId) {
        return Morvik::create<GUIBgBidBlock>(width, queueId);
    }
    GUIBgBidBlock(int width, int queueId);
    void init_construct() override;

    static std::shared_ptr<GUIFrame> createRow(std::string const& caption,
                                               std::shared_ptr<GUIWidget> const& value, int width);
    std::string getPlaceText() const;
    // The entry's bid plus the step once the player has bid, else the
    // template's minimum; 0 without entry or template.
    int getMinimalBid() const;
    void tryMakeBid(int queueTplId, int bid);

    void init() override;
    void updateQueue() override;
    void setIsSigned(bool isSigned, int teamId) override;
    void updateCooldownField(bool force);
    void applyHilight() override;
    void clearData() override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getInfoFrame() const { return infoFrame; }
    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttonsFrame; }
    std::shared_ptr<GUICustomRichTextView> const& getStatusText() const { return statusText; }
    std::shared_ptr<GUICustomRichTextView> const& getLevelText() const { return levelText; }
    std::shared_ptr<GUICustomRichTextView> const& getQueueText() const { return queueText; }
    std::shared_ptr<GUICustomRichTextView> const& getPlaceTextView() const { return placeText; }
    std::shared_ptr<GUISignButton> const& getJoinButton() const { return joinButton; }
    std::shared_ptr<GUISignButton> const& getRaiseButton() const { return raiseButton; }
    std::shared_ptr<GUIMoney> const& getBidEntry() const { return bidEntry; }
    std::shared_ptr<GUIMoney> const& getBidMoney() const { return bidMoney; }
    std::shared_ptr<GUIMoney> const& getTotalBidMoney() const { return totalBidMoney; }
    std::shared_ptr<GUIMoney> const& getStableBidMoney() const { return stableBidMoney; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer; }
    bool getIsRealMoney() const { return isRealMoney; }

    // The tags of the step buttons.
    static constexpr int kTagDecrease = -80;
    static constexpr int kTagIncrease = -81;

private:
    int amountOf_(GUIMoney const& money) const;
    void setAmount_(GUIMoney& money, int amount) const;

    std::shared_ptr<GUIFrame> infoFrame;
    std::shared_ptr<GUIFrame> buttonsFrame;
    std::shared_ptr<GUICustomRichTextView> statusText;
    std::shared_ptr<GUICustomRichTextView> levelText;
    std::shared_ptr<GUICustomRichTextView> queueText;
    std::shared_ptr<GUISignButton> joinButton;
    std::shared_ptr<GUISignButton> raiseButton;
    std::shared_ptr<ActionPointer> pointer;
    std::shared_ptr<GUICustomRichTextView> placeText;
    std::shared_ptr<GUIMoney> totalBidMoney;
    std::shared_ptr<GUIMoney> bidMoney;
    std::shared_ptr<GUIMoney> stableBidMoney;
    std::shared_ptr<GUIMoney> bidEntry;
    double lastShownSeconds = 0;
    bool isRealMoney = false;
};
