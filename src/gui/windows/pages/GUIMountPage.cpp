// GUIMountPage. GL thread only.
#include "gui/windows/pages/GUIMountPage.h"

#include "app/bus/Model.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/PlayerRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

GUIMountPage::GUIMountPage(GUIUserInfoInterface* host, bool otherPlayer, bool compare)
    : GUIPropertyPage("", ""), host_(host), otherPlayer_(otherPlayer), compare_(compare) {}

GUIMountPage::~GUIMountPage() = default;

std::map<int, int> GUIMountPage::mounts() const {
    UserVO const& user = World::sharedInstance().user();
    if (!otherPlayer_) return user.getMounts();
    AmfLongMap<int> const& theirs = user.getExtUser().getMounts();
    return std::map<int, int>(theirs.begin(), theirs.end());
}

void GUIMountPage::setStatMode(bool stats) {
    if (stats == statMode_) return;
    statMode_ = stats;
    if (compare_) Gui::Pages::announcePage("mount", statMode_, otherPlayer_);
}

void GUIMountPage::selectMount(int mountId, bool /*fromList*/) {
    mountId_ = mountId;
    Model::sharedInstance()->scheduleEvent(Evt(380),
                                           {{"ext", otherPlayer_}, {"mountId", mountId_}});
}

void GUIMountPage::onLoad() {
    if (compare_) Gui::Pages::announcePage("mount", statMode_, otherPlayer_);
    if (host_) host_->setMode(mounts().empty() ? ModeNoMounts : ModeMounts, true, statMode_);
}
