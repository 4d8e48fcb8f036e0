// The table: column fitting, stripes, row order after inserts and removals,
// the index errors and the widget-count check, and the stripes drawn on GL.
#include "gui/controls/ContainersTestSupport.h"
#include "gui/controls/GUITable.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Builds tables with a chosen client width and checks how columns share it, how rows are striped
// and stacked, what cells hold and which calls throw. The helpers read back a whole list of column
// widths or row opacities, so one comparison covers the complete table after a change. Row 0 is
// the topmost row and the header is not counted among the rows. Inserting, removing or resizing
// affects the neighbours too, so the tests look at the whole table again after each such step.
class TableTest : public guitest::ContainersTest {
protected:
    // A table whose client width is `client` at this view scale.
    static std::shared_ptr<GUITable> table(int client, std::vector<unsigned> const& widths,
                                           bool headers, unsigned rows = 0,
                                           unsigned rowHeight = 40) {
        GUITable::Columns columns;
        for (unsigned w : widths) columns.emplace_back(w);
        // Adds the side margins the table will take off again. XY(6) is cut to a whole number
        // before doubling; at scale 1 a client of 400 needs 412.
        float const width = float(client + 2 * int(XY(6)));
        return GUITable::create({width, 300}, rows, columns, headers, rowHeight, 50);
    }
    static std::vector<unsigned> widths(GUITable& t, unsigned n) {
        std::vector<unsigned> out;
        for (unsigned i = 0; i < n; ++i) out.push_back(t.getColumnWidth(i));
        return out;
    }
    static std::vector<int> stripes(GUITable& t) {
        std::vector<int> out;
        // A row's background opacity is its stripe: 255 for a full one, 128 for a half one.
        for (unsigned i = 0; i < t.getRowCount(); ++i)
            out.push_back(t.getRow(i)->getTileset(0)->getOpacity());
        return out;
    }
    static void expectThrows(std::function<void()> const& f, std::string const& message) {
        // Another exception type is not caught here and fails the test, so both the type and the
        // exact message are checked.
        try {
            f();
            ADD_FAILURE() << "no exception, expected " << message;
        } catch (std::invalid_argument const& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
};

TEST_F(TableTest, ColumnsAreFittedToTheClientWidthInOnePass) {
    // At scale 1 the margins are 6: a 412-wide table has 400 inside.
    setViewScale(1);
    EXPECT_EQ(table(400, {100}, false)->getWidth(), 412);
    struct Case {
        int client;
        std::vector<unsigned> in, out;
    };
    // Columns take their width from left to right, and the last gets what is left. 100, 100, 100
    // in 400 leaves 200 for the last; 300, 300, 300 leaves 100 for the second and 0 for the third.
    std::vector<Case> const cases{
        {400, {100, 100, 100}, {100, 100, 200}},
        {400, {300, 300, 300}, {300, 100, 0}},
        {400, {400}, {400}},
        {0, {10, 20}, {0, 0}},
        // Narrower than its margins: no room at all, and no endless refit.
        {-int(XY(12)), {10, 20}, {0, 0}},
    };
    for (auto const& c : cases) {
        // For the case below zero the helper asks for a table -12 + 12 = 0 wide.
        auto t = table(c.client, c.in, false, 1);
        EXPECT_EQ(widths(*t, unsigned(c.in.size())), c.out) << c.client;
        // A cell is never narrower than its own margins.
        for (unsigned i = 0; i < c.out.size(); ++i)
            EXPECT_EQ(t->getRow(0)->getCell(i)->getWidth(),
                      std::max(int(c.out[i]), 2 * int(XY(10))));
    }
    // A later change refits: the last column takes what the first gave up.
    auto t = table(400, {100, 100, 100}, true, 2);
    t->setColumnWidth(0, 50);
    // 50 + 100 leaves 250 for the last column, and both the rows and the header must follow.
    EXPECT_EQ(widths(*t, 3), (std::vector<unsigned>{50, 100, 250}));
    EXPECT_EQ(t->getRow(1)->getCell(2)->getWidth(), 250);
    EXPECT_EQ(t->getHeaders()->getCell(2)->getWidth(), 250);
    // The helper passes widths without titles, so the header labels are empty.
    EXPECT_EQ(t->getHeaders()->getLabel(2)->getString(), "");
}

TEST_F(TableTest, RowsAreStripedByIndexAndHeaders) {
    auto with = table(400, {100, 100, 100}, true, 3);
    // The header takes part in the alternation, so under it row 0 is a half stripe; without it row
    // 0 is a full one.
    EXPECT_EQ(stripes(*with), (std::vector<int>{128, 255, 128}));
    auto without = table(400, {100, 100, 100}, false, 3);
    EXPECT_EQ(stripes(*without), (std::vector<int>{255, 128, 255}));
    with->removeRow(0);
    // The stripes are worked out again after a removal. Had the rows kept their old ones, this
    // would read 255, 128.
    EXPECT_EQ(stripes(*with), (std::vector<int>{128, 255}));
    with->insertRow(0);
    EXPECT_EQ(stripes(*with), (std::vector<int>{128, 255, 128}));
    with->removeAllRows();
    EXPECT_EQ(with->getRowCount(), 0u);
    EXPECT_TRUE(with->getHeaders());
    // The one widget left is the header, which removing all rows does not touch.
    EXPECT_EQ(with->getWidgetCount(), 1);
    with->addRowToBottom();
    EXPECT_EQ(stripes(*with), (std::vector<int>{128}));
}

TEST_F(TableTest, HeaderOnTopAndRowsInIndexOrderAfterInsertsAndRemovals) {
    auto t = table(400, {100, 100, 100}, true, 3, 40);
    // A row is recognised by the address of its first cell, so a row rebuilt instead of moved
    // would be noticed.
    auto tag = [&](unsigned row) { return t->getRow(row)->getCell(0).get(); };
    std::vector<GUIWidget*> const original{tag(0), tag(1), tag(2)};
    auto expectOrder = [&] {
        // Edges are inclusive: each row's top is one below the bottom above.
        int bottom = t->getHeaders()->getBottom();
        for (unsigned i = 0; i < t->getRowCount(); ++i) {
            EXPECT_EQ(t->getRow(i)->getTop(), bottom - 1) << "row " << i;
            bottom = t->getRow(i)->getBottom();
        }
        // The header starts below a top margin of XY(4); the extra 1 is there because the top edge
        // is inclusive.
        EXPECT_EQ(t->getHeaders()->getTop(), t->getHeight() - int(XY(4)) - 1);
    };
    expectOrder();
    t->insertRow(1);
    t->insertRow(2);
    // An index equal to the row count is allowed and appends.
    t->insertRow(t->getRowCount());
    EXPECT_EQ(t->getRowCount(), 6u);
    EXPECT_EQ(tag(0), original[0]);
    // Inserting at 1 and then at 2 pushes the second original row from 1 to 3 and the third from 2
    // to 4; the append moves neither.
    EXPECT_EQ(tag(3), original[1]);
    EXPECT_EQ(tag(4), original[2]);
    expectOrder();
    // Takes out the second original row, so the third moves up from 4 to 3.
    t->removeRow(3);
    EXPECT_EQ(tag(3), original[2]);
    expectOrder();
}

TEST_F(TableTest, CellsHoldOneWidgetAndRowsKeepTheirHeight) {
    auto t = table(400, {100, 100, 100}, false, 1, 116);
    t->setRowHeight(0, 80);
    // The new height reaches the cells, while the row goes on reporting the 116 it was made with.
    EXPECT_EQ(t->getRowHeight(0), 116u);
    EXPECT_EQ(t->getRow(0)->getCell(1)->getHeight(), 80);
    auto a = GUIWidget::widget(), b = GUIWidget::widget(), c = GUIWidget::widget();
    // A null entry leaves its cell empty, and getWidget then returns null; the vector still needs
    // one entry per column.
    t->addRowToBottom({a, nullptr, c});
    EXPECT_EQ(t->getWidget(1, 0), a);
    EXPECT_EQ(t->getWidget(1, 1), nullptr);
    t->setWidget(1, 0, b);
    EXPECT_EQ(t->getWidget(1, 0), b);
    // Setting a widget replaces the previous one; the cell does not collect them.
    EXPECT_EQ(t->getRow(1)->getCell(0)->getWidgetCount(), 1);
    // A shorter vector fills only the first cells.
    t->setRowWidgets(0, {c});
    EXPECT_EQ(t->getWidget(0, 0), c);
    t->insertRow(0, {a, b, c});
    EXPECT_EQ(t->getWidget(0, 2), c);
}

TEST_F(TableTest, IndexErrorsAndWrongWidgetCountsThrowInvalidArgument) {
    auto t = table(400, {100, 100, 100}, true, 2);
    char const* const row = "Row index is out of range";
    char const* const column = "Column index is out of range";
    // One past the count is the first invalid place to insert, since the count itself appends.
    expectThrows([&] { t->insertRow(t->getRowCount() + 1); }, row);
    expectThrows([&] { t->getColumnWidth(3); }, column);
    // Both indexes are wrong here, and the message shows that the row is checked first.
    expectThrows([&] { t->setCellAnchor(5, 5, 3); }, row);
    expectThrows([&] { t->setCellAnchor(0, 5, 3); }, column);
    expectThrows([&] { t->getWidget(2, 0); }, row);
    expectThrows([&] { t->removeRow(2); }, row);
    expectThrows([&] { t->setHeaderAlignment(3, 0); }, column);
    expectThrows([&] { t->getRow(0)->getCell(3); }, column);
    expectThrows([&] { t->getHeaders()->getText(3); }, column);
    // Four entries for three columns are refused, although setRowWidgets accepts fewer than three.
    expectThrows([&] { t->setRowWidgets(0, std::vector<std::shared_ptr<GUIWidget>>(4)); }, column);

    // The count is checked first: no row is added, and the error is caught
    // as an exception object.
    std::vector<std::shared_ptr<GUIWidget>> const two{GUIWidget::widget(), GUIWidget::widget()};
    expectThrows([&] { t->addRowToBottom(two); },
                 "addRowToBottom widgets.size() must be equal to table columns count");
    expectThrows([&] { t->insertRow(0, two); },
                 "insertRow widgets.size() must be equal to table columns count");
    // A refused call must leave no half-made row behind.
    EXPECT_EQ(t->getRowCount(), 2u);
    // Without a widget list there is no count to check, so the row is added with empty cells.
    t->insertRow(t->getRowCount());
    EXPECT_EQ(t->getRowCount(), 3u);
}

TEST_F(TableTest, ColumnsWithoutAListAndHeaderStyle) {
    auto t = GUITable::create({float(400 + 2 * int(XY(6))), 200}, true, 1, 70, 30, 90);
    EXPECT_EQ(t->getDefaultRowHeight(), 30u);
    EXPECT_EQ(t->getDefaultColumnWidth(), 90u);
    // The first column gets the 70 passed in and the last takes the rest, 400 - 70 = 330.
    EXPECT_EQ(widths(*t, 2), (std::vector<unsigned>{70, 330}));
    EXPECT_EQ(t->getHeaders()->getText(1), "header");
    // The restyle has to keep the header texts; the last check of this test reads one back.
    t->setHeadersStyle("static/data/font/normal.fnt", {10, 20, 30}, 0);
    auto const& h = *t->getHeaders();
    // The labels now stand in the header row itself.
    EXPECT_EQ(h.getWidgetCount(), 2);
    EXPECT_EQ(h.getWidget(1), h.getLabel(1));
    EXPECT_EQ(h.getLabel(1)->getColor().g, 20);
    EXPECT_EQ(h.getLabel(1)->getString(), "header");
}

TEST_F(TableTest, StripesDrawnOverBlack) {
    // One piece colour for the body: row 0 at full opacity, row 1 at half.
    auto t = table(gltest::kFrame - 2 * int(XY(6)), {20, 20}, false, 2, 20);
    // The helper makes a table 300 high; fitting it to the frame keeps the upper rows inside the
    // picture.
    t->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
    // Removes the table's own background, so the half-transparent stripe is blended over black
    // alone.
    t->clearTilesets();
    scene->addChild(t);
    auto f = frame();
    auto const c = guitest::pieceColor(5);
    int const x = gltest::kFrame / 2;
    // The rows are 20 high, so 10 above the bottom edge is the middle of a row, away from its
    // borders.
    int const y0 = t->getRow(0)->getBottom() + 10, y1 = t->getRow(1)->getBottom() + 10;
    EXPECT_TRUE(gltest::rgbIs(f, x, y0, {c[0], c[1], c[2], 255}, 2));
    // Over black, half opacity scales each channel by 128 / 255; the wider tolerance leaves room
    // for rounding in the blend.
    EXPECT_TRUE(
        gltest::rgbIs(f, x, y1, {c[0] * 128 / 255, c[1] * 128 / 255, c[2] * 128 / 255, 255}, 3));
}

} // namespace
