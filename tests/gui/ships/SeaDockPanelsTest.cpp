// The sea dock's panels on the player's clan dock: the ship list's order and
// choice, dismantling, the busy panel's countdown and speed-up, the top
// panel's refusals and summon, the equipment slots, the statistics, the ship
// items grid and the ship buffs, against a game server peer on loopback that
// takes the requests and a recording screen that keeps the alerts.
#include "gui/ships/SeaDockTestSupport.h"

#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/ships/GUIAmmoPanel.h"
#include "gui/windows/ships/GUISelectShipList.h"
#include "gui/windows/ships/GUIShipBuffs.h"
#include "gui/windows/ships/GUIShipBusyPanel.h"
#include "gui/windows/ships/GUIShipEquipmentPanel.h"
#include "gui/windows/ships/GUIShipPages.h"
#include "gui/windows/ships/GUIShipRenameWindow.h"
#include "gui/windows/ships/GUIUpgradeShipPage.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "messages/records/ShipRecords.h"
#include "support/HeardEvents.h"
#include "templates/ItemClassRecords.h"
#include "user/ClanVO.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

namespace seadock_test {

// Rows are sorted by the template's order, with 0 placed after the others, ties by template id and
// then by the dock's own order. So c and e (order 1) come first, then a (3), then d (template 5)
// and b (template 7).
TEST_F(SeaDockPanelsTest, TheListFollowsTemplateOrderAndAnnouncesTheChoice) {
    // Orders 3, 0, 1, 0 (ids 7 and 5 for the zeros): 1, 3, then 5, 7.
    World::sharedInstance().setShipTpls(
        AmfLongMap<ShipTpl>(object({{"1", object({{"id", 1}, {"order", 3}})},
                                    {"7", object({{"id", 7}, {"order", 0}})},
                                    {"2", object({{"id", 2}, {"order", 1}})},
                                    {"5", object({{"id", 5}, {"order", 0}})}})));
    addShip("a", 1);
    addShip("b", 7);
    addShip("c", 2);
    addShip("d", 5);
    addShip("e", 2); // the same template keeps the dock's order
    // Hears the choice event. It exists before the list does, so the first announcement is not
    // missed, and each drain leaves only what was heard since the one before.
    testing_support::HeardEvents heard({363});
    auto list = GUISelectShipList::selectShipList(600, 1000);
    list->setData("nowhere");
    heard.drain();
    std::vector<std::string> order;
    // Index 0 is the lowest row: read from the top.
    for (int i = list->getList()->getListSize() - 1; i >= 0; --i)
        order.push_back(
            std::static_pointer_cast<GUIShipItem>(list->getList()->getListItem(i))->getShipId());
    EXPECT_EQ(order, (std::vector<std::string>{"c", "e", "a", "d", "b"}));
    ASSERT_EQ(heard.payloads.size(), 1u);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "shipId", "?"), "c")
        << "an unknown id chooses the first row";
    // The last index is the top row, c, which is the one just chosen and so the one that shows its
    // delete button.
    auto const first = std::static_pointer_cast<GUIShipItem>(
        list->getList()->getListItem(list->getList()->getListSize() - 1));
    EXPECT_TRUE(first->getDeleteButton()->getIsVisible()) << "the selected row";

    list->setData("d");
    heard.drain();
    EXPECT_EQ(getEventData<std::string>(heard.payloads.at(0), "shipId", "?"), "d");

    // With no ships left the list still announces once, with an empty id, so listeners learn that
    // nothing is chosen.
    state().dock.setShips({});
    list->setData("d");
    heard.drain();
    EXPECT_EQ(list->getList()->getListSize(), 0);
    ASSERT_EQ(heard.payloads.size(), 1u);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "shipId", "?"), "");
}

TEST_F(SeaDockPanelsTest, ARowShowsItsStateAndAStoppedTimerStandsStill) {
    addShip("s", 1,
            object({{"state", kRepairing},
                    {"pauseTime", now - 100},
                    {"stateFinish", now + 500},
                    {"durability", 10}}));
    auto row = GUIShipItem::shipItem("s", 600);
    EXPECT_EQ(GUIShipItem::stickerOf(state().dock.getShipById("s")->getStringState()),
              "static/data/gui/seadock/sticker_repair.png");
    // 10 of the template's maximum of 40 is 25 %.
    EXPECT_EQ(row->getDurabilityBar()->getProgress(), 25);
    EXPECT_EQ(row->getDurabilityLabel()->getString(), "Состояние: 10/40");
    ASSERT_TRUE(row->getTimerRunning());
    // Paused: 600 s left from the pause, whatever the clock says.
    std::string const frozen = row->getTimerLabel()->getString();
    EXPECT_EQ(frozen, Utils::secondsToStr(600, true, 2));
    // The clock moves on, but a paused state is not measured against it, so the text must be the
    // same string as before.
    advance(5);
    row->updateTimer(false);
    EXPECT_EQ(row->getTimerLabel()->getString(), frozen);

    // A running state that ends: the label hides within a second.
    addShip("s", 1, object({{"state", kRepairing}, {"stateFinish", now + 2}}));
    // Adding the id again has replaced the ship's data; the row reads it when event 235 names its
    // ship.
    dispatch(235, {{"shipId", std::string("s")}});
    EXPECT_TRUE(row->getTimerLabel()->getIsVisible());
    advance(3);
    row->updateTimer(false);
    EXPECT_FALSE(row->getTimerLabel()->getIsVisible());
    // A payload without its ship id is read with a default: no throw.
    EXPECT_NO_THROW(dispatch(234, {}));
    // A state name without a sticker yields an empty path, not some other state's picture.
    EXPECT_EQ(GUIShipItem::stickerOf("Drifting"), "");
}

TEST_F(SeaDockPanelsTest, DismantlingRefusesWithTheFirstReasonThenAsks) {
    addShip("s", 1,
            object({{"state", kRepairing}, {"stateFinish", now + 100}, {"title", "{b}Pearl"}}));
    // The ship is under repair and the player now lacks the right, so two refusals apply and the
    // right is the one reported. Once it is granted the busy state is next, and the ship's place
    // comes last.
    joinClan(false);
    auto row = GUIShipItem::shipItem("s", 600);
    row->onDeleteShipButton();
    ASSERT_EQ(alertTexts(), (std::vector<std::string>{"У Вас недостаточно прав"}));
    EXPECT_EQ(screen->alerts[0].title, Utils::escapeMarkup("{b}Pearl"))
        << "a player's title is escaped in the alert's mark-up";
    EXPECT_NE(screen->alerts[0].title, "{b}Pearl");
    ASSERT_EQ(screen->alerts[0].buttons.size(), 1u);
    EXPECT_EQ(screen->alerts[0].buttons.front().getTitle(), "Закрыть");

    joinClan(true);
    row->onDeleteShipButton();
    EXPECT_EQ(alertTexts().back(), "Вы не можете потопить корабль, он занят");
    // The repair is gone and only the area differs, so the ship's place is the one thing wrong.
    addShip("s", 1, object({{"areaTplId", kSea}}));
    row->onDeleteShipButton();
    EXPECT_EQ(alertTexts().back(), "Вы не можете потопить корабль, он не в доке");

    addShip("s", 1);
    row->onDeleteShipButton();
    std::string const text = alertTexts().back();
    // rfind() from position 0 can match at the start alone, which makes this a starts-with check;
    // the list of resources that follows is left open.
    EXPECT_EQ(
        text.rfind("Вы уверены, что хотите разобрать корабль?\n \nВам будут возвращены ресурсы: \n",
                   0),
        0u)
        << text;
    EXPECT_EQ(text.find("{img alert}"), std::string::npos) << "no slot items, no warning";
    ASSERT_TRUE(button("Нет"));
    auto const* yes = button("Да");
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->getColor(), "Red");
    // Pressing the row's delete button only asks; dropShip goes out from the handler of the
    // confirming button.
    yes->getOnPress()();
    auto const drops = commands("dropShip", 1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(std::string(drops[0]["shipId"]), "s");

    // An item worn in a slot: the warning names it.
    addShip("s", 1,
            object({{"items", object({{"i1", object({{"id", "i1"},
                                                     {"itemTplId", 70},
                                                     {"slot", 1},
                                                     {"place", object({{"slots", 1}})}})}})}}));
    // The text is built from the dock's present data, so no new alert is needed. Item 70 sits in
    // slot 1, and the text names it as lost, unlike the ship without items above.
    EXPECT_NE(row->getDestroyText().find("{img alert} {sys Внимание! Вы потеряете все вещи в "
                                         "корабельных слотах:, 0xa80000}\n \n{item 70}"),
              std::string::npos)
        << row->getDestroyText();
}

// The price is the time left as a share of a day times the daily price, rounded up: 1800 / 86400 ×
// 24 = 0.5 gives 1, 86340 / 86400 × 10 = 9.993 gives 10, and 86460 / 86400 × 10 = 10.007 gives 11.
TEST_F(SeaDockPanelsTest, SpeedUpCostsWholeDaysOfTheTimeLeft) {
    struct Case {
        double left;
        int pricePerDay, price;
    } const cases[] = {{1800, 24, 1}, {86340, 10, 10}, {86460, 10, 11}};
    // (A minute short of a day and past it, not the day itself: the session's
    // clock steps in floats and with the frames a push runs, so it lands a
    // hair either side of the second, and by seconds in a slow run.)
    auto panel = GUIShipBusyPanel::shipBusyPanel(400);
    for (Case const& c : cases) {
        World::sharedInstance().setSeaportSettings(
            SeaportSettings(seaport(object({{"speedupPrice", c.pricePerDay}}))));
        addShip("s", 1, object({{"state", kConstructing}, {"stateFinish", now + c.left}}));
        panel->setData("s");
        EXPECT_EQ(panel->getTitleLabel()->getString(), "Строительство закончится через");
        ASSERT_TRUE(panel->getSpeedUpButton()->getIsVisible());
        // One short of the price leads to the bank, the exact price to the confirmation, so the
        // two pushes pin the price from both sides.
        state().real = c.price - 1;
        push(*panel, panel->getSpeedUpButton().get());
        ASSERT_TRUE(button("Банк")) << c.left;
        EXPECT_EQ(button("Банк")->getTag(), -63);
        state().real = c.price;
        push(*panel, panel->getSpeedUpButton().get());
        ASSERT_TRUE(button("Да")) << c.left << " at " << c.pricePerDay;
    }
    // The confirmation is pressed once, after the three rounds, so one command is expected and not
    // three.
    button("Да")->getOnPress()();
    auto const leaves = commands("leaveShipState", 1);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(std::string(leaves[0]["shipId"]), "s");

    // The countdown passes 0: the panel closes before the server says so.
    addShip("s", 1, object({{"state", kConstructing}, {"stateFinish", now + 1}}));
    // setData() opens the panel for a ship with time left; updateTimer() closes it when the clock,
    // moved by 2 seconds, has passed the end 1 second away.
    panel->setData("s");
    EXPECT_TRUE(panel->isOpen());
    advance(2);
    panel->updateTimer(false);
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(SeaDockPanelsTest, APausedRepairStandsStillAndAVoyageOffersNothing) {
    addShip("s", 1,
            object({{"state", kRepairing}, {"pauseTime", now - 10}, {"stateFinish", now + 50}}));
    auto panel = GUIShipBusyPanel::shipBusyPanel(400);
    panel->setData("s");
    // The pause fixes the rest at 50 + 10 = 60 seconds, one minute. Neither the moving clock nor
    // the frames that run may change it.
    std::string const frozen = "1 мин. (Приостановлено)";
    EXPECT_EQ(panel->getTimerLabel()->getString(), frozen);
    advance(30);
    frames(3);
    panel->updateTimer(false);
    EXPECT_EQ(panel->getTimerLabel()->getString(), frozen);
    EXPECT_TRUE(panel->isOpen());

    // A voyage has a countdown but cannot be sped up, so the button is hidden instead of being
    // left to refuse.
    addShip("s", 1, object({{"state", kSailing}, {"stateFinish", now + 90}, {"areaTplId", kSea}}));
    panel->setData("s");
    EXPECT_EQ(panel->getTitleLabel()->getString(), "Плавание закончится через");
    EXPECT_FALSE(panel->getSpeedUpButton()->getIsVisible());

    // Not at the berth, then without the right: refused with the reason.
    addShip("s", 1,
            object({{"state", kRepairing}, {"stateFinish", now + 90}, {"areaTplId", kSea}}));
    panel->setData("s");
    push(*panel, panel->getSpeedUpButton().get());
    EXPECT_EQ(alertTexts().back(), "Ускорение невозможно. Корабля нет на верфи.");
    // Back at the berth, so the missing right is now the reason to refuse. setData() is not called
    // again: the push checks the ship as it stands at that moment.
    addShip("s", 1, object({{"state", kRepairing}, {"stateFinish", now + 90}}));
    joinClan(false);
    push(*panel, panel->getSpeedUpButton().get());
    EXPECT_EQ(alertTexts().back(), "Ускорение невозможно. У Вас недостаточно прав.");
}

// The text leaves out units that are 0 and drops the seconds once there are hours: 690 + 10 = 700
// seconds is 11 minutes 40 seconds, while 3600.5 + 10 is an hour and some 10 seconds and shows the
// hour alone.
TEST_F(SeaDockPanelsTest, TheCountdownNamesItsUnitsInFull) {
    struct Case {
        double left;  // seconds to the state's end
        double since; // seconds since the pause, 0 when running
        char const* shown;
    } const cases[] = {
        // Half a second over, so the whole seconds hold while the clock runs.
        {3660.5, 0, "1 ч. 1 мин."},
        {3600.5, 0, "1 ч. "},
        {690, 10, "11 мин. 40 сек. (Приостановлено)"},
        // The duration's own blank is the one before the mark.
        {3600.5, 10, "1 ч. (Приостановлено)"},
    };
    auto panel = GUIShipBusyPanel::shipBusyPanel(400);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.shown);
        core::Amf ship = object({{"state", kRepairing}, {"stateFinish", now + c.left}});
        // A running state carries no "pauseTime" at all, so the key is added only for the paused
        // cases.
        if (c.since > 0) ship["pauseTime"] = now - c.since;
        addShip("s", 1, ship);
        panel->setData("s");
        EXPECT_EQ(panel->getTimerLabel()->getString(), c.shown);
    }
}

TEST_F(SeaDockPanelsTest, TheTopPanelSaysWhyNotAndStillTakesTheTap) {
    addShip("s", 1, object({{"state", kConstructing}, {"stateFinish", now + 600}}));
    auto panel = GUIShipTopPanel::shipTopPanel(800);
    panel->setData("s");
    // 128 is the dimmed look, not a lock: the push below still reaches the handler, which answers
    // with the reason.
    EXPECT_EQ(panel->getUpgradeButton()->getOpacity(), 128);
    EXPECT_EQ(panel->getRepairButton()->getOpacity(), 128);
    EXPECT_TRUE(panel->getBusyPanel()->isOpen()) << "the countdown of the building";
    push(*panel, panel->getUpgradeButton().get());
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Верфь");
    EXPECT_EQ(alertTexts().back(), "Улучшение невозможно. Корабль строится");

    struct Case {
        char const* what;
        int dockId, dockState;
        Amf ship;
        std::string upgrade, repair;
    } const cases[] = {
        {"no dock here", 0, 0, object({}), "Причал отсутствует на этой локации.",
         "Причал отсутствует на этой локации."},
        {"a busy dock", kDockId, 2, object({}), "Улучшение невозможно. Причал занят.",
         "Починка невозможна. Причал занят."},
        {"the best of its line, unharmed", kDockId, 0, object({{"shipTplId", 2}}),
         "Корабль нельзя улучшить. Это лучший корабль в своей категории.",
         "Корабль не нуждается в починке."},
        {"at sea", kDockId, 0, object({{"areaTplId", kSea}}),
         "Улучшение невозможно. Корабль не у причала.",
         "Починка невозможна. Корабль не у причала."},
    };
    for (Case const& c : cases) {
        // Dock id 0 means there is no dock at this place, and both buttons then give that as their
        // reason.
        state().dock.setId(c.dockId);
        state().dock.setState(c.dockState);
        addShip("s", 1, c.ship);
        // Looked up after addShip(), which has just put a new ship under this id; a pointer from
        // the case before would be to the old one.
        ShipVO const* ship = state().dock.getShipById("s");
        EXPECT_EQ(panel->getUpgradeButtonAlt(ship), c.upgrade) << c.what;
        EXPECT_EQ(panel->getRepairButtonAlt(ship), c.repair) << c.what;
    }
    state().dock.setId(kDockId);
    state().dock.setState(0);

    // Allowed: the dock window switches to building the upgrade.
    addShip("s", 1, object({{"durability", 30}, {"holderFullness", 11}}));
    dispatch(234, {{"shipId", std::string("s")}});
    EXPECT_EQ(panel->getUpgradeButton()->getOpacity(), 255);
    EXPECT_EQ(panel->getRepairButton()->getOpacity(), 255);
    EXPECT_EQ(panel->getCargoLabel()->getString(), "Сидиана на корабле: 11/10");
    EXPECT_EQ(panel->getCargoLabel()->getColor(), Gui::Default::Color("redred"));
    testing_support::HeardEvents heard({364});
    push(*panel, panel->getUpgradeButton().get());
    heard.drain();
    ASSERT_EQ(heard.payloads.size(), 1u);
    // The fallback List differs from the expected Create, so a payload without a mode would fail
    // here.
    EXPECT_EQ(getEventData<SeadDockMode>(heard.payloads[0], "mode", List), Create);
    EXPECT_EQ(getEventData<std::string>(heard.payloads[0], "upgradeShipId", ""), "s");

    // Another ship's event changes nothing; one without "shipId" throws nothing.
    addShip("s", 1, object({{"holderFullness", 10}}));
    // The ship's data already says 10, so a label still at 11 shows that the event for another
    // ship was ignored.
    dispatch(235, {{"shipId", std::string("other")}});
    EXPECT_EQ(panel->getCargoLabel()->getString(), "Сидиана на корабле: 11/10");
    EXPECT_NO_THROW(dispatch(235, {}));
}

TEST_F(SeaDockPanelsTest, TheUpgradePageShowsAShipOrThePrompt) {
    addShip("s", 1);
    addShip("lost", 99); // a template the tables lack
    auto page = GUIUpgradeShipPage::upgradeShipPage(800, 900, false);
    // "gone" is not in the dock; "lost" is, but its template is missing. Both must show the prompt
    // and leave the top panel without a ship id.
    for (char const* id : {"gone", "lost"}) {
        page->setData(id);
        EXPECT_TRUE(page->getPrompt()->getIsVisible()) << id;
        EXPECT_FALSE(page->getContent()->getIsVisible()) << id;
        EXPECT_TRUE(page->getTopPanel()->getShipId().empty()) << id;
    }
    page->setData("s");
    EXPECT_FALSE(page->getPrompt()->getIsVisible());
    EXPECT_TRUE(page->getContent()->getIsVisible());
    EXPECT_EQ(page->getTopPanel()->getShipId(), "s");
    EXPECT_EQ(page->getEquipmentPanel()->getShipId(), "s");
    page->updateBack();
    EXPECT_FALSE(page->getBackground()->getIsVisible()) << "no picture yet";
    // Opened first so that close() has something to close. Closing drops the ship, so the page
    // goes back to the prompt.
    page->open();
    page->close();
    EXPECT_TRUE(page->getPrompt()->getIsVisible()) << "closing clears it";
    EXPECT_TRUE(page->getTopPanel()->getShipId().empty());
}

TEST_F(SeaDockPanelsTest, SummoningNeedsTheWholePrice) {
    addShip("s", 1, object({{"areaTplId", kSea}}));
    auto panel = GUIShipTopPanel::shipTopPanel(800);
    panel->setData("s");
    ASSERT_TRUE(panel->getSummonButton()->getIsVisible());
    // The price is 100: with 99 the push offers the bank, with 100 it sends the command at once,
    // without a question in between.
    state().money = 99;
    push(*panel, panel->getSummonButton().get());
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Призыв корабля");
    ASSERT_TRUE(button("Банк"));
    state().money = 100;
    push(*panel, panel->getSummonButton().get());
    auto const summons = commands("summonShip", 1);
    ASSERT_EQ(summons.size(), 1u);
    EXPECT_EQ(std::string(summons[0]["shipId"]), "s");
}

TEST_F(SeaDockPanelsTest, EquipmentCellsFollowTheKindAndTheShipsItems) {
    auto item = [](std::string const& id, int tpl, int slot) {
        return object(
            {{"id", id}, {"itemTplId", tpl}, {"slot", slot}, {"place", object({{"slots", 1}})}});
    };
    addShip("s", 1, object({{"items", object({{"i1", item("i1", 70, 1)}})}}));
    addShip("t", 2);
    auto panel = GUIShipEquipmentPanel::shipEquipmentPanel(800, false);
    // The raw pointers are used to the end of the test: the panel keeps its cells from ship to
    // ship and changes their contents and visibility.
    std::vector<HeroSlotCell*> cells;
    for (auto const& child : panel->getWidgets())
        if (auto* cell = dynamic_cast<HeroSlotCell*>(child.get())) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 2u) << "mask 8 has no slot record: no cell";
    // Key order: "hull" (2) before "mast" (1).
    EXPECT_EQ(cells[0]->getMask(), 2);
    EXPECT_EQ(cells[1]->getMask(), 1);

    panel->setData("t");
    EXPECT_FALSE(cells[0]->getIsVisible());
    EXPECT_FALSE(cells[1]->getIsVisible()) << "a kind with \"slotsMask\" 0 shows no cell";

    panel->setData("s");
    EXPECT_TRUE(cells[0]->getIsVisible());
    // The item in slot 1 appears in the cell of mask 1, the mast; the hull's cell is shown but
    // empty, which reads as template id 0.
    EXPECT_EQ(cells[0]->getItemTplId(), 0);
    EXPECT_EQ(cells[1]->getItemTplId(), 70);
    EXPECT_EQ(cells[1]->getPlace(), "slots");

    // An item put on another ship changes nothing here.
    addShip("s", 1,
            object({{"items", object({{"i1", item("i1", 70, 1)}, {"i2", item("i2", 71, 2)}})}}));
    // The new item is already in the ship's data, so the cell staying at 0 shows that the panel
    // goes by the event's ship id.
    dispatch(237, {{"shipId", std::string("t")}});
    EXPECT_EQ(cells[0]->getItemTplId(), 0);
    dispatch(237, {{"shipId", std::string("s")}});
    EXPECT_EQ(cells[0]->getItemTplId(), 71);
    // Taken off: the cell empties, keeping its place.
    addShip("s", 1);
    dispatch(238, {{"shipId", std::string("s")}});
    EXPECT_EQ(cells[0]->getItemTplId(), 0);
    EXPECT_EQ(cells[1]->getItemTplId(), 0);
    EXPECT_EQ(cells[1]->getPlace(), "slots");

    // Built with true, the panel gives up its cells' place on clearData(), while the one built
    // with false kept "slots" in its emptied cell.
    auto aboard = GUIShipEquipmentPanel::shipEquipmentPanel(800, true);
    aboard->setData("s");
    aboard->clearData();
    // The cast to a reference throws for a child of another type, which would fail the test.
    for (auto const& child : aboard->getWidgets())
        EXPECT_EQ(dynamic_cast<HeroSlotCell&>(*child).getPlace(), "")
            << "the flag empties the place";
}

TEST_F(SeaDockPanelsTest, StatisticsAndTheItemsGrid) {
    addShip("s", 1);
    auto stats = GUIStatsShipPage::statsShipPage(600, 800);
    stats->setData("gone");
    EXPECT_EQ(stats->getTitle()->getString(), "Корабль не выбран");
    EXPECT_FALSE(stats->getContent()->getIsVisible());
    stats->setData("s");
    EXPECT_EQ(stats->getTitle()->getString(), "Характеристики корабля");
    EXPECT_EQ(stats->getContent()->getWidgetCount(), 1);
    // Without items each skill's two numbers are the template's.
    auto const merged =
        StatsViewImmutable::mergeSkills(state().dock.getShipById("s")->getAgregatedSkills(),
                                        World::sharedInstance().getShipTplById(1)->get<"skills">(),
                                        state().dock.getShipById("s")->getAgregatedSkills());
    EXPECT_EQ(merged.at("maxDurability"), (std::vector<double>{40, 40}));

    // Without the tile's art the grid has no cells rather than a division by 0.
    auto bare = GUIBagShipPage::bagShipPage(600, 800);
    EXPECT_EQ(bare->getGrid()->getColumns(), 0);
    EXPECT_EQ(bare->getGrid()->getRows(), 0);
    EXPECT_NO_THROW(bare->setData("s"));

    // With a 64 × 64 tile: a clan member's ship equipment only.
    auto& frames = engine::SpriteFrameCache::shared();
    // The grid takes its columns and rows from the tile on construction, so the frame is
    // registered before the second page is made. The texture is borrowed from another sprite,
    // since the test needs only the 64 × 64 size.
    auto const cell = frames.spriteFrameByName("skinC.png");
    frames.addSpriteFrame(engine::SpriteFrame::create(cell->getTexture(), {0, 0, 64, 64}),
                          "static/data/gui/bagtile.png");
    // Only template 70 has a ship slot; 80 has none and is put in the bag to be filtered out.
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(
        object({{"70", object({{"id", 70}, {"slotId", 11}})}, {"80", object({{"id", 80}})}})));
    sea_test::SeaWorld::putInBag("b1", 70, 1);
    sea_test::SeaWorld::putInBag("b2", 80, 1);
    auto page = GUIBagShipPage::bagShipPage(640, 640);
    EXPECT_GT(page->getGrid()->getColumns(), 0);
    EXPECT_GT(page->getGrid()->getRows(), 0);
    page->setData("s");
    EXPECT_EQ(page->getGrid()->getTotalFillCells(), 1) << "only the template with a ship slot";
    // setData() with the same id fills the grid again, so the loss of the clan shows without
    // building a new page.
    state().clan = ClanVO();
    page->setData("s");
    EXPECT_EQ(page->getGrid()->getTotalFillCells(), 0) << "no clan, no ship items";
}

TEST_F(SeaDockPanelsTest, TheDockBusyPanelShowsWhileTheDockWorks) {
    auto panel = GUIDockBusyPanel::dockBusyPanel();
    EXPECT_FALSE(panel->getIsVisible());
    state().dock.setState(1); // constructing
    state().dock.setStateFinish(now + 120);
    // The dock is changed directly, so the event has to tell the panel to read it again.
    dispatch(233, {});
    EXPECT_TRUE(panel->getIsVisible());
    EXPECT_EQ(panel->getTimeLabel()->getString(),
              Utils::secondsToStr(int(state().dock.getRemainingTime()), true, 2));
    advance(121);
    panel->updateTimer(false);
    EXPECT_FALSE(panel->getIsVisible()) << "hidden once the time is up";
    // The finish time is put ahead again, so the missing dock, id 0, is what hides the panel this
    // time.
    state().dock.setId(0);
    state().dock.setStateFinish(now + 120);
    dispatch(232, {});
    EXPECT_FALSE(panel->getIsVisible()) << "no dock";
}

// Adds buff items to the dock: two item kinds, one offer in the global store and three templates
// present in the bag. Templates 62 to 65 each try a different condition, in turn level, stock,
// kind and buff group, so a failing check points at the rule that broke.
class ShipBuffsTest : public SeaDockPanelsTest {
protected:
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setItemKinds(
            AmfLongMap<ItemKind>(object({{"30", object({{"id", kSailKind}, {"title", "Паруса"}})},
                                         {"31", object({{"id", 31}, {"title", "Пушки"}})}})));
        // `extra` is laid over the common fields, so a buffGroupId of 9 replaces the usual group.
        // The default Amf is not an array and adds nothing.
        auto tpl = [](int id, int quality, int kind, Amf extra = Amf()) {
            Amf data = object({{"id", id},
                               {"kindId", kind},
                               {"quality", quality},
                               {"buffGroupId", kBuffGroup},
                               {"picture", "b.png"}});
            if (extra.isArray())
                for (auto const& [key, value] : extra) data[key] = value;
            return data;
        };
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"60", tpl(60, 2, kSailKind)},
            {"61", tpl(61, 1, kSailKind)},
            {"62", tpl(62, 1, kSailKind, object({{"level", 99}}))}, // offered, out of reach
            {"63", tpl(63, 1, kSailKind)},                          // no offer, none owned
            {"64", tpl(64, 1, 31)},
            {"65", tpl(65, 1, kSailKind, object({{"buffGroupId", 9}}))},
        })));
        // This id picks the store: the npcId 9 of the offer below has to match it for 62 to count
        // as offered.
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        world.setNpcItems(AmfLongMap<NpcItem>(
            object({{"5", object({{"id", 5}, {"npcId", 9}, {"itemTplId", 62}, {"price", 1}})}})));
        // Follows setNpcItems() both here and in TearDown(): it takes no argument and works on the
        // items already set.
        world.setNpcItemData();
        sea_test::SeaWorld::putInBag("b60", 60, 1);
        sea_test::SeaWorld::putInBag("b61", 61, 2);
        sea_test::SeaWorld::putInBag("b64", 64, 1);
    }
    // World outlives the test, so the offers and settings added here are emptied before the base
    // class tears down the rest.
    void TearDown() override {
        World::sharedInstance().setNpcItems({});
        World::sharedInstance().setNpcItemData();
        World::sharedInstance().setSettings(Settings());
        SeaDockPanelsTest::TearDown();
    }
    // Gives the template ids in display order. A child that is not an item cell makes the cast
    // throw instead of being passed over.
    static std::vector<int> cellTpls(GUIShipBuffsLine const& line) {
        std::vector<int> out;
        for (auto const& child : line.getRow()->getWidgets())
            out.push_back(dynamic_cast<GUIItemCell&>(*child).getItemTplId());
        return out;
    }
};

TEST_F(ShipBuffsTest, ALineListsByQualityAndTintsWhatCannotBeBought) {
    auto line = GUIShipBuffsLine::shipBuffsLine(600, kSailKind);
    EXPECT_EQ(line->getTitleLabel()->getString(), "Паруса");
    EXPECT_EQ(cellTpls(*line), (std::vector<int>{61, 62, 60}))
        << "quality 1 before 2, then by id; 63 neither offered nor owned";
    auto const& cells = line->getRow()->getWidgets();
    // The order is 61, 62, 60, so this is 62: offered, but with level 99 out of the player's
    // reach, hence the red tint.
    auto const& unbuyable = dynamic_cast<GUIItemCell&>(*cells[1]);
    ASSERT_TRUE(unbuyable.getOverlay());
    EXPECT_EQ(unbuyable.getOverlay()->getColor(), (engine::Color3B{255, 0, 0}));
    auto const& owned = dynamic_cast<GUIItemCell&>(*cells[0]);
    // An owned item may have no overlay, a hidden one or one in another colour; only a visible red
    // one is wrong.
    EXPECT_TRUE(!owned.getOverlay() || !owned.getOverlay()->getIsVisible() ||
                (owned.getOverlay()->getColor() != engine::Color3B{255, 0, 0}));
    // itemFits() looks at kind and group, not at stock: 63 fits although the line leaves it out
    // for being neither owned nor offered.
    EXPECT_TRUE(line->itemFits(63));
    EXPECT_FALSE(line->itemFits(64)) << "another kind";
    EXPECT_FALSE(line->itemFits(65)) << "another buff group";

    // The last 60 leaves the bag: its line rebuilds without it... and a
    // payload without "itemTplId" is read with a default.
    state().bag.getItems().erase("b60");
    dispatch(145, {{"itemTplId", 60}});
    // 61 stays because it is owned, 62 because it is offered.
    EXPECT_EQ(cellTpls(*line), (std::vector<int>{61, 62}));
    EXPECT_NO_THROW(dispatch(145, {}));
    // False both ways makes the two kinds equal for a sort. True both ways would break the strict
    // order that std::sort requires of its comparison.
    EXPECT_FALSE(shipBuffKindsSortFunc(1, 2));
    EXPECT_FALSE(shipBuffKindsSortFunc(2, 1));
}

TEST_F(ShipBuffsTest, TheWindowShowsTheCurrentShipsBuffsAndTheOffers) {
    // Opened first, so that the buffs window has something to close.
    gui->openModule("ammoPanel", {{"mode", GUIAmmoPanelModeRecommendShield}, {"part", 1}});
    drain();
    gui->openModule("shipBuffsWindow", {});
    drain();
    auto const& window = slots().shipBuffs;
    ASSERT_TRUE(window->isOpen());
    EXPECT_FALSE(slots().ammoPanel->isOpen()) << "the two close each other";
    EXPECT_FALSE(window->getActiveFrame()->getIsVisible()) << "aboard no ship";
    int lines = 0;
    // The cast gives null for a child that is not a line, which adds 0 to the count.
    for (auto const& child : window->getAvailablePanel()->getWidgets())
        lines += dynamic_cast<GUIShipBuffsLine*>(child.get()) != nullptr;
    EXPECT_EQ(lines, 2) << "the sails and the guns";
    // A buff on another ship still rebuilds the window's active part.
    EXPECT_NO_THROW(dispatch(242, {{"shipId", std::string("x")}, {"buffId", 1}}));
    EXPECT_TRUE(window->getBuffsPanel()->getShipId().empty());
    window->close();
    EXPECT_EQ(window->getAvailablePanel()->getWidgetCount(), 0);
}

TEST_F(ShipBuffsTest, ThePanelFollowsItsShipsBuffs) {
    addShip("s", 1,
            object({{"buffs",
                     dense({object({{"id", 7}, {"itemTplId", 61}, {"finishTime", now + 100}})})}}));
    auto panel = GUIShipBuffsPanel::shipBuffsPanel(600, 64);
    panel->setData("s");
    EXPECT_TRUE(panel->anyBuffs());
    dispatch(243, {{"shipId", std::string("other")}, {"buffId", 7}});
    EXPECT_TRUE(panel->anyBuffs()) << "another ship's buff";
    // The id is text where a number is expected, so it is not taken for buff 7.
    dispatch(243, {{"shipId", std::string("s")}, {"buffId", std::string("7")}});
    EXPECT_TRUE(panel->anyBuffs()) << "a mistyped id is none";
    // Event 243 takes the buff off the panel although the ship's record still holds it; event 242
    // then brings it back from that record, since its payload has only ids.
    dispatch(243, {{"shipId", std::string("s")}, {"buffId", 7}});
    EXPECT_FALSE(panel->anyBuffs());
    dispatch(242, {{"shipId", std::string("s")}, {"buffId", 7}});
    EXPECT_TRUE(panel->anyBuffs());
}

// The naming window through the main GUI's forwards: template 3 costs 50
// premium, template 4 costs 70 game money, renaming 20 premium.
class ShipRenameTest : public SeaDockPanelsTest {
protected:
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        setMoneyTypes();
        world.setSeaportSettings(SeaportSettings(seaport(object({{"shipRenamePrice", 20}}))));
        // Money type 2 is the premium kind, shown as REAL in the price, and type 1 the game money,
        // shown as MONEY.
        world.setShipTpls(AmfLongMap<ShipTpl>(
            object({{"3", object({{"id", 3}, {"moneyType", 2}, {"price", 50}})},
                    {"4", object({{"id", 4}, {"moneyType", 1}, {"price", 70}})}})));
        // The window belongs to the GUI's slots; this pointer only saves the tests the lookup. The
        // assertion is fatal, so no test body runs with a null one.
        window = slots().shipRenameWindow.get();
        ASSERT_TRUE(window);
    }
    // Types the name and taps the confirm button.
    void confirm(std::string const& name) {
        window->getNameField()->setString(name);
        push(*window, window->getConfirmButton().get());
    }
    GUIShipRenameWindow* window = nullptr;
};

TEST_F(ShipRenameTest, RenamingRefusesAnUnchangedNameThenSendsTheNewOne) {
    addShip("s", 1, object({{"title", "Ab"}}));
    // Exactly the renaming price, so money is no reason to refuse.
    state().real = 20;
    gui->showShipRenameWindow("s");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getModuleName(), "shipRenameWindow");
    EXPECT_EQ(window->getTitle(), "ПЕРЕИМЕНОВАТЬ КОРАБЛЬ"); // the window shows titles in capitals
    EXPECT_EQ(window->getNameField()->getString(), "Ab");
    EXPECT_EQ(buttonTitle(*window->getConfirmButton()), "Переименовать");
    EXPECT_EQ(window->getPriceText()->getText(), "Стоимость переименовывания: {REAL 20}");
    // The unchanged name and the empty one get the same refusal, and the window stays open so that
    // another name can be typed.
    for (std::string const& name : {std::string("Ab"), std::string()}) {
        confirm(name);
        EXPECT_TRUE(window->isOpen());
        ASSERT_FALSE(screen->alerts.empty());
        EXPECT_EQ(screen->alerts.back().title, "Переименование корабля");
        EXPECT_EQ(screen->alerts.back().text, "Введите новое имя");
    }
    confirm("Abcd");
    EXPECT_FALSE(window->isOpen());
    auto const renames = commands("renameShip", 1);
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(std::string(renames[0]["shipId"]), "s");
    EXPECT_EQ(std::string(renames[0]["title"]), "Abcd");
}

TEST_F(ShipRenameTest, NamingANewShipChecksTheLengthThenTheMoney) {
    // Three letters are too few even with the money there. 49 premium do not meet a price of 50
    // whatever the game money, and 69 game money do not meet 70 despite 100 premium, so one kind
    // does not stand in for the other. Exact amounts pass, and the blanks around "ab" count
    // towards the length.
    struct Case {
        int tplId;
        std::string price;
        int real, money;
        std::string name, refusal; // empty: sent
    } const cases[] = {
        {3, "{REAL 50}", 50, 0, "Abc", "Имя корабля должно быть более 3 символов"},
        {3, "{REAL 50}", 49, 100, "Абвг", "Недостаточно денег"},
        {3, "{REAL 50}", 50, 0, "Абвг", ""}, // premium money equal to the price
        {4, "{MONEY 70}", 100, 69, "Abcd", "Недостаточно денег"},
        {4, "{MONEY 70}", 0, 70, " ab ", ""}, // sent as typed
    };
    std::size_t sent = 0;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name + " " + c.price);
        state().real = c.real;
        state().money = c.money;
        gui->showShipBuildWindow(c.tplId);
        ASSERT_TRUE(window->isOpen());
        EXPECT_EQ(window->getTitle(), "НАЗВАТЬ КОРАБЛЬ");
        EXPECT_EQ(window->getNameField()->getString(), "");
        EXPECT_EQ(buttonTitle(*window->getConfirmButton()), "Построить");
        EXPECT_EQ(window->getPriceText()->getText(), "Стоимость постройки: " + c.price);
        // Alerts pile up over the cases, so a refusal is checked as exactly one more than before.
        std::size_t const alerts = screen->alerts.size();
        confirm(c.name);
        if (c.refusal.empty()) {
            EXPECT_FALSE(window->isOpen());
            // The peer's list grows too, so the expected count rises with each command: 1 after
            // the third case, 2 after the fifth.
            auto const builds = commands("startShipBuilding", ++sent);
            ASSERT_EQ(builds.size(), sent);
            EXPECT_EQ(int(builds.back()["shipTplId"]), c.tplId);
            EXPECT_EQ(std::string(builds.back()["title"]), c.name);
        } else {
            EXPECT_TRUE(window->isOpen());
            ASSERT_EQ(screen->alerts.size(), alerts + 1);
            EXPECT_EQ(screen->alerts.back().title, "Название корабля");
            EXPECT_EQ(screen->alerts.back().text, c.refusal);
            // A refusal keeps the typed name, so the player can correct it.
            EXPECT_EQ(window->getNameField()->getString(), c.name);
        }
    }
    window->close();
}

TEST_F(ShipRenameTest, CancelClosesAndReopeningShowsTheShipsNameAgain) {
    addShip("s", 1, object({{"title", "Морская"}}));
    gui->showShipRenameWindow("s");
    // Typed but not confirmed: reopening must read the title from the ship again, and no command
    // may have gone out.
    window->getNameField()->setString("Другое");
    push(*window, window->getCancelButton().get());
    EXPECT_FALSE(window->isOpen());
    gui->showShipRenameWindow("s");
    EXPECT_EQ(window->getNameField()->getString(), "Морская");
    window->close();
    EXPECT_TRUE(network_test::commandsNamed(peer, "renameShip").empty());
}

} // namespace seadock_test
