// GUIUserPage: the hero tab of the player information windows. It switches
// between the paper doll ("Экипировка") and the statistics
// ("Характеристики") of the player's hero or (ext) the viewed player's; on
// the player's own character window, outside the comparison, it also takes
// every worn item off after a confirmation ("Снять все", refused in a
// battle; the main GUI's −203 sends the command) and enters the character
// window's presets for the worn items ("Комплекты"). Built on its first
// load; it tells its host mode 1 on every load. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/toolkit/GUIOptions.h"

#include <memory>

class GUIOptionButtons;
class GUIPageSwitcher;
class GUIUserInfoInterface;
class GUIUserInfoPage;
class GUIUserInfoStatsPage;

class GUIUserPage : public GUIPropertyPage {
public:
    static constexpr int kModeHero = 1;
    // The alert tag that makes the main GUI take the hero's items off.
    static constexpr int kUndressTag = -203;

    static std::shared_ptr<GUIUserPage> userPage(GUIUserInfoInterface* host, bool ext,
                                                 bool compare) {
        return Morvik::create<GUIUserPage>(host, ext, compare);
    }
    GUIUserPage(GUIUserInfoInterface* host, bool ext, bool compare);
    ~GUIUserPage() override;
    void init_construct() override;

    void refresh();
    // The paper doll, and out of the presets mode on the own window.
    void openInfoPage();
    // Nothing before the first load; the presets mode stays as it is.
    void setStatMode(bool stats);
    // True while the characteristics are shown.
    bool getStatMode() const;

    std::shared_ptr<GUIOptionButtons> const& getOptions() const { return options_; }
    std::shared_ptr<GUIPageSwitcher> const& getSwitcher() const { return switcher_; }
    std::shared_ptr<GUIUserInfoPage> const& getInfoPage() const { return infoPage_; }
    std::shared_ptr<GUIUserInfoStatsPage> const& getStatsPage() const { return statsPage_; }
    // Equipment, characteristics, take-off-all, sets; the last two only on
    // the own window.
    GUIOptions::Item const& getItem(int index) const { return items_[index]; }

    void onLoad() override;
    void onUnload() override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    bool ownWindow_() const { return !ext_ && !compare_; }
    void selectPage_(GUIOptions::Item const& item, std::shared_ptr<GUIPropertyPage> const& page);
    void setPresetsMode_(bool on) const;

    std::shared_ptr<GUIUserInfoPage> infoPage_;
    std::shared_ptr<GUIUserInfoStatsPage> statsPage_;
    std::shared_ptr<GUIPageSwitcher> switcher_;
    std::shared_ptr<GUIOptionButtons> options_;
    GUIOptions::Item items_[4];
    GUIUserInfoInterface* host_;
    bool ext_;
    bool compare_;
};
