// What the player model's requests of other players and its keepers' news
// ask of the screens: the request cards of the main screen's notification
// toasts (party, raid, keepers, friend, heal, instance queue, quest), the
// removal of a pending request card of the same kind and key before a newer
// one, and the text cards. The shell installs the main GUI's face at start-up
// (the cards live in modules/, above this area); without one the requests
// still pass their checks and nothing is shown. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"

#include <memory>
#include <optional>
#include <string>

class BaseUser;
class HealRequested;
class Notification;

namespace Morvik::User {

class GroupCards {
public:
    virtual ~GroupCards() = default;

    // The pending card of that kind and key leaves the toasts; nothing when
    // there is none. The keepers' card has no key: there is at most one.
    virtual void removeMentorsCard() = 0;
    virtual void removePartyCard(std::string const& partyId) = 0;
    virtual void removeRaidCard(std::string const& raidId) = 0;
    virtual void removeFriendCard(std::string const& nick) = 0;

    // The invitations: the inviter's member record, all the members, and
    // how long the invitation lasts.
    virtual void addMentorsCard(BaseUser const& inviter, AmfLongMap<BaseUser> const& members,
                                std::optional<float> expireTime) = 0;
    virtual void addPartyCard(std::string const& partyId, BaseUser const& inviter,
                              AmfLongMap<BaseUser> const& members, double expireTime) = 0;
    virtual void addRaidCard(std::string const& raidId, BaseUser const& inviter,
                             AmfLongMap<BaseUser> const& members, double expireTime) = 0;
    virtual void addFriendCard(BaseUser const& sender) = 0;
    virtual void addHealCard(BaseUser const& healer,
                             std::shared_ptr<HealRequested> const& request) = 0;
    virtual void addQueueCard(int queueId, double expireTime) = 0;
    virtual void addQuestCard(Notification const& notification, std::string const& description) = 0;
    // A card showing one text (already translated).
    virtual void addMessageCard(std::string const& text) = 0;
};

// Null uninstalls.
void setGroupCards(std::shared_ptr<GroupCards> cards);
// The installed cards, for the player model; null when none.
std::shared_ptr<GroupCards> const& groupCards();

} // namespace Morvik::User
