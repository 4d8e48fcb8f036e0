// Item grouping: templates by their kind's group in group order, equal orders
// merged, group 0 and unknown groups as one last key (a strict weak order),
// missing templates and kinds skipped; the packer keeps each id once and
// packs every group.
#include "gui/toolkit/ItemPacking.h"
#include "amf/AmfLongMap.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/ItemClassRecords.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using testing_support::object;

class ItemPackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        World& world = World::sharedInstance();
        // Groups 10 (order 2), 11 (order 1), 12 (order 2: one key with 10).
        world.setItemGroups(AmfLongMap<ItemGroup>(object({
            {"10", object({{"id", 10}, {"order", 2}})},
            {"11", object({{"id", 11}, {"order", 1}})},
            {"12", object({{"id", 12}, {"order", 2}})},
        })));
        // Kind k belongs to group 10, 11, 12, 0 and 99 (no record).
        world.setItemKinds(AmfLongMap<ItemKind>(object({
            {"1", object({{"id", 1}, {"groupId", 10}})},
            {"2", object({{"id", 2}, {"groupId", 11}})},
            {"3", object({{"id", 3}, {"groupId", 12}})},
            {"4", object({{"id", 4}, {"groupId", 0}})},
            {"5", object({{"id", 5}, {"groupId", 99}})},
        })));
        // Template 100 + k has kind k; 106 has a missing kind.
        core::Amf::Map tpls;
        for (int k = 1; k <= 6; ++k)
            tpls[std::to_string(100 + k)] = object({{"id", 100 + k}, {"kindId", k}});
        world.setItemTpls(AmfLongMap<ItemTpl>(core::Amf(tpls)));
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setItemGroups(AmfLongMap<ItemGroup>());
        world.setItemKinds(AmfLongMap<ItemKind>());
        world.setItemTpls(AmfLongMap<ItemTpl>());
    }
};

TEST_F(ItemPackingTest, OrderIsStrictWeakWithUnknownGroupsLast) {
    int const ids[] = {0, 10, 11, 12, 99};
    for (int a : ids) {
        EXPECT_FALSE(ItemGroupIdLess(a, a)) << a;
        for (int b : ids) {
            if (ItemGroupIdLess(a, b)) {
                EXPECT_FALSE(ItemGroupIdLess(b, a)) << a << " " << b;
            }
            for (int c : ids) {
                if (ItemGroupIdLess(a, b) && ItemGroupIdLess(b, c)) {
                    EXPECT_TRUE(ItemGroupIdLess(a, c)) << a << " " << b << " " << c;
                }
            }
        }
    }
    EXPECT_TRUE(ItemGroupIdLess(11, 10));
    EXPECT_TRUE(ItemGroupIdLess(10, 0));
    EXPECT_TRUE(ItemGroupIdLess(12, 99));
    EXPECT_FALSE(ItemGroupIdLess(0, 99));
    EXPECT_FALSE(ItemGroupIdLess(99, 0));
}

TEST_F(ItemPackingTest, GroupItemsByGroupOrder) {
    AmfLongMap<int> items;
    for (int id : {101, 102, 103, 104, 105, 106, 200}) items[id] = 1;
    ItemGroupMap const map = groupItems(items);
    std::vector<std::pair<int, std::vector<int>>> const got(map.begin(), map.end());
    std::vector<std::pair<int, std::vector<int>>> const expected = {
        {11, {102}},
        {10, {101, 103}}, // order 2 twice: one entry, keyed by the group met first
        {0, {104, 105}},  // group 0 and a group without record, last
    };
    EXPECT_EQ(got, expected);
}

TEST_F(ItemPackingTest, PackerKeepsIdsOnceAndPacksEveryGroup) {
    Gui::Item::Packing::ItemGroupPtrToItemTplPtrsPacker packer;
    EXPECT_THROW(packer(std::vector<int>{101}), std::bad_function_call);
    packer.setKeyFunction(Gui::Item::Packing::Detail::getItemGroupPtrByItemTplPtr);
    std::vector<std::pair<int, std::vector<int>>> packed;
    packer.setPackFunction([&](int const& key, std::vector<int> const& ids) {
        packed.emplace_back(key, ids);
        return packed.size() == 1;
    });
    EXPECT_FALSE(packer(std::vector<int>{}));
    EXPECT_TRUE(packer(std::vector<int>{103, 102, 103, 106, 101}));
    std::vector<std::pair<int, std::vector<int>>> const expected = {
        {11, {102}}, {12, {103, 101}}, {0, {106}}};
    EXPECT_EQ(packed, expected) << "every group packed after a true result";
}

} // namespace
