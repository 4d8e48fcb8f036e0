// Item buttons against a store port of the test and a set server clock: the
// button each mode shows, the buy button's price or badge, the countdown
// ticking each second, the push's item information parameters (no
// "itemData" without an owned item), the auction push, and setData leaving
// nothing of the previous item behind.
#include "gui/toolkit/ItemButtons.h"
#include "amf/AmfLongMap.h"
#include "app/bus/EventRead.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/ProgressionTemplates.h"
#include "world/World.h"

#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::object;
using namespace Gui::Item;
using VariantButton::VariantButtonFrame;

// The player and the stores as the buttons see them, set by each test.
struct TestStore : ItemStorePort {
    // A template id that is not in the map gives nullopt, so the buttons see an owned item only
    // after a test puts one in `owned`.
    std::optional<ItemData> getOwnedItem(int tplId) override {
        auto it = owned.find(tplId);
        if (it == owned.end()) return std::nullopt;
        return it->second;
    }
    // Records the level before answering, so a test can check what the button passed even when the
    // offer is not available.
    bool isItemAvailable(NpcItem const& offer, int level) override {
        levels.push_back(level);
        return available.count(offer.get<"id">()) != 0;
    }
    // An exhausted offer has a maximum count of 0 and an expiration time, while any other offer
    // has a count of 5 and an expiration of 0. The two methods must agree on the same set, because
    // a countdown needs both answers.
    int getNpcItemMaxCount(NpcItem const& offer) override {
        return exhausted.count(offer.get<"id">()) ? 0 : 5;
    }
    double getNpcItemExpiration(NpcItem const& offer) override {
        return exhausted.count(offer.get<"id">()) ? expiration : 0;
    }
    // Keeps a copy of each parameter set, so tests can count the calls and read the parameters
    // after the push has returned.
    void openItemInfo(EventData const& parameters) override { opened.push_back(parameters); }
    void auctionWithItemTplFinding(int tplId) override { auctions.push_back(tplId); }

    // Keyed by item template id, unlike `available` and `exhausted`, which hold offer ids.
    std::map<int, ItemData> owned;
    std::set<int> available, exhausted;
    // One time shared by all exhausted offers, on the same clock as the fixture's `now`: 1090
    // against 1000 leaves 90 seconds.
    double expiration = 0;
    std::vector<int> levels;
    std::vector<EventData> opened;
    std::vector<int> auctions;
};

// Builds an offer whose money type 1 matches the only money type that SetUp registers. A badge of
// 0 leaves the price on the button, while 9 names the registered badge.
NpcItem offer(int id, int tplId, int price = 10203, int badge = 0) {
    return NpcItem(object({{"id", id},
                           {"npcId", 3},
                           {"itemTplId", tplId},
                           {"price", price},
                           {"moneyType", 1},
                           {"badge", badge}}));
}

// Installs a fresh store, a clock and World records around each test. These are shared global
// state, so whatever SetUp puts in place TearDown has to take out again.
class ItemButtonsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        // The base SetUp may skip the test. Returning here leaves `store` null, which is harmless
        // because a skipped test's body does not run, and TearDown does not touch `store`.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setMoneyTypes(
            AmfLongMap<MoneyType>(object({{"1", object({{"id", 1}, {"code", 1}})}})));
        world.setBadges(AmfLongMap<Badge>(
            object({{"9", object({{"id", 9}, {"pictureMobile", "static/data/gui/badge9.png"}})}})));
        // Template 7 is tradable, 8 is not.
        world.setItemTpls(
            AmfLongMap<ItemTpl>(object({{"7", object({{"id", 7}, {"tradable", true}})},
                                        {"8", object({{"id", 8}, {"tradable", false}})}})));
        store = std::make_shared<TestStore>();
        ItemStorePort::install(store);
        // The lambda reads `now` at each call, so a test moves the server time just by assigning
        // to it. It captures `this`, so it must not outlive the fixture.
        Morvik::ServerTime::setSource([this] { return now; });
    }
    // The clock source goes first because it points into this fixture. The World tables are
    // replaced with empty ones so that later tests do not find these records.
    void TearDown() override {
        Morvik::ServerTime::setSource({});
        ItemStorePort::install({});
        World::sharedInstance().setMoneyTypes(AmfLongMap<MoneyType>());
        World::sharedInstance().setBadges(AmfLongMap<Badge>());
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
        guitest::ToolkitTest::TearDown();
    }
    // The closing -1 is the level that reaches `isItemAvailable`, which EachModeShowsItsButton
    // checks through `levels`.
    static std::shared_ptr<VariantButtonFrame> button(int tplId, NpcItem const& npcItem,
                                                      int mode = VariantButton::Any) {
        return Morvik::create<VariantButtonFrame>(tplId, npcItem, "bag", mode,
                                                  VariantButtonFrame::defaultWidth(), -1);
    }
    // Calls the handler directly with the frame as its own sender, so the result can be checked at
    // once without stepping the scene.
    static void push(VariantButtonFrame& frame) {
        frame.onWidgetAction(&frame, 0, EvtWidgetPush, {});
    }

    // Held here as well as by the port, so a test can still read the recorded calls after
    // uninstalling the port.
    std::shared_ptr<TestStore> store;
    double now = 1000;
};

TEST_F(ItemButtonsTest, EachModeShowsItsButton) {
    store->available = {1};
    store->exhausted = {2};
    store->expiration = 1100;
    enum Shows { Nothing, Buy, Find, Countdown };
    struct Case {
        int tplId, offerId, mode;
        Shows shows;
    };
    // Offer 1 is available, offer 2 is exhausted until 1100, and offers 0 and 3 are neither. With
    // Any, an exhausted offer of the tradable template 7 shows Find, and the countdown appears
    // only for template 8, which cannot be auctioned. Store ignores the auction, so 7/2 counts
    // down there and 7/3 shows nothing. Auction shows nothing for the available offer 1. The
    // unknown mode 9 shows nothing even though offer 1 could be bought.
    Case const cases[] = {
        {7, 0, VariantButton::Any, Find},
        {8, 0, VariantButton::Any, Nothing},
        {7, 1, VariantButton::Any, Buy},
        {8, 2, VariantButton::Any, Countdown},
        {7, 2, VariantButton::Any, Find},
        {8, 1, VariantButton::Store, Buy},
        {7, 2, VariantButton::Store, Countdown},
        {7, 3, VariantButton::Store, Nothing},
        {7, 1, VariantButton::Auction, Nothing},
        {7, 3, VariantButton::Auction, Find},
        {7, 1, 9, Nothing},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tplId << "/" << c.offerId << "/" << c.mode);
        auto frame = button(c.tplId, offer(c.offerId, c.tplId), c.mode);
        EXPECT_EQ(bool(frame->getBuyButton()), c.shows == Buy);
        EXPECT_EQ(bool(frame->getAuctionButton()), c.shows == Find);
        EXPECT_EQ(bool(frame->getCountdownLabel()), c.shows == Countdown);
        // The count also catches a leftover or extra widget that the three getters would not
        // report.
        EXPECT_EQ(frame->getWidgetCount(), c.shows == Nothing ? 0 : 1);
    }
    EXPECT_EQ(store->levels.front(), -1);
}

TEST_F(ItemButtonsTest, BuyButtonShowsThePriceOrLeavesItToTheBadge) {
    store->available = {1, 4};
    // The price splits by hundreds: 10203 is 1 × 10000 + 2 × 100 + 3, hence 1 gold, 2 silver and 3
    // bronze.
    auto priced = button(7, offer(1, 7, 10203));
    ASSERT_TRUE(priced->getBuyButton());
    EXPECT_EQ(priced->getBuyButton()->getLabel()->getString(), "Купить");
    EXPECT_EQ(priced->getBuyButton()->getWidth(), int(XY(160)));
    ASSERT_TRUE(priced->getBuyButton()->getPrice());
    auto const& money = priced->getBuyButton()->getPrice()->getMoney();
    EXPECT_EQ(money->getPartText(GUIMoney::Gold), "1");
    EXPECT_EQ(money->getPartText(GUIMoney::Silver), "2");
    EXPECT_EQ(money->getPartText(GUIMoney::Bronze), "3");

    // With badge 9 the button has no price frame, and the plain number 50 appears in the badge's
    // count label instead.
    auto badged = button(7, offer(4, 7, 50, 9));
    ASSERT_TRUE(badged->getBuyButton());
    EXPECT_FALSE(badged->getBuyButton()->getPrice());
    ASSERT_TRUE(badged->getBuyButton()->getBadge());
    ASSERT_TRUE(badged->getBuyButton()->getBadge()->getCountLabel());
    EXPECT_EQ(badged->getBuyButton()->getBadge()->getCountLabel()->getString(), "50");

    // Offer 0 is not available, but template 7 is tradable, so the frame falls back to the auction
    // button.
    auto auction = button(7, offer(0, 7));
    EXPECT_EQ(auction->getAuctionButton()->getLabel()->getString(), "Найти");
}

TEST_F(ItemButtonsTest, CountdownTicksEachSecondAndStays) {
    store->exhausted = {2};
    store->expiration = 1090;
    auto frame = button(8, offer(2, 8), VariantButton::Store);
    ASSERT_TRUE(frame->getCountdownLabel());
    auto const& label = frame->getCountdownLabel();
    EXPECT_EQ(label->getString(), Utils::secondsToStr(90, true, 2));
    // The panel is the frame's first widget, and the phrase is the panel's second child. The index
    // depends on the order in which the panel adds its children.
    auto panel = std::dynamic_pointer_cast<GUIFrame>(frame->getWidget(0));
    ASSERT_TRUE(panel);
    auto title = std::dynamic_pointer_cast<GUILabel>(panel->getWidget(1));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Купить через");
    EXPECT_GT(title->convertToWorldSpace({0, 0}).y, label->convertToWorldSpace({0, 0}).y)
        << "the phrase reads before the time it ends with";
    EXPECT_EQ(panel->getWidth(), VariantButtonFrame::defaultWidth());

    // The clock and the frame time are separate, so each step sets `now` and then passes a delta
    // to `clientUpdate`. At 1000.5 there are 89.5 seconds left and the text still says 90; at
    // 1001.5 there are 88.5 left and it says 89.
    now = 1000.5;
    frame->clientUpdate(0.5f);
    EXPECT_EQ(label->getString(), Utils::secondsToStr(90, true, 2)) << "the same second";
    now = 1001.5;
    frame->clientUpdate(1);
    EXPECT_EQ(label->getString(), Utils::secondsToStr(89, true, 2));
    now = 1002.5;
    frame->clientUpdate(1);
    EXPECT_EQ(label->getString(), Utils::secondsToStr(88, true, 2));
    // Time 2000 is well past 1090, yet the frame does not rebuild itself into a buy button when
    // the pause ends.
    now = 2000;
    frame->clientUpdate(1);
    EXPECT_TRUE(frame->getCountdownLabel()) << "the panel stays after the pause";
    EXPECT_FALSE(frame->getBuyButton());

    // Here the expiration of 900 already lies before `now` when the button is built, unlike the
    // pause above that ran out while shown.
    store->expiration = 900;
    auto past = button(8, offer(2, 8), VariantButton::Store);
    EXPECT_FALSE(past->getCountdownLabel()) << "no countdown for a pause already over";
}

TEST_F(ItemButtonsTest, PushOpensTheItemInformationOnTheOffer) {
    store->available = {1, 5};
    auto frame = button(7, offer(1, 7));
    // A negative count is clamped to 0 rather than stored.
    frame->setCount(-3);
    EXPECT_EQ(frame->getCount(), 0);
    frame->setCount(4);
    push(*frame);
    ASSERT_EQ(store->opened.size(), 1u);
    EventData const& p = store->opened[0];
    // Each fallback differs from the expected value, so a missing parameter fails the check
    // instead of passing by default.
    EXPECT_EQ(getEventData<std::string>(p, "place", ""), "bag");
    EXPECT_EQ(getEventData<int>(p, "itemTplId", 0), 7);
    EXPECT_EQ(getEventData<int>(p, "count", -1), 4);
    EXPECT_EQ(getEventData<int>(p, "state", 0), 2);
    ASSERT_TRUE(findEventData<NpcItem>(p, "npcItem"));
    EXPECT_EQ(findEventData<NpcItem>(p, "npcItem")->get<"id">(), 1);
    EXPECT_EQ(p.count("itemData"), 0u) << "no owned item";

    // Pushes of other widgets or other actions do nothing.
    frame->onWidgetAction(frame->getBuyButton().get(), 0, EvtWidgetPush, {});
    frame->onWidgetAction(frame.get(), 0, EvtWidgetRelease, {});
    EXPECT_EQ(store->opened.size(), 1u);

    // The owned item goes with the push; after setData a push follows the
    // new item, auctioned, and carries no item of the old one.
    store->owned[7] = ItemData(object({{"id", "i-1"}, {"itemTplId", 7}}));
    // Offer 5 is available, so this is a buy button again, now for a template with an owned item.
    auto owning = button(7, offer(5, 7));
    push(*owning);
    ASSERT_EQ(store->opened.size(), 2u);
    ASSERT_TRUE(findEventData<ItemData>(store->opened[1], "itemData"));
    EXPECT_EQ(findEventData<ItemData>(store->opened[1], "itemData")->getItemTplId(), 7);

    // The same frame is reused: offer 0 is not available, so the buy button must give way to the
    // auction button.
    owning->setData(7, offer(0, 7), "bag", VariantButton::Any);
    EXPECT_FALSE(owning->getBuyButton());
    ASSERT_TRUE(owning->getAuctionButton());
    push(*owning);
    EXPECT_EQ(store->opened.size(), 2u) << "the old buy button is gone";
    EXPECT_EQ(store->auctions, std::vector<int>{7});

    // Template 8 is not tradable and offer 0 is not available, so the frame ends up empty and the
    // next push has nothing to act on.
    owning->setData(8, offer(0, 8), "bag", VariantButton::Any);
    EXPECT_EQ(owning->getWidgetCount(), 0);
    EXPECT_FALSE(owning->getOwnedItem()) << "the old template's item is dropped";
    push(*owning);
    EXPECT_EQ(store->auctions, std::vector<int>{7}) << "no push follows the previous item";
}

TEST_F(ItemButtonsTest, WithoutAPortNothingIsOfferedExceptTheAuction) {
    ItemStorePort::install({});
    // Offer 1 is not marked available either, but tradability comes from the World's template
    // record, so the auction button needs no port to appear.
    auto frame = button(7, offer(1, 7));
    EXPECT_FALSE(frame->getBuyButton());
    EXPECT_TRUE(frame->getAuctionButton());
    // With no port installed the push reaches nobody, and the store still held by the fixture
    // records no auction.
    push(*frame);
    EXPECT_TRUE(store->auctions.empty());
}

} // namespace
