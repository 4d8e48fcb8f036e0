// GUIClanRolesSetupPage: the ranks page of the clan window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and shows its title. GL thread.
#pragma once

#include "gui/windows/clan/ClanStandInPage.h"

#include <memory>
#include <string>

class GUIClanRolesSetupPage : public Gui::Clan::StandInPage {
public:
    static std::shared_ptr<GUIClanRolesSetupPage>
    create(std::string const& icon, std::string const& title, engine::Size size,
           std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanRolesSetupPage>(icon, title, size, sheet);
    }
    GUIClanRolesSetupPage(std::string const& icon, std::string const& title, engine::Size size,
                          std::shared_ptr<GUIPropertySheet> const& sheet)
        : StandInPage(icon, title, size, sheet, "Звания", "window_clan_rank") {}
};
