// Pushed events about the player's clan: members joining, leaving, coming
// online and going offline, clan chest items, exactions, the course of a clan
// war; and the two attribute additions, for the player (AddAttr) and for the
// clan's instance (ClanInstanceAddAttr). The player state applies them to the
// clan model and the player's attributes. Built by EventFactory on the GL
// thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/PartyRecords.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/BaseUser.h"

#include <string>

MORVIK_DECLARE_USER_EVENT(ClanMemberInfoEvent, 119)
MORVIK_DECLARE_NICK_EVENT(ClanMemberRemovedEvent, 120)

#define MORVIK_CLAN_MEMBER_ONLINE_EVENT_PROPS(P)                                                   \
    P(std::string, Nick, "nick")                                                                   \
    P(int, AreaId, "areaId")                                                                       \
    P(int, ClanId, "clanId")

class ClanMemberOnlineEvent : public BaseEvent {
public:
    static constexpr Type kType{121};

    ClanMemberOnlineEvent() : BaseEvent(core::Amf(), kType) {}
    explicit ClanMemberOnlineEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_MEMBER_ONLINE_EVENT_PROPS)
};

#define MORVIK_CLAN_MEMBER_OFFLINE_EVENT_PROPS(P)                                                  \
    P(std::string, Nick, "nick")                                                                   \
    P(int, ClanId, "clanId")

class ClanMemberOfflineEvent : public BaseEvent {
public:
    static constexpr Type kType{122};

    ClanMemberOfflineEvent() : BaseEvent(core::Amf(), kType) {}
    explicit ClanMemberOfflineEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_MEMBER_OFFLINE_EVENT_PROPS)
};

// An item of the clan chest added or changed.
class ClanItemInfoEvent : public ItemInfo {
public:
    static constexpr Type kType{124};

    ClanItemInfoEvent() { setType(kType); }
    explicit ClanItemInfoEvent(core::Amf const& message) : ItemInfo(message) { setType(kType); }
};

#define MORVIK_CLAN_WAR_DECLARED_PROPS(P) P(double, ClanWarStartTime, "clanWarStartTime")

class ClanWarDeclared : public BaseEvent {
public:
    static constexpr Type kType{126};

    ClanWarDeclared() : BaseEvent(core::Amf(), kType) {}
    explicit ClanWarDeclared(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_WAR_DECLARED_PROPS)
};

#define MORVIK_CLAN_WAR_STARTED_PROPS(P)                                                           \
    P(double, ClanWarFinishTime, "clanWarFinishTime")                                              \
    P(OppClanType, OppClan, "oppClan")                                                             \
    P(AmfLongMap<Alliancer>, Alliance, "alliance")                                                 \
    P(int, AlliancerId, "alliancer")

class ClanWarStarted : public BaseEvent {
public:
    static constexpr Type kType{127};

    ClanWarStarted() : BaseEvent(core::Amf(), kType) {}
    explicit ClanWarStarted(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_WAR_STARTED_PROPS)
};

#define MORVIK_CLAN_WAR_FINISHED_PROPS(P)                                                          \
    P(OppClanType, Winner, "winner")                                                               \
    P(int, AlliancerId, "alliancer")

class ClanWarFinished : public BaseEvent {
public:
    static constexpr Type kType{128};

    ClanWarFinished() : BaseEvent(core::Amf(), kType) {}
    explicit ClanWarFinished(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_WAR_FINISHED_PROPS)
};

#define MORVIK_CLAN_WAR_SCORE_UPDATED_PROPS(P) P(AmfLongMap<int>, Scores, "score")

// Built only from a message.
class ClanWarScoreUpdated : public BaseEvent {
public:
    static constexpr Type kType{129};

    explicit ClanWarScoreUpdated(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_CLAN_WAR_SCORE_UPDATED_PROPS)
};

// Attribute name to increment: every key of the event object except "evt",
// "seq" and "time" (anything else the server adds stays).
#define MORVIK_ADD_ATTRS_PROPS(P) P(AmfMap<int>, AddAttrs, nullptr)

class AddAttr : public BaseEvent {
public:
    static constexpr Type kType{46};

    explicit AddAttr(core::Amf const& message);

    MORVIK_PROPS(MORVIK_ADD_ATTRS_PROPS)
};

class ClanInstanceAddAttr : public BaseEvent {
public:
    static constexpr Type kType{130};

    explicit ClanInstanceAddAttr(core::Amf const& message);

    MORVIK_PROPS(MORVIK_ADD_ATTRS_PROPS)
};

// The exacting player's record is the whole event object.
#define MORVIK_EXACTION_EVENT_PROPS(P) P(BaseUser, ExactionUser, nullptr)

#define MORVIK_DECLARE_EXACTION_EVENT_(Class, code)                                                \
    class Class : public BaseEvent {                                                               \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
                                                                                                   \
        Class() : BaseEvent(core::Amf(), kType) {}                                                 \
        explicit Class(core::Amf const& message) : BaseEvent(message, kType) {                     \
            setExactionUser(BaseUser(message));                                                    \
        }                                                                                          \
                                                                                                   \
        MORVIK_PROPS(MORVIK_EXACTION_EVENT_PROPS)                                                  \
    };

MORVIK_DECLARE_EXACTION_EVENT_(ClanExactionEvent, 134)
MORVIK_DECLARE_EXACTION_EVENT_(ClanExactionDeclinedEvent, 135)

#define MORVIK_CLAN_EVENT_NAMES(N)                                                                 \
    N("addAttr", AddAttr)                                                                          \
    N("clanMemberInfo", ClanMemberInfoEvent)                                                       \
    N("clanMemberRemoved", ClanMemberRemovedEvent)                                                 \
    N("clanMemberOnline", ClanMemberOnlineEvent)                                                   \
    N("clanMemberOffline", ClanMemberOfflineEvent)                                                 \
    N("clanItemInfo", ClanItemInfoEvent)                                                           \
    N("clanWarDeclared", ClanWarDeclared)                                                          \
    N("clanWarStarted", ClanWarStarted)                                                            \
    N("clanWarFinished", ClanWarFinished)                                                          \
    N("clanWarScoreUpdated", ClanWarScoreUpdated)                                                  \
    N("clanInstanceAddAttr", ClanInstanceAddAttr)                                                  \
    N("clanExaction", ClanExactionEvent)                                                           \
    N("clanExactionDeclined", ClanExactionDeclinedEvent)
