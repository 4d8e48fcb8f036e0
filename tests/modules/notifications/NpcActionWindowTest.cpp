// The timed NPC sale window in the main GUI: filled by Evt 158 and opened by
// the NPC picture's Evt 325; the buy button priced by the store's bound
// product (two-digit cents without a store price) or the NPC store item;
// the items five to a row, read from the top left; the count-down closing the window at the end;
// and a purchase refused for lack of money.
#include "modules/notifications/GameScreenTestSupport.h"

#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/offers/GUINpcActionWindow.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/SkillRecords.h"
#include "support/AmfValues.h"
#include "support/ScreenOrder.h"
#include "templates/Npc.h"
#include "templates/PaymentTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::object;

class NpcActionWindowTest : public offerstest::GameScreenTest {
protected:
    void SetUp() override {
        offerstest::GameScreenTest::SetUp();
        if (IsSkipped()) return;
        sale = slots().npcActionWindow.get();
        ASSERT_TRUE(sale);
        World& world = World::sharedInstance();
        // The enums tie names to the numbers used in the other tables: money type 2 is "real" and
        // 1 is "game", and platform 2 is "android".
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})},
                                        {"platform", object({{"ios", 1}, {"android", 2}})}})));
        world.setNpcs(
            AmfLongMap<Npc>(object({{"3", object({{"id", 3}, {"picture", "npc.png"}})}})));
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{"50", object({{"id", 50}, {"price", 300}, {"moneyType", 2}})},
                    {"51", object({{"id", 51}, {"price", 40}, {"moneyType", 1}})}})));
        // "items" becomes the template table and "ids" the action's own list. They are filled
        // separately so that the list can name an item that has no template.
        core::Amf items = object({});
        core::Amf ids = object({});
        // Ids 101 to 112 go into the action's list, but only 101 to 111 get a template. The window
        // must leave 112 out, which makes 11 cells and not 12.
        for (int i = 1; i <= 12; ++i) {
            // 12 has no template.
            if (i != 12)
                items[std::to_string(100 + i)] =
                    object({{"id", 100 + i}, {"trend", i % 2}, {"slotId", i}});
            ids[std::to_string(100 + i)] = 1;
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(items));
        // Action 7 sells store item 50 and lists the items; action 8 sells item 51 for the other
        // kind of money and has no items. Both take their end from the same user attribute,
        // "saleEnd".
        world.setNpcActions(AmfLongMap<NpcAction>(object(
            {{"7", object({{"id", 7},
                           {"npc", 3},
                           {"buyItem", 50},
                           {"items", ids},
                           {"attrActionFinish", "saleEnd"},
                           {"actionText", "Sale"}})},
             {"8",
              object(
                  {{"id", 8}, {"npc", 3}, {"buyItem", 51}, {"attrActionFinish", "saleEnd"}})}})));
        // The attribute holds a moment on the server clock, not a duration. It is set after the
        // base SetUp has moved that clock forward, so every test begins with about 90 seconds
        // left.
        World::sharedInstance().user().setAttribute("saleEnd", int(now()) + 90);
    }
    void TearDown() override {
        // The window is closed before the base TearDown resets the user and the world tables it
        // was filled from. The pointer is null after a skipped SetUp.
        if (sale) sale->close();
        offerstest::GameScreenTest::TearDown();
    }
    // Evt 158, then the picture shown.
    void start(int actionId) {
        // Evt 158 only fills the window. The picture's event, sent by hand here in place of a
        // finished image load, is what opens it, so the order of the two calls matters.
        raise(158, {{"npcActionId", actionId}});
        sale->getNpcPicture()->dispatchEvent(EvtSpriteImageSet, {{"success", true}});
    }
    // The whole payment table is replaced, so rows from an earlier case do not linger.
    void payments(core::Amf rows) { World::sharedInstance().setPayments(AmfMap<Payment>(rows)); }

    GUINpcActionWindow* sale = nullptr;
};

TEST_F(NpcActionWindowTest, TheBoundProductSetsThePriceWithTwoDigitCents) {
    struct Case {
        int price;
        char const* title;
    };
    // Prices are in cents: 499 splits into 4 and 99, and 1205 into 12 and 05, where the zero has
    // to be kept.
    for (Case c : {Case{499, "Купить за $4,99"}, Case{1205, "Купить за $12,05"}}) {
        SCOPED_TRACE(c.price);
        // Another platform's row with the same action, and a later row of ours.
        payments(object(
            {{"a.ios",
              object({{"platform", 1}, {"bundleId", "a.ios"}, {"npcAction", 7}, {"price", 1}})},
             {"b.vip",
              object(
                  {{"platform", 2}, {"bundleId", "b.vip"}, {"npcAction", 7}, {"price", c.price}})},
             {"c.vip",
              object({{"platform", 2}, {"bundleId", "c.vip"}, {"npcAction", 7}, {"price", 7}})}}));
        // Row "a.ios" names the action but belongs to platform 1. Of the two rows for platform 2
        // the first one wins, so "c.vip" with its price of 7 is not used.
        EXPECT_EQ(getBundleIdForAction(7), "b.vip");
        start(7);
        EXPECT_EQ(sale->getBuyTitle(), c.title);
    }
    // Without a bound product the price comes from the NPC store item: 300 with money type 2 for
    // action 7, and 40 with money type 1 for action 8.
    payments(object({}));
    EXPECT_EQ(getBundleIdForAction(7), "");
    start(7);
    EXPECT_EQ(sale->getBuyTitle(), "Купить {real 300}");
    start(8);
    EXPECT_EQ(sale->getBuyTitle(), "Купить {money 40}");
}

TEST_F(NpcActionWindowTest, ItOpensOnThePictureCountsDownAndClosesAtTheEnd) {
    // raise() is used here instead of start() so that the state between filling and opening can be
    // checked.
    raise(158, {{"npcActionId", 7}});
    EXPECT_FALSE(sale->isOpen()) << "not before the picture is shown";
    sale->getNpcPicture()->dispatchEvent(EvtSpriteImageSet, {{"success", true}});
    ASSERT_TRUE(sale->isOpen());

    std::vector<int> rows;
    for (auto const& row : sale->getItemsFrame()->getWidgets())
        rows.push_back(std::static_pointer_cast<GUIFrame>(row)->getWidgetCount());
    EXPECT_EQ(rows, (std::vector<int>{1, 5, 5})) << "bottom row first: 11 cells, five to a row";

    sale->clientUpdate(0);
    // The remainder is computed with the same clamped conversion to whole seconds, so a fraction
    // in the clock cannot make the two texts differ.
    int const left = Utils::toIntClamped(World::sharedInstance().user().getAttr("saleEnd") - now());
    EXPECT_EQ(sale->getTimeLabel()->getString(),
              "Время до конца акции: " + Utils::secondsToStr(left, false, 2));
    // 91 seconds take the clock past the end, which lay at most 90 seconds ahead.
    MorvikServer::shared()->update(91.0f);
    sale->clientUpdate(0);
    EXPECT_FALSE(sale->isOpen()) << "the sale is over";

    // The clock has passed the old end, so the attribute needs a new one before the window can
    // open again.
    World::sharedInstance().user().setAttribute("saleEnd", int(now()) + 90);
    start(7);
    ASSERT_TRUE(sale->isOpen());
    World::sharedInstance().user().setAttribute("saleEnd", int(now()) - 1);
    raise(158, {{"npcActionId", 7}});
    EXPECT_FALSE(sale->isOpen()) << "an ended action closes the window instead of blanking it";
}

TEST_F(NpcActionWindowTest, ItemsReadLeftToRightInRowsOfFiveTheBestFirst) {
    start(7);
    ASSERT_TRUE(sale->isOpen());
    struct Placed {
        float x, y;
        int id;
    };
    std::vector<Placed> cells;
    for (auto const& row : sale->getItemsFrame()->getWidgets())
        for (auto const& cell : std::static_pointer_cast<GUIFrame>(row)->getWidgets()) {
            // Cells in different rows have different parents, so their own positions cannot be
            // compared. World coordinates put them all in one system, in which y grows upward.
            engine::Point const at = cell->convertToWorldSpace({0, 0});
            cells.push_back({at.x, at.y, std::static_pointer_cast<GUICell>(cell)->getItemTplId()});
        }
    // Reading order: top row first, each row from the left.
    std::sort(cells.begin(), cells.end(),
              [](Placed const& a, Placed const& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    std::vector<std::vector<int>> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A change of y starts a new row. The exact comparison relies on the cells of one row
        // sharing the same y.
        if (i == 0 || cells[i].y != cells[i - 1].y) rows.emplace_back();
        rows.back().push_back(cells[i].id);
    }
    // "trend" first, then "slotId", both from the highest: odd ids have trend 1.
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{
                        {111, 109, 107, 105, 103}, {101, 110, 108, 106, 104}, {102}}));
}

TEST_F(NpcActionWindowTest, TheTextStandsOnTopAndTheBuyRowAtTheBottom) {
    start(7);
    ASSERT_TRUE(sale->isOpen());
    std::vector<GUIWidget*> const parts = testing_support::topToBottom(*sale->getContentFrame());
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_TRUE(dynamic_cast<GUICustomRichTextView*>(parts[0])) << "the action's text on top";
    EXPECT_EQ(parts[1], sale->getTimeLabel().get());
    EXPECT_EQ(parts[2], sale->getItemsFrame().get());
    EXPECT_EQ(parts[3], sale->getBuyButton()->getParentFrame()) << "the buy row at the bottom";
}

TEST_F(NpcActionWindowTest, LackingPremiumMoneyShowsTheAlertAndBuysNothing) {
    UserVO& user = World::sharedInstance().user();
    // The 1000 are of money type 1 and do not count. The item costs 300 of type 2, of which the
    // player has 250, so 50 are lacking.
    user.setMoney(Money(object({{"1", 1000}, {"2", 250}})));
    start(7);
    ASSERT_TRUE(sale->isOpen());
    sale->onWidgetAction(sale->getBuyButton().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(gui->getAlert()->isOpen());
    EXPECT_EQ(gui->getAlert()->getTitle(), "VIP ПРЕДЛОЖЕНИЕ") << "the alert's capitals";
    EXPECT_TRUE(sale->isOpen()) << "nothing bought";
    // The peer's list of received commands is the real proof: the purchase was stopped before
    // anything was sent.
    EXPECT_TRUE(network_test::commandsNamed(peer, "buyNpcItem").empty());
    gui->getAlert()->close();

    sale->onWidgetAction(sale->getSaleCloseButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(sale->isOpen());
    EXPECT_TRUE(sale->getFinishAttrName().empty()) << "emptied when closed";
}

} // namespace
