// The enchantment socket: its gem shown for an item and tinted by the item's
// quality, kept as it was when a look-up fails.
#include "amf/AmfLongMap.h"
#include "gui/GuiTestSupport.h"
#include "gui/toolkit/GUIEnchantSlot.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "world/World.h"

namespace {

using testing_support::object;

class EnchantSlotTest : public guitest::GuiTest {
protected:
    void SetUp() override {
        guitest::GuiTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Only quality 3 exists. Item 7 points to it and item 8 to the missing 9, which gives one
        // look-up that works and one that stops at the quality.
        world.setQualities(
            AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"repRankColor", "#FF8000"}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"7", object({{"id", 7}, {"quality", 3}})},
            {"8", object({{"id", 8}, {"quality", 9}})},
        })));
    }
    // The tables sit in the shared World, so empty ones are put back for the tests that follow.
    void TearDown() override {
        World::sharedInstance().setQualities(AmfLongMap<Quality>());
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
        guitest::GuiTest::TearDown();
    }
};

TEST_F(EnchantSlotTest, GemFollowsTheItemAndItsQuality) {
    auto slot = GUIEnchantSlot::enchantSlot("meta1", 1);
    EXPECT_EQ(slot->getSlotName(), "meta1");
    ASSERT_TRUE(slot->getGem());
    EXPECT_FALSE(slot->getGem()->getIsVisible());
    // The gem is pinned from the start, even while hidden.
    EXPECT_TRUE(slot->getGem()->getIsPined());

    slot->setData(7);
    EXPECT_TRUE(slot->getGem()->getIsVisible());
    // #FF8000 read in pairs: FF is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(slot->getGem()->getColor(), (engine::Color3B{255, 128, 0}));
    slot->setData(8); // no such quality
    // The tint left by item 7 stays, since a missing quality supplies no colour to replace it.
    EXPECT_EQ(slot->getGem()->getColor(), (engine::Color3B{255, 128, 0}));
    // Zero means no item: the gem is hidden but keeps its last tint.
    slot->setData(0);
    EXPECT_FALSE(slot->getGem()->getIsVisible());
    EXPECT_EQ(slot->getGem()->getColor(), (engine::Color3B{255, 128, 0}));
    slot->setData(99); // no such template
    // Visibility follows the non-zero id and not the look-up, so an unknown item shows the gem
    // again.
    EXPECT_TRUE(slot->getGem()->getIsVisible());
    EXPECT_EQ(slot->getItemTplId(), 99);
}

} // namespace
