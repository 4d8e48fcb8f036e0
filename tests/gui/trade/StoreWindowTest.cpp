// The NPC store window in a main GUI of the normal state, against a game
// server peer on loopback: the global store's tabs and cells, another NPC's
// listing by its kept sequence number, the basket's one purchase, the
// reload after purchases, the level question, the filters and the settings.
#include "gui/trade/StoreTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUINumpad.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/trade/GUIStore.h"
#include "gui/windows/trade/GUIStoreCells.h"
#include "gui/windows/trade/store/GUIStoreBasket.h"
#include "gui/windows/trade/store/GUIStoreCell.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "gui/windows/inventory/GUIItemCount.h"

#include <set>
#include <vector>

namespace {

using namespace storetest;

// Runs the real store window with a local HTTP peer in the server's place, and checks both what
// the player sees and which commands are sent. SetUp builds the GUI, opens a session and waits for
// the "enter" command, so that later commands can be counted from zero. A test then presses
// widgets or schedules events, reads the commands from the peer, and feeds results back through
// the player state with reply. Queued events reach the window only when frames are run, so most
// checks on its state follow a call of frames.
class StoreWindowTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested again
        // here. TearDown still runs after a skip, which is why it checks the store pointer.
        if (IsSkipped()) return;
        makeGui(1400, 800);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Sends whatever the client writes to the temporary directory of this test.
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(object(
            {{"http", peer.url()}, {"cid", "c-17"}, {"key", "k"}, {"lang", "ru"}, {"env", 3}})));
        MorvikServer::shared()->enter();
        // Waits for "enter" to arrive, because sent() drops exactly one leading command; a test
        // starting earlier would count from the wrong place.
        ASSERT_TRUE(network_test::runUntil([&] { return !peer.commands().empty(); }));
        store = slots().store;
        ASSERT_TRUE(store);
    }
    // The store is closed and released while the GUI, the session and the tables still exist; the
    // base TearDown takes those away afterwards.
    void TearDown() override {
        if (store) store->close();
        store.reset();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        StoreTest::TearDown();
    }
    // The commands after "enter", once `count` of them have come, less the
    // client's idle pings.
    std::vector<core::Amf> awaitCommands(std::size_t count) {
        // ASSERT macros need a void function, so a timeout is only recorded and the caller
        // receives whatever has come. More than `count` commands may also be returned, so callers
        // that care about the exact number check the size themselves.
        EXPECT_TRUE(network_test::runUntil([&] { return sent().size() >= count; }));
        return sent();
    }
    std::vector<core::Amf> sent() { return network_test::commandsBesidesPings(peer, 1); }
    // A frame of the game and of the widgets.
    void frames(int n = 1) {
        // Each round advances the network side first and the widgets second, so a result taken in
        // by the first half can be shown by the second half of the same round.
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    // Calls the button's own handler with the button as sender, so neither a touch position nor a
    // hit test is involved. The dispatcher is updated once before the caller looks at the outcome.
    static void push(GUIWidget& button) {
        button.onWidgetAction(&button, 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }
    std::vector<std::string> tabNames() const {
        std::vector<std::string> out;
        // A vertical list keeps its newest item first: read from the top.
        auto const& list = store->getSubTypeList();
        for (int i = list->getListSize() - 1; i >= 0; --i)
            out.push_back(list->getListItem(i)->getModuleName());
        return out;
    }
    // Names cells from the top row down and, within a row, in widget order. The number in a slot
    // name is the template id, not the offer id: offer 3 of template 9 appears as "store_slot_9".
    std::vector<std::string> slotNames() const {
        std::vector<std::string> out;
        auto const& list = store->getStoreCells()->getList();
        // Rows are stored newest first like the tabs, hence the backward walk. The reference cast
        // throws if a list item is not a frame, so an unexpected row type fails the test.
        for (int i = list->getListSize() - 1; i >= 0; --i)
            for (auto const& cell : dynamic_cast<GUIFrame&>(*list->getListItem(i)).getWidgets())
                out.push_back(cell->getModuleName());
        return out;
    }
    void pickTab(int id) {
        auto tab = store->getSubTypeList()->getListItemById(id);
        // Leaves only this helper when the tab is missing; the calling test goes on.
        ASSERT_TRUE(tab) << id;
        store->onWidgetAction(tab.get(), GUIStore::TagSubType, EvtWidgetPush, {});
    }
    // The listing or the purchase result the server's "processStore" reply
    // gives, through the player state.
    static void reply(int seq, AmfLongMap<NpcItem> const& items = {}) {
        // Without items this stands for a purchase result, with items for a listing. The sequence
        // number decides whether the store takes it as the answer to its own request.
        World::sharedInstance().user().onNpcItemResult(seq, true, items);
    }

    testing_support::TempDir dir;
    // Members are destroyed in reverse order, so the store reference goes before the peer, and the
    // peer before the directory.
    peers::HttpGamePeer peer;
    std::shared_ptr<GUIStore> store;
};

TEST_F(StoreWindowTest, TheGlobalStoreListsGiftsFavouritesThenSubTypesByOrder) {
    setTemplates({object({{"id", 7}, {"kindId", 1}, {"quality", 3}}),
                  object({{"id", 8}, {"kindId", 1}, {"quality", 1}}),
                  object({{"id", 9}, {"kindId", 2}})});
    // Offer 4 uses template 7 as well but belongs to NPC 4, so "store_slot_7" must appear only
    // once in the lists below.
    setStoreTable({offer(1, 8), offer(2, 7), offer(3, 9), offer(4, 7, {{"npcId", 4}})});
    // Has to exist before the store is opened, or the event would be missed.
    testing_support::HeardEvents opened({315});
    store->openWithNpcId(kGlobalNpc);
    ASSERT_TRUE(store->isOpen());
    EXPECT_EQ(opened.drain(), (std::vector<int>{315}));
    EXPECT_EQ(getEventData<int>(opened.payloads[0], "id", 0), kGlobalNpc);
    EXPECT_EQ(getEventData<std::string>(opened.payloads[0], "module", ""), "store");
    // The two negative ids are the special tabs. After them 200 precedes 100, because its "order"
    // is 1 against 2; the numeric id plays no part.
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"store_tab_-4", "store_tab_-1", "store_tab_200",
                                                    "store_tab_100"}));
    EXPECT_EQ(store->getSelectedSubTypeId(), 200) << "the first by order";
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_9"}));
    EXPECT_EQ(store->getTitle(), "ЗЕЛЬЯ") << "the sub-type's title, as the title bar shows it";
    pickTab(100);
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_7", "store_slot_8"}))
        << "the better quality first";
    EXPECT_EQ(store->getStoreCells()->getCellsPerRow(), 3);

    // Reopening the same store keeps the tab; the gifts tab leaves the store.
    store->close();
    // Sub-type 200 would again be first by order, so 100 can only come from the earlier choice.
    store->openWithNpcId(kGlobalNpc);
    EXPECT_EQ(store->getSelectedSubTypeId(), 100);
    struct GiftScreen : WindowsScreenPort {
        int gifts = 0;
        // Adds one only when no recipient is named, so a call with a nickname would leave the
        // count unchanged.
        void showSendGiftWindow(std::string const& nick, int) override { gifts += nick.empty(); }
    };
    auto screen = std::make_shared<GiftScreen>();
    // Held weakly, so the test does not keep the former screen alive while its own one is
    // installed.
    std::weak_ptr<WindowsScreenPort> previous = WindowsScreenPort::current();
    WindowsScreenPort::install(screen);
    pickTab(GUIStore::GiftsTab);
    WindowsScreenPort::install(previous);
    EXPECT_EQ(screen->gifts, 1);
    EXPECT_FALSE(store->isOpen());
    // The gifts tab acts as a button: it opens another window and is not remembered as the
    // selected tab.
    EXPECT_EQ(store->getSelectedSubTypeId(), 100);
}

TEST_F(StoreWindowTest, AnotherNpcsGoodsComeOnlyWithTheKeptSequenceNumber) {
    setTemplates({object({{"id", 7}, {"kindId", 1}})});
    // The price exists only in this static record and the key only in the listing below, so the
    // merged item shows which source each field came from.
    setStoreTable({offer(5, 7, {{"npcId", 4}, {"price", 3}})});
    store->openWithNpcId(4);
    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    // Comparing the full set of names also catches an extra field, which checks of single values
    // would let pass.
    std::set<std::string> keys;
    for (auto const& [key, value] : commands[0]) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"cmd", "npcId", "seq", "xxx"}));
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "processStore");
    EXPECT_EQ(static_cast<int>(commands[0]["npcId"]), 4);
    EXPECT_EQ(static_cast<std::string>(commands[0]["xxx"]), "android");
    int const seq = static_cast<int>(commands[0]["seq"]);
    EXPECT_EQ(store->getPendingSeq(), seq);
    EXPECT_TRUE(slotNames().empty()) << "nothing until the listing";

    auto const listing = offers({object({{"id", 5}, {"key", "k5"}})});
    // A number the store never asked with; its goods must be ignored although the listing itself
    // is well formed.
    reply(seq + 7, listing);
    frames();
    EXPECT_TRUE(store->getStoreItems().empty()) << "another request's listing";
    reply(seq, listing);
    frames();
    // Stops here if the item is absent, since at(5) below would throw.
    ASSERT_EQ(store->getStoreItems().count(5), 1u);
    EXPECT_EQ(store->getStoreItems().at(5).get<"price">(), 3) << "the static record";
    EXPECT_EQ(store->getStoreItems().at(5).get<"key">(), "k5") << "the listing's key";
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_7"}));
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"store_tab_100"})) << "no gifts or favourites";
}

TEST_F(StoreWindowTest, TheBasketBuysEverythingInOneCommandAndItsResultEmptiesIt) {
    setTemplates({object({{"id", 7}, {"kindId", 1}})});
    // Offer 1 falls under this limit of 4; offer 2 has no group.
    World::sharedInstance().setNpcItemGroups(
        AmfLongMap<NpcItemGroup>(object({{"4", object({{"id", 4}, {"maxCnt", 4}})}})));
    setStoreTable({offer(1, 7, {{"npcItemGroupId", 4}}), offer(2, 7)});
    store->openWithNpcId(kGlobalNpc);
    store->switchBasketMode();
    auto const& basket = store->getStoreCells()->getBasket();
    ASSERT_TRUE(basket->isOpen());
    auto cells = slotNames();
    ASSERT_EQ(cells.size(), 2u);
    // Both goods use template 7, so both cells bear the same name. The count checked under offer
    // id 1 below shows that this lookup yields the cell of offer 1.
    auto* first = dynamic_cast<GUIStoreCell*>(
        store->getStoreCells()->getModuleByName("store_slot_7", true, false));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCellMode(), GUIStoreCell::AddToBasket);
    first->getAmountChooser()->setCount(3);
    push(*first->getButton());
    push(*first->getButton());
    // Puts offer 2 in by the event directly, because its cell cannot be told apart by name.
    Model::sharedInstance()->scheduleEvent(EvtStoreBasket, {{"npcItemId", 2}, {"count", 1}});
    frames();
    // Two pushes of 3 would make 6, and the group's limit cuts that to 4.
    EXPECT_EQ(basket->getCounts().at(1), 4) << "3 twice stops at the limit of 4";

    push(*basket->getBuyButton());
    // Two commands are expected because the switch to basket mode has already saved the settings;
    // the purchase is the second one.
    auto const commands = awaitCommands(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["key"]), "storeSettingsMobile");
    EXPECT_EQ(static_cast<std::string>(commands[1]["cmd"]), "processStore");
    core::Amf const& lines = commands[1]["npcItems"];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(static_cast<int>(lines[0]["npcItemId"]), 1);
    EXPECT_EQ(static_cast<int>(lines[0]["cnt"]), 4);
    EXPECT_EQ(static_cast<int>(lines[1]["cnt"]), 1);
    // The basket must survive the sending, so that it is emptied by the result and not by the
    // press.
    EXPECT_EQ(basket->getCounts().size(), 2u) << "kept until the result";

    reply(static_cast<int>(commands[1]["seq"]));
    frames(2);
    EXPECT_TRUE(basket->getCounts().empty());
    // Proving that nothing is sent takes a wait: checking at once would pass even if a request
    // were still on its way.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent().size(), 2u) << "the global store reloads without a request";
}

TEST_F(StoreWindowTest, GoodsBoughtTogetherReloadAnotherNpcsStoreOnce) {
    setTemplates({object({{"id", 7}, {"kindId", 1}})});
    setStoreTable({offer(5, 7, {{"npcId", 4}}), offer(6, 7, {{"npcId", 4}})});
    store->openWithNpcId(4);
    auto commands = awaitCommands(1);
    reply(static_cast<int>(commands[0]["seq"]), offers({object({{"id", 5}}), object({{"id", 6}})}));
    frames();
    ASSERT_EQ(store->getStoreItems().size(), 2u);
    auto const& items = store->getStoreItems();
    // The purchase takes pointers to the store's own items, so both must be present in the listing
    // first, which the size check above ensures.
    ASSERT_TRUE(
        World::sharedInstance().user().buyNpcItems({{&items.at(5), 1}, {&items.at(6), 2}}, "", ""));
    commands = awaitCommands(2);
    // Answers the purchase, not the listing; commands[0] was the listing request and commands[1]
    // is the purchase.
    reply(static_cast<int>(commands[1]["seq"]));
    frames(3);
    commands = awaitCommands(3);
    // The third command has already come; the extra time gives a second reload, one for each good,
    // the chance to show itself.
    network_test::runFor(std::chrono::milliseconds(150));
    ASSERT_EQ(sent().size(), 3u) << "two goods bought, one listing asked";
    EXPECT_EQ(static_cast<std::string>(commands[2]["cmd"]), "processStore");
    // A listing request and a purchase share the name "processStore"; the missing "npcItems" marks
    // this one as a listing.
    EXPECT_EQ(commands[2].find("npcItems"), nullptr);
    EXPECT_EQ(store->getPendingSeq(), static_cast<int>(commands[2]["seq"]));
}

TEST_F(StoreWindowTest, AboveThePlayersLevelTheStoreAsksAndNoBuysNothing) {
    setTemplates(
        {object({{"id", 7}, {"kindId", 1}, {"level", 20}}), object({{"id", 8}, {"kindId", 1}})});
    // Records the message instead of showing it, so the test can call either answer itself and at
    // a time of its choosing.
    struct CapturingScreen : WindowsScreenPort {
        std::vector<Gui::Message::MessageDef> shown;
        void showMsgWindow(Gui::Message::MessageDef const& def) override { shown.push_back(def); }
    };
    auto screen = std::make_shared<CapturingScreen>();
    std::weak_ptr<WindowsScreenPort> previous = WindowsScreenPort::current();
    WindowsScreenPort::install(screen);
    auto high = GUIStoreCell::storeCell(int(XY(550)), GUIStoreCell::Buy);
    // Template 7 needs level 20 and the player has 10, so buying it raises the question. The
    // second argument is the amount, which for the other cell comes back as "cnt" 2.
    high->setItem(NpcItem(offer(1, 7)), 1, 0, "");
    auto plain = GUIStoreCell::storeCell(int(XY(550)), GUIStoreCell::Buy);
    plain->setItem(NpcItem(offer(2, 8)), 2, 0, "");
    push(*high->getButton());
    // Guards the indexing below, which needs exactly this one message.
    ASSERT_EQ(screen->shown.size(), 1u);
    EXPECT_EQ(screen->shown[0].title, "Магазин");
    screen->shown[0].onNo();
    push(*plain->getButton());
    EXPECT_EQ(screen->shown.size(), 1u) << "level 0 never asks";
    // Commands arrive in the order sent, so finding offer 2 first proves that the refusal sent
    // nothing for offer 1.
    auto commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u) << "\"Нет\" sent nothing before it";
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["npcItemId"]), 2);
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["cnt"]), 2);
    // Uses the stored answer after the refusal, so it also shows that the purchase hangs on this
    // callback alone.
    screen->shown[0].onYes();
    commands = awaitCommands(2);
    EXPECT_EQ(static_cast<int>(commands[1]["npcItems"][0]["npcItemId"]), 1);
    WindowsScreenPort::install(previous);
}

TEST_F(StoreWindowTest, ALevelTapOpensThePadAndAQualityPressRefilters) {
    // Raised from the fixture's 10 so that the goods of levels 40 and 20 both lie within the
    // player's level and are listed at first. TearDown restores the saved level.
    World::sharedInstance().user().setLevel(50);
    setTemplates({object({{"id", 7}, {"kindId", 1}, {"level", 40}, {"quality", 3}}),
                  object({{"id", 8}, {"kindId", 1}, {"level", 20}, {"quality", 1}})});
    setStoreTable({offer(1, 7), offer(2, 8)});
    store->openWithNpcId(kGlobalNpc);
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_7", "store_slot_8"}));
    auto const& level = store->getLevelFilter();
    level->onWidgetAction(level->getMaxField().get(), 0, EvtWidgetPush, {});
    ASSERT_TRUE(slots().numpad->isOpen());
    EXPECT_EQ(slots().numpad->getCallerName(), "filterLevel");
    // Plays the pad's answer. The name tells the listeners whose number this is, and it equals the
    // caller name the pad was opened with.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(366),
                                           {{"name", std::string("filterLevel")}, {"value", 30}});
    frames(2);
    EXPECT_EQ(level->getMaxField()->getValue(), "30");
    EXPECT_EQ(store->getMaxLevel(), 30);
    // The new cap of 30 removes the good of level 40 and keeps the one of level 20.
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_8"}));
    slots().numpad->close();

    auto const& toggles = store->getQualityFrame()->getFilterQualities();
    // A plain pointer is enough, since the toggle list keeps owning the widget.
    GUIWidget* epic = toggles->getWidgetById(3).get();
    ASSERT_NE(epic, nullptr);
    toggles->onWidgetAction(epic, GUIFilterQualities::kTag, EvtWidgetPress, {});
    frames(3);
    EXPECT_EQ(store->getQualityFilter(), (std::vector<int>{3}));
    EXPECT_EQ(store->getQualityButton()->getQuality(), (std::vector<int>{3}));
    // Filters add up: quality 3 leaves only template 7, whose level 40 is above the cap of 30, so
    // nothing remains.
    EXPECT_TRUE(slotNames().empty()) << "the epic good is above the cap";
}

TEST_F(StoreWindowTest, GoalBeatsBuyMoreBeatsTheCurrentTabAndSettingsPersist) {
    setTemplates({object({{"id", 7}, {"kindId", 1}}), object({{"id", 8}, {"kindId", 2}})});
    setStoreTable({offer(1, 7), offer(2, 8)});
    store->openWithNpcId(kGlobalNpc);
    pickTab(100);
    TargetObjectVO buyMore, goal;
    buyMore.setIds({8});
    // These are template ids: the offers are 1 and 2, while the goal tab shows the slot of
    // template 7.
    goal.setIds({7});
    store->setForBuyMore(buyMore);
    EXPECT_EQ(store->getSelectedSubTypeId(), GUIStore::BuyMoreTab);
    store->setGoalHilight(goal);
    EXPECT_EQ(store->getSelectedSubTypeId(), GUIStore::GoalTab);
    EXPECT_EQ(slotNames(), (std::vector<std::string>{"store_slot_7"}));
    // Buy-more was only covered by the goal and comes back once the goal is gone, ahead of the tab
    // 100 picked earlier.
    store->removeGoalHilight();
    EXPECT_EQ(store->getSelectedSubTypeId(), GUIStore::BuyMoreTab);
    store->close();
    EXPECT_TRUE(store->getBuyMoreItems().empty()) << "buy-more lasts one opening";

    // Favourites obey the filters and follow Evt 160 through the main GUI.
    store->openWithNpcId(kGlobalNpc);
    // Takes the offer id, 2, unlike the template ids above. The change travels as an event, so a
    // frame must run before the store's favourites show it.
    World::sharedInstance().user().setLikeNpcItem(2, true);
    frames();
    EXPECT_EQ(store->getFavoriteItems().count(2), 1u);

    store->setTrendFilter(2);
    store->setHideUnavailableItems(false);
    EXPECT_EQ(store->getTrendFilter(), (std::vector<int>{2}));
    EXPECT_TRUE(store->getClassFilters()->getWidgetById(2)->getIsSelected());
    // Writes to the player's settings without telling the window; refreshStoreSettings then has to
    // bring in hiding, class 0 and basket mode, each of which differs from what the window had.
    World::sharedInstance().user().saveStoreSettings(true, 0, true);
    store->refreshStoreSettings();
    EXPECT_TRUE(store->getHideUnavailable());
    EXPECT_TRUE(store->getBasketMode());
    EXPECT_TRUE(store->getClassFilters()->getWidgetById(0)->getIsSelected())
        << "class 0 selects all classes";
    EXPECT_TRUE(store->getStoreCells()->getBasketMode());
    auto const commands = awaitCommands(4);
    std::vector<std::string> keys;
    for (auto const& command : commands) keys.push_back(static_cast<std::string>(command["key"]));
    // The favourites save comes first, so opening the store, picking a tab and the goal and
    // buy-more changes before it sent no command.
    EXPECT_EQ(keys, (std::vector<std::string>{"storeFavorites", "storeSettingsMobile",
                                              "storeSettingsMobile", "storeSettingsMobile"}));
}

} // namespace
