// GUIUserCompare. GL thread only.
#include "gui/windows/profiles/GUIUserCompare.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPageSwitcher.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIDragonView.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "gui/windows/profiles/GUIUserInfoModule.h"

namespace {

constexpr Evt EvtCompareReset = static_cast<Evt>(98);
constexpr Evt EvtComparedPage = static_cast<Evt>(372);

int comparedMode(std::string const& page) {
    if (page == "mount") return ModeMounts;
    if (page == "dragon") return ModeDragon;
    if (page == "achiev") return ModeAchievements;
    return ModeUser;
}

// The page a mode shows: the two dragon modes and the two mount modes each
// show one page.
int pageOfMode(int mode) {
    if (mode == ModeNoDragon) return ModeDragon;
    if (mode == ModeNoMounts) return ModeMounts;
    return mode;
}

// Whether the side still shows that page in that view. A side can report a
// view it has already left: a page reports the view it loads in before its
// host sets the one asked for, and two changes within a frame queue two
// reports. Followed, such a report turns the other half back, whose report
// turns this side back, for ever within the one drain of the queue.
template <class Side> bool showsView(Side const& side, int mode, bool stats) {
    if (pageOfMode(side.getMode()) != pageOfMode(mode)) return false;
    switch (pageOfMode(mode)) {
    case ModeUser:
        return side.getUserPage() && side.getUserPage()->getStatMode() == stats;
    case ModeMounts:
        return side.getMountPage() && side.getMountPage()->getStatMode() == stats;
    case ModeDragon: {
        auto const& dragon = side.getDragonPage();
        if (!dragon) return false;
        auto const& switcher = dragon->getSwitcher();
        bool const shown = switcher && dragon->getStatsPage() &&
                           switcher->getCurrentPage().get() ==
                               static_cast<GUIPropertyPage const*>(dragon->getStatsPage().get());
        return shown == stats;
    }
    default:
        return true;
    }
}

} // namespace

GUIUserCompare::GUIUserCompare() : GUIWindow2("userCompare", Big, 0) {}

GUIUserCompare::~GUIUserCompare() = default;

void GUIUserCompare::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2.0f);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setIsStayAlone(true);
    setSuperTitle(Morvik::translate("Сравнение персонажей"));
}

void GUIUserCompare::setupWidgets() {
    clear();
    setDefaultSizeAndPlace(2.0f);
    int const half = getClientWidth() / 2;
    own_ = GUIUserInfo::userInfo(half, getClientHeight(), true);
    own_->open();
    addWidget(own_);
    other_ = GUIUserInfoModule::userInfoModule(half, getClientHeight(), true);
    addWidget(other_);
}

void GUIUserCompare::clear() {
    if (own_) {
        own_->close();
        removeWidget(own_);
    }
    if (other_) removeWidget(other_);
    own_.reset();
    other_.reset();
}

void GUIUserCompare::onPageChange(std::string const& page, bool stats, bool ext) {
    int const mode = comparedMode(page);
    if (ext) {
        if (own_) own_->setMode(mode, false, stats);
    } else if (other_) {
        other_->setMode(mode, false, stats);
    }
}

void GUIUserCompare::onOpen() {
    setupWidgets();
    other_->refreshUser();
    GUIWindow2::onOpen();
    Model::sharedInstance()->addEventListener(EvtComparedPage, this);
    Model::sharedInstance()->addEventListener(EvtCompareReset, this);
}

void GUIUserCompare::onClose() {
    GUIWindow2::onClose();
    clear();
    Model::sharedInstance()->removeEventListener(EvtComparedPage, this);
    Model::sharedInstance()->removeEventListener(EvtCompareReset, this);
}

void GUIUserCompare::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtCompareReset) {
        close();
    } else if (evt == EvtComparedPage) {
        // Read with defaults: a payload from outside the pages must not throw.
        std::string const page = getEventData<std::string>(data, "page", {});
        bool const stats = getEventData<bool>(data, "stats", false);
        bool const ext = getEventData<bool>(data, "ext", false);
        int const mode = comparedMode(page);
        bool const current = ext ? (other_ && showsView(*other_, mode, stats))
                                 : (own_ && showsView(*own_, mode, stats));
        if (current) onPageChange(page, stats, ext);
    }
    GUIWindow2::onEvent(evt, sender, data);
}
