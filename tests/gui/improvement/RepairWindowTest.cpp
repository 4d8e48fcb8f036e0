// The repair window: the commands the peer gets for each mount situation
// and the alerts in the order the player sees them, the money check, the
// premature warning, a ship's cost and time, and the events it follows.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/LoadBars.h"
#include "gui/windows/improvement/GUIRepairWindow.h"
#include "messages/records/MountRecords.h"
#include "templates/ShipTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

namespace repairtest {

using namespace improvementtest;

// Slots: 3 a mount's, 4 with no mask, 5 the character's.
constexpr int kMountSlot = 3;
constexpr int kNoMaskSlot = 4;
constexpr int kBodySlot = 5;
// An item template whose mountId is 8. A buff made from it is how the tests say that mount 8 is
// summoned.
constexpr int kSaddleBuff = 60;

// putItem and putShip place the thing to repair in the user's bag or dock, the gui opens the
// window on it, and push presses a button. Results are read from the fake screen's alerts and from
// the commands sent since the last markCommands.
class RepairWindowTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        if (IsSkipped()) return;
        // These tests check commands that reach the peer, so a started game is needed and not just
        // a gui.
        startGame();
        World& world = World::sharedInstance();
        world.setSlots(AmfLongMap<Slot>(object({
            {"3", object({{"id", kMountSlot}, {"mountMask", 1}})},
            {"4", object({{"id", kNoMaskSlot}})},
            {"5", object({{"id", kBodySlot}, {"mask", 1}})},
        })));
        // Both mounts have quality 3 and group 4. The rows below therefore steer the quality and
        // group rules through the item alone.
        world.setMountTpls(AmfLongMap<MountTpl>(object({
            {"7", object({{"id", 7}, {"quality", 3}, {"groupId", 4}})},
            {"8", object({{"id", 8}, {"quality", 3}, {"groupId", 4}})},
        })));
        // The price is for one point of durability, and it is this large so that a few points
        // leave the range of an int. Unlike an item's, the ship's maximum of 10 sits inside its
        // skills.
        world.setShipTpls(AmfLongMap<ShipTpl>(
            object({{"1", object({{"id", 1},
                                  {"repairPrice", 400000000},
                                  {"repairDuration", 30.5},
                                  {"skills", object({{"maxDurability", 10}})}})}})));
        // 100 units of money type 1 cover the default item's cost of 40, so the money check stays
        // out of the way unless a test raises the price or empties the purse.
        world.user().setMoney(Money(object({{"1", 100}})));
        window = GUIRepairWindow::createRepairWindow();
        gui->addWidget(window);
        slots().repairWindow = window;
    }
    void TearDown() override {
        // TearDown also runs when SetUp returned early for a skipped test, and then there is no
        // window to close.
        if (window) window->close();
        window.reset();
        World& world = World::sharedInstance();
        // Mounts, buffs and ships were written straight into the shared user, so they are emptied
        // by hand to keep them from reaching the next test.
        world.user().getImpl().mounts.clear();
        world.user().getImpl().buffs.clear();
        world.user().getDock().setShips({});
        world.restoreFirstState();
        ImprovementTest::TearDown();
    }
    // The item "it" of template 50 in the bag, in that slot.
    void putItem(int slotId, int durability, core::Amf extra = object({})) {
        core::Amf tpl = object({{"id", 50},
                                {"kindId", 1},
                                {"title", "Седло"},
                                {"slotId", slotId},
                                {"quality", 3},
                                {"repairCost", 40},
                                {"maxDurability", 10}});
        // The extra fields are written last and replace the defaults: {"quality", 4} turns the
        // template's 3 into 4, and a key not there yet, such as mountGroupId, is added.
        for (auto const& [key, value] : extra) tpl[key] = value;
        // The summoning buff's template goes in with the item's, so that a row with a summoned
        // mount can be resolved to mount 8.
        setTemplates({tpl, object({{"id", kSaddleBuff}, {"mountId", 8}})});
        // The current durability belongs to the item in the bag and the maximum of 10 to its
        // template.
        setBag({object({{"id", "it"},
                        {"itemTplId", 50},
                        {"durability", durability},
                        {"place", object({{"bag", 1}})}})});
    }
    // Replaces the dock's whole map by one ship with the same id. Calling it again changes the
    // durability, but an open window is told of it only by the event the test dispatches
    // afterwards.
    void putShip(int durability) {
        ShipVO ship;
        ship.setId("s1");
        ship.setShipTplId(1);
        ship.setTitle("Бриг");
        ship.setDurability(durability);
        AmfMap<ShipVO> ships;
        ships["s1"] = ship;
        World::sharedInstance().user().getDock().setShips(ships);
    }
    void push(std::shared_ptr<GUIWidget> const& button) {
        window->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    }
    // Keeps the order in which the alerts were raised, which the mount rules depend on.
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        for (auto const& alert : screen->alerts) out.push_back(alert.text);
        return out;
    }

    std::shared_ptr<GUIRepairWindow> window;
};

// Each row opens the window on a fresh item, pushes repair once and compares the alerts and the
// one command sent. When the item cannot be put on, it is still repaired: the command falls back
// from itemToSlots to repairItem.
TEST_F(RepairWindowTest, EquipAfterRepairFollowsTheMountRules) {
    std::string const notSummoned = Morvik::translate(
        "Данную вещь можно одеть только на ездовое животное! В данный момент ездовое животное не "
        "призвано.");
    std::string const chooseOne = Morvik::translate(
        "Данную вещь можно одеть только на ездовое животное! Откройте интерфейс ездовых животных "
        "и выберите животное, на которое нужно одеть вещи!");
    std::string const inBag =
        Morvik::translate("В данный момент ездовое животное не призвано. Вещь помещена в рюкзак.");
    std::string const wrongGroup =
        Morvik::translate("Данная вещь не подходит выбранному животному");
    std::string const tooBright =
        Morvik::translate("Цвет вещи должен быть не выше цвета ездового животного");
    struct Row {
        char const* name;
        int slot;
        // The key is the id of a mount template; rows with two entries stand for a player who owns
        // two mounts.
        std::map<int, int> mounts;
        bool summoned;
        core::Amf item;
        // Passed on when the window is opened: whether the item should be put on once repaired.
        // When false, a suitable mount changes nothing and no alert appears.
        bool equip;
        std::string command;
        int mountId; // -1: no "mountId" key
        std::vector<std::string> alerts;
    };
    // With two mounts, the summoned one decides: the buff's template gives mountId 8, so the
    // command carries 8 although the keys are 7 and 9. With one mount, its key 7 is taken without
    // any summoning. Quality 3 on a mount of quality 3 passes, while 4 is refused.
    std::vector<Row> const rows = {
        {"no mount",
         kMountSlot,
         {},
         false,
         object({}),
         true,
         "repairItem",
         -1,
         {notSummoned, inBag}},
        {"one mount", kMountSlot, {{7, 1}}, false, object({}), true, "itemToSlots", 7, {}},
        {"two, one summoned",
         kMountSlot,
         {{7, 1}, {9, 1}},
         true,
         object({}),
         true,
         "itemToSlots",
         8,
         {}},
        {"two, none summoned",
         kMountSlot,
         {{7, 1}, {9, 1}},
         false,
         object({}),
         true,
         "repairItem",
         -1,
         {chooseOne, inBag}},
        {"other group",
         kMountSlot,
         {{7, 1}},
         false,
         object({{"mountGroupId", 5}}),
         true,
         "repairItem",
         -1,
         {wrongGroup}},
        {"same group",
         kMountSlot,
         {{7, 1}},
         false,
         object({{"mountGroupId", 4}}),
         true,
         "itemToSlots",
         7,
         {}},
        {"brighter item",
         kMountSlot,
         {{7, 1}},
         false,
         object({{"quality", 4}}),
         true,
         "repairItem",
         -1,
         {tooBright}},
        // The only mount's key names no mount template: only repaired.
        {"unknown mount", kMountSlot, {{99, 1}}, false, object({}), true, "repairItem", -1, {}},
        {"masks 0", kNoMaskSlot, {}, false, object({}), true, "repairItem", -1, {}},
        {"not to put on", kMountSlot, {{7, 1}}, false, object({}), false, "repairItem", -1, {}},
        {"character", kBodySlot, {}, false, object({}), true, "itemToSlots", -1, {}},
    };
    auto& impl = World::sharedInstance().user().getImpl();
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        // The item and its templates are put in anew, so that a group or quality set by one row
        // does not leak into the next.
        putItem(row.slot, 1, row.item);
        impl.mounts = row.mounts;
        impl.buffs.clear();
        // The buff refers to its item template, and that template names the mount.
        if (row.summoned) impl.buffs[1] = BuffData(object({{"id", 1}, {"itemTplId", kSaddleBuff}}));
        screen->alerts.clear();
        // Moves the starting point for the commands, so that the count of one further down covers
        // this row alone.
        markCommands();
        gui->showItemRepairWindow(*World::sharedInstance().user().getBag().getItem("it"),
                                  row.equip);
        ASSERT_TRUE(window->isOpen());
        push(window->getRepairButton());
        // The push closes the window in all the rows, also where an alert says the item could not
        // be put on.
        EXPECT_FALSE(window->isOpen());
        EXPECT_EQ(alertTexts(), row.alerts);
        auto const sent = commandsAfterEnter(1);
        // A failed ASSERT leaves the whole test, not just this row, since the command is indexed
        // right after it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), row.command);
        EXPECT_EQ(static_cast<std::string>(sent[0]["id"]), "it");
        if (row.command == "itemToSlots") {
            EXPECT_TRUE(static_cast<bool>(sent[0]["repair"]));
            // An absent key reads as -1, which keeps "no mount named" apart from a real id. The
            // character's own item takes this path: it is put on without a mountId.
            EXPECT_EQ(sent[0].isset("mountId") ? static_cast<int>(sent[0]["mountId"]) : -1,
                      row.mountId);
        }
    }
}

TEST_F(RepairWindowTest, ShortOfMoneyOffersTheBankAndSendsNothing) {
    // The cost of 101 is one more than the 100 the player has.
    putItem(kNoMaskSlot, 1, object({{"repairCost", 101}}));
    gui->showItemRepairWindow(*World::sharedInstance().user().getBag().getItem("it"), false);
    // Marked after the opening and before the push, so whatever is heard later comes from the
    // button.
    markCommands();
    push(window->getRepairButton());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, Morvik::translate("Ремонт"));
    EXPECT_EQ(screen->button(Morvik::translate("Закрыть")).getTag(), -255);
    EXPECT_EQ(screen->button(Morvik::translate("Банк")).getTag(), -63);
    EXPECT_TRUE(window->isOpen());
    // Nothing can be awaited when no command is expected, so this lets some time pass before it
    // finds the list empty.
    EXPECT_TRUE(commandsAfterAWhile().empty());

    // Exactly the cost is enough.
    World::sharedInstance().user().setMoney(Money(object({{"1", 101}})));
    // The window is still the one opened before the money changed, so the balance must be read at
    // the push and not at the opening.
    push(window->getRepairButton());
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "repairItem");
}

TEST_F(RepairWindowTest, AnItemWarnsAboveTwoPointsAndFollowsTheBag) {
    // Durability 3 is the lowest value that still warns; the drop to 2 below hides the warning.
    putItem(kBodySlot, 3);
    gui->showItemRepairWindow(*World::sharedInstance().user().getBag().getItem("it"), false);
    EXPECT_EQ(window->getTitle(), "РЕМОНТ ПРЕДМЕТА") << "the window writes its title in capitals";
    EXPECT_EQ(window->getNameLabel()->getString(), "Седло");
    EXPECT_TRUE(window->getWarningText()->getIsVisible());
    EXPECT_TRUE(window->getWarningSeparator()->getIsVisible());
    // The fixed price, whatever the durability.
    EXPECT_EQ(window->getCostText()->getText(),
              Morvik::translate("Стоимость ремонта") + ":{MONEY 40, 1}");

    // The item is changed silently and the event names only its id, so the window has to read the
    // new durability from the bag itself.
    World::sharedInstance().user().getBag().getItem("it")->setDurability(2);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), {{"itemId", std::string("it")}});
    EXPECT_FALSE(window->getWarningText()->getIsVisible());
    EXPECT_FALSE(window->getWarningSeparator()->getIsVisible());

    // Another item's removal is not this one's.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(145), {{"itemId", std::string("x")}});
    EXPECT_TRUE(window->isOpen());
    // The bag is emptied before the removal is announced, so the window must close without finding
    // the item there.
    World::sharedInstance().user().getBag().clear();
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(145), {{"itemId", std::string("it")}});
    EXPECT_FALSE(window->isOpen());
    // Closing also drops the item's data: the name goes back to the label's default text.
    EXPECT_EQ(window->getNameLabel()->getString(), "Untitled Item");
}

TEST_F(RepairWindowTest, AShipCostsItsMissingPointsAndTheDockClosesIt) {
    // At 10 of 10 points nothing needs repair, so the cost is 0, yet the window opens and warns
    // that the repair is premature.
    putShip(10);
    gui->showShipRepairWindow("s1");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "РЕМОНТ КОРАБЛЯ");
    EXPECT_EQ(window->getNameLabel()->getString(), "Бриг");
    // The text has two lines, the cost and the repair time. They are checked apart, the second
    // only by its caption.
    std::string const cost = window->getCostText()->getText();
    EXPECT_EQ(cost.substr(0, cost.find('\n')),
              Morvik::translate("Стоимость ремонта") + ":{MONEY 0, 1}");
    EXPECT_NE(cost.find("\n" + Morvik::translate("Полный ремонт займет") + ":"), std::string::npos);
    EXPECT_TRUE(window->getWarningText()->getIsVisible());

    // 8 points missing at 400 000 000 each: more than an int holds.
    putShip(2);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(235), {{"shipId", std::string("s1")}});
    EXPECT_FALSE(window->getWarningText()->getIsVisible());
    // (10 - 2) * 400000000 is 3200000000, above the int maximum of 2147483647. The cost must stop
    // at that maximum and not wrap round to a negative number, which would pass the money check.
    EXPECT_EQ(window->getRepairCost(), std::numeric_limits<int>::max());

    World::sharedInstance().user().setMoney(Money(object({{"1", 0}})));
    // Five points short gives 5 * 400000000 = 2000000000, which still fits an int and is shown
    // exactly. This time event 234 makes the window read the ship again, where 235 did before.
    putShip(5);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(234), {{"shipId", std::string("s1")}});
    EXPECT_TRUE(window->getWarningText()->getIsVisible());
    EXPECT_EQ(window->getRepairCost(), 2000000000);
    push(window->getRepairButton());
    EXPECT_EQ(screen->alerts.size(), 1u) << "short of money";
    markCommands();
    // Exactly the cost, so the comparison has to accept equality for a ship as it does for an
    // item.
    World::sharedInstance().user().setMoney(Money(object({{"1", 2000000000}})));
    push(window->getRepairButton());
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "startShipRepairing");
    EXPECT_EQ(static_cast<std::string>(sent[0]["shipId"]), "s1");

    // Reopened, the dock's removal of the ship closes it at once; an item
    // window opened after it no longer hears the ship.
    gui->showShipRepairWindow("s1");
    // The ship is still in the dock when this is sent, so the window closes on the event itself
    // and not because a lookup fails.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(236), {{"shipId", std::string("s1")}});
    EXPECT_FALSE(window->isOpen());
    // The ship's id must be cleared on closing, or a later event for "s1" could still match a
    // window that now shows something else.
    EXPECT_TRUE(window->getShipId().empty());
}

} // namespace repairtest
