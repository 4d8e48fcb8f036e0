// The cards that answer or act, in the main GUI's strip against a game
// server peer on loopback: a friend request replaced, accepted and
// declined, an ignored nick; the clan card's title and tax; the mine attack
// card's travel cost and "Защитить"; the quest card's item cells and life;
// the collection cards kept one per collection.
#include "gui/main/MainScreenTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/Notifications.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/improvement/GUIRepairWindow.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/profiles/GUIHealRequested.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "messages/EventFactory.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PlayerEvents.h"
#include "messages/records/ShipRecords.h"
#include "modules/notifications/CollectionCards.h"
#include "modules/notifications/DebugWindow.h"
#include "modules/notifications/InfoCards.h"
#include "modules/notifications/MainScreenCards.h"
#include "modules/notifications/QuestCard.h"
#include "modules/notifications/RequestCards.h"
#include "modules/notifications/StateCards.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/SpriteFrameCache.h"
#include "shell/GroupCards.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "templates/AchievementTemplates.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/TaskTemplates.h"
#include "templates/TemplateValues.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::object;
namespace Cards = Modules::Notifications;
using Gui::Notification::Item::Frame;

// Fixture for cards shown by a real main GUI whose commands go over loopback to a peer. Tests put
// cards in by a message through receive() or by addNotificationItem, press buttons with push(),
// and read what the peer got with await().
class CardsInTheStripTest : public maintest::MainScreenTest {
protected:
    // The user's data is set before the GUI is made and the game entered. A failed ASSERT here
    // leaves SetUp early, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        // The base SetUp can skip the test; nothing below is set up then, and TearDown makes the
        // same check before undoing it.
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        UserVO& user = World::sharedInstance().user();
        user.getImpl().nick = "Me";
        // "Foe" is the nick that the friend request test expects to get no card for.
        user.getImpl().ignoreList["Foe"] = true;
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        Morvik::Shell::installGroupCards();
        ASSERT_TRUE(network_test::enterGame(peer, "c-132"));
        drain();
    }
    // World, the server object and the group cards outlive the fixture, so what a test leaves in
    // them would reach the next one. The base TearDown runs even for a skipped test, since the
    // base SetUp ran too.
    void TearDown() override {
        if (!IsSkipped()) {
            Morvik::Shell::uninstallGroupCards();
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            World::sharedInstance().user().reset("init");
            templates_test::resetWorldTables();
        }
        maintest::MainScreenTest::TearDown();
    }
    // Dereferences the GUI's strip, so it can be called once makeGui() has run, not before.
    Gui::Notification::ItemsFrame& strip() { return *gui->getNotifications(); }
    // Hands the event straight to the user model, without passing through the network. A failed
    // ASSERT returns from this helper alone; the calling test goes on, and its own checks on the
    // strip have to catch the lack of a card.
    void receive(core::Amf const& message) {
        auto event = EventFactory::construct(message);
        ASSERT_TRUE(event);
        World::sharedInstance().user().onMessage(event);
    }
    // Calls the target's handler directly, with no touch or hit test. The target must therefore be
    // the widget that handles the sender's push: the card for buttons it listens to, the button
    // itself where the button carries its own action.
    static void push(GUIWidget& target, GUIWidget& sender, int tag = 0) {
        target.onWidgetAction(&sender, tag, EvtWidgetPush, {});
    }
    // Runs the network until the peer holds at least one command of this name, then returns every
    // one it holds. Running out of time is a non-fatal failure, so callers check the size or use
    // at(0), which throws on an empty vector. A name already received returns at once, older
    // commands included.
    std::vector<core::Amf> await(std::string const& name) {
        EXPECT_TRUE(network_test::runUntil([&] {
            return !network_test::commandsNamed(peer, name).empty();
        })) << name;
        return network_test::commandsNamed(peer, name);
    }

    // GoogleTest builds a new fixture for each test, so the commands counted here start from none
    // every time.
    peers::HttpGamePeer peer;
};

TEST_F(CardsInTheStripTest, AFriendRequestIsReplacedAcceptedAndDeclined) {
    if (IsSkipped()) return;
    auto friendRequest = [](char const* nick) {
        return object({{"evt", "friendRequest"}, {"nick", nick}});
    };
    receive(friendRequest("Ann"));
    // The same nick again must replace Ann's card and not stack a second one, so the count stays
    // 1.
    receive(friendRequest("Ann"));
    ASSERT_EQ(strip().getWidgetCount(), 1);
    receive(friendRequest("Foe")); // ignored: no card
    ASSERT_EQ(strip().getWidgetCount(), 1);

    // The strip finds friend cards by nick; the cast gives access to the request card's own
    // buttons.
    auto* card =
        dynamic_cast<Cards::Request::Friend::ItemFrame*>(strip().getFriendItemFrame("Ann"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getText(), "предлагает дружбу");
    EXPECT_EQ(card->getStaffButtonWidget(), nullptr);
    ASSERT_NE(card->getAcceptButtonWidget(), nullptr);
    push(*card, *card->getAcceptButtonWidget());
    // The card is gone as soon as the push returns, before the peer has been asked for the
    // command.
    EXPECT_EQ(strip().getWidgetCount(), 0);
    auto accepted = await("acceptFriendRequest");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(accepted[0]["nick"]), "Ann");

    receive(friendRequest("Bob"));
    ASSERT_EQ(strip().getWidgetCount(), 1);
    auto* bob = strip().getFriendItemFrame("Bob");
    ASSERT_NE(bob, nullptr);
    // For a friend request the close button is the answer "no": it sends the decline with the
    // nick.
    push(*bob, *bob->getCloseButton());
    EXPECT_EQ(strip().getWidgetCount(), 0);
    auto declined = await("declineFriendRequest");
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(declined[0]["nick"]), "Bob");
    // Still the single accept from Ann's card, so closing Bob's sent a decline and no accept with
    // it. The size check on the declines shows the reverse for Ann.
    EXPECT_TRUE(network_test::commandsNamed(peer, "acceptFriendRequest").size() == 1u);
}

TEST_F(CardsInTheStripTest, TheStaffButtonStaysAndTheAcceptButtonAlwaysCloses) {
    if (IsSkipped()) return;
    AmfLongMap<BaseUser> members(
        object({{"1", object({{"nick", "Ann"}})}, {"2", object({{"nick", "Bob"}})}}));
    // The first argument, "p1", is the id that the accept command must carry back at the end of
    // this test.
    auto party = Morvik::create<Cards::Request::Party::ItemFrame>(
        "p1", BaseUser(object({{"nick", "Ann"}})), members, 60.0);
    gui->addNotificationItem(party);
    ASSERT_NE(party->getStaffButtonWidget(), nullptr);
    // "Состав группы" opens the members popup at the staff button; a second
    // push closes it again; the card stays.
    auto const& popups = gui->getPopupManager();
    ASSERT_TRUE(popups);
    push(*party, *party->getStaffButtonWidget());
    EXPECT_TRUE(popups->hasOpenPopups());
    push(*party, *party->getStaffButtonWidget());
    EXPECT_FALSE(popups->hasOpenPopups());
    // Pushing the staff button twice must neither close the party card nor add to the strip.
    EXPECT_EQ(strip().getWidgetCount(), 1);
    EXPECT_TRUE(party->isOpen());
    // The trade card's accept opens the (missing) trade dialog: nothing to
    // open, the card still closes.
    auto trade =
        Morvik::create<Cards::Request::Trade::ItemFrame>(BaseUser(object({{"nick", "T"}})));
    gui->addNotificationItem(trade);
    push(*trade, *trade->getAcceptButtonWidget());
    // The one card left is the party's: the trade card has gone although its accept had no dialog
    // to open.
    EXPECT_EQ(strip().getWidgetCount(), 1);
    push(*party, *party->getAcceptButtonWidget());
    EXPECT_EQ(strip().getWidgetCount(), 0);
    auto accepted = await("acceptPartyRequest");
    EXPECT_EQ(static_cast<std::string>(accepted.at(0)["partyId"]), "p1");
}

// Guards the height the popup gives its list: three members must make three full rows, both at
// opening and after a frame has run.
TEST_F(CardsInTheStripTest, TheMembersPopupIsAsHighAsItsMembersRows) {
    if (IsSkipped()) return;
    AmfLongMap<BaseUser> members(object({{"1", object({{"nick", "Ann"}})},
                                         {"2", object({{"nick", "Bob"}})},
                                         {"3", object({{"nick", "Cid"}})}}));
    auto party = Morvik::create<Cards::Request::Party::ItemFrame>(
        "p1", BaseUser(object({{"nick", "Ann"}})), members, 60.0);
    gui->addNotificationItem(party);
    push(*party, *party->getStaffButtonWidget());
    auto const& popups = gui->getPopupManager();
    ASSERT_TRUE(popups->hasOpenPopups());
    // Depth-first search with the vector as a stack. It starts at the popup manager, goes into
    // widgets that are frames and stops at the first users list; with none found the stack runs
    // empty and list stays null. The raw pointers are borrowed from the widget tree, which is not
    // changed during the walk.
    std::vector<GUIWidget*> open{popups.get()};
    GUIChatUsersList* list = nullptr;
    while (!open.empty() && !list) {
        GUIWidget* widget = open.back();
        open.pop_back();
        list = dynamic_cast<GUIChatUsersList*>(widget);
        if (auto* frame = dynamic_cast<GUIFrame*>(widget))
            for (auto const& child : frame->getWidgets()) open.push_back(child.get());
    }
    ASSERT_NE(list, nullptr);
    // One row is XY(140) high. The product is cut to int once, after the multiplication, so a
    // fraction in the row height counts three times before it is dropped.
    int const rows = int(XY(140) * 3.0f);
    // The first pass checks before any frame has been stepped, the second after one step, so a
    // later layout that changes the height fails too.
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(list->getListView()->getHeight(), rows);
        // The whole list is XY(40) higher than the rows' view inside it.
        EXPECT_EQ(list->getHeight(), rows + int(XY(40)));
        step();
    }
    push(*party, *party->getStaffButtonWidget());
    EXPECT_FALSE(popups->hasOpenPopups());
}

TEST_F(CardsInTheStripTest, TheClanCardShowsTheTitleAsWrittenAndTheTax) {
    if (IsSkipped()) return;
    // The clan title is itself written as a rich text macro. A title comes from other players, so
    // the card has to show it as plain characters and not let it act as markup.
    core::Amf const inviter =
        object({{"nick", "Lead"}, {"clan", object({{"id", 5}, {"title", "{sys x, #FF0000}"}})}});
    BaseUser const leader(inviter);
    std::string const text = Cards::Request::Clan::ItemFrame::text(leader, 2000000);
    EXPECT_EQ(text.find("{sys"), std::string::npos) << text;
    // The amount is written as %g writes it, with six significant digits: 2000000 has seven, so it
    // becomes 2e+06, while 1500 and 0.5 keep their plain form.
    EXPECT_NE(text.find("\nНалог: {MONEY 2e+06}"), std::string::npos) << text;
    EXPECT_NE(Cards::Request::Clan::ItemFrame::text(leader, 1500).find("{MONEY 1500}"),
              std::string::npos);
    EXPECT_NE(Cards::Request::Clan::ItemFrame::text(leader, 0.5).find("{MONEY 0.5}"),
              std::string::npos);
    // The request message carries no tax. The card made from it must take joinCost from the
    // world's clan settings, so these have to be set before the message is received.
    World::sharedInstance().setClanSettings(ClanSettings(object({{"joinCost", 2000000.0}})));
    receive(object({{"evt", "clanRequest"}, {"leader", inviter}}));
    // The strip finds the card by the id of the inviter's clan, 5, which is also the id sent with
    // the decline below.
    auto* card = dynamic_cast<Cards::Request::Clan::ItemFrame*>(strip().getClanItemFrame(5));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getText(), text);
    push(*card, *card->getCloseButton());
    EXPECT_EQ(static_cast<int>(await("declineClanRequest").at(0)["clanId"]), 5);
}

TEST_F(CardsInTheStripTest, TheMineAttackCardDefendsInTheAreaAndOffersTravelElsewhere) {
    if (IsSkipped()) return;
    // The second number is a percentage of the price: 101 * 50 / 100 is 50.5, which gives 50.
    EXPECT_EQ(Cards::MinerAttack::ItemFrame::travelCost(101, 50), 50);
    // A percentage of 0 stands for no reduction, so the full 101 is charged and the trip is not
    // free.
    EXPECT_EQ(Cards::MinerAttack::ItemFrame::travelCost(101, 0), 101);
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    // Farm point 28117 lies in area 2. The card gets the farm point's id and has to look the area
    // up here.
    world.setFarmPoints(
        AmfLongMap<FarmPoint>(object({{"28117", object({{"id", 28117}, {"areaId", 2}})}})));
    world.setAreas(AmfLongMap<Area>(object({{"1", object({{"id", 1}, {"title", "Долина"}})},
                                            {"2", object({{"id", 2}, {"title", "Шахта"}})}})));
    // The single link, from area 1 to area 2 at cost 101, is the route that the travel price is
    // worked out from.
    world.setAndReInitAreaLinks(AmfLongMap<AreaLink>(
        object({{"1", object({{"id", 1}, {"fromId", 1}, {"toId", 2}, {"cost", 101}})}})));
    user.setSkills(AmfMap<double>(object({{"teleportCostMult", 50.0}})));
    // The user stands in area 1, so the card must offer travel: 101 at the skill's 50 percent is
    // the 50 in its text.
    user.getImpl().areaId = 1;
    BaseUser const attacker(object({{"nick", "Raider"}}));
    auto away = Morvik::create<Cards::MinerAttack::ItemFrame>(28117, attacker);
    EXPECT_EQ(away->getTravelText(), "Перемещение: {MONEY 50}");
    ASSERT_NE(away->getDefendButton(), nullptr);

    // Now the user is in the mine's own area. A card made here has neither a travel text nor this
    // button, while the earlier card keeps the button it was built with.
    user.getImpl().areaId = 2;
    auto here = Morvik::create<Cards::MinerAttack::ItemFrame>(28117, attacker);
    EXPECT_EQ(here->getTravelText(), "");
    EXPECT_EQ(here->getDefendButton(), nullptr);

    // Walking in after the card was made: the push defends at once.
    gui->addNotificationItem(away);
    push(*away, *away->getDefendButton());
    EXPECT_EQ(strip().getWidgetCount(), 0);
    auto defended = await("defendFarmPoint");
    ASSERT_EQ(defended.size(), 1u);
    EXPECT_EQ(static_cast<int>(defended[0]["farmPointId"]), 28117);
    // Cost 0 and an empty path show that the push looks at the user's area at that moment, not at
    // the price of 50 worked out when the card was made.
    EXPECT_EQ(static_cast<int>(defended[0]["cost"]), 0);
    EXPECT_EQ(defended[0]["path"].size(), 0u);
}

TEST_F(CardsInTheStripTest, TheQuestCardShowsItsItemsAndLivesItsTimeOut) {
    if (IsSkipped()) return;
    using Quests = Cards::Quests::ItemFrame;
    Notification const quest(object({{"type", "quest"}, {"clientTitle", "T"}, {"timeOut", 120}}));
    // Only the braces and what is between them are cut. The blanks on both sides stay, hence the
    // double spaces in the shown text.
    std::string const text = "a {QUESTITEM 1234,3} b {QUESTITEM 77} c";
    auto card = Morvik::create<Quests>(&quest, text);
    EXPECT_EQ(card->getShownText(), "a  b  c");
    // The items keep the order of the macros, and a macro without a count, like the one for 77,
    // stands for one piece.
    EXPECT_EQ(card->getQuestItems(), (std::vector<Quests::QuestItem>{{1234, 3}, {77, 1}}));
    // A quest text with item macros gets no icon: the item cells take its place at the start of
    // the row.
    EXPECT_EQ(Quests::getIconFileName(&quest, text), "");
    // The row's first widget is a frame that holds one cell for each macro, in the same order.
    auto const& row = card->getNotificationItemInnerFrame()->getWidgets();
    ASSERT_FALSE(row.empty());
    auto const& cells = dynamic_cast<GUIFrame const&>(*row.front()).getWidgets();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(dynamic_cast<GUIItemCell const&>(*cells.front()).getItemTplId(), 1234);
    EXPECT_EQ(dynamic_cast<GUIItemCell const&>(*cells.back()).getItemTplId(), 77);

    // Macro ids and counts never throw: a bad id is 0, a bad count 1.
    struct Case {
        // The macro is given without its braces, in the form the text extraction hands on.
        char const* macro;
        Quests::QuestItem item;
    } const cases[] = {
        {"QUESTITEM 5, 2", {5, 2}},
        {"QUESTITEM  7,2", {0, 2}},
        {"QUESTITEM x,y", {0, 1}},
        {"QUESTITEM 9,1,2", {9, 1}},
        {"QUESTITEM 99999999999999999999,3", {0, 3}},
    };
    for (Case const& c : cases) EXPECT_EQ(Quests::parseQuestItem(c.macro), c.item) << c.macro;

    gui->addNotificationItem(card);
    // 357 frames of a third of a second make 119 s of the 120 s life, so the card must still be
    // there. The 60 ordinary frames that follow, about two seconds, take it past its end.
    step(119 * 3, 1.0f / 3);
    EXPECT_EQ(strip().getWidgetCount(), 1);
    step(2 * 30);
    EXPECT_EQ(strip().getWidgetCount(), 0);
}

TEST_F(CardsInTheStripTest, OneCollectionCardPerCollection) {
    if (IsSkipped()) return;
    World& world = World::sharedInstance();
    // Collection 4 needs the three item templates 101, 102 and 103; the status text depends on how
    // many of them the bag holds.
    world.setCollections(AmfLongMap<Template::Collection>(
        object({{"4", object({{"id", 4},
                              {"title", "Кольца"},
                              {"items", object({{"a", 101}, {"b", 102}, {"c", 103}})}})}})));
    world.setItemTpls(AmfLongMap<ItemTpl>(object({{"101", object({{"id", 101}})},
                                                  {"102", object({{"id", 102}})},
                                                  {"103", object({{"id", 103}})}})));
    Bag& bag = world.user().getBag();
    // Puts the item into the bag. This must come before the adder is called, because the adder
    // gets just the item's id and looks the item up there.
    auto give = [&](char const* id, int tplId) {
        bag.addNewItem(
            ItemData(object({{"id", id}, {"itemTplId", tplId}, {"place", object({{"bag", 1}})}})));
    };
    // The adder remembers the open card of each collection between calls, so the same object must
    // be used for all the items of this test.
    Cards::Collections::ItemFrameAdder adder;
    give("i1", 101);
    adder.addNotificationItem(strip(), "i1");
    give("i2", 102);
    adder.addNotificationItem(strip(), "i2");
    // 101 and 102 belong to one collection, so the second call adds its highlight to the first
    // card and makes no new one.
    ASSERT_EQ(strip().getWidgetCount(), 1);
    Template::Collection const* rings = world.getCollectionById(4);
    auto card = adder.getCard(rings);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->getHighlightItemTplIds(), (std::vector<int>{101, 102}));
    EXPECT_EQ(card->getStatusText(), "Получен элемент коллекции");
    push(*card, *card->getCloseButton());
    EXPECT_EQ(strip().getWidgetCount(), 0);
    // Closing the card must make the adder forget it; otherwise the next item would go to a card
    // that is no longer in the strip.
    EXPECT_FALSE(adder.getCard(rings));
    give("i3", 103);
    adder.addNotificationItem(strip(), "i3");
    ASSERT_EQ(strip().getWidgetCount(), 1);
    // The new card highlights 103 alone, since highlights belong to a card and not to the
    // collection. The status still says complete, because it goes by the bag, which holds all
    // three items.
    EXPECT_EQ(adder.getCard(rings)->getHighlightItemTplIds(), (std::vector<int>{103}));
    EXPECT_EQ(adder.getCard(rings)->getStatusText(), "Собрана вся коллекция");
    adder.addNotificationItem(strip(), "missing"); // not in the bag: nothing
    EXPECT_EQ(strip().getWidgetCount(), 1);
    bag.clear();
}

// The expiring item card's count-down starts after a second and stops at
// zero; a broken item gone from the bag gives an empty card; "Починить и
// надеть" opens the repair window and leaves the card, "Купить" closes it.
TEST_F(CardsInTheStripTest, TheItemCardsCountDownRepairAndBuy) {
    if (IsSkipped()) return;
    auto expiring = Morvik::create<Cards::ExpiredItem::ItemFrame>(7, 2.5);
    gui->addNotificationItem(expiring);
    // Frames run at 30 a second: 20 are two thirds of a second, too early for the first text.
    // After 15 more, at about 1.2 s, it must be there.
    step(20);
    EXPECT_EQ(expiring->getTimeLeftText(), "");
    step(15);
    std::string const shown = expiring->getTimeLeftText();
    EXPECT_EQ(shown.rfind("Оставшееся время жизни ", 0), 0u) << shown;
    // 95 frames in all, about 3.2 s, are past the 2.5 s given. The text read now must not change
    // in the next two seconds.
    step(60);
    std::string const last = expiring->getTimeLeftText();
    step(60);
    EXPECT_EQ(expiring->getTimeLeftText(), last);
    EXPECT_LE(expiring->getTime(), 0);
    expiring->close();
    // With no time left at the start the card has no time text at all, not one that says zero.
    EXPECT_EQ(Morvik::create<Cards::ExpiredItem::ItemFrame>(7, 0)->getTimeLeftText(), "");

    auto gone = Morvik::create<Cards::BrokenItem::ItemFrame>("nowhere");
    EXPECT_EQ(gone->getNotificationItemInnerFrame()->getWidgetCount(), 0);
    EXPECT_FALSE(gone->getRepairButton());

    Bag& bag = World::sharedInstance().user().getBag();
    ItemData const sword(
        object({{"id", "i1"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}}));
    bag.addNewItem(sword);
    auto broken = Morvik::create<Cards::BrokenItem::ItemFrame>("i1");
    gui->addNotificationItem(broken);
    ASSERT_TRUE(broken->getRepairButton());
    GUIWidget& repair = *broken->getRepairButton();
    // The repair button carries its own action, so it is both target and sender here; the card is
    // not asked.
    push(repair, repair);
    ASSERT_TRUE(slots().repairWindow);
    EXPECT_TRUE(slots().repairWindow->isOpen());
    // The window must have been given the item from this card, not just have been opened.
    EXPECT_EQ(slots().repairWindow->getItem().getId(), "i1");
    slots().repairWindow->close();
    EXPECT_TRUE(broken->isOpen());
    broken->close();

    auto used = Morvik::create<Cards::OutForItem::ItemFrame>(sword, true, false);
    gui->addNotificationItem(used);
    // The buy button is the last widget of the row, so anything added behind it would break this
    // lookup.
    GUIWidget& buy = *used->getNotificationItemInnerFrame()->getWidgets().back();
    push(buy, buy);
    EXPECT_FALSE(used->isOpen());
    EXPECT_EQ(strip().getWidgetCount(), 0);
    bag.clear();
}

// The instance invitation counts down while the strip does not show it,
// closes at its expiry without a command, and its buttons answer.
TEST_F(CardsInTheStripTest, TheInstanceCardCountsDownAndAnswers) {
    if (IsSkipped()) return;
    // Moves the server clock on before it is read. The expiry times below are built from this
    // reading, and with it the one ten seconds in the past is still positive.
    MorvikServer::shared()->update(1000.0f);
    double const now = Morvik::Network::Default::getTime();
    auto card = Morvik::create<Cards::Request::Instance::ItemFrame>(3, now + 2);
    EXPECT_EQ(card->getTimeText(), "(актуально " + Utils::secondsToStr(2, false, 2) + ")");
    gui->addNotificationItem(card);
    card->setIsVisible(false);
    // Runs for three seconds at most, for a card with two to live, and ends as soon as it closes.
    // Server clock and frames go on by the same 1/30 s, because the expiry is a server time while
    // the card is driven by the frames.
    for (int i = 0; i < 3 * 30 && card->isOpen(); ++i) {
        MorvikServer::shared()->update(1.0f / 30);
        step();
    }
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(strip().getWidgetCount(), 0);

    // This invitation ran out ten seconds before it was shown; the first frame has to close it.
    auto past = Morvik::create<Cards::Request::Instance::ItemFrame>(4, now - 10);
    gui->addNotificationItem(past);
    step();
    EXPECT_FALSE(past->isOpen());

    // 600 s ahead, so the card cannot run out by itself before the button is pushed.
    auto answered = Morvik::create<Cards::Request::Instance::ItemFrame>(5, now + 600);
    gui->addNotificationItem(answered);
    push(*answered, *answered->getDeclineButton());
    EXPECT_EQ(static_cast<int>(await("declineQueueRequest").at(0)["id"]), 5);
    // Three cards have gone by now and one decline was sent: the two that ran out told the server
    // nothing.
    EXPECT_TRUE(network_test::commandsNamed(peer, "declineQueueRequest").size() == 1u);
    EXPECT_TRUE(network_test::commandsNamed(peer, "acceptQueueRequest").empty());
}

// A tap on the achievement card opens the window and names the
// achievement (group 0 when its sub-group is missing); the fight result
// card opens the results and closes; the ship invitation's accept only
// dismisses, its decline tells the server; a unique item gone from the bag
// gives an empty card.
TEST_F(CardsInTheStripTest, CardsOpenTheirWindowsAndAnswerTheServer) {
    if (IsSkipped()) return;
    World& world = World::sharedInstance();
    // Achievement 9 names sub-group 4, but no such sub-group is set up, so the group cannot be
    // looked up.
    world.setAchievements(AmfLongMap<::Achievement>(
        object({{"9", object({{"id", 9}, {"title", "Первый"}, {"subGroupId", 4}})}})));
    // Has to exist before the push, or the events that the push raises would be missed.
    testing_support::HeardEvents heard({318, 377});
    auto achievement = Morvik::create<Cards::Achievement::ItemFrame>(9, "");
    gui->addNotificationItem(achievement);
    GUIWidget& inner = *achievement->getNotificationItemInnerFrame();
    // The tap comes from the card's inner frame, which acts as one large button for the whole
    // content.
    push(*achievement, inner);
    heard.drain();
    // The achievements window announces its own selection too: the card's
    // is the one that names the achievement.
    EventData const* shown = nullptr;
    // Takes the last event 377 that has an achievementId. The pointer goes into heard's own
    // storage, so it has to be read before more events are collected.
    for (std::size_t i = 0; i < heard.codes.size(); ++i)
        if (heard.codes[i] == 377 && heard.payloads[i].count("achievementId"))
            shown = &heard.payloads[i];
    ASSERT_NE(shown, nullptr);
    // The default of -1 tells a group that was sent as 0 from a group that was not sent.
    EXPECT_EQ(getEventData<int>(*shown, "groupId", -1), 0);
    EXPECT_EQ(getEventData<int>(*shown, "subgroupId", -1), 4);
    EXPECT_EQ(getEventData<int>(*shown, "achievementId", -1), 9);
    ASSERT_NE(heard.payloadOf(318), nullptr);
    achievement->close();

    // The user's team is 1 and the winner is 2, so the card must report a lost fight.
    FightResultVO const result(object({{"fightTitle", "Бой"}, {"team", 1}, {"winnerTeam", 2}}));
    auto fight = Morvik::create<Cards::FightResults::ItemFrame>(result);
    EXPECT_FALSE(fight->getIsWin());
    gui->addNotificationItem(fight);
    // 600 frames are 20 s, in which a card with a life time of ordinary length would have gone.
    step(30 * 20);
    EXPECT_TRUE(fight->isOpen()) << "a fight result card has no life time";
    push(*fight, *fight->getDetailsButton());
    EXPECT_FALSE(fight->isOpen());

    ShipInviteData const invite(object({{"shipId", "s1"}, {"title", "Ласточка"}, {"areaId", 77}}));
    auto ship = Morvik::create<Cards::Ship::Invite::ItemFrame>(invite);
    gui->addNotificationItem(ship);
    EXPECT_EQ(strip().getShipItemFrame("s1"), ship.get());
    push(*ship, *ship->getAcceptButton());
    EXPECT_FALSE(ship->isOpen());
    auto declined = Morvik::create<Cards::Ship::Invite::ItemFrame>(invite);
    gui->addNotificationItem(declined);
    push(*declined, *declined->getDeclineButton());
    auto sent = await("declineShipInvite");
    // One decline from two cards for the same ship: the accepted card before it sent none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["shipId"]), "s1");

    auto gone = Morvik::create<Cards::UniqueItem::ItemFrame>("nowhere");
    EXPECT_EQ(gone->getNotificationItemInnerFrame()->getWidgetCount(), 0);
    EXPECT_FALSE(gone->getBagButton());
    world.setItemTpls(
        AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}, {"title", "Меч"}})}})));
    Bag& bag = world.user().getBag();
    // The item's expireTime is a server time two hours ahead, so the life text has something to
    // count.
    bag.addNewItem(ItemData(object({{"id", "u1"},
                                    {"itemTplId", 50},
                                    {"expireTime", Morvik::Network::Default::getTime() + 7200},
                                    {"place", object({{"bag", 1}})}})));
    auto unique = Morvik::create<Cards::UniqueItem::ItemFrame>("u1");
    gui->addNotificationItem(unique);
    ASSERT_TRUE(unique->getBagButton());
    GUIWidget& toBag = *unique->getBagButton();
    push(toBag, toBag);
    ASSERT_TRUE(gui->getPersWindow());
    EXPECT_TRUE(gui->getPersWindow()->isOpen());
    EXPECT_TRUE(unique->isOpen());
    gui->getPersWindow()->close();
    // Half a second in, there is no life text yet; after 35 frames in all the first second is over
    // and it appears.
    step(15);
    EXPECT_EQ(unique->getLifeText(), "");
    step(20);
    EXPECT_EQ(unique->getLifeText().rfind("Оставшееся время жизни: ", 0), 0u)
        << unique->getLifeText();
    bag.clear();
    // 31 frames are just over a second, enough for the once-a-second refresh to find the item gone
    // and empty the text.
    step(31);
    EXPECT_EQ(unique->getLifeText(), "");
}

// The heal offer's "expireTime" is a server time: the card lives what is
// left of it (not that many seconds), and an offer already over closes at
// once.
TEST_F(CardsInTheStripTest, TheHealCardLivesUntilTheOffersServerTime) {
    if (IsSkipped()) return;
    // Sets the clock to a size where a server time taken for a number of seconds would keep a card
    // open for decades. A float this large moves in steps of 128, so the tests use the time read
    // back, not the number written here.
    MorvikServer::shared()->update(1.7e9f);
    double const now = Morvik::Network::Default::getTime();
    BaseUser const healer(object({{"nick", "Doc"}}));
    auto offer = [&](double expireTime) {
        return std::make_shared<HealRequested>(object({{"expireTime", expireTime}}));
    };
    auto soon = Morvik::create<Cards::Request::Heal::ItemFrame>(healer, offer(now + 2));
    auto over = Morvik::create<Cards::Request::Heal::ItemFrame>(healer, offer(now - 50));
    gui->addNotificationItem(soon);
    gui->addNotificationItem(over);
    // Two frames are enough to close the offer that ended 50 s ago; the one left is the offer with
    // two seconds to go.
    step(2);
    EXPECT_EQ(strip().getWidgetCount(), 1);
    // 32 frames, about 1.1 s, are within the two seconds. The next 60 bring it to about 3.1 s, and
    // the card must be gone.
    step(30);
    EXPECT_EQ(strip().getWidgetCount(), 1);
    step(60);
    EXPECT_EQ(strip().getWidgetCount(), 0);

    // "Подробнее" opens the heal request dialog with the offer and sends
    // nothing itself; closing declines with the healer's nick.
    auto card = Morvik::create<Cards::Request::Heal::ItemFrame>(healer, offer(now + 600));
    gui->addNotificationItem(card);
    push(*card, *card->getAcceptButtonWidget());
    ASSERT_TRUE(slots().healRequested);
    // The dialog must hold the very offer of the card, so that an answer given there belongs to
    // it.
    EXPECT_EQ(slots().healRequested->getRequest(), card->getRequest());
    auto again = Morvik::create<Cards::Request::Heal::ItemFrame>(healer, offer(now + 600));
    gui->addNotificationItem(again);
    push(*again, *again->getCloseButton());
    EXPECT_EQ(static_cast<std::string>(await("declineHealRequest").at(0)["nick"]), "Doc");
    EXPECT_TRUE(network_test::commandsNamed(peer, "acceptHealRequest").empty());
}

// With an empty bag the list leaves out the broken, used-up and unique
// item rows; every other card is there, each in its skin; a second opening
// builds a new list.
TEST_F(CardsInTheStripTest, TheDebugWindowListsASampleOfEveryCard) {
    if (IsSkipped()) return;
    // The test's skin pieces are registered again under the names of the notification tileset's
    // nine parts, so the cards can find a tileset. The check on every row below relies on this.
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* s :
         {"BL.png", "B.png", "BR.png", "L.png", "C.png", "R.png", "TL.png", "T.png", "TR.png"})
        frames.addSpriteFrame(
            frames.spriteFrameByName(std::string("skin") + s),
            std::string("static/data/gui/tilesets/notification/notification_base_") + s);
    World& world = World::sharedInstance();
    // The collection sample needs a collection with an item and that item's template; one of each
    // is enough.
    world.setCollections(AmfLongMap<Template::Collection>(object(
        {{"4", object({{"id", 4}, {"title", "Кольца"}, {"items", object({{"a", 101}})}})}})));
    world.setItemTpls(AmfLongMap<ItemTpl>(object({{"101", object({{"id", 101}})}})));
    world.user().getBag().clear();
    auto window = Morvik::create<Cards::Detail::DebugWindow>();
    gui->addWidget(window);
    window->open();
    auto list = window->getListPanel();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getListSize(), 17);
    // The list stacks upward: its first sample, the collection's, stands on top.
    EXPECT_TRUE(dynamic_cast<Cards::Collections::ItemFrame*>(
        list->getListItem(list->getListSize() - 1).get()));
    for (int row = 0; row < list->getListSize(); ++row) {
        auto const* card = dynamic_cast<Frame const*>(list->getListItem(row).get());
        ASSERT_NE(card, nullptr) << row;
        EXPECT_TRUE(card->getTileset(0)) << row;
    }
    window->close();
    // Closing throws the list away, so a later opening has to build it from the state of the world
    // at that time.
    EXPECT_FALSE(window->getListPanel());
    window->open();
    ASSERT_TRUE(window->getListPanel());
    EXPECT_NE(window->getListPanel(), list);
    window->close();
    gui->removeWidget(window);
}

} // namespace
