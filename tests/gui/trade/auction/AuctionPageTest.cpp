// The auction base page in a harness frame of a main GUI, against a game
// server peer on loopback: the query and its waiting text, the reply by its
// kept sequence number with the global store's good first, the bid and
// buyout with the money check and the bank alert, the query after a command
// reply, the seller's chat, the selection kept from the end of the list and
// a refused query.
#include "gui/trade/auction/AuctionTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/trade/auction/GUIAuctionPlayerButton.h"
#include "gui/windows/trade/auction/GUILotActionsPanel.h"
#include "gui/windows/trade/auction/GUILotCells.h"
#include "network/commands/GameCommands.h"
#include "support/HeardEvents.h"
#include "support/RecordingScreen.h"

#include <set>

namespace {

using namespace auctiontest;

// Checks the auction page from both ends: what it shows in its rows and actions panel, and which
// commands it puts on the wire. A test sets the lots, makes the page query, and lets awaitSent run
// frames while the peer answers, since the page takes only the reply whose seq it is waiting for.
// Taps and button pushes go straight to the handlers, and events the peer does not bring about are
// scheduled on the Model by hand. The number given to awaitSent is a running total, so each step
// depends on how many commands the earlier ones sent.
class AuctionPageTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        if (IsSkipped()) return;
        setTemplates(
            {object({{"id", 7}, {"kindId", 1}, {"title", "Меч"}, {"price", 50}}),
             object({{"id", 8}, {"kindId", 1}, {"title", "Щит"}}),
             object(
                 {{"id", 9}, {"kindId", 2}, {"trend", 1}, {"level", 3}, {"title", "Зелье силы"}})});
        World::sharedInstance().setNpcs(AmfLongMap<Npc>(
            object({{std::to_string(storetest::kGlobalNpc),
                     object({{"id", storetest::kGlobalNpc}, {"title", "Торговец"}})}})));
        // Good 5 sells template 9 for 40. Good 6 names NPC 4, not the global store's NPC, and so
        // serves as a purchase that is not the page's.
        setStoreTable({offer(5, 9, {{"price", 40}}), offer(6, 8, {{"npcId", 4}})});
        World::sharedInstance().user().setNick("Игрок");
    }
    // The query's reply taken: the lots of `lots` on the page.
    void query(GUIAuctionBasePage& page, core::Amf const& lots, std::size_t sentBefore = 0,
               bool overflow = false) {
        // The lots have to be set before the query, as the peer answers with those it holds at
        // that moment. sentBefore is the number of commands already out, so awaitSent waits for
        // this query and not an earlier one.
        answerLots(lots, overflow);
        page.refresh();
        awaitSent(sentBefore + 1);
    }
    GUILotItem& row(GUIAuctionBasePage const& page, int fromTop) {
        auto const& list = page.getLotsList();
        // The list's last item is drawn at the top: with three items, fromTop 0 reads index 2. The
        // cast to a reference throws on an item of another type, so a wrong row cannot pass
        // unnoticed.
        return dynamic_cast<GUILotItem&>(*list->getListItem(list->getListSize() - 1 - fromTop));
    }
    static void tap(GUIAuctionBasePage& page, GUILotItem& item) {
        page.onWidgetAction(&item, GUIAuctionBasePage::kRowTag, EvtWidgetPush, {});
    }
};

TEST_F(AuctionPageTest, TheQueryOrdersByBuyoutAndWaitsForItsOwnReply) {
    auto page = makePage();
    EXPECT_EQ(page->getLotsOrder(), "buyout");
    EXPECT_EQ(page->getEmptyLabel()->getString(), "Ничего не найдено");
    EXPECT_TRUE(page->getEmptyLabel()->getIsVisible());

    // Read before the refresh: it is the number the next command will take, which the page must
    // keep as pending.
    int const seq = Morvik::Network::Default::getSeq();
    page->refresh();
    EXPECT_EQ(page->getPendingSeq(), seq);
    EXPECT_EQ(page->getEmptyLabel()->getString(), "Подождите...");
    // awaitSent keeps running frames for 250 ms after the command, so the reply has been shown by
    // the time the label is read again below.
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    core::Amf const& command = commands[0];
    // The exact set of keys shows that filters left unset are not sent, apart from quality and
    // trend, which go out undefined.
    std::set<std::string> keys;
    for (auto const& entry : command) keys.insert(entry.first);
    EXPECT_EQ(keys, (std::set<std::string>{"cmd", "order", "quality", "trend", "seq", "xxx"}));
    EXPECT_EQ(static_cast<std::string>(command["cmd"]), "auctionQuery");
    EXPECT_EQ(static_cast<std::string>(command["order"]), "buyout");
    EXPECT_TRUE(command["quality"].isUndef());
    EXPECT_TRUE(command["trend"].isUndef());
    EXPECT_EQ(static_cast<int>(command["seq"]), seq);
    // The empty reply: nothing found.
    EXPECT_EQ(page->getEmptyLabel()->getString(), "Ничего не найдено");
    EXPECT_TRUE(page->getEmptyLabel()->getIsVisible());
}

TEST_F(AuctionPageTest, TheExactlyNamedGlobalGoodComesFirstThenTheLotsById) {
    auto page = makePage();
    // The keys are text and not in order: sorted as text they would run 12, 20, 3, while the page
    // must show 3, 12, 20.
    answerLots(object({{"12", lot(12, 8, "Б")},
                       {"3", lot(3, 7, "А", {{"status", "normal"}})},
                       {"20", lot(20, 7, "В")}}));
    // Letter case aside, the whole title: "зелье" alone finds nothing.
    page->auctionSearch("ЗЕЛЬЕ СИЛЫ", 0, 0, 0, 0, {}, {});
    awaitSent(1);
    // Template 9 is the store's good; then come lots 3, 12 and 20 with templates 7, 8 and 7.
    EXPECT_EQ(rowNames(*page), (std::vector<std::string>{"auction_lot_9", "auction_lot_7",
                                                         "auction_lot_8", "auction_lot_7"}));
    EXPECT_FALSE(page->getEmptyLabel()->getIsVisible());
    EXPECT_TRUE(page->getHasHistory()) << "lot 3 has a status";
    Lot const& npc = row(*page, 0).getLot();
    EXPECT_TRUE(npc.getShopItem());
    EXPECT_FALSE(npc.getHucksterItem());
    EXPECT_EQ(npc.getBuyout(), 40);
    EXPECT_EQ(npc.getUser().getNick(), "Торговец");
    EXPECT_EQ(npc.getItem().getPlaceCount("auction"), 1);
    EXPECT_EQ(page->getGlobalStoreItem().get<"id">(), 5);
    EXPECT_EQ(row(*page, 1).getLot().getId(), 3);

    // Another page's reply changes nothing.
    Model::sharedInstance()->scheduleEvent(
        static_cast<Evt>(204),
        {{"seq", page->getPendingSeq() + 7}, {"lots", AmfLongMap<Lot>()}, {"overflow", false}});
    drain();
    EXPECT_EQ(rowNames(*page).size(), 4u);

    // Bought through the store, with the chosen amount and no money check
    // of the page's; the purchase of that good queries again.
    setMoney(1000);
    tap(*page, row(*page, 0));
    auto& panel = *page->getActionsPanel();
    ASSERT_TRUE(panel.getCountChooser()->getIsVisible());
    panel.getCountChooser()->setCount(2);
    panel.onWidgetAction(panel.getBuyoutButton().get(), 0, EvtWidgetPush, {});
    // Command 0 is the search's query and command 1 the purchase. The peer's stream answers only
    // commands whose names begin with auction, so processStore gets no reply there and its result
    // is scheduled below.
    auto commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(static_cast<std::string>(commands[1]["cmd"]), "processStore");
    EXPECT_EQ(static_cast<int>(commands[1]["npcItems"][0]["npcItemId"]), 5);
    EXPECT_EQ(static_cast<int>(commands[1]["npcItems"][0]["cnt"]), 2);
    // A purchase of good 6, while the page shows good 5: it must not cause a query.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121),
                                           {{"npcItemId", 6}, {"count", 1}, {"result", true}});
    drain();
    EXPECT_EQ(sent().size(), 2u) << "another good";
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121),
                                           {{"npcItemId", 5}, {"count", 2}, {"result", true}});
    drain();
    commands = awaitSent(3);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(static_cast<std::string>(commands[2]["cmd"]), "auctionQuery");
    EXPECT_EQ(rowNames(*page).size(), 4u);

    // A name that is only part of the title: the lots alone.
    page->auctionSearch("зелье", 0, 0, 0, 0, {}, {});
    awaitSent(4);
    EXPECT_EQ(rowNames(*page).size(), 3u);
    // 0 is the id of an empty good: the former one must not stay behind after a search that finds
    // none.
    EXPECT_EQ(page->getGlobalStoreItem().get<"id">(), 0);
}

TEST_F(AuctionPageTest, TheNpcLotFollowsTheLimitAndTheHiddenFlag) {
    auto page = makePage();
    // The limit is the group's maxCnt. Hidden with 3 makes a huckster's lot with 3 left, the same
    // good not hidden a plain shop lot with 0 left, and hidden without a group a shop lot too. A
    // limit of 0 makes neither kind.
    struct Case {
        bool hidden;
        int limit; // -1: no group
        bool huckster, shop;
        int left;
    } const cases[] = {
        {true, 3, true, false, 3},
        {false, 3, false, true, 0},
        {true, -1, false, true, 0},
        {false, 0, false, false, 0},
    };
    for (auto const& c : cases) {
        core::Amf row = offer(5, 9, {{"hidden", c.hidden}});
        // At -1 the good gets no group id, which must be told apart from a group whose limit is 0.
        if (c.limit >= 0) {
            row["npcItemGroupId"] = 1;
            World::sharedInstance().setNpcItemGroups(AmfLongMap<NpcItemGroup>(
                object({{"1", object({{"id", 1}, {"maxCnt", c.limit}})}})));
        }
        Lot const lot = page->createLotFromNpcItem(NpcItem(row));
        EXPECT_EQ(lot.getHucksterItem(), c.huckster) << c.hidden << c.limit;
        EXPECT_EQ(lot.getShopItem(), c.shop) << c.hidden << c.limit;
        EXPECT_EQ(lot.getItem().getPlaceCount("shop"), c.left) << c.hidden << c.limit;
        World::sharedInstance().setNpcItemGroups({});
    }
    EXPECT_FALSE(Gui::Auction::isNpcLot(page->createLotFromNpcItem(NpcItem(offer(5, 99)))))
        << "an unknown template";

    // The search's level range and classes hold for the good; its kind and
    // category do not.
    page->auctionSearch("Зелье силы", 0, 0, 99, 98, {}, {});
    EXPECT_EQ(page->searchInGlobalStore().get<"id">(), 5);
    // The lowest level asked for is 5 and the good's is 3, so nothing is found.
    page->auctionSearch("Зелье силы", 5, 0, 0, 0, {}, {});
    EXPECT_EQ(page->searchInGlobalStore().get<"id">(), 0);
    page->auctionSearch("Зелье силы", 0, 0, 0, 0, {}, {2});
    EXPECT_EQ(page->searchInGlobalStore().get<"id">(), 0);
}

TEST_F(AuctionPageTest, ABidOrBuyoutOfExactlyTheMoneyIsSentOneMoreShowsTheBankAlert) {
    auto page = makePage();
    query(*page, object({{"4", lot(4, 7, "Продавец", {{"buyout", 700}})}}));
    auto screen = std::make_shared<testing_support::RecordingScreen>();
    std::weak_ptr<ScreenPort> previous = ScreenPort::current();
    ScreenPort::install(screen);
    // A copy, not a reference: each later query may replace the row it was read from.
    Lot const target = row(*page, 0).getLot();

    setMoney(600);
    page->auctionBid(target, 601);
    page->auctionBuyout(target, 0);
    ASSERT_EQ(screen->alerts.size(), 2u);
    for (auto const& alert : screen->alerts) {
        ASSERT_EQ(alert.buttons.size(), 2u);
        EXPECT_EQ(alert.buttons.front().getTag(), -255);
        EXPECT_EQ(alert.buttons.front().getColor(), "Red");
        EXPECT_EQ(alert.buttons.back().getTag(), -63);
        EXPECT_EQ(alert.buttons.back().getColor(), "Green");
        EXPECT_TRUE(alert.closable);
        EXPECT_FALSE(alert.keep);
    }
    EXPECT_EQ(screen->alerts[0].title, "Повышение ставки по лоту");
    EXPECT_EQ(screen->alerts[1].title, "Выкуп лота");
    ScreenPort::install(previous);
    // A command that must not come cannot be waited for, so time is given for a wrong one to
    // arrive. The one command counted is the first query.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent().size(), 1u) << "nothing sent";

    // Exactly the money: sent; its reply queries the page again.
    page->auctionBid(target, 600);
    // Read at once: the reply starts a new query, which puts another number in its place.
    int const bidSeq = page->getPendingSeq();
    // Three in all: the first query, the bid, and the query its reply brings, at 0, 1 and 2.
    auto commands = awaitSent(3);
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(static_cast<std::string>(commands[1]["cmd"]), "auctionBid");
    EXPECT_EQ(static_cast<int>(commands[1]["lotId"]), 4);
    EXPECT_EQ(static_cast<int>(commands[1]["price"]), 600);
    EXPECT_EQ(static_cast<int>(commands[1]["seq"]), bidSeq);
    EXPECT_EQ(static_cast<std::string>(commands[2]["cmd"]), "auctionQuery");

    setMoney(700);
    // The lot is read from the list anew, and 700 is exactly its buyout. The buyout and the query
    // after it become commands 3 and 4.
    page->auctionBuyout(row(*page, 0).getLot(), 0);
    commands = awaitSent(5);
    ASSERT_GE(commands.size(), 5u);
    EXPECT_EQ(static_cast<std::string>(commands[3]["cmd"]), "auctionBuyout");
    EXPECT_EQ(static_cast<int>(commands[3]["lotId"]), 4);
    EXPECT_EQ(static_cast<std::string>(commands[4]["cmd"]), "auctionQuery");
}

TEST_F(AuctionPageTest, TheSellerButtonAddressesTheChatThenSwapsTheModules) {
    auto page = makePage();
    query(*page, object({{"4", lot(4, 7, "Продавец")}}));
    tap(*page, row(*page, 0));
    auto const& panel = *page->getActionsPanel();
    ASSERT_TRUE(panel.getSellerButton()->getIsVisible());
    testing_support::HeardEvents modules({317, 318});
    // The panel is the button's delegate.
    page->getActionsPanel()->onWidgetAction(panel.getSellerButton().get(), 0, EvtWidgetPush, {});
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    auto& prompt = chat->getChatEdit()->getPromptItems();
    ASSERT_EQ(prompt.size(), 1u);
    auto const* box = dynamic_cast<GUIChatUserBox const*>(prompt[0].get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getNick(), "Продавец") << "a recipient, not text of the input";
    EXPECT_TRUE(chat->getChatEdit()->getWString().empty());
    EXPECT_EQ(modules.drain(), (std::vector<int>{317, 318}));
    EXPECT_EQ(getEventData<std::string>(modules.payloads[0], "module", ""), "auction");
    EXPECT_EQ(getEventData<std::string>(modules.payloads[1], "module", ""), "chat");
}

TEST_F(AuctionPageTest, TheSelectionFollowsThePlaceFromTheEndAcrossQueries) {
    auto page = makePage();
    query(*page, object({{"1", lot(1, 7, "А")}, {"2", lot(2, 8, "Б")}, {"3", lot(3, 7, "В")}}));
    tap(*page, row(*page, 1));
    // The end of the list is its top on the screen, so row 1 from the top is also place 1 from the
    // end: lot 2 of 1, 2, 3.
    EXPECT_EQ(page->getSelectedFromEnd(), 1);
    EXPECT_EQ(page->getActionsPanel()->getLot().getId(), 2);

    // Addresses, not contents: equal sets before and after show that the three row objects were
    // used again, whatever their order.
    std::set<GUILotItem const*> const shown{&row(*page, 0), &row(*page, 1), &row(*page, 2)};

    // The same place from the end, another lot in it; the lots gone leave
    // their rows to the new ones, which show them in order.
    query(*page, object({{"5", lot(5, 7, "Г")}, {"6", lot(6, 8, "Д")}, {"9", lot(9, 9, "Е")}}), 1);
    EXPECT_EQ((std::set<GUILotItem const*>{&row(*page, 0), &row(*page, 1), &row(*page, 2)}), shown);
    EXPECT_EQ(rowNames(*page),
              (std::vector<std::string>{"auction_lot_7", "auction_lot_8", "auction_lot_9"}));
    std::vector<std::string> nicks;
    for (int i = 0; i < 3; ++i)
        for (auto const& cell : row(*page, i).getWidgets())
            if (auto* title = dynamic_cast<GUIColTitle*>(cell.get()))
                nicks.push_back(title->getNickLabel()->getString());
    EXPECT_EQ(nicks, (std::vector<std::string>{"Г", "Д", "Е"}));
    EXPECT_TRUE(row(*page, 1).getIsSelected());
    EXPECT_FALSE(row(*page, 0).getIsSelected());
    EXPECT_EQ(page->getActionsPanel()->getLot().getId(), 6);
    // Fewer rows: clamped into the list.
    query(*page, object({{"8", lot(8, 7, "Ж")}}), 2, true);
    // Place 1 no longer exists in a list of one row, so the selection falls back to 0.
    EXPECT_EQ(page->getSelectedFromEnd(), 0);
    EXPECT_EQ(page->getActionsPanel()->getLot().getId(), 8);
    EXPECT_FALSE(page->getActionsPanel()->getOverflowLabel()->getIsVisible())
        << "a selected lot hides the note";
}

// A reply shows the lots as they are now: a row that shows alike is shown
// again but carries the new lot (what a tap on it, its icon and the actions
// reach) and shows its time, which a later reply carries changed; a lot that
// changed what else it shows gets its row made anew.
TEST_F(AuctionPageTest, ARowShownAgainCarriesTheLotOfTheNewReply) {
    auto page = makePage();
    query(*page, object({{"2", lot(2, 7, "А", {{"time", 3.0}})}, {"3", lot(3, 8, "Б")}}));
    tap(*page, row(*page, 0));
    // Pointers kept to compare identity after the next reply; changedRow may be gone by then and
    // is not dereferenced.
    GUILotItem const* shownRow = &row(*page, 0);
    GUILotItem const* changedRow = &row(*page, 1);
    // Lot 1 enters at the top and moves the others down by one. Lot 2 differs in its lowest price
    // and time, lot 3 in bid, which changes what the row shows.
    query(*page,
          object({{"1", lot(1, 9, "В")},
                  {"2", lot(2, 7, "А", {{"minPrice", 90}, {"time", 1.0}})},
                  {"3", lot(3, 8, "Б", {{"bid", true}})}}),
          1);
    ASSERT_EQ(page->getLotsList()->getListSize(), 3);
    // Finds a row's first cell of the wanted type. The argument is a null pointer passed for its
    // type alone; the result is null when the row has no such cell.
    auto cell = [](GUILotItem& item, auto* kind) {
        for (auto const& widget : item.getWidgets())
            if (auto* found = dynamic_cast<decltype(kind)>(widget.get())) return found;
        return static_cast<decltype(kind)>(nullptr);
    };
    GUILotItem& again = row(*page, 1);
    EXPECT_EQ(&again, shownRow) << "the time changed, the row kept";
    EXPECT_NE(&row(*page, 2), changedRow) << "outbid since: made anew";
    GUIColTime* time = cell(again, static_cast<GUIColTime*>(nullptr));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->getText(), "менее <b>4</b> ч.");
    EXPECT_EQ(again.getLot().getId(), 2);
    EXPECT_EQ(again.getLot().getMinPrice(), 90);
    GUIColTitle* title = cell(again, static_cast<GUIColTitle*>(nullptr));
    ASSERT_TRUE(title);
    // The title cell and its icon each give out a lot of their own, so the new price of 90 is
    // looked for in both; one left behind would still hold the old lot.
    EXPECT_EQ(title->getLot().getMinPrice(), 90);
    EXPECT_EQ(title->getIcon()->getLot().getMinPrice(), 90);
    EXPECT_TRUE(row(*page, 0).getIsSelected()) << "the same place from the end";
    EXPECT_FALSE(again.getIsSelected());
    tap(*page, again);
    EXPECT_EQ(page->getActionsPanel()->getLot().getMinPrice(), 90);

    GUIColBid* bid = cell(row(*page, 2), static_cast<GUIColBid*>(nullptr));
    ASSERT_TRUE(bid);
    ASSERT_TRUE(bid->getStateLabel());
    EXPECT_EQ(bid->getStateLabel()->getString(), "Перебита");
}

TEST_F(AuctionPageTest, AQueryTheSessionRefusesLeavesNothingPending) {
    auto page = makePage();
    // Ends the session that SetUp began, so the refresh has nothing to send through.
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    page->refresh();
    // A negative number marks that no reply is awaited; a number kept here would leave the page
    // waiting for an answer that cannot come.
    EXPECT_LT(page->getPendingSeq(), 0);
    EXPECT_EQ(page->getEmptyLabel()->getString(), "Ничего не найдено");
    // A reply without a number is no reply to it.
    Model::sharedInstance()->scheduleEvent(
        static_cast<Evt>(204),
        {{"lots", AmfLongMap<Lot>(object({{"1", lot(1, 7, "А")}}))}, {"overflow", false}});
    drain();
    EXPECT_EQ(page->getLotsList()->getListSize(), 0);
}

} // namespace
