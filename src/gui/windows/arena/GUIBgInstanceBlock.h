// GUIBgInstanceBlock: the battleground block of a queue without teams and
// bids (instance, dice and plain level-group queues): a green sign button to
// join and, while queued, a red one to leave with the queue-length, level and
// start lines (no start line for an instance). GL thread.
#pragma once

#include "gui/windows/arena/GUIBgBaseBlock.h"

#include <memory>

class GUISignButton;

class GUIBgInstanceBlock : public GUIBgBaseBlock {
public:
    static std::shared_ptr<GUIBgInstanceBlock> bgInstanceBlock(int width, int queueId) {
        return Morvik::create<GUIBgInstanceBlock>(width, queueId);
    }
    GUIBgInstanceBlock(int width, int queueId);
    void init_construct() override;

    void init() override;
    void updateQueue() override;
    void setIsSigned(bool isSigned, int teamId) override;
    void updateCooldownField(bool force);
    void applyHilight() override;
    void clearData() override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUISignButton> const& getJoinButton() const { return joinButton; }
    std::shared_ptr<GUISignButton> const& getLeaveButton() const { return leaveButton; }
    std::shared_ptr<GUICustomRichTextView> const& getQueueText() const { return queueText; }
    std::shared_ptr<GUICustomRichTextView> const& getLevelText() const { return levelText; }
    std::shared_ptr<GUICustomRichTextView> const& getStatusText() const { return statusText; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer; }

private:
    std::shared_ptr<GUISignButton> joinButton;
    std::shared_ptr<GUISignButton> leaveButton;
    bool isInstance = false;
    std::shared_ptr<GUICustomRichTextView> queueText;
    std::shared_ptr<GUICustomRichTextView> levelText;
    std::shared_ptr<GUICustomRichTextView> statusText;
    std::shared_ptr<ActionPointer> pointer;
    double lastShownSeconds = -1;
};
