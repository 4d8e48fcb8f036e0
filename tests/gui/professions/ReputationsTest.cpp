// The reputations window in a main GUI against a game server peer on
// loopback: the reputations it lists and their order, the rank rows and
// the info panel's title line, the selection kept across a rebuild and a
// reopening, the coalesced rebuild and the rows of item cells.
#include "gui/professions/CraftTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/minigames/CollectionsWindow.h"
#include "gui/windows/minigames/collections/CollectionPage.h"
#include "gui/windows/professions/ReputationInfo.h"
#include "gui/windows/professions/ReputationsList.h"
#include "gui/windows/professions/ReputationsWindow.h"
#include "templates/AchievementTemplates.h"
#include "templates/ItemClassRecords.h"
#include "user/ClanVO.h"

namespace {

using namespace crafttest;
namespace Rep = Gui::Reputations;

// The craft fixture's reputations 1 (herbs, "order" 3) and 2 (the smith's
// ladder 0 / 100 / 1000, "order" 1) and the clan-only reputation 3 ("order"
// 2) of one rank; 350 smith points. Rank 22 brings forty items of the item
// group "Оружие", a 100-pixel cell each. The reputations window is told its
// list changed, so its first open frame lists these.
class ReputationsTest : public CraftTest {
protected:
    // CraftTest::SetUp() may skip the test. The rest is then left out, window stays null, and
    // TearDown() has to make the same IsSkipped() check before it touches anything.
    void SetUp() override {
        CraftTest::SetUp();
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        // Registers a 100 by 100 piece of the skinC.png texture under the big cell's name, which
        // fixes the cell size the row-width test counts on. skinC.png must already be in the
        // cache, since its texture is borrowed.
        frames.addSpriteFrame(
            engine::SpriteFrame::create(frames.spriteFrameByName("skinC.png")->getTexture(),
                                        {0, 0, 100, 100}),
            "static/data/gui/userInfo/cellBig.png");
        World& world = World::sharedInstance();
        // The "order" values run against the ids: sorting by order gives 2, 3, 1, so a list that
        // sorted by id or kept map order would fail. Reputation 2 alone carries an infoUrl.
        world.setReputations(table<Reputation>({
            {1, object({{"id", 1}, {"title", "Травы"}, {"attr", "herbRep"}, {"order", 3}})},
            {2, object({{"id", 2},
                        {"title", "Кузня"},
                        {"attr", "smithRep"},
                        {"order", 1},
                        {"infoUrl", "https://game.example/rep"}})},
            {3, object({{"id", 3},
                        {"title", "Клан"},
                        {"attr", "clanRep"},
                        {"order", 2},
                        {"notRep", true},
                        {"isClanReputation", true}})},
        }));
        // Maps the keys "0" to "39" to template ids 70 to 109, and builds a template for each id
        // in the same loop so that every item of the rank can be looked up.
        core::Amf items = object({});
        std::vector<core::Amf> tpls;
        for (int i = 0; i < 40; ++i) {
            items[std::to_string(i)] = 70 + i;
            core::Amf tpl = item(70 + i, "Клинок");
            // Ties the template to its caption: kind 1 has groupId 5, and group 5 is titled
            // "Оружие".
            tpl["kindId"] = 1;
            tpls.push_back(tpl);
        }
        setTemplates(tpls);
        world.setItemKinds(table<ItemKind>({{1, object({{"id", 1}, {"groupId", 5}})}}));
        world.setItemGroups(
            table<ItemGroup>({{5, object({{"id", 5}, {"title", "Оружие"}, {"order", 1}})}}));
        core::Amf middle = rank(22, "Подмастерье", 100, 4);
        middle["items"] = items;
        // The ladder of reputation 2 has thresholds 0, 100 and 1000. With 350 points the player
        // has reached ranks 21 and 22, and 23 is the next one. Reputations 1 and 3 have a single
        // rank each, whose threshold is above 0.
        world.setReputationRanks(ReputationRanks(object({
            {"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 20}})},
            {"21", rank(21, "Ученик", 0, 3)},
            {"22", middle},
            {"23", rank(23, "Мастер", 1000, 5)},
            {"31", object({{"id", 31}, {"reputationId", 3}, {"quality", 3}, {"attrValue", 10}})},
        })));
        world.user().setAttribute("smithRep", 350);
        window = slots().reputations;
        ASSERT_TRUE(window);
        window->onUserClanInfo();
    }
    // World is shared between tests, so the clan id that the joining test sets to 7 goes back to 0
    // here. The window is closed and its reference dropped before the base class tears down the
    // rest.
    void TearDown() override {
        if (!IsSkipped()) {
            if (window) window->close();
            window.reset();
            World::sharedInstance().user().getClan().setId(0);
        }
        CraftTest::TearDown();
    }

    // Opens the window and lets frames run, because the lists are built on an open frame and not
    // by openModule() itself. A failed ASSERT here leaves just this helper, not the calling test.
    void open() {
        ASSERT_TRUE(gui->openModule("reputations", {}));
        frames();
    }
    // The window holds no reputations frame once it is closed, so this, list() and info() may be
    // called just while it is open. They look the widgets up on each call because a rebuild
    // replaces the list; don't keep their results across updateWidgets() or a reopening.
    Rep::Frame& frame() { return *window->getReputationsFrame(); }
    Gui::Expand::List::Frame& list() { return *frame().getReputationsListFrame(); }
    // The reference cast throws std::bad_cast if the panel is of another type, which fails the
    // test at once instead of going on with a null pointer.
    Rep::Info& info() { return dynamic_cast<Rep::Info&>(*frame().getReputationInfo()); }
    // The group rows' reputation ids, top to bottom.
    std::vector<int> listed() {
        std::vector<int> out;
        // Index 0 is the lowest row, so counting down from the highest index gives the order seen
        // on screen. Entries that are not reputation group rows are passed over.
        for (int i = list().getGroupItemFrameRange() - 1; i >= 0; --i)
            if (auto group = list().getGroupItem(i))
                if (auto row = std::dynamic_pointer_cast<Rep::List::GroupItem>(
                        group->getExpandButtonFrameInnerWidget()))
                    out.push_back(row->getReputationId());
        return out;
    }
    // Finds a group by its row's reputation id, or returns null if the list lacks it. The result
    // belongs to the current list, so tests fetch it again after a rebuild.
    std::shared_ptr<Gui::Expand::GroupItem::Frame> group(int reputationId) {
        for (int i = 0; i < list().getGroupItemFrameRange(); ++i)
            if (auto g = list().getGroupItem(i))
                if (auto row = std::dynamic_pointer_cast<Rep::List::GroupItem>(
                        g->getExpandButtonFrameInnerWidget()))
                    if (row->getReputationId() == reputationId) return g;
        return nullptr;
    }
    // The rank rows' status texts, from the first rank (under the group row) on.
    static std::vector<std::string> statuses(Gui::Expand::GroupItem::Frame const& g) {
        std::vector<std::string> out;
        // Counts down for the same reason as listed(): the first rank has the highest index. The
        // result is empty until the group has been opened, as its rank rows don't exist before
        // that.
        for (int k = g.getExpandableItemsCount() - 1; k >= 0; --k)
            if (auto row = std::dynamic_pointer_cast<Rep::List::Item>(
                    g.getExpandableItem(k)->getInnerWidget()))
                out.push_back(row->getStatusLabel()->getString());
        return out;
    }
    // A rankId of nullopt demands that the group row itself is selected with no rank, which
    // differs from accepting any rank. The ASSERT returns before an empty selection could be
    // dereferenced.
    static void expect(std::optional<Rep::Frame::SelectParameters> const& s, int reputationId,
                       std::optional<int> rankId) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->reputationId, reputationId);
        EXPECT_EQ(s->reputationRankId, rankId);
    }

    std::shared_ptr<Rep::Window> window;
};

TEST_F(ReputationsTest, ListsByOrderAndTheClanReputationsAfterJoining) {
    open();
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(listed(), (std::vector<int>{2, 1})) << "by order, the clan-only one left out";
    // Setting the clan id changes the data alone. The scheduled event 180 tells the window about
    // it, and the two frames give the event time to arrive and the list time to be rebuilt.
    World::sharedInstance().user().getClan().setId(7);
    Model::sharedInstance()->scheduleEvent(Evt(180), {});
    frames(2);
    // The clan reputation goes between the other two by its order of 2; it is not appended at the
    // end.
    EXPECT_EQ(listed(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(window->getType(), GUIWindow2::Big);
}

TEST_F(ReputationsTest, TheGroupRowTheRankRowsAndTheTitleLine) {
    open();
    auto smith = group(2);
    ASSERT_TRUE(smith);
    auto row =
        std::dynamic_pointer_cast<Rep::List::GroupItem>(smith->getExpandButtonFrameInnerWidget());
    // Shows the points over the next rank's threshold, with the name of the rank already reached:
    // 350 is past 100 but short of 1000.
    EXPECT_EQ(row->getProgressLabel()->getString(), "350/1000 (Подмастерье)");
    // 350 * 100 / 1000 = 35, measured from zero and not from the 100 of the current rank, which
    // would give 27.
    EXPECT_EQ(row->getProgressBar()->getProgress(), 35);
    ASSERT_TRUE(row->getProgressBar()->getFillTileset());
    EXPECT_EQ(row->getProgressBar()->getFillTileset()->getColor(), (engine::Color3B{0, 0, 5}))
        << "the next rank's repRankColor";
    EXPECT_EQ(smith->getExpandableItemsCount(), 0) << "rank rows wait for the first opening";

    // Opening the group creates its rank rows and also selects the reputation, so the info panel
    // is filled by the same call.
    list().expand(smith);
    // 350 points cover the thresholds 0 and 100, so these two ranks read as received. The third is
    // still to come and shows 350 of 1000 as 35%.
    EXPECT_EQ(statuses(*smith),
              (std::vector<std::string>{"Получено", "Получено", "Прогресс: 35%"}));
    EXPECT_EQ(info().getReputation(), World::sharedInstance().getReputationById(2));
    EXPECT_FALSE(info().getEmptyFrame()->getIsVisible());
    EXPECT_EQ(window->getWindowButtonByIndex(0)->getLabel()->getString(), "Подробнее");

    // The top rank: its threshold is above the points, its progress the
    // rank below's.
    frame().openOnReputationAndReputationRank(2, 23);
    expect(frame().getSelectParametersOptional(), 2, 23);
    // The title line takes the name of the selected rank, "Мастер", while the group row above
    // names the reached rank "Подмастерье" for the same 350/1000.
    EXPECT_EQ(info().getCurrentRankTitleView()->getText(),
              "Ваша текущая репутация: {sys 350/1000 (Мастер), #A00000}");
    EXPECT_EQ(info().getCurrentRankProgressBar()->getProgress(), 35);
    EXPECT_TRUE(info().getCurrentRankFrame()->getIsVisible());

    // Titles go into the mark-up escaped; a threshold of 0 drops "/T".
    EXPECT_EQ(Rep::Info::getCurrentReputationRankTitleLabel(5, 0, "{x}", {1, 2, 3}),
              "Ваша текущая репутация: {sys 5 (" + RichText::escape("{x}") + "), #010203}");

    // A first rank reports points over its own threshold: 5 of 20 is 25.
    World::sharedInstance().user().setAttribute("herbRep", 5);
    // The attribute was changed without an event, so the rebuild is asked for by hand. It replaces
    // the list, which is why smith is not used any more and the herbs group is looked up
    // afterwards.
    frame().updateWidgets();
    frame().openOnReputationAndReputationRank(1, 1);
    // Rank 1 has no rank below it to measure from, so its own threshold of 20 is the divisor: 5 *
    // 100 / 20 = 25.
    EXPECT_EQ(info().getCurrentRankProgressBar()->getProgress(), 25);
    auto herbs = group(1);
    ASSERT_TRUE(herbs);
    EXPECT_EQ(statuses(*herbs), (std::vector<std::string>{"Прогресс: 25%"}));
}

TEST_F(ReputationsTest, CollectionTypeButtonsReadByOrderAndOpenTheirPage) {
    // Type 9 belongs to reputation 1 and has the lowest order, so it would stand first among the
    // smith's buttons if the filter by repId failed. Types 7 and 8 have orders opposite to their
    // ids.
    World::sharedInstance().setCollectionTypes(table<Template::CollectionType>({
        {7, object({{"id", 7}, {"title", "Второй"}, {"order", 2}, {"repId", 2}})},
        {8, object({{"id", 8}, {"title", "Первый первый"}, {"order", 1}, {"repId", 2}})},
        {9, object({{"id", 9}, {"title", "Чужой"}, {"order", 0}, {"repId", 1}})},
    }));
    open();
    list().expand(group(2));
    auto const& buttons = *info().getCollectionButtonsFrame();
    ASSERT_TRUE(buttons.getIsVisible());
    ASSERT_EQ(buttons.getWidgetCount(), 2);
    // A column stacks its first child lowest: the last one stands on top.
    using TextButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
    auto top = std::dynamic_pointer_cast<TextButton>(buttons.getWidget(1));
    auto below = std::dynamic_pointer_cast<TextButton>(buttons.getWidget(0));
    ASSERT_TRUE(top && below);
    EXPECT_EQ(top->getLabel()->getString(), "Первый первый");
    EXPECT_EQ(below->getLabel()->getString(), "Второй");
    EXPECT_EQ(top->getWidth(), below->getWidth()) << "as wide as the widest";
    // Pushing the upper button has to open type 8. This shows that the button carries its own
    // type, whatever its child index or the order in the table.
    push(*top);
    auto& collections = *slots().collections;
    ASSERT_TRUE(collections.isOpen());
    ASSERT_TRUE(collections.currentPage());
    EXPECT_EQ(collections.currentPage()->getCollectionType()->get<"id">(), 8);
    collections.close();

    // Switching to reputation 1 must drop the two smith buttons and leave the one for type 9.
    list().expand(group(1));
    EXPECT_EQ(info().getCollectionButtonsFrame()->getWidgetCount(), 1);
    // The types live in the shared World, so they are cleared to keep them out of the tests that
    // follow.
    World::sharedInstance().setCollectionTypes({});
}

TEST_F(ReputationsTest, OneGroupOpensAtATimeAndAReopeningRestoresRankRowAndScroll) {
    open();
    list().expand(group(2));
    expect(frame().getSelectParametersOptional(), 2, std::nullopt);
    list().expand(group(1));
    expect(frame().getSelectParametersOptional(), 1, std::nullopt);
    // group(2) was closed by opening group(1); the test itself never collapsed it.
    EXPECT_FALSE(group(2)->getIsExpanded());

    // Collapsing the open group selects nothing.
    group(1)->switchExpand();
    EXPECT_FALSE(frame().getSelectParametersOptional());
    EXPECT_TRUE(info().getEmptyFrame()->getIsVisible());

    frame().openOnReputationAndReputationRank(2, 22);
    expect(frame().getSelectParametersOptional(), 2, 22);
    // The rank must be selected first, since its forty cells are what makes the panel long enough
    // to scroll. Later checks compare with the position the panel reports, not with 150.
    info().setListPanelScrollPosition(150);
    int const scroll = info().getListPanelScrollPosition();
    EXPECT_GT(scroll, 0) << "forty cells overflow the panel";

    // Closing destroys the reputations frame, so the selection has to be copied into the window
    // before that. The next opening builds a new frame and reads it back from there.
    window->close();
    expect(window->getSavedSelection(), 2, 22);
    EXPECT_FALSE(window->getReputationsFrame());
    open();
    expect(frame().getSelectParametersOptional(), 2, 22);
    // The selection parameters alone don't prove that the rows were restored, so the new group is
    // checked as well: it has to be expanded, with the row of rank 22 marked.
    auto smith = group(2);
    ASSERT_TRUE(smith && smith->getIsExpanded());
    ASSERT_TRUE(smith->getSelectedItem());
    auto rankRow =
        std::dynamic_pointer_cast<Rep::List::Item>(smith->getSelectedItem()->getInnerWidget());
    ASSERT_TRUE(rankRow);
    EXPECT_EQ(rankRow->getReputationRank()->get<"id">(), 22);
    EXPECT_EQ(info().getListPanelScrollPosition(), scroll);

    // A rebuild keeps them too.
    frame().updateWidgets();
    expect(frame().getSelectParametersOptional(), 2, 22);
    EXPECT_EQ(info().getListPanelScrollPosition(), scroll);

    // The help button opens the topmost group.
    window->onWidgetAction(window->getHelpButton().get(), GUIWindow2::kHelpEventId, EvtWidgetPush,
                           {});
    // Reputation 2 is topmost because its order is 1. The optional is empty again, so the help
    // button has dropped rank 22 and not merely stayed on the same group.
    expect(frame().getSelectParametersOptional(), 2, std::nullopt);
}

TEST_F(ReputationsTest, EventsOfOneFrameRebuildOnceAndNoneWhileClosed) {
    open();
    // Lets any rebuild still due from the opening finish, so that the count below covers the three
    // events alone.
    frames();
    // A rebuild creates a new list frame, so a changed address marks one. The pointer is just
    // compared and never dereferenced, as the old frame may be gone by then.
    auto const* before = frame().getReputationsListFrame().get();
    for (int code : {157, 157, 102}) Model::sharedInstance()->scheduleEvent(Evt(code), {});
    // Holds the starting list plus one entry for each change seen, so a size of 2 means one
    // rebuild. Four rounds of frames leave room for a second rebuild to show up.
    std::vector<void const*> seen{before};
    for (int i = 0; i < 4; ++i) {
        frames();
        if (frame().getReputationsListFrame().get() != seen.back())
            seen.push_back(frame().getReputationsListFrame().get());
    }
    EXPECT_EQ(seen.size(), 2u) << "one rebuild";

    window->close();
    Model::sharedInstance()->scheduleEvent(Evt(157), {});
    frames(2);
    // The closed window just remembers the request; the flag is cleared by the rebuild after the
    // reopening.
    EXPECT_TRUE(window->getIsUpdateRequested()) << "kept for the next opening";
    // Calls openModule() directly because open() would also run frames, and the rebuild would be
    // over before the first list could be noted.
    ASSERT_TRUE(gui->openModule("reputations", {}));
    seen = {frame().getReputationsListFrame().get()};
    for (int i = 0; i < 4; ++i) {
        frames();
        if (frame().getReputationsListFrame().get() != seen.back())
            seen.push_back(frame().getReputationsListFrame().get());
    }
    EXPECT_EQ(seen.size(), 2u) << "one rebuild, on the first open frame";
    EXPECT_FALSE(window->getIsUpdateRequested());
}

TEST_F(ReputationsTest, CellsJoinARowWhileTheyFitTheListWidth) {
    // The list's client width follows the panel's width one for one.
    auto probe = Morvik::create<Rep::Info>(600, 400);
    // The part of the panel's width that the list cannot use. Adding it to the wanted client width
    // gives the panel width to create, so the test doesn't depend on the size of borders or the
    // scroll bar.
    int const extra = 600 - probe->getListPanel()->getListClientWidth();
    // Four cells of 100 pixels fill 400 by themselves, yet just three fit there, so a row needs
    // some room besides its cells. At 416 the fourth one fits.
    for (auto [listWidth, perRow] : {std::pair{400, 3}, std::pair{416, 4}}) {
        SCOPED_TRACE(listWidth);
        auto panel = Morvik::create<Rep::Info>(listWidth + extra, 400);
        auto const& listPanel = *panel->getListPanel();
        ASSERT_EQ(listPanel.getListClientWidth(), listWidth);
        // The panel may already hold items, so the rows added by the call are worked out as a
        // difference.
        int const before = listPanel.getListSize();
        std::vector<int> ids;
        // Nine known ids, 70 to 78, followed by a 0 that must not take up a cell.
        for (int i = 0; i < 9; ++i) ids.push_back(70 + i);
        ids.push_back(0);
        ASSERT_TRUE(panel->setupReputationRankItemFrame("Оружие", ids));
        // The newest item has index 0.
        int const added = listPanel.getListSize() - before;
        // The caption was added first, so of the new items it has the highest index, added - 1.
        // The cell rows follow from added - 2 down to 0.
        auto caption = std::dynamic_pointer_cast<GUILabel>(listPanel.getListItem(added - 1));
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getString(), "Оружие:");
        std::vector<int> rows;
        for (int i = added - 2; i >= 0; --i)
            if (auto row = std::dynamic_pointer_cast<GUIFrame>(listPanel.getListItem(i)))
                rows.push_back(row->getWidgetCount());
        std::vector<int> expected;
        // Nine cells make rows of 3, 3, 3 at three per row and 4, 4, 1 at four. The last row takes
        // what is left; had the 0 counted, there would be a tenth cell.
        for (int left = 9; left > 0; left -= perRow) expected.push_back(std::min(left, perRow));
        EXPECT_EQ(rows, expected) << "id 0 is skipped";
    }
    // A filter that leaves nothing adds nothing.
    auto panel = Morvik::create<Rep::Info>(600, 400);
    panel->setItemFilterFunc([](int) { return false; });
    int const before = panel->getListPanel()->getListSize();
    // False tells the caller that nothing was added. The unchanged list size shows that no caption
    // is left standing without cells under it.
    EXPECT_FALSE(panel->setupReputationRankItemFrame("Оружие", {70, 71}));
    EXPECT_EQ(panel->getListPanel()->getListSize(), before);
    EXPECT_TRUE(panel->getEmptyFrame()->getIsVisible()) << "no reputation: the hint";
    EXPECT_EQ(panel->getReputation(), nullptr);
    EXPECT_EQ(panel->getReputationRankId(), 0);
}

} // namespace
