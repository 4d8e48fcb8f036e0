// The clan, party and attack records of the game data, plain field maps:
// Template::AssaultTpl, a way of attacking another player ("assaults", each
// consuming an item; "order" is a double); Template::ClanAssault, an attack
// made in the clan's name ("clanAssaults"); ClanLevel, a clan level
// ("clanLevels", found by "level" as well as by id); ClanEmblem
// ("clanEmblems"); ClanRoleAccess, a clan permission ("clanAccesses", no
// "id": field 0 is "code"); PartyTpl, a kind of party ("partyTpls");
// PartyDropMode, a way of sharing a party's loot ("partyDropModes", loaded
// and kept, read by nothing). The party roles are PartyRole of the messages.
// Built on the loader's worker thread, then owned by World and read on the GL
// thread by the attack dialogs, the clan pages, the player lists and the crew
// dialogs of ships.
#pragma once

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"

#include <string>

#define MORVIK_ASSAULT_TPL_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "itemTplId", int)                                                                         \
    F(2, "order", double)                                                                          \
    F(3, "skill", int)                                                                             \
    F(4, "title", std::string)

namespace Template {
MORVIK_FIELD_RECORD_DECL(AssaultTpl, MORVIK_ASSAULT_TPL_FIELDS)
// The same fields as an attack.
MORVIK_FIELD_RECORD_DECL(ClanAssault, MORVIK_ASSAULT_TPL_FIELDS)
} // namespace Template

#define MORVIK_CLAN_LEVEL_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "level", int)                                                                             \
    F(2, "exp", int)                                                                               \
    F(3, "warWinScore", int)

MORVIK_FIELD_RECORD_DECL(ClanLevel, MORVIK_CLAN_LEVEL_FIELDS)

#define MORVIK_CLAN_EMBLEM_FIELDS(F)                                                               \
    F(0, "id", int)                                                                                \
    F(1, "unique", bool)                                                                           \
    F(2, "order", int)                                                                             \
    F(3, "icon", std::string)                                                                      \
    F(4, "picture", std::string)

MORVIK_FIELD_RECORD_DECL(ClanEmblem, MORVIK_CLAN_EMBLEM_FIELDS)

#define MORVIK_CLAN_ROLE_ACCESS_FIELDS(F)                                                          \
    F(0, "code", int)                                                                              \
    F(1, "order", int)                                                                             \
    F(2, "title", std::string)

MORVIK_FIELD_RECORD_DECL(ClanRoleAccess, MORVIK_CLAN_ROLE_ACCESS_FIELDS)

#define MORVIK_PARTY_TPL_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "maxUserCnt", int)                                                                        \
    F(3, "useLevelDiff", bool)                                                                     \
    F(4, "maxLevelDiff", int)                                                                      \
    F(5, "manualMode", bool)                                                                       \
    F(6, "leadershipPrice", int)

MORVIK_FIELD_RECORD_DECL(PartyTpl, MORVIK_PARTY_TPL_FIELDS)

#define MORVIK_PARTY_DROP_MODE_FIELDS(F)                                                           \
    F(0, "dropMode", int)                                                                          \
    F(1, "description", std::string)                                                               \
    F(2, "title", std::string)

MORVIK_FIELD_RECORD_DECL(PartyDropMode, MORVIK_PARTY_DROP_MODE_FIELDS)
