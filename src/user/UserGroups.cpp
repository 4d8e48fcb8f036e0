// UserVO's social groups as the server reports them (the party, the raid,
// the keepers of wisdom, friends, tickets) and the requests of other players,
// which become cards of the main screen's toasts through the installed
// GroupCards (clan invitations go through ClanCards, UserClanMessages.cpp).
// The message handlers, the user info and the chat lists' leave actions call
// them. GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/SocialEvents.h"
#include "templates/LoadedTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/ChatPanelPort.h"
#include "user/GroupCardsPort.h"
#include "user/ReloginAlerts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

std::shared_ptr<Morvik::User::GroupCards>& installedCards() {
    static std::shared_ptr<Morvik::User::GroupCards> cards;
    return cards;
}

void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The inviter's own record: the first member, in key order, whose nick is
// the inviter's byte for byte; null when he is not among them.
BaseUser const* inviterOf(AmfLongMap<BaseUser> const& members, std::string const& nick) {
    for (auto const& [key, member] : members)
        if (member.getNick() == nick) return &member;
    return nullptr;
}

// The inviter of a keepers', raid or party request whose card may be shown:
// not ignored, among the members and with a card face installed; null
// otherwise.
template <class Request> BaseUser const* cardInviter(UserVO const& user, Request const& event) {
    std::string const& nick = event.template get<"nick">();
    if (user.isIgnored(nick) || !installedCards()) return nullptr;
    return inviterOf(event.template get<"members">(), nick);
}

// A server time as the keepers' card takes it: in the float range, none for
// NaN (a plain cast of either would be undefined).
std::optional<float> toCardTime(double time) {
    if (std::isnan(time)) return std::nullopt;
    double const limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(time, -limit, limit));
}

} // namespace

namespace Morvik::User {

void setGroupCards(std::shared_ptr<GroupCards> cards) {
    installedCards() = std::move(cards);
}

std::shared_ptr<GroupCards> const& groupCards() {
    return installedCards();
}

} // namespace Morvik::User

void UserVOGroups::onServerMessageEventReset(std::shared_ptr<Reset> const& event) {
    if (event) Detail::showResetAlert(false);
}

void UserVOGroups::onServerMessageEventGuestExceeded(std::shared_ptr<GuestExceeded> const& event) {
    if (event) Detail::showGuestRegistrationAlert();
}

void UserVOGroups::onServerMessageEventMentorsRequest(
    std::shared_ptr<MentorsRequest> const& event) {
    BaseUser const* inviter = event ? cardInviter(self(), *event) : nullptr;
    if (inviter == nullptr) return;
    auto const& cards = installedCards();
    cards->removeMentorsCard();
    cards->addMentorsCard(*inviter, event->get<"members">(),
                          toCardTime(event->get<"expireTime">()));
}

void UserVOGroups::onServerMessageEventRaidRequestEvent(
    std::shared_ptr<RaidRequestEvent> const& event) {
    BaseUser const* inviter = event ? cardInviter(self(), *event) : nullptr;
    if (inviter == nullptr) return;
    auto const& cards = installedCards();
    std::string const& raidId = event->get<"id">();
    cards->removeRaidCard(raidId);
    cards->addRaidCard(raidId, *inviter, event->get<"members">(), event->get<"expireTime">());
}

void UserVOGroups::onServerMessageEventPartyRequestEvent(
    std::shared_ptr<PartyRequestEvent> const& event) {
    BaseUser const* inviter = event ? cardInviter(self(), *event) : nullptr;
    if (inviter == nullptr) return;
    auto const& cards = installedCards();
    std::string const& partyId = event->get<"id">();
    cards->removePartyCard(partyId);
    cards->addPartyCard(partyId, *inviter, event->get<"members">(), event->get<"expireTime">());
}

void UserVOGroups::onServerMessageEventFriendRequest(std::shared_ptr<FriendRequest> const& event) {
    if (!event) return;
    BaseUser const& sender = event->getUser();
    if (self().isIgnored(sender.getNick())) return;
    auto const& cards = installedCards();
    if (!cards) return;
    cards->removeFriendCard(sender.getNick());
    cards->addFriendCard(sender);
}

void UserVOGroups::onServerMessageEventHealRequest(std::shared_ptr<HealRequested> const& event) {
    if (!event) return;
    if (auto const& cards = installedCards()) cards->addHealCard(event->get<"healer">(), event);
}

void UserVOGroups::onServerMessageEventQueueRequest(std::shared_ptr<QueueRequest> const& event) {
    if (!event) return;
    if (auto const& cards = installedCards())
        cards->addQueueCard(event->getId(), event->getExpireTime());
}

void UserVOGroups::onServerMessageEventQuestNotification(
    std::shared_ptr<NotificationEvent> const& event) {
    if (!event) return;
    Notification const* notification =
        Morvik::Templates::findLoadedNotification(event->get<"notificationId">());
    if (notification == nullptr) return;
    if (int const preloaderId = notification->get<"preloaderId">(); preloaderId != 0) {
        if (auto screen = ScreenPort::current()) screen->showPreloaderById(preloaderId);
        return;
    }
    if (auto const& cards = installedCards())
        cards->addQuestCard(*notification, event->get<"description">());
}

void UserVOGroups::addFriend(BaseUser const& user) {
    BaseUser friendUser = user;
    friendUser.set<16>(true);
    // A repeated report of a friend updates his entry: a nick is listed once.
    auto& friends = impl().friends;
    auto it = std::find_if(friends.begin(), friends.end(), [&](BaseUser const& listed) {
        return listed.getNick() == friendUser.getNick();
    });
    if (it != friends.end())
        *it = friendUser;
    else
        friends.push_back(friendUser);
    if (auto list = ChatPanelPort::usersList(1)) list->onFriendAdded(friendUser);
}

void UserVOGroups::setParty(PartyData const& data) {
    PartyVO& party = impl().party;
    if (data.get<"instance">()) party.setInstance(true);
    if (data.get<"id">().empty()) return;
    party.setId(data.get<"id">());
    party.setTplId(data.get<"tplId">());
    party.setLevel(data.get<"level">());
    party.setDropMode(data.get<"dropMode">());
    party.setItems(data.get<"items">());
    std::vector<BaseUser> members;
    for (auto const& [key, member] : data.get<"members">()) members.push_back(member);
    if (!members.empty()) party.setMembers(members);
    schedule(127);
}

void UserVOGroups::dissolveParty() {
    impl().party.clear();
    if (auto list = ChatPanelPort::usersList(3)) list->onPartyDissolved();
    schedule(128);
}

void UserVOGroups::dissolveRaid() {
    impl().raid.clear();
    if (auto list = ChatPanelPort::usersList(2)) list->onRaidDissolved();
}

void UserVOGroups::setMentors(AmfLongMap<BaseUser> const& members) {
    auto& mentors = impl().mentors;
    mentors.clear();
    for (auto const& [key, member] : members) mentors.push_back(member);
    schedule(132, {{"type", std::string("mentorsInfo")}});
}

void UserVOGroups::dissolveMentors() {
    impl().mentors.clear();
    schedule(133);
}

void UserVOGroups::removeTicket(int id) {
    impl().tickets.erase(id);
    schedule(136, {{"id", id}});
}
