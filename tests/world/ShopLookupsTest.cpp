// The NPC offer index and the shop lookups: the offer a store shows (real
// money first, then the lowest id, invisible ones left out), the global
// store's offer with and without the conditions, an index that outlives its
// table, and the lookups by item over the whole table.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "messages/records/NpcStoreRecords.h"
#include "templates/TemplateRecords.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

using core::Amf;
using testing_support::object;

namespace {

Amf const kHidden = object({{"func", "cond.cfalse"}});

Amf offers(std::initializer_list<Amf> rows) {
    Amf result(Amf::TypeArray);
    for (Amf const& row : rows) result[std::to_string(static_cast<int>(row["id"]))] = row;
    return result;
}

Amf offer(int id, int npcId, int itemTplId, int moneyType, Amf extra = object({})) {
    Amf row =
        object({{"id", id}, {"npcId", npcId}, {"itemTplId", itemTplId}, {"moneyType", moneyType}});
    for (auto const& [key, value] : extra) row[key] = value;
    return row;
}

class ShopLookupsTest : public testing::Test {
protected:
    void SetUp() override {
        templates_test::resetWorldTables();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        world.user().reset("init");
    }
    // The index lives as long as the world; only World::reset empties it.
    void TearDown() override {
        templates_test::resetWorldTables();
        world.restoreFirstState();
    }
    void load(Amf const& table) {
        world.setNpcItems(AmfLongMap<NpcItem>(table));
        world.setNpcItemData();
    }
    static int idOf(NpcItem const* item) { return item == nullptr ? 0 : item->get<"id">(); }

    World& world = World::sharedInstance();
};

TEST_F(ShopLookupsTest, AStoreShowsTheVisibleOfferInRealMoneyElseTheFirst) {
    load(offers({
        // Item 50 at NPC 4: the later one is in real money.
        offer(1, 4, 50, 1),
        offer(2, 4, 50, 2),
        // Item 51: neither in real money.
        offer(3, 4, 51, 1),
        offer(4, 4, 51, 3),
        // Item 52: the real one is invisible.
        offer(5, 4, 52, 1),
        offer(6, 4, 52, 2, object({{"condVisible", kHidden}})),
        // Item 53: a lone invisible offer at the global store.
        offer(7, 9, 53, 1, object({{"condVisible", kHidden}})),
        // Item 54: two offers at the global store, the real one invisible.
        offer(8, 9, 54, 1),
        offer(10, 9, 54, 2, object({{"condVisible", kHidden}})),
    }));
    struct Case {
        int npcId, itemTplId, expected;
    } const cases[] = {{4, 50, 2}, {4, 51, 3}, {4, 52, 5}, {9, 53, 0},
                       {9, 54, 8}, {4, 53, 0}, {77, 50, 0}};
    for (Case const& c : cases)
        EXPECT_EQ(idOf(world.getNpcItemPtrByNpcIdAndItemTplId(c.npcId, c.itemTplId)), c.expected)
            << c.npcId << "/" << c.itemTplId;

    // The global store's offer: the first without conditions, the only one
    // without them, or chosen as a store would.
    EXPECT_EQ(idOf(world.getCheckedNpcItem(53, false)), 7);
    EXPECT_EQ(idOf(world.getCheckedNpcItem(53, true)), 7);
    EXPECT_EQ(idOf(world.getCheckedNpcItem(54, false)), 8);
    EXPECT_EQ(idOf(world.getCheckedNpcItem(54, true)), 8);
    EXPECT_EQ(idOf(world.getCheckedNpcItem(50, true)), 0);
    EXPECT_FALSE(world.isItemVisible(53));
    EXPECT_TRUE(world.isItemVisible(54));

    // The index keeps the offers by id, in ascending order.
    World::NpcItemIndex const& index = world.getNpcIdToItemTplIdToNpcItemPtrMapMap();
    EXPECT_EQ(index.at(4).at(50), (std::vector<int>{1, 2}));
    EXPECT_EQ(index.at(9).at(54), (std::vector<int>{8, 10}));
}

TEST_F(ShopLookupsTest, AReplacedTableLeavesNoOfferBehindTheIndex) {
    load(offers({offer(1, 4, 50, 1), offer(3, 4, 51, 1)}));
    world.setNpcItems(AmfLongMap<NpcItem>(offers({offer(2, 4, 50, 1)})));
    EXPECT_EQ(world.getNpcItemPtrByNpcIdAndItemTplId(4, 50), nullptr);
    // Built again, twice: the new table's offers, each once, and none of the
    // old one.
    world.setNpcItemData();
    world.setNpcItemData();
    World::NpcItemIndex const& index = world.getNpcIdToItemTplIdToNpcItemPtrMapMap();
    ASSERT_EQ(index.size(), 1u);
    ASSERT_EQ(index.at(4).size(), 1u);
    EXPECT_EQ(index.at(4).at(50), (std::vector<int>{2}));
    EXPECT_EQ(idOf(world.getNpcItemPtrByNpcIdAndItemTplId(4, 50)), 2);
}

TEST_F(ShopLookupsTest, LookupsByItemWalkTheWholeTable) {
    load(offers({offer(1, 0, 50, 1), offer(2, 4, 50, 1),
                 offer(3, 9, 50, 1, object({{"hidden", true}})), offer(4, 5, 51, 1),
                 offer(5, 9, 51, 1, object({{"condBuy", kHidden}})), offer(6, 9, 52, 1)}));
    EXPECT_EQ(world.getNpcListByItemTplId(50), (std::set<int>{4, 9}));
    EXPECT_EQ(world.getItemsOfNpcByArticleId(50, -1, true).size(), 3u);
    EXPECT_EQ(world.getItemsOfNpcByArticleId(50, 9, true).size(), 2u);
    // The first global offer decides: hidden, not buyable, or fine.
    EXPECT_FALSE(world.isItemAccessible(50));
    EXPECT_FALSE(world.isItemAccessible(51));
    EXPECT_TRUE(world.isItemAccessible(52));
    EXPECT_FALSE(world.isItemAccessible(53));
    std::string error = "kept";
    EXPECT_TRUE(world.isAllowByRestrict(world.getNpcItemById(6), error));
    EXPECT_EQ(error, "kept");
}

// The offers of an item come from the index kept with the table: the same
// offers, in the same order, as a walk of the whole table would find, for
// every item and every way of naming an NPC, and again once the table is
// replaced (without the NPC index being built again).
TEST_F(ShopLookupsTest, TheOffersOfAnItemAreThoseOfAWalkOfTheTable) {
    auto walk = [this](int itemTplId, int npcId, bool otherNpcs) {
        std::vector<int> ids;
        for (auto const& [id, row] : world.getNpcItems())
            if (row.get<"itemTplId">() == itemTplId &&
                (npcId < 0 || (row.get<"npcId">() == npcId) != otherNpcs))
                ids.push_back(id);
        return ids;
    };
    auto check = [&](char const* table) {
        for (int item = 0; item <= 41; ++item)
            for (int npc : {-1, 0, 4, 9})
                for (bool other : {false, true}) {
                    std::vector<int> ids;
                    for (NpcItem const* row : world.getItemsOfNpcByArticleId(item, npc, other))
                        ids.push_back(idOf(row));
                    EXPECT_EQ(ids, walk(item, npc, other))
                        << table << ": item " << item << ", NPC " << npc << ", others " << other;
                }
    };
    Amf first(Amf::TypeArray), second(Amf::TypeArray);
    for (int id = 1; id <= 600; ++id) {
        Amf const row = offer(id * 3, id % 13, 1 + (id * 7) % 40, 1 + id % 2);
        first[std::to_string(id * 3)] = row;
        if (id % 4 != 0) second[std::to_string(id * 3 + 1)] = offer(id * 3 + 1, id % 5, id % 39, 1);
    }
    load(first);
    check("first");
    world.setNpcItems(AmfLongMap<NpcItem>(second));
    check("replaced");
}

TEST_F(ShopLookupsTest, UpgradesMeantForAdministratorsCountOnlyForThem) {
    world.setItemUpgrades(
        AmfLongMap<ItemUpgrade>(offers({object({{"id", 1}, {"itemTplId", 60}, {"admin", true}}),
                                        object({{"id", 2}, {"itemTplId", 61}})})));
    EXPECT_FALSE(world.canUpgradeItemByTplId(60));
    EXPECT_TRUE(world.canUpgradeItemByTplId(61));
    EXPECT_FALSE(world.canUpgradeItemByTplId(62));
}

} // namespace

namespace {

TEST_F(ShopLookupsTest, ARecipeHiddenToOtherClansCountsForTheInterKindClanOnly) {
    world.setSettings(Settings(object({{"globalStoreNpc", 9}, {"interKindClan", 12}})));
    world.setItemTpls(AmfLongMap<ItemTpl>(offers({object({{"id", 70}}), object({{"id", 71}})})));
    world.setRecipes(
        AmfLongMap<Recipe>(offers({object({{"id", 1}, {"itemTplId", 70}, {"hideMissing", true}}),
                                   object({{"id", 2}, {"itemTplId", 71}})})));
    ItemTpl const* hidden = world.getItemTplById(70);
    EXPECT_FALSE(world.itemCanBeCrafted(hidden));
    EXPECT_TRUE(world.itemCanBeCrafted(world.getItemTplById(71)));
    world.user().getClan().setId(13);
    EXPECT_FALSE(world.itemCanBeCrafted(hidden));
    world.user().getClan().setId(12);
    EXPECT_TRUE(world.itemCanBeCrafted(hidden));
    EXPECT_EQ(world.getRecipesByItemTplId(70).size(), 1u);
}

// The recipes and the recommendation of an item are looked up by item, in id
// order, and follow a replaced table.
TEST_F(ShopLookupsTest, RecipesAndRecommendationsOfAnItemFollowTheirTable) {
    auto recipeIds = [this](int itemTplId) {
        std::vector<int> ids;
        for (Recipe const* recipe : world.getRecipesByItemTplId(itemTplId))
            ids.push_back(recipe->get<"id">());
        return ids;
    };
    auto row = [](int id, int itemTplId) { return object({{"id", id}, {"itemTplId", itemTplId}}); };
    world.setRecipes(AmfLongMap<Recipe>(offers({row(9, 70), row(2, 71), row(4, 70)})));
    world.setRecomendedItems(
        AmfLongMap<RecomendedItem>(offers({row(8, 70), row(3, 70), row(5, 71)})));
    EXPECT_EQ(recipeIds(70), (std::vector<int>{4, 9}));
    EXPECT_EQ(recipeIds(72), std::vector<int>());
    EXPECT_EQ(world.getItemInRecomendedByItemTplId(70), world.getRecomendedItemById(3));
    EXPECT_EQ(world.getItemInRecomendedByItemTplId(72), nullptr);

    world.setRecipes(AmfLongMap<Recipe>(offers({row(1, 72)})));
    world.setRecomendedItems(AmfLongMap<RecomendedItem>(offers({row(6, 72)})));
    EXPECT_EQ(recipeIds(70), std::vector<int>());
    EXPECT_EQ(recipeIds(72), (std::vector<int>{1}));
    EXPECT_EQ(world.getItemInRecomendedByItemTplId(70), nullptr);
    EXPECT_EQ(world.getItemInRecomendedByItemTplId(72), world.getRecomendedItemById(6));
}

} // namespace
