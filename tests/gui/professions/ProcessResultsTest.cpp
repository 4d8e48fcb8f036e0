// The process results window in a main GUI: gathering results summed in the
// open window, the ribbons, the items following the bag, and results held
// back in a fight until it closes.
#include "gui/professions/ProfessionsTestSupport.h"

#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "gui/windows/inventory/GUINegativeDamagedItems.h"

namespace {

using namespace proftest;

// The helpers drive the window through the event queue and read it back through its awards frame.
// Bag and results are set separately, so a test calls holdInBag with the new total before arrive;
// neither is derived from the other.
class ProcessResultsTest : public ProfessionsTest {
protected:
    // The event is queued rather than handled at once, so frames() has to run before the window
    // can be checked.
    void arrive(core::Amf const& results) {
        Model::sharedInstance()->scheduleEvent(Evt(123), {{"data", ProcessResultsData(results)}});
        frames();
    }
    static core::Amf gathered(int pieces, int exp, int honor) {
        return object({{"type", "farmPointGather"},
                       {"exp", exp},
                       {"honor", honor},
                       {"dropItems", object({{"h1", pieces}})}});
    }
    // The count is the new total, not an increment: five pieces and then three more are
    // holdInBag(5) and holdInBag(8). The id h1 is the key gathered() uses under dropItems, which
    // ties the award to this item.
    void holdInBag(int count) {
        setBag({object({{"id", "h1"}, {"itemTplId", 50}, {"place", object({{"bag", count}})}})});
    }
    // Tells two kinds of nothing apart: -1 when the frame has no cells, 0 when the first cell is
    // missing or holds no item. The awards frame must exist, so the window has to be open.
    int shownPieces() {
        auto const& cells = results().getAwardsFrame()->getItemCells();
        if (!cells) return -1;
        GUIItemCell* cell = cells->getItemByIndex(0);
        return cell && !cell->getItemData().getId().empty() ? cell->getQuantity() : 0;
    }
    // The heading, the last widget the awards frame added.
    std::string heading() {
        // back() needs at least one widget in the frame. A last widget that is not a label gives
        // "(none)", which fails the comparison readably.
        auto const& widgets = results().getAwardsFrame()->getWidgets();
        auto label = std::dynamic_pointer_cast<GUILabel>(widgets.back());
        return label ? label->getString() : std::string("(none)");
    }
};

TEST_F(ProcessResultsTest, GatheringsInARowAddUpInTheOpenWindow) {
    holdInBag(5);
    arrive(gathered(5, 10, 4));
    ASSERT_TRUE(results().isOpen());
    EXPECT_EQ(shownPieces(), 5);
    EXPECT_EQ(heading(), "Вы получили");
    auto const header = results().getHeader();
    auto const button = results().getCloseButton();
    ASSERT_TRUE(header);

    holdInBag(8);
    // The same type as the open results, so the two are summed: 5 + 3 pieces and 10 + 15
    // experience.
    arrive(gathered(3, 15, 2));
    EXPECT_TRUE(results().getMerged());
    EXPECT_EQ(shownPieces(), 8);
    EXPECT_EQ(results().getAwardsFrame()->getExperience(), 25);
    EXPECT_EQ(results().getHeader(), header) << "the ribbon stays";
    EXPECT_EQ(results().getCloseButton(), button);
    int honours = 0;
    // Honour sits one level down, in a frame inside the awards frame. Unlike experience it is not
    // summed: 4 and then 2 leave one widget reading 2, not 6.
    for (auto const& sub : results().getAwardsFrame()->getWidgets())
        if (auto frame = std::dynamic_pointer_cast<GUIFrame>(sub))
            for (auto const& inner : frame->getWidgets())
                if (auto honour = std::dynamic_pointer_cast<GUIHonor>(inner)) {
                    ++honours;
                    EXPECT_EQ(honour->getValueLabel()->getString(), "2") << "the newest";
                }
    EXPECT_EQ(honours, 1);

    // Two of the eight pieces sold: six are shown; all sold: no cell.
    World::sharedInstance().user().getBag().getItem("h1")->setPlaceCount("bag", 6);
    // The bag is changed before the event, which carries just the item id, so the window has to
    // look the new count up.
    Model::sharedInstance()->scheduleEvent(Evt(144), {{"itemId", std::string("h1")}});
    frames();
    EXPECT_EQ(shownPieces(), 6);
    World::sharedInstance().user().getBag().clear();
    Model::sharedInstance()->scheduleEvent(Evt(145), {{"itemId", std::string("h1")}});
    frames();
    EXPECT_EQ(shownPieces(), 0);

    results().onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(results().isOpen());
    EXPECT_FALSE(results().getAwardsFrame()) << "closing clears it";
}

TEST_F(ProcessResultsTest, ABattlegroundRebuildsWithItsRibbonAndEmptyResultsSaySo) {
    World::sharedInstance().setBgTpls(table<BgTpl>(
        {{4, object({{"id", 4}, {"winnerResultIcon", "static/data/gui/items/herb.png"}})}}));
    holdInBag(5);
    arrive(gathered(5, 10, 0));
    auto const first = results().getHeader();
    // A different type replaces what is shown: experience becomes 3, not 10 + 3, and without
    // dropItems there are no cells.
    arrive(object({{"type", "bg"}, {"bgTplId", 4}, {"winner", true}, {"exp", 3}}));
    ASSERT_TRUE(results().isOpen());
    EXPECT_FALSE(results().getMerged());
    ASSERT_TRUE(results().getHeader());
    EXPECT_NE(results().getHeader(), first);
    // The test ribbon is narrower than the ribbon's ends: the width stays.
    ASSERT_LT(results().getHeader()->getWidth(), int(XY(136)));
    EXPECT_EQ(results().getWidth(), int(XY(1036)));
    EXPECT_EQ(results().getAwardsFrame()->getExperience(), 3);
    EXPECT_FALSE(results().getAwardsFrame()->getItemCells());

    arrive(object({{"type", "craft"}}));
    EXPECT_EQ(heading(), "Вы ничего не получили");
    EXPECT_LE(results().getListPanel()->getHeight(), int(XY(640)));
}

TEST_F(ProcessResultsTest, ResultsInAFightWaitAndTheLaterReplacesTheEarlier) {
    gui->setState(MainGUI::StateFight);
    frames();
    holdInBag(5);
    arrive(gathered(5, 10, 0));
    EXPECT_FALSE(results().isOpen());
    EXPECT_TRUE(results().hasPendingResults());
    arrive(gathered(2, 7, 0));
    // An explicit request in mid-fight must leave the results pending; they open once the fight
    // closes.
    results().openDelayed();
    EXPECT_FALSE(results().isOpen()) << "the fight is still on";

    gui->onFightClose();
    frames();
    ASSERT_TRUE(results().isOpen());
    EXPECT_FALSE(results().hasPendingResults());
    EXPECT_EQ(results().getAwardsFrame()->getExperience(), 7) << "the later results only";
    // The bag still holds 5, so the 2 comes from the later results and not from the bag's count.
    EXPECT_EQ(shownPieces(), 2);
}

TEST_F(ProcessResultsTest, ResultsDuringTheDiceGameWaitForItsWindowToClose) {
    auto const& dice = slots().diceWnd;
    ASSERT_TRUE(dice);
    dice->open();
    ASSERT_TRUE(gui->isDiceActive());
    arrive(gathered(5, 10, 0));
    EXPECT_FALSE(results().isOpen());
    dice->close();
    gui->openDelayedProcessResults();
    EXPECT_TRUE(results().isOpen());
    EXPECT_FALSE(results().hasPendingResults());
}

// Sums by key: 1 + 2 = 3, and c, absent before, is inserted with its negative value. For b,
// 2147483000 + 1000 would pass the largest 32-bit int, so it stops at 2147483647 instead of
// wrapping.
TEST(ProcessResultsMap, UpdateMapAddsAndSaturates) {
    AmfMap<int> into{{"a", 1}, {"b", 2147483000}};
    updateMap(into, AmfMap<int>{{"a", 2}, {"b", 1000}, {"c", -4}});
    EXPECT_EQ(into, (AmfMap<int>{{"a", 3}, {"b", 2147483647}, {"c", -4}}));
}

} // namespace
