// The request cards of the notifications strip: other players' invitations
// into a party, a raid, a clan or the keepers of wisdom, a friendship offer,
// a healer's offer, an instance queue's place, and the server's quest
// notices. Each card names its kind and key, so the strip finds the pending
// card of an invitation a newer one replaces (party and raid id, clan id,
// friend nick; the keepers' card by its kind alone), and shows the asking
// player's nick (escaped) and the request's text. The heal, keepers, party
// and raid cards count their life from the start, the others only while
// shown. The accept and decline buttons are not built yet: the close button
// only closes. The shell makes them for the player state with
// Morvik::create. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/Notifications.h"
#include "messages/BaseUser.h"

#include <memory>
#include <optional>
#include <string>

class HealRequested;

namespace Modules::Notifications {

namespace Request {

// The common card: an icon, the player's line and the request's text.
class PlayerCard : public Gui::Notification::Item::Frame {
public:
    PlayerCard(std::string iconName, std::optional<float> lifetime, bool pausable, BaseUser user,
               std::string text);
    void init_construct() override;
    BaseUser const& getUser() const { return user_; }
    // The card's mark-up: the escaped nick, a blank, the text.
    std::string const& getMarkup() const { return markup_; }

private:
    BaseUser user_;
    std::string markup_;
};

namespace Friend {
class ItemFrame : public PlayerCard {
public:
    explicit ItemFrame(BaseUser const& sender);
};
} // namespace Friend

namespace Clan {
class ItemFrame : public PlayerCard {
public:
    ItemFrame(int clanId, BaseUser const& leader);
};
} // namespace Clan

namespace Heal {
class ItemFrame : public PlayerCard {
public:
    ItemFrame(BaseUser const& healer, std::shared_ptr<HealRequested> request);
    std::shared_ptr<HealRequested> const& getRequest() const { return request_; }

private:
    std::shared_ptr<HealRequested> request_;
};
} // namespace Heal

namespace Mentors {
class ItemFrame : public PlayerCard {
public:
    ItemFrame(BaseUser const& inviter, AmfLongMap<BaseUser> members, std::optional<float> lifetime);
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Mentors

namespace Party {
class ItemFrame : public PlayerCard {
public:
    ItemFrame(std::string const& partyId, BaseUser const& inviter, AmfLongMap<BaseUser> members,
              double expireTime);
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Party

namespace Raid {
class ItemFrame : public PlayerCard {
public:
    ItemFrame(std::string const& raidId, BaseUser const& inviter, AmfLongMap<BaseUser> members,
              double expireTime);
    AmfLongMap<BaseUser> const& getMembers() const { return members_; }

private:
    AmfLongMap<BaseUser> members_;
};
} // namespace Raid

// Another player's trade offer: accepting opens the trade dialog, declining
// leaves the trade.
namespace Trade {
class ItemFrame : public PlayerCard {
public:
    explicit ItemFrame(BaseUser const& partner);
    void accept();
    void decline();
};
} // namespace Trade

// An instance queue's invitation, until its expiry (a server time).
namespace Instance {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int queueId, double expireTime);
    void init_construct() override;
    int getQueueId() const { return queueId_; }
    double getExpireTime() const { return expireTime_; }

private:
    int queueId_;
    double expireTime_;
};
} // namespace Instance

} // namespace Request

} // namespace Modules::Notifications
