// The list view frame: columns kept by the header, the strip rebuilt on
// refresh, header and body laid out on resize, label cells filled from a
// typed item.
#include "gui/GuiTestSupport.h"
#include "gui/controls/GUIListView.h"

#include "app/platform/XY.h"

namespace {

// Builds headers, columns, list views and label cells by hand and checks their state through
// getters, without drawing a frame. Column changes reach the header's child widgets at a rebuild,
// and the body gets its size at a resize, so the tests look at the state on both sides of those
// calls. Row is the typed item for the cell test: the label cell takes its text and colour when
// the item is set.
class ListViewTest : public guitest::GuiTest {};

class Row : public IListViewItemData {
public:
    std::string getText() const override { return "Row"; }
    engine::Color3B getColor() const override { return {1, 2, 3}; }
};

TEST_F(ListViewTest, HeaderKeepsColumnsAndBuildsItsStripOnRefresh) {
    auto header = Morvik::create<GUIListViewHeader>();
    EXPECT_EQ(header->getViewHeight(), int(XY(60)));
    auto a = GUIListViewColumn::column("a", 30, nullptr);
    auto b = GUIListViewColumn::column("b", 50, nullptr);
    auto c = GUIListViewColumn::column("c", 20, nullptr);
    header->addColumn(a, -1);
    header->addColumn(b, -1);
    // Index 0 puts c in front while -1 appends, so the order becomes c, a, b and the lookups below
    // find c at 0 and b at 2.
    header->addColumn(c, 0);
    ASSERT_EQ(header->columnsCount(), 3);
    EXPECT_EQ(header->getColumn(0), c);
    EXPECT_EQ(header->getColumn(2), b);
    EXPECT_FALSE(header->getColumn(-1));
    EXPECT_FALSE(header->getColumn(3));
    // With three columns the valid indices are 0 to 2; 3 and -1 lie just outside and must leave
    // the list as it is.
    header->removeColumn(3);
    header->removeColumn(-1);
    EXPECT_EQ(header->columnsCount(), 3);
    header->addColumn(GUIListViewColumn::column("far", 5, nullptr), 99);
    EXPECT_EQ(header->getColumn(3)->getTitle(), "far") << "an index past the end appends";
    header->removeColumn(3);

    EXPECT_EQ(header->getWidgetCount(), 0) << "not rebuilt until refresh";
    // Setting the height rebuilds the strip by itself, with one widget per remaining column.
    header->setViewHeight(25);
    ASSERT_EQ(header->getWidgetCount(), 3);
    header->removeColumn(1);
    header->refresh();
    EXPECT_EQ(header->getWidgetCount(), 2);
}

TEST_F(ListViewTest, ViewLaysOutHeaderOverBodyOnResize) {
    auto view = Morvik::create<GUIListViewBase>(engine::Size{200, 150});
    EXPECT_EQ(view->getWidth(), 200);
    EXPECT_EQ(view->getBody()->getWidth(), 0) << "laid out at the next resize";
    EXPECT_TRUE(view->getBody()->getIsClipX());
    EXPECT_FALSE(view->getBody()->getIsTransparent());
    view->addColumn(GUIListViewColumn::column("a", 40, nullptr), -1);
    view->getHeader()->setViewHeight(30);
    // The size equals the one from creation, yet this call still has to lay out the children.
    view->setWidthAndHeight(200, 150);
    int const h = view->getHeader()->getHeight();
    EXPECT_EQ(view->getBody()->getWidth(), view->getClientWidth());
    EXPECT_EQ(view->getBody()->getHeight(), view->getClientHeight() - h);
    EXPECT_EQ(view->getHeader()->getY(), view->getClientHeight() - h);
}

TEST_F(ListViewTest, LabelCellsComeFromTheFactoryAndShowATypedItem) {
    auto column = GUIListViewColumn::column("a", 40, nullptr);
    auto factory = std::dynamic_pointer_cast<ListViewLabelFactory>(column->getFactory());
    ASSERT_TRUE(factory) << "a column without factory makes label cells";
    EXPECT_EQ(factory->getDecoration().fontFace, "static/data/font/small.fnt");
    EXPECT_EQ(GUIListViewColumn().getWidth(), int(XY(100)));

    auto view = Morvik::create<GUIListViewBase>(engine::Size{100, 100});
    auto item = factory->createNew(view.get());
    auto cell = std::dynamic_pointer_cast<ListViewLabel>(item);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getView(), view.get());
    EXPECT_EQ(cell->getLabel()->getString(), "");
    item->setItemData(nullptr);
    // The test keeps no reference to this Row, so the label must hold its own text and colour:
    // getItemData() is expected to be empty afterwards.
    item->setItemData(std::make_shared<Row>());
    EXPECT_EQ(cell->getLabel()->getString(), "Row");
    EXPECT_EQ(cell->getLabel()->getColor(), (engine::Color3B{1, 2, 3}));
    EXPECT_FALSE(item->getItemData());

    struct Case {
        int alignment, anchor;
    } const cases[] = {{0, 6}, {1, 10}, {2, 3}};
    for (auto const& c : cases) {
        TextDecoration decoration;
        decoration.align = c.alignment;
        auto label = Morvik::create<ListViewLabel>(view.get(), "x", decoration);
        EXPECT_EQ(label->getLayoutAnchor(), c.anchor) << c.alignment;
    }
}

} // namespace
