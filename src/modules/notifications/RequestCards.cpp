// The request cards of the notifications strip. GL thread only.
#include "modules/notifications/RequestCards.h"

#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/trade/GUITradeDialog.h"
#include "messages/records/PlayerEvents.h"
#include "modules/notifications/CardText.h"
#include "network/commands/GameCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Modules::Notifications {

namespace {

constexpr char const* kIcons = "static/data/gui/icons/notification/";

std::string icon(char const* name) {
    return std::string(kIcons) + name;
}

// A server time as a card's life: in the float range (a plain cast of a
// larger double is undefined), no life for NaN.
std::optional<float> lifeOf(double seconds) {
    if (std::isnan(seconds)) return std::nullopt;
    double const limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(seconds, -limit, limit));
}

// The request cards' look: the normal font, bold when asked.
void showText(Gui::Notification::Item::Frame& card, std::string const& markup, bool bold) {
    showCardText(
        card, markup,
        TextDecoration(bold, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
}

} // namespace

namespace Request {

PlayerCard::PlayerCard(std::string iconName, std::optional<float> lifetime, bool pausable,
                       BaseUser user, std::string text)
    : Frame(std::move(iconName), {}, lifetime, pausable), user_(std::move(user)),
      markup_(Utils::escapeMarkup(user_.getNick()) + " " + Morvik::translate(text)) {}

void PlayerCard::init_construct() {
    Frame::init_construct();
    showText(*this, markup_, true);
}

Friend::ItemFrame::ItemFrame(BaseUser const& sender)
    : PlayerCard(icon("i_friendship.png"), std::nullopt, true, sender, "предлагает дружбу") {
    setKey(Gui::Notification::Kind::Friend, sender.getNick());
}

Trade::ItemFrame::ItemFrame(BaseUser const& partner)
    : PlayerCard(icon("i_trade.png"), std::nullopt, true, partner, "предлагает торговлю") {}

void Trade::ItemFrame::accept() {
    if (GUITradeDialog* dialog = WindowsScreenPort::currentOrNone()->getTradeDialog())
        dialog->open();
}

void Trade::ItemFrame::decline() {
    Morvik::Network::Default::Request::tradeCancel();
}

Clan::ItemFrame::ItemFrame(int clanId, BaseUser const& leader)
    : PlayerCard(icon("i_guildInvite.png"), std::nullopt, true, leader, "приглашает в клан") {
    setKey(Gui::Notification::Kind::Clan, clanId);
}

Heal::ItemFrame::ItemFrame(BaseUser const& healer, std::shared_ptr<HealRequested> request)
    : PlayerCard(icon("i_heal.png"), lifeOf(request ? request->get<"expireTime">() : 0), false,
                 healer, "предлагает Вам излечиться от заклятий"),
      request_(std::move(request)) {}

Mentors::ItemFrame::ItemFrame(BaseUser const& inviter, AmfLongMap<BaseUser> members,
                              std::optional<float> lifetime)
    : PlayerCard(icon("i_groupInvite.png"), lifetime, false, inviter,
                 "Предлагает вступить в группу Хранителей мудрости"),
      members_(std::move(members)) {
    setKey(Gui::Notification::Kind::Mentors, 0);
}

Party::ItemFrame::ItemFrame(std::string const& partyId, BaseUser const& inviter,
                            AmfLongMap<BaseUser> members, double expireTime)
    : PlayerCard(icon("i_groupInvite.png"), lifeOf(expireTime), false, inviter,
                 "приглашает в группу"),
      members_(std::move(members)) {
    setKey(Gui::Notification::Kind::Party, partyId);
}

Raid::ItemFrame::ItemFrame(std::string const& raidId, BaseUser const& inviter,
                           AmfLongMap<BaseUser> members, double expireTime)
    : PlayerCard(icon("i_raidInvite.png"), lifeOf(expireTime), false, inviter, "приглашает в рейд"),
      members_(std::move(members)) {
    setKey(Gui::Notification::Kind::Raid, raidId);
}

Instance::ItemFrame::ItemFrame(int queueId, double expireTime)
    : Frame(icon("i_raidInvite.png"), {}, std::nullopt, true), queueId_(queueId),
      expireTime_(expireTime) {}

void Instance::ItemFrame::init_construct() {
    Frame::init_construct();
    showText(*this, Morvik::translate("Приглашение в инстанс"), true);
}

} // namespace Request

} // namespace Modules::Notifications
