// GUIGlobalSettings: the settings window ("settings"): a property sheet with
// the main settings page and the network settings page, and the window button
// "Сообщить об ошибке". It passes the player's mode and global settings
// record on to the main page. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIMainSettingsPage;
class GUINetworkSettingsPage;
class GUIPropertySheet;

class GUIGlobalSettings : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGlobalSettings> createGlobalSettings();

    GUIGlobalSettings();
    ~GUIGlobalSettings() override;
    void init_construct() override;

    // The player's mode arrived (the flag is not used).
    void onUserMode(bool veryFirstLogin);
    // The player's global settings record arrived or was found missing.
    void setGlobalSettings(bool save);

    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUIMainSettingsPage> const& getMainPage() const { return mainPage_; }
    std::shared_ptr<GUINetworkSettingsPage> const& getNetworkPage() const { return networkPage_; }

private:
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIMainSettingsPage> mainPage_;
    std::shared_ptr<GUINetworkSettingsPage> networkPage_;
};
