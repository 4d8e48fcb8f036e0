// UserVOMembership: who the player is to others (the raid, the party, the
// clan and its rights, the friends and keepers), his punishments, tickets
// and complaints, and the level tests of the chat channels, a part of UserVO
// (UserVOPart.h); defined in UserMembership.cpp. Called through UserVO by the
// social windows, the chat and the command refusals. GL thread only.
#pragma once

#include "user/UserVOPart.h"
#include "user/UserVOTypes.h"

class UserVOMembership : public Detail::UserVOPart<UserVOMembership> {
public:
    // Players are told apart by nick, compared byte for byte; a null user is
    // nobody. Membership asks first whether the group exists: a left raid
    // keeps its old member list but has no members.
    bool isRaidMember(BaseUser const* user) const;
    bool isRaidLeader(BaseUser const* user) const;
    bool isMeRaidLeader() const;
    bool isPartyMember(BaseUser const* user) const;
    bool isMePartyLeader() const;
    bool isClanMember(BaseUser const* user) const;
    bool isMeClanLeader() const;
    bool isFriend(BaseUser const& user) const;
    // A copy of the friends, in the server's order.
    std::vector<BaseUser> getFriends() const;
    // Removes the first friend of that nick and tells the chat's friends
    // list; nothing for a nick that is no friend.
    void removeFriend(std::string const& nick);
    HeroRaid const& getRaid() const;
    std::vector<BaseUser> const& getMentors() const;
    // Takes the raid's id and its members in key order; raises 138.
    void setRaid(RaidType const& raid);
    // The clan rights of the member of that nick, by the rules of
    // UserVO::getClanAccess; false for a nick outside the clan.
    bool getUserClanAccess(std::string const& nick, std::string const& right) const;
    // Punishments by id, replaced whole by the server.
    AmfLongMap<PunishmentTpl> const& getPunishments() const;
    void setPunishments(AmfLongMap<PunishmentTpl> const& punishments);
    AmfLongMap<TicketData> const& getTickets() const;
    AmfMap<ComplaintData> const& getComplaints() const;
    // Tickets and complaints newer (strictly) than the last reset, which
    // takes the server time and raises 134 (tickets) or 213 (complaints).
    int getUnreadTicketCount() const;
    void resetUnreadTicketCount();
    int getUnreadComplainCount() const;
    void resetUnreadComplainCount();
    // Level tests for the trade ("tradeMinLevel") and party-search
    // ("minLevel" of the party settings) channels: equal with exact, at
    // least without.
    bool checkTrade(bool exact) const;
    bool checkPartySearch(bool exact) const;
    bool checkClan() const;
    bool checkParty() const;
    bool checkRaid() const;

protected:
    UserVOMembership() = default;
    ~UserVOMembership() = default;
};
