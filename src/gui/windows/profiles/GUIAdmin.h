// GUIAdmin: the moderators' window ("admin", "Модерирование"): the pages the
// player's access allows, in this order: "Жалобы" and "Наложить кляп"
// (moderators), "Снять кляп" (super moderators), "Наложить наказание"
// (guards), "Снять наказание" (super guards). The chat opens it with a page
// ("gag", "ungag", "prison") and a player's nick, which that page shows.
// "Свернуть" shrinks it into the top left corner, "Развернуть" grows it
// back; either rebuilds it on the next frame. Closing marks the complaints
// read. The access read here only shapes the window: each page checks its
// right when it acts, and the server decides. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIGagPage;
class GUIPrisonPage;
class GUIPropertySheet;
class GUIUngagPage;

class GUIAdmin : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAdmin> createAdminWindow() { return Morvik::create<GUIAdmin>(); }
    GUIAdmin();
    ~GUIAdmin() override;
    void init_construct() override;

    // Opens the window on that page (if it has it) with that nick.
    void openWithData(std::string const& nick, std::string const& page);
    void applyData();
    void setupWidgets();
    void clearWidgets();

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    bool getIsCollapsed() const { return isCollapsed_; }
    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return propertySheet_; }
    std::shared_ptr<GUIGagPage> const& getGagTab() const { return gagTab_; }
    std::shared_ptr<GUIUngagPage> const& getUngagTab() const { return ungagTab_; }
    std::shared_ptr<GUIPrisonPage> const& getPrisonTab() const { return prisonTab_; }

private:
    void toggleCollapsed_(bool collapsed);

    std::shared_ptr<GUIPropertySheet> propertySheet_;
    std::shared_ptr<GUIGagPage> gagTab_;
    std::shared_ptr<GUIUngagPage> ungagTab_;
    std::shared_ptr<GUIPrisonPage> prisonTab_;
    bool isCollapsed_ = false;
    std::string nick_;
    std::string page_;
};
