// The best items proposed for an empty slot and the best enchants for an
// item: groups by level, the obtainable group with the one above it, the
// first slot deciding whose slot it is, an upgrade whose source is as high
// as its result left out, enchants of the top level only; the slot caches
// until the reset.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "templates/TemplateRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

// Builds the keyed map that the world's setters take: each row goes under the decimal text of its
// id. A row without the key is numbered from 1, and the counter moves only for such rows. Two rows
// with the same number leave just the later one.
Amf table(std::initializer_list<Amf> rows, char const* key = "id") {
    Amf result(Amf::TypeArray);
    int index = 0;
    for (Amf const& row : rows) {
        int const id = row.isset(key) ? static_cast<int>(row[key]) : ++index;
        result[std::to_string(id)] = row;
    }
    return result;
}

// Keeps the order of the list, so comparing with a vector checks the ranking as well as the
// contents.
std::vector<int> ids(std::vector<ItemButtonsData> const& list) {
    std::vector<int> out;
    for (ItemButtonsData const& entry : list) out.push_back(entry.itemTplId);
    return out;
}

class BestItemsTest : public testing::Test {
protected:
    void SetUp() override {
        // The world is one shared instance, so tables set by an earlier test would otherwise still
        // be there.
        templates_test::resetWorldTables();
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"slotMask", object({{"rightHand", 999}})}, {"moneyType", object({{"real", 2}})}})));
        world.setSlots(AmfLongMap<Slot>(
            table({object({{"id", 1}, {"mask", 2}}), object({{"id", 2}, {"mask", 4}}),
                   object({{"id", 3}}), object({{"id", 4}, {"dragonMask", 8}})})));
        world.setItemTpls(AmfLongMap<ItemTpl>(table({
            // Slot 1: a tradable level 10, a recommended level 12 nobody sells.
            object({{"id", 10}, {"level", 10}, {"slotId", 1}, {"tradable", true}}),
            object({{"id", 11}, {"level", 10}, {"slotId", 1}}),
            object({{"id", 12}, {"level", 12}, {"slotId", 1}}),
            object({{"id", 13}, {"level", 30}, {"slotId", 1}, {"tradable", true}}),
            // Slot 2: 31 is the upgrade of 30, of the same level.
            object({{"id", 30}, {"level", 10}, {"slotId", 2}, {"tradable", true}}),
            object({{"id", 31}, {"level", 10}, {"slotId", 2}, {"tradable", true}}),
            // Enchants of the slot "rune", and their targets.
            object({{"id", 40},
                    {"level", 3},
                    {"enchantSlot", "rune"},
                    {"tradable", true},
                    {"enchantTrendMask", 1}}),
            object({{"id", 41},
                    {"level", 5},
                    {"enchantSlot", "rune"},
                    {"tradable", true},
                    {"enchantTrendMask", 1}}),
            object({{"id", 42}, {"level", 3}, {"enchantSlot", "rune"}, {"tradable", true}}),
            object({{"id", 50}, {"level", 4}}),
            object({{"id", 51}, {"level", 9}, {"trend", 1}}),
        })));
        world.setRecomendedItems(
            AmfLongMap<RecomendedItem>(table({object({{"itemTplId", 12}})}, "")));
        // Both ends of this upgrade are tradable, level 10 and in slot 2, so only this row sets 31
        // apart from 30.
        world.setDoubleHandUpgrades(
            AmfLongMap<DoubleHandUpgrade>(table({object({{"id", 1}, {"from", 30}, {"to", 31}})})));
        world.user().reset("init");
        // Level 20 lies above items 10 and 12 but below item 13, which needs 30.
        world.user().setLevel(20);
    }
    void TearDown() override { templates_test::resetWorldTables(); }

    // Keeps the order of the ids, which matters because the first slot decides the outcome.
    std::vector<Slot const*> slots(std::initializer_list<int> slotIds) {
        std::vector<Slot const*> out;
        for (int id : slotIds) out.push_back(world.getSlotById(id));
        return out;
    }

    World& world = World::sharedInstance();
};

// Item 12 of level 12 is only recommended, so the tradable level 10 group follows it, higher level
// first. Item 11 shares level 10 but is neither tradable nor recommended, and drops out.
TEST_F(BestItemsTest, TheObtainableGroupComesWithTheOneAbove) {
    // 13 is above the player's level; 11 cannot be had at all.
    EXPECT_EQ(ids(world.getBestAmunitionForSlots(slots({1}))), (std::vector<int>{12, 10}));
    ButtonsData const twelve = world.itemCanBeRecomended(12);
    EXPECT_TRUE(twelve.recommended);
    EXPECT_FALSE(twelve.tradable);
    EXPECT_FALSE(static_cast<bool>(world.itemCanBeRecomended(11)));
}

// Slot 1 alone yields items 12 and 10, so the empty results come from the slot placed before it.
TEST_F(BestItemsTest, TheFirstSlotDecidesWhose) {
    EXPECT_TRUE(world.getBestAmunitionForSlots(slots({3, 1})).empty()) << "all masks 0";
    EXPECT_TRUE(world.getBestAmunitionForSlots({}).empty());
    EXPECT_TRUE(world.getBestAmunitionForSlots(slots({4, 1})).empty()) << "a dragon's: no dragon";
}

TEST_F(BestItemsTest, AnUpgradeAsHighAsItsSourceIsLeftOut) {
    EXPECT_EQ(ids(world.getBestAmunitionForSlots(slots({2}))), std::vector<int>{30});
}

// Without a target the highest level wins, which is 41 at level 5. Target 50 of level 4 rules 41
// out, so the top becomes 3, shared by 40 and 42; it has no trend, and the differing masks do not
// matter. Target 51 of level 9 admits level 5 again, and the mask of 41 fits its trend.
TEST_F(BestItemsTest, EnchantsOfTheTopLevel) {
    EXPECT_EQ(ids(world.getBestEnchantsForSlot("rune", 0)), std::vector<int>{41}) << "no target";
    EXPECT_EQ(ids(world.getBestEnchantsForSlot("rune", 50)), (std::vector<int>{40, 42}))
        << "target level 4";
    EXPECT_EQ(ids(world.getBestEnchantsForSlot("rune", 51)), std::vector<int>{41})
        << "trend 1: a mask of 0 does not fit";
    EXPECT_TRUE(world.getBestEnchantsForSlot("none", 50).empty());
}

TEST_F(BestItemsTest, WeakAddAndTheCaches) {
    std::vector<ItemButtonsData> list{{7, {}}};
    ButtonsData inStore;
    inStore.canBuyInStore = true;
    // An id already in the list keeps its entry untouched: the new flags are not merged into it.
    World::weakAdd(list, {7, inStore});
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].buttons.canBuyInStore);

    // This first call fills the cache for slot 2, so it has to come before the table is replaced.
    EXPECT_EQ(world.getItemsBySlotId(2), (std::set<int>{30, 31}));
    // A copy, so the world's own table stays as it was until the setter is called.
    AmfLongMap<ItemTpl> more = world.getItemTpls();
    more[32] = ItemTpl(object({{"id", 32}, {"slotId", 2}}));
    world.setItemTpls(std::move(more));
    EXPECT_EQ(world.getItemsBySlotId(2).size(), 2u) << "kept until the reset";
    // The reset drops the slot cache but keeps the item table, so the next lookup finds 30, 31 and
    // 32.
    world.reset();
    EXPECT_EQ(world.getItemsBySlotId(2).size(), 3u);
}

} // namespace
