// The player's worn slots (the 25 standard slots, created by the first
// server message, filled from the bag) and the looks the barber changes:
// putting a look on, the price and the change request between two looks.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/UserLooks.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/UserSlots.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>

using core::Amf;
using testing_support::object;

namespace {

// The position of a name sets its mask in these tests: counting from 100, "brace" gets 102, "boot"
// 103 and the last, "neck", 123. The checks name those numbers directly, so a name inserted or
// moved here shifts them.
char const* const kNames[] = {"ring1",     "ring2",     "brace",    "boot",   "glove",  "shoulder",
                              "head",      "bag1",      "mech",     "bag2",   "tool",   "leftHand",
                              "rightHand", "morok1",    "belt1",    "morok2", "belt2",  "ear1",
                              "ear2",      "accessory", "trousers", "body",   "amulet", "neck"};

class LooksAndSlotsTest : public testing::Test {
protected:
    // The world tables and the bus model are shared by the whole process, so they are emptied
    // before a test as well as after it.
    void SetUp() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
    }
    // Every standard name but "dual" at 100, 101, ...
    static void slotMasks(Amf extra = Amf()) {
        // Extra entries are written after the standard ones, so one with a standard name replaces
        // that name's number instead of adding a slot.
        Amf masks(Amf::TypeArray);
        int mask = 100;
        for (char const* name : kNames) masks[name] = mask++;
        for (auto const& [name, value] : extra) masks[name] = value;
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(object({{"slotMask", masks}})));
    }
    static void looks() {
        Amf table(Amf::TypeArray);
        // Rows are keyed by the id as text, the form in which the table is then read into a map
        // with integer keys.
        auto look = [&](int id, int group, int cost, int moneyType) {
            table[std::to_string(id)] = object(
                {{"id", id}, {"lookGroupId", group}, {"cost", cost}, {"moneyType", moneyType}});
        };
        // Looks 10 and 12 share group 1, so one can take the other's place; 11 and 13 stand alone
        // in groups 2 and 3. Only 12 is priced in money type 2.
        look(10, 1, 5, 1);
        look(11, 2, 0, 1);
        look(12, 1, 7, 2);
        look(13, 3, 4, 1);
        World::sharedInstance().setLooks(AmfLongMap<Look>(table));
    }
};

TEST_F(LooksAndSlotsTest, TheFirstServerMessageMakesTheStandardSlotsOnly) {
    slotMasks();
    UserVO user;
    EXPECT_TRUE(user.getUserSlots().isEmpty());
    // The content of the message does not matter here, only that it is the first one the player
    // receives.
    std::shared_ptr<BaseEvent> damage =
        BaseEvent::construct(object({{"evt", "damage"}}), BaseEvent::Type{24});
    user.onMessage(damage);
    auto const& slots = user.getUserSlots().getSlots();
    // The 24 named masks and the dual weapon slot make 25. That slot has no entry in the enum, yet
    // it is created and sorts below 100, while the last key is 100 + 23 = 123.
    EXPECT_EQ(slots.size(), 25u);
    EXPECT_EQ(slots.count(UserSlots::DualWeapon), 1u);
    EXPECT_EQ(slots.begin()->first, UserSlots::DualWeapon);
    EXPECT_EQ(slots.rbegin()->first, 123);
    // Only the general reply event that closes every unhandled message.
    EXPECT_EQ(Model::sharedInstance()->queuedEvents(), 1u);
    // A mask without a slot reads as 0, the same answer an empty slot gives.
    EXPECT_EQ(user.getUserSlots().getItemTplIdByMask(999), 0);
}

TEST_F(LooksAndSlotsTest, EqualOrMissingMasksCollapseAndWornItemsFillTheirSlots) {
    // "ring2" shares the mask of "ring1"; "neck" is missing (mask 0).
    Amf masks(Amf::TypeArray);
    // "neck" is last in the list, so skipping it moves no other number: the rest run from 100 to
    // 122. Rewriting "ring2" to 100 then leaves 101 without an owner.
    int mask = 100;
    for (char const* name : kNames)
        if (std::string(name) != "neck") masks[name] = mask++;
    masks["ring2"] = 100;
    World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(object({{"slotMask", masks}})));
    UserSlots slots;
    slots.createUserSlots();
    EXPECT_FALSE(slots.isEmpty());
    // The 23 masks given hold 22 different numbers; the 0 of the missing "neck" and the dual
    // weapon slot bring the count to 24.
    EXPECT_EQ(slots.getSlots().size(), 24u);
    EXPECT_EQ(slots.getSlots().count(0), 1u);

    CpyItemsCL bag;
    // An item counts as worn through "slots" inside its "place", not through having a slot number:
    // "d" names slot 103 and still must not fill it.
    auto item = [](char const* id, int tplId, int slot, int worn) {
        return ItemData(object({{"id", id},
                                {"itemTplId", tplId},
                                {"slot", slot},
                                {"place", object({{"slots", worn}, {"bag", 1}})}}));
    };
    bag.addNewItem(item("a", 5, 102, 1));
    bag.addNewItem(item("b", 6, 102, 1)); // later in bag order: wins
    bag.addNewItem(item("c", 8, 7, 1));
    bag.addNewItem(item("d", 9, 103, 0)); // not worn
    bag.addNewItem(item("e", 4, 555, 1)); // no such slot
    slots.update(bag);
    EXPECT_EQ(slots.getItemTplIdByMask(102), 6);
    EXPECT_EQ(slots.getItemTplIdByMask(103), 0);
    EXPECT_EQ(slots.getSlots().count(101), 0u);
    // Item "c" in slot 7 is what makes this true, as its removal below shows.
    EXPECT_TRUE(slots.hasDualWeapon());
    bag.removeItem("c");
    // The second update has to empty a slot whose item has left the bag, not just write the items
    // it finds.
    slots.update(bag);
    EXPECT_FALSE(slots.hasDualWeapon());
}

TEST_F(LooksAndSlotsTest, AddLookReplacesItsGroupOrAppends) {
    looks();
    UserLooks worn(object({{"looks", object({{"0", 10}, {"1", 11}})}, {"hairColor", 3}}));
    // The changes go to copies, because the untouched looks are needed again as the base for
    // taking a look off.
    UserLooks replaced = worn;
    replaced.addLook(World::sharedInstance().getLookById(12));
    // Look 12 takes the position of 10, its group mate, instead of going to the end, so the order
    // of the list is part of the check.
    EXPECT_EQ(replaced.getLooks(), (std::list<int>{12, 11}));
    EXPECT_EQ(replaced.getHairColor(), 3);
    UserLooks appended = worn;
    appended.addLook(World::sharedInstance().getLookById(13));
    EXPECT_EQ(appended.getLooks(), (std::list<int>{10, 11, 13}));
    EXPECT_TRUE(appended.isLookExist(13));

    // Back from the base looks: the group's look the base wears.
    replaced.removeLook(World::sharedInstance().getLookById(12), worn);
    EXPECT_EQ(replaced.getLooks(), (std::list<int>{10, 11}));

    // Clearing comes last, since the step before still reads these looks as its base. It resets
    // the colours along with the list.
    worn.clear();
    EXPECT_TRUE(worn.getLooks().empty());
    EXPECT_EQ(worn.getHairColor(), 0);
}

TEST_F(LooksAndSlotsTest, PriceAndChangeRequestBetweenLooks) {
    looks();
    Settings settings;
    settings.set<62>(30); // hairColorPrice
    // A skin price is set so that a wrongly charged tint would show in the sums below.
    settings.set<63>(40); // skinTintPrice
    World::sharedInstance().setSettings(std::move(settings));
    World::sharedInstance().setEnums(
        AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));

    Amf const wornData = object({{"looks", object({{"0", 10}, {"1", 11}})}, {"hairColor", 3}});
    UserLooks const worn(wornData);
    // Both money types appear with 0 even when nothing differs, so a caller finds an entry for
    // either one.
    EXPECT_EQ(worn.getPriceDiff(worn), (std::map<int, int>{{1, 0}, {2, 0}}));
    EXPECT_EQ(worn.getDataDiff(wornData).assocSize(), 0);

    Amf const wantedData = object(
        {{"looks", object({{"0", 12}, {"1", 11}, {"2", 13}})}, {"hairColor", 4}, {"skinTint", 0}});
    UserLooks const wanted(wantedData);
    // 12 costs 7 real, 13 costs 4 game, the hair colour 30 game; 11 is worn.
    EXPECT_EQ(worn.getPriceDiff(wanted), (std::map<int, int>{{1, 34}, {2, 7}}));
    Amf const diff = worn.getDataDiff(wantedData);
    // Only the looks and the hair colour go into the request. A wanted skin tint of 0 equals the
    // absent one of the worn looks and is left out.
    EXPECT_EQ(diff.assocSize(), 2);
    EXPECT_EQ(static_cast<int>(diff["looks"]["0"]), 12);
    // The looks in the request are numbered afresh: 13 stood under "2" in the wanted data, but
    // with the worn 11 dropped it moves up to "1".
    EXPECT_EQ(static_cast<int>(diff["looks"]["1"]), 13);
    EXPECT_EQ(static_cast<int>(diff["hairColor"]), 4);
}

} // namespace
