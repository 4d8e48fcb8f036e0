// The player's own messages (entry info, small player events, statues,
// trade, tracking and farm points, punishments and notices, ships, dice and
// achievements, and the remaining replies): every "evt" and "cmd" name gives
// its class with its code, and a message whose keys all hold hostile or
// mistyped values still builds that class without touching the message.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/StatueRecords.h"
#include "messages/records/TrackingEvents.h"
#include "messages/records/TradeEvents.h"
#include "messages/records/UserInfoRecords.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <typeindex>
#include <vector>

using core::Amf;
using Morvik::MakeAmf::Detail::FieldInfo;
using testing_support::dense;
using testing_support::encodedAsBytes;
using testing_support::null;
using testing_support::object;

namespace {

struct Row {
    char const* name;
    std::type_index type;
    int code;
    // The keys the class reads from the message (its own, or its payload's).
    std::span<FieldInfo const> fields;
};

#define ROW(name, Class, code)                                                                     \
    Row {                                                                                          \
        name, typeid(Class), code, Class::kFields                                                  \
    }
#define PAYLOAD_ROW(name, Class, code, Payload)                                                    \
    Row {                                                                                          \
        name, typeid(Class), code, Payload::kFields                                                \
    }

Row const kEventNames[] = {
    ROW("userInfo", UserInfo, 9),
    ROW("guestExceeded", GuestExceeded, 191),
    ROW("reset", Reset, 12),
    PAYLOAD_ROW("dragonInfo", DragonInfo, 10, DragonData),
    ROW("healRequested", HealRequested, 56),
    ROW("recipeUpdated", RecipeUpdated, 161),
    ROW("statuesInfo", StatuesInfo, 58),
    ROW("statueUpdated", StatueUpdated, 59),
    ROW("tradeInfo", TradeInfoEvent, 166),
    PAYLOAD_ROW("tradeOppItemInfo", TradeOppItemInfoEvent, 167, ItemInfo),
    ROW("tradeOppItemDrop", TradeOppItemDropEvent, 168),
    ROW("tradeOppMoney", TradeOppMoneyEvent, 169),
    ROW("tradeOppNote", TradeOppNoteEvent, 170),
    ROW("tradeOppConfirm", TradeOppConfirmEvent, 171),
    ROW("tradeOppCancel", TradeOppCancelEvent, 172),
    ROW("tradeClose", TradeCloseEvent, 173),
    ROW("punishmentInfo", PunishmentInfoEvent, 139),
    ROW("gagSet", GagSetEvent, 140),
    ROW("gagUnset", GagUnsetEvent, 141),
    ROW("notification", NotificationEvent, 180),
    ROW("eventsInfo", EventsInfoEvent, 182),
    PAYLOAD_ROW("eventUpdated", EventUpdatedEvent, 183, EventInfo),
    ROW("calendarDiff", CalendarDiffEvent, 184),
    ROW("bonusInfo", BonusInfoEvent, 185),
    ROW("userAction", UserActionEvent, 186),
    PAYLOAD_ROW("actionDialog", ActionDialogEvent, 187, ActionDialogData),
    ROW("socEvent", SocEvent, 192),
    ROW("shipDrop", ShipDrop, 209),
    ROW("shipItemDrop", ShipItemDrop, 211),
    ROW("shipsDetected", ShipsDetected, 212),
    ROW("shipsDisappeared", ShipsDisappeared, 213),
    ROW("shipInviteExpired", ShipInviteExpired, 215),
    ROW("shipInviteDeclined", ShipInviteDeclined, 216),
    ROW("dropShipBuff", DropShipBuff, 218),
    ROW("diceInfo", DiceInfo, 219),
    ROW("diceRollInfo", DiceRollInfo, 220),
    ROW("achievementInfo", AchievementInfo, 221),
    ROW("achievementDrop", AchievementDrop, 222),
    PAYLOAD_ROW("userTrackingUpdated", UserTrackingUpdatedEvent, 174, UserTracking),
    ROW("userTrackingFinished", UserTrackingFinishedEvent, 175),
    PAYLOAD_ROW("farmPointUpdated", FarmPointUpdatedEvent, 176, HeroFarmPoint),
    ROW("areaFarmPointsInfo", AreaFarmPointsInfoEvent, 177),
    PAYLOAD_ROW("areaFarmPointUpdated", AreaFarmPointUpdatedEvent, 178, HeroFarmPoint),
    ROW("farmPointAttacked", FarmPointAttackedEvent, 179),
    PAYLOAD_ROW("queueUpdated", QueueUpdated, 70, QueueDataBase),
};

Row const kReplyNames[] = {
    ROW("ping", ServerPong, 1),
    ROW("setFashion", SetFashionReply, 155),
    ROW("fightList", FightListReply, 156),
    ROW("useRecipe", UseRecipeReply, 162),
    ROW("finishRecipe", FinishRecipeReply, 163),
    ROW("skin", SkinReply, 189),
    ROW("enter", EnterReply, 190),
    ROW("improveFarmPoint", ImproveFarmPointReply, 193),
    ROW("setNetOnFarmPoint", SetNetOnFarmPointReply, 194),
    ROW("waterFarmPoint", WaterFarmPointReply, 195),
    ROW("useItem", UseItemReply, 200),
    ROW("saveItemPreset", SaveItemPresetReply, 201),
    ROW("equipItemPreset", EquipItemPresetReply, 202),
    ROW("removeItemPreset", RemoveItemPresetReply, 203),
    ROW("getShipJournal", ShipJournalReply, 204),
};

// Values a broken or hostile server could put under any key.
std::vector<Amf> hostileValues() {
    Amf garbageKeys = object({{"x", Amf(1)},
                              {"-2147483649", Amf("big")},
                              {"99999999999", null()},
                              {"", dense({Amf()})},
                              {"7", object({{"id", Amf("not a number")}, {"nick", dense({})}})}});
    Amf deep = Amf(1);
    for (int i = 0; i < 40; ++i) deep = i % 2 ? dense({deep}) : object({{"0", deep}});
    return {null(),
            Amf(),
            Amf(true),
            Amf("garbage"),
            Amf(""),
            Amf(std::numeric_limits<double>::quiet_NaN()),
            Amf(std::numeric_limits<double>::infinity()),
            Amf(-1e300),
            Amf(-2147483647 - 1),
            dense({null(), Amf("x"), garbageKeys}),
            garbageKeys,
            deep,
            encodedAsBytes(garbageKeys),
            Amf(core::Amf::TypeDate)};
}

Amf messageWithEveryKey(Row const& row, Amf const& value) {
    Amf message = object({{"evt", Amf(row.name)}});
    for (FieldInfo const& field : row.fields) message[field.key] = value;
    return message;
}

void expectBuilt(std::shared_ptr<BaseEvent> const& event, Row const& row, std::string const& what) {
    ASSERT_NE(event, nullptr) << row.name << " " << what;
    EXPECT_EQ(testing_support::dynamicType(event), row.type) << row.name << " " << what;
    EXPECT_EQ(event->getType(), row.code) << row.name << " " << what;
    EXPECT_EQ(event->getEvtName(), row.name);
}

TEST(PlayerMessageNamesTest, EveryEventNameGivesItsClassAndCode) {
    for (Row const& row : kEventNames)
        expectBuilt(EventFactory::construct(object({{"evt", Amf(row.name)}})), row, "bare");
}

TEST(PlayerMessageNamesTest, EveryCommandNameGivesItsReplyClassAndCode) {
    for (Row const& row : kReplyNames)
        expectBuilt(EventFactory::constructReply(row.name, object({{"evt", Amf("other")}})), row,
                    "bare");
}

TEST(PlayerMessageNamesTest, HostileValuesUnderEveryKeyStillBuildTheClass) {
    for (Amf const& value : hostileValues()) {
        std::string const what = value.dump().substr(0, 60);
        for (Row const& row : kEventNames) {
            Amf const message = messageWithEveryKey(row, value);
            std::string const before = message.dump();
            expectBuilt(EventFactory::construct(message), row, what);
            EXPECT_EQ(message.dump(), before) << row.name << ": the message was changed";
        }
        for (Row const& row : kReplyNames) {
            Amf const message = messageWithEveryKey(row, value);
            std::string const before = message.dump();
            expectBuilt(EventFactory::constructReply(row.name, message), row, what);
            EXPECT_EQ(message.dump(), before) << row.name << ": the message was changed";
        }
    }
}

TEST(PlayerMessageNamesTest, RepliesToAValueThatIsNoObjectAreBuiltEmpty) {
    for (Amf const& message : {Amf(), null(), Amf(3), Amf("enter"), dense({Amf(1)})}) {
        for (Row const& row : kReplyNames) {
            auto reply = EventFactory::constructReply(row.name, message);
            expectBuilt(reply, row, message.dump());
            auto const* fields =
                dynamic_cast<Morvik::MakeAmf::Detail::FieldMap const*>(reply.get());
            ASSERT_NE(fields, nullptr) << row.name;
            EXPECT_TRUE(fields->empty()) << row.name;
        }
    }
}

} // namespace
