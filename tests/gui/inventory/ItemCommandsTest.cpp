// What the item cells and the bag's filter panel send to a game server peer
// on loopback: a battle's direct use of a "usable" item, and the saved
// all-items filter as the custom data "bagClient".
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Base64.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIAllItemsTabSettingsPanel.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/Settings.h"

namespace {

using namespace inventorytest;

// Each test starts with a loopback peer that has already seen "enter". A test acts on a widget,
// then reads what reached the peer through awaitCommands. Later fixtures build on this SetUp and
// TearDown, so their own steps must come after the one and before the other.
class ItemCommandsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the rest of the setup would still run.
        if (IsSkipped()) return;
        makeGui(200, 200);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Files written through the shared FileUtils land in this test's own directory instead of
        // one carried over between tests.
        engine::FileUtils::shared().setWritablePath(dir.str());
        // A failed ASSERT here makes GoogleTest skip the test body, though TearDown still runs.
        ASSERT_TRUE(network_test::enterGame(peer, "c-17"));
    }
    void TearDown() override {
        // MorvikServer is shared by the whole process, so it is logged out before the next test.
        // The peer is a member and outlives TearDown, so it is still there for the logout.
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        InventoryTest::TearDown();
    }
    // The commands after "enter", once `count` of them have come.
    std::vector<core::Amf> awaitCommands(std::size_t count) {
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. On
        // a timeout the list comes back short, and the callers' own ASSERT_EQ on its size stops
        // them before they index it. Waiting for "at least" count lets that same check notice a
        // surplus command.
        EXPECT_TRUE(network_test::runUntil(
            [&] { return network_test::commandsBesidesPings(peer, 1).size() >= count; }));
        return network_test::commandsBesidesPings(peer, 1);
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
};

// The template is both "fightUsable" and "usable", and the item lies in the bag and on the quick
// bar at once, so the test settles which way a push in battle takes.
TEST_F(ItemCommandsTest, UsableItemIsUsedFromTheBagDirectlyInABattle) {
    setTemplates(
        {object({{"id", 7}, {"picture", kIcon}, {"fightUsable", true}, {"usable", true}})});
    setBag(
        {object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"linked", 1}, {"bag", 1}})}})});
    auto cell = GUIItemCell::itemCell("", "linked", GUICell::defaultOverlayImageFileName());
    cell->setItem(*World::sharedInstance().user().getBag().getItem("a1"), 1, 0);
    battle->fighting = true;
    // Hands the push straight to the cell's delegate with the cell's own event id, so no touch or
    // layout is involved.
    cell->getDelegate()->onWidgetAction(cell.get(), cell->getEvent(), EvtWidgetPush, {});
    EXPECT_TRUE(battle->uses.empty()) << "not cast through the battle";
    EXPECT_TRUE(cell->getIsAvailable());
    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "useItem");
    EXPECT_EQ(static_cast<std::string>(commands[0]["id"]), "a1");
    // The command names "bag" although the cell was made for "linked".
    EXPECT_EQ(static_cast<std::string>(commands[0]["place"]), "bag");
}

TEST_F(ItemCommandsTest, SavedFilterGoesToTheServerWithTheUncheckedTypeFalse) {
    // Two kinds give the filter two type entries. Kinds 1 and 2 appear below under the keys 10 and
    // 20, and 20 is left checked as the control.
    setTemplates({object({{"id", 1}, {"kindId", 1}, {"picture", kIcon}}),
                  object({{"id", 2}, {"kindId", 2}, {"picture", kIcon}})});
    setBag({object({{"id", "i1"}, {"itemTplId", 1}, {"place", object({{"bag", 1}})}}),
            object({{"id", "i2"}, {"itemTplId", 2}, {"place", object({{"bag", 1}})}})});
    auto parent = GUIFrame::frame(200, 200);
    gui->addWidget(parent);
    auto bag = GUIBag::createBagWithSize({64, 120}, 0);
    parent->addWidget(bag);
    bag->open();
    auto const& panel = bag->getSettingsPanel();
    panel->open();
    // Casting to a reference throws if the row is not a frame, while the pointer cast after it
    // yields null, which the ASSERT catches.
    auto& row = dynamic_cast<GUIFrame&>(*panel->getTypeList()->getListItem(0));
    auto* box =
        dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(row.getWidgets()[1].get());
    ASSERT_NE(box, nullptr);
    // Ties this box to the key "10" that is looked up in the saved data further down.
    EXPECT_EQ(box->getId(), 10);
    box->setIsChecked(false);
    panel->applyFilter(true);

    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "storeCustomData");
    EXPECT_EQ(static_cast<std::string>(commands[0]["key"]), "bagClient");
    // The value is an AMF object wrapped in Base64, so it is unpacked in two steps, and the first
    // must succeed before its bytes are read.
    auto const bytes = Base64::decode(static_cast<std::string>(commands[0]["val"]));
    ASSERT_TRUE(bytes);
    core::Amf saved;
    saved.decode(bytes->data(), static_cast<int>(bytes->size()));
    EXPECT_TRUE(static_cast<bool>(saved["types"]["20"]));
    // Looks for the key first, so that the false read next is a stored value and not a missing
    // entry.
    ASSERT_NE(saved["types"].find("10"), nullptr);
    EXPECT_FALSE(static_cast<bool>(saved["types"]["10"]));
    // Gives up the test's own handle, then takes the parent with the bag off the GUI, so neither
    // is left for TearDown.
    bag.reset();
    gui->removeWidget(parent);
}

} // namespace

// The item information window's commands as the peer receives them.
class ItemInfoCommandsTest : public ItemCommandsTest {
protected:
    void SetUp() override {
        ItemCommandsTest::SetUp();
        if (IsSkipped()) return;
        window = GUIItemInfo::itemInfo();
        gui->addWidget(window);
        // gui->openItemInfo reaches its window through this slot, so the test must put there the
        // same window it inspects.
        slots().itemInfo = window;
    }
    void TearDown() override {
        // Lets go of the window before the base classes take down the server and the GUI.
        window.reset();
        ItemCommandsTest::TearDown();
    }
    // Passes the action id with the window itself as sender, so no button has to be on show. Here
    // -82 enters the sale mode and -83 confirms, both for a sale and for a purchase.
    void press(int actionId) { window->onWidgetAction(window.get(), actionId, EvtWidgetPush, {}); }

    // Keeps the message windows the item window asks for while it is
    // installed, and puts back the screen it found.
    struct CapturingScreen : WindowsScreenPort {
        // Holds copies of the definitions, callbacks included, so a test can answer a question
        // later by calling onYes.
        std::vector<Gui::Message::MessageDef> shown;
        void showMsgWindow(Gui::Message::MessageDef const& def) override { shown.push_back(def); }
    };
    // Member initialisers run before the constructor body, so the previous screen is read before
    // the capturing one replaces it. The destructor restores it even when an ASSERT leaves the
    // test early.
    struct InstalledScreen {
        std::shared_ptr<CapturingScreen> screen = std::make_shared<CapturingScreen>();
        std::weak_ptr<WindowsScreenPort> previous = WindowsScreenPort::current();
        InstalledScreen() { WindowsScreenPort::install(screen); }
        ~InstalledScreen() { WindowsScreenPort::install(previous); }
        CapturingScreen* operator->() const { return screen.get(); }
    };

    std::shared_ptr<GUIItemInfo> window;
};

TEST_F(ItemInfoCommandsTest, SellingThreeSendsThemAndClosesAndTheBagRebuildsOnTheEvent) {
    setTemplates({object({{"id", 7}, {"picture", kIcon}, {"price", 10}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 5}})}})});
    gui->openItemInfo({{"place", std::string("bag")},
                       {"itemTplId", 7},
                       {"itemData", *World::sharedInstance().user().getBag().getItem("a1")}});
    ASSERT_TRUE(window->isOpen());
    press(-82);
    ASSERT_EQ(window->getState(), GUIItemInfoState::Sell);
    // Three of the five pieces, so the count in the command can be neither the whole stack nor a
    // default of 1.
    window->getItemCount()->setCount(3);
    press(-83);
    EXPECT_FALSE(window->isOpen());
    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "dropItem");
    EXPECT_EQ(static_cast<std::string>(commands[0]["id"]), "a1");
    EXPECT_EQ(static_cast<std::string>(commands[0]["place"]), "bag");
    EXPECT_EQ(static_cast<int>(commands[0]["cnt"]), 3);
    EXPECT_EQ(commands[0].find("destruct"), nullptr);

    // The bag listens to the removal itself and rebuilds in its next frame.
    auto bag = GUIBag::createBagWithSize({64, 120}, 0);
    gui->addWidget(bag);
    bag->open();
    // The first frame fills the bag. It has to be up to date beforehand, or the event's effect
    // could not be seen.
    bag->clientUpdate(0);
    ASSERT_TRUE(bag->getIsUpToDate());
    // The test raises the event itself and does not depend on a reply from the peer. The bag turns
    // stale at once but is rebuilt in clientUpdate.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(145), {});
    EXPECT_FALSE(bag->getIsUpToDate());
    bag->clientUpdate(0);
    EXPECT_TRUE(bag->getIsUpToDate());
}

TEST_F(ItemInfoCommandsTest, StoreAsksAboveThePlayersLevelAndBuysTheLimitOnYes) {
    int const globalNpc = World::sharedInstance().getSettings().get<"globalStoreNpc">();
    setTemplates({object({{"id", 7}, {"picture", kIcon}, {"level", 99}})});
    // The offer below points at group 9 through "npcItemGroupId", and the group's "maxCnt" of 4 is
    // the limit the purchase runs into.
    World::sharedInstance().setNpcItemGroups(
        AmfLongMap<NpcItemGroup>(object({{"9", object({{"id", 9}, {"maxCnt", 4}})}})));
    NpcItem offer(object(
        {{"id", 5}, {"npcId", globalNpc}, {"itemTplId", 7}, {"price", 0}, {"npcItemGroupId", 9}}));
    // State 2 opens the window directly in the Buy mode, without a press on a buy button first.
    gui->openItemInfo(
        {{"place", std::string("store")}, {"itemTplId", 7}, {"npcItem", offer}, {"state", 2}});
    ASSERT_EQ(window->getState(), GUIItemInfoState::Buy);
    EXPECT_EQ(window->getItemCount()->getAmount(), 4) << "no count: the limit";
    InstalledScreen host;
    press(-83);
    ASSERT_EQ(host->shown.size(), 1u);
    EXPECT_EQ(host->shown[0].title, "Магазин");
    EXPECT_TRUE(window->isOpen()) << "nothing bought before the answer";
    // Stands for the player's Yes: the purchase runs from the stored callback, and the window
    // closes with it.
    host->shown[0].onYes();
    EXPECT_FALSE(window->isOpen());
    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "processStore");
    core::Amf const& line = commands[0]["npcItems"][0];
    EXPECT_EQ(static_cast<int>(line["npcItemId"]), 5);
    EXPECT_EQ(static_cast<int>(line["cnt"]), 4);

    // A "single" offer is limited to 1: its arrows are off.
    NpcItem single(object({{"id", 6},
                           {"npcId", globalNpc},
                           {"itemTplId", 7},
                           {"single", true},
                           {"npcItemGroupId", 9}}));
    // This offer belongs to group 9 as well, so a maximum of 1 instead of 4 shows that "single"
    // outranks the group's limit.
    gui->openItemInfo(
        {{"place", std::string("store")}, {"itemTplId", 7}, {"npcItem", single}, {"state", 2}});
    EXPECT_EQ(window->getItemCount()->getMaxAmount(), 1);
    EXPECT_FALSE(window->getItemCount()->getLessButton()->getIsEnabled());
    EXPECT_FALSE(window->getItemCount()->getMoreButton()->getIsEnabled());
    // World outlives the test, so the groups are emptied to keep the limit out of later ones.
    World::sharedInstance().setNpcItemGroups({});
}
