// GUIBgTeamBlock: the battleground block of a queue whose template has
// teams: the level-group and start lines while the player is queued, and a
// row per team (GUIBgTeamItem) with its own join and leave buttons and the
// number of players queued for that team. GL thread.
#pragma once

#include "gui/windows/arena/GUIBgBaseBlock.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;

class GUIBgTeamItem : public GUIFrame {
public:
    static std::shared_ptr<GUIBgTeamItem> bgTeamItem(int width) {
        return Morvik::create<GUIBgTeamItem>(width);
    }
    explicit GUIBgTeamItem(int width);
    void init_construct() override;

    void setData(int queueId, int teamId);
    void updateQueue();
    void setIsSigned(bool isSigned);
    void setIsQueueLengthVisible(bool visible);
    // The goal pointer's icon name ("mouse"); empty hides it.
    void setPointer(std::string const& name);
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getTeamId() const { return teamId; }
    std::shared_ptr<GUIFrameButton> const& getJoinButton() const { return joinButton; }
    std::shared_ptr<GUIFrameButton> const& getLeaveButton() const { return leaveButton; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel; }
    std::shared_ptr<GUILabel> const& getQueueLengthLabel() const { return queueLengthLabel; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer; }

private:
    int teamId = 0;
    bool isSigned = false;
    int queueId = 0;
    std::shared_ptr<GUIFrameButton> joinButton;
    std::shared_ptr<GUIFrameButton> leaveButton;
    std::shared_ptr<GUILabel> titleLabel;
    std::shared_ptr<GUILabel> queueLengthLabel;
    std::shared_ptr<ActionPointer> pointer;
};

class GUIBgTeamBlock : public GUIBgBaseBlock {
public:
    static std::shared_ptr<GUIBgTeamBlock> bgTeamBlock(int width, int queueId) {
        return Morvik::create<GUIBgTeamBlock>(width, queueId);
    }
    GUIBgTeamBlock(int width, int queueId);
    void init_construct() override;

    void init() override;
    void addBlock(int teamId);
    void updateQueue() override;
    void setIsSigned(bool isSigned, int teamId) override;
    void updateCooldownField(bool force);
    void setPointers(std::string const& name);
    void applyHilight() override;
    void clearData() override;
    void clientUpdate(float dt) override;

    std::shared_ptr<GUIFrame> const& getTeamsFrame() const { return teamsFrame; }
    std::shared_ptr<GUICustomRichTextView> const& getLevelText() const { return levelText; }
    std::shared_ptr<GUICustomRichTextView> const& getStatusText() const { return statusText; }

private:
    void signRow_(GUIBgTeamItem& row) const;

    int signedTeamId = 0;
    std::shared_ptr<GUIFrame> teamsFrame;
    std::shared_ptr<GUICustomRichTextView> levelText;
    std::shared_ptr<GUICustomRichTextView> statusText;
    double lastShownSeconds = -1;
};
