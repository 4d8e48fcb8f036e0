// The replies and area events the player's message door passes on to the
// windows: one row per type with the code raised and the payload's keys and
// values, the area's items kept by the three item events, and events whose
// class is not their type's doing nothing.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/PlainEvents.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/AuctionRecords.h"
#include "messages/records/DropRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/OtherReplies.h"
#include "messages/records/PlayerRecords.h"
#include "messages/records/ReputationRecords.h"
#include "messages/records/SocialReplies.h"
#include "user/Bag.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

// The codes the forwarded messages raise.
std::vector<int> const kCodes{123, 174, 175, 176, 177, 178, 179, 197, 202, 203, 204, 205, 206,
                              207, 208, 209, 210, 211, 212, 214, 246, 280, 281, 282, 283, 284};

using Heard = testing_support::HeardEvents;

// The names are sorted because the payload's own order is not relied on, so the lists they are
// compared with must be written in sorted order.
std::vector<std::string> keysOf(EventData const& data) {
    std::vector<std::string> keys;
    for (auto const& [key, value] : data) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A payload value of exactly type T; a failure (and T's default) otherwise.
template <class T> T at(EventData const& data, std::string const& key) {
    // The lookup gives null both for a missing key and for a value of another type. An int stored
    // where a bool is expected thus fails instead of being converted.
    T const* value = findEventData<T>(data, key);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. The
    // default returned below lets the remaining checks of the row run and report as well.
    EXPECT_NE(value, nullptr) << key << " missing or of another type";
    return value != nullptr ? *value : T{};
}

// Hides the concrete class behind BaseEvent, so that each instantiation has the same signature and
// its address fits the function pointer of a Row.
template <class Class> std::shared_ptr<BaseEvent> make(Amf const& message) {
    return std::make_shared<Class>(message);
}

// One forwarded message and what it must cause. The message is used twice: make turns it into the
// proper class for the positive test, and the negative test puts it into a plain event with the
// same type number.
struct Row {
    int type;
    std::shared_ptr<BaseEvent> (*make)(Amf const&);
    Amf message;
    int code;
    std::vector<std::string> keys; // sorted
    // Null where the payload is empty and the comparison of keys already says everything.
    std::function<void(EventData const&)> check;
};

// Seq 41 throughout; some replies failed ("status" false): they are passed
// on all the same.
std::vector<Row> rows() {
    // Returns a checker for the replies that pass on seq and status. The inner lambda copies the
    // flag, because it is stored in the row and runs long after this call has ended.
    auto seqStatus = [](bool status) {
        return [status](EventData const& d) {
            EXPECT_EQ(at<int>(d, "seq"), 41);
            EXPECT_EQ(at<bool>(d, "status"), status);
        };
    };
    return {
        {2,
         &make<AreaBotsEvent>,
         object({{"evt", "areaBots"}, {"bots", dense({object({{"id", 3}, {"npc", 9}})})}}),
         280,
         {"bots"},
         [](EventData const& d) {
             // A dense list arrives keyed by position from 0. The bot with id 3 is therefore found
             // at 0, not at 3.
             auto bots = at<AmfLongMap<AreaBotInfo>>(d, "bots");
             ASSERT_EQ(bots.size(), 1u);
             EXPECT_EQ(bots.at(0).getId(), 3);
             EXPECT_EQ(bots.at(0).getNpc(), 9);
         }},
        {3,
         &make<AreaBotsDead>,
         object({{"evt", "areaBotsDead"}, {"areaId", 12}, {"ids", dense({4, 4, 7})}}),
         281,
         {"areaId", "ids"},
         [](EventData const& d) {
             EXPECT_EQ(at<int>(d, "areaId"), 12);
             // The ids stay a list, repeats included: 4, 4, 7 arrives as three entries in the same
             // order.
             EXPECT_EQ(at<std::list<int>>(d, "ids"), (std::list<int>{4, 4, 7}));
         }},
        {4, &make<AreaItems>, object({{"evt", "areaItems"}}), 282, {}, nullptr},
        {5, &make<AreaItemInfo>, object({{"evt", "areaItemInfo"}, {"id", "i1"}}), 283, {}, nullptr},
        {6, &make<AreaItemDrop>, object({{"evt", "areaItemDrop"}, {"id", "i1"}}), 284, {}, nullptr},
        {55,
         &make<HealInfoReply>,
         object({{"cmd", "healInfo"},
                 {"seq", 41},
                 {"status", false},
                 {"healMult", 2},
                 {"healRank", 3},
                 {"myHealRank", 4},
                 {"injuries", dense({object({{"id", 1}, {"injuryId", 8}})})}}),
         211,
         {"healMult", "healRank", "injuries", "myHealRank", "seq", "status"},
         [seqStatus](EventData const& d) {
             // The reply failed, yet its numbers and its injuries are still expected in the
             // payload.
             seqStatus(false)(d);
             EXPECT_EQ(at<int>(d, "healMult"), 2);
             EXPECT_EQ(at<int>(d, "healRank"), 3);
             EXPECT_EQ(at<int>(d, "myHealRank"), 4);
             auto injuries = at<AmfLongMap<Injury>>(d, "injuries");
             ASSERT_EQ(injuries.size(), 1u);
             EXPECT_EQ(injuries.at(0).getInjuryId(), 8);
         }},
        {108,
         &make<Punishments>,
         object({{"cmd", "getPunishments"},
                 {"seq", 41},
                 {"punishments", dense({object({{"id", 5}, {"author", "mod"}})})}}),
         246,
         {"punishments", "seq", "status"},
         [seqStatus](EventData const& d) {
             // The message has no status field and the payload still says true. The fight list
             // further down behaves differently.
             seqStatus(true)(d);
             auto list = at<AmfLongMap<PunishmentData>>(d, "punishments");
             ASSERT_EQ(list.size(), 1u);
             EXPECT_EQ(list.at(0).get<"author">(), "mod");
         }},
        // A seq on the wire, none in the payload.
        {111,
         &make<ClanListReply>,
         object({{"cmd", "getClanList"},
                 {"seq", 41},
                 {"clans", object({{"17", object({{"id", 17}, {"title", "Oaks"}})}})},
                 {"clanExactions", object({{"17", 250}})}}),
         175,
         {"clanExactions", "clans"},
         [](EventData const& d) {
             // Here the wire map is keyed by clan id, so the clan is found at 17 and not at a
             // position.
             auto clans = at<AmfLongMap<ClanType>>(d, "clans");
             ASSERT_EQ(clans.count(17), 1u);
             EXPECT_EQ(clans.at(17).getTitle(), "Oaks");
             // The exactions use the same keys as the clans, so 250 belongs to clan 17.
             EXPECT_EQ(at<AmfLongMap<int>>(d, "clanExactions"), (AmfLongMap<int>{{17, 250}}));
         }},
        {112,
         &make<ClanPubInfoReply>,
         object({{"cmd", "getClanPubInfo"},
                 {"seq", 41},
                 {"clan", object({{"id", 17}, {"title", "Oaks"}})}}),
         176,
         {"clan"},
         [](EventData const& d) {
             // The payload carries the clan as a whole object, not as separate fields.
             auto clan = at<ClanType>(d, "clan");
             EXPECT_EQ(clan.getId(), 17);
             EXPECT_EQ(clan.getTitle(), "Oaks");
         }},
        // The description goes to the clan, not into the payload.
        {113,
         &make<ClanSetDescriptionReply>,
         object({{"cmd", "setClanDescription"}, {"seq", 41}, {"clanDescription", "Oaks"}}),
         177,
         {},
         nullptr},
        {114,
         &make<ClanGetDescriptionReply>,
         object({{"cmd", "getClanDescription"}, {"seq", 41}, {"clanDescription", "Oaks"}}),
         178,
         {},
         nullptr},
        {115,
         &make<ClanLedgerReply>,
         object({{"cmd", "getClanLedger"},
                 {"clanLedger", dense({object({{"nick", "ann"}, {"amount", 30}})})},
                 {"clanMembers", dense({object({{"id", 2}, {"nick", "bob"}})})}}),
         179,
         {"clanLedger", "clanMembers"},
         [](EventData const& d) {
             auto ledger = at<AmfLongMap<ClanLedgerRecord>>(d, "clanLedger");
             ASSERT_EQ(ledger.size(), 1u);
             EXPECT_EQ(ledger.at(0).get<"amount">(), 30);
             // Again keyed by position: the member with id 2 is at 0.
             auto members = at<AmfLongMap<BaseUser>>(d, "clanMembers");
             ASSERT_EQ(members.size(), 1u);
             EXPECT_EQ(members.at(0).get<"nick">(), "bob");
         }},
        {136,
         &make<ClanSendExactionReply>,
         object({{"cmd", "sendClanExaction"}, {"seq", 41}, {"status", false}}),
         174,
         {"seq", "status"},
         seqStatus(false)},
        {152,
         &make<AssaultReply>,
         object({{"cmd", "assault"},
                 {"seq", 41},
                 {"status", false},
                 {"assaults", dense({object({{"assaultId", 6}, {"restricted", "level"}})})}}),
         202,
         {"assaults", "seq"},
         [](EventData const& d) {
             // The message says status false, but the payload of this type has no status key. The
             // comparison of keys would fail if one appeared.
             EXPECT_EQ(at<int>(d, "seq"), 41);
             auto assaults = at<AmfLongMap<Assault>>(d, "assaults");
             ASSERT_EQ(assaults.size(), 1u);
             EXPECT_EQ(assaults.at(0).getAssaultId(), 6);
             EXPECT_EQ(assaults.at(0).getRestricted(), "level");
         }},
        {154,
         &make<ComplainReply>,
         object({{"cmd", "complain"}, {"seq", 41}, {"status", true}}),
         212,
         {"seq", "status"},
         seqStatus(true)},
        // No "status" on the wire: the event's general status is true, the
        // reply's own field reads false, and the payload carries the field.
        {156,
         &make<FightListReply>,
         object({{"cmd", "fightList"},
                 {"seq", 41},
                 {"fights", object({{"f7", object({{"id", "f7"}, {"level", 9}})}})}}),
         197,
         {"fights", "seq", "status"},
         [](EventData const& d) {
             EXPECT_EQ(at<int>(d, "seq"), 41);
             EXPECT_FALSE(at<bool>(d, "status"));
             // Fights have text ids such as "f7", hence the map with string keys instead of the
             // one with number keys.
             auto fights = at<AmfMap<AreaFight>>(d, "fights");
             ASSERT_EQ(fights.count("f7"), 1u);
             EXPECT_EQ(fights.at("f7").get<"level">(), 9);
         }},
        {159,
         &make<AuctionQueryReply>,
         object({{"cmd", "auctionQuery"},
                 {"seq", 41},
                 {"overflow", true},
                 {"lots", dense({object({{"id", 9}, {"price", 100}})})}}),
         204,
         {"lots", "overflow", "seq"},
         [](EventData const& d) {
             EXPECT_EQ(at<int>(d, "seq"), 41);
             // The overflow flag is passed on beside the lots, and status is not among this
             // payload's keys.
             EXPECT_TRUE(at<bool>(d, "overflow"));
             auto lots = at<AmfLongMap<Lot>>(d, "lots");
             ASSERT_EQ(lots.size(), 1u);
             EXPECT_EQ(lots.at(0).getPrice(), 100);
         }},
        {160,
         &make<AuctionCmdReply>,
         object({{"cmd", "auctionBid"}, {"seq", 41}}),
         203,
         {"seq"},
         [](EventData const& d) { EXPECT_EQ(at<int>(d, "seq"), 41); }},
        {164,
         &make<UserPubDataReply>,
         object({{"cmd", "getUserPubData"}, {"seq", 41}, {"id", 5}, {"nick", "bob"}}),
         214,
         {"seq", "status", "user"},
         [seqStatus](EventData const& d) {
             // The id and the nick lie at the top level of the message; the payload gathers them
             // into one user object.
             seqStatus(true)(d);
             auto user = at<BaseUser>(d, "user");
             EXPECT_EQ(user.get<"id">(), 5);
             EXPECT_EQ(user.get<"nick">(), "bob");
         }},
        {181,
         &make<ProcessResultsEvent>,
         object({{"evt", "processResults"}, {"type", "fight"}, {"exp", 120}}),
         123,
         {"data"},
         [](EventData const& d) {
             // The fields of the event travel together as one object under "data". Its type is the
             // text "fight", unrelated to the event's type number 181.
             auto data = at<ProcessResultsData>(d, "data");
             EXPECT_EQ(data.get<"type">(), "fight");
             EXPECT_EQ(data.get<"exp">(), 120);
         }},
        {185,
         &make<BonusInfoEvent>,
         object({{"evt", "bonusInfo"}, {"type", "vip"}, {"noMoney", true}}),
         207,
         {"noMoney", "type"},
         [](EventData const& d) {
             // Unlike the row above, this event passes its two fields on separately.
             EXPECT_EQ(at<std::string>(d, "type"), "vip");
             EXPECT_TRUE(at<bool>(d, "noMoney"));
         }},
        {189,
         &make<SkinReply>,
         object({{"cmd", "skin"}, {"seq", 41}, {"items", object({{"cap", 3}})}}),
         205,
         {"items", "seq", "status"},
         [seqStatus](EventData const& d) {
             seqStatus(true)(d);
             // The items are keyed by text, with plain numbers as values.
             EXPECT_EQ(at<AmfMap<int>>(d, "items"), (AmfMap<int>{{"cap", 3}}));
         }},
        {193,
         &make<ImproveFarmPointReply>,
         object({{"cmd", "improveFarmPoint"}, {"seq", 41}, {"status", true}}),
         208,
         {"seq", "status"},
         seqStatus(true)},
        {194,
         &make<SetNetOnFarmPointReply>,
         object({{"cmd", "setNetOnFarmPoint"}, {"seq", 41}, {"status", false}}),
         209,
         {"seq", "status"},
         seqStatus(false)},
        {195,
         &make<WaterFarmPointReply>,
         object({{"cmd", "waterFarmPoint"}, {"seq", 41}, {"status", true}}),
         210,
         {"seq", "status"},
         seqStatus(true)},
        {200,
         &make<UseItemReply>,
         object({{"cmd", "useItem"}, {"seq", 41}, {"status", false}}),
         206,
         {"seq", "status"},
         seqStatus(false)},
    };
}

// Both ways into the player are used by the tests: a direct call of onMessage, and an event
// scheduled on the shared bus.
class UserRepliesTest : public testing::Test {
protected:
    void SetUp() override {
        Model::sharedInstance()->clear();
        user = std::make_unique<UserVO>();
    }
    void TearDown() override {
        // The player goes before the bus is cleared, and the next test makes a new one.
        user.reset();
        Model::sharedInstance()->clear();
    }

    // Template id by item id of the area's items.
    std::map<std::string, int> areaItems() {
        // Copied into a plain std::map, so that a whole area can be compared at once and a failed
        // check prints both sides.
        std::map<std::string, int> items;
        for (auto const& [id, item] : user->getAreaItems().getItems())
            items[id] = item.getItemTplId();
        return items;
    }

    // The same shape serves for items put in place before a test acts and for items listed in a
    // message.
    static Amf item(std::string const& id, int tplId) {
        return object({{"id", id}, {"itemTplId", tplId}});
    }

    std::unique_ptr<UserVO> user;
    // Listens to the whole set of codes and not just the expected one, so a message that raised a
    // second code from the set would show up in drain().
    Heard heard{kCodes};
};

// One player takes the rows one after another, and each drain() covers a single row.
TEST_F(UserRepliesTest, EachTypeRaisesItsCodeWithItsPayload) {
    for (Row const& row : rows()) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        std::shared_ptr<BaseEvent> event = row.make(row.message);
        // Checks that the class gives itself the expected type number. The rest of the row would
        // mean nothing if the message were handled as another type.
        ASSERT_EQ(event->getType(), row.type);
        user->onMessage(event);
        // Exactly one code per message. Being an ASSERT, it also guarantees that a payload exists
        // before front() reads it.
        ASSERT_EQ(heard.drain(), (std::vector<int>{row.code}));
        EventData const& payload = heard.payloads.front();
        EXPECT_EQ(keysOf(payload), row.keys);
        // Calling an empty std::function throws, so the rows without a checker are skipped.
        if (row.check) row.check(payload);
    }
}

// A plain event with a forwarded type number, or an event of another class
// relabelled: not passed on, the area's items untouched.
TEST_F(UserRepliesTest, AnEventNotOfItsTypesClassDoesNothing) {
    // Item i1 is placed because the item rows would each disturb it if they were acted on: the
    // list carries no items and would empty the area, the item event would overwrite i1, and the
    // drop would remove it.
    user->getAreaItems().setItems(AmfMap<ItemData>(object({{"i1", item("i1", 5)}})));
    for (Row const& row : rows()) {
        // The number says one of the forwarded types while the object is not of that type's class.
        // The player must look at the class as well as the number before it reads any field.
        user->onMessage(BaseEvent::construct(row.message, BaseEvent::Type{row.type}));
        EXPECT_EQ(heard.drain(), (std::vector<int>{})) << "type " << row.type;
    }
    // A real event of a related kind, with an id that does lie in the area. Relabelled as an area
    // drop it would remove i1 if the type number alone were believed.
    auto dropOfMine = std::make_shared<ItemDrop>(object({{"evt", "itemDrop"}, {"id", "i1"}}));
    dropOfMine->setType(AreaItemDrop::kType);
    user->onMessage(dropOfMine);
    auto dead = std::make_shared<AreaBotsDead>(object({{"evt", "areaBotsDead"}}));
    // Taken for an item list, this event would replace the area's items.
    dead->setType(AreaItems::kType);
    user->onMessage(dead);
    EXPECT_EQ(heard.drain(), (std::vector<int>{}));
    // Nothing raised and i1 still at template 5: the area came through each of the mislabelled
    // events unchanged.
    EXPECT_EQ(areaItems(), (std::map<std::string, int>{{"i1", 5}}));
}

// Both description replies replace the clan's text before their event, an
// empty text too; the clan's other fields stay.
TEST_F(UserRepliesTest, TheClanDescriptionRepliesKeepTheTextBeforeTheirEvent) {
    // The id and the title are set first, so the steps can show that a new description does not
    // replace the clan as a whole.
    ClanType clan(object({{"id", 17}, {"title", "Oaks"}}));
    user->getClan().setClan(clan);
    // Differs from each text in the steps, the empty one included, so a listener that was never
    // called cannot pass.
    std::string seenAtEvent = "unset";
    // Runs a callback at the moment an event is delivered. Checking after drain() would show the
    // final state but not whether it was in place before the event went out.
    struct Peek : EventListener {
        std::function<void()> seen;
        void onEvent(Evt, EventDispatcher*, EventData const&) override { seen(); }
    } peek;
    peek.seen = [&] { seenAtEvent = user->getClan().getDescription(); };
    // Both codes are watched, since the steps alternate between the get reply (178) and the set
    // reply (177).
    Model::sharedInstance()->addEventListener(static_cast<Evt>(177), &peek);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(178), &peek);

    // The steps build on each other: each text must replace the one before. The last message has
    // no description at all, so "Only oaks" has to give way to an empty text.
    struct Step {
        std::shared_ptr<BaseEvent> event;
        int code;
        std::string text;
    } const steps[] = {
        {make<ClanGetDescriptionReply>(
             object({{"cmd", "getClanDescription"}, {"clanDescription", "Дуб и клён"}})),
         178, "Дуб и клён"},
        {make<ClanSetDescriptionReply>(
             object({{"cmd", "setClanDescription"}, {"clanDescription", "Only oaks"}})),
         177, "Only oaks"},
        {make<ClanGetDescriptionReply>(object({{"cmd", "getClanDescription"}})), 178, ""},
    };
    for (Step const& step : steps) {
        // Goes in through the bus: the reply is wrapped as "evt" in event 18, which the player
        // listens for. The single drain() then delivers both this event and the code that the
        // player raises in answer.
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18), {{"evt", step.event}});
        EXPECT_EQ(heard.drain(), (std::vector<int>{step.code}));
        // The listener saw the new text, so it was stored before the event and not after.
        EXPECT_EQ(seenAtEvent, step.text);
        EXPECT_EQ(user->getClan().getDescription(), step.text);
        EXPECT_EQ(user->getClan().getId(), 17);
    }
    // The bus holds a pointer to a local object, so the listener is taken off before that object
    // goes out of scope.
    Model::sharedInstance()->removeEventListener(static_cast<Evt>(177), &peek);
    Model::sharedInstance()->removeEventListener(static_cast<Evt>(178), &peek);
}

// The list replaces what lay there, an item event adds or overwrites by id
// (through the bus here), a drop removes; each raises its code after the change.
TEST_F(UserRepliesTest, TheAreaItemEventsKeepTheAreasItems) {
    // An item that the coming list does not name. It must be gone afterwards, which tells
    // replacing from merging.
    user->getAreaItems().setItems(AmfMap<ItemData>(object({{"old", item("old", 1)}})));
    std::map<std::string, int> seenAtEvent;
    struct Peek : EventListener {
        std::function<void()> seen;
        void onEvent(Evt, EventDispatcher*, EventData const&) override { seen(); }
    } peek;
    // Reads the area while code 282 is being delivered, to prove that the new list is already in
    // place at that point.
    peek.seen = [&] { seenAtEvent = areaItems(); };
    Model::sharedInstance()->addEventListener(static_cast<Evt>(282), &peek);

    Amf list(Amf::TypeArray);
    list["i1"] = item("i1", 5);
    list["i2"] = item("i2", 6);
    // The list is handed to onMessage directly, while the single item events below travel over the
    // bus.
    user->onMessage(make<AreaItems>(object({{"evt", "areaItems"}, {"items", list}})));
    EXPECT_EQ(heard.drain(), (std::vector<int>{282}));
    std::map<std::string, int> const listed{{"i1", 5}, {"i2", 6}};
    EXPECT_EQ(seenAtEvent, listed);
    EXPECT_EQ(areaItems(), listed);

    // Each step gives the whole area after it, not just the change. Item i1 goes from template 5
    // to 8, i3 is added, i2 is removed, and the drop of i9 leaves i1 and i3 as they were.
    struct Step {
        std::shared_ptr<BaseEvent> event;
        int code;
        std::map<std::string, int> items;
    } const steps[] = {
        {make<AreaItemInfo>(object({{"evt", "areaItemInfo"}, {"id", "i1"}, {"itemTplId", 8}})),
         283,
         {{"i1", 8}, {"i2", 6}}},
        {make<AreaItemInfo>(object({{"evt", "areaItemInfo"}, {"id", "i3"}, {"itemTplId", 9}})),
         283,
         {{"i1", 8}, {"i2", 6}, {"i3", 9}}},
        {make<AreaItemDrop>(object({{"evt", "areaItemDrop"}, {"id", "i2"}})),
         284,
         {{"i1", 8}, {"i3", 9}}},
        // An id not lying there: still raised, nothing removed.
        {make<AreaItemDrop>(object({{"evt", "areaItemDrop"}, {"id", "i9"}})),
         284,
         {{"i1", 8}, {"i3", 9}}},
    };
    for (Step const& step : steps) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(18), {{"evt", step.event}});
        // One code per step, even for the drop that removes nothing, so a window hears of it
        // either way.
        EXPECT_EQ(heard.drain(), (std::vector<int>{step.code}));
        EXPECT_EQ(areaItems(), step.items);
    }
}

} // namespace
