// GUIInfoPage: the clan information page of the clan window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and shows its title. GL thread.
#pragma once

#include "gui/windows/clan/ClanStandInPage.h"

#include <memory>
#include <string>

class GUIInfoPage : public Gui::Clan::StandInPage {
public:
    GUIInfoPage(std::string const& icon, std::string const& title, engine::Size size,
                std::shared_ptr<GUIPropertySheet> const& sheet)
        : StandInPage(icon, title, size, sheet, "Информация о клане", "window_clan_info") {}
};
