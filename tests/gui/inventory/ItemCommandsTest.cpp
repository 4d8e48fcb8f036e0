// What the item cells and the bag's filter panel send to a game server peer
// on loopback: a battle's direct use of a "usable" item, and the saved
// all-items filter as the custom data "bagClient".
#include "gui/inventory/InventoryTestSupport.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/text/Base64.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/inventory/GUIAllItemsTabSettingsPanel.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/Settings.h"

namespace {

using namespace inventorytest;

class ItemCommandsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        makeGui(200, 200);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(object(
            {{"http", peer.url()}, {"cid", "c-17"}, {"key", "k"}, {"lang", "ru"}, {"env", 3}})));
        MorvikServer::shared()->enter();
        ASSERT_TRUE(network_test::runUntil([&] { return !peer.commands().empty(); }));
    }
    void TearDown() override {
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        InventoryTest::TearDown();
    }
    // The commands after "enter", once `count` of them have come.
    std::vector<core::Amf> awaitCommands(std::size_t count) {
        EXPECT_TRUE(network_test::runUntil([&] { return peer.commands().size() >= count + 1; }));
        std::vector<core::Amf> out;
        for (std::size_t i = 1; i < peer.commands().size(); ++i)
            out.push_back(network_test::decode(peer.commands()[i].body));
        return out;
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
};

TEST_F(ItemCommandsTest, UsableItemIsUsedFromTheBagDirectlyInABattle) {
    setTemplates(
        {object({{"id", 7}, {"picture", kIcon}, {"fightUsable", true}, {"usable", true}})});
    setBag(
        {object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"linked", 1}, {"bag", 1}})}})});
    auto cell = GUIItemCell::itemCell("", "linked", GUICell::defaultOverlayImageFileName());
    cell->setItem(*World::sharedInstance().user().getBag().getItem("a1"), 1, 0);
    battle->fighting = true;
    cell->getDelegate()->onWidgetAction(cell.get(), cell->getEvent(), EvtWidgetPush, {});
    EXPECT_TRUE(battle->uses.empty()) << "not cast through the battle";
    EXPECT_TRUE(cell->getIsAvailable());
    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "useItem");
    EXPECT_EQ(static_cast<std::string>(commands[0]["id"]), "a1");
    EXPECT_EQ(static_cast<std::string>(commands[0]["place"]), "bag");
}

TEST_F(ItemCommandsTest, SavedFilterGoesToTheServerWithTheUncheckedTypeFalse) {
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
    auto& row = dynamic_cast<GUIFrame&>(*panel->getTypeList()->getListItem(0));
    auto* box =
        dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(row.getWidgets()[1].get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getId(), 10);
    box->setIsChecked(false);
    panel->applyFilter(true);

    auto const commands = awaitCommands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "storeCustomData");
    EXPECT_EQ(static_cast<std::string>(commands[0]["key"]), "bagClient");
    auto const bytes = Base64::decode(static_cast<std::string>(commands[0]["val"]));
    ASSERT_TRUE(bytes);
    core::Amf saved;
    saved.decode(bytes->data(), static_cast<int>(bytes->size()));
    EXPECT_TRUE(static_cast<bool>(saved["types"]["20"]));
    ASSERT_NE(saved["types"].find("10"), nullptr);
    EXPECT_FALSE(static_cast<bool>(saved["types"]["10"]));
    bag.reset();
    gui->removeWidget(parent);
}

} // namespace
