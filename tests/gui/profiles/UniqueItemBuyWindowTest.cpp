// The purchase of an item only distant NPCs sell: the seller list by the
// player's faction, the price of the journey, and what the go button does.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/profiles/GUIUniqueItemBuyWindow.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/Npc.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace chatusertest;

// Areas 1 → 2 → 3 cost 1 and 2; area 5 has no way in. Sellers: NPC 7 sells
// in 3 to "sadar" (kind 1) and in 5 to the others, NPC 8 in area 1 for
// both, NPC 9 in an area without template.
class UniqueItemBuyWindowTest : public ChatUserTest {
protected:
    // Runs after the base fixture's own SetUp, which may skip the test. In that case window stays
    // null and the world is left untouched, and TearDown makes the same check before it cleans up.
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        AmfLongMap<AreaLink> links;
        // Each link runs one way, with its cost repeated as agilAmount. The way from area 1 to
        // area 3 adds up to 1 + 2 = 3, the number the price checks below start from.
        for (auto [id, from, to, cost] : {std::array{1, 1, 2, 1}, std::array{2, 2, 3, 2}})
            links.emplace(id, AreaLink(object({{"id", id},
                                               {"fromId", from},
                                               {"toId", to},
                                               {"cost", cost},
                                               {"agilAmount", cost}})));
        world.setAndReInitAreaLinks(std::move(links));
        world.setAreas(AmfLongMap<Area>(object({{"1", object({{"id", 1}, {"title", "Порт"}})},
                                                {"3", object({{"id", 3}, {"title", "Рынок"}})},
                                                {"5", object({{"id", 5}, {"title", "Скала"}})}})));
        // The two shop fields differ for NPC 7 alone (3 and 5), so the player's faction decides
        // where that seller stands. NPC 8 stands in area 1 and NPC 9 in area 40 for either
        // faction.
        auto npc = [](int id, int sadar, int valor) {
            return object({{"id", id},
                           {"title", "Торговец " + std::to_string(id)},
                           {"shopDescr", "Лавка"},
                           {"locShopSadar", sadar},
                           {"locShopValor", valor}});
        };
        world.setNpcs(AmfLongMap<Npc>(
            object({{"7", npc(7, 3, 5)}, {"8", npc(8, 1, 1)}, {"9", npc(9, 40, 40)}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object(
            {{"50", object({{"id", 50}, {"title", "Амулет"}, {"kindId", 3}, {"quality", 2}})},
             {"60", object({{"id", 60}, {"title", "Свиток"}})}})));
        // The teleport's own condition lets it through.
        world.setSettings(Settings(object({{"minTeleportLevel", 5},
                                           {"teleportItemTplId", 60},
                                           {"condTeleport", object({{"func", "value.const"},
                                                                    {"a", 1}})}})));
        UserVO& me = world.user();
        // The player starts where NPC 8 sells, so that seller needs no journey. The skill of 50
        // halves path costs, and 100 money is more than any price used here.
        me.setArea(1);
        me.getImpl().money = 100;
        me.getImpl().skills = AmfMap<double>(object({{"teleportCostMult", 50}}));
        window = GUIUniqueItemBuyWindow::createUniqueItemBuyWindow();
        goOnline();
    }
    // World is a shared instance, so whatever SetUp put there would reach the next test. The
    // window goes first, while the tables it was filled from still exist, and the base fixture is
    // taken down last.
    void TearDown() override {
        if (!IsSkipped()) {
            window.reset();
            World& world = World::sharedInstance();
            world.setAndReInitAreaLinks({});
            world.setAreas({});
            world.setNpcs({});
            world.setItemTpls({});
            world.setSettings(Settings());
            world.user().getImpl().skills = {};
            windows->fightMode = false;
        }
        ChatUserTest::TearDown();
    }
    // Puts one item of template 60 in the bag. That is the teleportItemTplId of the settings, so
    // after this call the go button no longer leads to the dialog that sells it.
    void carryTeleportItem() {
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(object(
            {{"t1", object({{"id", "t1"}, {"itemTplId", 60}, {"place", object({{"bag", 1}})}})}})));
    }
    // The list's items from the top (its last child).
    std::shared_ptr<GUIWidget> item(int index) const {
        // List index 0 is the bottom entry, so the index is mirrored: in a list of 7, item(0) is
        // list entry 6 and item(6) is list entry 0.
        auto const& list = window->getSellers();
        return list->getListItem(list->getListSize() - 1 - index);
    }
    // The list's items of each seller from the top, each ending in a separator.
    std::vector<int> sellerSizes() const {
        // One count is open from the start. A separator is counted, then closes its seller and
        // opens a new count at 0, so 4 and 3 entries give {4, 3, 0} and the last count is dropped.
        // An empty list gives an empty result. The list has to end in a separator, since the open
        // count is dropped whatever it holds.
        std::vector<int> sizes{0};
        for (int i = 0; i < window->getSellers()->getListSize(); ++i) {
            ++sizes.back();
            if (std::dynamic_pointer_cast<GUISeparator>(item(i))) sizes.push_back(0);
        }
        sizes.pop_back();
        return sizes;
    }
    // Pushes the button of one journey through its own action handler, then runs the dispatcher
    // once so that work queued by the push is done before the checks. The at() throws if the
    // window offers no such journey.
    void go(std::size_t index = 0) {
        auto const& button = window->getJourneys().at(index).button;
        button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }

    std::shared_ptr<GUIUniqueItemBuyWindow> window;
};

TEST_F(UniqueItemBuyWindowTest, TheSkillScalesThePathCostTowardZero) {
    struct Case {
        // A multiplier of 0 or below leaves the cost alone, so 3 at -20 stays 3. Above 0 it is a
        // percentage with the fraction dropped: 3 at 50 is 1.5 and becomes 1, while 10 at 150
        // grows to 15.
        int cost, mult, price;
    } const cases[] = {{3, 0, 3}, {3, -20, 3}, {3, 50, 1}, {10, 150, 15}, {0, 50, 0}, {7, 100, 7}};
    for (auto const& c : cases)
        EXPECT_EQ(GUIUniqueItemBuyWindow::teleportCost(c.cost, c.mult), c.price)
            << c.cost << " at " << c.mult;
}

TEST_F(UniqueItemBuyWindowTest, EachReachableSellerOffersTheJourneyAtTheShownPrice) {
    // With no sellers there is nothing to show, and the window stays closed.
    window->openWithData({}, 50);
    EXPECT_FALSE(window->isOpen());

    // NPC 11 has no record, and NPC 9 has one but its area 40 has no template. Both are left out
    // without disturbing the sellers around them.
    window->openWithData({7, 8, 9, 11}, 50);
    ASSERT_TRUE(window->isOpen());
    // 7: info, description, button; 8 is here: no action; 9 and 11 missing.
    EXPECT_EQ(sellerSizes(), (std::vector<int>{4, 3}));
    ASSERT_EQ(window->getJourneys().size(), 1u);
    auto const& journey = window->getJourneys()[0];
    EXPECT_EQ(journey.areaId, 3);
    EXPECT_EQ(journey.cost, 1) << "a path of 3 at 50 per cent";
    EXPECT_EQ(journey.path, (std::list<int>{1, 2}));
    // The price is part of the button's rich text, a child view and not a property of the button,
    // so the children are searched for it.
    bool shown = false;
    for (auto const& child : journey.button->getWidgets())
        if (auto view = std::dynamic_pointer_cast<GUICustomRichTextView>(child))
            shown = view->getText() == "Переместиться {MONEY 1}";
    EXPECT_TRUE(shown);

    // Another faction goes to area 5, where no way leads.
    World::sharedInstance().user().setKind(2);
    // NPC 7 now sells in area 5, which has a template but no link leading to it. The seller is
    // still listed with 4 entries, and a notice takes the place the button had.
    window->openWithData({7}, 50);
    EXPECT_TRUE(window->getJourneys().empty());
    ASSERT_EQ(sellerSizes(), (std::vector<int>{4}));
    auto notice = std::dynamic_pointer_cast<GUILabel>(item(2));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "Перемещение невозможно");
    window->close();
    // Closing empties the content as well as hiding the window, so the next opening starts from
    // nothing.
    EXPECT_EQ(window->getContent()->getWidgetCount(), 0);
}

TEST_F(UniqueItemBuyWindowTest, TheGoButtonSendsTheTeleportOrSaysWhyNot) {
    // Without the teleport item: the dialog that sells it.
    window->openWithData({7}, 50);
    go();
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(windows->calls, std::vector<std::string>{"teleportItemBuyDialog 3 1000"});

    // Each row breaks one condition and keeps the others: level 4 is just under the minimum of 5,
    // and 0 money is just under the price of 1. The tag belongs to the alert's single button, and
    // the money row has one of its own.
    struct Case {
        char const* what;
        bool fight;
        int level, money;
        char const* alert;
        int tag;
    } const cases[] = {
        {"in a fight", true, 10, 100, "Перемещение в режиме боя невозможно", 0},
        {"below the level", false, 4, 100, "Перемещение доступно с 5 уровня", 0},
        {"no money", false, 10, 0,
         "Недостаточно денег для перемещения. Воспользуйтесь банком для пополнения своего счета.",
         -63},
    };
    // From here on the item is carried, so a refusal comes from the row's condition and not from
    // the missing item.
    carryTeleportItem();
    UserVO& me = World::sharedInstance().user();
    for (auto const& c : cases) {
        windows->fightMode = c.fight;
        me.setLevel(c.level);
        me.getImpl().money = c.money;
        // Alerts pile up on the screen object, so they are cleared for each row to be able to
        // expect exactly one.
        screen->alerts.clear();
        window->openWithData({7}, 50);
        go();
        EXPECT_FALSE(window->isOpen()) << c.what;
        ASSERT_EQ(screen->alerts.size(), 1u) << c.what;
        EXPECT_EQ(screen->alerts[0].title, "Сообщение");
        EXPECT_EQ(screen->alerts[0].text, c.alert);
        ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
        EXPECT_EQ(screen->alerts[0].buttons.front().getTag(), c.tag) << c.what;
    }
    windows->fightMode = false;
    me.setLevel(10);
    me.getImpl().money = 1; // as much as the price is enough
    window->openWithData({7}, 50);
    go();
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u) << "the refusals sent nothing";
    EXPECT_EQ(cmd(commands[0]), "teleport");
    EXPECT_EQ(static_cast<int>(commands[0]["areaId"]), 3);
    // The command carries the scaled price of 1, the one shown on the button, and not the path's
    // full cost of 3.
    EXPECT_EQ(static_cast<int>(commands[0]["cost"]), 1);
    ASSERT_EQ(commands[0]["path"].size(), 2u);
    EXPECT_EQ(static_cast<int>(commands[0]["path"][0]), 1);
    EXPECT_EQ(static_cast<int>(commands[0]["path"][1]), 2);
}

TEST_F(UniqueItemBuyWindowTest, AMissingItemTemplateStillShowsTheSellers) {
    // The item tables hold 50 and 60 only. An unknown item id costs the window its item data but
    // not the seller or the journey.
    window->openWithData({7}, 404);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getJourneys().size(), 1u);
}

} // namespace
