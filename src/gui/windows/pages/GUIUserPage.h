// GUIUserPage: the character page of the profile panes, for the player or,
// with otherPlayer, for the viewed player. It keeps its equipment or
// statistics view and reports it to its host on load; a page made for the
// comparison window announces a view switch with Evt 372 {"page": "user",
// "stats", "ext"}. The paper doll and the statistics list are not built yet,
// so the page shows no content of its own. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>

class GUIUserInfoInterface;

namespace Gui::Pages {
// Evt 372: a comparison page was loaded or switched its view.
void announcePage(std::string const& page, bool stats, bool otherPlayer);
} // namespace Gui::Pages

class GUIUserPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIUserPage> userPage(GUIUserInfoInterface* host, bool otherPlayer,
                                                 bool compare) {
        return Morvik::create<GUIUserPage>(host, otherPlayer, compare);
    }
    GUIUserPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare);
    ~GUIUserPage() override;

    // A view set to the one shown changes nothing and announces nothing.
    void setStatMode(bool stats);
    bool getStatMode() const { return statMode_; }
    // Back to the equipment view, out of the character window's presets.
    void openInfoPage();
    void refresh() {}

    void onLoad() override;

private:
    GUIUserInfoInterface* host_;
    bool otherPlayer_;
    bool compare_;
    bool statMode_ = false;
};
