// The item cells and their grid: short counts, cooldowns from the battle,
// the touched and unavailable looks, taps through the main GUI (tag −17)
// outside and inside a battle, the bag's sort with its auction cells, pages,
// and a grid whose tile has no picture.
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/EventRead.h"
#include "app/text/AbbreviateNumber.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"

namespace {

using namespace inventorytest;

TEST(AbbreviateNumberTest, ShortensCountsWithTheirSuffix) {
    // With roundUp any remainder lifts the tenth: 1001 is 1.001k and gives "1.1k", while 1240
    // without it is cut to "1.2k". A zero tenth stays, as in "1.0k". With two digits before the
    // point the tenth is dropped, so 15300 gives "15k". Negative counts are cut the same way and
    // keep their sign.
    struct Case {
        long long value;
        bool roundUp;
        char const* text;
    } const cases[] = {
        {5, false, "5"},         {999, false, "999"},      {1240, false, "1.2k"},
        {1250, true, "1.3k"},    {1000, false, "1.0k"},      {15300, false, "15k"},
        {-1240, false, "-1.2k"}, {2500000, false, "2.5M"}, {1001, true, "1.1k"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Morvik::abbreviateNumber(c.value, 1, true, c.roundUp), c.text) << c.value;
    // The positive of INT_MIN does not fit in an int, so a sign flipped in that type would
    // overflow. The value −2147483648 is cut to −2.1 billion.
    EXPECT_EQ(Morvik::abbreviateNumber(INT_MIN, 1, true, false), "-2.1G");
}

// What the toolkit sends a widget's delegate for a push or a hold.
void act(GUIWidget& widget, int evt) {
    // The assertion leaves this helper alone: without a delegate nothing is sent, and the calling
    // test goes on with a failure recorded.
    ASSERT_NE(widget.getDelegate(), nullptr);
    widget.getDelegate()->onWidgetAction(&widget, widget.getEvent(), evt, {});
}

// The GUI is made before any cell, because a new cell is expected to have it as its delegate.
class ItemCellsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        makeGui(200, 200);
    }
};

TEST_F(ItemCellsTest, CooldownIsTheLatestSpellGroupRound) {
    setTemplates(
        {object({{"id", 7}, {"picture", kIcon}, {"spellGroup", object({{"1", 1}, {"2", 1}})}})});
    // The template belongs to both groups, with rounds 3 and 5, and the later one must win.
    battle->groupRounds = {{1, 3}, {2, 5}};
    auto cell = GUIItemCell::itemCell("", "bag", GUICell::defaultOverlayImageFileName());
    cell->setCell(7, 0);
    EXPECT_EQ(cell->getCooldownRound(), 5);
    // A cell cools down while the asked round is below its own: 4 is below 5, but in round 5 it is
    // ready again.
    EXPECT_TRUE(cell->checkIsCooldown(4));
    EXPECT_FALSE(cell->checkIsCooldown(5));
    cell->setCell(8, 0); // unknown template
    // The rounds of the template shown before must not linger.
    EXPECT_EQ(cell->getCooldownRound(), 0);
    EXPECT_FALSE(cell->checkIsCooldown(0));
}

TEST_F(ItemCellsTest, TouchedIconDimsAndUnavailableOneTurnsGrey) {
    setTemplates({object({{"id", 7}, {"picture", kIcon}})});
    auto cell = GUIItemCell::itemCell("", "bag", GUICell::defaultOverlayImageFileName());
    cell->setWidthAndHeight(20, 20);
    cell->setCell(7, 0);
    cell->setIsTouched(true);
    EXPECT_EQ(cell->getIcon()->getColor(), (engine::Color3B{196, 196, 196}));
    // Touch works through the colour and availability through the shader, so the two looks must
    // add up without undoing each other.
    cell->setIsAvailable(false);
    EXPECT_EQ(cell->getIcon()->getCustomShader(), "blackandwhite");
    EXPECT_EQ(cell->getIcon()->getColor(), (engine::Color3B{196, 196, 196}));
    cell->setIsTouched(false);
    // Letting go restores the colour although the cell is still unavailable.
    EXPECT_EQ(cell->getIcon()->getColor(), (engine::Color3B{255, 255, 255}));

    // Clearing makes it available and empty; decorations stay.
    cell->showSelection();
    // The cell takes the place it is given, so a cleared cell can serve another container.
    cell->clearCell("belt");
    EXPECT_TRUE(cell->getIcon()->getCustomShader().empty());
    EXPECT_TRUE(cell->isEmptyCell());
    // An empty cell is disabled, so it takes no taps.
    EXPECT_FALSE(cell->getIsEnabled());
    EXPECT_EQ(cell->getPlace(), "belt");
    EXPECT_EQ(cell->getModuleName(), "");
    EXPECT_NE(cell->getSelectionFrame(), nullptr);
}

// The icon and the auction overlay as drawn: a tint multiplies the picture's
// colour.
TEST_F(ItemCellsTest, TouchedIconAndAuctionOverlayAreDrawnTinted) {
    auto& frames = engine::SpriteFrameCache::shared();
    // The overlay gets another atlas piece than the icon, so that the pixel read below tells which
    // of them lies on top.
    frames.addSpriteFrame(frames.spriteFrameByName("skinBL.png"),
                          GUICell::defaultOverlayImageFileName());
    setTemplates({object({{"id", 7}, {"picture", kIcon}})});
    auto cell = GUIItemCell::itemCell("", "bag", GUICell::defaultOverlayImageFileName());
    cell->setWidthAndHeight(20, 20);
    cell->setCell(7, 0);
    // At the corner with a size of 20, the pixel at 10, 10 is the middle of the cell.
    cell->setPosition(0, 0, AnchorLeft | AnchorBottom);
    scene->addChild(cell);
    // Each channel is scaled by the tint: 200 under a tint of 196 gives 200 * 196 / 255 = 153, and
    // a tint of 255 changes nothing. The tolerance of 2 in the checks takes up rounding in the
    // drawing.
    auto tinted = [](std::array<int, 3> c, int by) {
        return gltest::Rgba{c[0] * by / 255, c[1] * by / 255, c[2] * by / 255, 255};
    };
    cell->setIsTouched(true);
    EXPECT_TRUE(gltest::rgbIs(frame(), 10, 10, tinted(guitest::pieceColor(5), 196), 2));
    cell->setIsTouched(false);
    EXPECT_TRUE(gltest::rgbIs(frame(), 10, 10, tinted(guitest::pieceColor(5), 255), 2));
    cell->showOverlay({166, 166, 166});
    EXPECT_TRUE(gltest::rgbIs(frame(), 10, 10, tinted(guitest::pieceColor(1), 166), 2))
        << "the overlay covers the icon";
    scene->removeChild(cell);
}

TEST_F(ItemCellsTest, TapOpensTheItemWindowOutsideABattleAndUsesTheItemInOne) {
    setTemplates({object({{"id", 7}, {"picture", kIcon}, {"fightUsable", true}}),
                  object({{"id", 8}, {"picture", kIcon}})});
    setBag({object({{"id", "a1"}, {"itemTplId", 7}, {"place", object({{"bag", 2}})}})});
    auto cell = GUIItemCell::itemCell("", "bag", GUICell::defaultOverlayImageFileName());
    ASSERT_EQ(cell->getDelegate(), gui.get());
    // A copy, so the cell is filled from a value and not from a pointer into the bag.
    ItemData const item = *World::sharedInstance().user().getBag().getItem("a1");
    cell->setItem(item, 2, 0);

    act(*cell, EvtWidgetPush);
    ASSERT_EQ(gui->getOpenedItemInfos().size(), 1u);
    EventData const& opened = gui->getOpenedItemInfos()[0];
    // The six entries are the four read below and the two store ones, "npcItem" and
    // "showNpcPrice".
    EXPECT_EQ(opened.size(), 6u);
    EXPECT_EQ(getEventData<std::string>(opened, "place", ""), "bag");
    EXPECT_EQ(getEventData<int>(opened, "itemTplId", 0), 7);
    EXPECT_EQ(getEventData<ItemData>(opened, "itemData", {}).getId(), "a1");
    // The default −2 cannot be mistaken for the player's level, so a missing entry fails the test.
    EXPECT_EQ(getEventData<int>(opened, "maxLevel", -2), World::sharedInstance().user().getLevel());
    EXPECT_TRUE(opened.count("npcItem") && opened.count("showNpcPrice"));

    act(*cell, EvtWidgetHold);
    ASSERT_EQ(gui->getOpenedItemInfos().size(), 2u);
    EXPECT_EQ(gui->getOpenedItemInfos()[1].size(), 5u) << "the hold sends no store price flag";

    // In a battle the push uses the item through the battle model.
    battle->fighting = true;
    act(*cell, EvtWidgetPush);
    EXPECT_EQ(gui->getOpenedItemInfos().size(), 2u);
    // One entry ending in "!" means a real use; a mere check would have been noted with "?".
    EXPECT_EQ(battle->uses, (std::vector<std::string>{"a1@bag!"}));
    // The fake battle accepted the use, and the cell greys out at once, so a second tap cannot
    // spend the item again.
    EXPECT_FALSE(cell->getIsAvailable()) << "until the next usable pass";
    EXPECT_FALSE(cell->fightUseItem()) << "an unavailable cell is not used again";

    // A "linked" cell whose item left the bag opens the window instead.
    auto linked = GUIItemCell::itemCell("", "linked2", GUICell::defaultOverlayImageFileName());
    // Filled by template alone, as no item of template 8 is in the bag. The battle is still on,
    // yet the push opens a third window.
    linked->setCell(8, 0);
    act(*linked, EvtWidgetPush);
    EXPECT_EQ(gui->getOpenedItemInfos().size(), 3u);
}

TEST_F(ItemCellsTest, BagGridSortsByTypeOrderAndShowsAuctionCellsGrey) {
    setTemplates({
        object({{"id", 1}, {"kindId", 1}, {"title", "b"}, {"picture", kIcon}}), // order 2
        object({{"id", 2}, {"kindId", 2}, {"title", "z"}, {"picture", kIcon}}), // order 1
        object({{"id", 3}, {"kindId", 3}, {"title", "a"}, {"picture", kIcon}}), // no type
        object({{"id", 4}, {"kindId", 2}, {"title", "a"}, {"picture", kIcon}, {"quality", 1}}),
        object({{"id", 5}, {"kindId", 2}, {"title", "y"}, {"picture", kIcon}}),
    });
    // i1 will need two cells, one for its two pieces in the bag and one for the piece at the
    // auction. The list of items still names it once.
    setBag({
        object({{"id", "i1"}, {"itemTplId", 1}, {"place", object({{"bag", 2}, {"auction", 1}})}}),
        object({{"id", "i2"}, {"itemTplId", 3}, {"place", object({{"bag", 1}})}}),
        object({{"id", "i3"}, {"itemTplId", 2}, {"place", object({{"bag", 1}})}}),
        object({{"id", "i4"}, {"itemTplId", 5}, {"place", object({{"bag", 1}})}}),
        object({{"id", "i5"}, {"itemTplId", 4}, {"place", object({{"bag", 1}})}}),
        object({{"id", "i6"}, {"itemTplId", 77}, {"place", object({{"bag", 1}})}}), // unknown
    });
    // Three by three gives nine cells, so everything here fits on one page.
    auto grid = GUIItemCells::createItemCells("static/data/gui/bagtile.png", 3, 3, "bag");
    grid->refreshWithBagFilter(-1, 0, {});
    std::vector<std::string> order;
    // i5 leads through its quality of 1. i4 and i3 tie on quality, so their titles "y" and "z"
    // decide. i1 is of the type with "order" 2 and comes last.
    for (auto const& item : grid->getItems()) order.push_back(item.getId());
    // Type "order" 1 first (higher quality, then title), then 2; typeless last.
    EXPECT_EQ(order, (std::vector<std::string>{"i5", "i4", "i3", "i1"}))
        << "items of an unknown kind or template are not in a kind filter";
    // Filling the page is what splits i1 over cells 3 and 4, which makes five filled cells out of
    // four items.
    grid->setPage(0);
    EXPECT_EQ(grid->getItemByIndex(3)->getQuantity(), 2);
    EXPECT_EQ(grid->getItemByIndex(3)->getPlace(), "bag");
    GUIItemCell* auction = grid->getItemByIndex(4);
    EXPECT_EQ(auction->getPlace(), "auction");
    EXPECT_EQ(auction->getQuantity(), 1);
    ASSERT_NE(auction->getOverlay(), nullptr);
    EXPECT_EQ(auction->getOverlay()->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(grid->getTotalFillCells(), 5);

    // The all-items tab lets the typeless item through, last.
    grid->refreshWithBagFilteres({10, 20}, {}, 0, 0);
    // back() on an empty list is undefined, so the test has to stop here if the filter let nothing
    // through.
    ASSERT_FALSE(grid->getItems().empty());
    EXPECT_EQ(grid->getItems().back().getId(), "i2");
    // An item must not sort before itself. std::sort relies on this, and a comparison that breaks
    // it can make it run out of bounds.
    EXPECT_FALSE(bagSortFunc(grid->getItems().back(), grid->getItems().back()));

    // Tradable only: no auction cell.
    grid->refreshWithBagFilter(-1, 2, {});
    for (auto const& item : grid->getItems()) EXPECT_EQ(item.getPlaceCount("auction"), 0);

    // A clan id of 0 means no clan and is kept as −1.
    grid->setClanIdForTrading(0);
    EXPECT_EQ(grid->getClanIdForTrading(), -1);
}

TEST_F(ItemCellsTest, PagesCoverTheItemsAndAPageBeyondShowsTheLast) {
    std::vector<core::Amf> items;
    setTemplates({object({{"id", 1}, {"kindId", 1}, {"picture", kIcon}})});
    // Seven items on pages of three by two cells: six on the first and one on the second.
    for (int i = 0; i < 7; ++i)
        items.push_back(object(
            {{"id", "i" + std::to_string(i)}, {"itemTplId", 1}, {"place", object({{"bag", 1}})}}));
    setBag(items);
    auto grid = GUIItemCells::createItemCells("static/data/gui/bagtile.png", 3, 2, "bag");
    grid->refreshWithBagFilter(-1, 0, {});
    EXPECT_EQ(grid->getPageCount(), 2);
    // Pages count from 0, so page 9 is brought back to 1, the last.
    grid->setPage(9);
    EXPECT_EQ(grid->getCurrentPage(), 1);
    EXPECT_EQ(grid->getTotalFillCells(), 1);
    // The other five cells must be emptied, or they would go on showing items of a fuller page.
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(grid->getItemByIndex(i)->isEmptyCell()) << i;
    // A negative page is brought up to the first.
    grid->setPage(-4);
    EXPECT_EQ(grid->getCurrentPage(), 0);
    EXPECT_EQ(grid->getTotalFillCells(), 6);

    // In a battle the usable pass asks the battle; a cooled-down cell shows
    // its rounds.
    setTemplates({object({{"id", 1},
                          {"kindId", 1},
                          {"picture", kIcon},
                          {"fightUsable", true},
                          {"spellGroup", object({{"4", 1}})}})});
    battle->fighting = true;
    // The spell group is busy until round 6 and the player's own round is 2, so the label has to
    // show the 4 rounds left.
    battle->groupRounds = {{4, 6}};
    battle->round = 2;
    // The cells are not filled again after the templates changed, so this pass must look up the
    // new template itself. The fake battle still allows the use, which leaves the cooldown as the
    // reason for the unavailable cell.
    grid->updateEnableState();
    EXPECT_FALSE(grid->getItemByIndex(0)->getIsAvailable());
    EXPECT_EQ(grid->getItemByIndex(0)->getCooldownLabel()->getString(), "4");
}

TEST_F(ItemCellsTest, TileWithoutAPictureMakesNoCells) {
    setBag({object({{"id", "i1"}, {"itemTplId", 1}, {"place", object({{"bag", 1}})}})});
    // No frame is registered under this name, so the grid has no tile size to lay its cells out
    // by.
    auto grid = GUIItemCells::createItemCells("static/data/gui/missing.png", 3, 2, "bag");
    EXPECT_EQ(grid->getWidgetCount(), 0);
    grid->refreshWithBagFilter(-1, 0, {});
    // With no cells on a page the count must be 0, although the bag holds an item.
    EXPECT_EQ(grid->getPageCount(), 0);
    grid->setPage(0); // nothing to fill, nothing divided by 0
    EXPECT_EQ(grid->getTotalFillCells(), 0);
}

} // namespace
