// The small relatives of the item cell: the simple cell's count, check and
// hint data; the collection cell's owned/needed badge, cross and overlay by
// place; the pair of needed counts that never reads as met; and the cell
// button, which takes only plain picture and colour names from its value.
#include "gui/inventory/InventoryTestSupport.h"

#include "app/bus/EventRead.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/GUISimpleCell.h"

namespace {

using namespace inventorytest;

// Rounded down, 1240 and 1250 would both read "1.2k" and look like a met need. While the need is
// unmet it is rounded up to "1.3k"; once met, both sides read "1.2k". Small numbers such as 4 and
// 5 stay as they are.
TEST(AbbreviateNumbersTest, UnmetNeedNeverReadsAsMet) {
    EXPECT_EQ(Morvik::abbreviateNumbers(1240, 1250),
              std::make_pair(std::string("1.2k"), std::string("1.3k")));
    EXPECT_EQ(Morvik::abbreviateNumbers(1250, 1250),
              std::make_pair(std::string("1.2k"), std::string("1.2k")));
    EXPECT_EQ(Morvik::abbreviateNumbers(4, 5), std::make_pair(std::string("4"), std::string("5")));
}

using SmallCellsTest = InventoryTest;

TEST_F(SmallCellsTest, SimpleCellShowsItsCountCheckAndHint) {
    auto cell = GUISimpleCell::simpleCell(40, 40, GUISimpleCell::defaultOverlayImageFileName());
    // A hidden zero still gets its text "0"; hideZero affects visibility alone. The cases share
    // one cell, so the second also shows that a hidden label comes back.
    struct Case {
        int count;
        bool hideZero;
        char const* text;
        bool visible;
    } const cases[] = {{0, true, "0", false}, {0, false, "0", true}, {15300, true, "15k", true}};
    for (auto const& c : cases) {
        cell->setCount(c.count, c.hideZero);
        EXPECT_EQ(cell->getCountLabel()->getString(), c.text);
        EXPECT_EQ(cell->getCountLabel()->getIsVisible(), c.visible) << c.count;
    }
    cell->setIsSelected(true);
    EXPECT_TRUE(cell->getCheckSprite()->getIsVisible());
    cell->setIsAvailable(false);
    // 128 of 255 is about half, the dimmed look of an unavailable cell.
    EXPECT_EQ(cell->getIcon()->getOpacity(), 128);
    cell->setCustomData({{"medalId", 4}});
    EXPECT_EQ(getEventData<std::string>(cell->getAltData(), "type", ""), "simpleCell");
    EXPECT_TRUE(cell->getIsAltEnabled());
    cell->setIcon(kIcon);
    EXPECT_TRUE(cell->getIcon()->getIsVisible());
}

TEST_F(SmallCellsTest, CollectionCellCountsByPlaceAgainstTheNeed) {
    setTemplates({object({{"id", 7}, {"picture", kIcon}})});
    // Four pieces in the bag and one in the collections, against a need of 5, so a place meets the
    // need only if it adds both counts: 4 + 1.
    setBag({object(
        {{"id", "a"}, {"itemTplId", 7}, {"place", object({{"bag", 4}, {"collections", 1}})}})});
    struct Case {
        char const* place;
        char const* text;
        bool met;
    } const cases[] = {
        {"collections", "4/5", false},
        {"professions", "5/5", true}, // the bag and the collections
        {"clanItemRegister", "4/5", false},
    };
    for (auto const& c : cases) {
        auto cell = GUICellForCollections::cell(7, 5, 0, c.place, "", false);
        cell->showConditionIcon(true);
        auto const icon = cell->getConditionIcon();
        // Called twice on purpose, to show that repeating it does not replace the icon.
        cell->showConditionIcon(true);
        EXPECT_EQ(cell->getConditionIcon(), icon) << "a second show keeps the one icon";
        cell->showConditionOverlay(true);
        EXPECT_EQ(cell->getProgressLabel()->getString(), c.text) << c.place;
        // The overlay is requested for each place but exists only where the need is unmet, so
        // "professions" must have none.
        EXPECT_EQ(cell->getConditionOverlay() == nullptr, c.met) << c.place;
        EXPECT_TRUE(cell->checkCondition() == c.met) << c.place;
    }
    // A template the player lacks counts 0.
    auto missing = GUICellForCollections::cell(8, 1, 0, "collections", "", false);
    // Template 8 is missing from setTemplates as well as from the bag, and the badge must still
    // read "0/1".
    EXPECT_EQ(missing->getProgressLabel()->getString(), "0/1");
}

TEST_F(SmallCellsTest, CellButtonTakesOnlyPlainNames) {
    // Width and height alone give an empty button of that size, with no child widget.
    auto sized = GUICellButton::cellButton(object({{"width", 30}, {"height", 20}}));
    EXPECT_EQ(sized->getWidth(), 30);
    EXPECT_EQ(sized->getWidgetCount(), 0);
    auto icon =
        GUICellButton::cellButton(object({{"icon", kIcon}, {"outer", true}, {"width", 99}}));
    EXPECT_EQ(icon->getWidgetCount(), 1);
    // The width is 16 and not the 99 in the value: once an icon is accepted, it sets the size.
    EXPECT_EQ(icon->getWidth(), 16) << "an icon ignores the other keys";
    // A name with path parts is not a plain picture name, so no picture is added and the button
    // stays empty.
    auto unsafe = GUICellButton::cellButton(object({{"icon", "../../etc/passwd"}}));
    EXPECT_EQ(unsafe->getWidgetCount(), 0);
    // The unusable colour does not spoil the rest: the button still counts as outer and still gets
    // its one child.
    auto outer =
        GUICellButton::cellButton(object({{"outer", true}, {"title", "OK"}, {"color", "../x"}}));
    EXPECT_TRUE(outer->getIsOuter());
    EXPECT_EQ(outer->getWidgetCount(), 1);
}

} // namespace
