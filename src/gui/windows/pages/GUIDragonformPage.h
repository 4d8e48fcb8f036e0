// GUIDragonformPage: the dragon form ("Нефилим") page of the player
// information windows. While the form is available (the player's attribute
// named by the dragon-form settings is not 0) it shows "Экипировка" and
// "Характеристики" and, in the player's own window, "Снять все" (refused in
// a battle; the main GUI's −219 takes the form's items off) and "Комплекты"
// (the character window's form presets). Otherwise it shows "Нефилим
// недоступен". While loaded it follows the player's attributes (Evt 157) to
// turn itself on or off. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUIOptions.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIDragonformInfoPage;
class GUIDragonformInfoStatsPage;
class GUILabel;
class GUIOptionButtons;
class GUIPageSwitcher;
class GUIUserInfoInterface;

class GUIDragonformPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIDragonformPage> dragonformPage(GUIUserInfoInterface* host,
                                                             bool otherPlayer, bool compare) {
        return Morvik::create<GUIDragonformPage>(host, otherPlayer, compare);
    }
    GUIDragonformPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare);
    ~GUIDragonformPage() override;
    void init_construct() override;

    static bool isAvailable();
    void refresh();
    void openInfoPage();
    void setGoalHilight(TargetObjectVO const& goal) { goal_ = goal; }
    void removeGoalHilight();

    std::shared_ptr<GUIOptionButtons> const& getTabs() const { return tabs_; }
    std::shared_ptr<GUIPageSwitcher> const& getSwitcher() const { return switcher_; }
    std::shared_ptr<GUIDragonformInfoPage> const& getInfoPage() const { return infoPage_; }
    std::shared_ptr<GUIDragonformInfoStatsPage> const& getStatsPage() const { return statsPage_; }
    std::shared_ptr<GUILabel> const& getUnavailableLabel() const { return unavailable_; }
    // Equipment, characteristics, take-off-all, sets; the last two only in
    // the own window.
    GUIOptions::Item const& getItem(int index) const { return items_[index]; }
    bool getIsLoaded() const { return loaded_; }

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    void buildContent_();
    void selectPage_(GUIOptions::Item const& item, std::shared_ptr<GUIPropertyPage> const& page);
    void setPresetsMode_(bool on) const;

    GUIUserInfoInterface* host_;
    bool otherPlayer_;
    bool compare_;
    std::shared_ptr<GUIDragonformInfoPage> infoPage_;
    std::shared_ptr<GUIDragonformInfoStatsPage> statsPage_;
    std::shared_ptr<GUIPageSwitcher> switcher_;
    std::shared_ptr<GUIOptionButtons> tabs_;
    std::shared_ptr<GUILabel> unavailable_;
    GUIOptions::Item items_[4];
    TargetObjectVO goal_;
    bool loaded_ = false;
};
