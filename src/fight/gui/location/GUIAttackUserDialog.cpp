/*
 * Requests the list of assaults and shows it in a window for a chosen target, or for none.
 * openWithData only stores the target and callback and sends the request; the window opens in
 * onEvent when the matching reply arrives. showAssaults rebuilds the rows from assaults_ and
 * target_, which refresh can repeat without a new request. A pressed attack button goes to the
 * callback if one is waiting, otherwise out as an assault request.
 */
#include "fight/gui/location/GUIAttackUserDialog.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "fight/gui/location/AssaultColumns.h"
#include "fight/gui/location/GUIAttackPanel.h"
#include "fight/gui/location/GUIClanAttackUserFrame.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

using namespace Morvik::Fight::Location;
namespace Request = Morvik::Network::Default::Request;

namespace {

constexpr Evt EvtAssaultsListed = static_cast<Evt>(202); // {"seq", "assaults"}
constexpr Evt EvtAreaChanged = static_cast<Evt>(169);    // {"areaId"}

std::shared_ptr<GUIFrame> container(int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frameAuto();
    // Scales the spacing itself, so callers pass it without xy().
    frame->setLayout(layout, xy(float(spacing)));
    frame->setLayoutAnchor(anchor);
    return frame;
}

bool lookupAssault(int assaultId, AssaultChoice& choice) {
    auto const* tpl = World::sharedInstance().getAssaultTplById(assaultId);
    if (!tpl) return false;
    // Filled by position, so the values must follow the field order of AssaultChoice.
    choice = {tpl->get<"id">(), tpl->get<"itemTplId">(), tpl->get<"order">()};
    return true;
}

// Why the player's clan may not attack the target's: one reason, or none.
std::string clanRefusal(BaseUser::Clan const& target) {
    UserVO const& player = World::sharedInstance().user();
    ClanVO const& clan = player.getClan();
    // The sentence grows as the tests below are passed, so their order decides its wording.
    std::string text = Morvik::translate("Вы не можете осуществить клановое нападение");
    if (player.getEvents().getIsAssaultEventActive())
        return text + Morvik::translate(", потому что на данной локации проходит особое событие, "
                                        "запрещающее клановые нападения.");
    int const targetId = target.get<"id">();
    int const oppId = clan.getOppClan().getId();
    // Opponent 12, target 12 and a nonzero getClanInWar give the refusal without a reason, since
    // the text about a missing war would be untrue. The zero test keeps a clan without opponent
    // from matching a target id of 0.
    if (oppId != 0 && oppId == targetId && clan.getClanInWar() != 0) return text;
    text += Morvik::translate(", потому что между вашими кланами нет войны");
    if (clan.getAllianceClans().empty())
        return text + Morvik::translate(" и вы не состоите в альянсе.");
    // For an enemy of an allied clan the missing duel codex is named only when
    // getClanAllianceAssault is false; otherwise the text ends at the missing war.
    if (clan.clanIsMyAlliancersEnemy(targetId))
        return clan.getClanAllianceAssault()
                   ? text
                   : text + Morvik::translate(" и у вас нет Дуэльного кодекса");
    return text + Morvik::format(Morvik::translate(" и клан, с которым вы состоите в альянсе не "
                                                   "воюет с кланом %s"),
                                 target.get<"title">());
}

} // namespace

GUIAttackUserDialog::GUIAttackUserDialog() : GUIWindow2("attackUserDialog", WithTitle, 0) {}

GUIAttackUserDialog::~GUIAttackUserDialog() = default;

void GUIAttackUserDialog::init_construct() {
    GUIWindow2::init_construct();
    // Keeps the window closed until onEvent has a list to show.
    close();
    setWidthAndHeight(xy(800), xy(1000));
    setTitle(Morvik::translate("Нападение"), 1);
    auto content = container(LayoutColumn, 20, AnchorCenterX | AnchorCenterY);
    content->setClientMargin(0, xy(20), 0, 0);
    messageLabel_ = colouredLabel("", kBoldFont, "standart");
    clanRow_ = container(LayoutRow, 40, AnchorCenterX | AnchorTop);
    separatorRow_ = container(LayoutRow, 40, AnchorCenterX | AnchorTop);
    assaultsRow_ = container(LayoutRow, 40, AnchorCenterX | AnchorTop);
    assaultsRow_->setClientMargin(xy(40), xy(10), xy(40), 0);
    headerColumn_ = container(LayoutColumn, 10, AnchorCenterX | AnchorTop);
    headerColumn_->setClientMargin(0, 0, 0, xy(20));
    // The rows are made once and later only emptied and refilled, so this list fixes their order
    // in the column.
    for (auto const& child : std::initializer_list<std::shared_ptr<GUIWidget>>{
             messageLabel_, clanRow_, separatorRow_, assaultsRow_, headerColumn_})
        content->addWidget(child);
    addWidget(content);
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

void GUIAttackUserDialog::openWithData(BaseUser const* user,
                                       std::function<void(int assaultId)> callback) {
    callback_ = std::move(callback);
    // No user becomes an empty record, whose missing nick canAssaults lets through.
    target_ = user ? *user : BaseUser();
    auto const model = Model::sharedInstance();
    // The listeners go on before the request, so its reply cannot arrive unheard.
    model->addEventListener(EvtAssaultsListed, this);
    model->addEventListener(EvtAreaChanged, this);
    // A second call replaces this number, and a reply to the earlier request is then ignored.
    pendingRequest_ = Request::listAssaults();
}

void GUIAttackUserDialog::refresh() {
    if (isOpen()) showAssaults(false);
}

std::string GUIAttackUserDialog::getOppNick() const {
    // target_ keeps its value after closing, hence the test for an open window.
    return isOpen() ? target_.getNick() : std::string();
}

void GUIAttackUserDialog::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // While request 7 is awaited, a list with number 6 is ignored. A list without a number reads
    // as -1, which cannot match because the awaited number must be 0 or more.
    if (evt == EvtAreaChanged) {
        close();
    } else if (evt == EvtAssaultsListed && pendingRequest_ >= 0 &&
               getEventData<int>(data, "seq", -1) == pendingRequest_) {
        Model::sharedInstance()->removeEventListener(EvtAssaultsListed, this);
        pendingRequest_ = -1;
        assaults_ = std::make_unique<AmfLongMap<Assault>>(
            getEventData<AmfLongMap<Assault>>(data, "assaults", {}));
        showAssaults(false);
        // The rows are filled before the window opens; an empty list or a location that bars
        // attacks leaves it unopened.
        if (GUIAttackPanel::canAttackOnArea() && !assaults_->empty()) open();
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIAttackUserDialog::showAssaults(bool) {
    if (!GUIAttackPanel::canAttackOnArea() || !assaults_ || assaults_->empty()) return;
    // onClose turns automatic sizing off, so it is turned on again before the rows are refilled.
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // Without this, a refresh would add the columns and the header a second time.
    removeAll();
    for (auto const& choice : sortedChoices(*assaults_, lookupAssault))
        assaultsRow_->addWidget(assaultColumn(choice, this));
    headerColumn_->addWidget(GUIChatUser::chatUser(
        target_, GUIChatUser::Simple, Morvik::Fight::Location::kNormalFont, xy(820), false));
    headerColumn_->addWidget(headingLabel("Выберите способ нападения"));
    showClanBlock_();
    // Has to follow showClanBlock_, which decides whether the row gets a frame.
    clanRow_->setIsVisible(clanRow_->getWidgetCount() > 0);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

void GUIAttackUserDialog::showClanBlock_() {
    UserVO const& player = World::sharedInstance().user();
    BaseUser::Clan const& targetClan = target_.get<"clan">();
    ClanVO const& clan = player.getClan();
    // No clan on either side, or the same clan title on both, shows neither frame nor refusal;
    // removeAll has already emptied their places.
    if (clan.getId() == 0 || targetClan.get<"id">() == 0 ||
        targetClan.get<"title">() == clan.getTitle())
        return;
    if (GUIAttackPanel::canClanAttack(&target_)) {
        separatorRow_->addWidget(GUISeparator::createWithImage(kYellowSeparator, 0, false));
        clanRow_->removeAllWidgets();
        clanFrame_ = GUIClanAttackUserFrame::clanAttackUser(&target_);
        clanRow_->addWidget(clanFrame_);
        return;
    }
    messageLabel_->setStringWithAlign(clanRefusal(targetClan), getClientWidth() - xy(80), 1, false);
}

void GUIAttackUserDialog::removeAll() {
    if (!GUIAttackPanel::canAttackOnArea()) return;
    headerColumn_->removeAllWidgets();
    assaultsRow_->removeAllWidgets();
    clanRow_->removeAllWidgets();
    messageLabel_->setString("");
    separatorRow_->removeAllWidgets();
}

void GUIAttackUserDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    // eventId is the assault id that assaultColumn set as tag; a push with 0 sends nothing and
    // just goes on to the base window.
    if (evt == EvtWidgetPush && eventId != 0 && GUIAttackPanel::canAssaults(&target_)) {
        if (callback_) {
            // Emptied before the call, so the callback runs at most once per openWithData and may
            // itself call openWithData without its new callback being lost.
            auto callback = std::move(callback_);
            callback_ = nullptr;
            callback(eventId);
        } else {
            Request::assault(target_.getNick(), eventId);
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

void GUIAttackUserDialog::onClose() {
    setIsAutoWidth(false);
    setIsAutoHeight(false);
    clanRow_->removeAllWidgets();
    // The next openWithData registers this listener again.
    Model::sharedInstance()->removeEventListener(EvtAreaChanged, this);
    GUIWindow2::onClose();
}
