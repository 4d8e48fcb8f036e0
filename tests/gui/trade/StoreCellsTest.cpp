// The store's goods area: one good's cell, the basket and the rows of cells,
// drawn offscreen where the look matters.
#include "gui/trade/StoreTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/trade/GUIStoreCells.h"
#include "gui/windows/trade/store/GUIStoreBasket.h"
#include "gui/windows/trade/store/GUIStoreCell.h"
#include "support/HeardEvents.h"

#include <vector>

namespace {

using namespace storetest;

// Feeds made-up templates and offers to store cells, a basket and the rows of cells, then compares
// their state, label texts and drawn pixels with expected values. Templates are set before a cell
// gets its item, because a cell whose template is missing stays hidden. Basket changes travel as
// scheduled model events, so drain() has to run before counts and totals are read. Tests that
// count cells by width set the view scale to 1 first, and refills are judged by comparing cell
// addresses before and after.
class StoreCellsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A skip in the base set-up only returns from that function, so it has to be checked here
        // before a GUI is made.
        if (IsSkipped()) return;
        makeGui(400, 400);
    }
    // A push as the toolkit delivers it: the button posts its action.
    static void push(std::shared_ptr<GUIFrameButton> const& button) {
        button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }
    static std::shared_ptr<GUIFrameButton> asButton(std::shared_ptr<GUIWidget> const& widget) {
        return std::dynamic_pointer_cast<GUIFrameButton>(widget);
    }
};

TEST_F(StoreCellsTest, ACellShowsItsGoodByTemplateLevelQualityAndLimit) {
    // Good 7 has a level, a picture and a coloured quality. Good 8 has none of these to show: no
    // level, no picture, and a quality whose colour is black.
    setTemplates({object({{"id", 7},
                          {"kindId", 1},
                          {"picture", inventorytest::kIcon},
                          {"level", 5},
                          {"quality", 1},
                          {"title", "Меч"}}),
                  object({{"id", 8}, {"kindId", 1}, {"quality", 3}, {"title", "Щит"}})});
    auto cell = GUIStoreCell::storeCell(int(XY(550)), GUIStoreCell::Buy);
    EXPECT_TRUE(cell->getIsHidden()) << "empty until it shows a good";
    // The offer names template 99, which was not set, so the cell builds no widgets at all and
    // stays hidden.
    cell->setItem(NpcItem(offer(1, 99)), 1, 0, "");
    EXPECT_TRUE(cell->getIsHidden()) << "no template";
    EXPECT_EQ(cell->getWidgetCount(), 0);

    // Three are asked for, but a single good has a maximum of 1, so the chooser below ends at 1.
    cell->setItem(NpcItem(offer(1, 7, {{"single", true}})), 3, 0, "");
    EXPECT_FALSE(cell->getIsHidden());
    EXPECT_EQ(cell->getModuleName(), "store_slot_7");
    auto parent = GUIFrame::frame();
    // The lookup goes through a parent frame. The name ends in the template's id, 7, and not in
    // the offer's id, 1.
    parent->addWidget(cell);
    EXPECT_EQ(parent->getModuleByName("store_slot_7", true, false), cell.get())
        << "found by its template";
    EXPECT_EQ(cell->getAmountChooser()->getMaxAmount(), 1) << "a single good";
    EXPECT_EQ(cell->getAmountChooser()->getAmount(), 1);
    std::vector<std::string> texts;
    // Walks the whole widget tree, because the texts sit in labels at different depths. It is a
    // std::function so that the lambda can call itself by name.
    std::function<void(GUIWidget&)> collect = [&](GUIWidget& widget) {
        if (auto* label = dynamic_cast<GUILabel*>(&widget)) texts.push_back(label->getString());
        if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
            for (auto const& child : frame->getWidgets()) collect(*child);
    };
    collect(*cell);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5 ур."), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Купить"), texts.end());

    // The title label is recognised by its text, so both goods' titles are listed. If neither is
    // found, the initial colour comes back.
    auto titleColour = [&]() {
        engine::Color3B found{};
        std::function<void(GUIWidget&)> find = [&](GUIWidget& widget) {
            auto* label = dynamic_cast<GUILabel*>(&widget);
            if (label && (label->getString() == "Меч" || label->getString() == "Щит"))
                found = label->getColor();
            if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
                for (auto const& child : frame->getWidgets()) find(*child);
        };
        find(*cell);
        return found;
    };
    EXPECT_EQ(titleColour(), (engine::Color3B{0, 255, 0})) << "the quality's colour";
    // The same cell is filled again, which shows that nothing of the first good stays behind. The
    // maximum goes from 1 to 0, and as 0 means no maximum, the requested 4 is not cut.
    cell->setItem(NpcItem(offer(2, 8)), 4, 0, "");
    EXPECT_EQ(titleColour(), Gui::Default::Color("title")) << "a black quality colour is none";
    EXPECT_EQ(cell->getAmountChooser()->getMaxAmount(), 0) << "outside any group: no maximum";
    EXPECT_EQ(cell->getAmountChooser()->getAmount(), 4);
    // The list still holds the first good's texts. Without clearing it, the old level label would
    // be counted below.
    texts.clear();
    collect(*cell);
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(),
                      [](std::string const& t) { return t.find("ур.") != std::string::npos; }),
        0)
        << "level 0 shows no level";
}

TEST_F(StoreCellsTest, AnUnbuyableGoodProbesRedOverItsPictureAndItsBasketButtonIsOff) {
    setTemplates({object({{"id", 7}, {"kindId", 1}, {"picture", inventorytest::kIcon}})});
    // Puts the cell in the top left corner of the test frame; y grows upwards, so the top is at
    // kFrame. Each cell has to be in the scene to be drawn, and the caller takes it out again.
    auto drawn = [&](NpcItem const& item, GUIStoreCell::CellMode mode) {
        auto cell = GUIStoreCell::storeCell(int(XY(550)), mode);
        cell->setItem(item, 1, 0, "");
        cell->setPosition(0, gltest::kFrame, AnchorLeft | AnchorTop);
        scene->addChild(cell, 100);
        return cell;
    };
    // Turns the middle of the picture into scene coordinates, draws a frame and reads that pixel.
    // The pixel shows the picture together with whatever is laid over it.
    auto probe = [&](GUIStoreCell& cell) {
        GUIWidget& picture = *cell.getPictureCell();
        engine::Point const centre = picture.convertToWorldSpace(
            {float(picture.getWidth() / 2), float(picture.getHeight() / 2)});
        auto const f = frame();
        return gltest::pixel(f, int(centre.x), int(centre.y));
    };
    // The buying condition can't be met, so the same flag both tints the picture and switches the
    // button off in basket mode.
    auto unbuyable = drawn(NpcItem(offer(1, 7, {{"condBuy", never()}})), GUIStoreCell::AddToBasket);
    EXPECT_FALSE(unbuyable->getCanBuy());
    EXPECT_FALSE(unbuyable->getButton()->getIsEnabled()) << "basket mode: not addable";
    auto const red = probe(*unbuyable);
    EXPECT_GT(red[0], 100);
    EXPECT_LT(red[1], 40) << "tinted (255, 0, 0) over the picture";
    EXPECT_LT(red[2], 40);
    // The next cell is placed at the same spot, so this one has to go or both would be drawn
    // there.
    scene->removeChild(unbuyable);

    auto good = drawn(NpcItem(offer(2, 7)), GUIStoreCell::AddToBasket);
    EXPECT_TRUE(good->getButton()->getIsEnabled());
    // Both goods use template 7 and so the same picture. Green above 100 here against below 40
    // before can therefore only come from the overlay.
    auto const plain = probe(*good);
    EXPECT_GT(plain[1], 100) << "no overlay over a buyable good";
    scene->removeChild(good);

    auto buy = GUIStoreCell::storeCell(int(XY(550)), GUIStoreCell::Buy);
    // The good can't be bought here either, yet the button stays on: it is the cell's mode that
    // decides whether getCanBuy() reaches the button.
    buy->setItem(NpcItem(offer(3, 7, {{"npcId", 4}, {"restricted", "нет"}})), 1, 0, "");
    EXPECT_TRUE(buy->getButton()->getIsEnabled()) << "normal mode leaves it to the purchase";
    EXPECT_FALSE(buy->getCanBuy());
}

TEST_F(StoreCellsTest, TheBasketAddsUpToTheLimitSumsPerCurrencyAndEmptiesOnClosing) {
    setTemplates({object({{"id", 7}, {"kindId", 1}}), object({{"id", 8}, {"kindId", 1}})});
    // Group 4 allows four pieces. Only offer 1 names this group, so it is the only good limited by
    // it.
    World::sharedInstance().setNpcItemGroups(
        AmfLongMap<NpcItemGroup>(object({{"4", object({{"id", 4}, {"maxCnt", 4}})}})));
    auto basket = GUIStoreBasket::storeBasket(int(XY(550)), int(XY(900)));
    gui->addWidget(basket);
    // Goods 1 and 2 cost plain money, good 3 real money, and goods 4 and 5 badges 6 and 5. Good 5
    // also carries the real money type, to show that the badge wins over it.
    basket->openWithItems(
        {NpcItem(offer(1, 7, {{"npcItemGroupId", 4}, {"price", 10}})),
         NpcItem(offer(2, 8, {{"price", 5}})),
         NpcItem(offer(3, 8, {{"single", true}, {"moneyType", kReal}, {"price", 300}})),
         NpcItem(offer(4, 7, {{"badge", 6}, {"price", 2}})),
         NpcItem(offer(5, 7, {{"badge", 5}, {"moneyType", kReal}, {"price", 1}}))});
    EXPECT_EQ(basket->getMoneyTotalView()->getText(), "{money 0}");
    EXPECT_EQ(basket->getRealTotalView()->getText(), "{real 0}") << "both shown at 0";
    // This only queues the change. The basket learns of it when drain() runs, in the order of the
    // calls.
    auto add = [](int id, int count) {
        Model::sharedInstance()->scheduleEvent(EvtStoreBasket,
                                               {{"npcItemId", id}, {"count", count}});
    };
    // Each good is added twice, so that the second addition meets a count already there. Good 1
    // goes to 3, then 6 is cut to 4; good 2 goes to 6; good 3 stays at 1.
    for (int i = 0; i < 2; ++i) {
        add(1, 3);
        add(2, 3);
        add(3, 3);
    }
    add(4, 3);
    add(5, 2);
    add(77, 1); // never told of it
    drain();
    EXPECT_EQ(basket->getCounts().at(1), 4) << "3 + 3 stops at the limit of 4";
    EXPECT_EQ(basket->getCounts().at(2), 6) << "no limit: 3 + 3";
    EXPECT_EQ(basket->getCounts().at(3), 1) << "a single good";
    EXPECT_EQ(basket->getList()->getListSize(), 5) << "the unknown good is kept, not listed";
    // 4 pieces at 10 and 6 pieces at 5 make 40 + 30 = 70.
    EXPECT_EQ(basket->getMoneyTotalView()->getText(), "{money 70}");
    // Good 3 gives 1 x 300 real, good 5 gives 2 x 1 of badge 5 and good 4 gives 3 x 2 of badge 6.
    // The badges come in ascending order although badge 6 was added first.
    EXPECT_EQ(basket->getRealTotalView()->getText(), "{real 300}, {badge 5, 2}, {badge 6, 6}")
        << "badge prices count in their badge whatever the money type";

    // A removal carries no count: it takes out all 6 pieces of good 2, and the total falls by 30
    // to 40.
    Model::sharedInstance()->scheduleEvent(EvtStoreBasket, {{"npcItemId", 2}, {"remove", true}});
    drain();
    // Asked with count(), as at() would throw for the missing entry.
    EXPECT_EQ(basket->getCounts().count(2), 0u);
    EXPECT_EQ(basket->getMoneyTotalView()->getText(), "{money 40}");

    basket->close();
    EXPECT_TRUE(basket->getCounts().empty()) << "closing empties it";
    gui->removeWidget(basket);
}

TEST_F(StoreCellsTest, RowsHoldAsManyCellsAsFitAndBasketModeGivesOneToTheBasket) {
    setViewScale(1);
    setTemplates({object({{"id", 7}, {"kindId", 1}})});
    // A cell is 600 wide at this scale, so 1200 / 600 gives two cells a row.
    auto cells = GUIStoreCells::storeCellsWithList(1200, 600);
    ASSERT_EQ(cells->getList()->getListClientWidth(), 1200);
    EXPECT_EQ(cells->getCellsPerRow(), 2);
    EXPECT_EQ(cells->getBasketWidth(), 600);
    // Given out of order on purpose, so that the ascending ids checked below can't come from the
    // order of this list.
    cells->setItems(offers({offer(3, 7), offer(1, 7), offer(2, 7)}), "");
    // A vertical list keeps its newest item first: row r from the top.
    auto row = [&](int r) {
        // With two rows, row 0 is item 1 and row 1 is item 0.
        auto const& list = cells->getList();
        return std::dynamic_pointer_cast<GUIFrame>(list->getListItem(list->getListSize() - 1 - r));
    };
    ASSERT_EQ(cells->getList()->getListSize(), 2);
    ASSERT_EQ(row(0)->getWidgetCount(), 2);
    EXPECT_EQ(row(0)->getWidget(0)->getWidth(), 600);
    // The cast is to a reference, so a widget that is not a store cell throws and fails the test
    // instead of being read.
    auto idAt = [&](int r, int i) {
        return dynamic_cast<GUIStoreCell&>(*row(r)->getWidget(i)).getNpcItem().get<"id">();
    };
    EXPECT_EQ((std::vector<int>{idAt(0, 0), idAt(0, 1), idAt(1, 0)}), (std::vector<int>{1, 2, 3}))
        << "a map's goods in ascending id";

    // The basket takes 600 of the 1200, leaving room for one cell a row, so the three goods now
    // need three rows instead of two.
    cells->setBasketMode(true);
    EXPECT_EQ(cells->getCellsPerRow(), 1);
    EXPECT_EQ(cells->getList()->getWidth(), 600) << "the list one cell narrower";
    EXPECT_TRUE(cells->getBasket()->isOpen());
    EXPECT_EQ(cells->getBasket()->getWidth(), 600);
    ASSERT_EQ(cells->getList()->getListSize(), 3);
    EXPECT_EQ(dynamic_cast<GUIStoreCell&>(*row(0)->getWidget(0)).getCellMode(),
              GUIStoreCell::AddToBasket);
    // The goods were set before basket mode was switched on, so they have to reach the basket
    // without another setItems().
    EXPECT_NE(cells->getBasket()->getNpcItemById(3), nullptr) << "the basket knows the goods";
    cells->setBasketMode(false);
    EXPECT_FALSE(cells->getBasket()->isOpen());

    // Too narrow for a whole cell, and basket mode at one cell a row: one
    // cell a row all the same, never a division by 0.
    auto narrow = GUIStoreCells::storeCellsWithList(300, 600);
    EXPECT_EQ(narrow->getCellsPerRow(), 1);
    // Two goods at one cell a row make two rows, and switching to basket mode has to leave that
    // count as it is.
    narrow->setItems(offers({offer(1, 7), offer(2, 7)}), "");
    narrow->setBasketMode(true);
    EXPECT_EQ(narrow->getCellsPerRow(), 1);
    EXPECT_EQ(narrow->getList()->getListSize(), 2);
}

TEST_F(StoreCellsTest, ARefillTakesBackTheCellsOfItsGoodsAndShowsTheirNewData) {
    setViewScale(1);
    setTemplates({object({{"id", 7}, {"kindId", 1}, {"picture", inventorytest::kIcon}}),
                  object({{"id", 8}, {"kindId", 1}, {"picture", inventorytest::kIcon}})});
    auto cells = GUIStoreCells::storeCellsWithList(1200, 600);
    cells->setPosition(0, gltest::kFrame, AnchorLeft | AnchorTop);
    scene->addChild(cells, 100);
    // The cells from the top, row by row.
    auto shown = [&] {
        // Runs from the highest list index down to 0, which is from the top row to the bottom one,
        // and takes each row's cells from left to right.
        std::vector<GUIStoreCell*> found;
        auto const& list = cells->getList();
        for (int r = list->getListSize() - 1; r >= 0; --r)
            for (auto const& cell :
                 std::dynamic_pointer_cast<GUIFrame>(list->getListItem(r))->getWidgets())
                found.push_back(&dynamic_cast<GUIStoreCell&>(*cell));
        return found;
    };
    auto ids = [&] {
        std::vector<int> found;
        for (GUIStoreCell* cell : shown()) found.push_back(cell->getNpcItem().get<"id">());
        return found;
    };
    cells->setItems(offers({offer(1, 7, {{"price", 5}}), offer(2, 8), offer(3, 7)}), "");
    // Plain pointers, kept to compare addresses after the refills.
    auto const first = shown();
    ASSERT_EQ(first.size(), 3u);
    // Moves the chooser away from 1, so that finding 1 after the refill proves a reset and not
    // just an untouched start value.
    first[0]->getAmountChooser()->setCount(4);

    // Only the price of good 1 differs, 5 before and 6 now. The cell has to stay while its data
    // changes.
    cells->setItems(offers({offer(1, 7, {{"price", 6}}), offer(2, 8), offer(3, 7)}), "");
    EXPECT_EQ(shown(), first) << "the same goods: the same cells, in the same places";
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(first[0]->getAmountChooser()->getAmount(), 1) << "the chooser starts over";
    EXPECT_EQ(first[0]->getAmountChooser()->getPrice(), 6) << "the new price shown";
    EXPECT_EQ(first[0]->getNpcItem().get<"price">(), 6);

    // Good 2 stays the same in the next refill, so even its chooser must be the very same widget.
    // Good 3 becomes a single good, so only its cell is compared by address.
    auto const keptChooser = first[1]->getAmountChooser();
    // Held, so a cell made anew cannot take a dropped cell's freed place
    // and compare equal to it.
    std::shared_ptr<GUIWidget> const dropped = first[0]->this_widget();
    // Good 1 leaves, goods 2 and 3 each move up one place and good 4 comes in at the end. So
    // second[0] must be the old first[1], and second[1] the old first[2].
    cells->setItems(offers({offer(2, 8), offer(3, 7, {{"single", true}}), offer(4, 8)}), "");
    auto const second = shown();
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0], first[1]);
    EXPECT_EQ(second[0]->getAmountChooser(), keptChooser) << "unchanged: its widgets kept";
    EXPECT_EQ(second[1], first[2]);
    EXPECT_EQ(second[1]->getAmountChooser()->getMaxAmount(), 1) << "now a single good";
    EXPECT_NE(second[2], first[0]) << "a new good's cell is new";
    EXPECT_EQ(second[2]->getModuleName(), "store_slot_8");

    // A kept cell still draws its picture.
    auto const f = frame();
    GUIWidget& picture = *second[0]->getPictureCell();
    engine::Point const centre = picture.convertToWorldSpace(
        {float(picture.getWidth() / 2), float(picture.getHeight() / 2)});
    EXPECT_GT(gltest::pixel(f, int(centre.x), int(centre.y))[1], 100);

    // Held for the same reason as the dropped cell above: basket mode makes new cells, and none of
    // them may reuse this address.
    std::shared_ptr<GUIWidget> const beforeBasket = second[0]->this_widget();
    cells->setBasketMode(true);
    for (GUIStoreCell* cell : shown()) {
        EXPECT_EQ(cell->getCellMode(), GUIStoreCell::AddToBasket) << "basket mode: cells anew";
        EXPECT_NE(cell, second[0]);
    }
    scene->removeChild(cells);
}

} // namespace
