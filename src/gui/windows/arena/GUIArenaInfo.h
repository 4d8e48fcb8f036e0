// GUIArenaInfo: the right-hand panel of the arena window for the selected
// queue: its battle-rating awards, the level condition when the player may
// not take part, its picture and description, the countdown until the
// player may join, and the battleground block (team, bid or instance) that
// carries the join, bid and leave controls. It also puts the queue's
// "Подробнее" button, which opens its web page, on the window showing it.
// The arena window drives it. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class GUIArenaBattleRatingAwardsWidget;
class GUIBgBaseBlock;
class GUICustomRichTextView;
class GUILabel;
class GUILazySprite;
class GUIWindow2;
class QueueTpl;

class GUIArenaInfo : public GUIFrame {
public:
    static std::shared_ptr<GUIArenaInfo> arenaInfo(int width) {
        return Morvik::create<GUIArenaInfo>(width);
    }
    explicit GUIArenaInfo(int width);
    ~GUIArenaInfo() override;
    void init_construct() override;

    void setQueueData(int queueId, GUIWindow2* window);
    void clearData();
    void setIsSigned(bool isSigned, int teamId);
    void updateQueue();
    void refreshStars();
    void setHilight(TargetObjectVO const& target);
    void applyHilight();
    // The lowest and highest level of the template's groups, starting from
    // the values passed in; 0 to 999 without groups.
    static void getMinMaxLevel(QueueTpl const* tpl, int& minLevel, int& maxLevel);
    void updateActionField(bool force);
    void clearActionField();

    int getQueueId() const { return queueId_; }
    bool getHasBlock() const { return hasBlock_; }
    std::shared_ptr<GUIBgBaseBlock> const& getBlock() const { return block_; }
    std::shared_ptr<GUIArenaBattleRatingAwardsWidget> const& getAwards() const { return awards_; }
    std::shared_ptr<GUILabel> const& getConditionText() const { return conditionText_; }
    std::shared_ptr<GUILabel> const& getComingSoon() const { return comingSoon_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescription() const { return description_; }
    std::shared_ptr<GUILabel> const& getActionText() const { return actionText_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    QueueTpl const* template_() const;
    void dropWindowButton_();

    int queueId_ = 0;
    std::shared_ptr<GUIArenaBattleRatingAwardsWidget> awards_;
    std::shared_ptr<GUILabel> conditionText_;
    std::shared_ptr<GUILabel> comingSoon_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUICustomRichTextView> description_;
    std::shared_ptr<GUIBgBaseBlock> block_;
    std::shared_ptr<GUILabel> actionText_;
    double actionTimer_ = 0;
    bool hasBlock_ = false;
    TargetObjectVO goalTarget_;
    // The window that carries this panel's "Подробнее" button.
    std::weak_ptr<GUIWidget> buttonWindow_;
};
