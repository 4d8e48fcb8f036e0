// UserVOGroups: the social groups (party, raid, keepers, friends) and the
// requests other players send (invitations, heal offers, queue places,
// quest notices, each shown as a card), a part of UserVO (UserVOPart.h);
// defined in UserGroups.cpp. Called through UserVO by the message handlers.
// GL thread only.
#pragma once

#include "user/UserVOPart.h"
#include "user/UserVOTypes.h"

class UserVOGroups : public Detail::UserVOPart<UserVOGroups> {
public:
    // The re-login alert without its cancel button; the guest registration
    // window.
    void onServerMessageEventReset(std::shared_ptr<Reset> const& event);
    void onServerMessageEventGuestExceeded(std::shared_ptr<GuestExceeded> const& event);
    // Invitations into the keepers, a raid or a party: none from an ignored
    // inviter or one missing from the members; the card replaces the pending
    // one of the keepers, of that raid id or of that party id. A friend's
    // request replaces the pending card of that nick. Heal offers, queue
    // places and quest notices always add a card; a quest notice whose
    // template names a preloader shows that instead, one without a template
    // nothing. Nothing changes in the player model.
    void onServerMessageEventMentorsRequest(std::shared_ptr<MentorsRequest> const& event);
    void onServerMessageEventRaidRequestEvent(std::shared_ptr<RaidRequestEvent> const& event);
    void onServerMessageEventPartyRequestEvent(std::shared_ptr<PartyRequestEvent> const& event);
    void onServerMessageEventFriendRequest(std::shared_ptr<FriendRequest> const& event);
    void onServerMessageEventHealRequest(std::shared_ptr<HealRequested> const& event);
    void onServerMessageEventQueueRequest(std::shared_ptr<QueueRequest> const& event);
    void onServerMessageEventQuestNotification(std::shared_ptr<NotificationEvent> const& event);
    // Stores the friend as online, in place of a listed friend of that nick
    // (else at the end), and tells the friends list.
    void addFriend(BaseUser const& user);
    // Takes the party the server reports: "instance" true sticks until the
    // party is dissolved; an empty id changes nothing else; else the id,
    // template, level, drop mode and loot are taken, the members too unless
    // none came; raises 127.
    void setParty(PartyData const& data);
    // Clears the party, tells the party list; raises 128.
    void dissolveParty();
    // Leaves the raid (its id emptied, the members kept), tells the raid list.
    void dissolveRaid();
    // The keepers in key order; raises 132 {"type": "mentorsInfo"}.
    void setMentors(AmfLongMap<BaseUser> const& members);
    // Empties the keepers; raises 133.
    void dissolveMentors();
    // Drops the ticket of that id, if any; raises 136 {"id"} either way.
    void removeTicket(int id);

protected:
    UserVOGroups() = default;
    ~UserVOGroups() = default;
};
