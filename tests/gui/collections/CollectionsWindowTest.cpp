// The collections windows in a main GUI of the normal state, against a game
// server peer on loopback: the rows' buttons and exchange, the page's rows and
// slider, the window's filter panel and its stored record, the buy window,
// the ready window, the item cells and the statue window.
#include "gui/collections/CollectionsTestSupport.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/minigames/CollectionsWindow.h"
#include "gui/windows/minigames/GUICollectionBuyWnd.h"
#include "gui/windows/minigames/GUICollectionItems.h"
#include "gui/windows/minigames/GUICollectionReadyWindow.h"
#include "gui/windows/minigames/StatueWindow.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "gui/windows/minigames/collections/CollectionPage.h"
#include "gui/windows/minigames/collections/CollectionPageItem.h"
#include "network/game/CommandDenial.h"
#include "support/HeardEvents.h"
#include "templates/AreaTemplates.h"
#include "user/UserVOImpl.h"

#include <algorithm>
#include <functional>

namespace {

using namespace collectionstest;
using Modules::Collections::Page;
using Modules::Collections::PageItem;

// Stands for a player who is in an action and otherwise free. Once installed as the state view, it
// makes the exchange command be refused before it is sent.
struct BusyPlayer : Morvik::Network::PlayerStateView {
    bool isInAction() const override { return true; }
    bool isImprisoned() const override { return false; }
    bool isPunished() const override { return false; }
    bool inFight() const override { return false; }
};

// Every widget under the root, depth first.
void walk(GUIWidget& root, std::function<void(GUIWidget&)> const& visit) {
    // A parent is visited before its children, so a search that keeps its first match finds the
    // outermost one. The visitor must not add or remove children, since the loop is running over
    // them.
    visit(root);
    if (auto* frame = dynamic_cast<GUIFrame*>(&root))
        for (auto const& child : frame->getWidgets()) walk(*child, visit);
}

// Labels come in tree order. In a column that stacks upward, the label read at the top is
// therefore the last one.
std::vector<std::string> labelsOf(GUIWidget& root) {
    std::vector<std::string> out;
    walk(root, [&](GUIWidget& w) {
        if (auto* label = dynamic_cast<GUILabel*>(&w)) out.push_back(label->getString());
    });
    return out;
}

// The first widget of that type with a label of that text inside it.
template <class T = GUIFrame> T* widgetTitled(GUIWidget& root, std::string const& title) {
    // Finds the outermost match, because a parent also contains the labels of its children. The
    // type asked for should be narrow: a plain frame would match at the root already.
    T* found = nullptr;
    walk(root, [&](GUIWidget& w) {
        if (found) return;
        if (auto* typed = dynamic_cast<T*>(&w)) {
            std::string text;
            // A title may be split over several labels, so their texts are joined with single
            // spaces before the search. "Не" and "собранные" in two labels still match "Не
            // собранные".
            for (auto const& word : labelsOf(w)) text += (text.empty() ? "" : " ") + word;
            if (text.find(title) != std::string::npos) found = typed;
        }
    });
    return found;
}

// A condition whose test is the constant 0, so it does not hold and yields the given text as the
// reason.
core::Amf failing(std::string const& text) {
    return object({{"func", "cond.err"},
                   {"a.0", object({{"func", "value.const"}, {"a.0", 0}})},
                   {"a.1", text}});
}

class CollectionsWindowTest : public CollectionsTest {
protected:
    // The base may skip the test before there is a GUI or a peer, so nothing more is set up in
    // that case. Type 1 and the plain templates serve all tests here, with 90 as the item a
    // collection is exchanged for.
    void SetUp() override {
        CollectionsTest::SetUp();
        if (IsSkipped()) return;
        setTypes(
            {object({{"id", 1}, {"title", "Древности"}, {"order", 1}, {"url", "http://x/c"}})});
        setPlainTemplates({11, 12, 13, 90});
    }
    // The state view is global. It is cleared before the base logs out, so a busy player is not
    // left for the next test.
    void TearDown() override {
        Morvik::Network::Detail::setPlayerStateView(nullptr);
        CollectionsTest::TearDown();
    }
    // The collection is looked up at the time of the call, so the table must be set first.
    std::shared_ptr<PageItem> row(int collectionId, std::optional<int> height = 400) {
        return Morvik::create<PageItem>(World::sharedInstance().getCollectionById(collectionId),
                                        1200, height, false);
    }
    static core::Amf
    collection(int id, std::vector<int> const& itemIds,
               std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        // The extra fields are written after the defaults and so can replace them, as a test does
        // with "title".
        core::Amf row = object({{"id", id},
                                {"collectionType", 1},
                                {"title", "C" + std::to_string(id)},
                                {"items", items(itemIds)},
                                {"targetItem", 90}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // One frame is a turn of the network followed by a step of the GUI. Work that a window puts
    // off to the next frame shows only after this.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
};

// One row for each outcome. Collection 1 has its part, 2 lacks a part that is sold, 3 lacks one
// that is not sold, and 4 has its part but fails its exchange condition.
TEST_F(CollectionsWindowTest, RowsOfferCollectBuyOrAGreyedCollectAndCollectingOpensTheReadyWindow) {
    setStoreTable({offer(1, 11), offer(2, 12)});
    setBag({held("a", 11, 1)});
    setCollections({collection(1, {11}), collection(2, {12}), collection(3, {13}),
                    collection(4, {11}, {{"condExchange", failing("Нужен 10 уровень")}})});
    auto active = row(1), buy = row(2), greyed = row(3), refused = row(4);

    EXPECT_TRUE(active->getGetButton()->getIsVisible());
    EXPECT_TRUE(active->getGetButton()->getIsEnabled());
    EXPECT_FALSE(active->getBuyButton()->getIsVisible());
    EXPECT_EQ(active->getGetButton()->getModuleName(), "button_collection_get_1");

    EXPECT_TRUE(buy->getBuyButton()->getIsVisible());
    EXPECT_FALSE(buy->getGetButton()->getIsVisible());

    EXPECT_TRUE(greyed->getGetButton()->getIsVisible()) << "an unsellable part held 0: maximum 0";
    // Greyed is two things at once, the lower opacity and the disabled state, and both are
    // checked.
    EXPECT_EQ(greyed->getGetButton()->getOpacity(), 127);
    EXPECT_FALSE(greyed->getGetButton()->getIsEnabled());
    EXPECT_FALSE(greyed->getBuyButton()->getIsVisible());

    ASSERT_TRUE(refused->getConditionLabel());
    auto* text = dynamic_cast<GUILabel*>(refused->getConditionLabel().get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getString(), "Нужен 10 уровень");
    EXPECT_EQ(text->getColor(), Gui::Default::Color("red"));
    // Part 11 is held, so only the failed condition greys this button. There is nothing to buy
    // either, so the buy button stays hidden.
    EXPECT_EQ(refused->getGetButton()->getOpacity(), 127);
    EXPECT_FALSE(refused->getBuyButton()->getIsVisible());

    // The listener must exist before the push, because event 168 is raised on the way to opening
    // the ready window.
    testing_support::HeardEvents heard({168});
    push(*active->getGetButton());
    heard.drain();
    ASSERT_TRUE(heard.payloadOf(168));
    auto const exchanges = await("exchangeCollection");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(static_cast<int>(exchanges[0]["id"]), 1);
    // The slot is kept by reference, and the same window is looked at again after it closes. Its
    // content is made on opening and dropped on closing.
    auto const& ready = slots().collectionReadyWindow;
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->isOpen());
    EXPECT_EQ(ready->getCollectionId(), 1);
    ASSERT_TRUE(ready->getContent());
    EXPECT_EQ(labelsOf(*ready->getContent()).back(), "Вы собрали коллекцию");
    ready->close();
    EXPECT_FALSE(ready->getContent());

    // A send the player's state refuses raises nothing.
    Morvik::Network::Detail::setPlayerStateView(std::make_shared<BusyPlayer>());
    // A new listener is needed, since the first has already recorded the 168 of the successful
    // exchange.
    testing_support::HeardEvents again({168});
    push(*active->getGetButton());
    again.drain();
    // Gives a command sent by mistake time to arrive. The one counted below belongs to the first
    // push.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent("exchangeCollection").size(), 1u);
    EXPECT_FALSE(again.payloadOf(168));
    EXPECT_FALSE(ready->isOpen());
}

// Two separate rules: how many activators a row offers to buy, and how the discount collection is
// held back while the money bonus runs.
TEST_F(CollectionsWindowTest, TheDiscountCollectionWaitsForTheBonusAndActivatorsBuyWhatSetsLack) {
    setStoreTable({offer(1, 11), offer(2, 12)});
    setBag({held("a", 11, 3), held("b", 12, 1)});
    // Three of part 11 make three sets, each needing two of activator 12. That is 6, less the 1
    // held, so the row offers 5.
    setCollections(
        {collection(1, {11}, {{"activators", object({{"12", 2}})}}), collection(2, {11})});
    World::sharedInstance().setPaymentSettings(
        PaymentSettings(object({{"discountCollection", 2}})));
    UserMoneyBonus& bonus = World::sharedInstance().user().getImpl().moneyBonus;
    // The server clock stands still at kNow, so the bonus has 60 seconds left for the whole test.
    bonus.setExpireTime(kNow + 60);

    auto withActivator = row(1);
    auto* control = dynamic_cast<Gui::Item::VariantButton::VariantButtonFrame*>(
        withActivator->getModuleByName("button_collection_item_12", true, false));
    ASSERT_TRUE(control);
    EXPECT_EQ(control->getCount(), 5) << "3 sets × need 2 − 1 held";

    auto discount = row(2);
    // Alerts add up in the GUI's record, so the test checks that one was added and not that there
    // is only one.
    auto const alertsBefore = gui->getShownAlerts().size();
    push(*discount->getGetButton());
    network_test::runFor(std::chrono::milliseconds(100));
    ASSERT_EQ(gui->getShownAlerts().size(), alertsBefore + 1);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Коллекция");
    // The part is held and the button was pushed, yet the alert came in place of the exchange.
    EXPECT_TRUE(sent("exchangeCollection").empty());
    // The bonus belongs to the shared player, so it is ended here.
    bonus.setExpireTime(0);
}

TEST_F(CollectionsWindowTest, SevenCollectionsAtThreeAPageAppearOneEveryTwentiethOfASecond) {
    std::vector<core::Amf> rows;
    // The order runs against the ids: collection 7 gets 1 and collection 1 gets 7. Sorting by id
    // would therefore be noticed.
    for (int id = 1; id <= 7; ++id) rows.push_back(collection(id, {11}, {{"order", 8 - id}}));
    setCollections(rows);
    // This scroll is made only to learn its height. The page must hold three rows of XY(420) and
    // its slider, with 10 to spare.
    auto probe = GUIArrowScroll::crearteArrowScroll(false, true);
    int const rowSpace = static_cast<int>(XY(420));
    auto page = Morvik::create<Page>(1200, 3 * rowSpace + probe->getHeight() + 10, nullptr,
                                     World::sharedInstance().getCollectionTypeById(1));
    ASSERT_EQ(page->getCollections().size(), 7u);
    EXPECT_EQ(page->getCollections().front()->get<"id">(), 7) << "by order first";

    // Loading works out the rows per page and the slider, but makes no row yet. Seven collections
    // at three a page give three pages.
    page->onLoad();
    ASSERT_EQ(page->getItemsPerPage(), 3u);
    ASSERT_TRUE(page->getPageSlider());
    EXPECT_EQ(page->getPageSlider()->getScrollLength(), 3);
    auto const& frame = page->getRowsFrame();
    EXPECT_TRUE(frame->getWidgets().empty());
    // The first row comes at once, even with no time passed. After that 0.03 s is too short for
    // the next one, and 0.06 s in all is past the twentieth of a second.
    page->clientUpdate(0);
    ASSERT_EQ(frame->getWidgets().size(), 1u);
    page->clientUpdate(0.03f);
    EXPECT_EQ(frame->getWidgets().size(), 1u);
    page->clientUpdate(0.03f);
    EXPECT_EQ(frame->getWidgets().size(), 2u);
    page->clientUpdate(0.06f);
    ASSERT_EQ(frame->getWidgets().size(), 3u);
    // Made last first, so the column reads in sort order from the top.
    auto* lowest = dynamic_cast<PageItem*>(frame->getWidgets().front().get());
    ASSERT_TRUE(lowest);
    // The first page shows collections 7, 6 and 5 from the top, so 5 is made first and lies
    // lowest.
    EXPECT_EQ(lowest->getCollection()->get<"id">(), 5);

    // Pages count from 0, so this is the last one and holds only collection 1. The 0.2 s would be
    // enough for more rows, so the count is limited by the page and not by time.
    page->setItemsPage(2);
    page->clientUpdate(0.2f);
    EXPECT_EQ(frame->getWidgets().size(), 1u);
    page->setItemsPage(3);
    EXPECT_EQ(page->getCurrentItemsPage(), 2u) << "past the last page: ignored";

    // The last number of the pick is the page chosen on the slider.
    page->onWidgetAction(page->getPageSlider().get(), 0, EvtScrollPicked, {0, 0, 1});
    EXPECT_EQ(page->getCurrentItemsPage(), 1u);

    // A page lower than a row lists nothing and divides by nothing.
    auto low =
        Morvik::create<Page>(1200, 10, nullptr, World::sharedInstance().getCollectionTypeById(1));
    // A height of 10 gives 0 rows per page, the case in which working out the number of pages must
    // not divide by it.
    low->onLoad();
    low->clientUpdate(1);
    EXPECT_EQ(low->getItemsPerPage(), 0u);
    EXPECT_TRUE(low->getRowsFrame()->getWidgets().empty());
}

// Pages, rows and controllers outlive the tables they were made from. They have to look their
// records up again by id, because a pointer kept into an old table would dangle after the second
// login.
TEST_F(CollectionsWindowTest, PagesRowsAndTheirBuyControllersReadTheTablesANewLoginLoads) {
    setCollections({collection(1, {11}), collection(2, {12})});
    auto probe = GUIArrowScroll::crearteArrowScroll(false, true);
    int const rowSpace = static_cast<int>(XY(420));
    auto page = Morvik::create<Page>(1200, 3 * rowSpace + probe->getHeight() + 10, nullptr,
                                     World::sharedInstance().getCollectionTypeById(1));
    auto kept = row(1);
    // Keeps the controller the row was given, so the checks below are on that same object and not
    // on one made later.
    auto const controller = kept->getBuyController();

    // A second login: the same ids in new tables, the old ones gone.
    setTypes({object({{"id", 1}, {"title", "Реликвии"}, {"order", 1}})});
    setCollections({collection(1, {11}, {{"title", "Новая"}}), collection(2, {12})});
    ASSERT_TRUE(page->getCollectionType());
    EXPECT_EQ(page->getCollectionType()->get<"title">(), "Реликвии");
    page->onLoad();
    // A single long update makes up for all the rows that are due, here both of them.
    page->clientUpdate(1);
    ASSERT_EQ(page->getRowsFrame()->getWidgets().size(), 2u);
    // The column stacks upward, so the last child is the top row, collection 1.
    auto* top = dynamic_cast<PageItem*>(page->getRowsFrame()->getWidgets().back().get());
    ASSERT_TRUE(top && top->getCollection());
    EXPECT_EQ(top->getCollection()->get<"title">(), "Новая");
    // The kept row still shows the old title until it is told to rebuild its widgets from the
    // present tables.
    kept->updateWidgets();
    auto const shown = labelsOf(*kept);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Новая"), shown.end());
    ASSERT_TRUE(controller->collection());
    EXPECT_EQ(controller->collection()->get<"title">(), "Новая");

    // Tables without the collection: its row and controller hold nothing.
    setCollections({collection(2, {12})});
    // A missing collection is an ordinary case for a kept row: it empties itself, and its
    // controller answers with no collection and no needs.
    kept->updateWidgets();
    EXPECT_TRUE(kept->getWidgets().empty());
    EXPECT_EQ(controller->collection(), nullptr);
    EXPECT_EQ(controller->getPartNeeds().size(), 0u);
    EXPECT_EQ(page->getCollections().size(), 1u);
}

// Goes from the filter panel to the record stored on the server, then checks that a burst of bag
// events costs one rebuild only.
TEST_F(CollectionsWindowTest, SaveStoresTheFilterRecordAndBagEventsOfAFrameRefreshOnce) {
    setStoreTable({offer(1, 11)});
    setCollections({collection(1, {11}), collection(2, {12})});
    auto& window = *slots().collections;
    window.open();
    frames();
    Page* page = window.currentPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getCollections().size(), 2u);
    ASSERT_TRUE(window.getGearFrame());

    // Pushing the gear opens the filter panel for the page shown.
    push(*window.getGearFrame());
    auto panel = window.getFilterPanel();
    ASSERT_TRUE(panel);
    // The panel gives no direct access to its controls, so the first one of the type is searched
    // for.
    GUIFilterLevel* level = nullptr;
    walk(*panel, [&](GUIWidget& w) {
        if (!level) level = dynamic_cast<GUIFilterLevel*>(&w);
    });
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getMinLevel(), 1);
    EXPECT_EQ(level->getMaxLevel(), 10) << "the player's level";
    GUIQualityFiltersFrame* qualities = nullptr;
    walk(*panel, [&](GUIWidget& w) {
        if (!qualities) qualities = dynamic_cast<GUIQualityFiltersFrame*>(&w);
    });
    ASSERT_TRUE(qualities);
    // Quality 1 and one of the two checkboxes are switched on and the other is left alone, so the
    // record must show both values.
    qualities->toggleQuality(1);
    auto* notCollected =
        widgetTitled<Gui::Default::Button::Detail::CheckboxFrame>(*panel, "Не собранные");
    ASSERT_TRUE(notCollected);
    push(*notCollected);

    auto* save = widgetTitled<Gui::Default::Button::Detail::SkinnedButton>(*panel, "Сохранить");
    ASSERT_TRUE(save);
    push(*save);
    // The newest command is the one examined, so an earlier store of custom data would do no harm.
    auto const stored = await("storeCustomData");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(static_cast<std::string>(stored.back()["key"]), "collectionsWindowFilterSettings");
    // The value is an AMF table packed as Base64, with one entry per collection type under the
    // type's id. Decoding gives a count above 0 when it succeeds.
    auto const bytes = Base64::decode(static_cast<std::string>(stored.back()["val"]));
    ASSERT_TRUE(bytes);
    core::Amf record;
    ASSERT_GT(record.decode(bytes->data(), static_cast<int>(bytes->size())), 0);
    core::Amf const& entry = record["1"];
    EXPECT_EQ(static_cast<int>(entry["collectionTypeId"]), 1);
    ASSERT_EQ(entry["quality"].size(), 1);
    EXPECT_EQ(static_cast<int>(entry["quality"][0]), 1);
    EXPECT_TRUE(static_cast<bool>(entry["notCollectedIsChecked"]));
    EXPECT_FALSE(static_cast<bool>(entry["availableForCollectIsChecked"]));
    // The panel is not closed inside the push on its own button but by work queued for the main
    // thread, which this call runs.
    Morvik::Thread::Dispatcher::getInstance().updateMainThread();
    EXPECT_FALSE(window.getFilterPanel()) << "closed at the next frame";

    // Ten bag events in one frame: one rebuild of the shown page, in the next.
    frames();
    // The frame of rows is replaced as a whole on a rebuild, so its identity counts the rebuilds.
    // It is taken by value, as the window's own pointer will change.
    auto const rowsBefore = window.currentPage()->getRowsFrame();
    for (int i = 0; i < 10; ++i)
        Model::sharedInstance()->scheduleEvent(Modules::Collections::kEvtItemRemoved,
                                               {{"itemTplId", 11}});
    // Delivers all ten events, which may only mark the page as out of date.
    drain();
    EXPECT_EQ(window.currentPage()->getRowsFrame(), rowsBefore) << "nothing before the next frame";
    frames();
    auto const rowsAfter = window.currentPage()->getRowsFrame();
    EXPECT_NE(rowsAfter, rowsBefore);
    // A further frame without events must leave the rows alone. A mark that was not cleared would
    // rebuild them again here.
    frames();
    EXPECT_EQ(window.currentPage()->getRowsFrame(), rowsAfter) << "once";
    window.close();
    // The saved level range can still be read by type id after the window has closed.
    EXPECT_EQ(window.getMinAndMaxLevelForCollectionTypeId(1), (std::pair<int, int>{1, 10}));
}

TEST_F(CollectionsWindowTest, TheBuyWindowShowsTheTitleInItsQualityColourAndBuysTheChosenSets) {
    setStoreTable(
        {offer(1, 11, {{"price", 4}}), offer(2, 12, {{"price", 3}, {"moneyType", kReal}})});
    setBag({held("a", 13, 3)});
    setCollections({collection(1, {11, 12, 13})});
    auto controller =
        std::make_shared<CollectionBuyController>(World::sharedInstance().getCollectionById(1));
    // Parts 11 and 12 are sold without a group and set no limit. Only part 13 does, with its 3
    // held.
    ASSERT_EQ(controller->getMaxPotentialCollectionCount(), 3u) << "13 is not sold: 3 held";
    // Enough of both kinds of money for the purchase, so the price can't stand in its way.
    World::sharedInstance().user().getImpl().real = 1000;
    World::sharedInstance().user().getImpl().money = 1000;

    gui->showCollectionBuyWnd(controller);
    auto const& window = slots().collectionBuyWnd;
    ASSERT_TRUE(window->isOpen());
    // The quality colour is written into the rich text itself. The walk below then checks that the
    // label made from it is really drawn in that colour.
    EXPECT_EQ(window->getCaptionText()->getText(),
              "Покупка недостающих частей коллекций {sys \"C1\", #00FF00}");
    bool green = false;
    walk(*window->getCaptionText(), [&](GUIWidget& w) {
        if (auto* label = dynamic_cast<GUILabel*>(&w);
            label && label->getString().find("C1") != std::string::npos)
            green = label->getColor() == engine::Color3B{0, 255, 0};
    });
    EXPECT_TRUE(green) << "the title drawn in the quality colour";
    EXPECT_EQ(window->getCount(), 3) << "starts at the maximum";
    EXPECT_EQ(window->getMaxLabel()->getString(), "(макс. 3)");
    // Three sets lack 3 of part 12 at 3 real and 3 of part 11 at 4 game money, so 9 and 12. Part
    // 13 is held and costs nothing.
    EXPECT_EQ(window->getPriceText()->getText(),
              "Общая стоимость покупаемых частей: {real 9} и {money 12}");

    // Plus and minus are told apart by their tag, so no widget has to be passed. The buy button
    // below is known by its pointer instead.
    window->onWidgetAction(nullptr, GUICollectionBuyWnd::kPlusTag, EvtWidgetPush, {});
    EXPECT_EQ(window->getCount(), 3) << "not past the maximum";
    // Four steps down from 3 go 2, 1, 1, 1.
    for (int i = 0; i < 4; ++i)
        window->onWidgetAction(nullptr, GUICollectionBuyWnd::kMinusTag, EvtWidgetPush, {});
    EXPECT_EQ(window->getCount(), 1) << "never below 1";
    EXPECT_EQ(window->getCountInput()->getValue(), "1");

    window->onWidgetAction(window->getBuyButton().get(), 0, EvtWidgetPush, {});
    auto const purchases = await("processStore");
    ASSERT_EQ(purchases.size(), 1u);
    // One set lacks one each of parts 11 and 12, and both go out in one purchase. The window then
    // closes and lets go of its controller.
    EXPECT_EQ(purchases[0]["npcItems"].size(), 2);
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(window->getController());
}

TEST_F(CollectionsWindowTest, CellsCountTheBagAndGreyWhatIsMissing) {
    setBag({held("a", 11, 2), held("b", 12, 1, "collections")});
    setCollections({collection(1, {11, 12, 13}), collection(2, {})});
    auto cells = GUICollectionItems::collectionItems(World::sharedInstance().getCollectionById(1),
                                                     "static/data/gui/bottom/bottom_cell.png");
    ASSERT_EQ(cells->getCells().size(), 3u);
    EXPECT_EQ(cells->getCells()[0]->getQuantity(), 2);
    // The number is shown for 2 and hidden for 1.
    EXPECT_TRUE(cells->getCells()[0]->getQuantityLabel()->getIsVisible());
    EXPECT_EQ(cells->getCells()[1]->getQuantity(), 1) << "held in the collections place";
    EXPECT_FALSE(cells->getCells()[1]->getQuantityLabel()->getIsVisible());
    // Part 13 is not held at all, which shows as the grey overlay and keeps the set from being
    // complete.
    ASSERT_TRUE(cells->getCells()[2]->getOverlay());
    EXPECT_TRUE(cells->getCells()[2]->getOverlay()->getIsVisible());
    EXPECT_FALSE(cells->isComplete());

    setBag({held("c", 13, 1), held("b", 12, 1, "collections"), held("a", 11, 1)});
    // The bag is changed first and the event raised after, since the cells read the new counts
    // when they hear it. The event names only item "c".
    Model::sharedInstance()->scheduleEvent(Modules::Collections::kEvtItemChanged,
                                           {{"itemId", std::string("c")}});
    drain();
    EXPECT_TRUE(cells->isComplete());
    EXPECT_TRUE(
        GUICollectionItems::collectionItems(World::sharedInstance().getCollectionById(2), "")
            ->isComplete())
        << "an empty collection";
}

// The record with the lowest key is the present holder, and the others form the history. Dates are
// checked in UTC, which the fixture sets.
TEST_F(CollectionsWindowTest, TheStatueShowsItsHolderAndTheEarlierOnesWithTheirDates) {
    World& world = World::sharedInstance();
    // The %s in the description takes the date on which the holder's record was made.
    world.setStatues(AmfLongMap<::Statue>(
        object({{"5", object({{"id", 5}, {"description", "Поставлена %s"}})}})));
    world.setStatueViews(AmfLongMap<StatueView>(object(
        {{"8",
          object({{"id", 8}, {"statueId", 5}, {"picture", "static/data/gui/items/ring.png"}})}})));
    // The time is in seconds since 1970. View 8 links the record to statue 5 and so to its
    // description.
    auto record = [](double time, std::string const& nick) {
        return object(
            {{"createTime", time}, {"viewId", 8}, {"chatData", object({{"nick", nick}})}});
    };
    AmfLongMap<StatueData> const records(object({{"1", record(0, "Первый")},
                                                 {"2", record(86400 * 40, "Второй")},
                                                 {"3", record(86400 * 400, "Третий")}}));
    gui->openStatueWindowWithStatueDatas(records);
    auto const& window = slots().statueWindow;
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getDescriptionView()->getText(),
              "Поставлена <font color=#1b455d>01.01.70</font>");
    EXPECT_EQ(window->getHolderName()->getData().getNick(), "Первый");
    auto const& history = window->getHistoryFrame()->getWidgets();
    ASSERT_EQ(history.size(), 2u);
    // The column stacks upward: the second-lowest key reads on top.
    EXPECT_EQ(labelsOf(*history[1]).front(), "10.02.70");
    // Day 40 after 1 January 1970 is 10 February. Day 400 is 35 days into 1971, which is 5
    // February.
    EXPECT_EQ(labelsOf(*history[0]).front(), "05.02.71");

    // Pushing the holder asks the server for that player's public data by nick.
    push(*window->getHolderFrame());
    auto const asked = await("getUserFullPubData");
    EXPECT_EQ(static_cast<std::string>(asked.back()["nick"]), "Первый");
    EXPECT_EQ(Modules::Statue::Detail::getDate(0), "01.01.70");
    // 2208988800 is midnight at the start of 2040, and the added 43200 moves it to noon. A signed
    // 32-bit count ends at 2147483647, in 2038.
    EXPECT_EQ(Modules::Statue::Detail::getDate(2208988800.0 + 43200), "01.01.40")
        << "past the end of a 32-bit time_t";
}

TEST_F(CollectionsWindowTest, TheHeaderButtonsAndTheGoalTarget) {
    // The fixture's templates are dropped so that target item 90 can come back with level 50,
    // which the goal part at the end relies on.
    World::sharedInstance().setItemTpls({});
    setTemplates(
        {object({{"id", 11}, {"kindId", 1}}), object({{"id", 90}, {"kindId", 1}, {"level", 50}})});
    // Both collections are of type 1, so the goal has to be told from another collection on the
    // same page.
    setCollections({collection(1, {11}), collection(2, {11})});
    auto& window = *slots().collections;
    auto const& web = slots().webWindow;
    ASSERT_TRUE(web);
    // The pages keep the type records for the window's life: both types
    // are there before it first opens.
    setTypes({object({{"id", 1}, {"title", "Древности"}, {"url", "https://www.emberholt.net/c"}}),
              object({{"id", 2}, {"title", "Чужие"}, {"url", "https://elsewhere.example/c"}})});
    struct Case {
        int typeId;
        bool opens;
    };
    for (Case const& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.typeId);
        // Opens the window straight on the page of that type. Button 0 in its header leads to the
        // reputation and button 1 to the details.
        window.showOnCollectionTypePage(c.typeId);
        frames();
        ASSERT_TRUE(window.currentPage());
        EXPECT_EQ(window.currentPage()->getCollectionType()->get<"id">(), c.typeId);
        auto toReputation = window.getWindowButtonByIndex(0);
        auto details = window.getWindowButtonByIndex(1);
        ASSERT_TRUE(toReputation && details);
        EXPECT_EQ(toReputation->getOpacity(), 127) << "a type without reputation";
        EXPECT_FALSE(toReputation->getIsEnabled());
        // Closed before the push, so that an open window afterwards can only come from this push.
        web->close();
        push(*details);
        EXPECT_EQ(web->isOpen(), c.opens) << "only an address on a game host";
        web->close();
        window.close();
    }

    // The targets' level 50 is above the player's 10: only the goal is listed,
    // and its row points at "Собрать".
    TargetObjectVO goal;
    // The goal names a collection by its id. It is set before the window opens, so the page is
    // already built with it.
    goal.setId(2);
    window.setGoalHilight(goal);
    window.open();
    frames(3);
    Page* page = window.currentPage();
    ASSERT_TRUE(page);
    // The level filter ends at the player's 10 and would hide both collections. The goal's is let
    // through, and collection 1 stays out.
    ASSERT_EQ(page->getCollections().size(), 1u);
    EXPECT_EQ(page->getCollections()[0]->get<"id">(), 2);
    // Rows appear with time, so a whole second is passed to make sure the goal's row exists.
    page->clientUpdate(1);
    ASSERT_EQ(page->getRowsFrame()->getWidgets().size(), 1u);
    auto* target = dynamic_cast<PageItem*>(page->getRowsFrame()->getWidgets()[0].get());
    ASSERT_TRUE(target && target->getActionPointer());
    EXPECT_TRUE(target->getActionPointer()->getIsVisible());
    window.removeGoalHilight();
    window.close();
}

} // namespace
