// The queue, battleground and instance records of the game data, plain field
// maps: QueueTpl, a queue of the arena window ("queueTpls": an instance
// queue when "instanceTplId" is not 0, a dice queue when "diceTplId" is not
// 0, else a battle queue); InstanceTpl, a closed dungeon ("instanceTpls");
// BgTpl, a battleground ("bgTpls"); BgRole, a player's role in one
// ("bgRoles"); BgPhase, one of its phases ("bgPhases"). The sides of side
// queues are QueueTeam of the messages. Built on the loader's worker thread,
// then owned by World and read on the GL thread by the arena window, the
// world map, the battleground pads, the chat user list and the sea battle.
//
// "levelGroups" maps a group's lowest level (key) to its highest (value);
// the values of "instanceBoss" are bot template ids. "infoUrl" comes from
// data: a reader opens it only when it is https on a game host.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "expressions/ExpressionTree.h"

#include <string>

#define MORVIK_QUEUE_TPL_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "startPriority", int)                                                                     \
    F(4, "instanceTplId", int)                                                                     \
    F(5, "diceTplId", int)                                                                         \
    F(6, "description", std::string)                                                               \
    F(7, "image", std::string)                                                                     \
    F(8, "thumbnail", std::string)                                                                 \
    F(9, "infoUrl", std::string)                                                                   \
    F(10, "levelGroups", AmfLongMap<int>)                                                          \
    F(11, "kind", bool)                                                                            \
    F(12, "maxTeamSize", int)                                                                      \
    F(13, "minBidMoneyType", int)                                                                  \
    F(14, "minBid", int)                                                                           \
    F(15, "minBidStep", int)                                                                       \
    F(16, "notAvailableMobile", bool)                                                              \
    F(17, "showTimeBeforeStart", double)                                                           \
    F(18, "actionTimeBeforeStart", double)                                                         \
    F(19, "userAttribute", std::string)                                                            \
    F(20, "queueReminder", bool)                                                                   \
    F(21, "condVisible", ExpressionTree)

MORVIK_FIELD_RECORD_DECL(QueueTpl, MORVIK_QUEUE_TPL_FIELDS)

#define MORVIK_INSTANCE_TPL_FIELDS(F)                                                              \
    F(0, "id", int)                                                                                \
    F(1, "enterAgil", int)                                                                         \
    F(2, "minLevel", int)                                                                          \
    F(3, "maxUserCnt", int)                                                                        \
    F(4, "timeToLive", double)                                                                     \
    F(5, "enterAreaId", int)                                                                       \
    F(6, "leaveAreaId", int)                                                                       \
    F(7, "enterLocationMap", int)                                                                  \
    F(8, "instanceBoss", AmfLongMap<int>)                                                          \
    F(9, "title", std::string)

MORVIK_FIELD_RECORD_DECL(InstanceTpl, MORVIK_INSTANCE_TPL_FIELDS)

#define MORVIK_BG_TPL_FIELDS(F)                                                                    \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "winnerResultIcon", std::string)                                                          \
    F(3, "defeatResultIcon", std::string)                                                          \
    F(4, "denyDropOrSellItems", bool)

MORVIK_FIELD_RECORD_DECL(BgTpl, MORVIK_BG_TPL_FIELDS)

#define MORVIK_BG_ROLE_FIELDS(F)                                                                   \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "order", int)                                                                             \
    F(3, "icon", std::string)

MORVIK_FIELD_RECORD_DECL(BgRole, MORVIK_BG_ROLE_FIELDS)

#define MORVIK_BG_PHASE_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "attr", std::string)                                                                      \
    F(3, "panelType", std::string)

MORVIK_FIELD_RECORD_DECL(BgPhase, MORVIK_BG_PHASE_FIELDS)
