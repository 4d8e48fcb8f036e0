// The dragon page's "Таланты" tab: one GUIUpgradeLine per talent group of the
// dragon's damage type (or of every type), in the groups' "order". A line
// shows the talent learnt so far, the cost of the next one in the chain (the
// dragon talent item first) or the failed condition's own text, and offers
// "Изучить" (tag −179) and "Забыть таланты" (refused silently in a battle).
// While loaded the page rebuilds on Evt 125 and 144. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "templates/DragonTemplates.h"
#include "user/QuestTargets.h"

#include <map>
#include <memory>
#include <optional>

class ActionPointer;
class GUIFrameButton;
class GUIListPanel;

class GUIUpgradeLine : public GUIFrame {
public:
    static constexpr int kLearnTag = -179;

    static std::shared_ptr<GUIUpgradeLine> upgradeLine(int groupId, int width) {
        return Morvik::create<GUIUpgradeLine>(groupId, width);
    }
    GUIUpgradeLine(int groupId, int width);
    ~GUIUpgradeLine() override;
    void init_construct() override;

    // The talent to learn next in the group; below 1 when there is none.
    int getNextTalent() const;
    bool checkRestrictions();
    void applyGoalHilight(TargetObjectVO const& goal);

    int getGroupId() const { return groupId_; }
    bool getIsReady() const { return ready_; }
    std::shared_ptr<GUIFrame> const& getCellRow() const { return cellRow_; }
    std::shared_ptr<GUIFrameButton> const& getLearnButton() const { return learnButton_; }
    std::shared_ptr<GUIFrameButton> const& getResetButton() const { return resetButton_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    void createResourceLine_();
    std::shared_ptr<GUIFrame> createItemCellFrame_(int itemTplId, int count);

    int groupId_;
    int width_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrame> cellRow_;
    std::optional<DragonTalent> next_;
    bool ready_ = true;
    std::shared_ptr<GUIFrameButton> resetButton_;
    std::shared_ptr<GUIFrameButton> learnButton_;
    std::shared_ptr<ActionPointer> pointer_;
};

class GUIDragonTalentsPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIDragonTalentsPage> dragonTalents() {
        return Morvik::create<GUIDragonTalentsPage>();
    }
    GUIDragonTalentsPage();
    ~GUIDragonTalentsPage() override;
    void init_construct() override;

    void refresh();
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();
    void refreshHilight();
    // From the top.
    std::vector<GUIUpgradeLine*> getLines() const;

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::map<std::int16_t, int> groups_;
    TargetObjectVO goal_;
    std::shared_ptr<GUIListPanel> list_;
};
