/*
 * Works in two steps: construction lays out two empty containers and asks for the list, and the
 * reply event fills them. The number in pendingRequest_ joins the steps, so a reply meant for
 * another asker is passed over and the first match ends the wait. The received map is kept in
 * assaults_, from which showClanAssaults rebuilds both containers. Each column is handed this
 * frame, whose onWidgetAction turns a push into the attack request.
 */
#include "fight/gui/location/GUIClanAttackUserFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "fight/gui/location/AssaultColumns.h"
#include "fight/gui/location/GUIAttackUserDialog.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "world/World.h"

using namespace Morvik::Fight::Location;
namespace Request = Morvik::Network::Default::Request;

namespace {

constexpr Evt EvtAssaultsListed = static_cast<Evt>(202); // {"seq", "assaults"}

// Callback for sortedChoices: fills choice from the clan template, or returns false and leaves
// choice untouched when the id has no template.
bool lookupClanAssault(int assaultId, AssaultChoice& choice) {
    auto const* tpl = World::sharedInstance().getClanAssaultById(assaultId);
    if (!tpl) return false;
    choice = {tpl->get<"id">(), tpl->get<"itemTplId">(), tpl->get<"order">()};
    return true;
}

} // namespace

// The target is copied, so the caller's pointer need not outlive the call; null gives a default
// BaseUser.
GUIClanAttackUserFrame::GUIClanAttackUserFrame(BaseUser const* user)
    : target_(user ? *user : BaseUser()) {}

GUIClanAttackUserFrame::~GUIClanAttackUserFrame() = default;

void GUIClanAttackUserFrame::init_construct() {
    GUIFrame::init_construct();
    assaultsRow_ = GUIFrame::frameAuto();
    assaultsRow_->setLayout(LayoutRow, xy(40));
    assaultsRow_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    assaultsRow_->setClientMargin(xy(40), xy(10), xy(40), 0);
    headerColumn_ = GUIFrame::frameAuto();
    headerColumn_->setLayout(LayoutColumn, xy(10));
    headerColumn_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    addWidget(assaultsRow_);
    addWidget(headerColumn_);
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    // The listener is in place before the request goes out, so the reply cannot arrive unheard.
    Model::sharedInstance()->addEventListener(EvtAssaultsListed, this);
    pendingRequest_ = Request::listClanAssaults();
}

void GUIClanAttackUserFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The test for a pending request matters: an event without "seq" reads as -1, which would
    // equal the idle value of pendingRequest_.
    if (evt == EvtAssaultsListed && pendingRequest_ >= 0 &&
        getEventData<int>(data, "seq", -1) == pendingRequest_) {
        Model::sharedInstance()->removeEventListener(EvtAssaultsListed, this);
        pendingRequest_ = -1;
        // A reply without "assaults" stores an empty map, and showClanAssaults then draws nothing.
        assaults_ = std::make_unique<AmfLongMap<Assault>>(
            getEventData<AmfLongMap<Assault>>(data, "assaults", {}));
        showClanAssaults(false);
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIClanAttackUserFrame::showClanAssaults(bool) {
    // Returns before the containers are cleared, so an early call leaves them as they are.
    if (!assaults_ || assaults_->empty()) return;
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    assaultsRow_->removeAllWidgets();
    headerColumn_->removeAllWidgets();
    for (auto const& choice : sortedChoices(*assaults_, lookupClanAssault))
        assaultsRow_->addWidget(assaultColumn(choice, this));
    headerColumn_->addWidget(
        GUIChatUser::chatUser(target_, GUIChatUser::Simple, kNormalFont, xy(820), false));
    headerColumn_->addWidget(headingLabel("Выберите клановый штандарт"));
}

void GUIClanAttackUserFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                            WidgetParam param) {
    // The clan assault is the server's to check: the dialog's checks shaped
    // what is offered.
    if (evt == EvtWidgetPush && eventId != 0) {
        // The push's eventId goes out as the assault id; a push with 0 never gets here and is left
        // to the base class.
        Request::clanAssault(target_.getNick(), eventId);
        // Climbs the parents, since the dialog need not be the direct one, and closes the nearest.
        // With no dialog above, the request has still been sent.
        for (GUIFrame* up = getParentFrame(); up; up = up->getParentFrame())
            if (auto* dialog = dynamic_cast<GUIAttackUserDialog*>(up)) {
                dialog->close();
                break;
            }
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
