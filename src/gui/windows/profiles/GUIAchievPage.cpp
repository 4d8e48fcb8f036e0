// GUIAchievPage. GL thread only.
#include "gui/windows/profiles/GUIAchievPage.h"

#include "app/bus/Model.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "gui/windows/profiles/ProfileHeaders.h"

#include <string>

// Announces the page and sets the host's mode on load, and empties its list on unload.
GUIAchievPage::GUIAchievPage(GUIUserInfoInterface* host, bool comparison)
    : GUIPropertyPage("static/data/gui/icons/tabCollectionInfo.png", ""), host_(host),
      comparison_(comparison) {}

GUIAchievPage::~GUIAchievPage() = default;

void GUIAchievPage::init_construct() {
    GUIPropertyPage::init_construct();
    list_ = Gui::Profile::pageList(*this);
    addWidget(list_);
}

void GUIAchievPage::onLoad() {
    // The event goes out with or without a host; only the mode change needs one.
    Model::sharedInstance()->scheduleEvent(
        static_cast<Evt>(372),
        {{"page", std::string("achiev")}, {"stats", false}, {"ext", comparison_}});
    if (host_) host_->setMode(ModeAchievements, true, false);
}

// Needs init_construct to have run, since that creates the list.
void GUIAchievPage::onUnload() {
    list_->clearList();
}
