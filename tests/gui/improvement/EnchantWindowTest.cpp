// The enchant window: the two-handed placements of a meta as plans, the
// plan sent in one "enchantItem" (and kept when the connection refuses the
// send), the paid removal of an installed meta through the main GUI's
// confirmation, the pages an item opens on and the bag grid's page arrows.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIScroll.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/improvement/GUIEnchantPanels.h"
#include "gui/windows/improvement/GUIEnchants.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemInfoRecords.h"
#include "network/game/CommandDenial.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

namespace {

using namespace improvementtest;

// A player busy with a timed action: "enchantItem" is refused unsent.
struct BusyPlayer : Morvik::Network::PlayerStateView {
    // Of the four states this is the one that is true, so a refused send can be traced to the
    // timed action and to nothing else.
    bool isInAction() const override { return true; }
    bool isImprisoned() const override { return false; }
    bool isPunished() const override { return false; }
    bool inFight() const override { return false; }
};

// The world's tables are filled before the window is made, and the window is registered in the
// GUI's slots because one test confirms a removal through the main GUI rather than through the
// window.
class EnchantWindowTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it is checked again here.
        // TearDown still runs after a skip, which is why it tests the window for null.
        if (IsSkipped()) return;
        startGame();
        setSlots();
        World& world = World::sharedInstance();
        // With the rate 0.5 and the price 15 set below, the removal test expects a cost of 7: 15 *
        // 0.5 = 7.5, with the fraction dropped.
        world.setSettings(Settings(object({{"removeEnchantRefundRate", 0.5}})));
        // Both weapons point to this group by enchantSlotGroupId 7, which gives each of them the
        // slots "a" and "b".
        world.setEnchantSlotGroups(AmfLongMap<EnchantSlotGroup>(
            object({{"7", object({{"id", 7}, {"slots", object({{"1", "a"}, {"2", "b"}})}})}})));
        // meta() has no price parameter, so the price is added to the finished record.
        core::Amf priced = meta(53, "Опал", "b", object({{"str", 1}}));
        priced["price"] = 15;
        // Metas 51 and 52 share slot "a" and so compete for it, while 53 goes into "b". Weapon 2
        // has the weaponType that setSlots() calls doubleHand; weapon 1 has no type and so a
        // single row.
        setTemplates({
            object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}, {"enchantSlotGroupId", 7}}),
            object({{"id", 2},
                    {"kindId", 1},
                    {"title", "Молот"},
                    {"enchantSlotGroupId", 7},
                    {"weaponType", 2}}),
            meta(51, "Рубин", "a", object({{"str", 5}})),
            meta(52, "Сапфир", "a", object({{"agi", 2}})),
            priced,
        });
        window = GUIEnchants::enchantsWindow();
        gui->addWidget(window);
        slots().enchants = window;
    }
    void TearDown() override {
        // savedState_ is read when the fixture is constructed, so this restores the right view
        // even in a test that never replaced it, or one that stopped halfway.
        Morvik::Network::Detail::setPlayerStateView(savedState_);
        if (window) window->close();
        window.reset();
        World::sharedInstance().setSettings(Settings());
        ImprovementTest::TearDown();
    }
    // Puts the item in the bag and opens the window on it.
    void openOn(int tplId, core::Amf enchants, core::Amf enchants2 = object({})) {
        // The item is "w" in each test that uses this helper, and the commands are checked against
        // that id. The two maps, from slot code to meta id, are the installed metas of row 1 and
        // row 2.
        setBag({object({{"id", "w"},
                        {"itemTplId", tplId},
                        {"place", object({{"bag", 1}})},
                        {"enchantsInfo", object({{"enchants", std::move(enchants)},
                                                 {"enchants2", std::move(enchants2)}})}})});
        window->openWithItemInfo(*World::sharedInstance().user().getBag().getItem("w"));
    }
    // Writes a plan row as text, so that one comparison covers slots and metas. A slot holding 0
    // counts as empty: {a: 51, b: 0} gives "a=51", and {a: 51, b: 53} gives "a=51,b=53".
    static std::string planOf(AmfMap<int> const& row) {
        std::string out;
        for (auto const& [slot, meta] : row)
            if (meta != 0) out += (out.empty() ? "" : ",") + slot + "=" + std::to_string(meta);
        return out;
    }
    // Call it once in a test: a second call would save the BusyPlayer as the state to restore, and
    // TearDown would leave it in place for later tests.
    void refuseCommands() {
        savedState_ = Morvik::Network::Detail::getPlayerStateView();
        Morvik::Network::Detail::setPlayerStateView(std::make_shared<BusyPlayer>());
    }

    std::shared_ptr<GUIEnchants> window;

private:
    std::shared_ptr<Morvik::Network::PlayerStateView> savedState_ =
        Morvik::Network::Detail::getPlayerStateView();
};

TEST_F(EnchantWindowTest, TwoHandedPlacementsFollowTheSlotsOfBothRows) {
    struct Case {
        char const* name;
        core::Amf installed, installed2;
        std::vector<int> planFirst; // metas planned before 51
        char const* row1;
        char const* row2;
        bool warned;
    };
    // A new meta takes the first row whose slot is neither installed nor planned. If there is
    // none, it replaces a planned meta, row 1 first, but never an installed one. In "both planned"
    // the two 52s fill rows 1 and 2, then 51 replaces the one in row 1.
    Case const cases[] = {
        {"both free", object({}), object({}), {}, "a=51", "", false},
        {"row 1 planned, row 2 taken", object({}), object({{"a", 52}}), {52}, "a=51", "", false},
        {"both planned", object({}), object({}), {52, 52}, "a=51", "a=52", false},
        {"row 1 planned, row 2 free", object({}), object({}), {52}, "a=52", "a=51", false},
        {"row 1 taken", object({{"a", 52}}), object({}), {}, "", "a=51", false},
        {"both taken", object({{"a", 52}}), object({{"a", 52}}), {}, "", "", true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts are cleared for each case so that c.warned speaks of this case alone. Opening the
        // item again also drops the previous plan, which would otherwise change the placement.
        screen->alerts.clear();
        openOn(2, c.installed, c.installed2);
        for (int meta : c.planFirst) window->addEnchant(meta);
        window->addEnchant(51);
        EXPECT_EQ(planOf(window->getPending().get<"enchants">()), c.row1);
        EXPECT_EQ(planOf(window->getPending().get<"enchants2">()), c.row2);
        EXPECT_EQ(!screen->alerts.empty(), c.warned);
    }
    // This reads the alert left by the last case, so "both taken" has to stay at the end of the
    // table.
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, Morvik::translate("Внимание"));
    window->close();
    window->addEnchant(51);
    EXPECT_TRUE(window->getPending().get<"enchants">().empty()) << "a closed window plans nothing";
}

TEST_F(EnchantWindowTest, ApplySendsThePlanAndARefusedSendKeepsIt) {
    openOn(1, object({}));
    // With an empty plan there is nothing to apply. The dimming is in the button's own opacity,
    // 128, while the widget's opacity stays at 255.
    EXPECT_EQ(window->getApplyButton()->getButtonOpacity(), 128);
    EXPECT_EQ(window->getApplyButton()->getOpacity(), 255) << "dimmed by its skin";
    EXPECT_FALSE(window->getApplyButton()->getIsEnabled());
    window->addEnchant(51);
    EXPECT_TRUE(window->getApplyButton()->getIsEnabled());
    EXPECT_EQ(window->getResetButton()->getButtonOpacity(), 255);

    refuseCommands();
    markCommands();
    // The push carries tag 0, so the sender is what tells the window which button was pressed.
    window->onWidgetAction(window->getApplyButton().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(planOf(window->getPending().get<"enchants">()), "a=51") << "refused: plan kept";
    EXPECT_TRUE(commandsAfterAWhile().empty());

    // Without a player state view nothing refuses the command, and the same push now goes out with
    // the plan that was kept.
    Morvik::Network::Detail::setPlayerStateView(nullptr);
    window->onWidgetAction(window->getApplyButton().get(), 0, EvtWidgetPush, {});
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "enchantItem");
    EXPECT_EQ(static_cast<std::string>(sent[0]["itemId"]), "w");
    // The command lists the meta ids without their slots, and a row with no plan is left out
    // rather than sent empty.
    EXPECT_EQ(static_cast<int>(sent[0]["enchants"][0]), 51);
    EXPECT_FALSE(sent[0].isset("enchants2"));
    EXPECT_TRUE(window->getPending().get<"enchants">().empty());
    EXPECT_EQ(window->getApplyButton()->getButtonOpacity(), 128);
    EXPECT_EQ(window->getResetButton()->getButtonOpacity(), 128);
}

TEST_F(EnchantWindowTest, RemovingAnInstalledMetaCostsItsShareOfThePrice) {
    openOn(1, object({{"b", 53}}));
    // 6 is one less than the cost of 7, so the first confirmation has to fail.
    World::sharedInstance().user().setMoney(Money(object({{"1", 6}})));
    // The flag false means an installed meta, true a planned one; the last argument is the row.
    // This call just asks, and the command waits for the confirmation.
    window->removeEnchant(53, false, 1);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_NE(screen->alerts[0].text.find("{money 7}"), std::string::npos)
        << screen->alerts[0].text;
    EXPECT_EQ(screen->button(Morvik::translate("Да")).getTag(), GUIEnchants::kConfirmRemoveTag);
    EXPECT_EQ(screen->button(Morvik::translate("Нет")).getTag(), 0);

    markCommands();
    // The sender is null, so the tag alone leads the main GUI to the removal.
    gui->onWidgetAction(nullptr, GUIEnchants::kConfirmRemoveTag, EvtWidgetAction, {});
    EXPECT_EQ(screen->alerts.size(), 2u) << "not enough money";
    EXPECT_TRUE(commandsAfterAWhile().empty());

    // Exactly the cost is enough. The removal asked for above survives the failed attempt, so it
    // is confirmed again without another removeEnchant().
    World::sharedInstance().user().setMoney(Money(object({{"1", 7}})));
    gui->onWidgetAction(nullptr, GUIEnchants::kConfirmRemoveTag, EvtWidgetAction, {});
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "removeEnchant");
    EXPECT_EQ(static_cast<int>(sent[0]["row"]), 1);
    EXPECT_EQ(static_cast<std::string>(sent[0]["enchantSlot"]), "b");

    // A planned meta leaves the plan at no cost.
    window->addEnchant(51);
    window->removeEnchant(51, true, 1);
    EXPECT_EQ(planOf(window->getPending().get<"enchants">()), "");
}

TEST_F(EnchantWindowTest, AnUpgradableItemOpensOnTheUpgradePage) {
    // The upgrade leads from template 1 to 2, so the item opened below, of template 1, has one.
    World::sharedInstance().setItemUpgrades(AmfLongMap<ItemUpgrade>(
        object({{"10", object({{"id", 10}, {"itemTplId", 1}, {"toItemTplId", 2}})}})));
    openOn(1, object({}));
    ASSERT_TRUE(window->getUpgradePage());
    ASSERT_TRUE(window->getMetasPage());
    EXPECT_EQ(window->getPropertySheet()->getCurrentPage(), window->getUpgradePage());
    // The item leaving the bag closes the window.
    World::sharedInstance().user().getBag().clear();
    // The bag is emptied before the event, whose payload names just the template; the window has
    // to find out from the bag that its item is gone.
    window->onEvent(static_cast<Evt>(145), nullptr, {{"itemTplId", 1}});
    EXPECT_FALSE(window->isOpen());
}

TEST_F(EnchantWindowTest, ThePageArrowsPageTheBagGrid) {
    // More different metas than the grid has cells (its tile is 16 px here).
    std::vector<core::Amf> tpls{
        object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}, {"enchantSlotGroupId", 7}})};
    std::vector<core::Amf> bag{
        object({{"id", "w"}, {"itemTplId", 1}, {"place", object({{"bag", 1}})}})};
    // Each meta has its own template, 6000 to 8999, so no two are alike. They fit slot "a", which
    // the weapon's group contains.
    for (int i = 0; i < 3000; ++i) {
        tpls.push_back(meta(6000 + i, "Мета", "a", object({{"str", 1}})));
        // Starting at 10000 keeps the ids at one length, so their order as text is also their
        // order as numbers.
        bag.push_back(object({{"id", "m" + std::to_string(10000 + i)},
                              {"itemTplId", 6000 + i},
                              {"place", object({{"bag", 1}})}}));
    }
    setTemplates(tpls);
    setBag(bag);
    window->openWithItemInfo(*World::sharedInstance().user().getBag().getItem("w"));
    auto const& grid = window->getBagGrid();
    auto const& scroll = window->getPageScroll();
    ASSERT_TRUE(grid && scroll);
    // A second page must exist, or picking page 1 below would prove nothing.
    ASSERT_GT(grid->getPageCount(), 1);
    EXPECT_EQ(scroll->getScrollLength(), grid->getPageCount());
    // Pages count from 0, so the picked position 1 is the second page.
    window->onWidgetAction(scroll.get(), 0, EvtScrollPicked, {0, 0, 1});
    EXPECT_EQ(grid->getCurrentPage(), 1);
}

} // namespace
