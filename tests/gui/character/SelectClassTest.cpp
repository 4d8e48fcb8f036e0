// The class selection window: the classes in ascending "order" (ties in id
// order), the panel width and gaps from the window's own spacing at every
// opening, the schools with the main one second, the player's figure in the
// class's equipment, and "Выбрать" buying the class's NPC item once from a
// game server peer on loopback before closing the module.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "animation/skeleton/BattleSprite.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/hero/GUISelectClass.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/SpellTemplates.h"
#include "user/UserVOImpl.h"

#include <algorithm>

namespace {

using namespace charactertest;

// Each test fills the class table itself before opening the window, since the panels are built on
// opening from the table as it stands then. Slots, templates, schools and the NPC item stay the
// same for the whole fixture.
class SelectClassTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        // A skip in the base SetUp leaves only that function, so without this check the rest would
        // run on for a test already marked as skipped.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setDmgTypes(AmfLongMap<DmgType>(object({
            {"10", object({{"id", 10}, {"classTitle", "Огонь"}})},
            {"11", object({{"id", 11}, {"classTitle", "Вода"}})},
            {"12", object({{"id", 12}, {"classTitle", "Земля"}})},
        })));
        // Only template 1 is complete: its slot is in the slot table below, while template 2 names
        // slot 50, which that table lacks. The equipment made by trend() also names template 99,
        // which is not set here, so the figure is built from one usable item and two that miss
        // something.
        setTemplates({object({{"id", 1}, {"slotId", 1}}), object({{"id", 2}, {"slotId", 50}})});
        world.setSlots(AmfLongMap<Slot>(object({{"1", object({{"id", 1}, {"mask", 4}})}})));
        world.setNpcItems(AmfLongMap<NpcItem>(object({{"77", object({{"id", 77},
                                                                     {"npcId", 3},
                                                                     {"itemTplId", 1},
                                                                     {"price", 0},
                                                                     {"moneyType", 1}})}})));
    }
    // Every class made here has school 10 as its main one; only the further schools vary. An
    // itemId left at 0 means no test item, which is enough for tests that never push the button.
    static core::Amf trend(int id, int order, std::vector<int> const& secondary = {},
                           int itemId = 0) {
        core::Amf schools = object({});
        // The keys count from 1, not 0: {11, 12} becomes {"1": 11, "2": 12}.
        for (std::size_t i = 0; i < secondary.size(); ++i)
            schools[std::to_string(i + 1)] = secondary[i];
        return object({{"id", id},
                       {"title", "T" + std::to_string(id)},
                       {"order", order},
                       {"spellDmgType", 10},
                       {"secondarySpellDmgTypes", schools},
                       {"itemId", itemId},
                       {"equipment", object({{"1", 1}, {"2", 2}, {"3", 99}})}});
    }
    // The table is keyed by class id, so two classes with the same id would leave just the later
    // one. The tests give distinct ids and put the wanted sequence into "order".
    static void setTrends(std::vector<core::Amf> const& trends) {
        core::Amf table = object({});
        for (auto const& t : trends) table[std::to_string(static_cast<int>(t["id"]))] = t;
        World::sharedInstance().setTrends(AmfLongMap<Trend>(table));
    }
    GUISelectClass& window() { return *slots().selectClass; }
    // The pointers are borrowed from the items frame, which is emptied on closing, so they must be
    // fetched again after each opening. A child of another type would come out as null and still
    // keep its position in the list.
    std::vector<GUISelectClassItem*> panels() {
        std::vector<GUISelectClassItem*> out;
        for (auto const& child : window().getItemsFrame()->getWidgets())
            out.push_back(dynamic_cast<GUISelectClassItem*>(child.get()));
        return out;
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (auto* panel : panels()) out.push_back(panel->getTrend().get<"id">());
        return out;
    }
};

TEST_F(SelectClassTest, ClassesReadInAscendingOrderTiesInIdOrderAndReopeningBuildsAgain) {
    setTrends({trend(1, 3), trend(2, 1), trend(3, 2)});
    gui->openModule("selectclass", {});
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().getModuleName(), "selectclass");
    // Orders 3, 1 and 2 belong to ids 1, 2 and 3, so the ascending sequence reads 2, 3, 1.
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
    // The panels follow each other from the left.
    auto const shown = panels();
    EXPECT_LT(shown[0]->getLeft(), shown[1]->getLeft());
    EXPECT_LT(shown[1]->getLeft(), shown[2]->getLeft());
    window().close();
    EXPECT_EQ(window().getItemsFrame()->getWidgetCount(), 0);

    // Classes 5 and 6 share order 1 and are split by id; class 4 has the lowest id but order 2, so
    // it comes last. An id from the first opening showing up here would mean old panels were kept.
    setTrends({trend(5, 1), trend(4, 2), trend(6, 1)});
    window().open();
    EXPECT_EQ(ids(), (std::vector<int>{5, 6, 4}));
    window().close();
}

TEST_F(SelectClassTest, PanelsAreAThirdOfTheRowOrHalfTheHeightWithEqualGapsEveryOpening) {
    setTrends({trend(1, 1), trend(2, 2), trend(3, 3)});
    auto const& items = window().getItemsFrame();
    // The second pass opens a window whose frame already carries the gap set by the first. The
    // expected sizes start from XY(20) both times, so a width worked out from the gap left behind
    // would differ in pass 1.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        window().open();
        int const w = items->getWidth() - 2 * int(XY(10));
        int const h = items->getHeight() - 2 * int(XY(10));
        // With a scale of 1 and a frame of 1000 by 600, w is 980 and h is 580. A third is (980 -
        // 40) / 3 = 313 and half the height is 290, so the panel is 290 wide.
        int const third = (w - 2 * int(XY(20))) / 3;
        int const expected = std::min(third, h / 2);
        EXPECT_EQ(panels()[0]->getWidth(), expected);
        EXPECT_EQ(panels()[0]->getHeight(), h);
        // When the height limits the width, the row has room to spare, and it is shared among four
        // gaps: left, right and the two between the panels. In the example above that is (980 - 3
        // * 290) / 4 = 27. Otherwise the panels fill the row and the usual gap stays.
        if (h / 2 < third) {
            int const gap = (w - 3 * (h / 2)) / 4;
            EXPECT_EQ(items->getLayoutSpace(), gap);
            EXPECT_EQ(items->getClientLeft(), gap);
        } else {
            EXPECT_EQ(items->getLayoutSpace(), int(XY(20)));
        }
        window().close();
    }
}

TEST_F(SelectClassTest, TheMainSchoolIsSecondAndAClassWithoutFurtherSchoolsShowsNone) {
    // Two further schools, one and none. The third class still has main school 10, which shows
    // that the main school alone does not fill the row.
    setTrends({trend(1, 1, {11, 12}), trend(2, 2, {11}), trend(3, 3)});
    window().open();
    auto schools = [&](int panel) {
        std::vector<std::pair<int, bool>> out;
        for (auto const& child : panels()[panel]->getMagicRow()->getWidgets()) {
            auto* school = dynamic_cast<GUITrendMagic*>(child.get());
            out.emplace_back(school->getSchoolId(), school->getIsMain());
        }
        return out;
    };
    EXPECT_EQ(schools(0),
              (std::vector<std::pair<int, bool>>{{11, false}, {10, true}, {12, false}}));
    EXPECT_EQ(schools(1), (std::vector<std::pair<int, bool>>{{11, false}, {10, true}}));
    EXPECT_TRUE(schools(2).empty());
    auto const& row = panels()[0]->getMagicRow();
    // The column width is always a third of the row less two gaps, the room for a main school with
    // one on either side.
    int const width = (row->getClientWidth() - 2 * row->getLayoutSpace()) / 3;
    EXPECT_EQ(row->getWidget(0)->getWidth(), width);
    std::vector<std::string> labels;
    // Widget 1 is the main school's column, so its labels are the caption for the main school
    // followed by the title that SetUp gave to school 10.
    for (auto* label : all<GUILabel>(row->getWidget(1).get())) labels.push_back(label->getString());
    EXPECT_EQ(labels, (std::vector<std::string>{"основная", "Огонь"}));
    // An unknown school: an empty column.
    EXPECT_EQ(GUITrendMagic::trendMagic(99, 40, true)->getWidgetCount(), 0);
    window().close();
}

TEST_F(SelectClassTest, TheFigureIsThePlayersInTheClassEquipmentAndTheGearCoversItsLoading) {
    setTrends({trend(1, 1)});
    window().open();
    GUISelectClassItem& panel = *panels()[0];
    ASSERT_TRUE(panel.getFigure());
    // Loading must not have finished by the time the window is open, or the gear would have
    // nothing to cover.
    EXPECT_NE(panel.getFigure()->getLoadState(), BattleSprite::Loaded);
    panel.clientUpdate(0);
    // The gear is compared with the figure's state at this moment instead of a fixed value,
    // because how far loading has come is not settled by the test. The clientUpdate call before it
    // is what brings the gear in line with that state.
    EXPECT_EQ(panel.getGear()->getIsVisible(),
              panel.getFigure()->getLoadState() == BattleSprite::Empty);
    window().close();
}

TEST_F(SelectClassTest, ChoosingBuysTheClassItemOnceThenClosesTheModule) {
    // Class 1 points at NPC item 77 from SetUp, class 2 at 404, which has no record. Their orders
    // put class 2 in panel 1, the one pushed first, so the failing choice is tried while the
    // window is still open.
    setTrends({trend(1, 1, {}, 77), trend(2, 2, {}, 404)});
    World::sharedInstance().user().getImpl().money = 100;
    gui->openModule("selectclass", {});
    ASSERT_TRUE(window().isOpen());
    markCommands();
    // Made after the module is opened and before the first push, so the closings counted are those
    // that the two pushes cause.
    CloseModuleCounter closes;
    push(*panels()[1]->getButton());
    drain();
    EXPECT_TRUE(window().isOpen()) << "no such NPC item: nothing";
    EXPECT_EQ(std::count(closes.modules.begin(), closes.modules.end(), "selectclass"), 0);
    EXPECT_TRUE(commandsAfterAWhile().empty());

    push(*panels()[0]->getButton());
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "processStore");
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["npcItemId"]), 77);
    EXPECT_EQ(static_cast<int>(commands[0]["npcItems"][0]["cnt"]), 1);
    // The command is checked first and the closing only after the queued events have run; the
    // count of exactly 1 also rules out the module being closed twice.
    drain();
    EXPECT_EQ(std::count(closes.modules.begin(), closes.modules.end(), "selectclass"), 1);
    EXPECT_FALSE(window().isOpen());
}

} // namespace
