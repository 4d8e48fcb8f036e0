// The settings records of single features, each the one record of its data
// file: clans, parties, the dragon, the dragon form, sea fights, fights, the
// clan ledger's action codes, payments and the application versions (the
// seaport's are in SeaportSettings.h). Also the lookups over the three tables
// of named constants ("enum", "fightConst", "clanConst"), which World's
// getEnum and its twins answer with. Built on the loader's worker thread, then
// owned by World and read on the GL thread by the feature windows and models.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

#define MORVIK_CLAN_SETTINGS_FIELDS(F)                                                             \
    F(0, "registerPrice", int)                                                                     \
    F(1, "registerItems", AmfLongMap<int>)                                                         \
    F(2, "registrationDescr", std::string)                                                         \
    F(3, "registerActCode", int)                                                                   \
    F(4, "joinCost", double)                                                                       \
    F(5, "minLevel", int)                                                                          \
    F(6, "levelCap", int)                                                                          \
    F(7, "guardiansId", int)                                                                       \
    F(8, "guardiansIds", AmfLongMap<int>)                                                          \
    F(9, "minClanLevelWhenClanHallEnables", int)                                                   \
    F(10, "allianceMinLevel", int)                                                                 \
    F(11, "taxAmount", int)                                                                        \
    F(12, "taxInterval", double)                                                                   \
    F(13, "clanHallAreaTplId", int)                                                                \
    F(14, "clanAllianceMaxMemberCnt", int)                                                         \
    F(15, "mainHouseId", int)                                                                      \
    F(16, "profHouseId", int)                                                                      \
    F(17, "clanAllianceEnterCooldown", double)                                                     \
    F(18, "ledgerExpirationDays", int)                                                             \
    F(19, "voteDuration", double)                                                                  \
    F(20, "voteCooldown", double)                                                                  \
    F(21, "voteMembershipAge", double)                                                             \
    F(22, "minUndissolveableLevel", int)                                                           \
    F(23, "clanLevelBarAlt", std::string)                                                          \
    F(24, "limitsRealMoney", int)                                                                  \
    F(25, "minExchangeRate", int)                                                                  \
    F(26, "maxExchangeRate", int)                                                                  \
    F(27, "clanExchangerDescription", std::string)                                                 \
    F(28, "clanWarDescription", std::string)                                                       \
    F(29, "clanWarWantedDescription", std::string)

MORVIK_FIELD_RECORD_DECL(ClanSettings, MORVIK_CLAN_SETTINGS_FIELDS)

#define MORVIK_PARTY_SETTINGS_FIELDS(F)                                                            \
    F(0, "minLevel", int)                                                                          \
    F(1, "maxUserCnt", int)                                                                        \
    F(2, "maxLevelDiff", int)                                                                      \
    F(3, "maxRaidUserCnt", int)                                                                    \
    F(4, "maxMentorsCnt", int)                                                                     \
    F(5, "mentorsTicketTTL", double)

MORVIK_FIELD_RECORD_DECL(PartySettings, MORVIK_PARTY_SETTINGS_FIELDS)

#define MORVIK_DRAGON_SETTINGS_FIELDS(F)                                                           \
    F(0, "groupId", int)                                                                           \
    F(1, "renamePrice", int)                                                                       \
    F(2, "changePrice", int)                                                                       \
    F(3, "normalAttack1", int)                                                                     \
    F(4, "normalAttack2", int)                                                                     \
    F(5, "normalAttack3", int)                                                                     \
    F(6, "minUserLevel", int)                                                                      \
    F(7, "description", std::string)                                                               \
    F(8, "summonCond", ExpressionTree)                                                             \
    F(9, "dragonTalentItemTplId", int)                                                             \
    F(10, "upSkillItemId", int)

MORVIK_FIELD_RECORD_DECL(DragonSettings, MORVIK_DRAGON_SETTINGS_FIELDS)

#define MORVIK_DRAGONFORM_SETTINGS_FIELDS(F)                                                       \
    F(0, "attr", std::string)                                                                      \
    F(1, "slotMask", AmfMap<int>)                                                                  \
    F(2, "weaponSlotMask", int)                                                                    \
    F(3, "spellPersonalId", AmfMap<int>)                                                           \
    F(4, "attack", int)                                                                            \
    F(5, "bite", int)                                                                              \
    F(6, "invisBotTplId", int)                                                                     \
    F(7, "condTransform", ExpressionTree)

MORVIK_FIELD_RECORD_DECL(DragonformSettings, MORVIK_DRAGONFORM_SETTINGS_FIELDS)

#define MORVIK_SEA_FIGHT_SETTINGS_FIELDS(F)                                                        \
    F(0, "roundDuration", double)                                                                  \
    F(1, "roundCount", int)                                                                        \
    F(2, "shipMaxHp", int)                                                                         \
    F(3, "boardingFightGraphId", int)                                                              \
    F(4, "shipTplId", int)

MORVIK_FIELD_RECORD_DECL(SeaFightSettings, MORVIK_SEA_FIGHT_SETTINGS_FIELDS)

#define MORVIK_FIGHT_SETTINGS_FIELDS(F)                                                            \
    F(0, "defaultFightGraphPoint", int)                                                            \
    F(1, "percentLowHpAlert", int)                                                                 \
    F(2, "spellGroupHeal", int)                                                                    \
    F(3, "textDisabledManaButton", std::string)

MORVIK_FIELD_RECORD_DECL(FightSettings, MORVIK_FIGHT_SETTINGS_FIELDS)

#define MORVIK_LOG_CONST_FIELDS(F) F(0, "actCode", AmfMap<int>)

MORVIK_FIELD_RECORD_DECL(LogConst, MORVIK_LOG_CONST_FIELDS)

#define MORVIK_PAYMENT_SETTINGS_FIELDS(F)                                                          \
    F(0, "discountCollection", int)                                                                \
    F(1, "discountDescription", std::string)                                                       \
    F(2, "discountValue", int)                                                                     \
    F(3, "bonusCollection", int)                                                                   \
    F(4, "bonusDescription", std::string)                                                          \
    F(5, "bonusItemTplId", int)                                                                    \
    F(6, "minPayment", int)                                                                        \
    F(7, "fixPayments", std::string)                                                               \
    F(8, "standartSums", AmfLongMap<int>)                                                          \
    F(9, "fixUserPayment", int)                                                                    \
    F(10, "chestMinLevel", int)                                                                    \
    F(11, "chestTimeSession", int)                                                                 \
    F(12, "pwUrl", std::string)                                                                    \
    F(13, "smsUrl", std::string)

MORVIK_FIELD_RECORD_DECL(PaymentSettings, MORVIK_PAYMENT_SETTINGS_FIELDS)

#define MORVIK_MOBILE_VERSIONS_FIELDS(F)                                                           \
    F(0, "iosMin", std::string)                                                                    \
    F(1, "iosCurrent", std::string)                                                                \
    F(2, "androidMin", std::string)                                                                \
    F(3, "androidCurrent", std::string)                                                            \
    F(4, "amazonMin", std::string)                                                                 \
    F(5, "amazonCurrent", std::string)                                                             \
    F(6, "iosURL", std::string)                                                                    \
    F(7, "amazonURL", std::string)                                                                 \
    F(8, "androidURL", std::string)

MORVIK_FIELD_RECORD_DECL(MobileVersions, MORVIK_MOBILE_VERSIONS_FIELDS)

namespace Morvik::Templates {

// A table of named integer constants: group name to constant name to value.
using ConstTable = AmfMap<AmfMap<int>>;

// The value of a name in a group; 0 when the group or the name is missing.
int getConstValue(ConstTable const& table, std::string const& group, std::string const& name);
// The first name, in byte order, whose value matches; "" when none.
std::string getConstKey(ConstTable const& table, std::string const& group, int value);
// The same two over one group.
int getConstValue(AmfMap<int> const& group, std::string const& name);
std::string getConstKey(AmfMap<int> const& group, int value);
// The group, or null.
AmfMap<int> const* getConstGroup(ConstTable const& table, std::string const& group);

} // namespace Morvik::Templates
