// The player's item collections outside a battle: lookups by template and
// place, cells and belt weights, the tool item, the auction tax and the
// refund, tutorial tips, and item updates with the auction hint. The
// corrections during a battle are pinned with the battle models, in the
// fight tests.
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "messages/records/ItemInfoRecords.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using core::Amf;
using testing_support::object;

namespace {

// These ids are also the keys of the item template table filled in SetUp, where kSword weighs 3
// and kPotion weighs 2.
constexpr int kSword = 5;
constexpr int kFeather = 6; // weighs nothing
constexpr int kPotion = 7;
constexpr int kUnknown = 99; // no template

class BagTest : public testing::Test {
protected:
    // The reset comes first, so the three templates are in place when the test body starts. The
    // bag needs no reset, since each test gets a new fixture object with an empty one.
    void SetUp() override {
        templates_test::resetWorldTables();
        Amf items(Amf::TypeArray);
        items[std::to_string(kSword)] = object({{"id", kSword}, {"weight", 3}});
        items[std::to_string(kFeather)] = object({{"id", kFeather}, {"noWeight", true}});
        items[std::to_string(kPotion)] = object({{"id", kPotion}, {"weight", 2}});
        world.setItemTpls(AmfLongMap<ItemTpl>(items));
    }
    void TearDown() override { templates_test::resetWorldTables(); }

    // The place argument maps a place name to the count held there, so one item can lie in several
    // places at once, such as the bag and the auction.
    static ItemData item(std::string const& id, int tplId, Amf place) {
        return ItemData(object({{"id", id}, {"itemTplId", tplId}, {"place", std::move(place)}}));
    }

    World& world = World::sharedInstance();
    Bag bag;
};

// Carries the same fields as item(), but as the message that onItemInfo takes, so it goes through
// the update path instead of straight into the collection.
std::shared_ptr<ItemInfo> update(std::string const& id, int tplId, Amf place) {
    return std::make_shared<ItemInfo>(object(
        {{"evt", "itemInfo"}, {"id", id}, {"itemTplId", tplId}, {"place", std::move(place)}}));
}

// "b" goes in before "a" on purpose: the lookup must still return "a", which shows that id order
// decides and not the order of adding.
TEST_F(BagTest, ItemsAreStoredByIdAndFoundByTemplateAndPlace) {
    bag.addNewItem(item("b", kSword, object({{"bag", 2}})));
    bag.addNewItem(item("a", kSword, object({{"bag", -1}, {"auction", 4}})));
    bag.addNewItem(item("c", kPotion, object({{"bag", 0}})));
    bag.addNewItem(item("d", kUnknown, object({{"bag", 9}})));

    // The first in id order; a negative count is a count, 0 is none.
    ASSERT_NE(bag.getItemByArticleId(kSword, "bag"), nullptr);
    EXPECT_EQ(bag.getItemByArticleId(kSword, "bag")->getId(), "a");
    EXPECT_EQ(bag.getItemByArticleId(kPotion, "bag"), nullptr);
    ASSERT_NE(bag.getItemByArticleId(kPotion, ""), nullptr) << "any place, even all counts 0";
    EXPECT_EQ(bag.getItemByArticleId(kSword, "slots"), nullptr);
    EXPECT_EQ(bag.getItemByArticleId(kUnknown, ""), nullptr) << "an unknown template is skipped";
    // The counts of all items of the template are summed with their signs: -1 from "a" and 2 from
    // "b" make 1.
    EXPECT_EQ(bag.getItemsCountByArticleId(kSword, "bag"), 1);
    EXPECT_EQ(bag.getItemsCountByArticleId(kSword, "auction"), 4);

    // This lookup is stricter than getItemByArticleId: "a" with -1 is left out here, though it was
    // found there. It also needs no template, so "d" is included.
    AmfMap<ItemData> inBag = bag.getItemsByPlace("bag");
    EXPECT_EQ(inBag.size(), 2u) << "b and d: counts above 0 only";
    EXPECT_EQ(inBag.count("b") + inBag.count("d"), 2u);

    // addNewItem and changeItem both overwrite.
    bag.addNewItem(item("b", kPotion, object({{"bag", 1}})));
    // The stored item is replaced as a whole, template included: "b" was a kSword and is now a
    // kPotion.
    EXPECT_EQ(bag.getItem("b")->getItemTplId(), kPotion);
    bag.changeItem(item("e", kPotion, object({{"bag", 1}})));
    EXPECT_NE(bag.getItem("e"), nullptr);
    bag.removeItem("e");
    // Removing an id that is not stored has no effect.
    bag.removeItem("nothing");
    EXPECT_EQ(bag.getItem("e"), nullptr);
}

// The two methods differ on a place the item lacks: setItemCount creates "belt" with 3, while
// changeItemCount leaves "auction" absent. Neither creates an item for the unknown id "x". The bag
// count ends at 2 - 1 = 1.
TEST_F(BagTest, CountsChangeOnlyForStoredItems) {
    bag.addNewItem(item("a", kSword, object({{"bag", 2}})));
    bag.setItemCount("a", "belt", 3);
    bag.changeItemCount("a", "bag", -1);
    bag.changeItemCount("a", "auction", 5); // no such place: nothing
    bag.setItemCount("x", "bag", 1);
    bag.changeItemCount("x", "bag", 1);
    ItemData const& a = *bag.getItem("a");
    EXPECT_EQ(a.getPlaceCount("belt"), 3);
    EXPECT_EQ(a.getPlaceCount("bag"), 1);
    EXPECT_EQ(a.getPlaceCount("auction"), 0);
    EXPECT_EQ(bag.getItem("x"), nullptr);
}

// A cell is counted per item, not per piece: bagOnly takes one cell for its 5. The bag and the
// auction share their cells, so both give auctionOnly, bagOnly and chest, which is 3. The
// weightless feather and the item without a template take none.
TEST_F(BagTest, CellsCountItemsOfThePlaceAndItsPartner) {
    bag.addNewItem(item("auctionOnly", kSword, object({{"auction", 3}})));
    bag.addNewItem(item("bagOnly", kPotion, object({{"bag", 5}})));
    bag.addNewItem(item("feather", kFeather, object({{"bag", 1}, {"auction", 1}})));
    bag.addNewItem(item("unknown", kUnknown, object({{"bag", 1}})));
    bag.addNewItem(item("chest", kSword, object({{"chest", 1}, {"auction", 1}})));
    struct Case {
        char const* place;
        int cells;
    };
    // "chest" gives 1 although other items are on the auction, so it does not share cells with the
    // auction as the bag does.
    for (Case const& c : {Case{"bag", 3}, Case{"auction", 3}, Case{"chest", 1}, Case{"slots", 0}})
        EXPECT_EQ(bag.getTotalCellWeight(c.place), c.cells) << c.place;
}

// The expected sum is 6 + 6 = 12. The 7 pieces in the bag do not weigh on the belt, and a negative
// count or a missing template adds nothing rather than lowering the sum.
TEST_F(BagTest, BeltWeightIsCountTimesTemplateWeight) {
    bag.addNewItem(item("a", kSword, object({{"belt", 2}})));
    bag.addNewItem(item("b", kPotion, object({{"belt", 3}, {"bag", 7}})));
    bag.addNewItem(item("c", kPotion, object({{"belt", -4}})));
    bag.addNewItem(item("d", kUnknown, object({{"belt", 4}})));
    EXPECT_EQ(bag.getBeltWeight("belt"), 2 * 3 + 3 * 2);
    EXPECT_EQ(bag.getBeltWeight("moroksBelt"), 0);
}

// The rate is 6 % at both 100 and 600, so it does not climb further for small prices. It is 4 % at
// 10000 and 2 % at 1000000. A price of zero or below is taxed nothing.
TEST_F(BagTest, TheAuctionTaxFallsWithThePrice) {
    struct Case {
        int price;
        float tax;
    };
    for (Case const& c : {Case{10000, 400.0f}, Case{100, 6.0f}, Case{1000000, 20000.0f},
                          Case{600, 36.0f}, Case{0, 0.0f}, Case{-5, 0.0f}})
        EXPECT_FLOAT_EQ(Bag::getItemTax(c.price), c.tax) << c.price;
    // 4 % of 10000 exactly, as the single-precision formula gives it.
    EXPECT_EQ(Bag::getItemTax(10000), 400.0f);
    // Between 10000 and 1000000 a tenfold price divides the rate by about the square root of 2:
    // 0.04, then 0.0283, then 0.02.
    EXPECT_NEAR(Bag::getItemTax(100000) / 100000.0f, 0.0283f, 0.0001f);
}

// 100 at a rate of 0.3 gives 30. A broken item brings 30 * 0.0625 = 1.875; the factor is 0.5 to
// the fourth power, not the setting 0.5 itself.
TEST_F(BagTest, TheRefundIsTheRateOfThePriceLessForABrokenItem) {
    world.setSettings(Settings(object({{"refundRate", 0.3}, {"brokenItemMult", 0.5}})));
    EXPECT_FLOAT_EQ(Bag::getItemDropPrice(100, false), 30.0f);
    EXPECT_FLOAT_EQ(Bag::getItemDropPrice(100, true), 30.0f * 0.0625f);
    // Compared exactly: the product is formed in double and narrowed to float at the end.
    // Multiplying in float could round the last bit differently.
    EXPECT_EQ(Bag::getItemDropPrice(7, false), static_cast<float>(0.3 * 7));
    // With default settings there is no rate to apply, so the refund is 0 instead of the full
    // price.
    world.setSettings(Settings());
    EXPECT_EQ(Bag::getItemDropPrice(100, true), 0.0f);
}

// An item's "slot" holds a mask, not a slot id. The tool slot is found by matching the "tool" mask
// of the enum, 0x40, with the mask of slot 2, so both tables must be filled before the lookup.
TEST_F(BagTest, TheToolItemIsWornInTheToolSlot) {
    Amf enums = object({{"slotMask", object({{"tool", 0x40}, {"rightHand", 0x1}})}});
    world.setEnums(AmfMap<AmfMap<int>>(enums));
    world.setSlots(AmfLongMap<Slot>{{1, Slot(object({{"id", 1}, {"mask", 0x1}}))},
                                    {2, Slot(object({{"id", 2}, {"mask", 0x40}}))}});
    bag.addNewItem(ItemData(object({{"id", "a"}, {"itemTplId", kSword}, {"slot", 0x1}})));
    bag.addNewItem(ItemData(object({{"id", "b"}, {"itemTplId", kSword}, {"slot", 0x80}})));
    EXPECT_EQ(bag.getToolItem(), nullptr) << "no item in the tool slot; 0x80 names no slot";
    bag.addNewItem(ItemData(object({{"id", "c"}, {"itemTplId", kPotion}, {"slot", 0x40}})));
    ASSERT_NE(bag.getToolItem(), nullptr);
    EXPECT_EQ(bag.getToolItem()->getId(), "c");
}

// Several templates may share a tip; the reverse lookup then gives the smallest id, 4, although 9
// was registered first. It minds upper and lower case and answers 0 when nothing matches. A second
// registration for one template replaces the first.
TEST_F(BagTest, TutorialTipsByTemplate) {
    bag.registerTutorialTip(9, "tip");
    bag.registerTutorialTip(4, "tip");
    bag.registerTutorialTip(5, "other");
    bag.registerTutorialTip(5, "last");
    EXPECT_EQ(bag.getItemTplIdForTutorialTip("tip"), 4);
    EXPECT_EQ(bag.getItemTplIdForTutorialTip("Tip"), 0);
    EXPECT_EQ(bag.getTutorialTip(5), "last");
    EXPECT_EQ(bag.getTutorialTip(6), "");

    bag.addNewItem(item("a", kSword, object({{"bag", 1}})));
    // Clearing drops the tips together with the items, so tips have to be registered again
    // afterwards.
    bag.clear();
    EXPECT_TRUE(bag.getItems().empty());
    EXPECT_EQ(bag.getTutorialTip(5), "");
}

// onItemInfo does two things: it stores the item and writes the auction hint into the payload
// passed in. The hint depends on the counts stored before the update, so the old item must be
// compared before it is overwritten.
TEST_F(BagTest, AnUpdateOutsideABattleStoresTheItemAndTellsAboutTheAuction) {
    EventData payload;
    bag.onItemInfo(update("a", kSword, object({{"bag", 3}, {"auction", 2}})), payload);
    ASSERT_NE(bag.getItem("a"), nullptr);
    EXPECT_EQ(bag.getItem("a")->getPlaceCount("bag"), 3);
    EXPECT_FALSE(bag.getItem("a")->getSkipSpellCountChange());
    EXPECT_NE(findEventData<bool>(payload, "isRemovedFromAuctionHint"), nullptr);
    // The fallback is the opposite of the expected value, so a missing key would fail here instead
    // of passing by chance. The loop below does the same with !c.hint.
    EXPECT_FALSE(getEventData(payload, "isRemovedFromAuctionHint", true)) << "a new item";

    struct Case {
        int bag;
        int auction;
        bool hint;
    };
    // Sets the starting counts 0/5. Each case below is compared with the one before it, so their
    // order matters. The hint is true where bag and auction together stay the same and the auction
    // has not grown: 2 + 3 = 5 gives true, while 0 + 4 = 4 gives false.
    bag.onItemInfo(update("b", kSword, object({{"bag", 0}, {"auction", 5}})), payload);
    // 2 of 5 from the auction to the bag, back again, nothing changed, one
    // sold off the auction, one more bought.
    for (Case const& c : {Case{2, 3, true}, Case{0, 5, false}, Case{0, 5, true}, Case{0, 4, false},
                          Case{1, 4, false}}) {
        bag.onItemInfo(update("b", kSword, object({{"bag", c.bag}, {"auction", c.auction}})),
                       payload);
        EXPECT_EQ(getEventData(payload, "isRemovedFromAuctionHint", !c.hint), c.hint)
            << c.bag << "/" << c.auction;
        EXPECT_EQ(bag.getItem("b")->getPlaceCount("auction"), c.auction);
    }
}

// Being in the bag means being stored in the collection at all: kSword lies only on the auction
// and kPotion has a count of 0, yet both count.
TEST_F(BagTest, ACollectionIsFullWhenEveryItemIsInTheBag) {
    auto collection = [](Amf items) { return Template::Collection(object({{"items", items}})); };
    bag.addNewItem(item("a", kSword, object({{"auction", 1}})));
    bag.addNewItem(item("b", kPotion, object({{"bag", 0}})));
    struct Case {
        Amf items;
        bool full;
    };
    // The values are the template ids looked for; the keys "x" and "y" are mere labels. A
    // collection without items is full, and one missing template is enough to make it not full.
    for (Case const& c :
         {Case{object({{"x", kSword}, {"y", kPotion}}), true}, Case{object({}), true},
          Case{object({{"x", kSword}, {"y", kFeather}}), false},
          Case{object({{"x", kUnknown}}), false}})
        EXPECT_EQ(isCollectionFull(bag, collection(c.items)), c.full);
}

} // namespace
