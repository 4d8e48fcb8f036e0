// GUIMembersPage: the members page (the roster) of the clan window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and shows its title. GL thread.
#pragma once

#include "gui/windows/clan/ClanStandInPage.h"

#include <memory>
#include <string>

class GUIClanInfoWindow;

class GUIMembersPage : public Gui::Clan::StandInPage {
public:
    static std::shared_ptr<GUIMembersPage>
    membersPage(std::string const& icon, std::string const& title, engine::Size size,
                GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIMembersPage>(icon, title, size, window, sheet);
    }
    GUIMembersPage(std::string const& icon, std::string const& title, engine::Size size,
                   GUIClanInfoWindow* window, std::shared_ptr<GUIPropertySheet> const& sheet)
        : StandInPage(icon, title, size, sheet, "Состав", "window_clan_roster"), window_(window) {}
    GUIClanInfoWindow* getWindow() const { return window_; }

private:
    GUIClanInfoWindow* window_;
};
