// Pushed events of the social layer: invitations to a raid, a party or a
// mentor group; changes in the player's mentor group; clan roles, join
// requests and the clan's dissolution; updates of one clan member and of the
// clan as a whole; items leaving the clan chest; alliance requests; the clan
// leader vote. Each is a field map read by number; optional fields are
// engaged only when sent, and consumers apply only those. The player state
// and the clan model read them. Built by EventFactory on the GL thread.
#pragma once

#include "messages/BaseEvent.h"
#include "messages/FieldEvent.h"
#include "amf/FieldRecord.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/SkillRecords.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/BaseUser.h"

#include <boost/optional.hpp>

#include <string>

#define MORVIK_RAID_REQUEST_EVENT_FIELDS(F)                                                        \
    F(0, "id", std::string)                                                                        \
    F(1, "nick", std::string)                                                                      \
    F(2, "members", AmfLongMap<BaseUser>)                                                          \
    F(3, "expireTime", double)
MORVIK_FIELD_EVENT_DECL(RaidRequestEvent, 81, MORVIK_RAID_REQUEST_EVENT_FIELDS)

#define MORVIK_PARTY_REQUEST_EVENT_FIELDS(F)                                                       \
    F(0, "id", std::string)                                                                        \
    F(1, "nick", std::string)                                                                      \
    F(2, "level", int)                                                                             \
    F(3, "members", AmfLongMap<BaseUser>)                                                          \
    F(4, "expireTime", double)
MORVIK_FIELD_EVENT_DECL(PartyRequestEvent, 89, MORVIK_PARTY_REQUEST_EVENT_FIELDS)

#define MORVIK_MENTORS_REQUEST_FIELDS(F)                                                           \
    F(0, "id", std::string)                                                                        \
    F(1, "nick", std::string)                                                                      \
    F(2, "expireTime", double)                                                                     \
    F(3, "members", AmfLongMap<BaseUser>)
MORVIK_FIELD_EVENT_DECL(MentorsRequest, 99, MORVIK_MENTORS_REQUEST_FIELDS)

// The member's keys carry an "m_" prefix, except "nick".
#define MORVIK_MENTORS_MEMBER_INFO_FIELDS(F)                                                       \
    F(0, "m_leader", bool)                                                                         \
    F(1, "m_mentor", bool)                                                                         \
    F(2, "m_level", int)                                                                           \
    F(3, "m_kind", int)                                                                            \
    F(4, "m_rank", int)                                                                            \
    F(5, "m_rank2", int)                                                                           \
    F(6, "nick", std::string)                                                                      \
    F(7, "m_gag", BaseUser::Gag)                                                                   \
    F(8, "m_clan", BaseUser::Clan)                                                                 \
    F(9, "m_injured", bool)                                                                        \
    F(10, "m_online", bool)                                                                        \
    F(11, "m_chatColor", std::string)                                                              \
    F(12, "m_punishmentMask", int)                                                                 \
    F(13, "m_roleId", int)
MORVIK_FIELD_EVENT_DECL(MentorsMemberInfo, 101, MORVIK_MENTORS_MEMBER_INFO_FIELDS)

#define MORVIK_CLAN_ROLE_INFO_EVENT_FIELDS(F)                                                      \
    F(0, "id", std::string)                                                                        \
    F(1, "title", std::string)                                                                     \
    F(2, "permissions", AmfMap<bool>)
MORVIK_FIELD_EVENT_DECL(ClanRoleInfoEvent, 117, MORVIK_CLAN_ROLE_INFO_EVENT_FIELDS)

// One clan member changed, named by "nick" (a member of an allied clan by
// "nick" and "clanId").
#define MORVIK_CLAN_MEMBER_UPDATED_EVENT_FIELDS(F)                                                 \
    F(0, "nick", std::string)                                                                      \
    F(1, "areaId", boost::optional<int>)                                                           \
    F(2, "clanId", int)                                                                            \
    F(3, "clanRoleId", boost::optional<std::string>)                                               \
    F(4, "vote", boost::optional<BaseUser::Vote>)                                                  \
    F(5, "voteAuthority", boost::optional<int>)
MORVIK_FIELD_EVENT_DECL(ClanMemberUpdatedEvent, 123, MORVIK_CLAN_MEMBER_UPDATED_EVENT_FIELDS)

// A partial update of the player's clan.
#define MORVIK_CLAN_INFO_EVENT_FIELDS(F)                                                           \
    F(0, "clanChestSize", boost::optional<int>)                                                    \
    F(1, "clanAllianceAssault", boost::optional<bool>)                                             \
    F(2, "dissolveTime", boost::optional<double>)                                                  \
    F(3, "money", boost::optional<Money>)                                                          \
    F(4, "houses", boost::optional<AmfLongMap<UserHouse>>)                                         \
    F(5, "leaderVoteStarted", boost::optional<bool>)                                               \
    F(6, "leaderVoteStartTime", boost::optional<double>)                                           \
    F(7, "removeTime", boost::optional<double>)                                                    \
    F(8, "alliance", boost::optional<AmfLongMap<Alliancer>>)                                       \
    F(9, "clanAllianceEnterTime", boost::optional<double>)                                         \
    F(10, "hideClanInfo", boost::optional<bool>)                                                   \
    F(11, "limits", boost::optional<Limits>)                                                       \
    F(12, "exchangeRate", boost::optional<double>)                                                 \
    F(13, "moneyExchange", boost::optional<ClanExchangeInfo>)                                      \
    F(14, "clanWarWanted", boost::optional<double>)                                                \
    F(15, "declaredWar", boost::optional<bool>)
MORVIK_FIELD_EVENT_DECL(ClanInfoEvent, 109, MORVIK_CLAN_INFO_EVENT_FIELDS)

// "from" asks "to".
#define MORVIK_CLAN_ALLIANCE_REQUEST_FIELDS(F)                                                     \
    F(0, "from", ClanChatData)                                                                     \
    F(1, "to", ClanChatData)
MORVIK_FIELD_EVENT_DECL(ClanAllianceRequestEvent, 132, MORVIK_CLAN_ALLIANCE_REQUEST_FIELDS)
MORVIK_FIELD_EVENT_DECL(ClanAllianceRequestDeclinedEvent, 133, MORVIK_CLAN_ALLIANCE_REQUEST_FIELDS)

#define MORVIK_CLAN_LEADER_VOTE_STARTED_FIELDS(F)                                                  \
    F(0, "leaderVoteStarted", bool)                                                                \
    F(1, "leaderVoteStartTime", double)
MORVIK_FIELD_EVENT_DECL(ClanLeaderVoteStarted, 131, MORVIK_CLAN_LEADER_VOTE_STARTED_FIELDS)

#define MORVIK_CLAN_LEADER_VOTE_RESULT_FIELDS(F)                                                   \
    F(0, "oldLeader", BaseUser)                                                                    \
    F(1, "newLeader", BaseUser)
MORVIK_FIELD_EVENT_DECL(ClanLeaderVoteResult, 137, MORVIK_CLAN_LEADER_VOTE_RESULT_FIELDS)

#define MORVIK_SOCIAL_NICK_FIELDS(F) F(0, "nick", std::string)
MORVIK_FIELD_EVENT_DECL(MentorsMemberRemoved, 102, MORVIK_SOCIAL_NICK_FIELDS)
MORVIK_FIELD_EVENT_DECL(MentorsMemberOnline, 103, MORVIK_SOCIAL_NICK_FIELDS)
MORVIK_FIELD_EVENT_DECL(MentorsMemberOffline, 104, MORVIK_SOCIAL_NICK_FIELDS)
// The new leader.
MORVIK_FIELD_EVENT_DECL(MentorsLeaderChanged, 105, MORVIK_SOCIAL_NICK_FIELDS)

#define MORVIK_SOCIAL_TICKET_ID_FIELDS(F) F(0, "id", int)
MORVIK_FIELD_EVENT_DECL(MentorsTicketClosed, 107, MORVIK_SOCIAL_TICKET_ID_FIELDS)

#define MORVIK_SOCIAL_STRING_ID_FIELDS(F) F(0, "id", std::string)
MORVIK_FIELD_EVENT_DECL(ClanRoleRemovedEvent, 118, MORVIK_SOCIAL_STRING_ID_FIELDS)
// The item instance leaving the clan chest.
MORVIK_FIELD_EVENT_DECL(ClanItemDropEvent, 125, MORVIK_SOCIAL_STRING_ID_FIELDS)

// The leader of the clan that invites.
#define MORVIK_CLAN_REQUEST_EVENT_FIELDS(F) F(0, "leader", BaseUser)
MORVIK_FIELD_EVENT_DECL(ClanRequestEvent, 116, MORVIK_CLAN_REQUEST_EVENT_FIELDS)

// No payload: the event itself is the news.
#define MORVIK_SOCIAL_DUMMY_FIELDS(F) F(0, "dummy", int)
MORVIK_FIELD_EVENT_DECL(ClanDissolveEvent, 110, MORVIK_SOCIAL_DUMMY_FIELDS)

// "clanDissolved", not "clanDissolve".
#define MORVIK_SOCIAL_EVENT_NAMES(N)                                                               \
    N("raidRequest", RaidRequestEvent)                                                             \
    N("partyRequest", PartyRequestEvent)                                                           \
    N("mentorsRequest", MentorsRequest)                                                            \
    N("mentorsMemberInfo", MentorsMemberInfo)                                                      \
    N("mentorsMemberRemoved", MentorsMemberRemoved)                                                \
    N("mentorsMemberOnline", MentorsMemberOnline)                                                  \
    N("mentorsMemberOffline", MentorsMemberOffline)                                                \
    N("mentorsLeaderChanged", MentorsLeaderChanged)                                                \
    N("mentorsTicketClosed", MentorsTicketClosed)                                                  \
    N("clanRoleInfo", ClanRoleInfoEvent)                                                           \
    N("clanRoleRemoved", ClanRoleRemovedEvent)                                                     \
    N("clanRequest", ClanRequestEvent)                                                             \
    N("clanDissolved", ClanDissolveEvent)                                                          \
    N("clanMemberUpdated", ClanMemberUpdatedEvent)                                                 \
    N("clanInfo", ClanInfoEvent)                                                                   \
    N("clanItemDrop", ClanItemDropEvent)                                                           \
    N("clanAllianceRequest", ClanAllianceRequestEvent)                                             \
    N("clanAllianceRequestDeclined", ClanAllianceRequestDeclinedEvent)                             \
    N("clanLeaderVoteStarted", ClanLeaderVoteStarted)                                              \
    N("clanLeaderVoteResult", ClanLeaderVoteResult)
