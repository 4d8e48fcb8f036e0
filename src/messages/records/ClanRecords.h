// How the server describes a clan: ClanType, the whole clan (sent in the
// player's entry data, the clan list and the clan's public information);
// OppClanType, the clan at war with it; and the smaller records inside them:
// the short form of a clan (ClanChatData), allied clans (Alliancer) and
// alliance requests, clan roles, limits, the money exchange, houses (also the
// player's own) and the farm points a clan holds or the map shows
// (HeroFarmPoint). The clan model and the clan windows read them; values
// built and read on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/SkillRecords.h"

#include <boost/optional.hpp>

#include <string>

#define MORVIK_CLAN_CHAT_DATA_ROWS_(F)                                                             \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "level", int)                                                                             \
    F(3, "kind", int)                                                                              \
    F(4, "icon", std::string)                                                                      \
    F(5, "clanAllianceId", std::string)                                                            \
    F(6, "emblemId", int)

#define MORVIK_CLAN_CHAT_DATA_FIELDS(F) MORVIK_CLAN_CHAT_DATA_ROWS_(F)

// The short form of a clan, shown next to a name or in a list.
MORVIK_FIELD_RECORD_DECL(ClanChatData, MORVIK_CLAN_CHAT_DATA_FIELDS)

// "inWar" is the clan the allied clan is at war with.
#define MORVIK_ALLIANCER_FIELDS(F)                                                                 \
    MORVIK_CLAN_CHAT_DATA_ROWS_(F)                                                                 \
    F(7, "inWar", ClanChatData)                                                                    \
    F(8, "members", AmfLongMap<BaseUser>)

MORVIK_FIELD_RECORD_DECL(Alliancer, MORVIK_ALLIANCER_FIELDS)

// "my": the requests this clan sent; "toMe": those sent to it.
#define MORVIK_ALLIANCE_REQUESTS_FIELDS(F)                                                         \
    F(0, "my", AmfLongMap<ClanChatData>)                                                           \
    F(1, "toMe", AmfLongMap<ClanChatData>)

MORVIK_FIELD_RECORD_DECL(AllianceRequests, MORVIK_ALLIANCE_REQUESTS_FIELDS)

// "permissions": permission name to granted.
#define MORVIK_CLAN_ROLE_FIELDS(F)                                                                 \
    F(0, "id", std::string)                                                                        \
    F(1, "title", std::string)                                                                     \
    F(2, "permissions", AmfMap<bool>)

MORVIK_FIELD_RECORD_DECL(ClanRole, MORVIK_CLAN_ROLE_FIELDS)

#define MORVIK_LIMITS_FIELDS(F) F(0, "money", Money)

MORVIK_FIELD_RECORD_DECL(Limits, MORVIK_LIMITS_FIELDS)

#define MORVIK_CLAN_EXCHANGE_INFO_FIELDS(F)                                                        \
    F(0, "moneyType", int)                                                                         \
    F(1, "amount", int)                                                                            \
    F(2, "myAmount", int)

MORVIK_FIELD_RECORD_DECL(ClanExchangeInfo, MORVIK_CLAN_EXCHANGE_INFO_FIELDS)

#define MORVIK_USER_HOUSE_FIELDS(F)                                                                \
    F(0, "rent", double)                                                                           \
    F(1, "bought", double)                                                                         \
    F(2, "size", int)

MORVIK_FIELD_RECORD_DECL(UserHouse, MORVIK_USER_HOUSE_FIELDS)

#define MORVIK_HERO_FARM_POINT_FIELDS(F)                                                           \
    F(0, "state", int)                                                                             \
    F(1, "processTime", int)                                                                       \
    F(2, "seedId", int)                                                                            \
    F(3, "botTplId", int)                                                                          \
    F(4, "seedCnt", int)                                                                           \
    F(5, "watered", bool)                                                                          \
    F(6, "wateringTime", int)                                                                      \
    F(7, "improveId", int)                                                                         \
    F(8, "improveTime", double)                                                                    \
    F(9, "netItemId", std::string)                                                                 \
    F(10, "products", AmfLongMap<int>)                                                             \
    F(11, "quantity", boost::optional<int>)                                                        \
    F(12, "owner", BaseUser)                                                                       \
    F(13, "pretender", BaseUser)                                                                   \
    F(14, "fightId", std::string)                                                                  \
    F(15, "teamDefender", boost::optional<int>)                                                    \
    F(16, "teamPretender", boost::optional<int>)

// A farm point with its crop and its contest.
MORVIK_FIELD_RECORD_DECL(HeroFarmPoint, MORVIK_HERO_FARM_POINT_FIELDS)

// ClanAllianceAssault is never read (stays false); IsWar is false after
// reading and set by the clan that holds this one as its enemy.
#define MORVIK_OPP_CLAN_TYPE_PROPS(P)                                                              \
    P(int, Id, "id")                                                                               \
    P(std::string, Title, "title")                                                                 \
    P(int, Level, "level")                                                                         \
    P(int, Kind, "kind")                                                                           \
    P(int, EmblemId, "emblemId")                                                                   \
    P(BaseUser, Leader, "leader")                                                                  \
    P(AmfLongMap<BaseUser>, Members, "members")                                                    \
    P(double, DissolveTime, "dissolveTime")                                                        \
    P(AmfMap<ItemData>, Items, "items")                                                            \
    P(AmfLongMap<UserHouse>, Houses, "houses")                                                     \
    P(int, ClanChestSize, "clanChestSize")                                                         \
    P(Money, Money, "money")                                                                       \
    P(AmfLongMap<int>, ClanWars, "clanWars")                                                       \
    P(int, ClanDuels, "clanDuels")                                                                 \
    P(int, Score, "score")                                                                         \
    P(std::string, ClanAllianceId, "clanAllianceId")                                               \
    P(bool, ClanAllianceAssault, nullptr)                                                          \
    P(AmfLongMap<Alliancer>, Alliance, "alliance")                                                 \
    P(double, ClanWarStartTime, "clanWarStartTime")                                                \
    P(double, ClanWarFinishTime, "clanWarFinishTime")                                              \
    P(AmfMap<double>, InstanceAttrs, "instanceAttrs")                                              \
    P(AmfLongMap<HeroFarmPoint>, AreaFarmPoints, "areaFarmPoints")                                 \
    P(AmfLongMap<HeroFarmPoint>, FarmPoints, "farmPoints")                                         \
    P(bool, IsWar, nullptr)

// The clan at war with the player's clan, or the winner of a war.
class OppClanType {
public:
    OppClanType();
    explicit OppClanType(core::Amf const& amf);
    // Copied and moved by value everywhere: built once, in the .cpp, rather
    // than in every file that copies one.
    OppClanType(OppClanType const&);
    OppClanType(OppClanType&&) noexcept;
    OppClanType& operator=(OppClanType const&);
    OppClanType& operator=(OppClanType&&) noexcept;
    ~OppClanType();

    // Every property back to its default, except the emblem id.
    void clear();

    MORVIK_PROPS(MORVIK_OPP_CLAN_TYPE_PROPS)
};

// OppClan and InWar both come from "inWar": its presence (any value, null
// included) makes the clan at war with the clan it describes.
// ClanAllianceId is that of the allied clan with the smallest key when the
// alliance has any; ClanExchangeInfo comes from "moneyExchange".
#define MORVIK_CLAN_TYPE_PROPS(P)                                                                  \
    P(int, Id, "id")                                                                               \
    P(std::string, Title, "title")                                                                 \
    P(double, CreateTime, "createTime")                                                            \
    P(int, Level, "level")                                                                         \
    P(int, Kind, "kind")                                                                           \
    P(int, Exp, "exp")                                                                             \
    P(int, EmblemId, "emblemId")                                                                   \
    P(BaseUser, Leader, "leader")                                                                  \
    P(AmfMap<ClanRole>, Roles, "roles")                                                            \
    P(AmfLongMap<BaseUser>, Members, "members")                                                    \
    P(double, DissolveTime, "dissolveTime")                                                        \
    P(AmfMap<ItemData>, Items, "items")                                                            \
    P(AmfLongMap<UserHouse>, Houses, "houses")                                                     \
    P(int, ClanChestSize, "clanChestSize")                                                         \
    P(Money, Money, "money")                                                                       \
    P(AmfLongMap<int>, ClanWars, "clanWars")                                                       \
    P(int, ClanDuels, "clanDuels")                                                                 \
    P(OppClanType, OppClan, nullptr)                                                               \
    P(int, Score, "score")                                                                         \
    P(bool, InWar, nullptr)                                                                        \
    P(std::string, ClanAllianceId, "clanAllianceId")                                               \
    P(bool, ClanAllianceAssault, "clanAllianceAssault")                                            \
    P(AllianceRequests, ClanAllianceRequests, "clanAllianceRequests")                              \
    P(double, ClanAllianceEnterTime, "clanAllianceEnterTime")                                      \
    P(AmfLongMap<Alliancer>, Alliance, "alliance")                                                 \
    P(double, ClanWarStartTime, "clanWarStartTime")                                                \
    P(double, ClanWarFinishTime, "clanWarFinishTime")                                              \
    P(AmfMap<double>, InstanceAttrs, "instanceAttrs")                                              \
    P(AmfLongMap<HeroFarmPoint>, AreaFarmPoints, "areaFarmPoints")                                 \
    P(AmfLongMap<HeroFarmPoint>, FarmPoints, "farmPoints")                                         \
    P(bool, LeaderVoteStarted, "leaderVoteStarted")                                                \
    P(double, LeaderVoteStartTime, "leaderVoteStartTime")                                          \
    P(int, FashionId, "fashionId")                                                                 \
    P(int, MaxMemberCnt, "maxMemberCnt")                                                           \
    P(int, MemberCnt, "memberCnt")                                                                 \
    P(double, RemoveTime, "removeTime")                                                            \
    P(std::string, Description, "description")                                                     \
    P(bool, HideClanInfo, "hideClanInfo")                                                          \
    P(Limits, Limits, "limits")                                                                    \
    P(double, ExchangeRate, "exchangeRate")                                                        \
    P(ClanExchangeInfo, ClanExchangeInfo, "moneyExchange")                                         \
    P(AmfLongMap<BaseUser>, ClanExactions, "clanExactions")                                        \
    P(double, ClanWarWanted, "clanWarWanted")                                                      \
    P(bool, DeclaredWar, "declaredWar")

class ClanType final {
public:
    ClanType();
    explicit ClanType(core::Amf const& amf);
    // Copied and moved by value everywhere: built once, in the .cpp, rather
    // than in every file that copies one.
    ClanType(ClanType const&);
    ClanType(ClanType&&) noexcept;
    ClanType& operator=(ClanType const&);
    ClanType& operator=(ClanType&&) noexcept;
    ~ClanType();

    MORVIK_PROPS(MORVIK_CLAN_TYPE_PROPS)
};
