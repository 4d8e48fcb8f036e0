// The collection calculator against the global store's offers and the
// player's bag: what is held, the most sets reachable (unsellable parts and
// purchase-limited groups), the price by money kind and the one purchase.
#include "gui/collections/CollectionsTestSupport.h"

#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "user/UserVOImpl.h"

namespace {

using namespace collectionstest;

// Each test fills the store, the groups and the bag first and then makes the controller, which
// reads them while it is built. A bag changed later needs a call to update().
class CollectionBuyControllerTest : public CollectionsTest {
protected:
    // One collection 1 of the given items and activators ({"<tplId>": need}).
    CollectionBuyController controllerOf(std::vector<int> const& itemIds,
                                         core::Amf activators = object({})) {
        // This replaces the whole collection table, so collection 1 is the only one there is. Each
        // item is needed once per set, and an activator as often as its value says.
        setCollections({object({{"id", 1},
                                {"collectionType", 1},
                                {"items", items(itemIds)},
                                {"activators", activators}})});
        return CollectionBuyController(World::sharedInstance().getCollectionById(1));
    }
    // Replaces the whole group table with this one group. The maximum is the number of units that
    // may still be bought from all offers of the group together.
    static void setGroup(int id, int maxCnt) {
        World::sharedInstance().setNpcItemGroups(AmfLongMap<NpcItemGroup>(
            object({{std::to_string(id), object({{"id", id}, {"maxCnt", maxCnt}})}})));
    }
};

TEST_F(CollectionBuyControllerTest, HeldCountsTakeTheBagPlaceElseTheCollectionsPlace) {
    setPlainTemplates({11, 12, 13});
    setStoreTable({offer(1, 11), offer(2, 12), offer(3, 13)});
    setBag(
        {object(
             {{"id", "a"}, {"itemTplId", 11}, {"place", object({{"bag", 2}, {"collections", 7}})}}),
         held("b", 12, 3, "collections")});
    auto controller = controllerOf({11, 12, 13});
    // Part 11 lies in both places and counts as 2, not 9. Part 12 has no bag place, so its 3 in
    // the collections place count. Part 13 is not held but keeps an entry of 0.
    EXPECT_EQ(controller.getPartCounts(), (std::map<int, int>{{11, 2}, {12, 3}, {13, 0}}))
        << "the places are alternatives, not summed";
    EXPECT_FALSE(controller.getCanCompileOneCollection());
    EXPECT_EQ(controller.getSetWithoutActivatorsCount(), 0u);
    EXPECT_FALSE(controller.getMaxPotentialCollectionCount()) << "all buyable, no group: no bound";
}

TEST_F(CollectionBuyControllerTest, UnsellablePartsAndGroupsBoundTheSets) {
    setPlainTemplates({11, 12, 13, 14});
    // In a case, a groupMax of -1 means no group table at all, while 0 is a real group with
    // nothing left to buy. An empty expected value means that nothing bounds the sets.
    struct Case {
        char const* name;
        std::vector<core::Amf> offers;
        int groupMax;
        std::vector<core::Amf> bag;
        std::vector<int> itemIds;
        core::Amf activators;
        std::optional<unsigned> expected;
    };
    // In the second case, sets 3, 4 and 5 each take one unit of part 11, 3 of the 4 allowed. Set 6
    // would need one of each part, 5 in all, so the answer is 5. In the fourth, the first set
    // lacks 1 of part 13 and 1 of part 14, which uses up the allowance of 2.
    std::vector<Case> const cases = {
        {"a part the store lacks, held 0, caps at 0",
         {offer(1, 11)},
         -1,
         {held("a", 11, 9)},
         {11, 12},
         object({}),
         0u},
        {"two parts of one group, held 2 and 5, allowance 4: all steps to the first",
         {offer(1, 11, {{"npcItemGroupId", 4}}), offer(2, 12, {{"npcItemGroupId", 4}})},
         4,
         {held("a", 11, 2), held("b", 12, 5)},
         {11, 12},
         object({}),
         5u},
        {"a group with nothing left caps at the sets held now",
         {offer(1, 11, {{"npcItemGroupId", 4}}), offer(2, 12)},
         0,
         {held("a", 11, 3), held("b", 12, 1)},
         {11, 12},
         object({}),
         3u},
        {"a step adds what is missing: need 3 held 2 and need 1 held 0, allowance 2, gives 1",
         {offer(1, 13, {{"npcItemGroupId", 4}}), offer(2, 14, {{"npcItemGroupId", 4}})},
         2,
         {held("a", 13, 2)},
         {14},
         object({{"13", 3}}),
         1u},
        {"an unsellable activator caps at held / need",
         {offer(1, 11)},
         -1,
         {held("a", 11, 9), held("b", 12, 7)},
         {11},
         object({{"12", 3}}),
         2u},
        {"an activator of need 0 is skipped",
         {offer(1, 11)},
         -1,
         {held("a", 11, 1)},
         {11},
         object({{"12", 0}}),
         std::nullopt},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Offers are keyed by their own id, not by the id of the item they sell.
        core::Amf table = object({});
        for (auto const& row : c.offers) table[std::to_string(static_cast<int>(row["id"]))] = row;
        World::sharedInstance().setNpcItems(AmfLongMap<NpcItem>(table));
        World::sharedInstance().setNpcItemData();
        // The group table is set in either branch, so group 4 of one case can't limit the next.
        if (c.groupMax >= 0)
            setGroup(4, c.groupMax);
        else
            World::sharedInstance().setNpcItemGroups({});
        setBag(c.bag);
        auto controller = controllerOf(c.itemIds, c.activators);
        EXPECT_EQ(controller.getMaxPotentialCollectionCount(), c.expected);
    }
}

// Held are 1, 4 and 1 of parts 11, 12 and 13, against needs of 1, 2 and 1 per set. All sums below
// are the sets times the need, less what is held.
TEST_F(CollectionBuyControllerTest, ThePriceSplitsByMoneyInSixtyFourBitsAndTheBuyIsOnePurchase) {
    setPlainTemplates({11, 12, 13});
    setStoreTable({offer(1, 11, {{"price", 2000000000}, {"moneyType", kReal}}),
                   offer(2, 12, {{"price", 5}}), offer(3, 13, {{"price", 7}, {"moneyType", 77}})});
    setBag({held("a", 11, 1), held("b", 12, 4), held("c", 13, 1)});
    auto controller = controllerOf({11}, object({{"12", 2}, {"13", 1}}));
    // Activators are left out here, so the single part 11 alone decides.
    EXPECT_EQ(controller.getSetWithoutActivatorsCount(), 1u);
    // Starting at -1 shows that both sums are written even when they come to zero.
    std::int64_t real = -1, game = -1;
    // Four sets lack 3 of part 11, 4 of part 12 (4 × 2 − 4) and 3 of part 13. The last is priced
    // in money kind 77 and appears in neither sum.
    controller.getMoneyForObtainCollections(4, real, game);
    EXPECT_EQ(real, 6000000000LL) << "3 missing at 2e9 does not wrap";
    EXPECT_EQ(game, 20) << "4 missing at 5; another money kind adds nothing";

    // One set is fully held. The sums of the call before must be overwritten, not added to.
    controller.getMoneyForObtainCollections(1, real, game);
    EXPECT_EQ(real, 0);
    EXPECT_EQ(game, 0);

    // Two sets lack one unit of part 11 at 2000000000, so the player is given exactly that much.
    World::sharedInstance().user().getImpl().real = 2000000000;
    controller.buyPartsForObtainCollections(2);
    auto const purchases = await("processStore");
    ASSERT_EQ(purchases.size(), 1u);
    core::Amf const& lines = purchases[0]["npcItems"];
    ASSERT_EQ(lines.size(), 2) << "11 and 13, whatever their money kind; 12 has its 2 sets";
    // A line names the offer, not the item template: the 3 below is the offer that sells part 13.
    EXPECT_EQ(static_cast<int>(lines[0]["npcItemId"]), 1);
    EXPECT_EQ(static_cast<int>(lines[0]["cnt"]), 1);
    EXPECT_EQ(static_cast<int>(lines[1]["npcItemId"]), 3);

    // Nothing short: the player model sends no purchase without a line.
    controller.buyPartsForObtainCollections(1);
    // The wait gives an unwanted command time to reach the peer. The count is still that of the
    // first purchase.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("processStore").size(), 1u);
}

// The controller is built over an empty bag, so its first answer is no. After the update the
// scarcer part decides: 2 of part 11 and 3 of part 12 make 2 sets.
TEST_F(CollectionBuyControllerTest, UpdateFollowsTheBag) {
    setPlainTemplates({11, 12});
    setStoreTable({offer(1, 11), offer(2, 12)});
    auto controller = controllerOf({11, 12});
    EXPECT_FALSE(controller.getCanCompileOneCollection());
    setBag({held("a", 11, 2), held("b", 12, 3)});
    controller.update();
    EXPECT_TRUE(controller.getCanCompileOneCollection());
    EXPECT_EQ(controller.getSetWithoutActivatorsCount(), 2u);
}

} // namespace
