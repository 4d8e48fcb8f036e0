// The chest window against a main GUI and a game peer on loopback: its two
// modes, the bag side's tabs and weight, the room's four states with their
// purchases, the expired-rent alert and the one-day reminders.
#include "gui/treasury/TreasuryTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISeparator.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/treasury/GUIChest.h"
#include "gui/windows/treasury/GUIChestBag.h"
#include "gui/windows/treasury/GUIChestPanel.h"

#include "modules/notifications/InfoCards.h"
#include "modules/notifications/MainScreenCards.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

namespace treasurytest {
namespace {

// These are house ids, and the rooms' chests are named after them: items for kAlways are placed in
// "room4", those for kExpired in "room5".
constexpr int kOffer = 1, kRented = 2, kBought = 3, kAlways = 4, kExpired = 5;
constexpr int kLink = 40;

class ChestWindowTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so without
        // this check the setup would go on without its base.
        if (IsSkipped() || HasFatalFailure()) return;
        // The terms the tests count with: 7 × 86400 seconds of rent read as 7 days, the rent costs
        // 500 of money type 1, the purchase 300, and the chest size 30 is what a bought room's own
        // size is added to.
        auto room = [](int id, char const* title, bool always = false) {
            return object({{"id", id}, {"title", title}, {"chest", "room" + std::to_string(id)},
                           {"chestSize", 30}, {"rentPeriod", 7 * 86400}, {"rentPrice", 500},
                           {"rentMoneyType", 1}, {"buyPrice", 300}, {"availableAlways", always},
                           {"linkShownInBoughtRoom", kLink}});
        };
        setHouses({room(kOffer, "Комната 1"), room(kRented, "Комната 2"),
                   room(kBought, "Комната 3"), room(kAlways, "Склад", true),
                   room(kExpired, "Комната 5"), room(6, "Комната 6"), room(7, "Комната 7")});
        // Only three rooms get a record of the player's. Room 1 has none and is therefore on
        // offer, the storage needs none, and 6 and 7 wait for the reminder test. The 5400 seconds
        // are the 1 h 30 min of the expected caption.
        setRoom(kRented, object({{"rent", kNow + 5400}}));
        setRoom(kBought, object({{"bought", 1}, {"size", 5}}));
        setRoom(kExpired, object({{"rent", kNow - 10}}));
        World::sharedInstance().setAndReInitAreaLinks(AmfLongMap<AreaLink>(object({{
            std::to_string(kLink),
            object({{"id", kLink}, {"cost", 250}, {"areaObjBtnTitle", "Перейти"},
                    {"areObjAlt", "В подвал"}})}})));
        // The link has to be listed with the player as well as in the world; once this list is
        // empty, the bought room no longer shows its button.
        World::sharedInstance().user().getImpl().areaLinks[kLink] = kLink;
    }
    GUIChest& chest() { return *slots().chest; }
    // Valid only after a known house was opened: for an unknown id the window has no panel and
    // this would dereference null.
    GUIChestPanel& panel() { return *chest().getChestPanel(); }
    // Draining lets the opening finish before the caller looks at the window. It may be called on
    // an open window, which then changes over to the new house and mode; most tests here rely on
    // that.
    void open(int houseId, bool viewOnly) {
        chest().openWithData(houseId, viewOnly);
        drain();
    }
    // Taps the first cell of a side's grid.
    template <class Side> void tapFirstCell(Side& side) {
        // Serves the bag and the storage alike, as both have a grid in their view and take the tap
        // in onWidgetAction. The tap is handed over directly, with the cell as its sender.
        GUIItemCell* cell = side.getView().cells->getItemByIndex(0);
        ASSERT_TRUE(cell);
        side.onWidgetAction(cell, GUIItemCell::kEventTag, EvtWidgetPush, {});
    }
    // A widget event carries its number as a float, so a tab id such as 20 is converted here and
    // arrives exact.
    static WidgetParam param(int value) {
        WidgetParam p;
        p.value = float(value);
        return p;
    }
};

TEST_F(ChestWindowTest, WithTheBagAndViewOnly) {
    core::Amf table = object({});
    // The last argument is the number of items, not a stack size: two separate items go into
    // room4, which is why the panel counts 2 further down.
    addItems(table, "s", 1, "room4", 2);
    addItems(table, "b", 2, "bag", 1);
    setBag(table);
    open(kAlways, false);
    ASSERT_TRUE(chest().isOpen());
    EXPECT_EQ(chest().getType(), GUIWindow2::Big);
    EXPECT_EQ(chest().getSuperTitleText(), "Склад");
    ASSERT_TRUE(chest().getBag() && chest().getSeparator() && chest().getChestPanel());
    // Left to right: bag, separator, storage.
    EXPECT_LE(chest().getBag()->getX() + chest().getBag()->getWidth(),
              chest().getSeparator()->getX());
    EXPECT_LE(chest().getSeparator()->getX() + chest().getSeparator()->getWidth(), panel().getX());
    // Remembered before the window is opened again, as the narrower view-only width is compared
    // with it.
    int const fullWidth = chest().getWidth();
    EXPECT_GT(chest().getBag()->getView().cells->getColumns(), 0) << "64 px cells fit";
    tapFirstCell(*chest().getBag());
    ASSERT_FALSE(gui->getOpenedItemInfos().empty());
    // The item info gets the house id 4 here and 0 in view-only mode; the place of the item is
    // passed on in both.
    EXPECT_EQ(getEventData<int>(gui->getOpenedItemInfos().back(), "houseId", -1), kAlways);
    EXPECT_EQ(getEventData<std::string>(gui->getOpenedItemInfos().back(), "place", ""), "bag");

    open(kAlways, true);
    EXPECT_FALSE(chest().getBag());
    ASSERT_TRUE(chest().getSeparator() && chest().getChestPanel());
    EXPECT_LE(chest().getSeparator()->getX() + chest().getSeparator()->getWidth(), panel().getX());
    EXPECT_LT(chest().getWidth(), fullWidth) << "narrowed to the storage";
    EXPECT_EQ(panel().getItemsCount(), 2);
    tapFirstCell(panel());
    EXPECT_EQ(getEventData<int>(gui->getOpenedItemInfos().back(), "houseId", -1), 0)
        << "view only offers no moves";
    EXPECT_EQ(getEventData<std::string>(gui->getOpenedItemInfos().back(), "place", ""), "room4");

    // No house has the id 99. The window still opens, under its general title and without either
    // side, instead of keeping the storage shown before.
    open(99, false);
    EXPECT_TRUE(chest().isOpen());
    EXPECT_EQ(chest().getSuperTitleText(), "Сундук");
    EXPECT_FALSE(chest().getBag() || chest().getChestPanel() || chest().getSeparator());
}

TEST_F(ChestWindowTest, AMissingTileGivesNoCells) {
    // The tile can be held in both caches, so it is taken out of both. If getTexture still finds
    // it afterwards, the test has no missing tile to work with and is skipped.
    engine::TextureCache::shared().removeTextureForKey(kTile);
    engine::SpriteFrameCache::shared().removeSpriteFrameByName(kTile);
    if (Image::getTexture(kTile)) GTEST_SKIP() << "the tile cannot be taken away here";
    core::Amf table = object({});
    addItems(table, "s", 1, "room4", 2);
    addItems(table, "b", 1, "bag", 2);
    setBag(table);
    open(kAlways, false);
    // Both sides do have items, yet without the tile columns, rows and filled cells must all come
    // out as 0. The page has to be 0 as well, and closing in that state is part of the test.
    for (GUIItemCells const* cells :
         {chest().getBag()->getView().cells.get(), panel().getView().cells.get()}) {
        EXPECT_EQ(cells->getColumns(), 0);
        EXPECT_EQ(cells->getRows(), 0);
        EXPECT_EQ(cells->getTotalFillCells(), 0);
    }
    EXPECT_EQ(chest().getBag()->getPage(), 0);
    chest().close();
}

TEST_F(ChestWindowTest, TheWorldMapOpensItViewOnly) {
    // Nothing but this event opens the window here. The room on offer is a telling choice, since
    // with the bag it would show its buy button.
    schedule(387, {{"houseId", kOffer}});
    EXPECT_TRUE(chest().isOpen());
    EXPECT_TRUE(chest().isViewOnly());
    EXPECT_FALSE(chest().getBag());
    EXPECT_FALSE(panel().getBuyButton()->getIsVisible());
}

TEST_F(ChestWindowTest, WeightTurnsRedPastTheBagSize) {
    World::sharedInstance().user().setSkills(AmfMap<double>(object({{"bagSize", 30}})));
    struct Case {
        int count;
        std::string text;
    };
    // The limit itself still counts as fitting: 30/30 stays plain and red begins at 31. The two
    // items of template 3 would make it 32 and 33 if they had a weight.
    for (Case const& c : {Case{30, "<b>Вес: 30/30</b>"},
                          Case{31, "<b>Вес: {sys 31/30, 0xFF0000}</b>"}}) {
        core::Amf table = object({});
        addItems(table, "b", 1, "bag", c.count);
        addItems(table, "w", 3, "bag", 2); // weightless: not counted
        setBag(table);
        open(kAlways, false);
        EXPECT_EQ(chest().getBag()->getWeightText()->getText(), c.text) << c.count;
    }
}

TEST_F(ChestWindowTest, ATypeTabGoesWithItsLastItem) {
    core::Amf table = object({});
    addItems(table, "sword", 1, "bag", 2);
    addItems(table, "potion", 2, "bag", 1);
    setBag(table);
    open(kAlways, false);
    GUIChestBag& bag = *chest().getBag();
    EXPECT_EQ(bag.getChestItemsCount(-1), 3);
    EXPECT_EQ(bag.getChestItemsCount(20), 1);
    // Tab -1 stands for all items. The other tabs follow the kinds present: the two swords bring
    // tab 10, the potion tab 20.
    std::vector<int> ids;
    for (auto const& tab : bag.getView().tabs->getTabs()) ids.push_back(tab->getId());
    EXPECT_EQ(ids, (std::vector<int>{-1, 10, 20}));
    bag.onWidgetAction(bag.getView().tabs.get(), Gui::Treasury::kTabsTag,
                       Gui::Treasury::kTabSelected, param(20));
    EXPECT_EQ(bag.getFilter(), 20);
    EXPECT_EQ(bag.getView().cells->getItems().size(), 1u);

    // The item leaves the data first and the event follows, because the bag counts what the world
    // holds when the event reaches it. In the other order the potion would still be found and its
    // tab would stay.
    World::sharedInstance().user().getBag().getItems().erase("potion0");
    schedule(145, {{"itemId", std::string("potion0")}});
    EXPECT_EQ(bag.getFilter(), -1) << "the grid falls back to all items";
    EXPECT_FALSE(bag.getView().tabs->getTabById(20));
    EXPECT_EQ(bag.getView().cells->getItems().size(), 2u);
}

TEST_F(ChestWindowTest, FourRoomStates) {
    struct Case {
        int house;
        std::string title;
        bool buy, link, rent, gridEnabled;
    };
    for (Case const& c : {
             Case{kOffer, "Выкупить 50 ячеек навсегда или арендовать 25 ячеек на 7 д. ?", true,
                  false, true, false},
             Case{kRented, "Аренда заканчивается через 1 ч. 30 мин.", true, false, false, true},
             Case{kBought, "Комната выкуплена", false, true, false, true},
             Case{kAlways, "Склад", false, false, false, true},
         }) {
        // Every room is opened twice: with the bag, where its state decides on the three buttons,
        // and then view only, where the same title must stand without any of them.
        open(c.house, false);
        EXPECT_EQ(panel().getTitle(), c.title) << c.house;
        EXPECT_EQ(panel().getBuyButton()->getIsVisible(), c.buy) << c.house;
        EXPECT_EQ(panel().getLinkButton()->getIsVisible(), c.link) << c.house;
        EXPECT_EQ(panel().getRentButton()->getIsVisible(), c.rent) << c.house;
        // The grid is disabled only for the room on offer, which the player neither rents nor
        // owns. The view-only pass does not look at the grid.
        EXPECT_EQ(panel().getView().cells->getIsEnabled(), c.gridEnabled) << c.house;
        open(c.house, true);
        EXPECT_EQ(panel().getTitle(), c.title) << "view only keeps the state: " << c.house;
        EXPECT_FALSE(panel().getBuyButton()->getIsVisible() ||
                     panel().getLinkButton()->getIsVisible() ||
                     panel().getRentButton()->getIsVisible())
            << c.house;
    }
    open(kBought, false);
    // The 35 is the chest size 30 plus the size 5 in the player's record of the room.
    EXPECT_EQ(panel().getOccupiedText()->getText(), "<b>Занято: 0/35</b>");
}

TEST_F(ChestWindowTest, RentAndBuySendExactlyTheirCommand) {
    // One short of each price: 499 game money against the rent of 500, 299 real against the
    // purchase at 300. The exact sums further down must then pass.
    setPurse(499, 299);
    open(kOffer, false);
    panel().onWidgetAction(panel().getRentButton().get(), 0, EvtWidgetPush, {});
    panel().onWidgetAction(panel().getBuyButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 2u);
    // Both refusals have the same title, so only the texts tell rent and purchase apart.
    EXPECT_EQ(alertTitles(), (std::vector<std::string>{"Аренда комнаты", "Аренда комнаты"}));
    EXPECT_EQ(texts()[0], "Недостаточно денег для аренды комнаты. Воспользуйтесь банком для "
                          "пополнения своего счета.");
    EXPECT_EQ(texts()[1], "Недостаточно денег для выкупа комнаты. Воспользуйтесь банком для "
                          "пополнения своего счета.");
    EXPECT_TRUE(panel().getRentButton()->getIsEnabled()) << "a refused push keeps the button";

    // The rent is paid in game money (type 1), the purchase always in real.
    setPurse(500, 300);
    panel().onWidgetAction(panel().getRentButton().get(), 0, EvtWidgetPush, {});
    // An accepted push disables the button, so the same rent cannot be sent by a second push while
    // the answer is out.
    EXPECT_FALSE(panel().getRentButton()->getIsEnabled());
    auto rent = await("rentHouse");
    ASSERT_EQ(rent.size(), 1u);
    EXPECT_EQ(static_cast<int>(rent[0]["id"]), kOffer);
    EXPECT_FALSE(rent[0].isset("buy"));
    panel().onWidgetAction(panel().getBuyButton().get(), 0, EvtWidgetPush, {});
    // The list includes the rent sent before, so two commands are awaited and the new one is at
    // index 1. Both have the same name; the "buy" field alone marks the purchase.
    rent = await("rentHouse", 2);
    ASSERT_EQ(rent.size(), 2u);
    EXPECT_EQ(static_cast<int>(rent[1]["id"]), kOffer);
    EXPECT_TRUE(static_cast<bool>(rent[1]["buy"]));
    EXPECT_EQ(screen->alerts.size(), 2u);
}

TEST_F(ChestWindowTest, TheBoughtRoomsLinkIsPaidInReal) {
    open(kBought, false);
    GUIFrameButton& link = *panel().getLinkButton();
    ASSERT_TRUE(link.getIsVisible());
    // The link costs 250. With 249 real the push is refused although there is plenty of game
    // money, and 250 real with no game money at all is enough.
    setPurse(100000, 249);
    panel().onWidgetAction(&link, 0, EvtWidgetPush, {});
    EXPECT_EQ(texts(), std::vector<std::string>{"Недостаточно денег для выкупа комнаты. "
                                                "Воспользуйтесь банком для пополнения своего "
                                                "счета."});
    EXPECT_TRUE(link.getIsEnabled());
    setPurse(0, 250);
    panel().onWidgetAction(&link, 0, EvtWidgetPush, {});
    EXPECT_FALSE(link.getIsEnabled()) << "the location carries the link out";
    EXPECT_EQ(screen->alerts.size(), 1u);

    // The room is opened again because the test looks at what an opening decides about the button,
    // not at a panel already standing.
    World::sharedInstance().user().getImpl().areaLinks.clear();
    open(kBought, false);
    EXPECT_FALSE(panel().getLinkButton()->getIsVisible()) << "a link not open to the player";
}

TEST_F(ChestWindowTest, AnExpiredRoomWithItemsAlertsOnce) {
    core::Amf table = object({});
    addItems(table, "s", 1, "room5", 1);
    setBag(table);
    open(kExpired, false);
    // The rent ended 10 seconds ago; the difference of -10 is shown as 0 and not as a negative
    // time.
    EXPECT_EQ(panel().getTitle(), "Аренда заканчивается через 0 сек") << "past rent: zero";
    EXPECT_TRUE(panel().getBuyButton()->getIsVisible());
    EXPECT_FALSE(panel().getRentButton()->getIsVisible());
    ASSERT_EQ(alertTitles(), std::vector<std::string>{"Срок аренды истек"});
    EXPECT_EQ(texts()[0],
              "Продлите срок аренды, чтобы получить возможность забрать предметы из хранилища");
    // The panel goes on updating while the rent stays expired, so a few frames show that the alert
    // is not raised again by each of them.
    frames(3);
    EXPECT_EQ(screen->alerts.size(), 1u);
    open(kOffer, false);
    EXPECT_EQ(screen->alerts.size(), 1u) << "an empty room raises nothing";
}

TEST_F(ChestWindowTest, CountdownSkipsAnUnchangedTitle) {
    open(kRented, false);
    int const built = panel().getTitleRebuilds();
    // A full second passes for the panel but the server time stands still, so the text would come
    // out the same and must not be built again.
    panel().clientUpdate(1.0f);
    EXPECT_EQ(panel().getTitleRebuilds(), built) << "the same minute: not rebuilt";
    setServerTime(kNow + 60);
    // Half a second is not enough, though the title is out of date by now. The second half
    // completes the second, and 5400 - 60 = 5340 seconds read as 1 h 29 min.
    panel().clientUpdate(0.5f);
    EXPECT_EQ(panel().getTitleRebuilds(), built) << "at most once a second";
    panel().clientUpdate(0.5f);
    EXPECT_EQ(panel().getTitle(), "Аренда заканчивается через 1 ч. 29 мин.");
}

TEST_F(ChestWindowTest, RoomsUnderADayGiveOneCardAFrame) {
    int cards = 0;
    // The installed makers are copied and only one is replaced, so the other cards keep theirs.
    // The replacement counts its calls and returns no card.
    ToastCardsPort::Makers makers = ToastCardsPort::makers();
    makers.houseRentFinished = [&cards]() -> ToastCardsPort::Card {
        ++cards;
        return nullptr;
    };
    ToastCardsPort::install(makers);
    // Rooms 6 and 7 have 100 and 200 seconds left, well under a day, while room 2 gets two days
    // and must stay silent.
    setRoom(6, object({{"rent", kNow + 100}}));
    setRoom(7, object({{"rent", kNow + 200}}));
    setRoom(kRented, object({{"rent", kNow + 2 * 86400}}));
    World::sharedInstance().user().getImpl().myHouses = {6, 7, kRented};
    open(kAlways, false);
    std::vector<int> perFrame;
    // The steps are far shorter than a second, which shows that the reminders go by frames and not
    // by the countdown's one-second rhythm.
    for (int i = 0; i < 3; ++i) {
        panel().clientUpdate(0.01f);
        perFrame.push_back(cards);
    }
    // One card in the first frame, one in the second, none in the third. A house leaves the
    // player's list with its reminder, which keeps it from being reminded again; only room 2
    // remains.
    EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(World::sharedInstance().user().getMyHouses(), std::set<int>{kRented});

    // Puts the real makers back, which also drops the lambda that refers to the local `cards`
    // before that variable goes out of scope. The card made next is therefore the real one.
    Modules::Notifications::installToastCards();
    auto card = ToastCardsPort::make(&ToastCardsPort::Makers::houseRentFinished);
    ASSERT_TRUE(dynamic_cast<Modules::Notifications::HouseRentFinished::ItemFrame*>(card.get()));
}

TEST_F(ChestWindowTest, TheGoalHighlightsThePurchase) {
    // The goal is set before any room is open, so the window has to keep it and apply it to the
    // panel that the opening builds.
    slots().chest->setGoalHilight(TargetObjectVO());
    open(kOffer, false);
    EXPECT_TRUE(panel().getBuyButton()->getAnimHilight());
    chest().removeGoalHilight();
    EXPECT_FALSE(panel().getRentButton()->getAnimHilight());
    chest().addTextToSuperTitle("2/3");
    EXPECT_EQ(chest().getSuperTitleText(), "Комната 1 (2/3)");
}

} // namespace
} // namespace treasurytest
