// Pushed events of the sea, of the dice game and of achievements: a ship
// removed, an item taken off a ship, ships detected near the player's ship and
// gone out of sight, a ship invitation that lapsed or was declined, a ship
// buff dropped; the state of a dice game (DiceInfo, which the dice game also
// keeps as its current state and merges later DiceInfo events into field by
// field) and one player's roll; an achievement gained or removed. Ships are
// named by their string id. Built by EventFactory on the GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"
#include "messages/FieldEvent.h"
#include "messages/records/DiceRecords.h"

#include <boost/optional.hpp>

#include <string>

// One ship detected near the player's ship.
#define MORVIK_SHIP_DETECTED_DATA_FIELDS(F)                                                        \
    F(0, "id", int)                                                                                \
    F(1, "kind", int)                                                                              \
    F(2, "cargoLoaded", int)

MORVIK_FIELD_RECORD_DECL(ShipDetectedData, MORVIK_SHIP_DETECTED_DATA_FIELDS)

#define MORVIK_SHIP_DROP_FIELDS(F) F(0, "shipId", std::string)
MORVIK_FIELD_EVENT_DECL(ShipDrop, 209, MORVIK_SHIP_DROP_FIELDS)

#define MORVIK_SHIP_ITEM_DROP_FIELDS(F)                                                            \
    F(0, "shipId", std::string)                                                                    \
    F(1, "id", std::string)
MORVIK_FIELD_EVENT_DECL(ShipItemDrop, 211, MORVIK_SHIP_ITEM_DROP_FIELDS)

#define MORVIK_SHIPS_DETECTED_FIELDS(F) F(0, "ships", AmfLongMap<ShipDetectedData>)
MORVIK_FIELD_EVENT_DECL(ShipsDetected, 212, MORVIK_SHIPS_DETECTED_FIELDS)

#define MORVIK_SHIPS_DISAPPEARED_FIELDS(F) F(0, "ids", AmfLongMap<int>)
MORVIK_FIELD_EVENT_DECL(ShipsDisappeared, 213, MORVIK_SHIPS_DISAPPEARED_FIELDS)

#define MORVIK_SHIP_INVITE_EXPIRED_FIELDS(F)                                                       \
    F(0, "shipId", std::string)                                                                    \
    F(1, "clan", BaseUser::Clan)                                                                   \
    F(2, "title", std::string)
MORVIK_FIELD_EVENT_DECL(ShipInviteExpired, 215, MORVIK_SHIP_INVITE_EXPIRED_FIELDS)

// "nick" is the player who declined.
#define MORVIK_SHIP_INVITE_DECLINED_FIELDS(F)                                                      \
    F(0, "shipId", std::string)                                                                    \
    F(1, "nick", std::string)
MORVIK_FIELD_EVENT_DECL(ShipInviteDeclined, 216, MORVIK_SHIP_INVITE_DECLINED_FIELDS)

#define MORVIK_DROP_SHIP_BUFF_FIELDS(F)                                                            \
    F(0, "shipId", std::string)                                                                    \
    F(1, "id", int)
MORVIK_FIELD_EVENT_DECL(DropShipBuff, 218, MORVIK_DROP_SHIP_BUFF_FIELDS)

// Every field but the two ids is optional: a later event changes only what
// it sends.
#define MORVIK_DICE_INFO_FIELDS(F)                                                                 \
    F(0, "id", int)                                                                                \
    F(1, "tplId", int)                                                                             \
    F(2, "started", boost::optional<double>)                                                       \
    F(3, "finished", boost::optional<double>)                                                      \
    F(4, "fund", boost::optional<int>)                                                             \
    F(5, "players", boost::optional<AmfLongMap<DicePlayer>>)

class DiceInfo : public BaseEvent, public Morvik::MakeAmf::Detail::FieldMap {
public:
    static constexpr Type kType{219};

    // The dice game's empty current state.
    DiceInfo() : BaseEvent(core::Amf(), kType) {}
    explicit DiceInfo(core::Amf const& message) : BaseEvent(message, kType) {
        readFields_(message);
    }

    MORVIK_FIELDS(MORVIK_DICE_INFO_FIELDS)
};

// "looser" is the wire spelling.
#define MORVIK_DICE_ROLL_INFO_FIELDS(F)                                                            \
    F(0, "nick", std::string)                                                                      \
    F(1, "roll", boost::optional<AmfLongMap<int>>)                                                 \
    F(2, "nextRollDices", boost::optional<AmfLongMap<int>>)                                        \
    F(3, "score", int)                                                                             \
    F(4, "looser", bool)
MORVIK_FIELD_EVENT_DECL(DiceRollInfo, 220, MORVIK_DICE_ROLL_INFO_FIELDS)

#define MORVIK_ACHIEVEMENT_INFO_FIELDS(F)                                                          \
    F(0, "id", int)                                                                                \
    F(1, "createTime", double)
MORVIK_FIELD_EVENT_DECL(AchievementInfo, 221, MORVIK_ACHIEVEMENT_INFO_FIELDS)

#define MORVIK_ACHIEVEMENT_DROP_FIELDS(F) F(0, "id", int)
MORVIK_FIELD_EVENT_DECL(AchievementDrop, 222, MORVIK_ACHIEVEMENT_DROP_FIELDS)

#define MORVIK_SHIP_DICE_EVENT_NAMES(N)                                                            \
    N("shipDrop", ShipDrop)                                                                        \
    N("shipItemDrop", ShipItemDrop)                                                                \
    N("shipsDetected", ShipsDetected)                                                              \
    N("shipsDisappeared", ShipsDisappeared)                                                        \
    N("shipInviteExpired", ShipInviteExpired)                                                      \
    N("shipInviteDeclined", ShipInviteDeclined)                                                    \
    N("dropShipBuff", DropShipBuff)                                                                \
    N("diceInfo", DiceInfo)                                                                        \
    N("diceRollInfo", DiceRollInfo)                                                                \
    N("achievementInfo", AchievementInfo)                                                          \
    N("achievementDrop", AchievementDrop)
