// The expandable list: the accordion and what its owner hears, the rows and
// their connector pictures, selection and its clearing, nested lists and
// titles, an automatic-height list and clearing.
#include "gui/toolkit/Expand.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/ToolkitTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace Gui::Expand;

// The owner of a list: what it was told, in order.
struct Owner : List::Observer {
    // The state is read during the call, so the log also proves that the group has already changed
    // when its owner is told.
    void onExpandGroupItemFrameSetIsExpanded(std::shared_ptr<GroupItem::Frame> group) override {
        heard.push_back(name(group.get()) + (group->getIsExpanded() ? " expanded" : " collapsed"));
    }
    // Items are told apart by the event id that inner() put on their inner widget.
    void onExpandItemFrameSetIsSelected(std::shared_ptr<Item::Frame> item) override {
        heard.push_back("selected " + std::to_string(item->getInnerWidget()->getEvent()));
    }
    // Names count from 1 in the order of creation. A group that was not made through group() comes
    // out as "?".
    std::string name(GroupItem::Frame* group) const {
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].get() == group) return "group " + std::to_string(i + 1);
        return "?";
    }
    std::vector<std::shared_ptr<GroupItem::Frame>> groups;
    std::vector<std::string> heard;
};

class ExpandTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        // Two prefixes with nine pieces each give 18 names, so both button skins can be built from
        // the test skin.
        for (char const* p : {"btn_yellow_gradient_", "btn_light_green_"})
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string("static/data/gui/tilesets/general/buttons/") + p +
                                          s);
        // The two connector pictures get different skin pieces, otherwise shows() could not tell a
        // middle connector from the end one.
        frames.addSpriteFrame(frames.spriteFrameByName("skinL.png"),
                              "static/data/gui/auction/auction_connecter.png");
        frames.addSpriteFrame(frames.spriteFrameByName("skinR.png"),
                              "static/data/gui/auction/auction_connecter_end.png");
        // The list gets a plain pointer to the owner, which therefore has to live as long as the
        // list does.
        list = Morvik::create<List::Frame>(&owner, 200, 0, true);
    }
    std::shared_ptr<GUIWidget> inner(int id) {
        auto widget = GUIFrame::frame(10, 10);
        widget->setEvent(id);
        return widget;
    }
    // The group is recorded only after addGroupItem returns, so a notice sent while it is being
    // added would be logged as "?".
    std::shared_ptr<GroupItem::Frame> group() {
        owner.groups.push_back(list->addGroupItem(inner(0)));
        return owner.groups.back();
    }
    // Compares the displayed frame with the cached one, and answers false for a widget that is no
    // sprite or has no sprite yet.
    static bool shows(GUIWidget* connector, char const* name) {
        auto* sprite = dynamic_cast<GUISprite*>(connector);
        return sprite && sprite->getSprite() &&
               sprite->getSprite()->isFrameDisplayed(
                   engine::SpriteFrameCache::shared().spriteFrameByName(name));
    }

    // Members are destroyed in reverse order, so the list goes before the owner it points to. Keep
    // this declaration above the list.
    Owner owner;
    std::shared_ptr<List::Frame> list;
};

TEST_F(ExpandTest, OpeningTheSecondGroupClosesTheFirst) {
    auto first = group();
    auto second = group();
    EXPECT_FALSE(first->getIsExpanded());
    EXPECT_FALSE(first->getBody()->getIsVisible());
    EXPECT_FALSE(first->getHeaderButton()->getIsSelected());

    first->switchExpand();
    EXPECT_TRUE(first->getHeaderButton()->getIsSelected());
    second->switchExpand();
    // Opening the second group closes the first before the second is reported, so an owner never
    // hears of two open groups at once.
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"group 1 expanded", "group 1 collapsed",
                                                     "group 2 expanded"}));
    EXPECT_FALSE(first->getIsExpanded());
    EXPECT_EQ(list->getExpandedGroup(), second);

    // Switching the open group closes it and leaves the list with no expanded group, which is an
    // allowed state.
    second->switchExpand();
    EXPECT_EQ(owner.heard.back(), "group 2 collapsed");
    EXPECT_FALSE(list->getExpandedGroup());

    list->expand(first);
    EXPECT_EQ(owner.heard.back(), "group 1 expanded");
    // Clearing while a group is open must also drop the list's hold on that group, not just its
    // rows.
    list->clearItems();
    EXPECT_FALSE(list->getExpandedGroup());
    EXPECT_EQ(list->getWidgetCount(), 0);
}

TEST_F(ExpandTest, ItemsStandInReverseOrderBesideTheirConnectors) {
    auto g = group();
    auto a = g->addItem(inner(1));
    EXPECT_EQ(g->getBody()->getClientTop(), int(XY(4)));
    EXPECT_EQ(g->getBody()->getClientBottom(), int(XY(4)));
    auto b = g->addItem(inner(2));
    auto c = g->addItem(inner(3));
    auto const& connectors = g->getConnectorColumn();
    // Each item adds one connector. Index 0 keeps the end picture, and later ones get the plain
    // picture as the column grows upward.
    ASSERT_EQ(connectors->getWidgetCount(), 3);
    EXPECT_TRUE(
        shows(connectors->getWidget(0).get(), "static/data/gui/auction/auction_connecter_end.png"));
    EXPECT_TRUE(
        shows(connectors->getWidget(1).get(), "static/data/gui/auction/auction_connecter.png"));
    EXPECT_EQ(a->getHeight(), connectors->getWidget(0)->getHeight());
    EXPECT_EQ(c->getWidth(), g->getItemInnerWidgetMaxWidth());
    g->expand();
    // The column stacks upward: the first item lowest, the newest under the
    // header.
    EXPECT_LT(a->getY(), b->getY());
    EXPECT_LT(b->getY(), c->getY());
    // The + 1 turns the strict comparison into "at most": the newest item's top may touch the
    // header's lower edge but not pass it.
    EXPECT_LT(c->getY() + c->getHeight(), g->getHeaderButton()->getY() + 1);
    EXPECT_EQ(g->getExpandableItemsCount(), 3);
    // Look-up by index follows the order of adding, so index 2 is the third item although it
    // stands highest.
    EXPECT_EQ(g->getExpandableItem(2), c);
}

TEST_F(ExpandTest, SelectionIsToldAndClearedByCollapsing) {
    auto g = group();
    auto a = g->addItem(inner(1));
    auto b = g->addItem(inner(2));
    list->expand(g);
    // Drops the "group 1 expanded" entry, so that the log below holds selections only.
    owner.heard.clear();
    a->select();
    b->select();
    // Choosing the selected item again is reported again, so an owner must accept repeats.
    b->select();
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"selected 1", "selected 2", "selected 2"}));
    EXPECT_FALSE(a->getIsSelected());
    EXPECT_TRUE(b->getIsSelected());
    g->unexpand();
    EXPECT_FALSE(b->getIsSelected());
    EXPECT_FALSE(g->getSelectedItem());
    EXPECT_EQ(owner.heard.size(), 3u) << "the deselection is not told";
    // A null item is accepted and leaves nothing selected.
    g->select(nullptr);
    EXPECT_FALSE(g->getSelectedItem());
}

TEST_F(ExpandTest, NestedListsTitlesAndTheListWithoutPanel) {
    auto g = group();
    // The nested list has no observer, so it also shows that a list can be made without one.
    auto nested = Morvik::create<List::Frame>(nullptr, 100, 0, true);
    g->addGroup(nested);
    // A null group adds no row: the nested list remains at index 0 and the connector count stays
    // 0.
    g->addGroup(nullptr);
    EXPECT_EQ(g->getConnectorColumn()->getWidgetCount(), 0) << "no connector for a nested list";
    EXPECT_EQ(g->getExpandableGroup(0), nested);
    // The row exists but holds a list, so asking for it as an item gives nothing.
    EXPECT_FALSE(g->getExpandableItem(0));
    // A plain frame passed to addGroup does get a connector, which takes the frame's height.
    auto other = GUIFrame::frame(10, 50);
    g->addGroup(other);
    EXPECT_EQ(g->getConnectorColumn()->getWidgetCount(), 1);
    EXPECT_EQ(other->getHeight(), g->getConnectorColumn()->getWidget(0)->getHeight());

    auto title = list->addTitleItem("TITLE");
    EXPECT_EQ(title->getWidth(), list->getClientWidth());
    // The newest row is the list's first child and stands lowest.
    EXPECT_FALSE(list->getGroupItem(0)) << "a title row";
    EXPECT_EQ(list->getGroupItem(1), g);
    // The range counts title rows too, so a loop over it must expect an empty result from
    // getGroupItem.
    EXPECT_EQ(list->getGroupItemFrameRange(), 2);
    EXPECT_LT(title->getY(), g->getY());

    // Four different margins show which argument goes where: the first ends up on the left and the
    // fourth on top.
    list->setListPanelListMargin(1, 2, 3, 4);
    EXPECT_EQ(list->getClientLeft(), 1);
    EXPECT_EQ(list->getClientTop(), 4);
    EXPECT_EQ(list->getListPanelScrollPosition(), 0);
}

} // namespace
