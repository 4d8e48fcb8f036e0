// GUIClanChestPage: the ledger page of the clan window ("Бухгалтерия"), with
// the holder of its filter gear that the caption strip shows beside the title
// and the clan window hands out (GUIClanInfoWindow::getActFiltersBtnPtr).
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and shows its title. GL thread.
#pragma once

#include "gui/windows/clan/ClanStandInPage.h"

#include <memory>
#include <string>

class GUIClanChestPage : public Gui::Clan::StandInPage {
public:
    static std::shared_ptr<GUIClanChestPage>
    clanChestPage(std::string const& icon, std::string const& title, engine::Size size,
                  std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIClanChestPage>(icon, title, size, sheet);
    }
    GUIClanChestPage(std::string const& icon, std::string const& title, engine::Size size,
                     std::shared_ptr<GUIPropertySheet> const& sheet);
    void init_construct() override;

    std::shared_ptr<GUIFrame> const& getGearHolder() const { return gearHolder_; }

protected:
    std::shared_ptr<GUIWidget> captionExtra_() const override { return gearHolder_; }

private:
    std::shared_ptr<GUIFrame> gearHolder_;
};
