// UserVO's answers on where another player stands relative to the player (in
// his raid, party or clan, a friend, a leader), what a clan role allows, the
// player's punishments, the unread tickets and complaints, the raid the
// server hands over, and the level tests of the chat channels; and the view
// through which the game commands' refusals read the player. Chat lists,
// user menus, clan and moderation windows, template expressions and the
// command refusals call them. GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "app/bus/Model.h"
#include "messages/RecordLookups.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"
#include "templates/FeatureSettings.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/ChatPanelPort.h"

#include <algorithm>

namespace {

// Nicks are compared byte for byte: no case folding, no trimming.
BaseUser const* findByNick(std::vector<BaseUser> const& users, std::string const& nick) {
    auto it = std::find_if(users.begin(), users.end(),
                           [&](BaseUser const& user) { return user.getNick() == nick; });
    return it == users.end() ? nullptr : &*it;
}

bool hasLeader(std::vector<BaseUser> const& users, std::string const& nick) {
    return std::any_of(users.begin(), users.end(), [&](BaseUser const& user) {
        return user.get<"leader">() && user.getNick() == nick;
    });
}

// The member's right in the clan: the leader has every right, another member
// those of his role; a right listed as false counts too.
bool memberAccess(ClanVO const& clan, BaseUser const* member, std::string const& right) {
    if (member == nullptr) return false;
    if (member->get<"leader">()) return true;
    std::string const& roleId = member->get<"clanRoleId">();
    for (auto const& [key, role] : clan.getRoles())
        if (role.get<"id">() == roleId) return role.get<"permissions">().count(right) > 0;
    return false;
}

bool levelTest(int level, int value, bool exact) {
    return exact ? level == value : level >= value;
}

void schedule(int code) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), {});
}

// The player as the command refusals see him; once the player is gone (a
// newer one registers its own view), nobody: every command passes. A fight
// runs when the battles the bag asks say so (the fight area installs them).
class StateView : public Morvik::Network::PlayerStateView {
public:
    explicit StateView(std::shared_ptr<UserVO*> user) : user_(std::move(user)) {}

    bool isInAction() const override { return *user_ != nullptr && (*user_)->isInAction(); }
    bool isImprisoned() const override { return *user_ != nullptr && (*user_)->isImprisoned(); }
    bool isPunished() const override { return *user_ != nullptr && (*user_)->isPunished(); }
    bool inFight() const override {
        Bag::Battles const* battles = Bag::getBattles();
        return battles != nullptr && battles->inFight();
    }
    ExpressionObject* getExpressionObject() const override { return *user_; }
    AmfLongMap<BuffData> getBuffs() const override {
        AmfLongMap<BuffData> buffs;
        if (*user_ != nullptr)
            for (auto const& [id, buff] : (*user_)->getBuffs()) buffs.emplace(id, buff);
        return buffs;
    }

private:
    std::shared_ptr<UserVO*> user_;
};

} // namespace

void UserVO::registerStateView_() {
    impl_->stateViewUser = std::make_shared<UserVO*>(this);
    Morvik::Network::Detail::setPlayerStateView(std::make_shared<StateView>(impl_->stateViewUser));
}

void UserVO::unregisterStateView_() {
    // The registration itself is left alone: it may be a newer player's, and
    // at exit the registry may be gone before the last player.
    *impl_->stateViewUser = nullptr;
}

bool UserVO::isMe(std::string const& nick) const {
    return nick == impl_->nick;
}

bool UserVOMembership::isRaidMember(BaseUser const* user) const {
    return user != nullptr && checkRaid() &&
           findByNick(impl().raid.getMembers(), user->getNick()) != nullptr;
}

bool UserVOMembership::isRaidLeader(BaseUser const* user) const {
    return user != nullptr && checkRaid() && hasLeader(impl().raid.getMembers(), user->getNick());
}

bool UserVOMembership::isMeRaidLeader() const {
    return checkRaid() && hasLeader(impl().raid.getMembers(), impl().nick);
}

bool UserVOMembership::isPartyMember(BaseUser const* user) const {
    return user != nullptr && checkParty() &&
           findByNick(impl().party.getMembers(), user->getNick()) != nullptr;
}

bool UserVOMembership::isMePartyLeader() const {
    return checkParty() && hasLeader(impl().party.getMembers(), impl().nick);
}

bool UserVOMembership::isClanMember(BaseUser const* user) const {
    return user != nullptr && checkClan() &&
           findByNick(impl().clan.getClanMembers(), user->getNick()) != nullptr;
}

bool UserVOMembership::isMeClanLeader() const {
    return checkClan() && hasLeader(impl().clan.getClanMembers(), impl().nick);
}

bool UserVOMembership::isFriend(BaseUser const& user) const {
    return findByNick(impl().friends, user.getNick()) != nullptr;
}

std::vector<BaseUser> UserVOMembership::getFriends() const {
    return impl().friends;
}

void UserVOMembership::removeFriend(std::string const& nick) {
    auto& friends = impl().friends;
    auto it = std::find_if(friends.begin(), friends.end(),
                           [&](BaseUser const& user) { return user.getNick() == nick; });
    if (it == friends.end()) return;
    friends.erase(it);
    if (auto panel = ChatPanelPort::current()) panel->onFriendRemoved(nick);
}

HeroRaid const& UserVOMembership::getRaid() const {
    return impl().raid;
}

std::vector<BaseUser> const& UserVOMembership::getMentors() const {
    return impl().mentors;
}

void UserVOMembership::setRaid(RaidType const& raid) {
    impl().raid.setId(raid.getId());
    std::vector<BaseUser> members;
    members.reserve(raid.members.size());
    for (auto const& [key, member] : raid.members) members.push_back(member);
    impl().raid.setMembers(members);
    schedule(138);
}

bool UserVO::getClanAccess(std::string const& right) const {
    return getUserClanAccess(impl_->nick, right);
}

bool UserVOMembership::getUserClanAccess(std::string const& nick, std::string const& right) const {
    ClanVO const& clan = impl().clan;
    return memberAccess(clan, clan.getClanMember(nick), right);
}

AmfLongMap<PunishmentTpl> const& UserVOMembership::getPunishments() const {
    return impl().punishments;
}

void UserVOMembership::setPunishments(AmfLongMap<PunishmentTpl> const& punishments) {
    impl().punishments = punishments;
}

bool UserVO::isPunished() const {
    return !impl_->punishments.empty();
}

bool UserVO::isImprisoned() const {
    if (impl_->punishments.empty()) return false;
    int const prison = Morvik::Messages::Detail::getEnum("punishmentType", "prison");
    return std::any_of(impl_->punishments.begin(), impl_->punishments.end(),
                       [&](std::pair<int const, PunishmentTpl> const& entry) {
                           return entry.second.get<"type">() == prison;
                       });
}

AmfLongMap<TicketData> const& UserVOMembership::getTickets() const {
    return impl().tickets;
}

AmfMap<ComplaintData> const& UserVOMembership::getComplaints() const {
    return impl().complaints;
}

int UserVOMembership::getUnreadTicketCount() const {
    double const readTime = impl().ticketsReadTime;
    return static_cast<int>(std::count_if(impl().tickets.begin(), impl().tickets.end(),
                                          [&](std::pair<int const, TicketData> const& entry) {
                                              return entry.second.get<"time">() > readTime;
                                          }));
}

void UserVOMembership::resetUnreadTicketCount() {
    impl().ticketsReadTime = Morvik::Network::Default::getTime();
    schedule(134);
}

int UserVOMembership::getUnreadComplainCount() const {
    double const readTime = impl().complaintsReadTime;
    return static_cast<int>(
        std::count_if(impl().complaints.begin(), impl().complaints.end(),
                      [&](std::pair<std::string const, ComplaintData> const& entry) {
                          return entry.second.get<"msgTime">() > readTime;
                      }));
}

void UserVOMembership::resetUnreadComplainCount() {
    impl().complaintsReadTime = Morvik::Network::Default::getTime();
    schedule(213);
}

bool UserVOMembership::checkTrade(bool exact) const {
    return levelTest(impl().level, Morvik::Templates::getLoadedSettings().get<"tradeMinLevel">(),
                     exact);
}

bool UserVOMembership::checkPartySearch(bool exact) const {
    return levelTest(impl().level, Morvik::Templates::getLoadedPartySettings().get<"minLevel">(),
                     exact);
}

bool UserVOMembership::checkClan() const {
    return impl().clan.getId() != 0;
}

bool UserVOMembership::checkParty() const {
    return !impl().party.getId().empty();
}

bool UserVOMembership::checkRaid() const {
    return !impl().raid.isEmpty();
}
