// The social groups of the first message handler: friends, raid, party and
// keepers of wisdom, and the requests of other players. Each member event
// changes the list kept in the player model, then tells the users list of
// the chat panel's tab (1 friends, 2 raid, 3 party) or, for the keepers,
// raises 132. Members are told apart by nick, byte for byte; an event about
// a nick no member has changes nothing and tells nobody. Called by
// onMessageInternal1; GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "app/bus/Model.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "messages/BaseEvent.h"
#include "messages/PlainEvents.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SocialEvents.h"
#include "user/ChatPanelPort.h"
#include "user/GroupCardsPort.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Events are raised here by bare number, so the code and the keys of its data together form the
// contract with the listeners; leaving the data out raises the event with an empty set.
void schedule(int code, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(code), data);
}

// The result is null when the object's class does not match the type code the switch chose. The
// cases below then change nothing but still report the event as handled.
template <class T> std::shared_ptr<T> as(std::shared_ptr<BaseEvent> const& event) {
    return std::dynamic_pointer_cast<T>(event);
}

using Members = std::vector<BaseUser>;

// The pointer leads into the vector itself, so it must be used before anything is added to or
// erased from that vector. Null means no member has the nick.
BaseUser* firstByNick(Members& members, std::string const& nick) {
    auto it = std::find_if(members.begin(), members.end(),
                           [&](BaseUser const& member) { return member.getNick() == nick; });
    return it == members.end() ? nullptr : &*it;
}

// Replaces the first member of the user's nick, or appends the user.
void putMember(Members& members, BaseUser const& user) {
    // The listed member keeps his place but is overwritten as a whole: nothing of the old record
    // survives, not even fields the caller left unset in the new one.
    if (BaseUser* listed = firstByNick(members, user.getNick()))
        *listed = user;
    else
        members.push_back(user);
}

// Removes the first member of that nick; whether there was one.
bool removeMember(Members& members, std::string const& nick) {
    // The search is repeated here instead of calling firstByNick because erase needs an iterator.
    // The members behind the erased one move up, so the order stays.
    auto it = std::find_if(members.begin(), members.end(),
                           [&](BaseUser const& member) { return member.getNick() == nick; });
    if (it == members.end()) return false;
    members.erase(it);
    return true;
}

// Every member's leader flag := whether he has the nick; how many became
// the leader (the list is told once for each).
int changeLeader(Members& members, std::string const& nick) {
    int leaders = 0;
    for (BaseUser& member : members) {
        bool const leader = member.getNick() == nick;
        // The flag is written for members who do not match too, which is how the former leader
        // loses it without being looked up. With A leading A, B, C and the nick B, the flags
        // become false, true, false and the result is 1.
        member.set<15>(leader);
        leaders += leader ? 1 : 0;
    }
    return leaders;
}

// A raid or party member as its member event describes him; the party's
// form adds the role.
template <class Event> BaseUser memberOf(Event const& event) {
    // Works for any event class with these getters, so raid and party share one mapping. The
    // fields are addressed by number and must agree with the rest of the file: 15 is the leader
    // flag changeLeader rewrites, 16 the online flag the online and offline cases switch.
    BaseUser user;
    user.set<15>(event.getLeader());
    user.set<17>(event.getMentor());
    user.set<4>(event.getLevel());
    user.set<2>(event.getNick());
    user.set<8>(event.getKind());
    user.set<5>(event.getRank());
    user.set<6>(event.getRank2());
    user.set<11>(event.getClan());
    user.set<12>(event.getInjured());
    user.set<14>(event.getChatColor());
    user.set<10>(event.getGag());
    user.set<29>(event.getPunishmentMask());
    user.set<16>(event.getOnline());
    return user;
}

// Uses the same field numbers as memberOf, but this event is read by field name and has its own
// mapping for that reason. The role, field 32, is filled in here, while for the party the caller
// adds it after memberOf.
BaseUser keeperOf(MentorsMemberInfo const& event) {
    BaseUser user;
    user.set<15>(event.get<"m_leader">());
    user.set<17>(event.get<"m_mentor">());
    user.set<4>(event.get<"m_level">());
    user.set<2>(event.get<"nick">());
    user.set<8>(event.get<"m_kind">());
    user.set<5>(event.get<"m_rank">());
    user.set<6>(event.get<"m_rank2">());
    user.set<11>(event.get<"m_clan">());
    user.set<12>(event.get<"m_injured">());
    user.set<14>(event.get<"m_chatColor">());
    user.set<10>(event.get<"m_gag">());
    user.set<29>(event.get<"m_punishmentMask">());
    user.set<32>(event.get<"m_roleId">());
    user.set<16>(event.get<"m_online">());
    return user;
}

// The list is fetched anew for each message and may be null, so callers test it. The model is
// changed whether or not there is a list to tell.
std::shared_ptr<ChatUsersListPort> tab(int number) {
    return ChatPanelPort::usersList(number);
}

// Listeners of 132 tell the kinds of keeper news apart by the "type" string, so the literals
// passed in are part of the contract.
void keeperNews(std::string const& type, std::string const& nick) {
    schedule(132, {{"type", type}, {"nick", nick}});
}

// The keepers' text card; the nick enters the card's mark-up escaped.
void keeperCard(char const* text, std::string const& nick) {
    // The text is translated while it still holds %s, and the nick is put in afterwards; the other
    // way round the lookup would be made with a different text for each nick.
    if (auto const& cards = Morvik::User::groupCards())
        cards->addMessageCard(Morvik::format(Morvik::translate(text), Utils::escapeMarkup(nick)));
}

} // namespace

// Returns true for each type listed here, even when the cast fails or nothing changes, and false
// for other types, so the caller can tell whether the event belonged to this group. The event must
// not be null, as its type is read at once.
bool UserVO::onGroupMessage(std::shared_ptr<BaseEvent> const& event) {
    Detail::UserVOImpl& s = *impl_;
    switch (static_cast<int>(event->getType())) {
    case HealRequested::kType:
        if (auto e = as<HealRequested>(event)) onServerMessageEventHealRequest(e);
        return true;
    case QueueRequest::kType:
        if (auto e = as<QueueRequest>(event)) onServerMessageEventQueueRequest(e);
        return true;
    case FriendRequest::kType:
        if (auto e = as<FriendRequest>(event)) onServerMessageEventFriendRequest(e);
        return true;
    case FriendListEvent::kType:
        if (auto e = as<FriendListEvent>(event)) {
            // The event carries the complete list, so the old one is emptied first; friends
            // missing from the event disappear. The keys of the event's map are not kept.
            s.friends.clear();
            for (auto const& [key, user] : e->friends) s.friends.push_back(user);
            if (auto list = tab(1)) list->onFriendsList();
        }
        return true;
    case FriendInfoEvent::kType:
        if (auto e = as<FriendInfoEvent>(event)) addFriend(e->getUser());
        return true;
    case FriendRemovedEvent::kType:
        if (auto e = as<FriendRemovedEvent>(event)) removeFriend(e->getNick());
        return true;
    case FriendOnlineEvent::kType:
    case FriendOfflineEvent::kType: {
        // Both codes share this branch: the type code gives the new state, and whichever cast
        // succeeds gives the nick. If neither does, the event ends here with nothing changed.
        bool const online = event->getType() == FriendOnlineEvent::kType;
        std::string nick;
        if (auto e = as<FriendOnlineEvent>(event))
            nick = e->getNick();
        else if (auto off = as<FriendOfflineEvent>(event))
            nick = off->getNick();
        else
            return true;
        if (BaseUser* member = firstByNick(s.friends, nick)) {
            // The friend is changed in place inside the model, so nothing has to be stored back
            // before the list is told.
            member->set<16>(online);
            if (auto list = tab(1)) list->onFriendOnOff(nick, online);
        }
        return true;
    }
    case RaidInfoEvent::kType:
        if (auto e = as<RaidInfoEvent>(event)) {
            s.raid.setId(e->getId());
            // The setter takes a plain vector, so the values are first gathered from the event's
            // map. The members are replaced as a whole, not merged with those already in the raid.
            Members members;
            for (auto const& [key, user] : e->getMembers()) members.push_back(user);
            s.raid.setMembers(members);
            if (auto list = tab(2)) list->onRaidInfo();
        }
        return true;
    case RaidRequestEvent::kType:
        if (auto e = as<RaidRequestEvent>(event)) onServerMessageEventRaidRequestEvent(e);
        return true;
    case RaidMemberInfoEvent::kType:
        if (auto e = as<RaidMemberInfoEvent>(event)) {
            BaseUser const user = memberOf(*e);
            // The raid hands out its own vector, and this edit reaches the model directly. The
            // party cases below work on a copy that counts only once setMembers is called.
            putMember(s.raid.getMembers(), user);
            if (auto list = tab(2)) list->onRaidMemberInfo(user);
        }
        return true;
    case RaidMemberRemovedEvent::kType:
        if (auto e = as<RaidMemberRemovedEvent>(event)) {
            // The player's own removal ends the raid for him, so the whole raid is dissolved
            // instead of one entry being erased, and the single removal is not reported to the
            // list from here.
            if (isMe(e->getNick()))
                dissolveRaid();
            else if (removeMember(s.raid.getMembers(), e->getNick()))
                if (auto list = tab(2)) list->onRaidMemberRemoved(e->getNick());
        }
        return true;
    case RaidMemberOnlineEvent::kType:
    case RaidMemberOfflineEvent::kType: {
        bool const online = event->getType() == RaidMemberOnlineEvent::kType;
        std::string nick;
        if (auto e = as<RaidMemberOnlineEvent>(event))
            nick = e->getNick();
        else if (auto off = as<RaidMemberOfflineEvent>(event))
            nick = off->getNick();
        else
            return true;
        // Every member of the nick, and the list told for each.
        int matches = 0;
        // The flags are all set before the list is told, so its callback sees the finished state
        // and does not run while the vector is being walked. Two entries with the same nick give
        // matches = 2 and two calls.
        for (BaseUser& member : s.raid.getMembers())
            if (member.getNick() == nick) {
                member.set<16>(online);
                ++matches;
            }
        if (auto list = tab(2))
            for (int i = 0; i < matches; ++i) list->onRaidMemberOnOff(nick, online);
        return true;
    }
    case RaidDissolvedEvent::kType:
        // The cast serves purely as a check of the class; nothing is read from the event.
        if (as<RaidDissolvedEvent>(event)) dissolveRaid();
        return true;
    case RaidLeaderChangedEvent::kType:
        if (auto e = as<RaidLeaderChangedEvent>(event)) {
            std::string const& nick = e->getNick();
            // A result of 0 means no member has the nick, and the loop below then makes no call.
            int const leaders = changeLeader(s.raid.getMembers(), nick);
            if (auto list = tab(2))
                for (int i = 0; i < leaders; ++i) list->onRaidLeaderChanged(nick);
        }
        return true;
    case PartyInfo::kType:
        if (auto e = as<PartyInfo>(event)) setParty(e->getData());
        return true;
    case PartyRequestEvent::kType:
        if (auto e = as<PartyRequestEvent>(event)) onServerMessageEventPartyRequestEvent(e);
        return true;
    case PartyMemberInfoEvent::kType:
        if (auto e = as<PartyMemberInfoEvent>(event)) {
            BaseUser user = memberOf(*e);
            // memberOf leaves the role out because it also serves the raid event, so it has to be
            // added before the user is stored and shown.
            user.set<32>(e->getRoleId());
            Members members = s.party.getMembers();
            putMember(members, user);
            s.party.setMembers(members);
            if (auto list = tab(3)) list->onPartyMemberInfo(user);
        }
        return true;
    case PartyMemberRemovedEvent::kType:
        if (auto e = as<PartyMemberRemovedEvent>(event)) {
            Members members = s.party.getMembers();
            // When the player himself is removed, the copy taken above is dropped unsaved and
            // dissolveParty does the work. Otherwise the copy is stored only if an entry was
            // really erased.
            if (isMe(e->getNick())) {
                dissolveParty();
            } else if (removeMember(members, e->getNick())) {
                s.party.setMembers(members);
                if (auto list = tab(3)) list->onPartyMemberRemoved(e->getNick());
            }
        }
        return true;
    case PartyMemberOnlineEvent::kType:
    case PartyMemberOfflineEvent::kType: {
        bool const online = event->getType() == PartyMemberOnlineEvent::kType;
        std::string nick;
        if (auto e = as<PartyMemberOnlineEvent>(event))
            nick = e->getNick();
        else if (auto off = as<PartyMemberOfflineEvent>(event))
            nick = off->getNick();
        else
            return true;
        Members members = s.party.getMembers();
        // The pointer leads into the local copy, so the flag must be set before setMembers; a
        // change made after it would be lost.
        if (BaseUser* member = firstByNick(members, nick)) {
            member->set<16>(online);
            s.party.setMembers(members);
            if (auto list = tab(3)) list->onPartyMemberOnOff(nick, online);
        }
        return true;
    }
    case PartyDissolvedEvent::kType:
        if (as<PartyDissolvedEvent>(event)) dissolveParty();
        return true;
    case PartyLeaderChangedEvent::kType:
        if (auto e = as<PartyLeaderChangedEvent>(event)) {
            std::string const& nick = e->getNick();
            Members members = s.party.getMembers();
            int const leaders = changeLeader(members, nick);
            // Stored before the list is told, so that a callback reading the party finds the new
            // leader.
            s.party.setMembers(members);
            if (auto list = tab(3))
                for (int i = 0; i < leaders; ++i) list->onPartyLeaderChanged(nick);
        }
        return true;
    case PartyDropModeChangedEvent::kType:
        if (auto e = as<PartyDropModeChangedEvent>(event)) {
            // Event 129 carries no data, so the new mode has to be in the model before it is
            // raised.
            s.party.setDropMode(e->getDropMode());
            schedule(129);
        }
        return true;
    case PartyItemInfoEvent::kType:
        if (auto e = as<PartyItemInfoEvent>(event)) {
            PartyItem const& item = e->getPartyItem();
            AmfMap<PartyItem> items = s.party.getItems();
            // Items are keyed by their own id: a second event for the same id replaces the item
            // instead of adding another, and 130 is raised again with the new one.
            items[item.getId()] = item;
            s.party.setItems(items);
            schedule(130, {{"item", item}});
        }
        return true;
    case PartyItemDropEvent::kType:
        if (auto e = as<PartyItemDropEvent>(event)) {
            std::string const id = e->getId();
            AmfMap<PartyItem> items = s.party.getItems();
            // erase returns how many entries went. A repeated drop of the same id gives 0, so the
            // items are not stored again and 131 is not raised twice.
            if (items.erase(id) > 0) {
                s.party.setItems(items);
                schedule(131, {{"itemId", id}});
            }
        }
        return true;
    case MentorsRequest::kType:
        if (auto e = as<MentorsRequest>(event)) onServerMessageEventMentorsRequest(e);
        return true;
    case MentorsInfo::kType:
        if (auto e = as<MentorsInfo>(event)) setMentors(e->getData().get<"members">());
        return true;
    case MentorsMemberInfo::kType:
        if (auto e = as<MentorsMemberInfo>(event)) {
            putMember(s.mentors, keeperOf(*e));
            // Unlike the other keeper news, this one names no nick, so it is raised directly and
            // not through keeperNews.
            schedule(132, {{"type", std::string("mentorsMemberInfo")}});
        }
        return true;
    case MentorsMemberRemoved::kType:
        if (auto e = as<MentorsMemberRemoved>(event)) {
            std::string const& nick = e->get<"nick">();
            // As with raid and party, the player's own removal dissolves the whole group; another
            // keeper's removal is announced only if he was in the list.
            if (isMe(nick))
                dissolveMentors();
            else if (removeMember(s.mentors, nick))
                keeperNews("mentorsMemberRemoved", nick);
        }
        return true;
    case MentorsMemberOnline::kType:
    case MentorsMemberOffline::kType: {
        bool const online = event->getType() == MentorsMemberOnline::kType;
        std::string nick;
        if (auto e = as<MentorsMemberOnline>(event))
            nick = e->get<"nick">();
        else if (auto off = as<MentorsMemberOffline>(event))
            nick = off->get<"nick">();
        else
            return true;
        BaseUser* member = firstByNick(s.mentors, nick);
        if (member == nullptr) return true;
        member->set<16>(online);
        keeperNews(online ? "mentorsMemberOnline" : "mentorsMemberOffline", nick);
        // The news above goes out for the player too, but the card is left out for him: he is not
        // told about his own coming and going.
        if (!isMe(nick))
            keeperCard(online ? "Хранитель %s появился online" : "Хранитель %s ушел в offline",
                       nick);
        return true;
    }
    case MentorsLeaderChanged::kType:
        if (auto e = as<MentorsLeaderChanged>(event)) {
            std::string const& nick = e->get<"nick">();
            auto leader = std::find_if(s.mentors.begin(), s.mentors.end(),
                                       [](BaseUser const& member) { return member.get<15>(); });
            // The old flag must be cleared before the new one is set. Otherwise the search for the
            // flagged member could find the new leader first and take his flag away again. If the
            // same keeper is named once more, he is cleared and then set, and so stays leader.
            if (leader != s.mentors.end()) leader->set<15>(false);
            if (BaseUser* member = firstByNick(s.mentors, nick)) member->set<15>(true);
            keeperNews("mentorsLeaderChanged", nick);
            // The player's own appointment has a text of its own without a nick, so it needs
            // neither formatting nor escaping and skips keeperCard.
            if (isMe(nick)) {
                if (auto const& cards = Morvik::User::groupCards())
                    cards->addMessageCard(
                        Morvik::translate("Вы назначены новым лидером Хранителей"));
            } else {
                keeperCard("%s назначен новым лидером Хранителей", nick);
            }
        }
        return true;
    case MentorsTicketAdded::kType:
        if (auto e = as<MentorsTicketAdded>(event)) {
            TicketData const& ticket = e->getData();
            int const id = ticket.get<"id">();
            // A ticket with a known id overwrites the stored one. Event 135 carries just the id,
            // so the ticket must be in the map before the event is raised.
            s.tickets[id] = ticket;
            schedule(135, {{"id", id}});
        }
        return true;
    case MentorsTicketClosed::kType:
        if (auto e = as<MentorsTicketClosed>(event)) removeTicket(e->get<"id">());
        return true;
    default:
        return false;
    }
}
