// The watcher of expiring items on the main GUI: the warning time from the
// settings, the warning window (an item already inside it is never
// announced), one announcement a frame, the items that expired offline after
// the 10-frame hold, withdrawal on removal, and the kept cards' merging. The
// player model feeds it through the installed port with real user infos.
#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "gui/main/ExpirableItemsManager.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/ToastCardsPort.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/UserInfoRecords.h"
#include "modules/notifications/MainScreenCards.h"
#include "network/game/MorvikServer.h"
#include "support/AmfValues.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/Bag.h"
#include "user/ExpirableItemsPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;
using core::Amf;
// An expiring-item card on the main screen's stack, in the stack's order.
struct Card {
    int itemTplId;
    double timeLeft;
};
std::vector<Card> expiringCards(MainGUI& gui) {
    std::vector<Card> out;
    auto const& stack = gui.getNotifications();
    if (!stack) return out;
    for (auto const& child : stack->getWidgets())
        if (auto* card = dynamic_cast<Modules::Notifications::ExpiredItem::ItemFrame*>(child.get()))
            out.push_back({card->getIntKey(), card->getTime()});
    return out;
}

class ExpirableItemsTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        MorvikServer::shared()->update(100000.0f);
        now = MorvikServer::shared()->getServerTime();
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"1", object({{"id", 1}})},
            {"2", object({{"id", 2}})},
            {"3", object({{"id", 3}})},
        })));
        world.setSettings(Settings(object({{"itemExpiredNotificationWarning", 3600.0}})));
        world.user().getBag().clear();
        Modules::Notifications::installToastCards();
        gui = MainGUI::create();
        world.setGui(gui, gui);
        MainGUI::installExpirableItemsPort(gui);
    }
    void TearDown() override {
        if (gui) {
            MainGUI::installExpirableItemsPort(nullptr);
            gui->setState(MainGUI::StateNone);
            ToastCardsPort::install({});
            World::sharedInstance().setGui(nullptr, nullptr);
            gui.reset();
            World::sharedInstance().user().getBag().clear();
            Model::sharedInstance()->clear();
            templates_test::resetWorldTables();
        }
        guitest::ToolkitTest::TearDown();
    }

    // The game screen with its watcher, made from the settings now in place.
    ExpirableItemsManager& enterGame() {
        gui->setState(MainGUI::StateNormal);
        return *gui->getExpirableItemsManager();
    }
    static Amf item(std::string const& id, int tplId, double expireTime) {
        return object({{"id", id}, {"itemTplId", tplId}, {"expireTime", expireTime}});
    }
    static void userInfo(Amf message) {
        message["evt"] = "userInfo";
        World::sharedInstance().user().onMessage(std::make_shared<UserInfo>(message));
    }
    // Frames of the watcher until one more card is kept, at most `limit`;
    // the frames it took, or −1.
    int framesUntilCard(ExpirableItemsManager& manager, float dt, int limit) {
        std::size_t const before = expiringCards(*gui).size();
        for (int frame = 1; frame <= limit; ++frame) {
            manager.clientUpdate(dt);
            if (expiringCards(*gui).size() > before) return frame;
        }
        return -1;
    }

    double now = 0;
    std::shared_ptr<MainGUI> gui;
};

TEST_F(ExpirableItemsTest, TheWarningTimeIsTheSettingButNeverUnderTenSeconds) {
    struct Case {
        char const* name;
        Amf settings;
        double warning;
    };
    Case const cases[] = {
        {"absent", object({}), 10},
        {"5", object({{"itemExpiredNotificationWarning", 5.0}}), 10},
        {"3600", object({{"itemExpiredNotificationWarning", 3600.0}}), 3600},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World::sharedInstance().setSettings(Settings(c.settings));
        EXPECT_EQ(ExpirableItemsManager::createExpirableItemsManager()->getWarningTime(),
                  c.warning);
    }
}

TEST_F(ExpirableItemsTest, OnlyAnItemOutsideItsWarningWindowIsAnnouncedWhenItComesDue) {
    ExpirableItemsManager& manager = enterGame();
    // 3700 s left: due 100 s later; 3599 s: already inside; no expiry: never.
    userInfo(object({{"items", object({{"a", item("a", 1, now + 3700)},
                                       {"b", item("b", 2, now + 3599)},
                                       {"c", item("c", 3, 0)}})}}));
    ASSERT_EQ(manager.getWatched().size(), 1u);
    EXPECT_EQ(manager.getWatched().count("a"), 1u);

    // Half-second frames: the item falls under 3600 s left at frame 201 and
    // its card is shown by the next frame, 101 s in.
    EXPECT_EQ(framesUntilCard(manager, 0.5f, 400), 202);
    ASSERT_EQ(expiringCards(*gui).size(), 1u);
    EXPECT_EQ(expiringCards(*gui)[0].itemTplId, 1);
    EXPECT_DOUBLE_EQ(expiringCards(*gui)[0].timeLeft, 3599.5);
    EXPECT_TRUE(manager.getWatched().empty());
    // The one inside its window never shows, however long the frames run.
    EXPECT_EQ(framesUntilCard(manager, 0.5f, 20000), -1);
}

TEST_F(ExpirableItemsTest, AtMostOneWatchedItemComesDueAFrame) {
    ExpirableItemsManager& manager = enterGame();
    userInfo(object({{"items", object({{"a", item("a", 1, now + 3611)},
                                       {"b", item("b", 2, now + 3611)},
                                       {"c", item("c", 3, now + 3611)}})}}));
    // Past the 10-frame hold, the first falls under 3600 s left at frame 12
    // and shows by frame 13.
    EXPECT_EQ(framesUntilCard(manager, 1.0f, 20), 13);
    // The other two follow one a frame, in item id order; each was not
    // counted down in the frames an earlier one came due.
    EXPECT_EQ(framesUntilCard(manager, 1.0f, 10), 1);
    EXPECT_EQ(framesUntilCard(manager, 1.0f, 10), 1);
    std::vector<int> order;
    for (Card const& card : expiringCards(*gui)) {
        order.push_back(card.itemTplId);
        EXPECT_DOUBLE_EQ(card.timeLeft, 3599);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(ExpirableItemsTest, ItemsThatExpiredOfflineShowOnceTheHoldIsOverOneCardATemplate) {
    gui->setState(MainGUI::StateNormal);
    scene->addChild(gui);
    // One user info: the rescan of "items" comes before the offline list,
    // so the offline cards survive it. Template 99 does not exist.
    userInfo(object({{"items", object({{"a", item("a", 1, now + 5000)}})},
                     {"expiredOfflineItems", dense({object({{"itemTplId", 2}, {"cnt", 2}}),
                                                    object({{"itemTplId", 99}, {"cnt", 1}}),
                                                    object({{"itemTplId", 1}, {"cnt", 1}}),
                                                    object({{"itemTplId", 2}, {"cnt", 5}})})}}));
    step(9);
    EXPECT_TRUE(expiringCards(*gui).empty());
    step(1);
    std::vector<std::pair<int, double>> shown;
    for (Card const& card : expiringCards(*gui)) shown.emplace_back(card.itemTplId, card.timeLeft);
    EXPECT_EQ(shown, (std::vector<std::pair<int, double>>{{1, 0.0}, {2, 0.0}}));
    EXPECT_EQ(gui->getExpirableItemsManager()->getWatched().count("a"), 1u);
    scene->removeChild(gui);
}

TEST_F(ExpirableItemsTest, RemovingAnItemForgetsItAndWithdrawsItsCard) {
    ExpirableItemsManager& manager = enterGame();
    Bag& bag = World::sharedInstance().user().getBag();
    userInfo(object({{"items", object({{"a", item("a", 1, now + 3601)},
                                       {"b", item("b", 2, now + 9000)},
                                       {"c", item("c", 3, now + 9000)}})}}));
    ASSERT_EQ(framesUntilCard(manager, 1.0f, 15), 10);
    auto port = ExpirableItemsPort::current();
    ASSERT_TRUE(port);

    // Shown and no longer pending: the removal still withdraws the card.
    port->expirableItemChange(bag.getItem("a"), false);
    EXPECT_TRUE(expiringCards(*gui).empty());
    // A watched item removed is no longer counted.
    port->expirableItemChange(bag.getItem("b"), false);
    EXPECT_EQ(manager.getWatched().count("b"), 0u);
    // Gone from the bag without a report: counted below zero, never shown.
    bag.removeItem("c");
    EXPECT_EQ(framesUntilCard(manager, 1000.0f, 12), -1);
    ASSERT_EQ(manager.getWatched().count("c"), 1u);
    EXPECT_LT(manager.getWatched().at("c"), 0);
    // Null and no-expiry items change nothing.
    port->expirableItemChange(nullptr, true);
    ItemData plain(item("p", 1, 0));
    port->expirableItemChange(&plain, true);
    EXPECT_EQ(manager.getWatched().size(), 1u);
}

TEST_F(ExpirableItemsTest, AKeptCardTakesTheLargerTimeUnlessItsTimeIsZero) {
    struct Case {
        char const* name;
        double first, second;
        std::vector<double> times;
    };
    Case const cases[] = {
        {"100 then 50", 100, 50, {100}},
        {"100 then 150", 100, 150, {150}},
        {"0 then 10", 0, 10, {0, 10}},
        {"negative then 10", -1, 10, {-1}},
    };
    // Before the game screen there is no stack, and nothing is kept.
    gui->addExpiringItemNotif(7, 100);
    EXPECT_TRUE(expiringCards(*gui).empty());
    gui->setState(MainGUI::StateNormal);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        gui->addExpiringItemNotif(7, c.first);
        gui->addExpiringItemNotif(7, c.second);
        gui->addExpiringItemNotif(8, 5);
        std::vector<double> times;
        for (Card const& card : expiringCards(*gui))
            if (card.itemTplId == 7) times.push_back(card.timeLeft);
        EXPECT_EQ(times, c.times);
        // The first card of the template goes.
        gui->removeExpiringItemNotif(7);
        EXPECT_EQ(expiringCards(*gui).size(), c.times.size());
        while (!expiringCards(*gui).empty())
            gui->removeExpiringItemNotif(expiringCards(*gui).front().itemTplId);
    }
}

TEST_F(ExpirableItemsTest, TheWatcherLivesWithTheGameScreen) {
    EXPECT_FALSE(gui->getExpirableItemsManager());
    // Reports before the game screen go nowhere.
    ExpirableItemsPort::current()->onItemsInfo();
    gui->setState(MainGUI::StateNormal);
    auto manager = gui->getExpirableItemsManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->getParent(), gui.get());
    gui->setState(MainGUI::StateFight);
    EXPECT_EQ(gui->getExpirableItemsManager(), manager);
    gui->setState(MainGUI::StateNone);
    EXPECT_FALSE(gui->getExpirableItemsManager());
}

} // namespace
