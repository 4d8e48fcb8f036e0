// GUIUserPage. GL thread only.
#include "gui/windows/pages/GUIUserPage.h"

#include "app/bus/Model.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/GUIPersWindow.h"
#include "gui/windows/profiles/GUIUserInfo.h"

namespace Gui::Pages {
void announcePage(std::string const& page, bool stats, bool otherPlayer) {
    Model::sharedInstance()->scheduleEvent(
        Evt(372), {{"page", page}, {"stats", stats}, {"ext", otherPlayer}});
}
} // namespace Gui::Pages

GUIUserPage::GUIUserPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare)
    : GUIPropertyPage("", ""), host_(host), otherPlayer_(otherPlayer), compare_(compare) {}

GUIUserPage::~GUIUserPage() = default;

void GUIUserPage::setStatMode(bool stats) {
    if (stats == statMode_) return;
    statMode_ = stats;
    if (compare_) Gui::Pages::announcePage("user", statMode_, otherPlayer_);
}

void GUIUserPage::openInfoPage() {
    setStatMode(false);
    if (otherPlayer_ || compare_) return;
    if (auto pers = WindowsScreenPort::currentOrNone()->getPersWindow())
        pers->setPresetsMode(false, "");
}

void GUIUserPage::onLoad() {
    if (compare_) Gui::Pages::announcePage("user", statMode_, otherPlayer_);
    if (host_) host_->setMode(ModeUser, true, false);
}
