// GUIPersWindow: the character window, module "bag". It holds side by side
// the player information half (GUIUserInfo) and the bag (GUIBag); either
// half folds away (Evt 345 from their fold buttons) and the choice is kept
// in the player's global settings ("bagOpen", "persOpen"), so the window
// opens the way the player left it. In presets mode the presets panel
// (GUIPresets) takes the bag's place. Opening and closing are announced as
// Evt 344 {"open"}. The main GUI makes it once and keeps it closed until
// asked for. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIBag;
class GUIPresets;
class GUIUserInfo;

class GUIPersWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPersWindow> persWindow() { return Morvik::create<GUIPersWindow>(); }
    GUIPersWindow();
    ~GUIPersWindow() override;
    void init_construct() override;

    std::shared_ptr<GUIBag> const& getBagWindow() const { return bag_; }
    std::shared_ptr<GUIUserInfo> const& getUserInfoWindow() const { return userInfo_; }
    std::shared_ptr<GUIPresets> const& getPresets() const { return presets_; }

    // Nothing without a bag.
    void selectFirstTab();
    void selectTabByItemTplId(int itemTplId);
    // While open the halves follow at once.
    void setPresetsMode(bool on, std::string const& place);
    bool getPresetsMode() const { return presetsMode_; }
    std::string const& getPresetsPlace() const { return presetsPlace_; }
    // Reads "bagOpen" and "persOpen" again (a missing key counts as true).
    void onGlobalSettings();
    bool getIsBagOpen() const { return bagOpen_; }
    bool getIsInfoOpen() const { return infoOpen_; }
    // The information half's page on the next opening.
    void setUserInfoMode(int mode);
    void selectMount(int index);

    // Builds the three parts for the window's default size.
    void setupWidgets();
    // Opens and closes the parts to match the flags.
    void refreshModules();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

private:
    void switchHalf_(std::string const& which);
    void storeFlags_();

    std::shared_ptr<GUIBag> bag_;
    std::shared_ptr<GUIUserInfo> userInfo_;
    std::shared_ptr<GUIPresets> presets_;
    bool presetsMode_ = false;
    std::string presetsPlace_;
    bool bagOpen_ = true;
    bool infoOpen_ = true;
};
