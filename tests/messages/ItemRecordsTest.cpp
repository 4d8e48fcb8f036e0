// Item instances: places and counts, the tradable default from the template,
// the refresh from an item event, clearing, the template looked up by id, and
// the maximum durability of broken items.
#include "ItemWorldTables.h"

#include "messages/records/ItemRecords.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

using ItemDataTest = ItemWorldTables;

std::map<std::string, int> places(ItemData const& item) {
    return {item.getPlace().begin(), item.getPlace().end()};
}

std::shared_ptr<ItemInfo> itemInfo(Amf const& message) {
    return std::make_shared<ItemInfo>(message);
}

TEST_F(ItemDataTest, PlacesComeAsCountsOrAsOneBarePlaceName) {
    ItemData counted(object({{"place", object({{"bag", 3}, {"chest1", 2}})}}));
    EXPECT_EQ(places(counted), (std::map<std::string, int>{{"bag", 3}, {"chest1", 2}}));
    EXPECT_TRUE(counted.getPlace().isStockable());

    ItemData single(object({{"place", "bag"}}));
    EXPECT_EQ(places(single), (std::map<std::string, int>{{"bag", 1}}));
    EXPECT_FALSE(single.getPlace().isStockable());

    ItemData absent(object({{"id", 77}}));
    EXPECT_EQ(absent.getId(), "77");
    EXPECT_EQ(places(absent), (std::map<std::string, int>{{"", 1}}));
    EXPECT_FALSE(absent.getPlace().isStockable());
}

TEST_F(ItemDataTest, TradableDefaultsToTheTemplate) {
    addTpl(object({{"id", 1}, {"tradable", true}}));
    addTpl(object({{"id", 2}}));
    struct Case {
        int tplId;
        Amf tradable; // undefined: the key is absent
        bool expected;
    };
    Case const cases[] = {
        {1, Amf(), true},     {1, Amf(false), false}, {1, null(), false},  {2, Amf(), false},
        {2, Amf(true), true}, {3, Amf(), false},      {3, Amf("1"), true},
    };
    for (Case const& c : cases) {
        Amf message = object({{"itemTplId", c.tplId}});
        if (!c.tradable.isUndef())
            message = object({{"itemTplId", c.tplId}, {"tradable", c.tradable}});
        EXPECT_EQ(ItemData(message).getTradable(), c.expected) << message.dump();
    }
}

TEST_F(ItemDataTest, UpdateFromAnItemEventKeepsIdTradeAndAbsentTarget) {
    addTpl(object({{"id", 5}, {"tradable", true}}));
    ItemData item(object({{"id", "a1"},
                          {"itemTplId", 4},
                          {"trade", 2},
                          {"place", "bag"},
                          {"target", object({{"nick", "Ann"}})},
                          {"tradable", false}}));
    item.setSkipSpellCountChange(true);

    item.updateWithItemInfo(itemInfo(object({{"id", "other"},
                                             {"itemTplId", 5},
                                             {"slot", 3},
                                             {"durability", 9},
                                             {"charge", 2},
                                             {"broken", 1}})));
    EXPECT_EQ(item.getId(), "a1");
    EXPECT_EQ(item.getTrade(), 2);
    EXPECT_TRUE(item.getSkipSpellCountChange());
    EXPECT_EQ(item.getItemTplId(), 5);
    ASSERT_NE(item.getArticle(), nullptr);
    EXPECT_EQ(item.getArticle()->get<0>(), 5);
    EXPECT_EQ(item.getSlot(), 3);
    EXPECT_EQ(item.getDurability(), 9);
    EXPECT_EQ(item.getCharge(), 2);
    EXPECT_TRUE(item.getBroken());
    EXPECT_TRUE(item.getTradable()); // the template's, the event having none
    EXPECT_EQ(item.getTarget().get<0>(), "Ann");
    EXPECT_TRUE(item.getPlace().empty()); // an event without "place"
    EXPECT_FALSE(item.getPlace().isStockable());

    item.updateWithItemInfo(itemInfo(
        object({{"itemTplId", 6}, {"tradable", false}, {"target", object({{"nick", "Bob"}})}})));
    EXPECT_EQ(item.getArticle(), nullptr);
    EXPECT_FALSE(item.getTradable());
    EXPECT_EQ(item.getTarget().get<0>(), "Bob");

    // Template unknown and no "tradable": the flag stays.
    item.setTradable(true);
    item.updateWithItemInfo(itemInfo(object({{"itemTplId", 6}})));
    EXPECT_TRUE(item.getTradable());

    item.updateWithItemInfo(nullptr);
    EXPECT_EQ(item.getItemTplId(), 6);
}

TEST_F(ItemDataTest, BuiltFromAnItemEvent) {
    ItemData item(itemInfo(
        object({{"id", 12}, {"itemTplId", 3}, {"place", object({{"bag", 4}})}, {"trade", 1}})));
    EXPECT_EQ(item.getId(), "12");
    EXPECT_EQ(item.getItemTplId(), 3);
    EXPECT_EQ(item.getPlaceCount("bag"), 4);
    EXPECT_EQ(item.getTrade(), 0);
    EXPECT_TRUE(ItemData(std::shared_ptr<ItemInfo>()).isEmpty());
}

TEST_F(ItemDataTest, ArticleIsLookedUpInTheCurrentTable) {
    addTpl(object({{"id", 5}, {"title", "old"}}));
    ItemData item(object({{"id", "x"}, {"itemTplId", 5}}));
    ASSERT_NE(item.getArticle(), nullptr);

    // A new login replaces the table: the item finds the new record.
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
    EXPECT_EQ(item.getArticle(), nullptr);
    addTpl(object({{"id", 5}, {"title", "new"}}));
    ASSERT_NE(item.getArticle(), nullptr);
    EXPECT_EQ(item.getArticle()->get<1>(), "new");

    // Changing the template id alone does not change the article.
    addTpl(object({{"id", 6}, {"title", "six"}}));
    item.setItemTplId(6);
    EXPECT_EQ(item.getArticle()->get<1>(), "new");
    item.refreshArticle();
    EXPECT_EQ(item.getArticle()->get<1>(), "six");
    item.setArticle(nullptr);
    EXPECT_EQ(item.getArticle(), nullptr);
    item.setArticle(World::sharedInstance().getItemTplById(5));
    EXPECT_EQ(item.getArticle()->get<1>(), "new");
}

TEST_F(ItemDataTest, ClearKeepsTradeAndTheStockableFlag) {
    addTpl(object({{"id", 5}}));
    ItemData item(object({{"id", "x"},
                          {"itemTplId", 5},
                          {"trade", 2},
                          {"charge", 3},
                          {"place", object({{"bag", 2}})},
                          {"tradable", true},
                          {"enchantsInfo", object({{"quality", 4}})}}));
    item.clear();
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(item.getTrade(), 2);
    EXPECT_TRUE(item.getPlace().isStockable());
    EXPECT_TRUE(item.getPlace().empty());
    EXPECT_EQ(item.getItemTplId(), 0);
    EXPECT_EQ(item.getCharge(), 0);
    EXPECT_FALSE(item.getTradable());
    EXPECT_TRUE(item.getEnchantsInfo().empty());
    EXPECT_EQ(item.getArticle(), nullptr);

    ItemData fresh;
    EXPECT_TRUE(fresh.isEmpty());
    EXPECT_TRUE(fresh.getPlace().empty());
    EXPECT_EQ(fresh.getTrade(), 0);
}

TEST_F(ItemDataTest, PlaceCounts) {
    ItemData item(object({{"place", object({{"a", 0}, {"b", 4}, {"c", INT_MAX}})}}));
    EXPECT_EQ(item.getMyPlace(), "b");
    EXPECT_EQ(item.getPlaceCount("b"), 4);
    EXPECT_EQ(item.getPlaceCount("bag"), 0);

    item.changePlaceCount("bag", 2);
    EXPECT_EQ(item.getPlaceCount("bag"), 0);
    EXPECT_EQ(item.getPlace().count("bag"), 0u);
    item.changePlaceCount("b", -1);
    EXPECT_EQ(item.getPlaceCount("b"), 3);
    item.changePlaceCount("c", 5); // saturates instead of overflowing
    EXPECT_EQ(item.getPlaceCount("c"), INT_MAX);
    item.setPlaceCount("bag", 2);
    EXPECT_EQ(item.getPlaceCount("bag"), 2);

    EXPECT_EQ(ItemData(object({{"place", object({{"a", 0}})}})).getMyPlace(), "");
    EXPECT_EQ(ItemData().getMyPlace(), "");
}

TEST_F(ItemDataTest, MaxDurabilityOfBrokenItemsIsScaledAndRoundedHalfUp) {
    double const inf = std::numeric_limits<double>::infinity();
    struct Case {
        Amf maxDurability;
        bool broken;
        Amf mult;
        int expected;
    };
    Case const cases[] = {
        {Amf(35), true, Amf(0.5), 18},
        {Amf(35), false, Amf(0.5), 35},
        {Amf(5), true, Amf(0.3), 2},
        {Amf(-35), true, Amf(0.5), -17},
        {Amf(35), true, Amf(), 0}, // no factor in the settings
        {Amf(INT_MAX), false, Amf(), INT_MAX},
        {Amf(35), true, Amf(1e300), INT_MAX},
        {Amf(35), true, Amf(-1e300), INT_MIN},
        {Amf(35), true, Amf(inf), 0},
        {Amf(35), true, Amf(std::nan("")), 0},
    };
    addTpl(object({{"id", 1}}));
    EXPECT_EQ(ItemData(object({{"itemTplId", 2}})).getArticleMaxDurability(), 0);
    for (Case const& c : cases) {
        addTpl(object({{"id", 1}, {"maxDurability", c.maxDurability}}));
        World::sharedInstance().setSettings(Settings(object({{"brokenItemMult", c.mult}})));
        ItemData item(object({{"itemTplId", 1}, {"broken", c.broken}}));
        EXPECT_EQ(item.getArticleMaxDurability(), c.expected)
            << c.maxDurability.dump() << " " << c.broken << " " << c.mult.dump();
    }
}

TEST_F(ItemDataTest, MistypedItemObjectsGiveDefaults) {
    for (Amf const& input : {Amf(), Amf(3), Amf("id"), dense({Amf(1), Amf(2)}),
                             object({{"id", object({})},
                                     {"place", dense({Amf(1)})},
                                     {"enchantsInfo", Amf(5)},
                                     {"target", Amf("x")},
                                     {"itemTplId", Amf("abc")},
                                     {"durability", dense({})}})}) {
        SCOPED_TRACE(input.dump());
        ItemData item(input);
        EXPECT_TRUE(item.isEmpty());
        EXPECT_EQ(item.getItemTplId(), 0);
        EXPECT_EQ(item.getArticle(), nullptr);
        EXPECT_TRUE(item.getEnchantsInfo().empty());
        EXPECT_TRUE(item.getTarget().empty());
        EXPECT_EQ(item.getArticleMaxDurability(), 0);
    }
}

} // namespace
