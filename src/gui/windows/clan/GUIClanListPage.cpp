// GUIClanListPage and ClanListProvider. GL thread only.
#include "gui/windows/clan/GUIClanListPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/clan/ClanInfoFrame.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanInfoWindow.h"
#include "gui/windows/clan/TableRow.h"
#include "messages/BaseUser.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

namespace {} // namespace

// ---- ClanListProvider ----

std::shared_ptr<GUIWidget> ClanListProvider::get(int const& index) const {
    // index equal to clans_.size() is valid, since the header takes row 0. With 3 clans, index 3
    // is the last one, clans_[2], and index 4 gives an empty pointer.
    if (index < 0 || index > int(clans_.size())) return nullptr;
    // The columns are worked out once a fill: every row measures the info
    // icon for them.
    if (columns_.empty()) columns_ = Gui::Clan::clanListWidths(width_);
    // The header is built anew on each call and is not among the rows kept in rows_. It takes the
    // same columns_ as the clan rows, so their columns line up.
    if (index == 0)
        return Gui::Clan::headerRow(columns_, true, {"Название", "В клане", "Лидер", "Статус"});
    ClanType const& clan = clans_[std::size_t(index - 1)];
    // Looked up while the row is being made or shown again, so the applications must be in
    // applied_ before the list asks for rows.
    bool const applied = applied_.count(clan.getId()) != 0;
    // The clan's id is the key of the kept row: the first function tries to show the clan in a row
    // already built, the second builds a new one. Both capture locals by reference and are good
    // only during this call.
    return rows_.get(
        clan.getId(), [&](ClanInfoFrame& row) { return row.showAgain(clan, applied); },
        [&] { return ClanInfoFrame::clanInfoFrame(clan, width_, applied, columns_); });
}

// Empties the data without telling the list; reset() adds the report. The columns go too, so the
// next fill measures them again.
void ClanListProvider::onClear() {
    clans_.clear();
    applied_.clear();
    columns_.clear();
    rows_.refill();
}

// Reports after every clan, while addClanExaction() reports nothing. The applications therefore
// have to be added before the first clan.
void ClanListProvider::addClan(ClanType const& clan) {
    clans_.push_back(clan);
    reportReset_();
}

// Clears first, so a list that asks again on the report finds getCount() at 1, the header alone.
void ClanListProvider::reset() {
    onClear();
    reportReset_();
}

// ---- GUIClanListPage ----

GUIClanListPage::GUIClanListPage(std::string const& icon, std::string const& title,
                                 engine::Size size, GUIClanInfoWindow* window,
                                 std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), window_(window), sheet_(sheet), size_(size) {}

GUIClanListPage::~GUIClanListPage() = default;

// The size is set before anything is measured: the number of cached pages, the provider's row
// width and the list's size all come from the client area.
void GUIClanListPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));
    cachedPages_ = Gui::Clan::cachedPages(getClientHeight());
    provider_ = std::make_shared<ClanListProvider>(getClientWidth());
    list_ = GUIVirtualizedListPanel::create(provider_, Gui::Clan::listItemSize(), 1, cachedPages_,
                                            false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(list_);
    // Registered here once and not in onLoad(), which onEvent() runs again for a refresh. Events
    // can thus arrive while the page is hidden, which is why onEvent() asks isShown_().
    for (Evt evt : {Gui::Clan::kEvtClanList, Gui::Clan::kEvtExactionSent, Gui::Clan::kEvtDeclined,
                    Gui::Clan::kEvtClanInfo, Gui::Clan::kEvtWarDeclared, Gui::Clan::kEvtWarStarted,
                    Gui::Clan::kEvtWarFinished})
        Model::sharedInstance()->addEventListener(evt, this);
}

// Fills nothing itself: the rows come when kEvtClanList brings the answer to the request.
void GUIClanListPage::onLoad() {
    Gui::Clan::putPageTitle(sheet_, "Список кланов");
    Request::getClanList();
    Gui::Clan::setClanHelpStep("window_clan_list");
}

// reset() alone leaves the built rows waiting for another fill; forgetRows() then lets them go, as
// the page is being left.
void GUIClanListPage::clear() {
    provider_->reset();
    provider_->forgetRows();
}

bool GUIClanListPage::isShown_() const {
    return isOpen() && window_ && window_->isOpen();
}

// The events handled here return without reaching the base class; the rest are passed on to it.
void GUIClanListPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (static_cast<int>(evt)) {
    case Gui::Clan::kEvtDeclined:
        // Not tied to isShown_(): the player hears of the refusal on whatever page he is, but not
        // once he has a clan.
        if (!World::sharedInstance().user().checkClan()) {
            BaseUser const user = getEventData<BaseUser>(data, "exactionUser", BaseUser());
            // The clan's title is put into text that may hold markup, so it is escaped to be shown
            // letter for letter.
            Gui::Clan::showAlert(
                Morvik::format(Morvik::translate("Клан \"%s\" отклонил вашу заявку на вступление"),
                               Utils::escapeMarkup(user.get<"clan">().get<"title">())));
            Request::getClanList();
        }
        return;
    case Gui::Clan::kEvtExactionSent:
        // No row is marked by hand. The new list carries the applications, and the refill marks
        // the clans from them.
        Request::getClanList();
        return;
    case Gui::Clan::kEvtClanList:
        // An answer that comes while the page is hidden is dropped; onLoad() asks again at the
        // next showing.
        if (isShown_()) {
            // The order matters: reset() empties applied_ as well, so it goes first, then the
            // applications, then the clans, whose rows read applied_.
            provider_->reset();
            for (auto const& [key, clanId] :
                 getEventData<AmfLongMap<int>>(data, "clanExactions", AmfLongMap<int>()))
                provider_->addClanExaction(clanId);
            for (auto const& [key, clan] :
                 getEventData<AmfLongMap<ClanType>>(data, "clans", AmfLongMap<ClanType>()))
                provider_->addClan(clan);
        }
        return;
    case Gui::Clan::kEvtClanInfo:
    case Gui::Clan::kEvtWarDeclared:
    case Gui::Clan::kEvtWarStarted:
    case Gui::Clan::kEvtWarFinished:
        // Clan data or a war has changed, so the whole list is asked for again instead of one row
        // being patched.
        if (isShown_()) onLoad();
        return;
    default:
        GUIPropertyPage::onEvent(evt, sender, data);
    }
}
