// The auction window and its pages in a main GUI against a game server peer
// on loopback: the category tree's states, the search page's queries, the
// bag's grid and its taps, the lot creation form's prices, fee and checks,
// the own pages' queries, and the window's openers, goal, help-page button
// and closing.
#include "gui/trade/auction/AuctionTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"

#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUINumpad.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "gui/windows/inventory/GUISearchFilters.h"
#include "gui/windows/trade/GUIAuction.h"
#include "gui/windows/trade/auction/GUIAuctionBag.h"
#include "gui/windows/trade/auction/GUIAuctionLot.h"
#include "gui/windows/trade/auction/GUIFilterCatagories.h"
#include "gui/windows/trade/auction/GUIFullPreviewPage.h"
#include "gui/windows/trade/auction/GUIMyPages.h"
#include "support/HeardEvents.h"
#include "support/RecordingScreen.h"

#include <climits>
#include <set>

namespace {

using namespace auctiontest;

// Both ids are looked up in the templates that SetUp installs, and the goal texts below spell this
// one out as "id:1234", so a new value here has to be changed there too.
constexpr int kRing = 1234; // quality code 3, kind 12 of category 2
constexpr int kSword = 7;   // kind 10 of category 1

// The fixture fills the shared World with settings, categories, kinds and templates whose numbers
// the expected prices, levels and times are worked out from. Pages under test stand in the
// harness; the complete window stands in the main GUI and is made on first use by auction().
class AuctionWindowTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to ask for
        // itself before it touches the World.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // These values return in the expectations: refundRate turns a ring of price 1000 into a
        // start price of 500, levelCap 80 becomes the "maxLevel" of a query, and 3600 seconds is
        // the shortest life an item may have left to be put up as a lot.
        world.setSettings(Settings(object({{"globalStoreNpc", storetest::kGlobalNpc},
                                           {"levelCap", 80},
                                           {"refundRate", 0.5},
                                           {"brokenItemMult", 0.5},
                                           {"minExpireTimeForAuction", 3600},
                                           {"auctionLotDuration", 86400}})));
        // Category 1 gets two kinds and category 2 one, enough to tell a change of kind within a
        // category from a change of category.
        world.setItemCategories(AmfLongMap<ItemCategory>(object({
            {"1", object({{"id", 1}, {"title", "Оружие"}})},
            {"2", object({{"id", 2}, {"title", "Украшения"}})},
        })));
        world.setItemKinds(AmfLongMap<ItemKind>(object({
            {"10", object({{"id", 10}, {"categoryId", 1}, {"subtypeId", 100}, {"title", "Мечи"}})},
            {"11",
             object({{"id", 11}, {"categoryId", 1}, {"subtypeId", 100}, {"title", "Топоры"}})},
            {"12",
             object({{"id", 12}, {"categoryId", 2}, {"subtypeId", 100}, {"title", "Кольца"}})},
        })));
        // The ring has the fields that a search by item and the form read: kind, title, quality,
        // price and full durability. The sword has no quality and no durability.
        setTemplates({object({{"id", kRing},
                              {"kindId", 12},
                              {"title", "Кольцо"},
                              {"quality", 3},
                              {"price", 1000},
                              {"maxDurability", 10}}),
                      object({{"id", kSword}, {"kindId", 10}, {"title", "Меч"}, {"price", 7}})});
        // Sets the server's clock to kNow, so that an "expireTime" written as kNow plus some
        // seconds has a known life left.
        MorvikServer::shared()->poolingHandler(object({{"time", kNow}}));
        // The port in use is remembered weakly, so the fixture does not prolong its life, and
        // TearDown puts it back. From here on alerts land in screen->alerts, where the tests read
        // them.
        previous_ = ScreenPort::current();
        ScreenPort::install(screen);
    }
    void TearDown() override {
        // Tests that never called auction() have no window to remove. The others need it closed
        // and out of the GUI while the recording port is still installed and the base fixture's
        // GUI still exists.
        if (auction_) {
            auction_->close();
            gui->removeWidget(auction_);
            auction_.reset();
        }
        ScreenPort::install(previous_);
        AuctionTest::TearDown();
    }

    // One row of the bag as the server would send it: tradable, durability 4, all its pieces in
    // the place "bag".
    static core::Amf
    bagItem(std::string const& id, int tpl, int count,
            std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id},
                                {"itemTplId", tpl},
                                {"tradable", true},
                                {"durability", 4},
                                {"place", object({{"bag", count}})}});
        // The extras are written last, so a key that is already in the row is replaced:
        // {"tradable", false} overrides the default above.
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // The window of the main GUI's kind, in the main GUI.
    GUIAuction& auction() {
        // Made once per test and closed straight after it was added, so a test starts from a
        // closed window and decides itself how to open it.
        if (!auction_) {
            auction_ = GUIAuction::createAuctionWindow();
            gui->addWidget(auction_);
            auction_->close();
        }
        return *auction_;
    }
    // Hands the target the push event with the sender as its source, which takes the place of a
    // real tap at screen coordinates.
    static void push(GUIWidget& target, GUIWidget& sender) {
        target.onWidgetAction(&sender, 0, EvtWidgetPush, {});
    }
    // The commands of that name among those sent.
    std::vector<core::Amf> sentNamed(std::string const& name, std::size_t total) {
        // The total counts the commands of every name sent since the test began, not those of the
        // wanted name. Passing too small a number would read the list before the awaited command
        // has arrived.
        std::vector<core::Amf> out;
        for (core::Amf const& command : awaitSent(total))
            if (static_cast<std::string>(command["cmd"]) == name) out.push_back(command);
        return out;
    }
    // The key names of a command as a set, so a comparison fails on a missing key as well as on an
    // extra one. The expected sets therefore list "seq" and "xxx" too.
    static std::set<std::string> keys(core::Amf const& command) {
        std::set<std::string> out;
        for (auto const& entry : command) out.insert(entry.first);
        return out;
    }
    // Keeps the order of the list, which matters where the order of the picked qualities is
    // checked.
    static std::vector<int> ints(core::Amf const& list) {
        std::vector<int> out;
        for (auto it = list.beginDense(); it != list.endDense(); ++it)
            out.push_back(static_cast<int>(*it));
        return out;
    }
    // A search page laid out in the harness.
    std::shared_ptr<GUIFullPreviewPage> searchPage() {
        // The size is set and the page added before onLoad, which is called by hand because no
        // property sheet stands around the page here to load it.
        auto page = GUIFullPreviewPage::fullPreviewPage();
        page->setWidthAndHeight(1100, 700);
        harness->addWidget(page);
        page->onLoad();
        return page;
    }

    // Server time in seconds, the base of the expiry times in the bag rows.
    static constexpr double kNow = 100000;
    // Held by the fixture for the whole test, both to keep the installed port alive and to read
    // its alerts.
    std::shared_ptr<testing_support::RecordingScreen> screen =
        std::make_shared<testing_support::RecordingScreen>();

private:
    std::weak_ptr<ScreenPort> previous_;
    // Null until auction() is first called; TearDown takes that as "no window to close".
    std::shared_ptr<GUIAuction> auction_;
};

// The choice is read as a pair in which one side is 0: an open category without a kind gives (1,
// 0), a chosen kind gives (0, 11). A query can thus carry the narrower of the two.
TEST_F(AuctionWindowTest, TheTreeOpensOneCategoryAtATimeAndTogglesOneKind) {
    auto tree = GUIFilterCatagories::filterCatagories(GUIFullPreviewPage::CATEGORIES_WIDTH());
    harness->addWidget(tree);
    ASSERT_EQ(tree->getListSize(), 2);
    auto one = tree->categoryById(1);
    auto two = tree->categoryById(2);
    ASSERT_TRUE(one && two);
    auto eleven = one->kindById(11);
    ASSERT_TRUE(eleven);
    EXPECT_TRUE(one->kindById(10)->getIsLast()) << "the first kind ends the tree line";
    EXPECT_FALSE(eleven->getIsLast());

    // One push and the pair of category and kind expected after it. The steps build on each other,
    // so their order is part of the test.
    struct Step {
        std::function<void()> act;
        int category, kind;
    };
    // Opening category 1 gives (1, 0); choosing kind 11 gives (0, 11); the same kind again lets go
    // of it and falls back to the open category, (1, 0); opening category 2 gives (2, 0) and
    // closes the first.
    Step const steps[] = {
        {[&] { push(*one, *one->getButton()); }, 1, 0},
        {[&] { push(*eleven, *eleven->getButton()); }, 0, 11},
        {[&] { push(*eleven, *eleven->getButton()); }, 1, 0},
        {[&] { push(*two, *two->getButton()); }, 2, 0},
    };
    int index = 0;
    for (Step const& step : steps) {
        step.act();
        EXPECT_EQ(tree->getCategory(), step.category) << "step " << index;
        EXPECT_EQ(tree->getKind(), step.kind) << "step " << index;
        ++index;
    }
    // The last step opened category 2, so the first must have closed itself and hidden the frame
    // with its kinds.
    EXPECT_FALSE(one->getIsOpened());
    EXPECT_FALSE(one->getKindsFrame()->getIsVisible());

    tree->setKind(99);
    EXPECT_EQ(tree->getCategory(), 2) << "an unknown kind changes nothing";
    // Setting a kind from code has to do what the pushes did: open the category that holds it,
    // close the other one and press the kind's button.
    tree->setKind(11);
    EXPECT_EQ(tree->getOpenedCategory(), one);
    EXPECT_FALSE(two->getIsOpened());
    EXPECT_EQ(tree->getKind(), 11);
    EXPECT_TRUE(eleven->getIsPressed());
    // Closing a category also drops the kind chosen in it. Otherwise a query would go on filtering
    // by a kind that is no longer to be seen in the tree.
    push(*one, *one->getButton());
    EXPECT_EQ(tree->getCategory(), 0) << "the open category's button closes it";
    EXPECT_EQ(tree->getKind(), 0);
    EXPECT_FALSE(eleven->getIsPressed());
}

// A filter that is not set must be absent from the command rather than sent as 0 or an empty text,
// hence the comparisons of whole key sets and the isUndef checks.
TEST_F(AuctionWindowTest, TheSearchSendsOnlyTheFiltersThatAreSet) {
    auto page = searchPage();
    ASSERT_TRUE(page->getBasePage() && page->getCategoriesFilter() && page->getNameFilter());
    EXPECT_EQ(page->getCategoriesFilter()->getWidth(), GUIFullPreviewPage::CATEGORIES_WIDTH());
    EXPECT_EQ(page->getCategoriesFilter()->getHeight(),
              page->getClientHeight() - 2 * GUIFullPreviewPage::TOP_HEIGHT());
    // Running total of the commands sent so far. It is raised just before each wait, so back() is
    // the query that the latest step caused.
    std::size_t sent = 0;

    page->applyAuctionSearch();
    auto query = sentNamed("auctionQuery", ++sent).back();
    // With nothing picked the query still carries order, quality and trend; title, kind, category
    // and both level bounds stay out.
    EXPECT_EQ(keys(query),
              (std::set<std::string>{"cmd", "order", "quality", "trend", "seq", "xxx"}));

    // The "all levels" button sets the upper bound to the level cap of 80 and leaves the lower
    // bound unset, so one of the two keys is sent.
    auto level = page->getLevelFilter();
    level->onWidgetAction(level->getAllLevelsButton().get(), 0, EvtWidgetPush, {});
    page->getQualitiesFilter()->setFilter({4, 2});
    page->applyAuctionSearch();
    query = sentNamed("auctionQuery", ++sent).back();
    EXPECT_EQ(static_cast<int>(query["maxLevel"]), 80);
    EXPECT_TRUE(query["minLevel"].isUndef());
    EXPECT_EQ(ints(query["quality"]), (std::vector<int>{4, 2})) << "in the order picked";

    // searchByItem fills the name, the kind and the quality from the template and sends the query
    // itself; no applyAuctionSearch follows. Since kind 12 is chosen, its category is not sent
    // along.
    page->reset();
    page->searchByItem(kRing);
    query = sentNamed("auctionQuery", ++sent).back();
    EXPECT_EQ(page->getNameFilter()->getFilter(), "Кольцо");
    EXPECT_EQ(static_cast<std::string>(query["title"]), "Кольцо");
    EXPECT_EQ(static_cast<int>(query["kindId"]), 12);
    EXPECT_TRUE(query["categoryId"].isUndef());
    EXPECT_TRUE(query["maxLevel"].isUndef()) << "the reset hid the level values";
    EXPECT_EQ(ints(query["quality"]), std::vector<int>{3});

    page->reset();
    page->searchByItem(555);
    EXPECT_EQ(awaitSent(sent).size(), sent) << "a reset and an unknown template send nothing";
    EXPECT_EQ(page->getNameFilter()->getFilter(), "");

    // Without its lot list the page has nothing that could send or show a search, so applying one
    // must do nothing rather than reach through a null pointer.
    page->clearBasePage();
    EXPECT_FALSE(page->getBasePage());
    page->applyAuctionSearch();
    EXPECT_EQ(awaitSent(sent).size(), sent) << "no list: nothing to search with";
}

TEST_F(AuctionWindowTest, TheBagShowsTradableItemsInTileSizedCellsAndOpensTheLotItemWindow) {
    // Three rows, one of which qualifies: the second is not tradable, and the third is tradable
    // but carries a clan mark.
    setBag({bagItem("r1", kRing, 2), bagItem("s1", kSword, 1, {{"tradable", false}}),
            bagItem("c1", kSword, 1, {{"clanItem", 5}})});
    auto bag = GUIAuctionBag::auctionBag(int(XY(640)), 400);
    harness->addWidget(bag);
    auto const& cells = bag->getBagCells();
    auto tile = GUISprite::spriteWithName(GUIAuctionBag::kTileName);
    // The tile's size is the divisor in the two expectations below, so a missing picture has to
    // stop the test here.
    ASSERT_GT(tile->getWidth(), 0);
    // Whole tiles only: the division drops the remainder, and a strip narrower than one tile stays
    // empty.
    EXPECT_EQ(cells->getColumns(), bag->getClientWidth() / tile->getWidth());
    // The height left for cells is the client height less the page scroll, a strip of XY(80) and
    // two margins of XY(8). Each value is cut to int on its own, as int(XY(16)) need not equal 2 *
    // int(XY(8)).
    int const room =
        bag->getClientHeight() - bag->getPageScroll()->getHeight() - int(XY(80)) - 2 * int(XY(8));
    EXPECT_EQ(cells->getRows(), room / tile->getHeight());
    ASSERT_EQ(cells->getItems().size(), 1u) << "only the tradable item of no clan";

    GUIItemCell* cell = cells->getItemById("r1");
    ASSERT_TRUE(cell);
    // The bag receives the cell's push and opens the main GUI's shared item window. The place
    // "lot" is what tells that window from which list the item was opened.
    bag->onWidgetAction(cell, GUIItemCell::kEventTag, EvtWidgetPush, {});
    EXPECT_TRUE(slots().itemInfo->isOpen());
    EXPECT_EQ(slots().itemInfo->getPlace(), "lot");
    EXPECT_EQ(slots().itemInfo->getItemTplId(), kRing);

    // A page that is gone falls back to the first.
    bag->onWidgetAction(bag->getPageScroll().get(), 0, 319, WidgetParam{0, 0, 3.0f});
    // The scroll's event carries the page number as its third value, and the bag takes page 3
    // although one item fills a single page. It is refresh() that compares the page with the items
    // and goes back to 0.
    EXPECT_EQ(bag->getCurrentPage(), 3);
    bag->refresh();
    EXPECT_EQ(bag->getCurrentPage(), 0);

    // Without its tile picture the bag has no cells, rather than dividing by 0.
    auto& frames = engine::SpriteFrameCache::shared();
    // The frame cache is shared by the whole process. Use no ASSERT between this removal and the
    // addSpriteFrame below: a failed one would return early and leave later bags without cells.
    frames.removeSpriteFrameByName(GUIAuctionBag::kTileName);
    auto bare = GUIAuctionBag::auctionBag(int(XY(640)), 400);
    EXPECT_EQ(bare->getBagCells()->getColumns(), 0);
    EXPECT_EQ(bare->getBagCells()->getRows(), 0);
    // Puts a frame back under the tile's name, taken from "skinC.png", so that bags made after
    // this test find a tile to measure.
    frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), GUIAuctionBag::kTileName);
}

TEST_F(AuctionWindowTest, TheFormPricesTheLotChecksItAndStartsItThroughThePage) {
    // Two stacks of one template: the first has 3 pieces for the count's limits, the second has 1
    // and shows what is remembered per template.
    setBag({bagItem("r1", kRing, 3), bagItem("r2", kRing, 1)});
    auto page = GUIMyLotsPage::myLotsPage();
    page->setWidthAndHeight(1100, 700);
    harness->addWidget(page);
    page->onLoad();
    std::size_t sent = 1; // the list's own query
    // Waits until the list's query has arrived, so that the later totals count from a known state.
    sentNamed("auctionQuery", sent);
    auto const& form = page->getLotForm();
    ASSERT_TRUE(form && page->getBag());
    EXPECT_FALSE(form->isOpen());

    // The arguments are the bag item, a buyout where 0 stands for none, and whether the create
    // button gets its pointer. Form and bag take turns: opening one hides the other.
    page->switchToCreateMode("r1", 0, true);
    EXPECT_TRUE(form->isOpen());
    EXPECT_FALSE(page->getBag()->isOpen());
    // 1000 × 0.5; the tax of 1000 is 5.66 %: 56.
    EXPECT_EQ(form->getPrice(), 500);
    EXPECT_EQ(form->getBuyout(), 500) << "no buyout passed: the start price";
    // The fee is taken from the full price of 1000 and not from the start price of 500, and is cut
    // rather than rounded: 56.6 becomes 56.
    EXPECT_EQ(form->getFee(1), 56);
    EXPECT_EQ(form->getLotInfo()->getMaxCount(), 3);
    EXPECT_NE(form->getFeeText()->getText().find("{money 56}"), std::string::npos);
    EXPECT_NE(form->getFeeText()->getText().find("1%"), std::string::npos);
    EXPECT_TRUE(form->getCreateButton()->getPointer());
    // The left number of the durability comes from the bag row, the right one from the template.
    EXPECT_EQ(form->getLotInfo()->getInfoLabel()->getString(), "Тип: Кольца\nПрочность: 4/10");

    // Each count change resets the start price; the arrows stop at 1 and 3.
    auto& info = *form->getLotInfo();
    // Starting from 1, the first two pushes give 2 and 3 and the other two change nothing, as the
    // stack holds 3. The price follows the count: 3 × 500 is 1500.
    for (int i = 0; i < 4; ++i)
        info.onWidgetAction(nullptr, GUILotInfo::kIncreaseTag, EvtWidgetPush, {});
    EXPECT_EQ(form->getCount(), 3);
    EXPECT_EQ(form->getPrice(), 1500);
    // One wheel notch down on the count field lowers the count by one, from 3 to 2, and sets the
    // price to 2 × 500.
    info.onWidgetAction(info.getCountInput().get(), 0, EvtWidgetWheel, WidgetParam{0, 0, -1.0f});
    EXPECT_EQ(form->getCount(), 2);
    EXPECT_EQ(form->getPrice(), 1000);
    // The first push gives 1; the other two must stay there and not reach 0.
    for (int i = 0; i < 3; ++i)
        info.onWidgetAction(nullptr, GUILotInfo::kDecreaseTag, EvtWidgetPush, {});
    EXPECT_EQ(form->getCount(), 1);
    EXPECT_EQ(form->getFee(0), 1) << "a fee is never below 1";

    // The checks, the first failing one alerting.
    struct Case {
        // The start price and the buyout entered, whether they pass, and the alert expected when
        // they do not.
        int price, buyout;
        bool passes;
        std::string text;
    };
    // The count is 1 here, so the least price is 500. The zero price is also below that minimum,
    // yet its own message comes first. A buyout equal to the start price passes, and a buyout of 0
    // means none and is not compared at all.
    Case const cases[] = {
        {0, 0, false, "Стартовая цена не может быть нулевой"},
        {600, 599, false, "Цена выкупа должна быть\nбольше стартовой цены"},
        {499, 0, false, "Минимальная стартовая цена лота {money 500}"},
        {500, 500, true, ""},
        {500, 0, true, ""},
    };
    for (Case const& c : cases) {
        // Emptied for each case, so that the size check below counts this case's alerts alone.
        screen->alerts.clear();
        form->getPriceMoney()->setMoney(c.price, false);
        form->getBuyoutMoney()->setMoney(c.buyout, false);
        EXPECT_EQ(form->checkOutputData(true), c.passes) << c.price << "/" << c.buyout;
        if (c.passes) {
            EXPECT_TRUE(screen->alerts.empty());
        } else {
            ASSERT_EQ(screen->alerts.size(), 1u) << c.text;
            EXPECT_EQ(screen->alerts[0].title, "Аукцион");
            EXPECT_EQ(screen->alerts[0].text, c.text);
        }
    }

    // "Создать": the start command with the buyout, the values kept, the bag back.
    form->getPriceMoney()->setMoney(800, false);
    form->getBuyoutMoney()->setMoney(900, false);
    // The form checks the values, and the page sends the command. The total rises by one, which
    // shows that no other command went out before it.
    push(*form, *form->getCreateButton());
    auto const start = sentNamed("auctionStart", ++sent);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(keys(start[0]),
              (std::set<std::string>{"cmd", "itemId", "cnt", "price", "buyout", "seq", "xxx"}));
    EXPECT_EQ(static_cast<std::string>(start[0]["itemId"]), "r1");
    EXPECT_EQ(static_cast<int>(start[0]["price"]), 800);
    EXPECT_EQ(static_cast<int>(start[0]["buyout"]), 900);
    EXPECT_FALSE(form->isOpen());
    EXPECT_TRUE(page->getBag()->isOpen());

    // The kept values win over a buyout passed in, for another item of the
    // template, across an unload.
    page->onUnload();
    // The reload may replace the form, so it is fetched again below instead of being reached
    // through the earlier reference.
    page->onLoad();
    page->switchToCreateMode("r2", 5000, false);
    auto const& again = page->getLotForm();
    EXPECT_EQ(again->getPrice(), 800);
    EXPECT_EQ(again->getBuyout(), 900);
    EXPECT_EQ(again->getCount(), 1) << "no more than the bag holds";
    EXPECT_FALSE(again->getCreateButton()->getPointer());

    // An item that left the bag: "Объект не выбран"; no command.
    setBag({});
    screen->alerts.clear();
    push(*again, *again->getCreateButton());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Объект не выбран");
    // A refused start leaves the form open; a successful one, as above, closes it and shows the
    // bag.
    EXPECT_TRUE(again->isOpen());
    page->onUnload();
    // Called on the page directly, past the form and its checks: an unloaded page must drop the
    // call by itself.
    page->auctionStart("r1", 1, 1, 0);
    // The total is one higher than before because the reloaded list has sent its own query. Among
    // all these commands the start from "r1" must still be the single one.
    EXPECT_EQ(sentNamed("auctionStart", sent + 1).size(), 1u) << "unloaded: nothing sent";
}

// The product is the danger, not the result: 200000 × 20000 is 4000000000, more than an int can
// hold, while half of it, 2000000000, fits again. The multiplication therefore has to be done in a
// wider type.
TEST_F(AuctionWindowTest, ACountBeyondThirtyTwoBitsIsPricedInSixtyFourBits) {
    setTemplates({object({{"id", kRing}, {"kindId", 12}, {"title", "Кольцо"}, {"price", 200000}})});
    setBag({bagItem("r1", kRing, 20000)});
    auto page = GUIMyLotsPage::myLotsPage();
    page->setWidthAndHeight(1100, 700);
    harness->addWidget(page);
    page->onLoad();
    page->switchToCreateMode("r1", 0, false);
    auto const& form = page->getLotForm();
    // 4e9 × 0.5 is past the int range: the amount is clamped, never negative.
    EXPECT_EQ(form->getMinPrice(20000), 2000000000);
    // 200000 × 30000 × 0.5 is 3000000000, above 2147483647, so here the result itself has to be
    // clamped.
    EXPECT_EQ(form->getMinPrice(30000), std::numeric_limits<int>::max());
    EXPECT_GT(form->getFee(20000), 0);
}

TEST_F(AuctionWindowTest, TheWindowRefusesAnItemAboutToExpireAndFillsTheFormOtherwise) {
    // The limit is 3600 seconds: a life of 3599 is refused, and one of exactly 3600 is accepted.
    setBag({bagItem("r1", kRing, 1, {{"expireTime", kNow + 3599}}),
            bagItem("r2", kRing, 1, {{"expireTime", kNow + 3600}})});
    GUIAuction& window = auction();
    EXPECT_EQ(window.getModuleName(), "auction");
    EXPECT_EQ(window.getType(), GUIWindow2::Big);

    window.openWithLotCreation("r1", 0, false);
    // The check comes before the opening, so a refusal shows its alert and no window.
    EXPECT_FALSE(window.isOpen());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text,
              "Нельзя создать лот для предмета время жизни которого меньше " +
                  Utils::secondsToStr(3600, false, 2));

    window.openWithLotCreation("r2", 0, false);
    EXPECT_TRUE(window.isOpen());
    // Still the one alert of the refused item; the accepted one added none.
    EXPECT_EQ(screen->alerts.size(), 1u);
    auto const& page = window.getMyLotsPage();
    EXPECT_EQ(window.getPropertySheet()->getCurrentPage(), page);
    // The form is reached through the loaded page, so its pointer is checked before the lines
    // below use it.
    ASSERT_TRUE(page->getLotForm());
    EXPECT_TRUE(page->getLotForm()->isOpen());
    EXPECT_EQ(page->getLotForm()->getPrice(), 500);
    EXPECT_NE(page->getLotForm()->getFeeText()->getText().find("{money 56}"), std::string::npos);

    // Closing with the count's pad open closes the pad too.
    auto& info = *page->getLotForm()->getLotInfo();
    // A push on the count field opens the number pad, a window of the main GUI and not a child of
    // the auction. Closing the auction would leave it standing unless the auction closes it
    // explicitly.
    info.onWidgetAction(info.getCountInput().get(), GUILotInfo::kCountTag, EvtWidgetPush, {});
    EXPECT_TRUE(slots().numpad->isOpen());
    // Listening starts right before the closing, so events from the opening are not among the
    // payloads; the last one heard must name the pad.
    testing_support::HeardEvents heard({317});
    window.close();
    heard.drain();
    ASSERT_FALSE(heard.payloads.empty());
    EXPECT_EQ(getEventData<std::string>(heard.payloads.back(), "module", ""), "numpad");
    // A closed window asks to be loaded again, so its next opening rebuilds the pages' contents.
    EXPECT_TRUE(window.getNeedsLoad());
}

TEST_F(AuctionWindowTest, TheItemWindowsCreateButtonOpensTheMainGuisAuctionOnTheForm) {
    setBag({bagItem("r1", kRing, 1)});
    // This is the window that the main GUI holds itself, not the one made by auction(). TearDown
    // does not know it, so the test closes it at its end.
    auto const& window = slots().auction;
    WindowsScreenPort::currentOrNone()->createAuctionLot("r1");
    ASSERT_TRUE(window->isOpen());
    ASSERT_TRUE(window->getMyLotsPage()->getLotForm());
    EXPECT_TRUE(window->getMyLotsPage()->getLotForm()->isOpen());
    EXPECT_EQ(window->getMyLotsPage()->getLotForm()->getItemId(), "r1");
    window->close();
}

TEST_F(AuctionWindowTest, TheMoneyLabelSitsInTheSuperTitleStripClearOfTheFirstTabs) {
    GUIAuction& window = auction();
    window.openNormal();
    auto const& label = window.getMoneyLabel();
    ASSERT_TRUE(label);
    // The text stands from the label's point, centred on its height.
    engine::Point const at = label->convertToWorldSpace({0, 0});
    // Tells whether the label's point lies within a widget's height (first) and width (second).
    // World coordinates are used because the widgets compared have different parents. The
    // expectations read the height alone.
    auto inside = [&](GUIWidget const& w) {
        engine::Point const low = w.convertToWorldSpace({0, 0});
        engine::Point const high =
            w.convertToWorldSpace({float(w.getWidth()), float(w.getHeight())});
        return std::pair{low.y <= at.y && at.y <= high.y, low.x <= at.x && at.x <= high.x};
    };
    auto const& tabs = window.getPropertySheet()->getTabPanel()->getTabs();
    ASSERT_GE(tabs.size(), 2u);
    for (int i : {0, 1}) EXPECT_FALSE(inside(*tabs[i]).first) << "the height of tab " << i;
    ASSERT_TRUE(window.getSuperTitleFrame());
    EXPECT_TRUE(inside(*window.getSuperTitleFrame()).first) << "in the strip";
    window.close();
}

TEST_F(AuctionWindowTest, AGoalToBuySearchesForItsTemplateAtTheModulesOpening) {
    TargetObjectVO goal;
    // The id is that of kRing, so the search below must carry the ring's title, kind 12 and
    // quality 3.
    goal.setData("type:interface,subType:buyInAuction,id:1234");
    GUIAuction& window = auction();
    window.setGoalHilight(goal, "");
    EXPECT_FALSE(window.isOpen()) << "a closed window only keeps the goal";
    window.openNormal();
    EXPECT_TRUE(window.isOpen());
    auto const& search = window.getSearchPage();
    EXPECT_EQ(window.getPropertySheet()->getCurrentPage(), search);
    EXPECT_EQ(search->getNameFilter()->getFilter(), "Кольцо");
    // The first command sent already holds the goal's filters, so the opening sends no unfiltered
    // search ahead of it.
    auto const query = sentNamed("auctionQuery", 1);
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(query[0]["title"]), "Кольцо");
    EXPECT_EQ(static_cast<int>(query[0]["kindId"]), 12);
    EXPECT_EQ(ints(query[0]["quality"]), std::vector<int>{3});

    // Closed and opened again without the goal: the last page, no search,
    // the list and the tree made anew.
    window.close();
    window.removeGoalHilight();
    window.openNormal();
    EXPECT_EQ(awaitSent(1).size(), 1u);
    EXPECT_EQ(search->getNameFilter()->getFilter(), "Кольцо") << "the filters keep their state";
    // The name field still reads "Кольцо" while the new tree has no kind chosen: the two filters
    // need not agree after a reopening.
    ASSERT_TRUE(search->getCategoriesFilter());
    EXPECT_EQ(search->getCategoriesFilter()->getKind(), 0);
}

TEST_F(AuctionWindowTest, EachOwnPageQueriesAtEveryLoadSortedByBuyout) {
    GUIAuction& window = auction();
    window.openNormal();
    auto const& sheet = window.getPropertySheet();
    ASSERT_EQ(sheet->getPagesCount(), 5);
    // The pages are addressed by their position in the sheet, so a new or moved page changes the
    // indices used here.
    auto bids = std::dynamic_pointer_cast<GUIMyBidsPage>(sheet->getPageByIndex(2));
    ASSERT_TRUE(bids);
    EXPECT_EQ(bids->getTitle(), "Мои\nставки");
    sheet->selectPage(bids);
    // Choosing another order sends a query of its own. The four commands awaited below are the
    // first load of the bids, this change, the load of page 3 and the second load of the bids.
    bids->getBasePage()->setLotsOrder("level");
    sheet->selectPage(sheet->getPageByIndex(3));
    sheet->selectPage(bids);
    std::vector<core::Amf> myBids;
    for (core::Amf const& query : sentNamed("auctionQuery", 4))
        if (static_cast<std::string>(query["mode"]) == "myBids") myBids.push_back(query);
    ASSERT_GE(myBids.size(), 2u);
    // The order "level" does not survive the page change: loading the page again starts from
    // "buyout".
    EXPECT_EQ(static_cast<std::string>(myBids.back()["order"]), "buyout");
    EXPECT_EQ(keys(myBids.back()),
              (std::set<std::string>{"cmd", "mode", "order", "quality", "trend", "seq", "xxx"}));

    EXPECT_EQ(GUIAuction::tabWidth(1000, 100), int(180 - XY(100)));
}

TEST_F(AuctionWindowTest, AGoalsCustomBuyoutIsReadFromItsClientData) {
    struct Case {
        char const* text;
        int buyout;
    };
    // Spaces around a value and a closing brace after the number are tolerated. Another type, a
    // missing price or a text that is no number gives 0, which the form reads as "no buyout"; a
    // number too large for an int is held at INT_MAX.
    for (Case const& c : {Case{"type:customAuction,buyoutPrice:1500", 1500},
                          Case{"type: customAuction ,buyoutPrice: 1500}", 1500},
                          Case{"type:customAuction", 0}, Case{"type:other,buyoutPrice:1500", 0},
                          Case{"", 0}, Case{"type:customAuction,buyoutPrice:x1", 0},
                          Case{"type:customAuction,buyoutPrice:99999999999", INT_MAX}})
        EXPECT_EQ(GUIAuction::goalBuyoutPriceOf(c.text), c.buyout) << c.text;

    setBag({bagItem("r1", kRing, 1)});
    TargetObjectVO goal;
    // The goal names a template, not a bag item; the window has to find "r1" in the bag by its
    // template id 1234.
    goal.setData("type:interface,subType:createLot,id:1234");
    GUIAuction& window = auction();
    window.openNormal();
    window.setGoalHilight(goal, "type:customAuction,buyoutPrice:1500");
    auto const& form = window.getMyLotsPage()->getLotForm();
    ASSERT_TRUE(form && form->isOpen()) << "an open window applies the goal at once";
    // The price from the client data replaces the default, which would have been the start price
    // of 500.
    EXPECT_EQ(form->getBuyout(), 1500);
    EXPECT_TRUE(form->getCreateButton()->getPointer());
    // Removing the goal takes the pointer off the button of the form that is already open and
    // leaves an empty goal behind.
    window.removeGoalHilight();
    EXPECT_FALSE(form->getCreateButton()->getPointer());
    EXPECT_EQ(window.getGoal().getSubType(), "");
}

} // namespace
