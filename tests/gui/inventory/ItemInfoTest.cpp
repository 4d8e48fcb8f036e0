// The item information window without a server: which buttons an item gets
// and in which colours, the modes, the amount chooser, the charge bar, the
// move frame, the countdown, the refresh on item events and the refusals
// that send nothing.
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/GUIMoveItem.h"
#include "network/game/MorvikServer.h"
#include "templates/House.h"
#include "templates/Settings.h"

namespace {

using namespace inventorytest;

// Puts one window into the GUI and its itemInfo slot, without entering a server. Tests open it
// with event parameters, press by action id, and read the result back from the buttons, labels and
// alerts.
class ItemInfoTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        makeGui(1200, 900);
        window = GUIItemInfo::itemInfo();
        gui->addWidget(window);
        // Openings through gui->openItemInfo go to the window in this slot, which is how the tests
        // can inspect the same object they opened.
        slots().itemInfo = window;
    }
    void TearDown() override {
        // The fixture's handle goes first, so the window is not kept alive by it while the base
        // class takes the GUI down.
        window.reset();
        InventoryTest::TearDown();
    }
    void open(EventData params) { gui->openItemInfo(params); }
    // Shown buttons as "name/actionId/colour" (G, Y, R).
    std::vector<std::string> buttons() const {
        std::vector<std::string> out;
        // The colour's enum value indexes "GYR": 0 is G, 1 is Y, 2 is R. A red sale button reads
        // "item_sell/-82/R". Reordering the enum or adding a colour means changing this string
        // too.
        for (auto const& b : window->getShownButtons())
            out.push_back(b.name + "/" + std::to_string(b.actionId) + "/" +
                          "GYR"[static_cast<int>(b.color)]);
        return out;
    }
    // Sends the action with the window as sender, past the button widgets, so it works whether or
    // not such a button is shown.
    void press(int actionId) { window->onWidgetAction(window.get(), actionId, EvtWidgetPush, {}); }
    // Returns a copy and dereferences the lookup unchecked, so setBag must have put this id into
    // the bag before.
    static ItemData bagItem(std::string const& id) {
        return *World::sharedInstance().user().getBag().getItem(id);
    }
    // Texts of the info frame's rows and notices, top to bottom.
    std::vector<std::string> infoTexts() const {
        std::vector<std::string> out;
        // A std::function, because the lambda has to call itself. The two tests are separate, so a
        // label adds its text and a frame is searched down to any depth.
        std::function<void(GUIWidget const&)> walk = [&](GUIWidget const& w) {
            if (auto const* label = dynamic_cast<GUILabel const*>(&w))
                out.push_back(label->getString());
            if (auto const* frame = dynamic_cast<GUIFrame const*>(&w))
                for (auto const& child : frame->getWidgets()) walk(*child);
        };
        walk(*window->getInfoFrame());
        return out;
    }

    std::shared_ptr<GUIItemInfo> window;
};

// Two of the template's flags, "toBelt" and "morok", compete for one button place; "price" adds
// the sale. The stack of 4 matters later, when the sale mode offers to take all.
TEST_F(ItemInfoTest, BagItemButtonsPutOneGreenFirstAndOneRedLast) {
    setTemplates({object({{"id", 7},
                          {"picture", kIcon},
                          {"price", 10},
                          {"toBelt", true},
                          {"morok", true},
                          {"canDestruct", true}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 4}})}})});
    open({{"place", std::string("bag")}, {"itemTplId", 7}, {"itemData", bagItem("a1")}});
    ASSERT_TRUE(window->isOpen());
    auto shown = buttons();
    // front and back need a list that is not empty, hence the fatal check.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "item_tomorok/-69/G") << "the later of the shared key wins";
    EXPECT_EQ(shown.back(), "item_sell/-82/R");
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](std::string const& s) { return s.back() == 'G'; }),
              1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "item_tobelt/-25/G"), 0);

    // The goal "drop" lights the red sale button and nothing else.
    TargetObjectVO goal;
    goal.setAction("drop");
    goal.setIds({7});
    window->setGoalHilight(goal, true);
    // Highlighting lives on the button widgets and not in the getShownButtons list, so the frame's
    // children are walked. Comparing both sides as booleans demands that -82 is lit and that the
    // other buttons are dark.
    for (auto const& widget : window->getButtonFrame()->getWidgets())
        if (auto* b = dynamic_cast<GUIFrameButton*>(widget.get())) {
            EXPECT_EQ(b->getAnimHilight(), b->getEvent() == -82) << b->getModuleName();
        }

    // Changing the mode rebuilds the buttons. The counter is read before that, to show that the
    // new ones take higher ids instead of starting over.
    int const before = window->getNextButtonId();
    press(-82);
    EXPECT_EQ(window->getState(), GUIItemInfoState::Sell);
    // Compares the full list, so order, ids and colours all count. The name "item_sell" occurs in
    // both modes, but with -82 it opens the sale and with -83 it carries it out.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"item_dust/-111/G", "item_all/-84/Y",
                                                   "item_cancel/-85/Y", "item_sell/-83/R"}));
    EXPECT_GT(window->getNextButtonId(), before) << "never reset";
    // The template has no title, so the prefix stands alone with its trailing space.
    EXPECT_EQ(window->getTitle(), "ПРОДАЖА: ") << "the window shows titles in capitals";

    press(-85);
    EXPECT_EQ(window->getState(), GUIItemInfoState::Info) << "cancel outside a store";
}

// State 1 enters the sale directly. The bag holds one piece, so there is no "item_all" button, the
// maximum is 1 and neither arrow has anywhere to go.
TEST_F(ItemInfoTest, SellModeOfASinglePieceHasNoAllButton) {
    setTemplates({object({{"id", 7}, {"title", "Меч"}, {"price", 10}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 1}})}})});
    open({{"place", std::string("bag")},
          {"itemTplId", 7},
          {"itemData", bagItem("a1")},
          {"state", 1}});
    EXPECT_EQ(buttons(), (std::vector<std::string>{"item_cancel/-85/Y", "item_sell/-83/R"}));
    EXPECT_EQ(window->getTitle(), "ПРОДАЖА: МЕЧ");
    EXPECT_TRUE(window->getItemCount()->isOpen());
    EXPECT_EQ(window->getItemCount()->getMaxAmount(), 1);
    EXPECT_FALSE(window->getItemCount()->getLessButton()->getIsEnabled());
    EXPECT_FALSE(window->getItemCount()->getMoreButton()->getIsEnabled());
}

TEST_F(ItemInfoTest, UnknownTemplateOrEmptyPlaceShowsNoButtons) {
    setTemplates({object({{"id", 7}, {"price", 10}})});
    // The two ways to end up without buttons: a known template in "emptyPlace", and a real place
    // with template 99, which was not set.
    for (auto const& [place, tplId] :
         std::vector<std::pair<std::string, int>>{{"emptyPlace", 7}, {"bag", 99}}) {
        open({{"place", place}, {"itemTplId", tplId}});
        EXPECT_TRUE(buttons().empty()) << place;
        EXPECT_FALSE(window->getButtonFrame()->isOpen()) << place;
    }
}

TEST_F(ItemInfoTest, AmountChooserBoundsAndTotals) {
    auto count = GUIItemCount::itemCount(300);
    // A max of 0 means no upper bound, and the amount does not fall below 1. So max 5 with start 7
    // gives 5, max 0 with start 9 stays 9, and a start of -3 becomes 1.
    struct Case {
        int max, start, expected;
    } const cases[] = {{5, 7, 5}, {0, 0, 1}, {0, -3, 1}, {0, 9, 9}, {1, 4, 1}};
    for (auto const& c : cases) {
        // One chooser serves all the cases, so each call must also replace what the previous case
        // left in the amount and the input field.
        count->initItemCount(false, 0, false, 0, c.max, c.start, false, 0);
        EXPECT_EQ(count->getAmount(), c.expected) << c.max << " " << c.start;
        EXPECT_EQ(count->getInput()->getValue(), std::to_string(c.expected));
    }
    int const game = World::sharedInstance().getEnum("moneyType", "game");
    // A price of 0 still shows a total of 1.
    count->initItemCount(false, 0, false, game == 0 ? 1 : game, 0, 1, false, 0);
    EXPECT_EQ(count->getShownTotal(), 1);
    // Large stacks do not wrap.
    count->initItemCount(false, 2000000000, false, 1, 0, 3, false, 0);
    // 2,000,000,000 times 3 is 6,000,000,000, beyond the 2,147,483,647 a signed 32-bit number can
    // hold. The product therefore has to be formed in 64 bits.
    EXPECT_EQ(count->getShownTotal(), 6000000000LL);

    // Arrows step within the bounds; the pad is not bounded by the maximum.
    count->initItemCount(false, 0, false, 0, 2, 1, false, 0);
    // Starting at 1 with a maximum of 2, the first push gives 2 and the second changes nothing.
    count->onWidgetAction(count->getMoreButton().get(), GUIItemCount::kMore, EvtWidgetPush, {});
    count->onWidgetAction(count->getMoreButton().get(), GUIItemCount::kMore, EvtWidgetPush, {});
    EXPECT_EQ(count->getAmount(), 2);
    // Pushing the input field makes the chooser listen for the pad's events; results are taken
    // from here until EvtNumpadEnd.
    count->onWidgetAction(count->getInput().get(), GUIItemCount::kInput, EvtWidgetPush, {});
    Model::sharedInstance()->dispatchEvent(EvtNumpadResult, {{"value", 0}});
    EXPECT_EQ(count->getAmount(), 1) << "a pad value of 0 gives 1";
    // 7 is above the maximum of 2 and is still accepted; the pad keeps the lower bound alone.
    Model::sharedInstance()->dispatchEvent(EvtNumpadResult, {{"value", 7}});
    EXPECT_EQ(count->getAmount(), 7);
    Model::sharedInstance()->dispatchEvent(EvtNumpadEnd, {});
    // Sent after the end event, so the 3 must be ignored and the amount stays at 7.
    Model::sharedInstance()->dispatchEvent(EvtNumpadResult, {{"value", 3}});
    EXPECT_EQ(count->getAmount(), 7) << "no longer listening";
}

TEST_F(ItemInfoTest, ChargeBarAndItsText) {
    setTemplates({object({{"id", 7}, {"maxCharge", 7}})});
    setBag(
        {object({{"id", "a1"}, {"itemTplId", 7}, {"charge", 3}, {"place", object({{"bag", 1}})}})});
    open({{"place", std::string("bag")}, {"itemTplId", 7}, {"itemData", bagItem("a1")}});
    auto const& charge = window->getChargeFrame();
    ASSERT_TRUE(charge->isOpen());
    // Child 0 holds the bars and child 1 the text. The count is fatal because both are fetched by
    // index below.
    ASSERT_EQ(charge->getWidgetCount(), 2);
    auto* bars = dynamic_cast<GUIFrame*>(charge->getWidget(0).get());
    ASSERT_NE(bars, nullptr);
    std::vector<int> progress;
    for (auto const& w : bars->getWidgets())
        if (auto* bar = dynamic_cast<GUIProgressBar*>(w.get()))
            progress.push_back(bar->getProgress());
    // Sorted, so the check does not depend on which bar lies on top. A charge of 3 out of 7 is
    // 42.86 percent, cut down to 42; the other bar stands at 100.
    std::sort(progress.begin(), progress.end());
    EXPECT_EQ(progress, (std::vector<int>{42, 100}));
    auto* text = dynamic_cast<GUILabel*>(charge->getWidget(1).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Уровень заряда: 3 из 7");
}

TEST_F(ItemInfoTest, BeltItemsGetTheMoveFrameAndMovesAreStoredOnClose) {
    setTemplates({object({{"id", 7}}), object({{"id", 8}})});
    UserVO& user = World::sharedInstance().user();
    // The order of adding sets the cells: 7 gets index 0 and 8 gets index 1. That is why 7 can
    // move right but not left.
    user.addShortcut(7, "linked");
    user.addShortcut(8, "linked");
    std::vector<Evt> raised;
    // Notes each event in the order it arrives. The vector is declared before the spy, so the
    // pointer stays valid for the spy's whole life.
    struct Spy : EventListener {
        std::vector<Evt>* out;
        void onEvent(Evt evt, EventDispatcher*, EventData const&) override { out->push_back(evt); }
    } spy;
    spy.out = &raised;
    Model::sharedInstance()->addEventListener(static_cast<Evt>(113), &spy);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(101), &spy);

    // Template 7 is on the quick bar here too, yet opening it from the bag gives no move frame and
    // no event: the place decides, not the shortcut.
    open({{"place", std::string("bag")}, {"itemTplId", 7}});
    EXPECT_FALSE(window->getMoveItem()->isOpen()) << "a bag item has no move frame";
    EXPECT_TRUE(raised.empty());
    open({{"place", std::string("linked")}, {"itemTplId", 7}});
    ASSERT_TRUE(window->getMoveItem()->isOpen());
    EXPECT_EQ(raised, (std::vector<Evt>{static_cast<Evt>(101)})) << "at once, from a quick bar";
    // Lets the model deliver whatever is still pending before the list is cleared, so that the
    // next comparison sees the move's events alone.
    Model::sharedInstance()->update(0);
    raised.clear();
    auto const& move = window->getMoveItem();
    move->onWidgetAction(move.get(), GUIItemCount::kLess, EvtWidgetPush, {});
    EXPECT_FALSE(move->getMoved()) << "the first cell cannot go left";
    // Template 7 goes from index 0 to 1. The shortcut changes at once, while the moved flag stays
    // set until the window closes.
    move->onWidgetAction(move.get(), GUIItemCount::kMore, EvtWidgetPush, {});
    EXPECT_TRUE(move->getMoved());
    EXPECT_EQ(user.getShortcutIndex(7, "linked"), 1);
    // The model is run once before the list is read, so an event queued by the move has been
    // delivered.
    Model::sharedInstance()->update(0);
    EXPECT_EQ(raised, (std::vector<Evt>{static_cast<Evt>(113)}));
    window->close();
    EXPECT_FALSE(move->getMoved()) << "stored on close";
    // The user belongs to the shared World, so both shortcuts are taken off again for the tests
    // that follow.
    user.removeShortcut(7, "linked");
    user.removeShortcut(8, "linked");
}

TEST_F(ItemInfoTest, ExpiredItemKeepsZeroSecondsAndTheTitleTakesTheQualityColour) {
    // The template names quality 3, and "#00ff00" must come out as the title colour {0, 255, 0}.
    World::sharedInstance().setQualities(
        AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"color", "#00ff00"}})}})));
    setTemplates({object({{"id", 7}, {"title", "Кольцо"}, {"quality", 3}})});
    setBag({object(
        {{"id", "a1"}, {"itemTplId", 7}, {"expireTime", 50.0}, {"place", object({{"bag", 1}})}})});
    // Moves the server time on by 100, past the item's expireTime of 50. The difference is
    // negative, and the label must stop at 0 instead of showing it.
    MorvikServer::shared()->update(100);
    open({{"place", std::string("bag")}, {"itemTplId", 7}, {"itemData", bagItem("a1")}});
    EXPECT_EQ(window->getTitle(), "КОЛЬЦО");
    EXPECT_EQ(window->getTitleColor(), (engine::Color3B{0, 255, 0}));
    ASSERT_TRUE(window->getTimeLabel());
    std::string const shown = window->getTimeLabel()->getString();
    EXPECT_EQ(shown, "0 сек");
    // Sixty frames of 1/30 are two seconds, long enough for a countdown that still ran to change
    // its text.
    for (int frame = 0; frame < 60; ++frame) window->clientUpdate(1.0f / 30);
    EXPECT_EQ(window->getTimeLabel()->getString(), shown);
    // Takes back the 100 added above, because the server object is shared between tests.
    MorvikServer::shared()->update(-100);
}

TEST_F(ItemInfoTest, ItemEventsRefreshOrCloseButLeaveAnOfferOpen) {
    setTemplates({object({{"id", 7}, {"price", 10}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 2}})}})});
    NpcItem offer(object({{"id", 5}, {"npcId", 1}, {"itemTplId", 7}, {"price", 3}}));
    // Opened with "npcItem" and no "itemData", so there is no owned item whose disappearance could
    // close the window.
    open({{"place", std::string("store")}, {"itemTplId", 7}, {"npcItem", offer}});
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144), {});
    EXPECT_TRUE(window->isOpen()) << "an offer has no item to lose";

    open({{"place", std::string("bag")}, {"itemTplId", 7}, {"itemData", bagItem("a1")}});
    // Empties the bag's stack of 2 before the event is raised. Event 145 then finds nothing left
    // to show in that place, so the window closes instead of refreshing.
    World::sharedInstance().user().getBag().getItem("a1")->setPlaceCount("bag", 0);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(145), {});
    EXPECT_FALSE(window->isOpen()) << "the last piece left the bag";
}

TEST_F(ItemInfoTest, RefusalsAlertAndSendNothing) {
    setTemplates({object({{"id", 7}, {"toBelt", true}, {"weight", 5}}),
                  object({{"id", 8}, {"weight", 5}, {"toBelt", true}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 1}})}}),
            object({{"id", "b1"}, {"itemTplId", 8}, {"place", object({{"belt", 1}})}})});
    // Item b1 already fills 5 of the belt's 8, which leaves 3. Item a1 weighs 5 and does not fit,
    // and the alert text below quotes these same numbers.
    World::sharedInstance().user().setSkills(AmfMap<double>(object({{"beltSize", 8.0}})));
    open({{"place", std::string("bag")}, {"itemTplId", 7}, {"itemData", bagItem("a1")}});
    // Counted beforehand, so the check is about this press and not about alerts shown earlier.
    std::size_t const alerts = gui->getShownAlerts().size();
    press(-25);
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    // This reference is read before the next press, which might add to the list and move its
    // elements.
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Недостаточно места в поясе");
    EXPECT_EQ(alert.text, "Недостаточно места в поясе, предмет занимает: 5, свободно: 3 из 8");
    EXPECT_TRUE(window->isOpen());

    // Without a server channel the send is refused: the window stays.
    World::sharedInstance().user().setSkills(AmfMap<double>(object({{"beltSize", 20.0}})));
    // With a belt of 20 there are 15 free and the weight of 5 fits, so this press gets past the
    // room check to the send itself.
    press(-25);
    EXPECT_TRUE(window->isOpen()) << "a refused send is no success";
}

} // namespace

namespace {

using namespace inventorytest;

// Reuses the window fixture and adds a reader for money amounts, which are widgets of their own
// and do not turn up among the label texts.
class ItemInfoRowsTest : public ItemInfoTest {
protected:
    // The money amounts of the info frame, top to bottom (a column's
    // children run from the lowest up).
    std::vector<int> moneyShown() const {
        std::vector<int> out;
        // Looks one level deep, at the money widgets directly inside each row. Inserting at the
        // front reverses the walk, so the row met last, the topmost, comes first in the result.
        for (auto const& row : window->getInfoFrame()->getWidgets())
            if (auto const* frame = dynamic_cast<GUIFrame const*>(row.get()))
                for (auto const& child : frame->getWidgets())
                    if (auto const* money = dynamic_cast<GUIMoney const*>(child.get()))
                        out.insert(out.begin(), money->getMoney());
        return out;
    }
};

TEST_F(ItemInfoRowsTest, AuctionStackShowsPerPiecePricesAndTheTargetNick) {
    setTemplates({object({{"id", 7}, {"title", "Кольцо"}})});
    setBag({object({{"id", "a1"},
                    {"itemTplId", 7},
                    {"place", object({{"auction", 3}})},
                    {"target", object({{"nick", "Вася"}})}})});
    // The prices are for the whole lot of 3 pieces. Per piece, 100 gives 33 and 250 gives 83, with
    // the fraction cut off.
    Lot const lot(object({{"price", 100}, {"buyout", 250}, {"user", object({{"nick", "Петя"}})}}));
    open({{"place", std::string("auction")},
          {"itemTplId", 7},
          {"itemData", bagItem("a1")},
          {"lot", lot}});
    auto const texts = infoTexts();
    // Each text is searched for by itself, so the order of the rows is left open; the amounts
    // below are compared in order.
    for (char const* expected :
         {"Предмет выставлен на аукцион", "Продавец", "Петя", "Количество", "3",
          "Цена за шт. (ставка)", "Цена за шт. (выкуп)", "Для игрока: Вася"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    EXPECT_EQ(moneyShown(), (std::vector<int>{33, 83}));
}

TEST_F(ItemInfoRowsTest, LevelRowTurnsRedOnlyBelowTheRequiredLevel) {
    UserVO& user = World::sharedInstance().user();
    // The user is shared through World, so the level is kept here and put back at the end.
    int const saved = user.getLevel();
    int const level = 5;
    user.setLevel(level);
    // Tries both sides of the boundary for a level 5 player: a required 5 must stay uncoloured and
    // 6 must be red.
    for (int const required : {level, level + 1}) {
        setTemplates({object({{"id", 7}, {"level", required}})});
        open({{"place", std::string("store")}, {"itemTplId", 7}});
        // The only row; the untradable notice beside it is a plain label.
        GUIFrame const* row = nullptr;
        // A plain label fails the cast to GUIFrame and is passed over, which leaves the level row.
        for (auto const& widget : window->getInfoFrame()->getWidgets())
            if (auto const* frame = dynamic_cast<GUIFrame const*>(widget.get())) row = frame;
        ASSERT_NE(row, nullptr);
        auto const* name = dynamic_cast<GUILabel const*>(row->getWidget(0).get());
        ASSERT_NE(name, nullptr);
        bool const red = name->getColor() == engine::Color3B{255, 0, 0};
        EXPECT_EQ(red, required > level) << required;
    }
    user.setLevel(saved);
}

TEST_F(ItemInfoRowsTest, ClanChestAsksBeforeTheItemBecomesTheClans) {
    setTemplates({object({{"id", 7}})});
    // A single (not stackable) item arrives with its bare place name.
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", "bag"}})});
    // House 4 carries the "clan" flag, and the window learns of it through the "houseId" parameter
    // of the opening call.
    World::sharedInstance().setHouses(
        AmfLongMap<House>(object({{"4", object({{"id", 4}, {"clan", true}})}})));
    open({{"place", std::string("bag")},
          {"itemTplId", 7},
          {"itemData", bagItem("a1")},
          {"houseId", 4}});
    auto const shown = buttons();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "item_tohouse/-124/Y"), shown.end());
    std::size_t const alerts = gui->getShownAlerts().size();
    press(-124);
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Клановый сундук");
    std::vector<std::string> tags;
    // The tag is the action a button raises: consent has its own id, -132, apart from the -124
    // that asked, while cancel carries 0.
    for (auto const& b : alert.buttons)
        tags.push_back(b.getTitle() + "/" + b.getColor() + "/" + std::to_string(b.getTag()));
    EXPECT_EQ(tags, (std::vector<std::string>{"Согласен/Green/-132", "Отмена/Red/0"}));
    EXPECT_TRUE(window->isOpen()) << "nothing sent before the consent";
    // Empties the shared house list again, so that later tests do not find a clan house.
    World::sharedInstance().setHouses({});
}

} // namespace
