// The main frame as the delegate of the HUD and the alert: pushes, the
// dragon portrait in and out of a battle, dialog tags closing a closable
// alert, the loader keeping an open chat above it; the toast stack's five
// running cards and its removals; the window shortcuts' rules (the auction
// giving way to the store, the popups closing for the item information, the
// collection of an item).
#include "gui/main/MainScreenTestSupport.h"

#include "battle/FightModel.h"
#include "fight/gui/BattleScreens.h"
#include "fight/gui/results/GUIFightResults.h"
#include "gui/main/ToastCardsPort.h"
#include "gui/windows/minigames/collections/CollectionPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/BaseUser.h"
#include "messages/records/FarmRecords.h"
#include "modules/notifications/InfoCards.h"
#include "modules/notifications/MainScreenCards.h"
#include "network/NetworkTestSupport.h"
#include "shell/MainScreenHooks.h"
#include "support/AmfValues.h"
#include "templates/AchievementTemplates.h"
#include "templates/ItemClassRecords.h"
#include "templates/TemplateValues.h"

#include <string>
#include <vector>

namespace {

using testing_support::object;
using Calls = std::vector<std::string>;

// Runs the GUI's own handlers by direct call, so a test sees the immediate effects at once;
// whatever the handlers queue on the model shows up in a recorder only after drain().
class MainActionsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        // The toast card makers go into the port before the GUI is made, and TearDown empties the
        // port again by installing a default value.
        Modules::Notifications::installToastCards();
        makeGui();
        gui->setState(MainGUI::StateNormal);
    }
    void TearDown() override {
        // The fight model, the card port and the world tables are shared by the whole process, so
        // anything left in them would carry over into the next test.
        FightModel::shared()->clear();
        ToastCardsPort::install({});
        templates_test::resetWorldTables();
        MainScreenTest::TearDown();
    }
    void act(GUIWidget* sender, int id, int evt) { gui->onWidgetAction(sender, id, evt, {}); }
    // Gives the module names of all recorded open requests in order, not just the bag's, so
    // comparing with a one-element list also proves that nothing else was asked for.
    std::vector<std::string> bagOpenings() {
        std::vector<std::string> out;
        for (auto const& data : opens.of(EvtOpenModule))
            out.push_back(getEventData<std::string>(data, "module", {}));
        return out;
    }
    // Built with the fixture, before SetUp runs, so it listens while the GUI is created as well;
    // it gathers over the whole test and is not reset between steps.
    network_test::Recorder opens{*Model::sharedInstance(), {EvtOpenModule}};
};

// The push has two outcomes: in a started fight with a summoned dragon that is not yet the target
// it issues a target command, and with no fight or no summoned dragon it turns to the character
// window.
TEST_F(MainActionsTest, TheDragonPortraitTargetsTheSummonedDragonOnlyInARunningFight) {
    auto const& fight = FightModel::shared();
    auto self = std::make_shared<FightUserVO>();
    // The link is by id: 12 has to match the fight user added below, while the resulting command
    // names that user by nick.
    self->setSummonedDragonId(12);
    fight->setOwnerInfo(self);
    auto dragon = std::make_shared<FightUserVO>();
    dragon->setId(12);
    dragon->setNick("Дракон");
    fight->getUsers().addUser(dragon);
    // Outside a fight: the character window on the dragon page.
    act(nullptr, MainGuiEventDragon, EvtWidgetPush);
    EXPECT_TRUE(fight->getTargetCommands().empty()) << "a push needs a sender";
    auto portrait = GUIFrame::frame(2, 2);
    act(portrait.get(), MainGuiEventDragon, EvtWidgetPush);
    // Asked for the dragon page (2), which reports 3: this player has no dragon.
    EXPECT_EQ(slots().persWindow->getUserInfoWindow()->getMode(), 3);
    drain();
    // Two pushes were made but one opening was recorded, so the push without a sender asked for no
    // window.
    EXPECT_EQ(bagOpenings(), Calls{"bag"});

    fight->setStarted(true);
    act(portrait.get(), MainGuiEventDragon, EvtWidgetPush);
    EXPECT_EQ(fight->getTargetCommands(), Calls{"Дракон"});
    // With the dragon already targeted, the next push adds no command and the list stays at the
    // single one from before.
    fight->setTrgEnemyInfo(dragon);
    act(portrait.get(), MainGuiEventDragon, EvtWidgetPush);
    EXPECT_EQ(fight->getTargetCommands().size(), 1u) << "already the target";
    // An id of 0 stands for no summoned dragon, so even in a started fight the push falls back to
    // the character window.
    self->setSummonedDragonId(0);
    // Moves the mode away from the 3 left by the earlier push, so that reading 3 below can come
    // only from this one.
    slots().persWindow->setUserInfoMode(1);
    act(portrait.get(), MainGuiEventDragon, EvtWidgetPush);
    EXPECT_EQ(slots().persWindow->getUserInfoWindow()->getMode(), 3);
}

TEST_F(MainActionsTest, AnyDialogTagClosesAClosableAlert) {
    auto const& alert = gui->getAlert();
    for (bool closable : {true, false}) {
        gui->showAlert("T", "text", {}, false, closable, {});
        ASSERT_TRUE(alert->isOpen());
        // The alert was shown without buttons and no button carries -999, so closing depends on
        // the closable flag alone and not on a known tag.
        act(alert.get(), -999, EvtWidgetAction);
        EXPECT_EQ(alert->isOpen(), !closable);
        // The unclosable alert is still open at this point; a direct close ignores the flag and
        // leaves nothing up after the loop.
        alert->close();
    }
}

TEST_F(MainActionsTest, HoldingAnItemCellOpensItsInformationAndTheCloseButtonClosesItsWindow) {
    auto window = slots().store;
    window->open();
    auto button = GUIFrame::frame(2, 2);
    // The close push carries only its sender, so the button must sit inside the store for the
    // store to be the window that closes.
    window->addWidget(button);
    act(button.get(), MainGuiEventClose, EvtWidgetPush);
    EXPECT_FALSE(window->isOpen());
    window->removeWidget(button);
    // Pushes and holds of other widgets under the cell's id do nothing.
    std::size_t const before = gui->getOpenedItemInfos().size();
    act(button.get(), MainGuiEventItemCell, EvtWidgetHold);
    EXPECT_EQ(gui->getOpenedItemInfos().size(), before);
}

TEST_F(MainActionsTest, TheLoaderKeepsAnOpenChatAboveIt) {
    auto const& chat = slots().chatPanel;
    auto const& loader = gui->getLoader();
    chat->open();
    gui->showLoader("WAIT", 0, false, nullptr, false);
    // The loader comes on top on the next frame and tells its delegate.
    step(2);
    ASSERT_TRUE(loader->isOpen());
    EXPECT_TRUE(chat->getIsModal());
    EXPECT_TRUE(chat->getIsForeground());
    // Children are drawn in order, so the last one is on top; being modal alone would not put the
    // chat over the loader.
    EXPECT_EQ(gui->getChildren().back().get(), chat.get()) << "drawn above the loader";
    gui->hideLoader();
    // Hiding the loader releases the chat at once, without waiting for a frame.
    EXPECT_FALSE(chat->getIsModal());
}

TEST_F(MainActionsTest, OfSevenCardsTheNewestFiveRun) {
    std::vector<std::shared_ptr<Gui::Notification::Item::Frame>> shown;
    for (int i = 0; i < 7; ++i) {
        shown.push_back(Morvik::create<Modules::Notifications::Message::ItemFrame>("m"));
        gui->addNotificationItem(shown.back());
    }
    // Of indices 0 to 6 the newest five are 2 to 6, so the two oldest cards are the ones not
    // running.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[i]->getIsStarted(), i >= 2) << i;
    gui->setState(MainGUI::StateFight);
    for (auto const& card : shown) EXPECT_FALSE(card->getIsStarted()) << "paused in a battle";
    gui->setState(MainGUI::StateNormal);
    EXPECT_TRUE(shown.back()->getIsStarted());
}

// Attack cards for the same farm point pile up, one per call, and are removed one at a time,
// whereas repeated expiry notices for one item share a single card.
TEST_F(MainActionsTest, AttacksOnFarmPointsAndExpiringItemsComeAndGoByKey) {
    BaseUser attacker(object({{"nick", "Враг"}}));
    gui->onFarmPointAttacked(99, attacker);
    gui->onFarmPointAttacked(99, attacker);
    auto const& stack = gui->getNotifications();
    ASSERT_TRUE(stack->getMinerAttackItemFrame(99)) << "a farm point not found still has its card";
    // Kept only to compare identity: the card may be destroyed by the removal below, so this
    // pointer must not be dereferenced afterwards.
    Gui::Notification::Item::Frame* first = stack->getMinerAttackItemFrame(99);
    gui->removeMinerAttackNotif(99);
    ASSERT_TRUE(stack->getMinerAttackItemFrame(99));
    EXPECT_NE(stack->getMinerAttackItemFrame(99), first) << "the first match goes";
    gui->removeMinerAttackNotif(99);
    EXPECT_FALSE(stack->getMinerAttackItemFrame(99));

    // No card for an attack on a clan-war point.
    World& world = World::sharedInstance();
    // Three tables have to agree for a clan-war point: point 8 belongs to farm 3, whose code 3
    // equals the "clanWar" value of the "farm" enum.
    world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 3}})}})));
    world.setFarms(AmfLongMap<Farm>(object({{"3", object({{"id", 3}, {"code", 3}})}})));
    world.setFarmPoints(AmfLongMap<FarmPoint>(object({{"8", object({{"id", 8}, {"farmId", 3}})}})));
    // Confirms that the tables resolve first, since a point that is not found would get a card, as
    // 99 did.
    ASSERT_TRUE(world.getFarmPointById(8) && world.getFarmPointById(8)->isClanWar());
    gui->onFarmPointAttacked(8, attacker);
    EXPECT_FALSE(stack->getMinerAttackItemFrame(8));

    // Expiry 100, 50, 150: one card, at 150.
    for (double time : {100.0, 50.0, 150.0}) gui->addExpiringItemNotif(4, time);
    // The stack holds cards of several kinds, so the expiry ones are picked out by type before
    // counting.
    int count = 0;
    for (auto const& child : stack->getWidgets())
        if (auto* card =
                dynamic_cast<Modules::Notifications::ExpiredItem::ItemFrame*>(child.get())) {
            ++count;
            EXPECT_EQ(card->getTime(), 150);
        }
    EXPECT_EQ(count, 1);
}

TEST_F(MainActionsTest, TheStoreOfAnNpcAlwaysClosesTheAuction) {
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(object({
        {"1", object({{"id", 1}, {"kindId", 30}, {"slotId", 2}})},
        {"2", object({{"id", 2}, {"kindId", 31}})},
    })));
    // Only kind 30 is defined, which leaves template 2 pointing at the absent kind 31.
    world.setItemKinds(
        AmfLongMap<ItemKind>(object({{"30", object({{"id", 30}, {"subtypeId", 8}})}})));
    MainGUI::Slots& s = slots();
    struct Case {
        int itemTplId;
        bool opens;
        int subTypeId, kindId, slotId;
    };
    // Template 0 means no filter and opens the whole store. Template 1 gives kind 30 and slot 2
    // directly, and subtype 8 through its kind. The last two cannot be resolved, so the store
    // stays closed.
    Case const cases[] = {
        {0, true, 0, 0, 0},
        {1, true, 8, 30, 2},
        {2, false, 0, 0, 0}, // its kind is missing
        {3, false, 0, 0, 0}, // no such template
    };
    for (Case const& c : cases) {
        // Each case starts from an open auction and a closed store, so neither result can be left
        // over from the case before.
        s.auction->open();
        s.store->close();
        gui->openStoreWithNpcId(5, c.itemTplId);
        // Checked before the skip below: the auction closes even when the store then refuses to
        // open.
        EXPECT_FALSE(s.auction->isOpen()) << c.itemTplId;
        EXPECT_EQ(s.store->isOpen(), c.opens) << c.itemTplId;
        if (!c.opens) continue;
        EXPECT_EQ(s.store->getNpcId(), 5);
        EXPECT_EQ(s.store->getSelectedSubTypeId(), c.subTypeId) << c.itemTplId;
        EXPECT_EQ(s.store->getKindIdFilter(), c.kindId) << c.itemTplId;
        EXPECT_EQ(s.store->getSlotIdFilter(), c.slotId) << c.itemTplId;
    }
    s.store->close();
}

TEST_F(MainActionsTest, ItemInformationClosesOpenPopupsUnlessTheAlertIsUp) {
    network_test::Recorder closes{*Model::sharedInstance(),
                                  {static_cast<Evt>(Gui::kEvtClosePopups)}};
    auto owner = GUIFrame::frame(5, 5);
    gui->addWidget(owner);
    ASSERT_TRUE(gui->openPopup(Gui::PopupParams(1, GUIFrame::frame(6, 6), owner)));
    gui->showAlert("T", "text", {}, false, true, {});
    gui->openItemInfo({{"itemTplId", 1}});
    // The close request is queued, so an empty recorder proves something only once the queue has
    // been delivered.
    drain();
    EXPECT_TRUE(closes.of(static_cast<Evt>(Gui::kEvtClosePopups)).empty());
    gui->getAlert()->close();
    gui->openItemInfo({{"itemTplId", 1}});
    drain();
    auto const queued = closes.of(static_cast<Evt>(Gui::kEvtClosePopups));
    // The recorder covers both calls, so exactly one event means that the call made under the
    // alert contributed none.
    ASSERT_EQ(queued.size(), 1u);
    // The request carries type 0 rather than the open popup's own type 1; the default of -1 makes
    // a missing field fail too.
    EXPECT_EQ(getEventData<Gui::PopupType>(queued[0], "type", -1), 0);
    EXPECT_TRUE(slots().itemInfo->isOpen());
    gui->removeWidget(owner);
}

TEST_F(MainActionsTest, AWindowOnScreenIsClosedBeforeItTakesNewContent) {
    MainGUI::Slots& s = slots();
    // Opened directly on the window so that the GUI call below meets one already on screen with
    // other content.
    s.shipInfo->openWithData(2, "s0");
    gui->showShipInfo(3, "s1");
    EXPECT_TRUE(s.shipInfo->isOpen());
    EXPECT_EQ(s.shipInfo->getShipTplId(), 3);
    EXPECT_EQ(s.shipInfo->getShipId(), "s1");
    s.shipInfo->close();
}

TEST_F(MainActionsTest, AFightResultOpensTheResultsWindowTheShellJoins) {
    // SetUp has already reached the normal state, so the GUI steps back to none, the makers are
    // replaced, and returning to normal lets the slot be filled from them.
    gui->setState(MainGUI::StateNone);
    BattleScreenPort::install(
        Morvik::Shell::completeBattleScreens(Morvik::Fight::battleScreenMakers()));
    gui->setState(MainGUI::StateNormal);
    auto* results = dynamic_cast<GUIFightResults*>(slots().fightResults.get());
    ASSERT_TRUE(results);
    gui->showFightResult(FightResultVO(object({{"fightId", "f2"}})), 1.5f);
    // The result and the delay are stored right away, while the window itself is still closed
    // because no frame has run since the call.
    EXPECT_EQ(results->getResult().getFightId(), "f2");
    EXPECT_FLOAT_EQ(results->getOpenDelay(), 1.5f);
    EXPECT_FALSE(results->isOpen());
    EXPECT_FALSE(gui->isItemInDamagedListInFightResultsWindow("i1"));
}

TEST_F(MainActionsTest, AnItemOpensItsCollectionOfTheSmallestIdOrZero) {
    // The id set has no order of its own: the smallest id is always shown.
    World& world = World::sharedInstance();
    world.setCollectionTypes(AmfLongMap<Template::CollectionType>(object({
        {"2", object({{"id", 2}, {"order", 2}})},
        {"3", object({{"id", 3}, {"order", 1}})},
    })));
    // Item 5 is in all three collections, and the smallest id is 7. Neither listing position nor
    // type order would select it: 40 is listed first, and type 3 has the lower order.
    world.setCollections(AmfLongMap<Template::Collection>(object({
        {"40", object({{"id", 40}, {"collectionType", 3}, {"items", object({{"0", 5}})}})},
        {"7", object({{"id", 7}, {"collectionType", 2}, {"items", object({{"0", 6}, {"1", 5}})}})},
        {"23", object({{"id", 23}, {"collectionType", 3}, {"items", object({{"0", 5}})}})},
    })));
    auto& collections = *slots().collections;
    gui->showCollectionWindowUsingItemTplId(999);
    // Item 999 is in no collection, so the lookup yields id 0, and as no collection has that id
    // the window does not open.
    EXPECT_FALSE(collections.isOpen()) << "no collection 0";
    gui->showCollectionWindowUsingItemTplId(5);
    ASSERT_TRUE(collections.isOpen());
    ASSERT_TRUE(collections.currentPage());
    // Type 2 belongs to collection 7 alone, so the page's type is enough to tell which collection
    // was chosen.
    EXPECT_EQ(collections.currentPage()->getCollectionType()->get<"id">(), 2);
    collections.close();
    world.setCollections({});
    world.setCollectionTypes({});
}

} // namespace
