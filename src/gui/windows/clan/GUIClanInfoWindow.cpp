// GUIClanInfoWindow. GL thread only.
#include "gui/windows/clan/GUIClanInfoWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanChestPage.h"
#include "gui/windows/clan/GUIClanExactionsPage.h"
#include "gui/windows/clan/GUIClanListPage.h"
#include "gui/windows/clan/GUIClanRegistrationPage.h"
#include "gui/windows/clan/GUIClanRolesSetupPage.h"
#include "gui/windows/clan/GUIDiplomacyPage.h"
#include "gui/windows/clan/GUIInfoPage.h"
#include "gui/windows/clan/GUIMembersPage.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Keeps the clan window's tabs in step with the player's membership and drives the loading of its
// pages. Construction builds the sheet, measures the room for a page and starts in the state
// without a clan; events then call enterClan_ or leaveClan_, which may be repeated without adding
// or removing anything twice. The named page pointers double as state: a set pointer means that
// the page is in the sheet. Opening the window loads the page that is showing, and closing it
// unloads the hosted pages.
constexpr int kRankChoicePopup = 16;

constexpr char const* kClanTabs = "static/data/gui/clans/tabs/";

std::string clanTab(char const* name) {
    return std::string(kClanTabs) + name;
}

} // namespace

GUIClanInfoWindow::GUIClanInfoWindow() : GUIWindow2("clans", Big, 0) {}

GUIClanInfoWindow::~GUIClanInfoWindow() = default;

void GUIClanInfoWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsStayAlone(true);
    setIsHelpButton(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setDefaultSizeAndPlace(2.0f);
    setSuperTitle(Morvik::translate("Клан"));

    innerFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    innerFrame_->setLayout(LayoutRow, 0);
    innerFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    addWidget(innerFrame_);

    sheet_ = GUIPropertySheet::propertySheet(
        {float(innerFrame_->getClientWidth()), float(innerFrame_->getClientHeight())}, true, 0, 0,
        0, 0, false);
    sheet_->getPageArea()->setClientMargin(0, int(XY(14)), 0, 0);
    // The caption bar may be null, so its layout is set only when the sheet has one.
    if (auto const& strip = sheet_->getCaptionBar()) {
        strip->setLayout(LayoutRow, int(XY(20)));
        strip->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    }
    innerFrame_->addWidget(sheet_);

    // The pages' size comes from the finished sheet, so this must follow its creation and come
    // before the first page is made. Pages created later by events use the stored values.
    engine::Size const view = sheet_->getContentViewSize();
    pageWidth_ = view.width;
    pageHeight_ = view.height + 3;

    engine::Size const size{pageWidth_, pageHeight_};
    listPage_ = GUIClanListPage::clanListPage(clanTab("clans.png"), "", size, this, sheet_);
    addPage_(listPage_);
    addRegistrationPage_();

    // Registered last, when the sheet and the first pages exist, because the handler changes both.
    for (Evt evt : {Gui::Clan::kEvtUserInfo, Gui::Clan::kEvtClanInfo, Gui::Clan::kEvtClanDissolved})
        Model::sharedInstance()->addEventListener(evt, this);
}

std::shared_ptr<GUIFrame> GUIClanInfoWindow::getActFiltersBtnPtr() const {
    return chestPage_ ? chestPage_->getGearHolder() : nullptr;
}

// ---- The page sets ----

void GUIClanInfoWindow::addPage_(std::shared_ptr<GUIPropertyPage> const& page) {
    // The page is added without being loaded; its content is filled later, when the page is shown
    // or the window opens.
    sheet_->addPageWithoutLoading(page, 0, "", 0);
}

void GUIClanInfoWindow::addRegistrationPage_() {
    registrationPage_ = Morvik::create<GUIClanRegistrationPage>(clanTab("registr.png"), "",
                                                                pageWidth_, pageHeight_, sheet_);
    addPage_(registrationPage_);
}

// The first call takes out the registration page and adds six pages. A second call finds no
// registration page and a set exactionsPage_, so it does nothing.
void GUIClanInfoWindow::enterClan_() {
    if (registrationPage_) {
        sheet_->removePage(registrationPage_);
        registrationPage_.reset();
    }
    if (exactionsPage_) return;
    engine::Size const size{pageWidth_, pageHeight_};
    exactionsPage_ =
        GUIClanExactionsPage::clanExactionsPage(clanTab("clans.png"), "", size, this, sheet_);
    infoPage_ = Morvik::create<GUIInfoPage>(clanTab("info.png"), "", size, sheet_);
    membersPage_ = GUIMembersPage::membersPage(clanTab("members.png"), "", size, this, sheet_);
    diplomacyPage_ = GUIDiplomacyPage::create(clanTab("diplomat.png"), "", size, sheet_);
    rolesPage_ = GUIClanRolesSetupPage::create(clanTab("roles.png"), "", size, sheet_);
    chestPage_ = GUIClanChestPage::clanChestPage(clanTab("buhgalteria.png"), "", size, sheet_);
    // This order is the order in which the pages join the sheet after the clan list, and
    // memberPages_ records it for the removal.
    std::shared_ptr<GUIPropertyPage> const pages[] = {exactionsPage_, infoPage_,  membersPage_,
                                                      diplomacyPage_, rolesPage_, chestPage_};
    for (auto const& page : pages) {
        addPage_(page);
        memberPages_.push_back(page);
    }
}

void GUIClanInfoWindow::leaveClan_() {
    // Goes through memberPages_ from the end, so the ledger page leaves first and the join
    // requests last. Outside a clan the vector is empty and the loop does nothing.
    for (auto it = memberPages_.rbegin(); it != memberPages_.rend(); ++it) sheet_->removePage(*it);
    memberPages_.clear();
    // The named pointers must be cleared along with the vector: a stale exactionsPage_ would make
    // the next enterClan_ return early, and the removed pages would be kept alive.
    exactionsPage_.reset();
    infoPage_.reset();
    membersPage_.reset();
    diplomacyPage_.reset();
    rolesPage_.reset();
    chestPage_.reset();
    if (!registrationPage_) addRegistrationPage_();
}

void GUIClanInfoWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtClanInfo) {
        // A missing "userInfo" counts as false, so clan information without that flag leaves the
        // tabs as they are.
        if (getEventData<bool>(data, "userInfo", false)) enterClan_();
    } else if (evt == Gui::Clan::kEvtClanDissolved) {
        leaveClan_();
    } else if (evt == Gui::Clan::kEvtUserInfo) {
        // A clan id other than 0 adds no pages here; entering waits for the clan information
        // event.
        if (World::sharedInstance().user().getClan().getId() == 0) leaveClan_();
    }
    GUIWindow2::onEvent(evt, sender, data);
}

// ---- Opening and closing ----

std::vector<GUIPropertyPage*> GUIClanInfoWindow::hostedPages_() const {
    return {infoPage_.get(),    listPage_.get(),  registrationPage_.get(),
            membersPage_.get(), chestPage_.get(), exactionsPage_.get()};
}

void GUIClanInfoWindow::onOpen() {
    bool loaded = false;
    for (GUIPropertyPage* page : hostedPages_()) {
        if (!page || !page->isOpen()) continue;
        page->onLoad();
        loaded = true;
    }
    // Reached when no hosted page is open, as when the diplomacy or ranks page is in front; the
    // sheet then does the loading.
    if (!loaded) sheet_->load();
    GUIWindow2::onOpen();
}

void GUIClanInfoWindow::onClose() {
    // Unloads every hosted page that exists, open or not, which for the join requests means
    // dropping the applicants. onOpen is the counterpart that fills the showing page again.
    for (GUIPropertyPage* page : hostedPages_())
        if (page) page->onUnload();
    // Closes what may have been opened from the pages and would otherwise stay behind: popups of
    // the rank choice type, then the rename window.
    Model::sharedInstance()->scheduleEvent(Gui::Clan::kEvtClosePopups,
                                           {{"type", kRankChoicePopup}});
    scheduleCloseModule("renameWindow");
    GUIWindow2::onClose();
}
