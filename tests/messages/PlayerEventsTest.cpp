// What the player's small events and replies do beyond their field lists:
// optional fields engaged only when sent, the orders and key kinds of their
// maps, the statue histories, the code changes of derived events, and the
// parts built from the whole event object.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/StatueRecords.h"
#include "messages/records/TrackingEvents.h"
#include "messages/records/TradeEvents.h"
#include "messages/records/UserInfoParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

template <class Map> std::vector<typename Map::key_type> keys(Map const& map) {
    std::vector<typename Map::key_type> result;
    for (auto const& entry : map) result.push_back(entry.first);
    return result;
}

template <class Event> std::shared_ptr<Event> pushed(Amf const& message) {
    auto event = std::dynamic_pointer_cast<Event>(EventFactory::construct(message));
    EXPECT_NE(event, nullptr) << message.dump();
    return event;
}

template <class Reply> std::shared_ptr<Reply> reply(char const* command, Amf const& message) {
    auto built = std::dynamic_pointer_cast<Reply>(EventFactory::constructReply(command, message));
    EXPECT_NE(built, nullptr) << command;
    return built;
}

Amf statueEntry(int viewId, char const* nick) {
    return object({{"viewId", Amf(viewId)}, {"chatData", object({{"nick", Amf(nick)}})}});
}

// ---- records inside the player info ----

TEST(PlayerEventsTest, GagSetReadsWhatWasSentAndDefaultsTheRest) {
    GagSet gag(object({{"period", Amf(0)}, {"time", Amf(5)}}));
    EXPECT_EQ(gag.get<0>(), 0);
    EXPECT_EQ(gag.get<3>(), 5.0);
    EXPECT_EQ(gag.get<1>(), "");
    EXPECT_EQ(gag.size(), 2u);
}

TEST(PlayerEventsTest, BonusAndOnlineBonusNumberTheSameKeysTheOtherWayRound) {
    Amf const sent = object({{"id", Amf(3)}, {"time", Amf(100)}});
    Bonus daily(sent);
    OnlineBonus online(sent);
    EXPECT_EQ(daily.get<0>(), 3);
    EXPECT_EQ(daily.get<1>(), 100.0);
    EXPECT_EQ(online.get<0>(), 100.0);
    EXPECT_EQ(online.get<1>(), 3);
}

TEST(PlayerEventsTest, MoneyBonusLimitIsEngagedOnlyWhenSent) {
    EXPECT_FALSE(MoneyBonus(object({{"bonus", Amf(10)}})).get<2>().has_value());
    EXPECT_FALSE(MoneyBonus(object({{"bonus", Amf(10)}, {"limit", null()}})).get<2>());
    auto const limit = MoneyBonus(object({{"bonus", Amf(10)}, {"limit", Amf(0)}})).get<2>();
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(*limit, 0);
}

TEST(PlayerEventsTest, PresetItemsFromADenseArrayAreKeyedByPosition) {
    Preset preset(object(
        {{"items",
          dense({object({{"slot", Amf(2)}, {"itemId", Amf("a1")}, {"itemTplId", Amf(7)}})})}}));
    auto const& items = preset.get<3>();
    ASSERT_EQ(keys(items), std::vector<int>{0});
    EXPECT_EQ(items.at(0).get<0>(), 2);
    EXPECT_EQ(items.at(0).get<1>(), "a1");
    EXPECT_EQ(items.at(0).get<2>(), 7);
}

TEST(PlayerEventsTest, PresetItemsCanBeWrittenByTheClient) {
    Preset preset(object({{"id", Amf(4)}, {"place", Amf("bag")}}));
    PresetItem item;
    item.set<0>(3);
    item.set<1>(std::string("x9"));
    item.set<2>(11);
    preset.set<3>(AmfLongMap<PresetItem>{{0, item}});
    EXPECT_EQ(preset.get<3>().at(0).get<1>(), "x9");
    EXPECT_EQ(preset.get<2>(), "bag");
}

TEST(PlayerEventsTest, CalendarNextIsAnIntegerTime) {
    EXPECT_EQ(CalendarItem(object({{"next", Amf(1234.9)}})).get<1>(), 1234);
}

TEST(PlayerEventsTest, RecordsFromAValueThatIsNoObjectHaveNoFields) {
    for (Amf const& value : {Amf(), null(), Amf(7), Amf("period"), Amf(true)}) {
        EXPECT_TRUE(GagSet(value).empty());
        EXPECT_TRUE(UserTracking(value).empty());
        EXPECT_TRUE(Preset(value).empty());
        EXPECT_TRUE(AccessType(value).empty());
    }
}

TEST(PlayerEventsTest, UserTrackingHoldsTheTrackedPlayer) {
    UserTracking tracking(object(
        {{"target", object({{"nick", Amf("Iva")}})}, {"finishTime", Amf(90)}, {"online", Amf(1)}}));
    EXPECT_EQ(tracking.get<0>().get<2>(), "Iva");
    EXPECT_EQ(tracking.get<1>(), 90.0);
    EXPECT_TRUE(tracking.get<4>());
    EXPECT_FALSE(tracking.get<3>());
}

// ---- small player events ----

TEST(PlayerEventsTest, NoPayloadEventsReadTheirDummyAsZero) {
    for (Amf const& message :
         {object({{"evt", Amf("reset")}}), object({{"evt", Amf("reset")}, {"dummy", null()}})}) {
        auto reset = pushed<Reset>(message);
        EXPECT_EQ(reset->get<0>(), 0);
        EXPECT_TRUE(reset->empty());
    }
    for (char const* name : {"tradeOppConfirm", "tradeOppCancel", "tradeClose", "guestExceeded"}) {
        auto event = EventFactory::construct(object({{"evt", Amf(name)}}));
        auto const* fields = dynamic_cast<Morvik::MakeAmf::Detail::FieldMap const*>(event.get());
        ASSERT_NE(fields, nullptr) << name;
        EXPECT_EQ(Morvik::MakeAmf::Detail::getValue<int const>(*fields, 0), 0) << name;
    }
}

TEST(PlayerEventsTest, RecipeUpdateEngagesOnlyTheTimesSent) {
    auto cooldown = pushed<RecipeUpdated>(
        object({{"evt", Amf("recipeUpdated")}, {"id", Amf(5)}, {"cooldown", Amf(60)}}));
    EXPECT_EQ(cooldown->get<0>(), 5);
    EXPECT_FALSE(cooldown->get<1>().has_value());
    ASSERT_TRUE(cooldown->get<2>().has_value());
    EXPECT_EQ(*cooldown->get<2>(), 60.0);
    auto process =
        pushed<RecipeUpdated>(object({{"evt", Amf("recipeUpdated")}, {"process", Amf(0)}}));
    ASSERT_TRUE(process->get<1>().has_value());
    EXPECT_EQ(*process->get<1>(), 0.0);
}

TEST(PlayerEventsTest, DragonInfoHoldsTheDragonBuiltFromTheWholeEvent) {
    Amf const message = object({{"evt", Amf("dragonInfo")},
                                {"nick", Amf("Ember")},
                                {"hpT1", Amf(40)},
                                {"talents", dense({Amf(2)})}});
    auto event = pushed<DragonInfo>(message);
    DragonData const direct(message);
    EXPECT_EQ(event->getData().size(), direct.size());
    EXPECT_EQ(*event->getData().get<0>(), "Ember");
    EXPECT_EQ(*event->getData().get<4>(), 40.0);
    EXPECT_FALSE(event->getData().get<3>().has_value());
    event->setData(event->getData());
    EXPECT_EQ(*event->getData().get<0>(), "Ember");
    EXPECT_TRUE(pushed<DragonInfo>(object({{"evt", Amf("dragonInfo")}}))->getData().empty());
}

TEST(PlayerEventsTest, HealRequestDefaultIsEmptyAndFilledByTheCaller) {
    HealRequested request;
    EXPECT_EQ(request.getType(), 56);
    EXPECT_TRUE(request.empty());
    request.set<2>(15);
    request.set<3>(900);
    EXPECT_EQ(request.get<2>(), 15);
    EXPECT_EQ(request.get<3>(), 900.0);
    auto sent = pushed<HealRequested>(object({{"evt", Amf("healRequested")},
                                              {"healer", object({{"nick", Amf("Med")}})},
                                              {"injuries", dense({Amf(4), Amf(6)})}}));
    EXPECT_EQ(sent->get<0>().get<2>(), "Med");
    EXPECT_EQ(sent->get<1>(), (AmfLongMap<int>{{0, 4}, {1, 6}}));
}

// ---- trade ----

TEST(PlayerEventsTest, TradeInfoWithoutOpponentReadsAnEmptyOpponent) {
    for (Amf const& opp : {null(), Amf(3)}) {
        auto event = pushed<TradeInfoEvent>(
            object({{"evt", Amf("tradeInfo")}, {"money", Amf(7)}, {"opp", opp}}));
        EXPECT_EQ(event->get<0>(), 7);
        EXPECT_EQ(event->get<4>().get<1>(), 0);
        EXPECT_FALSE(event->get<4>().get<3>());
        EXPECT_TRUE(event->get<4>().get<0>().empty());
    }
}

TEST(PlayerEventsTest, TradeOpponentCarriesThePartnerWithItems) {
    auto event = pushed<TradeInfoEvent>(object(
        {{"evt", Amf("tradeInfo")},
         {"opp",
          object({{"user", object({{"nick", Amf("Lun")},
                                   {"items", object({{"i1", object({{"id", Amf("i1")}})}})}})},
                  {"note", Amf("за меч")},
                  {"confirm", Amf(true)}})}}));
    TradeInfoEvent::Opp const& opp = event->get<4>();
    EXPECT_EQ(opp.get<0>().get<2>(), "Lun");
    EXPECT_EQ(opp.get<0>().getItems().at("i1").getId(), "i1");
    EXPECT_EQ(opp.get<2>(), "за меч");
    EXPECT_TRUE(opp.get<3>());
}

TEST(PlayerEventsTest, TradeItemIsBuiltFromTheWholeEventObject) {
    auto event = pushed<TradeOppItemInfoEvent>(object({{"evt", Amf("tradeOppItemInfo")},
                                                       {"id", Amf("it7")},
                                                       {"itemTplId", Amf(12)},
                                                       {"opp", Amf("ignored")}}));
    EXPECT_EQ(event->getItem().getId(), "it7");
    EXPECT_EQ(event->getItem().getItemTplId(), 12);
    ItemData other(object({{"id", Amf("x")}}));
    event->setItem(other);
    EXPECT_EQ(event->getItem().getId(), "x");
    EXPECT_EQ(event->getItem().getItemTplId(), 0);
    EXPECT_TRUE(pushed<TradeOppItemInfoEvent>(object({{"evt", Amf("tradeOppItemInfo")}}))
                    ->getItem()
                    .isEmpty());
}

// ---- punishments, notices, world events ----

TEST(PlayerEventsTest, WorldEventUpdateEngagesOnlyWhatWasSent) {
    auto event = pushed<EventUpdatedEvent>(
        object({{"evt", Amf("eventUpdated")}, {"id", Amf(3)}, {"finishTime", Amf(777)}}));
    EventInfo const& info = event->getEventInfo();
    EXPECT_EQ(info.get<0>(), 3);
    EXPECT_FALSE(info.get<1>().has_value());
    EXPECT_FALSE(info.get<3>().has_value());
    ASSERT_TRUE(info.get<2>().has_value());
    EXPECT_EQ(*info.get<2>(), 777.0);
    event->setEventInfo(EventInfo(object({{"active", Amf(false)}})));
    ASSERT_TRUE(event->getEventInfo().get<1>().has_value());
    EXPECT_FALSE(*event->getEventInfo().get<1>());
}

int gagPeriod(GagSet const& gag) {
    return gag.get<0>();
}

TEST(PlayerEventsTest, GagEventsAreTheirGagRecords) {
    auto set = pushed<GagSetEvent>(
        object({{"evt", Amf("gagSet")}, {"period", Amf(60)}, {"reason", Amf("флуд")}}));
    EXPECT_EQ(gagPeriod(*set), 60);
    EXPECT_EQ(set->get<1>(), "флуд");
    auto unset = pushed<GagUnsetEvent>(object({{"evt", Amf("gagUnset")}, {"reason", Amf("ok")}}));
    EXPECT_EQ(unset->getType(), 141);
    EXPECT_EQ(unset->get<1>(), "");
    GagUnset const& record = *unset;
    EXPECT_EQ(record.get<0>(), "ok");
}

TEST(PlayerEventsTest, CalendarDiffReadsAddedEntriesAndRemovedIds) {
    auto diff = pushed<CalendarDiffEvent>(
        object({{"evt", Amf("calendarDiff")},
                {"calendarIn", object({{"4", object({{"id", Amf(4)}, {"inProgress", Amf(1)}})}})},
                {"calendarOut", dense({Amf(9), Amf(10), Amf(11)})}}));
    EXPECT_TRUE(diff->get<0>().at(4).get<2>());
    EXPECT_EQ(diff->get<1>(), (AmfLongMap<int>{{0, 9}, {1, 10}, {2, 11}}));
}

TEST(PlayerEventsTest, PunishmentsAreKeyedById) {
    auto event = pushed<PunishmentInfoEvent>(
        object({{"evt", Amf("punishmentInfo")},
                {"punishments", object({{"5", object({{"id", Amf(5)}, {"buyout", Amf("300")}})},
                                        {"bad", object({{"id", Amf(6)}})}})}}));
    ASSERT_EQ(keys(event->get<0>()), std::vector<int>{5});
    EXPECT_EQ(event->get<0>().at(5).get<3>(), 300);
}

TEST(PlayerEventsTest, ActionDialogHoldsItsRecordBuiltFromTheWholeEvent) {
    auto event = pushed<ActionDialogEvent>(
        object({{"evt", Amf("actionDialog")},
                {"title", Amf("Войти?")},
                {"confirmTo", object({{"nick", Amf("Ada")}})},
                {"params", object({{"noCancel", Amf(1)}, {"big", Amf(0)}})}}));
    ActionDialogData const& dialog = event->getData();
    EXPECT_EQ(dialog.get<0>(), "Войти?");
    EXPECT_EQ(dialog.get<2>().get<2>(), "Ada");
    EXPECT_EQ(dialog.get<5>(), (AmfMap<bool>{{"big", false}, {"noCancel", true}}));
}

TEST(PlayerEventsTest, UserActionHoldsTheAction) {
    auto event = pushed<UserActionEvent>(
        object({{"evt", Amf("userAction")},
                {"action", object({{"title", Amf("Рыбалка")}, {"finishTime", Amf(50)}})}}));
    EXPECT_EQ(event->get<0>().getTitle(), "Рыбалка");
    EXPECT_EQ(event->get<0>().getFinishTime(), 50.0);
    EXPECT_EQ(pushed<UserActionEvent>(object({{"evt", Amf("userAction")}}))->get<0>().getTitle(),
              "");
}

// ---- statues ----

TEST(PlayerEventsTest, StatuesFromDenseArraysAreKeyedByPosition) {
    auto event = pushed<StatuesInfo>(
        object({{"evt", Amf("statuesInfo")},
                {"statues", dense({dense({statueEntry(1, "a"), statueEntry(2, "b")}),
                                   dense({statueEntry(3, "c")})})}}));
    auto const& statues = event->get<0>();
    ASSERT_EQ(keys(statues), (std::vector<int>{0, 1}));
    EXPECT_EQ(keys(statues.at(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(statues.at(1).at(0).get<1>(), 3);
    EXPECT_EQ(statues.at(0).at(1).get<2>().get<2>(), "b");
}

TEST(PlayerEventsTest, StatueKeysThatAreNoIntegersAreSkipped) {
    auto event = pushed<StatuesInfo>(
        object({{"evt", Amf("statuesInfo")},
                {"statues", object({{"3", object({{"0", statueEntry(5, "a")}})},
                                    {"x", object({{"0", statueEntry(6, "b")}})}})}}));
    EXPECT_EQ(keys(event->get<0>()), std::vector<int>{3});
}

TEST(PlayerEventsTest, TheLowestKeyOfAHistoryIsItsCurrentEntry) {
    auto event = pushed<StatueUpdated>(
        object({{"evt", Amf("statueUpdated")},
                {"data", object({{"2", statueEntry(8, "A")}, {"1", statueEntry(9, "B")}})}}));
    auto const& history = event->get<0>();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.begin()->second.get<2>().get<2>(), "B");
}

TEST(PlayerEventsTest, StatueEntryConvertsItsTimeAndDefaultsItsPlayer) {
    StatueData entry(object({{"createTime", Amf(1500)}}));
    EXPECT_EQ(entry.get<0>(), 1500.0);
    EXPECT_TRUE(entry.get<2>().empty());
    EXPECT_TRUE(pushed<StatueUpdated>(object({{"evt", Amf("statueUpdated")}}))->get<0>().empty());
}

// ---- tracking, farm points, queues ----

TEST(PlayerEventsTest, TrackingUpdateIsTheTrackingRecordItself) {
    Amf const message = object({{"evt", Amf("userTrackingUpdated")},
                                {"target", object({{"nick", Amf("Iva")}})},
                                {"areaId", Amf(31)}});
    auto event = pushed<UserTrackingUpdatedEvent>(message);
    EXPECT_EQ(event->getData().get<0>().get<2>(), "Iva");
    EXPECT_EQ(event->getData().get<2>(), 31);
    event->setData(UserTracking(object({{"areaId", Amf(5)}})));
    EXPECT_EQ(event->getData().get<2>(), 5);
    EXPECT_TRUE(event->getData().get<0>().empty());
}

TEST(PlayerEventsTest, FarmPointIdIsConvertedAndThePointBuiltFromTheWholeEvent) {
    struct Case {
        Amf id;
        int expected;
    };
    Case const cases[] = {{Amf("17"), 17}, {Amf(17.9), 17},       {Amf(true), 1},
                          {null(), 0},     {dense({Amf(17)}), 0}, {Amf(std::nan("")), 0}};
    for (char const* name : {"farmPointUpdated", "areaFarmPointUpdated"}) {
        for (Case const& c : cases) {
            auto event =
                std::dynamic_pointer_cast<FarmPointEventBase>(EventFactory::construct(object(
                    {{"evt", Amf(name)}, {"id", c.id}, {"state", Amf(2)}, {"seedCnt", Amf(4)}})));
            ASSERT_NE(event, nullptr) << name;
            EXPECT_EQ(event->getId(), c.expected) << name << " " << c.id.dump();
            EXPECT_EQ(event->getFarmPoint().get<0>(), 2) << name;
            EXPECT_EQ(event->getFarmPoint().get<4>(), 4) << name;
        }
        auto missing = std::dynamic_pointer_cast<FarmPointEventBase>(
            EventFactory::construct(object({{"evt", Amf(name)}, {"watered", Amf(1)}})));
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->getId(), 0);
        EXPECT_TRUE(missing->getFarmPoint().get<5>());
    }
}

TEST(PlayerEventsTest, AreaFarmPointsFromAnEmptyObjectAreEmpty) {
    auto event = pushed<AreaFarmPointsInfoEvent>(
        object({{"evt", Amf("areaFarmPointsInfo")}, {"farmPoints", object({})}}));
    EXPECT_TRUE(event->get<0>().empty());
    EXPECT_EQ(event->size(), 1u);
}

TEST(PlayerEventsTest, QueueUpdateHoldsTheQueueInfoDataUnderItsOwnCode) {
    Amf message = object({{"id", Amf(8)}, {"bid", Amf(30)}, {"info", object({{"2", Amf(5)}})}});
    message["evt"] = "queueInfo";
    auto info = pushed<QueueInfo>(message);
    message["evt"] = "queueUpdated";
    auto updated = pushed<QueueUpdated>(message);
    EXPECT_EQ(info->getType(), 69);
    EXPECT_EQ(updated->getType(), 70);
    EXPECT_EQ(updated->getData().get<0>(), info->getData().get<0>());
    EXPECT_TRUE(updated->getData().get<7>() == info->getData().get<7>());
    EXPECT_EQ(*updated->getData().get<7>(), 30);
    EXPECT_TRUE(updated->getData().getInfoOptional() == info->getData().getInfoOptional());
    EXPECT_TRUE(updated->getData().getInfoOptional().has_value());
}

TEST(PlayerEventsTest, FarmPointAttackNamesThePretender) {
    auto event =
        pushed<FarmPointAttackedEvent>(object({{"evt", Amf("farmPointAttacked")},
                                               {"id", Amf(3)},
                                               {"pretender", object({{"nick", Amf("Bo")}})}}));
    EXPECT_EQ(event->get<0>(), 3);
    EXPECT_EQ(event->get<1>().get<2>(), "Bo");
}

// ---- ships, dice, achievements ----

TEST(PlayerEventsTest, DiceInfoEngagesOnlyTheFieldsSent) {
    auto event = pushed<DiceInfo>(
        object({{"evt", Amf("diceInfo")}, {"id", Amf(4)}, {"tplId", Amf(2)}, {"fund", Amf(300)}}));
    EXPECT_FALSE(event->get<2>().has_value());
    EXPECT_FALSE(event->get<3>().has_value());
    EXPECT_FALSE(event->get<5>().has_value());
    ASSERT_TRUE(event->get<4>().has_value());
    EXPECT_EQ(*event->get<4>(), 300);
}

TEST(PlayerEventsTest, DefaultDiceInfoIsAnEmptyStateThatLaterEventsMergeInto) {
    DiceInfo state;
    EXPECT_EQ(state.getType(), 219);
    EXPECT_TRUE(state.empty());
    auto later = pushed<DiceInfo>(
        object({{"evt", Amf("diceInfo")},
                {"id", Amf(4)},
                {"players", dense({object({{"nick", Amf("Ola")}, {"score", Amf(11)}})})}}));
    state.set<0>(later->get<0>());
    state.set<5>(later->get<5>());
    ASSERT_TRUE(state.get<5>().has_value());
    EXPECT_EQ(state.get<5>()->at(0).getScore(), 11);
    EXPECT_EQ(state.get<5>()->at(0).get<2>(), "Ola");
}

TEST(PlayerEventsTest, DiceRollWithoutRollReadsAnEmptyOptional) {
    auto event =
        pushed<DiceRollInfo>(object({{"evt", Amf("diceRollInfo")}, {"looser", Amf(true)}}));
    EXPECT_FALSE(event->get<1>().has_value());
    EXPECT_TRUE(event->get<4>());
}

TEST(PlayerEventsTest, ShipIdMapsFromArraysAreKeyedByPosition) {
    auto gone = pushed<ShipsDisappeared>(
        object({{"evt", Amf("shipsDisappeared")}, {"ids", dense({Amf(51), Amf(77)})}}));
    EXPECT_EQ(gone->get<0>(), (AmfLongMap<int>{{0, 51}, {1, 77}}));
    auto detected = pushed<ShipsDetected>(
        object({{"evt", Amf("shipsDetected")},
                {"ships", object({{"12", object({{"id", Amf(12)}, {"cargoLoaded", Amf("3")}})},
                                  {"y", object({{"id", Amf(1)}})}})}}));
    ASSERT_EQ(keys(detected->get<0>()), std::vector<int>{12});
    EXPECT_EQ(detected->get<0>().at(12).get<2>(), 3);
    EXPECT_TRUE(
        pushed<ShipsDisappeared>(object({{"evt", Amf("shipsDisappeared")}, {"ids", Amf("1,2")}}))
            ->get<0>()
            .empty());
}

// ---- replies ----

TEST(PlayerEventsTest, FightsAreKeyedByTextFromArraysAndObjects) {
    Amf const fight =
        object({{"title", Amf("Arena")},
                {"persList", dense({object({{"nick", Amf("Ko")}, {"state", Amf(130)}})})}});
    auto byPosition =
        reply<FightListReply>("fightList", object({{"fights", dense({fight, fight})}}));
    EXPECT_EQ(keys(byPosition->get<1>()), (std::vector<std::string>{"0", "1"}));
    auto const& fighter = byPosition->get<1>().at("1").get<14>().at(0);
    EXPECT_EQ(fighter.get<5>(), "Ko");
    EXPECT_EQ(fighter.get<11>().getHealth(), 2);
    EXPECT_EQ(fighter.get<11>().getMana(), 1);
    auto byId = reply<FightListReply>("fightList",
                                      object({{"fights", object({{"f-9", fight}, {"x", fight}})}}));
    EXPECT_EQ(keys(byId->get<1>()), (std::vector<std::string>{"f-9", "x"}));
}

TEST(PlayerEventsTest, AFighterWithoutStateReadsHealthAndManaZero) {
    PersListItem fighter(object({{"nick", Amf("Ko")}}));
    EXPECT_EQ(fighter.get<11>().getHealth(), 0);
    EXPECT_EQ(fighter.get<11>().getMana(), 0);
}

TEST(PlayerEventsTest, RecipeRepliesEngageOnlyTheTimesSent) {
    auto used = reply<UseRecipeReply>("useRecipe", object({{"id", Amf(5)}, {"cooldown", Amf(60)}}));
    EXPECT_EQ(used->get<0>(), 5);
    EXPECT_FALSE(used->get<1>().has_value());
    ASSERT_TRUE(used->get<2>().has_value());
    EXPECT_EQ(*used->get<2>(), 60.0);
    auto finished = reply<FinishRecipeReply>("finishRecipe", object({{"cooldown", Amf(0)}}));
    ASSERT_TRUE(finished->get<1>().has_value());
    EXPECT_EQ(*finished->get<1>(), 0.0);
}

TEST(PlayerEventsTest, EnterReplyErrorIsEngagedOnlyWhenSent) {
    auto plain = reply<EnterReply>("enter", object({{"status", Amf(true)}, {"reset", Amf(1)}}));
    EXPECT_FALSE(plain->get<1>().has_value());
    EXPECT_TRUE(plain->get<2>());
    EXPECT_FALSE(plain->get<3>());
    auto failed = reply<EnterReply>("enter", object({{"status", Amf(false)}, {"error", Amf("")}}));
    ASSERT_TRUE(failed->get<1>().has_value());
    EXPECT_EQ(*failed->get<1>(), "");
    EXPECT_FALSE(failed->getStatus());
}

TEST(PlayerEventsTest, PongStatusFieldAndEventStatusDifferWhenStatusIsMissing) {
    auto missing = reply<ServerPong>("ping", object({}));
    EXPECT_FALSE(missing->get<0>());
    EXPECT_TRUE(missing->getStatus());
    auto failed = reply<ServerPong>("ping", object({{"status", Amf(false)}}));
    EXPECT_FALSE(failed->get<0>());
    EXPECT_FALSE(failed->getStatus());
}

TEST(PlayerEventsTest, EquipPresetReplyHoldsThePreset) {
    auto equipped = reply<EquipItemPresetReply>(
        "equipItemPreset",
        object(
            {{"preset", object({{"id", Amf(2)}, {"title", Amf("Бой")}, {"place", Amf("p1")}})}}));
    EXPECT_EQ(equipped->get<0>().get<0>(), 2);
    EXPECT_EQ(equipped->get<0>().get<1>(), "Бой");
}

TEST(PlayerEventsTest, ShipJournalHoldsLinesAndActors) {
    auto journal = reply<ShipJournalReply>(
        "getShipJournal",
        object(
            {{"journal", dense({object({{"uid", Amf(7)},
                                        {"actCode", Amf(3)},
                                        {"params", object({{"from", Amf(1)}, {"to", Amf(2)}})}})})},
             {"actors", object({{"7", object({{"id", Amf(7)}, {"nick", Amf("Rin")}})}})}}));
    auto const& line = journal->get<0>().at(0);
    EXPECT_EQ(line.get<3>().get<1>(), 2);
    EXPECT_EQ(line.get<3>().get<2>(), 0);
    EXPECT_EQ(journal->get<1>().at(line.get<0>()).get<2>(), "Rin");
}

} // namespace
