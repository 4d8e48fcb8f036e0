// The windows that stand between a link and the move, on a main GUI in its
// normal state with the game peer on loopback: the yes/no dialog, the NPC's
// confirmation, the teleport dialog (closed by a tap outside unless it waits
// for a companion) and its item purchase, and the backpack window that
// retries the link after a bag boost.
#include "area/dialogs/GUIAreaLinkConfirmWindow.h"
#include "area/dialogs/GUIAreaLinkDialog.h"
#include "area/dialogs/GUIBagBoostWindow.h"
#include "area/dialogs/GUITeleportDialog.h"
#include "area/dialogs/GUITeleportItemBuyDialog.h"

#include "area/GUIArea.h"
#include "area/LinkWindowsTestSupport.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/RichTextTestSupport.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/HeardEvents.h"
#include "templates/AreaTemplates.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "user/Bag.h"

#include <gtest/gtest.h>

namespace {

using namespace linkstest;

// These ids tie the test records together. The maps built in SetUp repeat them as string keys
// ("30", "40", "77"), so changing a number here means changing the matching key there as well.
constexpr int kLink = 5;
constexpr int kTeleportItem = 30;
constexpr int kBoostItem = 40;
constexpr int kOffer = 77;

// A condition written as data that comes out as the constant 1. It serves as condTeleport in the
// settings, so a refused teleport in these tests comes from the level, the route, the item, the
// money or the fight.
core::Amf alwaysTrue() {
    return object({{"func", "value.const"}, {"a", 1}});
}

// Puts one small world under every test: link 5 leads from area 1 to area 2 for 101, and NPC 9,
// the global store, offers both the teleport item and the boost item. Tests change one piece of it
// at a time, through setLinks, holdItem, setSkill or the settings, and then watch the windows and
// the commands that reach the peer.
class LinkDialogsTest : public LinkWindowsTest {
protected:
    void SetUp() override {
        LinkWindowsTest::SetUp();
        // The base set-up may skip the test. GoogleTest then leaves out the body but still runs
        // TearDown, so both functions check for a skip before touching the world or the GUI.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        setLinks({object({{"id", kLink},
                          {"fromId", 1},
                          {"toId", 2},
                          {"title", "GO"},
                          {"cost", 101},
                          {"confirmText", "<b>SURE</b>"}})});
        world.setAreas(AmfLongMap<Area>(
            object({{"1", object({{"id", 1}})}, {"2", object({{"id", 2}, {"title", "FAR"}})}})));
        world.setAreaLinkConfirmations(AmfLongMap<AreaLinkConfirmation>(
            object({{"3", object({{"npcId", 2}, {"description", "DESC"}})}})));
        world.setNpcs(AmfLongMap<Npc>(object({{"2", object({{"id", 2}, {"picture", "p.png"}})}})));
        world.setItemTpls(
            AmfLongMap<ItemTpl>(object({{"30", object({{"id", kTeleportItem}, {"realPrice", 250}})},
                                        {"40", object({{"id", kBoostItem}})}})));
        // Offer 77 sells the teleport item and offer 78 the boost item. The second one also gives
        // the purchase test a real offer that is not the one being bought.
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{"77", object({{"id", kOffer}, {"npcId", 9}, {"itemTplId", kTeleportItem}})},
                    {"78", object({{"id", 78}, {"npcId", 9}, {"itemTplId", kBoostItem}})}})));
        world.setNpcItemData();
        world.setSettings(Settings(object({{"condTeleport", alwaysTrue()},
                                           {"minTeleportLevel", 5},
                                           {"teleportItemTplId", kTeleportItem},
                                           {"bagBoostItemTplId", kBoostItem},
                                           {"globalStoreNpc", 9}})));
        // Level 10 is above the minimum of 5 set in the settings, so a test meets the level
        // refusal only when it lowers the level itself.
        world.user().getImpl().level = 10;
        setAgil(100, 100);
    }
    // An ASSERT that fails while the GUI is in the fight state returns from the test at once and
    // skips the line that restores it. The normal state is therefore put back here, before the
    // base fixture tears down.
    void TearDown() override {
        if (!IsSkipped() && gui && gui->getState() == MainGUI::StateFight)
            gui->setState(MainGUI::StateNormal);
        LinkWindowsTest::TearDown();
    }
    // Replaces the whole bag with a single item, one piece of it in the given place. Whatever was
    // held before is gone, so a test needs no clearing first.
    static void holdItem(char const* id, int tplId, char const* place = "bag") {
        core::Amf items = object(
            {{id, object({{"id", id}, {"itemTplId", tplId}, {"place", object({{place, 1}})}})}});
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(items));
    }
    // Replaces the whole skill table, not one entry: a skill set by an earlier call disappears.
    // The vigour limit and bag size are supplied again each time, because otherwise they would
    // vanish with the old table.
    static void setSkill(char const* name, double value) {
        World::sharedInstance().user().setSkills(
            AmfMap<double>(object({{name, value}, {"maxAgil", 100.0}, {"bagSize", 100.0}})));
    }
    // Gives the GUI's own window as its concrete type. The reference does not own anything, so it
    // is good only while the slot keeps the widget; tests take it once and use it across several
    // openings.
    template <class T> T& window(std::shared_ptr<GUIWidget> const& slot) {
        auto* w = dynamic_cast<T*>(slot.get());
        EXPECT_TRUE(w);
        return *w;
    }
    // What the purchase dialog was opened for, as 0 and 1: by area, item
    // held, bag overloaded, vigour short.
    static std::vector<int> reasons(GUITeleportItemBuyDialog const& buy) {
        return {buy.isByArea(), buy.isItemHeld(), buy.isBagOverloaded(), buy.isVigourShort()};
    }
};

TEST_F(LinkDialogsTest, YesSendsTheLinkAndNoOnlyCloses) {
    auto& dialog = window<GUIAreaLinkDialog>(slots().areaLinkDialog);
    gui->showAreaLinkDialog(kLink);
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.getTitle(), "GO");
    EXPECT_EQ(richtexttest::shown(*dialog.getTextView()), "<b>SURE</b>") << "shown as written";
    push(dialog, dialog.getNoButton().get());
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_TRUE(commands().empty());

    // The dialog was closed just before by the No button, so staying closed shows that link 99
    // opened nothing.
    gui->showAreaLinkDialog(99);
    EXPECT_FALSE(dialog.isOpen()) << "no such link";
    gui->showAreaLinkDialog(kLink);
    push(dialog, dialog.getYesButton().get());
    EXPECT_FALSE(dialog.isOpen());
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "processLink");
    EXPECT_EQ(int(sent[0]["id"]), kLink);
    // A plain yes walks the link. The same command with this flag true is the paid move, which the
    // purchase dialog sends.
    EXPECT_FALSE(bool(sent[0]["teleport"]));
}

TEST_F(LinkDialogsTest, ConfirmationContinuesTheLinkOrTheAction) {
    auto& confirm = window<GUIAreaLinkConfirmWindow>(slots().areaLinkConfirmWindow);
    EXPECT_TRUE(confirm.getIsModal());
    EXPECT_FALSE(confirm.getIsCloseButton());
    setLinks({object({{"id", kLink}, {"fromId", 1}, {"toId", 2}, {"areaLinkConfirmationId", 3}})});
    auto* area = dynamic_cast<GUIArea*>(gui->getMainArea().get());
    ASSERT_TRUE(area);
    // The link names confirmation 3, so processing it opens the window and sends nothing yet.
    // Continue must then send the link directly: going through the same check again would only
    // reopen the window.
    EXPECT_TRUE(area->processAreaLink(kLink, core::Amf()));
    ASSERT_TRUE(confirm.isOpen());
    ASSERT_TRUE(confirm.getContinueButton());
    EXPECT_TRUE(commands().empty());
    push(confirm, confirm.getContinueButton().get());
    EXPECT_FALSE(confirm.isOpen());
    // The content is dropped on closing, so each opening builds its own from the confirmation
    // record.
    EXPECT_FALSE(confirm.getContent());
    EXPECT_EQ(commandNames(1), std::vector<std::string>{"processLink"}) << "asked once only";

    ActionDialogData const action(object({{"token", "t1"}, {"confirmationId", 3}}));
    struct Case {
        // A link id of 0 means that the action itself is to continue. With a real link the link
        // wins, even though the same action data is passed along.
        int linkId;
        std::vector<std::string> sent;
    } const cases[] = {{0, {"processAction"}}, {kLink, {"processLink"}}};
    for (Case const& c : cases) {
        gui->openAreaLinkConfirmWindow(c.linkId, action);
        ASSERT_TRUE(confirm.isOpen()) << c.linkId;
        push(confirm, confirm.getContinueButton().get());
        EXPECT_EQ(commandNames(c.sent.size()), c.sent) << c.linkId;
    }

    // Reopened for a record that is gone: no empty modal is left standing.
    gui->openAreaLinkConfirmWindow(0, action);
    ASSERT_TRUE(confirm.isOpen());
    // Record 8 does not exist, while the window is still open for record 3. Opening has to close
    // the old window and drop its button too; otherwise the player could confirm an action other
    // than the one asked for.
    gui->openAreaLinkConfirmWindow(
        0, ActionDialogData(object({{"token", "t2"}, {"confirmationId", 8}})));
    EXPECT_FALSE(confirm.isOpen());
    EXPECT_FALSE(confirm.getContinueButton());
}

TEST_F(LinkDialogsTest, TeleportPriceFollowsTheCostSkill) {
    struct Case {
        double mult;
        // The skill is a percentage and the result is cut to a whole number: 150% of 3 is 4.5,
        // shown as 4. The 57% row guards the arithmetic: 0.57 * 100 falls just under 57 in
        // floating point and would be cut to 56. At 0 the route price stands, and so it does at
        // 0.5, where 7 would otherwise shrink to nothing.
        int route, shown;
    } const cases[] = {{50, 101, 50}, {150, 3, 4}, {57, 100, 57}, {0, 101, 101}, {0.5, 7, 7}};
    for (Case const& c : cases) {
        setSkill("teleportCostMult", c.mult);
        EXPECT_EQ(GUITeleportDialog::scaledCost(c.route), c.shown) << c.mult << "@" << c.route;
    }
    setSkill("teleportCostMult", 50);
    auto& dialog = window<GUITeleportDialog>(slots().teleportDialog);
    gui->openTeleportDialog(2, 0, BaseUser());
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.getCost(), 50);
    // The path holds link ids, not areas: the single link 5 joins area 1 to area 2. Its price of
    // 101 at 50% is 50.5, cut to the 50 shown.
    EXPECT_EQ(dialog.getPath(), std::list<int>{kLink});
    EXPECT_TRUE(dialog.getPayButton()->getIsVisible());
    EXPECT_EQ(dialog.getTitleLabel()->getString(), "FAR");
    EXPECT_EQ(dialog.getCostText()->getText(), "ЗАПЛАТИТЬ {MONEY 50}\nЗА ПЕРЕМЕЩЕНИЕ");
    // A push reaches the dialog through the toolkit: without the item, the purchase.
    dialog.getPayButton()->dispatchAction(EvtWidgetPush, {});
    step(2);
    auto& buy = window<GUITeleportItemBuyDialog>(slots().teleportItemBuyDialog);
    EXPECT_TRUE(buy.isOpen());
    buy.close();
    dialog.close();

    gui->openTeleportDialog(1, 0, BaseUser());
    EXPECT_FALSE(dialog.isOpen()) << "the player's own location, nobody to attack";
    gui->openTeleportDialog(404, 0, BaseUser());
    EXPECT_FALSE(dialog.isOpen()) << "no such area";
}

TEST_F(LinkDialogsTest, ATapOutsideClosesTheTeleportDialogUnlessItWaitsForACompanion) {
    auto& dialog = window<GUITeleportDialog>(slots().teleportDialog);
    struct Case {
        char const* nick;
        // A nick in the user passed to the dialog is what makes it wait for a companion; an empty
        // nick counts as nobody.
        bool stays;
    } const cases[] = {{"", false}, {"bob", true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.nick);
        gui->openTeleportDialog(2, 0, BaseUser(object({{"nick", c.nick}})));
        ASSERT_TRUE(dialog.isOpen());
        // The tap must really land outside the dialog's content, or the case would prove nothing
        // about closing.
        ASSERT_FALSE(dialog.isTouchContent({1, 1}));
        gui->touchesEnded(at(1, 1));
        EXPECT_EQ(dialog.isOpen(), c.stays);
        // Closes the dialog that stayed open for the companion, so that nothing is left standing
        // after the loop.
        dialog.close();
    }
}

TEST_F(LinkDialogsTest, TeleportRefusesBuysOrMoves) {
    auto& dialog = window<GUITeleportDialog>(slots().teleportDialog);
    // Each refusal breaks one condition and keeps the others good, so the alert can only come from
    // that condition. The numbers sit on the edges: level 4 against a minimum of 5, and money 100
    // against a cost of 101, while exactly 101 is enough to move.
    struct Case {
        char const* name;
        bool fight;
        int level;
        bool noRoute, item;
        int money;
        std::vector<std::string> sent;
        char const* alert; // empty: none
        int tag;
        bool purchase;
    } const cases[] = {
        {"fight mode",
         true,
         10,
         false,
         true,
         500,
         {},
         "Перемещение в режиме боя невозможно",
         0,
         false},
        {"level", false, 4, false, true, 500, {}, "Перемещение доступно с 5 уровня", 0, false},
        {"cost 0", false, 10, true, true, 500, {}, "Перемещение невозможно", 0, false},
        {"no item", false, 10, false, false, 500, {}, "", 0, true},
        {"money short",
         false,
         10,
         false,
         true,
         100,
         {},
         "Недостаточно денег для перемещения. Воспользуйтесь банком для пополнения своего счета.",
         -63,
         false},
        {"success", false, 10, false, true, 101, {"teleport"}, "", 0, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        World::sharedInstance().user().getImpl().level = c.level;
        setMoney(c.money);
        if (c.item)
            holdItem("t1", kTeleportItem);
        else
            World::sharedInstance().user().getBag().setItems({});
        // Without links there is no route to area 2, and the cost comes out as 0. The dialog still
        // opens; the refusal comes only when the move is asked for.
        if (c.noRoute)
            setLinks({});
        else
            setLinks({object({{"id", kLink}, {"fromId", 1}, {"toId", 2}, {"cost", 101}})});
        gui->openTeleportDialog(2, 0, BaseUser());
        ASSERT_TRUE(dialog.isOpen());
        // The fight starts after the dialog has opened, so the refusal tested is the one made at
        // the moment of the move.
        if (c.fight) gui->setState(MainGUI::StateFight);
        // Shown alerts pile up over the cases, so each case counts from the number already there.
        std::size_t const alerts = gui->getShownAlerts().size();
        auto& buy = window<GUITeleportItemBuyDialog>(slots().teleportItemBuyDialog);
        ASSERT_FALSE(buy.isOpen());
        dialog.teleportToArea();
        if (c.fight) gui->setState(MainGUI::StateNormal);
        auto const sent = commands(c.sent.size());
        std::vector<std::string> names;
        for (auto const& s : sent) names.push_back(std::string(s["cmd"]));
        EXPECT_EQ(names, c.sent);
        if (!sent.empty()) {
            EXPECT_EQ(int(sent[0]["areaId"]), 2);
            EXPECT_EQ(int(sent[0]["cost"]), 101);
        }
        auto const& shown = gui->getShownAlerts();
        ASSERT_EQ(shown.size(), alerts + (*c.alert ? 1 : 0));
        if (*c.alert) {
            EXPECT_EQ(shown.back().text, c.alert);
            ASSERT_EQ(shown.back().buttons.size(), 1u);
            // The tag on the alert's only button tells the money refusal, which carries -63, from
            // the plain ones with 0.
            EXPECT_EQ(shown.back().buttons.front().getTag(), c.tag);
        }
        ASSERT_EQ(buy.isOpen(), c.purchase);
        if (c.purchase) {
            EXPECT_EQ(buy.getTargetAreaId(), 2);
            // Opened for an area and not for a link, with the missing item as the only reason:
            // neither the bag nor vigour is at fault.
            EXPECT_EQ(reasons(buy), (std::vector<int>{1, 0, 0, 0}));
            // The next case asserts that the purchase dialog is closed before it acts, so it must
            // not be left open here.
            buy.close();
        }
        // Pending events are run first; only then is the dialog required to be closed.
        drain();
        EXPECT_FALSE(dialog.isOpen()) << "closes in every outcome";
    }
}

TEST_F(LinkDialogsTest, PurchaseBuysTheItemThenMovesOnItsResult) {
    auto& buy = window<GUITeleportItemBuyDialog>(slots().teleportItemBuyDialog);
    setMoney(500);
    // The first flag says whether the number is an area or a link: here 2 is an area, while
    // further down kLink is passed with false. The next flag tells whether the item is already
    // held, and the last two give the bag and vigour reasons for the message.
    gui->openTeleportItemBuyDialog(2, true, false, false, false);
    ASSERT_TRUE(buy.isOpen());
    EXPECT_EQ(buy.getMessageLabel()->getString(),
              "Для перемещения посредством телепортации вам нужно купить этот предмет:");
    ASSERT_TRUE(buy.getItemCell());
    EXPECT_EQ(buy.getItemCell()->getNpcItem().get<"id">(), kOffer);
    // This is the price of the route, 101, and not the 250 that the item template carries.
    EXPECT_EQ(buy.getCost(), 101);
    push(buy, buy.getActionButton().get());
    EXPECT_EQ(commandNames(1), std::vector<std::string>{"processStore"});
    EXPECT_TRUE(buy.isOpen()) << "waits for the purchase";

    // Event 121 brings purchase results. Only one that names the awaited offer may count: a result
    // for offer 78, or one naming no offer, leaves the window waiting and sends no move.
    for (EventData const& other :
         {EventData{{"npcItemId", 78}, {"result", true}}, EventData{{"result", true}}}) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121), other);
        drain();
    }
    EXPECT_TRUE(buy.isOpen()) << "another offer, or a result without its offer";
    EXPECT_TRUE(commands().empty());
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121),
                                           {{"npcItemId", kOffer}, {"result", true}});
    drain();
    drain();
    EXPECT_FALSE(buy.isOpen());
    EXPECT_EQ(commandNames(1), std::vector<std::string>{"teleport"});

    // A result without its outcome is no purchase: the window closes, nobody moves.
    gui->openTeleportItemBuyDialog(2, true, false, false, false);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(121), {{"npcItemId", kOffer}});
    drain();
    drain();
    EXPECT_FALSE(buy.isOpen());
    EXPECT_TRUE(commands().empty());

    // With the item owned, from a link: the paid move by the link itself.
    gui->openTeleportItemBuyDialog(kLink, false, true, true, true);
    ASSERT_TRUE(buy.isOpen());
    EXPECT_EQ(buy.getMessageLabel()->getString(),
              "Недостаточно бодрости и рюкзак перегружен. Перемещение возможно только "
              "посредством телепортации.");
    push(buy, buy.getActionButton().get());
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "processLink");
    // Holding the item leaves nothing to buy, so a single push sends the link at once, marked as a
    // teleport.
    EXPECT_TRUE(bool(sent[0]["teleport"]));
    drain();
    EXPECT_FALSE(buy.isOpen());

    // An unknown link opens nothing, and nothing breaks.
    gui->openTeleportItemBuyDialog(999, false, true, false, false);
    EXPECT_FALSE(buy.isOpen());
}

TEST_F(LinkDialogsTest, BackpackUsesTheBoostThenRetriesTheLinkWithoutAsking) {
    // The link is given a confirmation on purpose. An ordinary attempt would stop at the
    // confirmation window, so the processLink at the end shows that the retry goes past it.
    setLinks({object({{"id", kLink}, {"fromId", 1}, {"toId", 2}, {"areaLinkConfirmationId", 3}})});
    holdItem("b1", kBoostItem);
    setSkill("bagSize", 100);
    // Made after the settings: the window reads its item at construction.
    auto window = GUIBagBoostWindow::bagBoostWindow();
    gui->addWidget(window);
    window->openWithAreaLinkId(kLink);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "РЮКЗАК ПЕРЕПОЛНЕН");
    EXPECT_TRUE(window->getUseButton()->getIsVisible());
    EXPECT_FALSE(window->getBuyButton()->getIsVisible());

    push(*window, window->getUseButton().get());
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "useItem");
    EXPECT_EQ(std::string(sent[0]["id"]), "b1");
    EXPECT_EQ(std::string(sent[0]["place"]), "bag");
    // The window remembers the sequence number of its request and accepts only the reply that
    // carries it. A reply with seq + 1, or with no number, changes neither the window nor the
    // pending number.
    int const seq = window->getPendingSeq();
    EXPECT_EQ(seq, int(sent[0]["seq"]));

    for (EventData const& reply :
         {EventData{{"seq", seq + 1}, {"status", true}}, EventData{{"status", true}}}) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(206), reply);
        drain();
    }
    EXPECT_TRUE(window->isOpen()) << "another request's reply";
    EXPECT_EQ(window->getPendingSeq(), seq);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(206),
                                           {{"seq", seq}, {"status", false}});
    drain();
    EXPECT_TRUE(window->isOpen()) << "a failed use leaves the window";
    // -1 means that nothing is pending. A failed use returns to it, which lets the same button
    // send a fresh request below.
    EXPECT_EQ(window->getPendingSeq(), -1);

    push(*window, window->getUseButton().get());
    int const again = window->getPendingSeq();
    // Takes the second useItem out of the received commands, so that the count of one below covers
    // the retry alone.
    commands();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(206),
                                           {{"seq", again}, {"status", true}});
    drain();
    EXPECT_FALSE(window->isOpen());
    sent = commands(1);
    ASSERT_EQ(sent.size(), 1u) << "retried once, without the confirmation";
    EXPECT_EQ(std::string(sent[0]["cmd"]), "processLink");
    EXPECT_EQ(int(sent[0]["id"]), kLink);
    // The test added this window itself, outside the GUI's slots, so it also takes it out again.
    gui->removeWidget(window);
}

TEST_F(LinkDialogsTest, BackpackOffersTheBoostForSaleOrOnlyAdvice) {
    auto window = GUIBagBoostWindow::bagBoostWindow();
    gui->addWidget(window);
    window->openWithAreaLinkId(kLink);
    EXPECT_FALSE(window->getUseButton()->getIsVisible());
    EXPECT_TRUE(window->getBuyButton()->getIsVisible());
    push(*window, window->getBuyButton().get());
    // Buy sends no command by itself: it opens the item information for the boost, and the data
    // recorded for that opening is checked here.
    ASSERT_FALSE(gui->getOpenedItemInfos().empty());
    EventData const& info = gui->getOpenedItemInfos().back();
    EXPECT_EQ(getEventData<int>(info, "itemTplId", 0), kBoostItem);
    EXPECT_EQ(getEventData<std::string>(info, "place", ""), "bag");
    EXPECT_EQ(getEventData<int>(info, "state", 0), 2);
    // Bought meanwhile: the bag's event brings the use button.
    holdItem("b1", kBoostItem);
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(144), {});
    drain();
    EXPECT_TRUE(window->getUseButton()->getIsVisible());

    // A refused send keeps nothing pending.
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    push(*window, window->getUseButton().get());
    EXPECT_EQ(window->getPendingSeq(), -1);

    // Event 169 carries a new area, 3. The link being retried starts in area 1, so the window has
    // no purpose left there.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(169), {{"areaId", 3}});
    drain();
    EXPECT_FALSE(window->isOpen()) << "the player left";
    gui->removeWidget(window);

    // The settings are emptied before the second window is made, because the boost item is read at
    // construction. With no item configured there is neither a cell nor a use button, just the
    // advice to unload the bag.
    World::sharedInstance().setSettings(Settings(object({})));
    auto plain = GUIBagBoostWindow::bagBoostWindow();
    gui->addWidget(plain);
    plain->openWithAreaLinkId(kLink);
    EXPECT_FALSE(plain->getItemCell());
    EXPECT_FALSE(plain->getUseButton());
    EXPECT_EQ(plain->getTextLabel()->getString(), "Разгрузите рюкзак, выложив ненужные вещи.");
    gui->removeWidget(plain);
}

TEST_F(LinkDialogsTest, TeleportOffersAnAttackHereAndClosesItsPopups) {
    BaseUser const enemy(object({{"nick", "ENEMY"}, {"id", 8}}));
    struct Case {
        // The target is the player's own area, so only the attack is on offer. It opens from level
        // 4, below the minimum of 5 that the settings ask for a teleport.
        int level;
        bool opens;
    } const cases[] = {{3, false}, {4, true}};
    for (Case const& c : cases) {
        World::sharedInstance().user().getImpl().level = c.level;
        auto popup = GUITeleportDialog::teleportDialog();
        // Starts from a closed popup, so that isOpen afterwards reflects this opening alone.
        popup->close();
        popup->openWithAreaId(1, 0, enemy, true, true);
        EXPECT_EQ(popup->isOpen(), c.opens) << "level " << c.level;
        if (!c.opens) continue;
        EXPECT_TRUE(popup->getAttackButton()->getIsVisible());
        EXPECT_FALSE(popup->getPayButton()->getIsVisible()) << "no move to where one stands";
        push(*popup, popup->getAttackButton().get());
        auto const sent = commands(1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(std::string(sent[0]["cmd"]), "assault");
        EXPECT_EQ(std::string(sent[0]["nick"]), "ENEMY");
        EXPECT_TRUE(bool(sent[0]["assaultId"]));
    }

    // A paid move from a popup closes the popups of the map and the goal
    // information, and leaves the dialog's module alone.
    holdItem("t1", kTeleportItem);
    setMoney(500);
    World::sharedInstance().user().getImpl().level = 10;
    // Listens from before the move, so the closing events sent during it are caught as well.
    testing_support::HeardEvents heard({373, 317});
    auto popup = GUITeleportDialog::teleportDialog();
    popup->openWithAreaId(2, 0, BaseUser(), true, false);
    ASSERT_TRUE(popup->isOpen());
    popup->teleportToArea();
    EXPECT_EQ(commandNames(1), std::vector<std::string>{"teleport"});
    drain();
    std::list<int> types;
    std::vector<std::string> closed;
    // The two kinds of event are told apart by their data: the one with "types" lists popup types,
    // and the others each name one module to close. The modules are kept in the order heard, and
    // the comparison below depends on that order.
    for (EventData const& p : heard.payloads) {
        if (p.count("types"))
            types = getEventData<std::list<int>>(p, "types", {});
        else
            closed.push_back(getEventData<std::string>(p, "module", ""));
    }
    EXPECT_EQ(types, (std::list<int>{4, 5}));
    EXPECT_EQ(closed, (std::vector<std::string>{"map", "taskWindow", "taskslog"}));
}

} // namespace
