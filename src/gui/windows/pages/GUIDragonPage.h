// GUIDragonPage: the dragon page of the player information windows. With a
// dragon it shows "Экипировка" and "Характеристики" and, in the player's own
// window, "Тренировка", "Таланты", "Снять все" (refused in a battle; the
// main GUI's −220 takes the dragon's items off) and "Комплекты" (the
// character window's dragon presets). Without one it shows the creation
// frame (own window) or "У игрока нет дракона". A comparison panel announces
// its page with Evt 372. Quest goals point into training, talents and the
// dragon choice. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUIOptions.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIDragonCreateFrame;
class GUIDragonInfoPage;
class GUIDragonInfoStatsPage;
class GUIDragonTalentsPage;
class GUIDragonUpgradePage;
class GUILabel;
class GUIOptionButtons;
class GUIPageSwitcher;
class GUIUserInfoInterface;

class GUIDragonPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIDragonPage> dragonPage(GUIUserInfoInterface* host, bool otherPlayer,
                                                     bool compare) {
        return Morvik::create<GUIDragonPage>(host, otherPlayer, compare);
    }
    GUIDragonPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare);
    ~GUIDragonPage() override;
    void init_construct() override;

    bool haveDragon() const;
    void refresh();
    void setStatMode(bool stats);
    void openInfoPage() { setStatMode(false); }
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();

    std::shared_ptr<GUIDragonCreateFrame> const& getCreateFrame() const { return createFrame_; }
    std::shared_ptr<GUILabel> const& getNoticeLabel() const { return notice_; }
    std::shared_ptr<GUIOptionButtons> const& getTabs() const { return tabs_; }
    std::shared_ptr<GUIPageSwitcher> const& getSwitcher() const { return switcher_; }
    std::shared_ptr<GUIDragonInfoStatsPage> const& getStatsPage() const { return statsPage_; }
    std::shared_ptr<GUIDragonUpgradePage> const& getTrainingPage() const { return trainingPage_; }
    std::shared_ptr<GUIDragonTalentsPage> const& getTalentsPage() const { return talentsPage_; }
    // Take-off-all, sets, equipment, characteristics, training, talents;
    // the last four and the first two only in the own window.
    GUIOptions::Item const& getItem(int index) const { return items_[index]; }

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    void buildContent_();
    void selectPage_(GUIOptions::Item const& item, std::shared_ptr<GUIPropertyPage> const& page);
    void leavePresets_() const;

    std::shared_ptr<GUIDragonInfoPage> infoPage_;
    std::shared_ptr<GUIDragonInfoStatsPage> statsPage_;
    std::shared_ptr<GUIDragonUpgradePage> trainingPage_;
    std::shared_ptr<GUIDragonTalentsPage> talentsPage_;
    std::shared_ptr<GUIPageSwitcher> switcher_;
    std::shared_ptr<GUIOptionButtons> tabs_;
    std::shared_ptr<GUIDragonCreateFrame> createFrame_;
    std::shared_ptr<GUILabel> notice_;
    GUIUserInfoInterface* host_;
    GUIOptions::Item items_[6];
    bool otherPlayer_;
    bool compare_;
    TargetObjectVO goal_;
};
