// GUITable, its rows, cells and header row. GL thread only.
#include "gui/controls/GUITable.h"

#include "app/platform/XY.h"
#include "gui/core/Tileset.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

char const* const kFrameSkin = "static/data/gui/panels/ListFrame";
char const* const kRowBackground = "static/data/gui/panels/tableBackground.png";
char const* const kHeaderFont = "static/data/font/normal_bold.fnt";
constexpr std::size_t kSkinCapacity = 8;

[[noreturn]] void rowOutOfRange() {
    throw std::invalid_argument("Row index is out of range");
}
[[noreturn]] void columnOutOfRange() {
    throw std::invalid_argument("Column index is out of range");
}

// stripeRow_ finds this background again as tileset 0 of the row and sets its opacity, so it has
// to stay the first tileset a row is given.
void addRowBackground(GUIWidget& row) {
    row.addTileset(Tileset::tilesetWithTile(0, 5, kRowBackground, kSkinCapacity));
}

} // namespace

// ---- GUITableCell -----------------------------------------------------------

std::shared_ptr<GUITableCell> GUITableCell::create(engine::Size const& size,
                                                   std::shared_ptr<GUIWidget> widget) {
    return Morvik::create<GUITableCell>(size, std::move(widget));
}

GUITableCell::GUITableCell(engine::Size const& size, std::shared_ptr<GUIWidget> widget)
    : GUIFrame(size), widget_(std::move(widget)) {}

void GUITableCell::init_construct() {
    int const m = static_cast<int>(XY(10));
    setClientMargin(m, m, m, m);
    if (widget_) addWidget(widget_, 0, 0);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
}

// A cell holds at most one widget, so the old one leaves first; null just empties the cell. The
// parameter is taken by value and owns a reference, so passing the widget already in the cell does
// not destroy it during the removal.
void GUITableCell::setWidget(std::shared_ptr<GUIWidget> widget) {
    removeAllWidgets();
    widget_ = std::move(widget);
    if (widget_) addWidget(widget_, 0, 0);
}

// ---- GUITableRow ------------------------------------------------------------

std::shared_ptr<GUITableRow> GUITableRow::create(unsigned height,
                                                 GUITable::Columns const& columns) {
    return Morvik::create<GUITableRow>(height, columns);
}

GUITableRow::GUITableRow(unsigned height, GUITable::Columns columns)
    : rowHeight_(height), columns_(std::move(columns)) {}

GUITableRow::~GUITableRow() = default;

// Makes one empty cell per column in column order, so an index into cells_ is a column index.
// columns_ is the row's own copy: later width changes reach only the cells, through
// GUITable::applyColumnWidth_.
void GUITableRow::init_construct() {
    setLayout(LayoutRow, 0);
    for (auto const& column : columns_) {
        auto cell = GUITableCell::create({float(column.width), float(rowHeight_)}, nullptr);
        cell->setLayoutAnchor(column.anchor);
        cells_.push_back(cell);
        addWidget(cell, 0, 0);
    }
    setHeight(static_cast<int>(rowHeight_));
    setIsAutoWidth(true);
}

std::shared_ptr<GUITableCell> const& GUITableRow::getCell(unsigned column) const {
    if (column >= cells_.size()) columnOutOfRange();
    return cells_[column];
}

// ---- GUITableHeaders --------------------------------------------------------

std::shared_ptr<GUITableHeaders> GUITableHeaders::create(unsigned height,
                                                         GUITable::Columns const& columns,
                                                         std::string const& font) {
    return Morvik::create<GUITableHeaders>(height, columns, font);
}

GUITableHeaders::GUITableHeaders(unsigned height, GUITable::Columns columns, std::string font)
    : GUITableRow(height, std::move(columns)), font_(std::move(font)) {}

GUITableHeaders::~GUITableHeaders() = default;

void GUITableHeaders::init_construct() {
    // The base call comes first because the loops below need its cells; labels_ then gets one
    // label per column, so labels_ and cells_ share their indices.
    GUITableRow::init_construct();
    for (auto const& cell : cells_) {
        cell->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        cell->setIsAutoHeight(true);
    }
    setIsAutoHeight(true);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        auto const& column = columns_[i];
        auto label =
            GUILabel::labelWithString(column.headerText, font_, static_cast<int>(column.width),
                                      column.headerAlignment, false);
        label->setColor(color_);
        labels_.push_back(label);
        cells_[i]->setWidget(label);
    }
}

void GUITableHeaders::checkColumn_(unsigned column) const {
    if (column >= labels_.size()) columnOutOfRange();
}

void GUITableHeaders::setText(unsigned column, std::string const& text) {
    checkColumn_(column);
    labels_[column]->setString(text);
}

std::string const& GUITableHeaders::getText(unsigned column) const {
    checkColumn_(column);
    return labels_[column]->getString();
}

std::shared_ptr<GUILabel> const& GUITableHeaders::getLabel(unsigned column) const {
    checkColumn_(column);
    return labels_[column];
}

void GUITableHeaders::setHeaderWidth(unsigned column, unsigned width, int alignment) {
    checkColumn_(column);
    if (column < cells_.size()) cells_[column]->setWidth(static_cast<int>(width));
    auto const& label = labels_[column];
    // The label is given its own text again because text, width and alignment are set in one call;
    // GUITable also comes here when only the alignment changes.
    label->setStringWithAlign(label->getString(), static_cast<int>(width), alignment, false);
}

void GUITableHeaders::setStyle(std::string const& font, engine::Color3B const& color,
                               int alignment) {
    removeAllWidgets();
    font_ = font;
    alignment_ = alignment;
    color_ = color;
    // Each label is replaced by a fresh one with the same text and present width. The loop
    // variable is a reference, so labels_ itself is updated and setText reaches the label now
    // shown; a pointer copied from getLabel earlier still holds the old one.
    for (auto& label : labels_) {
        auto fresh = GUILabel::labelWithString(label->getString(), font_, label->getWidth(),
                                               alignment_, false);
        fresh->setColor(color_);
        label = fresh;
        addWidget(fresh, 0, 0);
    }
}

// ---- GUITable ---------------------------------------------------------------

std::shared_ptr<GUITable> GUITable::create(engine::Size const& size, unsigned rowCount,
                                           Columns const& columns, bool showHeaders,
                                           unsigned rowHeight, unsigned columnWidth) {
    return Morvik::create<GUITable>(size, rowCount, columns, showHeaders, rowHeight, columnWidth);
}

std::shared_ptr<GUITable> GUITable::create(engine::Size const& size, bool showHeaders,
                                           unsigned rowCount, unsigned firstWidth,
                                           unsigned rowHeight, unsigned columnWidth) {
    Columns columns{ColumnInfo(firstWidth), ColumnInfo(columnWidth)};
    columns[1].headerText = "header";
    return Morvik::create<GUITable>(size, rowCount, columns, showHeaders, rowHeight, columnWidth);
}

GUITable::GUITable(engine::Size const& size, unsigned rowCount, Columns columns, bool showHeaders,
                   unsigned rowHeight, unsigned columnWidth)
    : GUIFrame(size), defaultRowHeight_(rowHeight), defaultColumnWidth_(columnWidth),
      columns_(std::move(columns)), initialRows_(rowCount), initialHeaders_(showHeaders) {}

GUITable::~GUITable() = default;

void GUITable::init_construct() {
    // The margins come first because updateColumnWidths_ fits the columns into the client width
    // they leave, and the widths are settled before a row is made because makeRow_ copies columns_
    // into each row. The header row is built after them for the same reason.
    setClientMargin(static_cast<int>(XY(6)), static_cast<int>(XY(4)), static_cast<int>(XY(6)),
                    static_cast<int>(XY(4)));
    updateColumnWidths_();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    addTileset(Tileset::tilesetWithPattern(0, kFrameSkin, kSkinCapacity));
    for (unsigned i = 0; i < initialRows_; ++i) addRowToBottom(defaultRowHeight_);
    setShowHeaders_(initialHeaders_);
    restripe_();
}

std::shared_ptr<GUITableRow> GUITable::getRow(unsigned row) const {
    checkRow_(row);
    return rows_[row];
}

void GUITable::checkRow_(unsigned row) const {
    if (row >= rows_.size()) rowOutOfRange();
}

void GUITable::checkColumn_(unsigned column) const {
    if (column >= columns_.size()) columnOutOfRange();
}

// The count is checked before anything changes, so a wrong vector adds no
// row and the error is an exception object a caller can catch.
void GUITable::checkCount_(Widgets const& widgets, char const* message) const {
    if (widgets.size() != columns_.size()) throw std::invalid_argument(message);
}

// Only builds the row; the caller must both store it in rows_ and add it as a widget, since the
// two lists are kept apart and have to match.
std::shared_ptr<GUITableRow> GUITable::makeRow_(unsigned height) const {
    auto row = GUITableRow::create(height, columns_);
    addRowBackground(*row);
    return row;
}

// Places widgets from column 0 on; a null entry empties its cell. With fewer widgets than columns,
// which setRowWidgets lets through, the remaining cells keep what they hold.
void GUITable::fillRow_(unsigned row, Widgets const& widgets) {
    for (std::size_t i = 0; i < widgets.size(); ++i)
        setWidget(row, static_cast<unsigned>(i), widgets[i]);
}

// ---- Rows ----

void GUITable::addRowToBottom() {
    addRowToBottom(defaultRowHeight_);
}

void GUITable::addRowToBottom(unsigned height) {
    auto row = makeRow_(height);
    // Before the push_back the row count is the new row's index, after it one more: a third row
    // gets rowKey_(2) here and stripeRow_(2) below. Appending moves no other row, so none needs a
    // new key or stripe.
    addWidget(row, 0, rowKey_(getRowCount()));
    rows_.push_back(row);
    stripeRow_(getRowCount() - 1);
}

void GUITable::addRowToBottom(Widgets const& widgets) {
    addRowToBottom(defaultRowHeight_, widgets);
}

void GUITable::addRowToBottom(unsigned height, Widgets const& widgets) {
    checkCount_(widgets, "addRowToBottom widgets.size() must be equal to table columns count");
    addRowToBottom(height);
    fillRow_(getRowCount() - 1, widgets);
}

void GUITable::insertRow(unsigned index) {
    insertRow(index, defaultRowHeight_);
}

void GUITable::insertRow(unsigned index, unsigned height) {
    // An index equal to the row count is valid and appends, unlike in removeRow.
    if (index > rows_.size()) rowOutOfRange();
    rows_.insert(rows_.begin() + index, makeRow_(height));
    // This also adds the new row as a widget for the first time, since it adds everything in
    // rows_. The stripes follow because each row after the new one has swapped between even and
    // odd.
    rekeyRows_();
    restripe_();
}

void GUITable::insertRow(unsigned index, Widgets const& widgets) {
    insertRow(index, defaultRowHeight_, widgets);
}

void GUITable::insertRow(unsigned index, unsigned height, Widgets const& widgets) {
    if (index > rows_.size()) rowOutOfRange();
    checkCount_(widgets, "insertRow widgets.size() must be equal to table columns count");
    insertRow(index, height);
    fillRow_(index, widgets);
}

void GUITable::removeRow(unsigned index) {
    checkRow_(index);
    // A copy, so the row stays alive until it has left both the widget list and rows_. Removing
    // row 1 of 4 moves rows 2 and 3 to 1 and 2, so they need new keys and swap stripes.
    auto const row = rows_[index];
    removeWidget(row);
    rows_.erase(rows_.begin() + index);
    rekeyRows_();
    restripe_();
}

void GUITable::removeAllRows() {
    for (auto const& row : rows_) removeWidget(row);
    rows_.clear();
}

// Children are kept in descending key order and a key is taken when a child
// is added, so rows whose index changed are added again with their new key.
void GUITable::rekeyRows_() {
    // All rows leave before one is added back, so old and new keys never stand side by side; rows_
    // keeps them alive meanwhile.
    for (auto const& row : rows_) removeWidget(row, false);
    for (unsigned i = 0; i < rows_.size(); ++i) addWidget(rows_[i], 0, rowKey_(i));
}

void GUITable::setRowWidgets(unsigned row, Widgets const& widgets) {
    setRowWidgets(row, defaultRowHeight_, widgets);
}

void GUITable::setRowWidgets(unsigned row, unsigned height, Widgets const& widgets) {
    setRowHeight(row, height);
    fillRow_(row, widgets);
}

void GUITable::setRowHeight(unsigned row, unsigned height) {
    checkRow_(row);
    auto const& r = rows_[row];
    for (std::size_t i = 0; i < r->getCellCount(); ++i)
        r->getCell(static_cast<unsigned>(i))->setHeight(static_cast<int>(height));
}

void GUITable::setWidget(unsigned row, unsigned column, std::shared_ptr<GUIWidget> widget) {
    checkRow_(row);
    checkColumn_(column);
    rows_[row]->getCell(column)->setWidget(std::move(widget));
}

std::shared_ptr<GUIWidget> GUITable::getWidget(unsigned row, unsigned column) const {
    checkRow_(row);
    checkColumn_(column);
    return rows_[row]->getCell(column)->getWidget();
}

unsigned GUITable::getRowHeight(unsigned row) const {
    checkRow_(row);
    return static_cast<unsigned>(rows_[row]->getHeight());
}

// ---- Columns ----

void GUITable::setColumnWidth(unsigned column, unsigned width) {
    checkColumn_(column);
    // The requested width is stored first, then the fit pass has the last word. With a client
    // width of 600 and three columns of 200, setting column 0 to 300 cuts the last to 100; setting
    // the last to 50 ends at 200 again.
    applyColumnWidth_(column, width);
    updateColumnWidths_();
}

unsigned GUITable::getColumnWidth(unsigned column) const {
    checkColumn_(column);
    return columns_[column].width;
}

void GUITable::applyColumnWidth_(unsigned column, unsigned width) {
    // Rows and headers made later are built from columns_, while existing cells and the header are
    // changed in place below. The index is not checked here, so callers must pass a valid one.
    columns_[column].width = width;
    for (auto const& row : rows_) row->getCell(column)->setWidth(static_cast<int>(width));
    if (headers_) headers_->setHeaderWidth(column, width, columns_[column].headerAlignment);
}

// One pass over the columns from the left: a column wider than the room left
// is cut to it, the last one takes what is still free. A client width below 0
// counts as no room.
void GUITable::updateColumnWidths_() {
    if (columns_.empty()) return;
    // Signed 64 bits hold both the client width and an unsigned column width, so comparing and
    // subtracting them cannot wrap.
    std::int64_t room = std::max(getClientWidth(), 0);
    for (unsigned i = 0; i < columns_.size(); ++i) {
        // With a room of 100 and widths 80, 50 and 30, the second is cut to 20 and the third to 0.
        // The cut replaces the stored width, so a later pass with more room does not give it back;
        // the extra goes to the last column.
        if (room < std::int64_t(columns_[i].width))
            applyColumnWidth_(i, static_cast<unsigned>(std::max<std::int64_t>(room, 0)));
        // Reads the width after a possible cut, so room stops at 0 and does not go negative.
        room -= columns_[i].width;
    }
    if (room >= 1) {
        unsigned const last = static_cast<unsigned>(columns_.size() - 1);
        applyColumnWidth_(last, columns_[last].width + static_cast<unsigned>(room));
    }
}

void GUITable::setColumnAnchor(unsigned column, int anchor) {
    checkColumn_(column);
    for (auto const& row : rows_) row->getCell(column)->setLayoutAnchor(anchor);
}

void GUITable::setRowAnchor(unsigned row, int anchor) {
    checkRow_(row);
    auto const& r = rows_[row];
    for (std::size_t i = 0; i < r->getCellCount(); ++i)
        r->getCell(static_cast<unsigned>(i))->setLayoutAnchor(anchor);
}

void GUITable::setCellAnchor(unsigned row, unsigned column, int anchor) {
    checkRow_(row);
    checkColumn_(column);
    rows_[row]->getCell(column)->setLayoutAnchor(anchor);
}

void GUITable::setHeaderAlignment(unsigned column, int alignment) {
    checkColumn_(column);
    // Stored as well as applied, so a header row made later and later width changes use this
    // alignment too.
    columns_[column].headerAlignment = alignment;
    if (headers_) headers_->setHeaderWidth(column, columns_[column].width, alignment);
}

void GUITable::setHeadersHeight(unsigned height) {
    if (headers_) headers_->setHeight(static_cast<int>(height));
}

void GUITable::setHeadersStyle(std::string const& font, engine::Color3B const& color,
                               int alignment) {
    if (headers_) headers_->setStyle(font, color, alignment);
}

// ---- Headers and stripes ----

void GUITable::setShowHeaders_(bool show) {
    if (show == showHeaders_) return;
    // Set before restripe_ runs, because stripeRow_ reads it to choose which rows are dim.
    showHeaders_ = show;
    if (show) {
        // Built anew from columns_, so it has the current widths and alignments, but text or a
        // style set on an earlier header row is not carried over.
        headers_ = GUITableHeaders::create(defaultRowHeight_, columns_, kHeaderFont);
        addRowBackground(*headers_);
        addWidget(headers_, 0, 0);
    } else {
        removeWidget(headers_);
        headers_.reset();
    }
    rekeyRows_();
    restripe_();
}

// With headers the header row is the first stripe, so row 0 is the dim one.
void GUITable::stripeRow_(unsigned index) {
    auto skin = rows_[index]->getTileset(0);
    if (!skin) return;
    bool const even = index % 2 == 0;
    // Without headers, even rows get 255 and odd rows 128. With headers it is the other way round:
    // for row 0 both sides are true, which gives 128, and row 1 gets 255.
    std::uint8_t const opacity = (even == showHeaders_) ? 128 : 255;
    skin->setOpacity(opacity, false);
}

void GUITable::restripe_() {
    for (unsigned i = 0; i < rows_.size(); ++i) stripeRow_(i);
}
