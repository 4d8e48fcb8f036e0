// The dragon page's "Тренировка" tab: the dragon's mastery towards its next
// template, what the next rank asks (player level, essences, a training
// item), the characteristics after the upgrade, "Улучшить" (enabled only when
// every condition holds; sends "dragonLevelUp" with the next template) and a
// "+" that buys the missing mastery from the global store. It rebuilds on
// Evt 102, 125, 144, 145 and 157 for its whole life. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "platform/engine/Geometry.h"
#include "templates/BotTpl.h"
#include "templates/DragonTemplates.h"
#include "templates/SpellTemplates.h"
#include "user/QuestTargets.h"

#include <memory>

class ActionPointer;
class GUIFrameButton;
class GUIProgressBar;

// The required-level badge: the level on a red ground while the player is
// below it, on a green one otherwise.
std::shared_ptr<GUIWidget> requiredLevel(int playerLevel, int requiredLevel,
                                         engine::Color3B const& colour);

class GUIDragonUpgradePage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIDragonUpgradePage> dragonUpgrade() {
        return Morvik::create<GUIDragonUpgradePage>();
    }
    GUIDragonUpgradePage();
    ~GUIDragonUpgradePage() override;
    void init_construct() override;

    void refresh();
    void getNeighbourDragons();
    // The mastery gathered in the current rank, and the current rank's span.
    int dragonExp() const;
    int dragonMaxExp() const;
    // The count of the first bag stack of that template in place "bag".
    static int getItemsCountById(int templateId);
    bool checkConditions() const;
    bool checkUpgradeButton();
    int getMissingMastery() const { return missing_; }
    int getTemplatesFound() const { return found_; }

    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();
    void refreshHilight();

    std::shared_ptr<GUIFrameButton> const& getUpgradeButton() const { return upgradeButton_; }
    std::shared_ptr<GUIFrameButton> const& getMasteryButton() const { return masteryButton_; }
    std::shared_ptr<GUIWidget> const& getMasteryLabel() const { return masteryLabel_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progress_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIWidget> createSkillsProgress_(int value, int maximum);
    std::shared_ptr<GUIWidget> createWorkflowInformation_();
    std::shared_ptr<GUIWidget> createStatsCompareFrame_();
    void askMasteryPurchase_();

    BotTpl current_;
    BotTpl next_;
    DragonRank currentRank_;
    DragonRank nextRank_;
    DmgType dmgType_;
    int essenceItem_ = 0;
    int found_ = 0;
    int missing_ = 0;
    std::shared_ptr<GUIFrameButton> upgradeButton_;
    std::shared_ptr<GUIFrameButton> masteryButton_;
    std::shared_ptr<GUIWidget> masteryLabel_;
    std::shared_ptr<GUIProgressBar> progress_;
    TargetObjectVO goal_;
    std::shared_ptr<ActionPointer> pointer_;
};
