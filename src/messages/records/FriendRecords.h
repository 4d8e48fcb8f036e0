// Friend list and raid events, the raid record of the player's entry data
// (RaidType) and the raid as the player state keeps it (HeroRaid). The player
// state applies the events; the chat panel's friend and raid lists read
// HeroRaid. Built by EventFactory and read on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "amf/MemberRecord.h"
#include "messages/records/PartyRecords.h"
#include "amf/AmfLongMap.h"
#include "messages/BaseUser.h"

#include <string>
#include <vector>

// The events whose player record is the whole event object.
#define MORVIK_USER_EVENT_PROPS(P) P(BaseUser, User, nullptr)

#define MORVIK_DECLARE_USER_EVENT(Class, code)                                                     \
    class Class : public BaseEvent {                                                               \
    public:                                                                                        \
        static constexpr Type kType{code};                                                         \
                                                                                                   \
        Class() : BaseEvent(core::Amf(), kType) {}                                                 \
        explicit Class(core::Amf const& message) : BaseEvent(message, kType) {                     \
            setUser(BaseUser(message));                                                            \
        }                                                                                          \
                                                                                                   \
        MORVIK_PROPS(MORVIK_USER_EVENT_PROPS)                                                      \
    };

MORVIK_DECLARE_USER_EVENT(FriendRequest, 74)
MORVIK_DECLARE_USER_EVENT(FriendInfoEvent, 76)

// The friends by id; a plain member, without accessors.
class FriendListEvent : public BaseEvent {
public:
    static constexpr Type kType{75};

    FriendListEvent() : BaseEvent(core::Amf(), kType) {}
    explicit FriendListEvent(core::Amf const& message)
        : BaseEvent(message, kType),
          friends(Morvik::MakeAmf::Detail::readKey<AmfLongMap<BaseUser>>(message, "friends")) {}

    AmfLongMap<BaseUser> friends;
};

MORVIK_DECLARE_NICK_EVENT(FriendRemovedEvent, 77)
MORVIK_DECLARE_NICK_EVENT(FriendOnlineEvent, 78)
MORVIK_DECLARE_NICK_EVENT(FriendOfflineEvent, 79)

#define MORVIK_RAID_INFO_EVENT_PROPS(P)                                                            \
    P(std::string, Id, "id")                                                                       \
    P(AmfLongMap<BaseUser>, Members, "members")

class RaidInfoEvent : public BaseEvent {
public:
    static constexpr Type kType{80};

    RaidInfoEvent() : BaseEvent(core::Amf(), kType) {}
    explicit RaidInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_RAID_INFO_EVENT_PROPS)
};

#define MORVIK_RAID_MEMBER_INFO_EVENT_PROPS(P) MORVIK_GROUP_MEMBER_PROPS_(P)

// A member of the player's raid joined or changed; raids have no roles, so
// a "roleId" in it is not read. Only the blank event is online.
class RaidMemberInfoEvent : public BaseEvent {
public:
    static constexpr Type kType{82};

    RaidMemberInfoEvent() : BaseEvent(core::Amf(), kType) { setOnline(true); }
    explicit RaidMemberInfoEvent(core::Amf const& message) : BaseEvent(message, kType) {
        readProps_(message);
    }

    MORVIK_PROPS(MORVIK_RAID_MEMBER_INFO_EVENT_PROPS)
};

MORVIK_DECLARE_NICK_EVENT(RaidMemberRemovedEvent, 83)
MORVIK_DECLARE_NICK_EVENT(RaidMemberOnlineEvent, 84)
MORVIK_DECLARE_NICK_EVENT(RaidMemberOfflineEvent, 85)
MORVIK_DECLARE_NICK_EVENT(RaidLeaderChangedEvent, 87)

// The raid of the player's entry data; the player state copies it into
// HeroRaid. Members is a plain member.
#define MORVIK_RAID_TYPE_PROPS(P) P(std::string, Id, "id")

class RaidType {
public:
    RaidType() = default;
    explicit RaidType(core::Amf const& amf)
        : members(Morvik::MakeAmf::Detail::readKey<AmfLongMap<BaseUser>>(amf, "members")) {
        readProps_(amf);
    }

    MORVIK_PROPS(MORVIK_RAID_TYPE_PROPS)

    AmfLongMap<BaseUser> members;
};

#define MORVIK_HERO_RAID_PROPS(P) P(std::string, Id, nullptr)

// The player's current raid; an empty id: in no raid, whatever the members
// still listed (clear leaves them), so readers ask isEmpty first.
class HeroRaid {
public:
    HeroRaid() = default;

    bool isEmpty() const { return getId().empty(); }
    void clear() { setId(std::string()); }

    std::vector<BaseUser> const& getMembers() const { return members_; }
    std::vector<BaseUser>& getMembers() { return members_; }
    void setMembers(std::vector<BaseUser> const& members) {
        if (&members != &members_) members_ = members;
    }

    MORVIK_PROPS(MORVIK_HERO_RAID_PROPS)

private:
    std::vector<BaseUser> members_;
};

#define MORVIK_FRIEND_EVENT_NAMES(N)                                                               \
    N("friendRequest", FriendRequest)                                                              \
    N("friendInfo", FriendInfoEvent)                                                               \
    N("friendRemoved", FriendRemovedEvent)                                                         \
    N("friendOnline", FriendOnlineEvent)                                                           \
    N("friendOffline", FriendOfflineEvent)                                                         \
    N("friendList", FriendListEvent)                                                               \
    N("raidInfo", RaidInfoEvent)                                                                   \
    N("raidMemberInfo", RaidMemberInfoEvent)                                                       \
    N("raidMemberRemoved", RaidMemberRemovedEvent)                                                 \
    N("raidMemberOnline", RaidMemberOnlineEvent)                                                   \
    N("raidMemberOffline", RaidMemberOfflineEvent)                                                 \
    N("raidLeaderChanged", RaidLeaderChangedEvent)
