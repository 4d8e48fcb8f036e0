// The achievements window's groups list entries. GUIAchievementsGroupItem:
// a group's button (picture, title, a bar and "earned/total" of its
// counted achievements) over its subgroups, shown while the group is open.
// GUIAchievementSubgroupItem: a subgroup's button on a connector line with
// its title and "Прогресс earned/total", or "Получено" and a check once
// every counted achievement is earned. A tap opens or closes a group and
// selects a subgroup through Evt 377; both follow Evt 377 for their open
// and pressed state and hide while a search has no match in them. Also the
// orders of groups, subgroups and achievements. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/AchievementTemplates.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class GUIAuctionButton;
class GUILabel;
class GUIProgressBar;
class GUISprite;
class GUIAchievementSubgroupItem;

// Ascending "order", then "id".
bool groupSortFunc(AchievementsGroup const& a, AchievementsGroup const& b);
bool subgroupSortFunc(AchievementsSubGroup const& a, AchievementsSubGroup const& b);
// Earned ones first, then ascending "order", then "id".
bool achievementsSortFunc(Achievement const& a, Achievement const& b);
bool findSubgroupById(std::list<AchievementsSubGroup> subgroups, int id);

class GUIAchievementsGroupItem : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementsGroupItem>
    achievementsGroupItem(int width, AchievementsGroup const& group) {
        return Morvik::create<GUIAchievementsGroupItem>(width, group);
    }
    GUIAchievementsGroupItem(int width, AchievementsGroup const& group);
    ~GUIAchievementsGroupItem() override;

    // Recounts the group, then every subgroup item.
    void refresh();
    std::shared_ptr<GUIAchievementSubgroupItem> addSubgroupButton(AchievementsSubGroup const& sub);
    void setIsOpened(bool opened);
    bool getIsOpened() const { return opened_; }
    int getGroupId() const { return record_.get<"id">(); }

    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }
    std::shared_ptr<GUIFrame> const& getSubgroupsFrame() const { return subgroupsFrame_; }
    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUILabel> const& getCountLabel() const { return countLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool opened_ = false;
    AchievementsGroup record_;
    std::shared_ptr<GUIAuctionButton> button_;
    std::shared_ptr<GUIFrame> subgroupsFrame_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<GUILabel> countLabel_;
    std::vector<Achievement> achievements_;
    std::string filter_;
};

class GUIAchievementSubgroupItem : public GUIFrame {
public:
    static std::shared_ptr<GUIAchievementSubgroupItem>
    achievementSubgroupItem(int width, AchievementsSubGroup const& subgroup) {
        return Morvik::create<GUIAchievementSubgroupItem>(width, subgroup);
    }
    GUIAchievementSubgroupItem(int width, AchievementsSubGroup const& subgroup);
    ~GUIAchievementSubgroupItem() override;

    void refresh();
    void setIsLast(bool last);
    void setIsPressed(bool pressed);
    int getSubgroupId() const { return record_.get<"id">(); }

    std::shared_ptr<GUISprite> const& getEndConnector() const { return endConnector_; }
    std::shared_ptr<GUISprite> const& getConnector() const { return connector_; }
    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }
    std::shared_ptr<GUILabel> const& getProgressLabel() const { return progressLabel_; }
    std::shared_ptr<GUISprite> const& getCheck() const { return check_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    AchievementsSubGroup record_;
    std::shared_ptr<GUISprite> endConnector_;
    std::shared_ptr<GUISprite> connector_;
    std::shared_ptr<GUIAuctionButton> button_;
    std::shared_ptr<GUILabel> progressLabel_;
    std::shared_ptr<GUISprite> check_;
    std::vector<Achievement> achievements_;
    std::string filter_;
};
