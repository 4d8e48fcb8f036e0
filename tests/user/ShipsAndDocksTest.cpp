// The clan's ships and sea dock: time left and the speed-up price, the state
// texts and work reasons, dismantling over an upgrade line (a loop in the
// data ends), skills, and the dock's events with what they queue; the
// crew-invitation rule.
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/TemplateValues.h"
#include "user/UserTestValues.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/ShipDiceEvents.h"
#include "messages/records/ShipRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/TemplateRecords.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

using user_test::table;

// Feeds hand-made records to ships and to the player's dock and checks the values worked out from
// them. Settings and template tables sit in the shared World and are read when a getter is called,
// so a test can swap them and ask the same ship again. The ship tests build a loose ShipVO, while
// the dock tests send events through the player's onMessage, look at the dock it changed and drain
// the codes it queued. Because World and the bus outlive a test, the fixture clears both on the
// way in and on the way out.
constexpr int kIdle = 0, kRepairing = 1, kConstructing = 2, kSailing = 3;
constexpr int kBerth = 500, kSea = 501, kDockArea = 77, kCrewParty = 9;

using Heard = testing_support::HeardEvents;

Amf seaport(Amf extra = Amf()) {
    Amf settings = object({{"dockArea", kDockArea},
                           {"dockStates", object({{"Idle", 0}, {"Constructing", 1}, {"Busy", 2}})},
                           {"shipStates", object({{"Idle", kIdle},
                                                  {"Repairing", kRepairing},
                                                  {"Constructing", kConstructing},
                                                  {"Sailing", kSailing}})},
                           {"speedupPrice", 24},
                           {"defaultAreaTplId", kBerth},
                           {"partyTplId", kCrewParty},
                           {"shipDismantlePercent", 15}});
    // Keys in extra replace those of the same name and the rest stay: {"speedupPrice", 2000000000}
    // changes the 24 alone. The default argument is no array, so nothing is merged then.
    if (extra.isArray())
        for (auto const& [key, value] : extra) settings[key] = value;
    return settings;
}

class ShipsTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        world.setSeaportSettings(SeaportSettings(seaport()));
        world.user().reset("init");
    }
    void TearDown() override {
        Model::sharedInstance()->clear();
        // The world's own player (made by world.user()) would go on hearing
        // the bus in later tests.
        world.reset();
        templates_test::resetWorldTables();
    }

    // By default the ship has template 1, belongs to dock 3 and lies at the berth; extra overrides
    // single fields, so a test names just what it is about.
    static ShipInfoData record(std::string const& id, Amf extra = Amf()) {
        Amf data = object({{"id", id}, {"shipTplId", 1}, {"dockId", 3}, {"areaTplId", kBerth}});
        if (extra.isArray())
            for (auto const& [key, value] : extra) data[key] = value;
        return ShipInfoData(data);
    }
    static ShipVO ship(Amf extra = Amf()) {
        ShipVO result;
        result.deserialize(record("s1", std::move(extra)));
        return result;
    }
    static std::shared_ptr<BaseEvent> event(std::shared_ptr<BaseEvent> e) { return e; }

    World& world = World::sharedInstance();
    // Hears the codes 232 to 243, both ends included. drain() hands them over, and payloads then
    // holds the data of that batch, in the same order.
    Heard heard{Heard::range(232, 243)};
};

TEST_F(ShipsTest, TimeLeftAndSpeedUpPrice) {
    double const now = Morvik::Network::Default::getTime();
    struct Case {
        char const* what;
        double pause, finish, left;
        int price;
    } const cases[] = {
        {"paused: from the pause time, whatever the clock", 1000, 1600, 600, 1},
        {"one hour at 24 a day", 1000, 4600, 3600, 1},
        {"a second more rounds up", 1000, 4601, 3601, 2},
        {"a past finish", 0, now - 100, 0, 0},
    };
    // The price is the time left times the price of a day, divided by 86400 seconds and rounded
    // up: 600 * 24 / 86400 is 0.17 and costs 1, 3600 gives exactly 1, and 3601 already costs 2.
    // With pauseTime 0 the clock is used, and a finish 100 seconds ago gives 0, not a negative
    // time.
    for (Case const& c : cases) {
        ShipVO s = ship(object({{"pauseTime", c.pause}, {"stateFinish", c.finish}}));
        EXPECT_DOUBLE_EQ(s.getRemainingTime(), c.left) << c.what;
        EXPECT_EQ(s.speedUpPrice(), c.price) << c.what;
    }
    // A price that would pass the int range stays at its top.
    world.setSeaportSettings(SeaportSettings(seaport(object({{"speedupPrice", 2000000000}}))));
    // About 1e9 seconds at 2000000000 a day come to some 2.3e13, far past what an int holds.
    ShipVO s = ship(object({{"pauseTime", 1.0}, {"stateFinish", 1e9}}));
    EXPECT_EQ(s.speedUpPrice(), std::numeric_limits<int>::max());
}

TEST_F(ShipsTest, StatesAndTheirTexts) {
    ShipVO atBerth = ship(object({{"state", kIdle}}));
    EXPECT_TRUE(atBerth.getIdle());
    EXPECT_FALSE(atBerth.getBusy());
    EXPECT_EQ(atBerth.getStateToString(), "У причала");
    EXPECT_EQ(atBerth.getStringState(), "Idle");

    ShipVO sailing = ship(object({{"state", kSailing}, {"areaTplId", kSea}}));
    EXPECT_TRUE(sailing.getBusy());
    EXPECT_TRUE(sailing.getSailing());
    EXPECT_EQ(sailing.getStateToString(), "Плывет");
    EXPECT_EQ(sailing.getStateAndAreaToString(), "Плывет\nЛокация: «»") << "unknown area: no title";
    EXPECT_EQ(ship(object({{"state", kRepairing}})).getStateToString(), "Ремонтируется");
    EXPECT_EQ(ship(object({{"state", 42}})).getStateToString(), "Не известно");

    // Settings that name no state: nothing matches, no throw.
    world.setSeaportSettings(SeaportSettings(object({{"defaultAreaTplId", kBerth}})));
    // Busy is not the plain opposite of idle: without a shipStates table both are false for the
    // same ship.
    ShipVO unnamed = ship(object({{"state", kSailing}, {"areaTplId", kSea}}));
    EXPECT_FALSE(unnamed.getIdle());
    EXPECT_FALSE(unnamed.getBusy());
    EXPECT_FALSE(unnamed.getSailing());
    EXPECT_EQ(unnamed.getStateToString(), "Не известно");
}

TEST_F(ShipsTest, WorkReasonsNameTheBerthFirst) {
    // At sea and without rights: the berth comes before the access test.
    ShipVO atSea = ship(object({{"areaTplId", kSea}}));
    // Both conditions fail for this ship, so the reason returned shows which is tested first. The
    // second ship passes the berth test and is left with the missing rights.
    EXPECT_EQ(atSea.getWorkUnavailableReason(), "Корабль не у причала");
    EXPECT_FALSE(atSea.getShipWorkAvailable());
    EXPECT_FALSE(atSea.canBeEquipped());
    ShipVO atBerth = ship();
    EXPECT_EQ(atBerth.getWorkUnavailableReason(), "У вас не достаточно прав");
    EXPECT_FALSE(atBerth.canBeUpgraded());
    EXPECT_FALSE(atSea.canBeSummoned()) << "no access \"shipwright\"";
}

TEST_F(ShipsTest, NextTemplateAndDismantling) {
    // 1 <- 2 <- 3: the line of upgrades; the dismantling of 3 walks back to 1.
    world.setShipTpls(
        AmfLongMap<ShipTpl>(table({object({{"id", 1}}), object({{"id", 2}, {"prevTplId", 1}}),
                                   object({{"id", 3}, {"prevTplId", 2}})})));
    world.setShipIngredients(AmfLongMap<ShipIngredient>(
        table({object({{"id", 1}, {"shipTplId", 1}, {"itemTplId", 50}, {"amount", 3}}),
               object({{"id", 2}, {"shipTplId", 2}, {"itemTplId", 50}, {"amount", 3}}),
               object({{"id", 3}, {"shipTplId", 3}, {"itemTplId", 60}, {"amount", 100}})})));
    ShipVO first = ship();
    // Found by searching for the template whose prevTplId is this ship's own: 2 names 1. A top
    // template gives 0, while a ship with no template gives -1.
    EXPECT_EQ(first.getNextShipTplId(), 2);
    ShipVO last = ship(object({{"shipTplId", 3}}));
    EXPECT_EQ(last.getNextShipTplId(), 0) << "nothing names 3 as its predecessor";
    EXPECT_EQ(ShipVO().getNextShipTplId(), -1);

    // 15 % of 100 in single precision lies above 15: 16. The chain 2 -> 1
    // adds two rounded shares of 3: 1 + 1 at 15 %.
    AmfLongMap<int> got = last.getResourcesForDismantle();
    EXPECT_EQ(got[60], 16);
    // Each template's share is rounded up before it is added: 3 * 0.15 is 0.45 and counts as 1,
    // twice. Rounding the sum of 0.9 once would give 1.
    EXPECT_EQ(got[50], 2);

    world.setSeaportSettings(SeaportSettings(seaport(object({{"shipDismantlePercent", 50}}))));
    EXPECT_EQ(first.getResourcesForDismantle()[50], 2) << "1.5 rounds up";
    ShipVO second = ship(object({{"shipTplId", 2}}));
    EXPECT_EQ(second.getResourcesForDismantle()[50], 4) << "two templates of 3 each";

    // A loop in "prevTplId" ends at the first template seen again.
    world.setShipTpls(AmfLongMap<ShipTpl>(
        table({object({{"id", 1}, {"prevTplId", 2}}), object({{"id", 2}, {"prevTplId", 1}})})));
    // Template 1 gives 2 and its predecessor 2 gives 2; the next step would be 1 again, so the
    // walk stops at 4.
    EXPECT_EQ(first.getResourcesForDismantle()[50], 4);

    // A huge amount stays within the int range.
    world.setShipIngredients(AmfLongMap<ShipIngredient>(
        table({object({{"id", 1}, {"shipTplId", 1}, {"itemTplId", 50}, {"amount", 2000000000}}),
               object({{"id", 2}, {"shipTplId", 2}, {"itemTplId", 50}, {"amount", 2000000000}})})));
    world.setSeaportSettings(SeaportSettings(seaport(object({{"shipDismantlePercent", 100}}))));
    // The looped table still stands, so both templates count: 2000000000 twice is 4e9, and the sum
    // is held at the top of int instead of wrapping.
    EXPECT_EQ(first.getResourcesForDismantle()[50], std::numeric_limits<int>::max());
}

TEST_F(ShipsTest, SkillsRepairsAndFit) {
    // With no template the getters fall back instead of failing. The team size falls back to 1,
    // the durability and the price to 0.
    EXPECT_EQ(ShipVO().getMaxTeamSize(), 1) << "no template";
    EXPECT_EQ(ShipVO().getMaxDurability(), 0);
    EXPECT_EQ(ShipVO().getRepairPrice(), 0);

    world.setShipTpls(AmfLongMap<ShipTpl>(
        table({object({{"id", 1},
                       {"kind", 4},
                       {"repairPrice", 1000000},
                       {"repairDuration", 2.5},
                       {"skills", object({{"maxDurability", 10000.9}, {"maxTeamSize", 6.0}})}})})));
    world.setShipKinds(
        AmfLongMap<ShipKind>(table({object({{"id", 4}, {"sectionsCnt", 3}, {"slotsMask", 6}})})));
    Amf items(Amf::TypeArray);
    items["70"] = object({{"id", 70}, {"slotId", 1}, {"skills", object({{"maxTeamSize", 2.0}})}});
    items["71"] = object({{"id", 71}, {"slotId", 2}, {"skills", object({{"rapidity", 5.0}})}});
    world.setItemTpls(AmfLongMap<ItemTpl>(items));
    // The masks decide isItemFitByTrend(): a slot fits if its shipMask shares a bit with the
    // kind's slotsMask. 2 & 6 is 2, so item 70 fits; 8 & 6 is 0, so item 71 does not.
    world.setSlots(AmfLongMap<Slot>(
        table({object({{"id", 1}, {"shipMask", 2}}), object({{"id", 2}, {"shipMask", 8}})})));

    ShipVO s = ship(object({{"durability", 9000}}));
    // Worn items count; one in the hold does not; a buff adds its item's skills.
    s.onItemInfo(std::make_shared<ItemInfo>(
        object({{"id", "i1"}, {"itemTplId", 70}, {"place", object({{"slots", 1}})}})));
    s.onItemInfo(std::make_shared<ItemInfo>(
        object({{"id", "i2"}, {"itemTplId", 70}, {"place", object({{"holder", 1}})}})));
    EXPECT_EQ(s.getItems().size(), 2u);
    s.onItemInfo(std::make_shared<ItemInfo>(
        object({{"id", "i2"}, {"itemTplId", 70}, {"place", object({{"holder", 2}})}})));
    EXPECT_EQ(s.getItems().size(), 2u) << "a second info updates in place";
    s.onAddBuff(BuffData(object({{"id", 5}, {"itemTplId", 71}})));
    // 6 from the template and 2 from the worn i1. The item in the hold has the same template and
    // would make it 10 if it counted.
    EXPECT_EQ(s.getMaxTeamSize(), 8);
    EXPECT_EQ(s.getRapidity(), 5);
    EXPECT_EQ(s.getMaxDurability(), 10000) << "truncated";
    // The missing durability times the template's price: (10000 - 9000) * 1000000. The duration is
    // scaled by 1000, from 2.5 to 2500.
    EXPECT_EQ(s.getRepairPrice(), 1000000000);
    EXPECT_DOUBLE_EQ(s.getRepairDuration(), 2500);
    // The missing durability, 2000010000, still fits an int; its product with 1000000 does not,
    // and that is what has to be capped.
    s.setDurability(-2000000000);
    EXPECT_EQ(s.getRepairPrice(), std::numeric_limits<int>::max()) << "saturated";
    // Buffs are dropped by their own id, 5, not by their item template, 71.
    s.onDropBuff(5);
    EXPECT_EQ(s.getRapidity(), 0);

    EXPECT_EQ(s.getSizeInDock(), 3);
    EXPECT_TRUE(s.isItemFitByTrend(70)) << "mask 2 against 6";
    EXPECT_FALSE(s.isItemFitByTrend(71)) << "mask 8 against 6";
    EXPECT_FALSE(s.isItemFitByTrend(99)) << "no template";
}

TEST_F(ShipsTest, InvitationsAreAvailableByAreaLinks) {
    world.user().setArea(10);
    // The one link leads from 20 to the player's area 10, so an invitation in 20 is available and
    // one in 21, which no link mentions, is not.
    world.setAndReInitAreaLinks(
        AmfLongMap<AreaLink>(table({object({{"id", 1}, {"fromId", 20}, {"toId", 10}})})));
    Amf data = object({{"shipId", "x"}, {"areaId", 20}, {"title", "Ладья"}});
    EXPECT_TRUE(ShipInviteVO(ShipInviteData(data)).getAvailable());
    data["areaId"] = 21;
    EXPECT_FALSE(ShipInviteVO(ShipInviteData(data)).getAvailable());
    EXPECT_EQ(ShipInviteVO(ShipInviteData(data)).get<3>(), "Ладья");
}

class DocksTest : public ShipsTest {
protected:
    // Asked for anew on each use, because a reset of the player replaces the dock and a kept
    // reference would point at the old one.
    DockVO& dock() { return world.user().getDock(); }
    // Turns a message into the record class that its "evt" names and hands it to the player. A
    // name without a line here fails the ASSERT, which leaves this helper but not the calling
    // test, so a newly tested event needs its own line.
    void apply(Amf message) {
        std::shared_ptr<BaseEvent> e;
        std::string const name = message["evt"];
        if (name == "dockInfo") e = std::make_shared<DockInfo>(message);
        if (name == "dockStateChanged") e = std::make_shared<DockStateChanged>(message);
        if (name == "shipStateChanged") e = std::make_shared<ShipStateChanged>(message);
        if (name == "shipInfo") e = std::make_shared<ShipInfo>(message);
        if (name == "shipDrop") e = std::make_shared<ShipDrop>(message);
        if (name == "shipsDetected") e = std::make_shared<ShipsDetected>(message);
        if (name == "shipsDisappeared") e = std::make_shared<ShipsDisappeared>(message);
        if (name == "shipInvite") e = std::make_shared<ShipInvite>(message);
        if (name == "shipInviteExpired") e = std::make_shared<ShipInviteExpired>(message);
        if (name == "shipInviteDeclined") e = std::make_shared<ShipInviteDeclined>(message);
        if (name == "addShipBuff") e = std::make_shared<AddShipBuff>(message);
        if (name == "dropShipBuff") e = std::make_shared<DropShipBuff>(message);
        ASSERT_TRUE(e) << name;
        // Through the player's door, as the server's events come.
        world.user().onMessage(e);
    }
    // Puts s1 into dock 3 in the given state. The dockInfo itself queues 232, so tests that look
    // at later codes drain first.
    void dockWithShip(int state) {
        Amf ships(Amf::TypeArray);
        ships["s1"] = object({{"id", "s1"}, {"shipTplId", 1}, {"state", state}});
        apply(object({{"evt", "dockInfo"}, {"id", 3}, {"dockTplId", 2}, {"ships", ships}}));
    }
};

TEST_F(DocksTest, DockInfoReplacesTheShips) {
    dockWithShip(kIdle);
    EXPECT_EQ(heard.drain(), std::vector<int>{232});
    EXPECT_EQ(dock().getId(), 3);
    EXPECT_EQ(world.user().getDockId(), 3);
    ASSERT_NE(dock().getShipById("s1"), nullptr);
    apply(object({{"evt", "dockInfo"}, {"id", 3}}));
    EXPECT_TRUE(dock().getShips().empty()) << "no \"ships\": none";
    EXPECT_EQ(heard.drain(), std::vector<int>{232});

    // A reset gives a new empty dock.
    dockWithShip(kIdle);
    world.user().reset("reset");
    EXPECT_EQ(dock().getId(), 0);
    EXPECT_TRUE(dock().getShips().empty());
}

TEST_F(DocksTest, ShipStateChangesQueueArrival) {
    dockWithShip(kSailing);
    heard.drain();
    apply(object({{"evt", "shipStateChanged"}, {"id", "nope"}, {"state", kIdle}}));
    EXPECT_TRUE(heard.drain().empty()) << "an unknown ship: nothing";

    struct Case {
        int to;
        bool arrival;
    } const cases[] = {{kIdle, true}, {kSailing, false}, {kRepairing, true}, {kIdle, false}};
    // The rows form one chain that starts from sailing. Arrival means leaving the sailing state:
    // sailing to idle and sailing to repairing count, idle to sailing and repairing to idle do
    // not.
    for (Case const& c : cases) {
        apply(object(
            {{"evt", "shipStateChanged"}, {"id", "s1"}, {"state", c.to}, {"durability", 7}}));
        ASSERT_EQ(heard.drain(), std::vector<int>{235});
        EXPECT_EQ(getEventData<bool>(heard.payloads[0], "arrival", !c.arrival), c.arrival) << c.to;
        EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "shipId", ""), "s1");
    }
    EXPECT_EQ(dock().getShipById("s1")->getDurability(), 7);
}

TEST_F(DocksTest, DropsSightingsInvitesAndBuffs) {
    dockWithShip(kIdle);
    heard.drain();
    apply(object({{"evt", "shipDrop"}, {"shipId", "ghost"}}));
    ASSERT_EQ(heard.drain(), std::vector<int>{236}) << "queued even for an unknown ship";
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "shipId", ""), "ghost");

    Amf seen(Amf::TypeArray);
    seen["0"] = object({{"id", 11}, {"kind", 1}, {"cargoLoaded", 5}});
    seen["1"] = object({{"id", 12}, {"kind", 2}});
    apply(object({{"evt", "shipsDetected"}, {"ships", seen}}));
    // The second sighting lists both ships again, 11 with new data. The entry is replaced by id,
    // and 239 is raised for each message, not for each ship.
    seen["0"] = object({{"id", 11}, {"kind", 3}, {"cargoLoaded", 6}});
    apply(object({{"evt", "shipsDetected"}, {"ships", seen}}));
    EXPECT_EQ(dock().getShipsInSight().at(11).getKind(), 3) << "replaced";
    // "ids" is read by its keys: 12 goes, 11 (only a value) stays.
    Amf ids(Amf::TypeArray);
    ids["12"] = 11;
    apply(object({{"evt", "shipsDisappeared"}, {"ids", ids}}));
    EXPECT_EQ(dock().getShipsInSight().size(), 1u);
    EXPECT_EQ(dock().getShipsInSight().count(11), 1u);
    EXPECT_EQ(heard.drain(), (std::vector<int>{239, 239, 240}));

    apply(object({{"evt", "shipInvite"}, {"shipId", "x"}, {"areaId", 4}, {"title", "Бриг"}}));
    ASSERT_NE(dock().getInviteByShipId("x"), nullptr);
    apply(object({{"evt", "shipInviteExpired"}, {"shipId", "x"}, {"title", "Бриг"}}));
    EXPECT_EQ(dock().getInviteByShipId("x"), nullptr);
    // No invitation from y is stored, and the decline still raises 241. New, expired and declined
    // invitations share that code; the keys in the payload tell them apart.
    apply(object({{"evt", "shipInviteDeclined"}, {"shipId", "y"}, {"nick", "Ян"}}));
    ASSERT_EQ(heard.drain(), (std::vector<int>{241, 241, 241}));
    EXPECT_NE(findEventData<ShipInviteData>(heard.payloads[0], "inviteData"), nullptr);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "inviteExpiredShipId", ""), "x");
    EXPECT_EQ(getEventData<std::string>(heard.payloads[1], "title", ""), "Бриг");
    EXPECT_EQ(getEventData<std::string>(heard.payloads[2], "inviteDeclinedNick", ""), "Ян");

    apply(object({{"evt", "addShipBuff"}, {"shipId", "s1"}, {"id", 8}, {"itemTplId", 1}}));
    apply(object({{"evt", "addShipBuff"}, {"shipId", "ghost"}, {"id", 9}}));
    EXPECT_EQ(dock().getShipById("s1")->getBuffs().count(8), 1u);
    apply(object({{"evt", "dropShipBuff"}, {"shipId", "s1"}, {"id", 8}}));
    EXPECT_TRUE(dock().getShipById("s1")->getBuffs().empty());
    ASSERT_EQ(heard.drain(), (std::vector<int>{242, 243})) << "the unknown ship's buff: nothing";
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "buffId", 0), 8);
    EXPECT_EQ(getEventData<int>(heard.payloads[1], "buffId", 0), 8);
}

TEST_F(DocksTest, DockTimes) {
    dockWithShip(kIdle);
    dock().getShipById("s1")->setPauseTime(100);
    dock().getShipById("s1")->setStateFinish(160);
    double const now = Morvik::Network::Default::getTime();
    struct Case {
        int state;
        std::string parked;
        double left;
    } const cases[] = {{0, "s1", 0}, {1, "", 50}, {2, "s1", 60}, {2, "ghost", 0}, {7, "s1", 0}};
    // The state picks the source of the time. Idle gives 0, Constructing the dock's own finish (50
    // seconds from now), and Busy the time of the parked ship: 160 - 100 = 60 for the paused s1, 0
    // if that ship is not in the dock. State 7 is in no table and gives 0.
    for (Case const& c : cases) {
        apply(object({{"evt", "dockStateChanged"},
                      {"state", c.state},
                      {"stateFinish", now + 50},
                      {"parkedShipId", c.parked}}));
        EXPECT_NEAR(dock().getRemainingTime(), c.left, 1e-6) << c.state << " " << c.parked;
    }
    // The last row left the dock in state 7, so a state that the settings do not name still counts
    // as busy.
    EXPECT_TRUE(dock().getBusy());
}

TEST_F(DocksTest, InviteOnBoardNeedsALeaderWithRoom) {
    world.setPartyTpls(
        AmfLongMap<PartyTpl>(table({object({{"id", kCrewParty}, {"maxUserCnt", 2}})})));
    dockWithShip(kIdle);
    UserVO& me = world.user();
    me.setNick("Капитан");
    PartyVO& party = me.getParty();
    // The party is tied to the ship by id: the party's id is the ship's, s1, and its template is
    // the partyTplId of the settings. The player is recognised among the members by nick.
    party.setId("s1");
    party.setTplId(kCrewParty);
    BaseUser leader(object({{"nick", "Капитан"}, {"leader", true}}));
    BaseUser other(object({{"nick", "Юнга"}, {"leader", false}}));
    party.setMembers({leader});
    EXPECT_TRUE(dock().canInviteOnBoard());

    party.setMembers({other, leader});
    EXPECT_FALSE(dock().canInviteOnBoard()) << "full";
    party.setMembers({BaseUser(object({{"nick", "Юнга"}, {"leader", true}}))});
    EXPECT_FALSE(dock().canInviteOnBoard()) << "not the leader";
    // Back to the party that passed above, so the ship's state is the one thing that differs.
    party.setMembers({leader});
    dock().getShipById("s1")->setState(kSailing);
    EXPECT_FALSE(dock().canInviteOnBoard()) << "the ship is busy";
}

} // namespace
