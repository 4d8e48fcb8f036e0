// The player's party, mentor group, moderation tickets and chat complaints:
// the pushed party events (the whole party, one member, a member leaving,
// coming online or going offline, a new leader, the loot mode, loot items),
// the mentor group and ticket events, the complaint event, the records they
// carry, and PartyVO, the party as the player state keeps it, with the crew
// role rules of the seaport party. The player state applies the events; the
// party list, loot and role dialogs read PartyVO. Built by EventFactory and
// read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/records/DropRecords.h"
#include "messages/records/ItemRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PartyRole;

// An item of the party's loot, with the member's vote on it.
#define MORVIK_PARTY_ITEM_PROPS(P) P(int, Vote, "vote")

class PartyItem : public ItemData {
public:
    PartyItem() = default;
    explicit PartyItem(core::Amf const& amf) : ItemData(amf) { readProps_(amf); }

    MORVIK_PROPS(MORVIK_PARTY_ITEM_PROPS)
};

#define MORVIK_PARTY_DATA_FIELDS(F)                                                                \
    F(0, "id", std::string)                                                                        \
    F(1, "tplId", int)                                                                             \
    F(2, "level", int)                                                                             \
    F(3, "dropMode", int)                                                                          \
    F(4, "instance", bool)                                                                         \
    F(5, "members", AmfLongMap<BaseUser>)                                                          \
    F(6, "items", AmfMap<PartyItem>)

MORVIK_FIELD_RECORD_DECL(PartyData, MORVIK_PARTY_DATA_FIELDS)

#define MORVIK_MENTORS_DATA_FIELDS(F)                                                              \
    F(0, "id", std::string)                                                                        \
    F(1, "members", AmfLongMap<BaseUser>)

MORVIK_FIELD_RECORD_DECL(MentorsData, MORVIK_MENTORS_DATA_FIELDS)

// A moderation ticket: who is reported, by whom, about which message.
#define MORVIK_TICKET_DATA_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "user", BaseUser)                                                                         \
    F(2, "reporter", BaseUser)                                                                     \
    F(3, "lang", std::string)                                                                      \
    F(4, "msg", std::string)                                                                       \
    F(5, "time", double)                                                                           \
    F(6, "key", std::string)

MORVIK_FIELD_RECORD_DECL(TicketData, MORVIK_TICKET_DATA_FIELDS)

// A complaint about a chat message; "from" is kept as it came.
#define MORVIK_COMPLAINT_DATA_FIELDS(F)                                                            \
    F(0, "author", std::string)                                                                    \
    F(1, "from", core::Amf)                                                                        \
    F(2, "to", AmfLongMap<std::string>)                                                            \
    F(3, "key", std::string)                                                                       \
    F(4, "lang", std::string)                                                                      \
    F(5, "msg", std::string)                                                                       \
    F(6, "type", std::string)                                                                      \
    F(7, "channel", int)                                                                           \
    F(8, "url", std::string)                                                                       \
    F(9, "msgTime", double)                                                                        \
    F(10, "complaintTime", double)

MORVIK_FIELD_RECORD_DECL(ComplaintData, MORVIK_COMPLAINT_DATA_FIELDS)

// The events whose whole object is one record, behind getData / setData.
#define MORVIK_PARTY_INFO_PROPS(P) P(PartyData, Data, nullptr)

class PartyInfo : public BaseEvent {
public:
    static constexpr Type kType{88};

    PartyInfo() : BaseEvent(core::Amf(), kType) {}
    explicit PartyInfo(core::Amf const& message) : BaseEvent(message, kType) {
        setData(PartyData(message));
    }

    MORVIK_PROPS(MORVIK_PARTY_INFO_PROPS)
};

#define MORVIK_MENTORS_INFO_PROPS(P) P(MentorsData, Data, nullptr)

class MentorsInfo : public BaseEvent {
public:
    static constexpr Type kType{100};

    MentorsInfo() : BaseEvent(core::Amf(), kType) {}
    explicit MentorsInfo(core::Amf const& message) : BaseEvent(message, kType) {
        setData(MentorsData(message));
    }

    MORVIK_PROPS(MORVIK_MENTORS_INFO_PROPS)
};

#define MORVIK_MENTORS_TICKET_ADDED_PROPS(P) P(TicketData, Data, nullptr)

class MentorsTicketAdded : public BaseEvent {
public:
    static constexpr Type kType{106};

    MentorsTicketAdded() : BaseEvent(core::Amf(), kType) {}
    explicit MentorsTicketAdded(core::Amf const& message) : BaseEvent(message, kType) {
        setData(TicketData(message));
    }

    MORVIK_PROPS(MORVIK_MENTORS_TICKET_ADDED_PROPS)
};

#define MORVIK_COMPLAINT_PROPS(P) P(ComplaintData, Data, nullptr)

class Complaint : public BaseEvent {
public:
    static constexpr Type kType{153};

    Complaint() : BaseEvent(core::Amf(), kType) {}
    explicit Complaint(core::Amf const& message) : BaseEvent(message, kType) {
        setData(ComplaintData(message));
    }

    MORVIK_PROPS(MORVIK_COMPLAINT_PROPS)
};

// One member of a group, as the party and raid member events carry it; the
// raid's form has no role id.
#define MORVIK_GROUP_MEMBER_PROPS_(P)                                                              \
    P(bool, Leader, "leader")                                                                      \
    P(bool, Mentor, "mentor")                                                                      \
    P(int, Level, "level")                                                                         \
    P(int, Kind, "kind")                                                                           \
    P(int, Rank, "rank")                                                                           \
    P(int, Rank2, "rank2")                                                                         \
    P(std::string, Nick, "nick")                                                                   \
    P(BaseUser::Gag, Gag, "gag")                                                                   \
    P(BaseUser::Clan, Clan, "clan")                                                                \
    P(bool, Injured, "injured")                                                                    \
    P(bool, Online, "online")                                                                      \
    P(std::string, ChatColor, "chatColor")                                                         \
    P(int, PunishmentMask, "punishmentMask")

#define MORVIK_PARTY_MEMBER_INFO_EVENT_PROPS(P)                                                    \
    MORVIK_GROUP_MEMBER_PROPS_(P)                                                                  \
    P(int, RoleId, "roleId")

// A member of the player's party joined or changed. Only the blank event is
// online; one read without "online" is not.
class PartyMemberInfoEvent : public BaseEvent {
public:
    static constexpr Type kType{90};

    PartyMemberInfoEvent() : BaseEvent(core::Amf(), kType) { setOnline(true); }
    explicit PartyMemberInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_PARTY_MEMBER_INFO_EVENT_PROPS)
};

#define MORVIK_NICK_EVENT_PROPS(P) P(std::string, Nick, "nick")

// The party, raid, friend and clan events that name one player.
#define MORVIK_DECLARE_NICK_EVENT(Class, code)                                                     \
    class Class : public BaseEvent {                                                               \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
                                                                                                   \
        Class() : BaseEvent(core::Amf(), kType) {}                                                 \
        explicit Class(core::Amf const& message) : BaseEvent(message, kType) {                     \
            readProps_(message);                                                                   \
        }                                                                                          \
                                                                                                   \
        MORVIK_PROPS(MORVIK_NICK_EVENT_PROPS)                                                      \
    };

MORVIK_DECLARE_NICK_EVENT(PartyMemberRemovedEvent, 91)
MORVIK_DECLARE_NICK_EVENT(PartyMemberOnlineEvent, 92)
MORVIK_DECLARE_NICK_EVENT(PartyMemberOfflineEvent, 93)
MORVIK_DECLARE_NICK_EVENT(PartyLeaderChangedEvent, 95)

#define MORVIK_PARTY_DROP_MODE_CHANGED_EVENT_PROPS(P) P(int, DropMode, "dropMode")

class PartyDropModeChangedEvent : public BaseEvent {
public:
    static constexpr Type kType{96};

    PartyDropModeChangedEvent() : BaseEvent(core::Amf(), kType) {}
    explicit PartyDropModeChangedEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_PARTY_DROP_MODE_CHANGED_EVENT_PROPS)
};

#define MORVIK_PARTY_ITEM_INFO_EVENT_PROPS(P) P(PartyItem, PartyItem, nullptr)

// One loot item, built from the whole event object.
class PartyItemInfoEvent : public BaseEvent {
public:
    static constexpr Type kType{97};

    PartyItemInfoEvent() : BaseEvent(core::Amf(), kType) {}
    explicit PartyItemInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        setPartyItem(PartyItem(message));
    }

    MORVIK_PROPS(MORVIK_PARTY_ITEM_INFO_EVENT_PROPS)
};

class PartyItemDropEvent : public ItemDrop {
public:
    static constexpr Type kType{98};

    PartyItemDropEvent() { setType(kType); }
    explicit PartyItemDropEvent(core::Amf const& message) : ItemDrop(message) { setType(kType); }
};

// The party as the player state keeps it; an empty id: in no party. Members
// are told apart by nick.
#define MORVIK_PARTY_VO_PROPS(P)                                                                   \
    P(std::string, Id, nullptr)                                                                    \
    P(int, TplId, nullptr)                                                                         \
    P(int, Level, nullptr)                                                                         \
    P(int, DropMode, nullptr)                                                                      \
    P(bool, Instance, nullptr)                                                                     \
    P(std::vector<BaseUser>, Members, nullptr)                                                     \
    P(AmfMap<PartyItem>, Items, nullptr)

class PartyVO {
public:
    // What the role rules ask of the player state: the player's nick, and
    // whether a member of the player's clan may use a clan permission. The
    // player state installs its answers with setPlayer; without them the
    // player has an empty nick and no clan.
    class Player {
    public:
        virtual ~Player() = default;
        virtual std::string getNick() const = 0;
        // False when the player is in no clan or `nick` is no member of it.
        virtual bool getClanMemberAccess(std::string const& nick,
                                         std::string const& permission) const = 0;
    };
    static void setPlayer(std::shared_ptr<Player const> player);

    PartyVO() = default;

    void clear();

    // The first member flagged leader, or null.
    BaseUser const* getLeader() const;
    int getRoleCntMembers(int roleId) const;
    // The crew role of the first member with that nick, or null (no such
    // member, role id 0, or no template of that id).
    PartyRole const* getRoleByNick(std::string const& nick) const;
    // The roles the member (the player when null) may be given: the seaport
    // crew's roles other than its current one and the captain's, each while
    // at most two members hold it.
    std::vector<std::reference_wrapper<PartyRole const>>
    getPartyRolesData(BaseUser const* member) const;
    // The other members the user sees under their roles; a captain only when
    // the user is a member of the player's clan with the permission
    // "shipwright". Empty unless this is the seaport crew.
    std::vector<std::reference_wrapper<BaseUser const>>
    getMembersWithRole(BaseUser const& user) const;

    MORVIK_PROPS(MORVIK_PARTY_VO_PROPS)
};

#define MORVIK_PARTY_EVENT_NAMES(N)                                                                \
    N("partyInfo", PartyInfo)                                                                      \
    N("partyMemberInfo", PartyMemberInfoEvent)                                                     \
    N("partyMemberRemoved", PartyMemberRemovedEvent)                                               \
    N("partyMemberOnline", PartyMemberOnlineEvent)                                                 \
    N("partyMemberOffline", PartyMemberOfflineEvent)                                               \
    N("partyLeaderChanged", PartyLeaderChangedEvent)                                               \
    N("partyDropModeChanged", PartyDropModeChangedEvent)                                           \
    N("partyItemInfo", PartyItemInfoEvent)                                                         \
    N("partyItemDrop", PartyItemDropEvent)                                                         \
    N("mentorsInfo", MentorsInfo)                                                                  \
    N("mentorsTicketAdded", MentorsTicketAdded)                                                    \
    N("complaint", Complaint)
