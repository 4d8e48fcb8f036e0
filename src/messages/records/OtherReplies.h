// Replies to the remaining commands: the answer to a ping, entering the game,
// the fights running on the location, setting a fashion, using and finishing
// a recipe, the skin command, the farm point actions (improve, set a net,
// water), using an item, the equipment presets (save, equip, remove) and the
// ship journal. EventFactory::constructReply builds them by the command's
// name on the GL thread; the sender reads the fields by number.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/FieldEvent.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/UserInfoParts.h"

#include <boost/optional.hpp>

#include <string>

// When "reset" is true the player state shows its reset alert; when
// "guestExceeded" is, it asks the guest to register.
#define MORVIK_ENTER_REPLY_FIELDS(F)                                                               \
    F(0, "status", bool)                                                                           \
    F(1, "error", boost::optional<std::string>)                                                    \
    F(2, "reset", bool)                                                                            \
    F(3, "guestExceeded", bool)
MORVIK_FIELD_EVENT_DECL(EnterReply, 190, MORVIK_ENTER_REPLY_FIELDS)

// One fighter of a fight, a player or a bot ("botTplId" for a bot).
#define MORVIK_PERS_LIST_ITEM_FIELDS(F)                                                            \
    F(0, "id", int)                                                                                \
    F(1, "bot", bool)                                                                              \
    F(2, "botTplId", int)                                                                          \
    F(3, "clan", BaseUser::Clan)                                                                   \
    F(4, "kind", int)                                                                              \
    F(5, "nick", std::string)                                                                      \
    F(6, "level", int)                                                                             \
    F(7, "rank", int)                                                                              \
    F(8, "rank2", int)                                                                             \
    F(9, "team", int)                                                                              \
    F(10, "dead", bool)                                                                            \
    F(11, "state", HMState)                                                                        \
    F(12, "ownerId", int)                                                                          \
    F(13, "unbound", bool)

MORVIK_FIELD_RECORD_DECL(PersListItem, MORVIK_PERS_LIST_ITEM_FIELDS)

// One fight on the location.
#define MORVIK_AREA_FIGHT_FIELDS(F)                                                                \
    F(0, "id", std::string)                                                                        \
    F(1, "title", std::string)                                                                     \
    F(2, "level", int)                                                                             \
    F(3, "finished", bool)                                                                         \
    F(4, "started", double)                                                                        \
    F(5, "pvp", bool)                                                                              \
    F(6, "areaId", int)                                                                            \
    F(7, "arenaAreaId", int)                                                                       \
    F(8, "notClosable", bool)                                                                      \
    F(9, "assaultId", int)                                                                         \
    F(10, "deathmatch", bool)                                                                      \
    F(11, "epic", bool)                                                                            \
    F(12, "closed", bool)                                                                          \
    F(13, "iconId", int)                                                                           \
    F(14, "persList", AmfLongMap<PersListItem>)                                                    \
    F(15, "farmPointId", int)

MORVIK_FIELD_RECORD_DECL(AreaFight, MORVIK_AREA_FIGHT_FIELDS)

// "fights" is keyed by text: a fight's string id, or its position in an
// array written as decimal text.
#define MORVIK_FIGHT_LIST_REPLY_FIELDS(F)                                                          \
    F(0, "status", bool)                                                                           \
    F(1, "fights", AmfMap<AreaFight>)
MORVIK_FIELD_EVENT_DECL(FightListReply, 156, MORVIK_FIGHT_LIST_REPLY_FIELDS)

#define MORVIK_USE_RECIPE_REPLY_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "process", boost::optional<double>)                                                       \
    F(2, "cooldown", boost::optional<double>)
MORVIK_FIELD_EVENT_DECL(UseRecipeReply, 162, MORVIK_USE_RECIPE_REPLY_FIELDS)

#define MORVIK_FINISH_RECIPE_REPLY_FIELDS(F)                                                       \
    F(0, "id", int)                                                                                \
    F(1, "cooldown", boost::optional<double>)
MORVIK_FIELD_EVENT_DECL(FinishRecipeReply, 163, MORVIK_FINISH_RECIPE_REPLY_FIELDS)

#define MORVIK_JOURNAL_RECORD_PARAMS_FIELDS(F)                                                     \
    F(0, "from", int)                                                                              \
    F(1, "to", int)                                                                                \
    F(2, "holderFullness", int)

MORVIK_FIELD_RECORD_DECL(JournalRecordParams, MORVIK_JOURNAL_RECORD_PARAMS_FIELDS)

// One line of the ship journal: who ("uid", one of the reply's actors), when
// and what ("actCode").
#define MORVIK_JOURNAL_RECORD_FIELDS(F)                                                            \
    F(0, "uid", int)                                                                               \
    F(1, "time", double)                                                                           \
    F(2, "actCode", int)                                                                           \
    F(3, "params", JournalRecordParams)

MORVIK_FIELD_RECORD_DECL(JournalRecord, MORVIK_JOURNAL_RECORD_FIELDS)

#define MORVIK_SHIP_JOURNAL_REPLY_FIELDS(F)                                                        \
    F(0, "journal", AmfLongMap<JournalRecord>)                                                     \
    F(1, "actors", AmfLongMap<BaseUser>)
MORVIK_FIELD_EVENT_DECL(ShipJournalReply, 204, MORVIK_SHIP_JOURNAL_REPLY_FIELDS)

// Replies with one field; "dummy" marks one without payload.
#define MORVIK_SERVER_PONG_FIELDS(F) F(0, "status", bool)
MORVIK_FIELD_EVENT_DECL(ServerPong, 1, MORVIK_SERVER_PONG_FIELDS)

#define MORVIK_INT_DUMMY_FIELDS(F) F(0, "dummy", int)
#define MORVIK_BOOL_DUMMY_FIELDS(F) F(0, "dummy", bool)
MORVIK_FIELD_EVENT_DECL(SetFashionReply, 155, MORVIK_INT_DUMMY_FIELDS)

#define MORVIK_SKIN_REPLY_FIELDS(F) F(0, "items", AmfMap<int>)
MORVIK_FIELD_EVENT_DECL(SkinReply, 189, MORVIK_SKIN_REPLY_FIELDS)

MORVIK_FIELD_EVENT_DECL(ImproveFarmPointReply, 193, MORVIK_BOOL_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(SetNetOnFarmPointReply, 194, MORVIK_BOOL_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(WaterFarmPointReply, 195, MORVIK_BOOL_DUMMY_FIELDS)
MORVIK_FIELD_EVENT_DECL(UseItemReply, 200, MORVIK_BOOL_DUMMY_FIELDS)

#define MORVIK_SAVE_ITEM_PRESET_REPLY_FIELDS(F) F(0, "id", int)
MORVIK_FIELD_EVENT_DECL(SaveItemPresetReply, 201, MORVIK_SAVE_ITEM_PRESET_REPLY_FIELDS)

#define MORVIK_EQUIP_ITEM_PRESET_REPLY_FIELDS(F) F(0, "preset", Preset)
MORVIK_FIELD_EVENT_DECL(EquipItemPresetReply, 202, MORVIK_EQUIP_ITEM_PRESET_REPLY_FIELDS)

MORVIK_FIELD_EVENT_DECL(RemoveItemPresetReply, 203, MORVIK_INT_DUMMY_FIELDS)

#define MORVIK_OTHER_REPLY_NAMES(N)                                                                \
    N("ping", ServerPong)                                                                          \
    N("setFashion", SetFashionReply)                                                               \
    N("fightList", FightListReply)                                                                 \
    N("useRecipe", UseRecipeReply)                                                                 \
    N("finishRecipe", FinishRecipeReply)                                                           \
    N("skin", SkinReply)                                                                           \
    N("enter", EnterReply)                                                                         \
    N("improveFarmPoint", ImproveFarmPointReply)                                                   \
    N("setNetOnFarmPoint", SetNetOnFarmPointReply)                                                 \
    N("waterFarmPoint", WaterFarmPointReply)                                                       \
    N("useItem", UseItemReply)                                                                     \
    N("saveItemPreset", SaveItemPresetReply)                                                       \
    N("equipItemPreset", EquipItemPresetReply)                                                     \
    N("removeItemPreset", RemoveItemPresetReply)                                                   \
    N("getShipJournal", ShipJournalReply)
