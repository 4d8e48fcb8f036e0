// The bottom strip: the sliders' snap to whole cells and their limits, what
// a drag and a release store on a game server peer, a missing cell image,
// the belts' rebuild once a frame, placeholders and auto-added items, the
// chat button and badge, the switchers' faces and the shop button's goal.
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Base64.h"
#include "app/thread/Dispatcher.h"
#include "battle/FightModel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/main/hud/GUIBeltSwitcher.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/main/hud/GUIShopButton.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "support/TempDir.h"
#include "templates/Settings.h"
#include "user/QuestTargets.h"

#include <string>
#include <vector>

namespace {

using namespace inventorytest;

constexpr int kCell = 100;

// Works on the bottom panel of a real main GUI. Widget actions and some events are handed straight
// to the panel's handlers, while events scheduled on the Model take effect only after a drain.
class BottomPanelTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        // A flat 100 × 40 cell, so the strip's arithmetic shows in whole cells.
        engine::RasterImage image;
        // Four bytes a pixel, so the buffer must hold exactly 100 * 40 * 4 bytes.
        ASSERT_TRUE(
            image.initWithPixels(kCell, 40, 4, std::vector<std::uint8_t>(kCell * 40 * 4, 200)));
        // Must come before makeGui: the panel takes its cell width from this cached image, and a
        // panel made without it has a width of 0.
        ASSERT_TRUE(engine::TextureCache::shared().addImage(image, GUIBottomPanel::kCellImage));
        setTemplates({object({{"id", 5}, {"kindId", 1}, {"picture", kIcon}}),
                      object({{"id", 7}, {"kindId", 1}, {"picture", kIcon}}),
                      object({{"id", 8}, {"kindId", 1}, {"picture", kIcon}})});
        // Wide enough for the sliders to travel several 100-pixel cells without running into the
        // limits.
        makeGui(1400, 300);
        gui->setState(MainGUI::StateNormal);
        // Borrowed from the GUI's slots, which own the panel, so it is valid only as long as the
        // GUI is.
        panel = slots().bottomPanel.get();
    }
    void TearDown() override {
        engine::TextureCache::shared().removeTextureForKey(GUIBottomPanel::kCellImage);
        // The GUI is null when SetUp was skipped before makeGui, and TearDown runs even then.
        if (gui) gui->setState(MainGUI::StateNone);
        // The user belongs to the shared World; without the reset, belt articles added by one case
        // would turn up in the next.
        World::sharedInstance().user().reset("init");
        InventoryTest::TearDown();
    }
    // The left edge of the strip's belts: where the belt list starts.
    int inset() const { return panel->getBeltList()->getLeft(); }
    // Plays the end of a drag: the slider is first put where the finger left it, then the panel is
    // told of the release and corrects the position itself. The tag is always the left slider's.
    void release(GUIWidget& slider, int x) {
        slider.setPosition(x, slider.getBottom());
        panel->onWidgetAction(&slider, GUIBottomPanel::kLeftSliderTag, EvtWidgetRelease, {});
    }

    GUIBottomPanel* panel = nullptr;
};

TEST_F(BottomPanelTest, AReleasedSliderSnapsToWholeCellsHalfACellRoundingUp) {
    GUISpriteButton& left = *panel->getLeftSlider();
    ASSERT_EQ(panel->getCellWidth(), float(kCell));
    struct Case {
        int released; // from the inset
        int lands;
    };
    // 250 is 2.5 cells and goes up to 3, so it lands at 300; 240 is 2.4 cells and goes down to
    // 200. 300 is already whole and stays, and 201 falls back by a single pixel.
    Case const cases[] = {{250, 300}, {240, 200}, {260, 300}, {300, 300}, {201, 200}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.released);
        release(left, inset() + c.released);
        EXPECT_EQ(left.getLeft() - inset(), c.lands);
        EXPECT_EQ(panel->getBeltList()->getWidth(), c.lands) << "the belt fills up to the slider";
    }
}

TEST_F(BottomPanelTest, ADraggedSliderStopsACellFromEitherEnd) {
    GUISpriteButton& left = *panel->getLeftSlider();
    // Starts left of the strip itself, so the limit has to pull the slider back to one cell past
    // the inset and not merely stop it at the edge.
    left.setPosition(inset() - 300, left.getBottom());
    panel->onWidgetAction(&left, GUIBottomPanel::kLeftSliderTag, EvtWidgetDrag, {});
    EXPECT_EQ(left.getLeft(), inset() + kCell);
    // With the morok belt hidden the linked bar starts right after the slider.
    EXPECT_EQ(panel->getLinkedList()->getLeft(), left.getLeft() + left.getWidth());
    // Far beyond the right end. The limit on this side applies to the slider's right edge and
    // leaves room for one cell and the shop button.
    left.setPosition(panel->getWidth() + 500, left.getBottom());
    panel->onWidgetAction(&left, GUIBottomPanel::kLeftSliderTag, EvtWidgetDrag, {});
    int const shop = panel->getShopButton()->getWidth();
    EXPECT_EQ(left.getLeft() + left.getWidth(), panel->getWidth() - shop - kCell);
}

TEST_F(BottomPanelTest, StoredSlidersNeedBothPositions) {
    GUISpriteButton& left = *panel->getLeftSlider();
    int const before = left.getLeft();
    // A 0 stands for a position that was not stored, so the left slider must not jump to the edge.
    panel->refreshSliders(0, 300);
    EXPECT_EQ(left.getLeft(), before);
    // Two whole cells from the inset, so snapping cannot alter the value and the slider must land
    // exactly there.
    panel->refreshSliders(inset() + 2 * kCell, 900);
    EXPECT_EQ(left.getLeft(), inset() + 2 * kCell);
}

TEST_F(BottomPanelTest, AMissingCellImageSnapsByWholePixelsInsteadOfDividingByZero) {
    engine::TextureCache::shared().removeTextureForKey(GUIBottomPanel::kCellImage);
    // Hides the fixture's panel on purpose: that one was built while the image was cached, and
    // only a panel made after the removal has a cell width of 0.
    auto panel = GUIBottomPanel::bottomPanel();
    EXPECT_EQ(panel->getCellWidth(), 0.0f);
    GUISpriteButton& left = *panel->getLeftSlider();
    left.setPosition(37, 0);
    // Snapping divides by the cell width, which is 0 here. The belt must still end at the slider,
    // as it does with a real cell.
    panel->onWidgetAction(&left, GUIBottomPanel::kLeftSliderTag, EvtWidgetRelease, {});
    EXPECT_EQ(panel->getBeltList()->getWidth(), left.getLeft() - panel->getBeltList()->getLeft());
}

TEST_F(BottomPanelTest, ManyBagChangesInAFrameRebuildTheBeltsOnce) {
    int const before = panel->getBeltRefreshCount();
    for (int i = 0; i < 10; ++i) Model::sharedInstance()->scheduleEvent(static_cast<Evt>(144), {});
    drain();
    EXPECT_TRUE(panel->isBeltDirty());
    EXPECT_EQ(panel->getBeltRefreshCount(), before) << "a bag change only marks the belts";
    // The first update rebuilds the belts and clears the mark; the second finds nothing marked, so
    // the count rises by 1 and not by 2.
    panel->clientUpdate(1.0f / 30);
    panel->clientUpdate(1.0f / 30);
    EXPECT_EQ(panel->getBeltRefreshCount(), before + 1);
    EXPECT_FALSE(panel->isBeltDirty());
}

TEST_F(BottomPanelTest, AMissingArticleIsAnEmptyPlaceholderOutOfABattleAndLeftOutInOne) {
    // The article goes on the belt's list while the bag holds no such item, which is what makes it
    // a missing one.
    World::sharedInstance().user().justAddToBelt(5, "belt");
    panel->refreshBelt(false);
    EXPECT_EQ(panel->getBeltItemTplId(0), 5);
    EXPECT_EQ(panel->getBeltCells()->getItemByIndex(0)->getQuantity(), 0);
    gui->setState(MainGUI::StateFight);
    // The same list gives a different strip in a battle: the cell is left out, and an index
    // without an item reads as template 0.
    panel->refreshBelt(false);
    EXPECT_EQ(panel->getBeltItemTplId(0), 0);
    EXPECT_EQ(World::sharedInstance().user().getBeltArticles("belt"), std::vector<int>{5})
        << "the belt's list stays";
}

TEST_F(BottomPanelTest, TheLinkPresetSwitcherNeedsTheSettingsLevel) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    struct Case {
        int least; // the settings' level, 0 for none
        int level;
        bool shown;
    };
    // A settings level of 0 turns the switcher off even at level 30. Otherwise the limit is
    // inclusive: with 5 set, level 5 shows it and level 4 does not.
    Case const cases[] = {{0, 30, false}, {5, 6, true}, {5, 5, true}, {5, 4, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.least) + " " + std::to_string(c.level));
        world.setSettings(Settings(object({{"minLevelForMultipleLinkPresets", c.least}})));
        user.setLevel(c.level);
        // The settings and the level are read when this event arrives, so both have to be set
        // first. The panel handles it directly, so no drain is needed.
        panel->onEvent(static_cast<Evt>(106), Model::sharedInstance().get(), {});
        EXPECT_EQ(panel->getLinkSwitcher()->getIsVisible(), c.shown);
    }
    // The settings are on the shared World and would otherwise reach later cases.
    world.setSettings(Settings());
}

TEST_F(BottomPanelTest, TheBattleLocksTheBeltSwitcherUntilItEnds) {
    GUIBeltSwitcher& switcher = *panel->getBeltSwitcher();
    auto const& fight = FightModel::shared();
    // A payload without the source type is read as none.
    EXPECT_NO_THROW(panel->onEvent(static_cast<Evt>(40), fight.get(), {}));
    EXPECT_FALSE(switcher.getIsEnabled());
    panel->onEvent(static_cast<Evt>(75), fight.get(), {});
    EXPECT_TRUE(switcher.getIsEnabled());
    // The switcher can also be locked without a battle event, and the same closing event unlocks
    // it again.
    panel->disableBeltSwitcher();
    EXPECT_FALSE(switcher.getIsEnabled());
    panel->onEvent(static_cast<Evt>(75), fight.get(), {});
}

TEST_F(BottomPanelTest, TheChatButtonTogglesTheChatButLeavesItOpenInABattle) {
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    GUIWidget* button = panel->getChatButton().get();
    // The drain lets whatever the push queued take effect, so the checks see the final state of
    // the chat.
    auto push = [&] {
        panel->onWidgetAction(button, 0, EvtWidgetPush, {});
        drain();
    };
    push();
    EXPECT_TRUE(chat->isOpen());
    gui->setState(MainGUI::StateFight);
    // Opened again after the state change, so that the push starts from an open chat whatever the
    // change did to it. The same goes for the return to the normal state below.
    chat->open();
    push();
    EXPECT_TRUE(chat->isOpen()) << "an open chat stays open in a battle";
    gui->setState(MainGUI::StateNormal);
    chat->open();
    push();
    EXPECT_FALSE(chat->isOpen());
}

TEST_F(BottomPanelTest, TheChatBadgeShowsAMarkForAnyPositiveValue) {
    // The chat model reaches the badge through the chat panel.
    MainGUI::installWindowsScreen(gui);
    // The badge does not show the number: 1 and 7 both give the same mark.
    for (int value : {1, 7}) {
        gui->getChatPanel()->setExclamationChatValue(value);
        ASSERT_TRUE(panel->getChatBadgeLabel());
        EXPECT_EQ(panel->getChatBadgeLabel()->getString(), "!");
    }
    // At zero the label is removed, not just hidden, so the getter returns null. The removal that
    // follows runs with no badge there and must do no harm.
    gui->getChatPanel()->setExclamationChatValue(0);
    EXPECT_FALSE(panel->getChatBadgeLabel());
    panel->removeExclamationChatIcon();
    // Uninstalls the screen, so the shared hook no longer points at this case's GUI.
    MainGUI::installWindowsScreen(nullptr);
}

TEST_F(BottomPanelTest, TheSwitchersFaceAndHintFollowThePlace) {
    GUIBeltSwitcher& switcher = *panel->getLinkSwitcher();
    // Starts from the belt, so the switch to the second linked bar is a real change of face.
    switcher.switchBelt("belt");
    switcher.switchBelt("linked2");
    EXPECT_FALSE(switcher.isFirstLit());
    EXPECT_EQ(switcher.getModuleName(), "button_switch_panel");
    EXPECT_EQ(getEventData<std::string>(switcher.getAltData(), "text", {}),
              "Переключить панель быстрого доступа");
    // A place that is neither the belt nor a linked bar is recorded but changes nothing visible,
    // so the face and hint of the last switch remain.
    switcher.switchBelt("moroksBelt");
    EXPECT_EQ(switcher.getPlace(), "moroksBelt");
    EXPECT_FALSE(switcher.isFirstLit()) << "another place keeps the face";
    EXPECT_EQ(switcher.getModuleName(), "button_switch_panel");
    switcher.switchBelt("belt");
    EXPECT_TRUE(switcher.isFirstLit());
    EXPECT_EQ(switcher.getModuleName(), "button_switch_belt");
}

TEST_F(BottomPanelTest, TheShopButtonPointsAtAStorePurchaseWithAPlainIconName) {
    auto target = [](std::string const& subType, std::string const& status) {
        TargetObjectVO out;
        out.setSubType(subType);
        out.setStatus(status);
        return out;
    };
    struct Case {
        std::string subType, status, hilight;
    };
    // The status names the pointer's icon only when it is a plain name. An empty one, or one with
    // path characters such as "a/b", falls back to "mouse". Another sub type gives no highlight at
    // all, even with a valid status.
    Case const cases[] = {
        {"buyInStore", "buy", "buy"},
        {"buyInStore", "", "mouse"},
        {"buyInStore", "../../secret", "mouse"},
        {"buyInStore", "a/b", "mouse"},
        {"findInBag", "buy", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.subType + " " + c.status);
        // Clears the row before; otherwise the last row, which expects no highlight, could still
        // find the old one.
        panel->removeGoalHilight();
        panel->setGoalHilight(target(c.subType, c.status));
        EXPECT_EQ(panel->getGoalHilight(), c.hilight);
        EXPECT_EQ(panel->getShopButton()->getPointer()->getIsHidden(), c.hilight.empty());
    }
    EXPECT_TRUE(panel->getShopButton()->getTitle().empty());
    EXPECT_EQ(getEventData<std::string>(panel->getShopButton()->getAltData(), "text", {}),
              "Магазин");
}

// The same strip on a game server peer.
class BottomPanelServerTest : public BottomPanelTest {
protected:
    void SetUp() override {
        BottomPanelTest::SetUp();
        // The base SetUp returns early on a skip and leaves no GUI, so there is nothing to
        // connect.
        if (IsSkipped()) return;
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        // Set before entering the game, so files written from then on go to the temporary
        // directory and vanish with it.
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-17"));
    }
    void TearDown() override {
        // The server object is shared too; it is logged out before the base class takes down the
        // GUI and the user.
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        BottomPanelTest::TearDown();
    }
    // The keys of the custom data stored after "enter", once `count` came.
    std::vector<std::string> storedKeys(std::size_t count) {
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a timeout the failure is recorded and the keys that did arrive are still returned.
        EXPECT_TRUE(network_test::runUntil(
            [&] { return network_test::commandsBesidesPings(peer, 1).size() >= count; }));
        // Collects every command there is and not just the first `count`, so a store too many
        // makes the caller's comparison fail.
        std::vector<std::string> out;
        for (core::Amf const& command : network_test::commandsBesidesPings(peer, 1)) {
            EXPECT_EQ(static_cast<std::string>(command["cmd"]), "storeCustomData");
            out.push_back(static_cast<std::string>(command["key"]));
        }
        return out;
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
};

TEST_F(BottomPanelServerTest, OnlyTheReleaseStoresTheSliders) {
    GUISpriteButton& left = *panel->getLeftSlider();
    // If drags were stored as well, three more keys would come before the two expected below.
    for (int x : {300, 350, 420}) {
        left.setPosition(inset() + x, left.getBottom());
        panel->onWidgetAction(&left, GUIBottomPanel::kLeftSliderTag, EvtWidgetDrag, {});
    }
    // 250 snaps to 300, and it is the snapped position that gets stored, as the last check shows.
    release(left, inset() + 250);
    // A later store of another record marks the end of what the release sent.
    World::sharedInstance().user().saveStoreSettings(false, 0, false);
    EXPECT_EQ(storedKeys(2),
              (std::vector<std::string>{"bottomPanelSettingsMobile", "storeSettingsMobile"}));
    float const scale = MorvikPlatforms::getMasterScale();
    core::Amf const& stored = World::sharedInstance().user().getBottomPanelSettings();
    // The position is stored with the screen's scale divided out and then cut to a whole number:
    // at a scale of 2 and an inset of 10, 310 is stored as 155.
    EXPECT_EQ(static_cast<int>(stored["sliderLeftX"]), int(float(inset() + 300) / scale));
}

TEST_F(BottomPanelServerTest, AutoAddAppendsBagItemsToTheirBeltsAndStoresBoth) {
    // The first item lies in two places, 2 on the belt and 1 in the bag. Its belt cell must show
    // 2, the belt's share, and not the total of 3.
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"belt", 2}, {"bag", 1}})}}),
            object({{"id", "a2"}, {"itemTplId", 8}, {"place", object({{"moroksBelt", 1}})}})});
    // True turns on the auto-adding. Neither belt lists anything yet, so each ends up with just
    // the template found in its place.
    panel->refreshBelt(true);
    UserVO const& user = World::sharedInstance().user();
    EXPECT_EQ(user.getBeltArticles("belt"), std::vector<int>{7});
    EXPECT_EQ(user.getBeltArticles("moroksBelt"), std::vector<int>{8});
    EXPECT_EQ(panel->getBeltItemTplId(0), 7);
    EXPECT_EQ(panel->getBeltCells()->getItemByIndex(0)->getQuantity(), 2);
    // Each belt is stored under its own key, once, and the main belt goes first.
    EXPECT_EQ(storedKeys(2), (std::vector<std::string>{"beltArticles", "moroksBeltArticles"}));
}

} // namespace
