// BaseUser: the public record of any player as the server describes it
// (identity, level, faction, clan, chat standing, location, group and battle
// membership, gifts, buffs, achievements), with the small records inside it.
// The server sends it inside lists of players, friend and clan records,
// public-data replies, auction lots, dice players, farm points and
// battleground members; the chat, clan and battleground models keep and read
// it. Field-map records: readers ask by number. A value; built and read on the
// GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_BASE_USER_GIFT_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "giftTplId", int)                                                                         \
    F(2, "createTime", double)                                                                     \
    F(3, "expireTime", double)                                                                     \
    F(4, "author", std::string)                                                                    \
    F(5, "note", std::string)                                                                      \
    F(6, "evt", std::string)

// A gift shown on a player.
MORVIK_FIELD_RECORD_DECL(BaseUserGift, MORVIK_BASE_USER_GIFT_FIELDS)

#define MORVIK_BUFF_DATA_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "itemTplId", int)                                                                         \
    F(2, "createTime", double)                                                                     \
    F(3, "expireTime", double)                                                                     \
    F(4, "denyDrop", bool)                                                                         \
    F(5, "injuryId", int)

// One buff on a player, a dragon or a ship.
MORVIK_FIELD_RECORD_DECL(BuffData, MORVIK_BUFF_DATA_FIELDS)

#define MORVIK_ACHIEVEMENT_DATA_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "time", double)                                                                           \
    F(2, "score", int)

MORVIK_FIELD_RECORD_DECL(AchievementData, MORVIK_ACHIEVEMENT_DATA_FIELDS)

#define MORVIK_BASE_USER_GAG_FIELDS(F)                                                             \
    F(0, "period", int)                                                                            \
    F(1, "reason", std::string)                                                                    \
    F(2, "author", std::string)                                                                    \
    F(3, "time", double)

#define MORVIK_BASE_USER_CLAN_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "kind", int)                                                                              \
    F(2, "level", int)                                                                             \
    F(3, "title", std::string)                                                                     \
    F(4, "icon", std::string)                                                                      \
    F(5, "picture", std::string)                                                                   \
    F(6, "emblemId", int)                                                                          \
    F(7, "clanAllianceId", std::string)

#define MORVIK_BASE_USER_VOTE_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "nick", std::string)                                                                      \
    F(2, "level", int)

#define MORVIK_BASE_USER_USER_FIGHT_FIELDS(F)                                                      \
    F(0, "fightId", std::string)                                                                   \
    F(1, "assaultId", int)

#define MORVIK_BASE_USER_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "invis", bool)                                                                            \
    F(2, "nick", std::string)                                                                      \
    F(3, "normNick", std::string)                                                                  \
    F(4, "level", int)                                                                             \
    F(5, "rank", int)                                                                              \
    F(6, "rank2", int)                                                                             \
    F(7, "gender", int)                                                                            \
    F(8, "kind", int)                                                                              \
    F(9, "trend", int)                                                                             \
    F(10, "gag", BaseUser::Gag)                                                                    \
    F(11, "clan", BaseUser::Clan)                                                                  \
    F(12, "injured", bool)                                                                         \
    F(13, "registerLang", std::string)                                                             \
    F(14, "chatColor", std::string)                                                                \
    F(15, "leader", bool)                                                                          \
    F(16, "online", bool)                                                                          \
    F(17, "mentor", bool)                                                                          \
    F(18, "areaId", int)                                                                           \
    F(19, "hpT0", double)                                                                          \
    F(20, "hpT1", double)                                                                          \
    F(21, "maxHp", int)                                                                            \
    F(22, "raidId", std::string)                                                                   \
    F(23, "partyId", std::string)                                                                  \
    F(24, "fightId", std::string)                                                                  \
    F(25, "noAssaulted", bool)                                                                     \
    F(26, "gifts", AmfLongMap<BaseUserGift>)                                                       \
    F(27, "medals", AmfLongMap<int>)                                                               \
    F(28, "collections", AmfLongMap<int>)                                                          \
    F(29, "punishmentMask", int)                                                                   \
    F(30, "buffs", boost::optional<AmfLongMap<BuffData>>)                                          \
    F(31, "enterTime", double)                                                                     \
    F(32, "roleId", int)                                                                           \
    F(33, "clanId", int)                                                                           \
    F(34, "clanRoleId", std::string)                                                               \
    F(35, "vote", BaseUser::Vote)                                                                  \
    F(36, "voteAuthority", int)                                                                    \
    F(37, "clanEnterTime", double)                                                                 \
    F(38, "fight", BaseUser::UserFight)                                                            \
    F(39, "fashionId", int)                                                                        \
    F(40, "fashionBgId", int)                                                                      \
    F(41, "achievements", AmfLongMap<AchievementData>)                                             \
    F(42, "achievementsScore", int)

// A value that is not an object, and default construction, give a record
// without fields.
class BaseUser : public Morvik::MakeAmf::Detail::FieldMap {
public:
    // A player's chat ban; a period above 0 while it lasts.
    MORVIK_FIELD_RECORD_DECL(Gag, MORVIK_BASE_USER_GAG_FIELDS)

    // The player's clan badge.
    MORVIK_FIELD_RECORD_DECL(Clan, MORVIK_BASE_USER_CLAN_FIELDS)

    // The member's vote in the clan leader vote.
    MORVIK_FIELD_RECORD_DECL(Vote, MORVIK_BASE_USER_VOTE_FIELDS)

    // The battle the player is in.
    MORVIK_FIELD_RECORD_DECL(UserFight, MORVIK_BASE_USER_USER_FIGHT_FIELDS)

    MORVIK_FIELD_RECORD_MEMBERS_DECL(BaseUser, MORVIK_BASE_USER_FIELDS)

    int getId() const { return get<0>(); }
    std::string const& getNick() const { return get<2>(); }
    int getGender() const { return get<7>(); }
    bool getLeader() const { return get<15>(); }
    AmfLongMap<int> const& getCollections() const { return get<28>(); }
    int getRoleId() const { return get<32>(); }
    // The player's clan role id, sent as text.
    std::string const& getClanRoleId() const { return get<34>(); }
};
