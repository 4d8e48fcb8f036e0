// GUIAchievementsWindow: the achievements window ("achievements"). Its left
// half: a search bar (the field, "Сбросить" and the player's achievement
// points) over the groups list; its right half: the info panel of the
// selection, or a hint while nothing is selected. Whatever changes the
// selection travels as Evt 377 (kSelectAchievement) on Model: the window,
// the info panel and the group items all follow it. The search (return in
// the field, or the reset button) fills g_filterAchievements and queues
// 377; opening dispatches 377 at once so that every part shows the
// window's selection. Other screens open the window at an achievement by
// opening the module and then scheduling 377 with its "achievementId".
// GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"

#include <memory>
#include <string>

class GUIAchievementInfo;
class GUIAchievementsGroupsList;
class GUIFrame;
class GUILabel;
class GUIPointsCounter;
class GUISeparator;
class GUITextEdit;

class GUIAchievementsWindow : public GUIWindow2 {
public:
    static constexpr Evt kSelectAchievement = EvtAchievementSelect;

    static std::shared_ptr<GUIAchievementsWindow> achievementsWindow() {
        return Morvik::create<GUIAchievementsWindow>();
    }
    GUIAchievementsWindow();
    ~GUIAchievementsWindow() override;
    void init_construct() override;

    void setupWidgets();
    std::string const& getFilter() const { return filter_; }
    // Upper-cases the text; the same filter again changes nothing.
    void setFilter(std::string const& text);
    void setInfoActive(bool active);
    // The "score" of every achievement the player has ("admin" ones only
    // for an administrator).
    void setPoints();
    void refresh();

    int getSelectedGroupId() const { return selectedGroupId_; }
    int getSelectedSubgroupId() const { return selectedSubgroupId_; }
    std::shared_ptr<GUIAchievementsGroupsList> const& getGroupsList() const { return groupsList_; }
    std::shared_ptr<GUIAchievementInfo> const& getInfo() const { return info_; }
    std::shared_ptr<GUIPointsCounter> const& getPointsCounter() const { return pointsCounter_; }
    std::shared_ptr<GUILabel> const& getHintLabel() const { return hintLabel_; }
    std::shared_ptr<GUITextEdit> const& getSearchField() const { return searchField_; }
    std::shared_ptr<GUIWidget> const& getResetButton() const { return resetButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrame> leftColumn_;
    std::shared_ptr<GUIFrame> searchBar_;
    std::shared_ptr<GUIAchievementsGroupsList> groupsList_;
    std::shared_ptr<GUIAchievementInfo> info_;
    std::shared_ptr<GUIPointsCounter> pointsCounter_;
    std::shared_ptr<GUISeparator> verticalSeparator_;
    std::shared_ptr<GUISeparator> horizontalSeparator_;
    std::shared_ptr<GUILabel> hintLabel_;
    std::shared_ptr<GUITextEdit> searchField_;
    std::shared_ptr<GUIWidget> resetButton_;
    std::string filter_;
    int selectedGroupId_ = 0;
    int selectedSubgroupId_ = 0;
};
