// GUIDiplomacyPage: the diplomacy page (alliances and their requests) of the clan window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and shows its title. GL thread.
#pragma once

#include "gui/windows/clan/ClanStandInPage.h"

#include <memory>
#include <string>

class GUIDiplomacyPage : public Gui::Clan::StandInPage {
public:
    static std::shared_ptr<GUIDiplomacyPage>
    create(std::string const& icon, std::string const& title, engine::Size size,
           std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIDiplomacyPage>(icon, title, size, sheet);
    }
    GUIDiplomacyPage(std::string const& icon, std::string const& title, engine::Size size,
                     std::shared_ptr<GUIPropertySheet> const& sheet)
        : StandInPage(icon, title, size, sheet, "Дипломатия", "window_clan_alliance") {}
};
