// The curse dialog: the bag's curse items of the chosen mode, five to a row
// in the curses' order (then by expiry); the bag's copy of an item also held
// elsewhere; a tap sends "curse" for the target and closes.
#include "location/LocationTestSupport.h"

#include "fight/gui/location/GUICurseUserDialog.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"

#include <algorithm>

namespace {

using namespace locationtest;
using core::Amf;

// Checks which of the player's items the curse dialog offers, in what order, and what a tap on one
// sends. SetUp builds matching item templates and curses, then a bag with ties, an item held only
// outside the bag and one held in two places. openCurseUserDialog fills the dialog for a target
// and a mode, and rows() turns its widgets into lists of item ids. The tables and the bag must be
// complete before the dialog opens.
constexpr int kMechanoidKind = 9;

class CurseUserDialogTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Lists 9 as a mechanoid kind, which is what separates template 61 from the scrolls of
        // kind 1 when the dialog chooses by mode.
        world.setSettings(Settings(object({{"mechanoidKinds", object({{"9", kMechanoidKind}})}})));
        // Scrolls 51 to 56 and 58, 59 (kind 1); the mechanoid 61.
        Amf tpls = object({}), curses = object({});
        int key = 1;
        for (int tpl : {51, 52, 53, 54, 55, 56, 58, 59, 61}) {
            tpls[std::to_string(tpl)] =
                object({{"id", tpl}, {"kindId", tpl == 61 ? kMechanoidKind : 1}});
            // 51 last by order; 52 and 53 tie and part by expiry.
            double const order = tpl == 51 ? 9 : tpl == 52 || tpl == 53 ? 2 : tpl - 50;
            // Templates from 54 on get their number less 50, so 54 has order 4 and 59 has 9. That
            // equals the 9 of template 51, so these two also tie.
            curses[std::to_string(key)] =
                object({{"id", key}, {"itemTplId", tpl}, {"order", order}});
            ++key;
        }
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setCurses(AmfLongMap<Curse>(curses));
        std::vector<Amf> items;
        for (int tpl : {51, 52, 53, 54, 55, 56, 61}) {
            Amf one = item("i" + std::to_string(tpl), tpl, object({{"bag", 1}}));
            // With order 2 for both, 53 expiring at 100 stands ahead of 52 expiring at 500.
            one["expireTime"] = tpl == 52 ? 500.0 : 100.0;
            items.push_back(one);
        }
        items.push_back(item("i58", 58, object({{"equip", 1}}))); // only outside the bag
        items.push_back(item("a59", 59, object({{"equip", 1}}))); // first in id order
        // The equipped a59 comes before this one by id, so taking the first item of the template
        // would offer the wrong copy; the expected id is b59.
        items.push_back(item("b59", 59, object({{"bag", 2}})));
        bag(items);
        commands();
    }
    GUICurseUserDialog& dialog() {
        auto* found = dynamic_cast<GUICurseUserDialog*>(slots().curseUserDialog.get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The rows top-down (first key first), each as its cells' curse ids.
    std::vector<std::vector<std::string>> rows() {
        auto widgets = dialog().getRowsColumn()->getWidgets();
        // The rows are sorted by their child order because the order in which the frame stores
        // them need not be the order on screen.
        std::sort(widgets.begin(), widgets.end(), [](auto const& a, auto const& b) {
            return a->getChildOrder() < b->getChildOrder();
        });
        std::vector<std::vector<std::string>> out;
        for (auto const& row : widgets) {
            out.emplace_back();
            for (auto const& cell : std::static_pointer_cast<GUIFrame>(row)->getWidgets())
                out.back().push_back(std::static_pointer_cast<GUIItemCell>(cell)->getCurseId());
        }
        return out;
    }
    BaseUser const bob{object({{"nick", "bob"}})};
};

TEST_F(CurseUserDialogTest, SevenScrollsStandFiveAndTwoInOrderWithTheBagsCopy) {
    gui->openCurseUserDialog(bob, false);
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_EQ(dialog().getTitle(), "ЗАКЛЯТИЯ ПОРЧИ");
    using Rows = std::vector<std::vector<std::string>>;
    // The bag's six scrolls and b59 make seven, so five fill the first row and two are left. Item
    // 58 is only equipped and 61 belongs to the other mode.
    EXPECT_EQ(rows(), (Rows{{"i53", "i52", "i54", "i55", "i56"}, {"b59", "i51"}}));
    EXPECT_EQ(dialog().getHeaderColumn()->getWidgetCount(), 2) << "the user line and the prompt";
}

TEST_F(CurseUserDialogTest, TheModesListDisjointItems) {
    gui->openCurseUserDialog(bob, true);
    EXPECT_EQ(dialog().getTitle(), "МАШИНОЙДЫ");
    EXPECT_EQ(rows(), (std::vector<std::vector<std::string>>{{"i61"}}));
    dialog().close();
    EXPECT_EQ(dialog().getRowsColumn()->getWidgetCount(), 0) << "closing empties it";

    bag({});
    // Without a single curse the dialog still opens with its header, only the rows are missing.
    gui->openCurseUserDialog(bob, false);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(dialog().getHeaderColumn()->getWidgetCount(), 2);
}

TEST_F(CurseUserDialogTest, ATapSendsTheCurseForTheTargetAndCloses) {
    gui->openCurseUserDialog(bob, false);
    auto const widgets = dialog().getRowsColumn()->getWidgets();
    auto const& row = std::static_pointer_cast<GUIFrame>(widgets.front());
    // Holding the cell keeps it alive: the tap closes the dialog, closing empties the rows, and
    // the cell's id is still read afterwards.
    auto const cell = std::static_pointer_cast<GUIItemCell>(row->getWidget(0));
    dialog().onWidgetAction(cell.get(), 0, EvtWidgetPush, {});
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "curse");
    EXPECT_EQ(static_cast<std::string>(sent[0]["id"]), cell->getCurseId());
    EXPECT_EQ(static_cast<std::string>(sent[0]["nick"]), "bob");
    EXPECT_FALSE(dialog().isOpen());
}

} // namespace
