// Which goods the store shows and in which order: the sort keys, the
// grouping's skips, the filters and the single-good availability test.
#include "gui/trade/StoreTestSupport.h"

#include "gui/windows/inventory/StoreItemSelection.h"
#include "gui/windows/trade/GUIStoreCells.h"

#include <algorithm>
#include <vector>

namespace {

using namespace storetest;

// Drives the store's selection functions on hand-made templates and offers, with no window opened.
// fillNpcItemsByType turns a table of offers into sorted lists keyed by sub-type,
// applyNpcItemsFilter narrows such groups into a second container, and isItemAvailable answers for
// a single offer. Templates have to be set before the offers are grouped, because quality, level,
// kind and title come from the template while price, money type and conditions come from the
// offer. The helpers flatten the results to plain ids so that membership and order can be
// compared.
class StoreSelectionTest : public StoreTest {
protected:
    // Keeps the list's own order, so comparing the result checks the sorting as well as the
    // membership.
    static std::vector<int> ids(std::list<NpcItem> const& list) {
        std::vector<int> out;
        for (NpcItem const& item : list) out.push_back(item.get<"id">());
        return out;
    }
    static std::vector<int> subTypes(NpcItemsByType const& groups) {
        std::vector<int> out;
        for (auto const& [id, list] : groups) out.push_back(id);
        return out;
    }
};

// The offers are handed over in exactly the reverse of the expected order, so a sort key that is
// ignored shows up as a wrong sequence.
TEST_F(StoreSelectionTest, GoodsSortByQualityLevelClassRealMoneyPriceThenTitle) {
    setTemplates({object({{"id", 1}, {"kindId", 1}, {"quality", 3}, {"title", "B"}}),
                  object({{"id", 2}, {"kindId", 1}, {"quality", 1}, {"level", 5}, {"title", "B"}}),
                  object({{"id", 3},
                          {"kindId", 1},
                          {"quality", 1},
                          {"level", 5},
                          {"trend", 2},
                          {"title", "B"}}),
                  object({{"id", 4}, {"kindId", 1}, {"quality", 1}, {"title", "B"}}),
                  object({{"id", 5}, {"kindId", 1}, {"quality", 1}, {"title", "A"}}),
                  object({{"id", 6}, {"kindId", 1}, {"quality", 1}, {"title", "AB"}})});
    NpcItemsByType groups;
    // Offers 12 and 13 share template 4, so only money and price can part them: 13 costs 0 and
    // still precedes 12 at 7, which puts the money type above the price. Offer 12 in turn precedes
    // 11 and 10 although its title "B" sorts last, which puts the price above the title.
    fillNpcItemsByType(
        offers({offer(10, 6), offer(11, 5), offer(12, 4, {{"price", 7}}),
                offer(13, 4, {{"moneyType", kReal}}), offer(14, 2), offer(15, 3), offer(16, 1)}),
        0, 0, groups);
    ASSERT_EQ(subTypes(groups), (std::vector<int>{100}));
    // Quality 3 first; level 5 (class 2 before 0); "real" money; the dearer;
    // then the titles "A" < "AB" bytewise.
    EXPECT_EQ(ids(groups[100]), (std::vector<int>{16, 15, 14, 13, 12, 11, 10}));
}

TEST_F(StoreSelectionTest, GroupingSkipsWhatThePlayerMustNotSeeOrCanNoLongerBuy) {
    setTemplates({object({{"id", 1}, {"kindId", 1}, {"slotId", 4}}),
                  object({{"id", 2}, {"kindId", 2}}), object({{"id", 3}, {"kindId", 7}}),
                  object({{"id", 4}, {"kindId", 3}})});
    // Group 5 has a limit of 0 and group 6 a limit of 2; offers refer to them by "npcItemGroupId".
    // The fixture's TearDown empties this table again.
    World::sharedInstance().setNpcItemGroups(AmfLongMap<NpcItemGroup>(object(
        {{"5", object({{"id", 5}, {"maxCnt", 0}})}, {"6", object({{"id", 6}, {"maxCnt", 2}})}})));
    auto const items = offers({
        offer(1, 1), offer(2, 2, {{"hidden", true}}),
        offer(3, 2, {{"npcItemGroupId", 5}}),                  // used up
        offer(4, 2, {{"npcItemGroupId", 6}}),                  // two left
        offer(5, 2, {{"condVisible", never()}}),               // invisible at the global store
        offer(6, 2, {{"condVisible", never()}, {"npcId", 4}}), // another NPC: not tested
        offer(7, 99),                                          // no template
        offer(8, 3),                                           // no kind
        offer(9, 4),                                           // sub-type 999 need not exist
    });
    NpcItemsByType groups;
    fillNpcItemsByType(items, 0, 0, groups);
    // Sub-type 100 comes from offer 1, 200 from offers 4 and 6, and 999 from offer 9 through kind
    // 3.
    EXPECT_EQ(subTypes(groups), (std::vector<int>{100, 200, 999}));
    // Both offers use template 2 at the same price and money type, so every sort key ties.
    EXPECT_EQ(ids(groups[200]), (std::vector<int>{4, 6}));
    // The same container is passed again while it still holds three sub-types; finding only 200
    // afterwards shows that the call replaces the old contents instead of adding to them.
    fillNpcItemsByType(items, 2, 0, groups);
    EXPECT_EQ(subTypes(groups), (std::vector<int>{200})) << "kind 2 only";
    // Only template 1 has slot 4, so offer 1 alone is left.
    fillNpcItemsByType(items, 0, 4, groups);
    EXPECT_EQ(subTypes(groups), (std::vector<int>{100})) << "slot 4 only";
}

TEST_F(StoreSelectionTest, FiltersNarrowByTextClassLevelQualityAndAvailability) {
    setTemplates({
        object({{"id", 1}, {"kindId", 1}, {"title", "Меч ВОИНА"}, {"trend", 1}, {"level", 5}}),
        object({{"id", 2},
                {"kindId", 1},
                {"title", "Посох"},
                {"trend", 2},
                {"level", 20},
                {"quality", 3}}),
        object({{"id", 3}, {"kindId", 2}, {"title", "Зелье"}, {"recomendedTrend", 2}}),
        object({{"id", 4}, {"kindId", 2}, {"title", "Свиток"}, {"level", 9}, {"quality", 1}}),
    });
    NpcItemsByType groups;
    // Grouping keeps offers 4 and 5 despite the failing buy condition and the restriction text;
    // the cases below drop them only when unavailable goods are hidden.
    fillNpcItemsByType(
        offers({offer(1, 1), offer(2, 2), offer(3, 3), offer(4, 4, {{"condBuy", never()}}),
                offer(5, 4, {{"npcId", 4}, {"restricted", "нельзя"}})}),
        0, 0, groups);
    // One row is one call of the filter. The expected numbers are offer ids in ascending order,
    // not template ids: offers 4 and 5 both use template 4.
    struct Case {
        char const* name;
        std::string search;
        std::vector<int> trends;
        int minLevel, maxLevel;
        std::vector<int> qualities;
        bool showUnavailable;
        std::vector<int> expected;
    };
    // For the range 6 to 10, offers 4 and 5 pass at level 9, offer 3 passes for having no level,
    // and 1 (level 5) and 2 (level 20) fall out. With the cap at -1 the player's level 10 applies
    // and only offer 2 goes. The last row also loses offer 2, whose template has level 20.
    Case const cases[] = {
        {"everything", "", {}, 0, 0, {}, true, {1, 2, 3, 4, 5}},
        {"lower-case Cyrillic inside", "воин", {}, 0, 0, {}, true, {1}},
        {"class 0 admits all", "", {0}, 0, 0, {}, true, {1, 2, 3, 4, 5}},
        {"class 2, by trend or recommendation", "", {2}, 0, 0, {}, true, {2, 3}},
        {"no recommendation is not class 0", "", {1}, 0, 0, {}, true, {1}},
        {"level 0 passes any range", "", {}, 6, 10, {}, true, {3, 4, 5}},
        {"a negative cap is the player's level", "", {}, 0, -1, {}, true, {1, 3, 4, 5}},
        {"cap 0: no upper bound", "", {}, 10, 0, {}, true, {2, 3}},
        {"quality codes", "", {}, 0, 0, {3}, true, {2}},
        {"hide the unavailable", "", {}, 0, 0, {}, false, {1, 3}},
    };
    for (Case const& c : cases) {
        // A fresh target for each case; the source groups are shared by all of them, so the filter
        // must leave them unchanged.
        NpcItemsByType filtered;
        applyNpcItemsFilter(c.search, groups, c.trends, c.minLevel, c.maxLevel, c.qualities,
                            c.showUnavailable, filtered);
        std::vector<int> got;
        for (auto const& [id, list] : filtered)
            for (int itemId : ids(list)) got.push_back(itemId);
        // Ids from different sub-types are merged here, so they are sorted before comparing and
        // this test says nothing about display order.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << c.name;
        // A sub-type that lost all its goods must lose its key too. The id comparison above cannot
        // notice a leftover empty list, since it contributes no id.
        for (auto const& [id, list] : filtered) EXPECT_FALSE(list.empty()) << c.name;
    }
}

TEST_F(StoreSelectionTest, OneGoodIsAvailableOnlyAtTheGlobalStore) {
    setTemplates(
        {object({{"id", 1}, {"kindId", 1}, {"level", 5}}), object({{"id", 2}, {"kindId", 3}})});
    NpcItem const good(offer(1, 1));
    NpcItem const unbuyable(offer(2, 1, {{"condBuy", never()}}));
    // Asked by the store cells' name, which answers as the selection does.
    auto available = [](NpcItem const& item, int npcId, int subType, bool ignoreBuy) {
        // The fixed arguments leave class, level and quality unfiltered, so the answer depends
        // only on the NPC, the sub-type and the buy condition.
        bool const answer =
            GUIStoreCells::isItemAvailable(item, npcId, subType, {}, 0, 0, {}, ignoreBuy, false);
        EXPECT_EQ(answer, Gui::Store::isItemAvailable(item, npcId, subType, {}, 0, 0, {}, ignoreBuy,
                                                      false));
        return answer;
    };
    EXPECT_TRUE(available(good, kGlobalNpc, 0, false));
    // The offer itself belongs to NPC 9; asking with NPC 4 is what turns the answer to false.
    EXPECT_FALSE(available(good, 4, 0, false)) << "another NPC's store is never asked";
    // The good's kind 1 leads to sub-type 100, so 100 matches, 200 does not, and 0 above accepts
    // whichever it is.
    EXPECT_TRUE(available(good, kGlobalNpc, 100, false));
    EXPECT_FALSE(available(good, kGlobalNpc, 200, false));
    EXPECT_FALSE(available(unbuyable, kGlobalNpc, 0, false));
    EXPECT_TRUE(available(unbuyable, kGlobalNpc, 0, true));
    // Stricter than the grouping, which lists goods under 999 without looking for that sub-type's
    // record. Here the answer is false even with the buy condition ignored.
    EXPECT_FALSE(available(NpcItem(offer(3, 2)), kGlobalNpc, 0, true)) << "sub-type 999 unknown";
    EXPECT_FALSE(Gui::Store::isItemAvailable(good, kGlobalNpc, 0, {}, 6, 0, {}, false, false))
        << "below the range";
    EXPECT_TRUE(Gui::Store::isItemAvailable(good, kGlobalNpc, 0, {}, 0, -1, {}, false, false))
        << "the player's level 10 caps";
    EXPECT_FALSE(Gui::Store::isItemAvailable(NpcItem(offer(4, 1, {{"hidden", true}})), kGlobalNpc,
                                             0, {}, 0, 0, {}, false, false));
    // Same hidden offer as before; only the last flag differs, and it lets hidden goods through.
    EXPECT_TRUE(Gui::Store::isItemAvailable(NpcItem(offer(4, 1, {{"hidden", true}})), kGlobalNpc, 0,
                                            {}, 0, 0, {}, false, true));
}

} // namespace
