// GUITable: a framed grid of widgets: an optional header row of labels over
// rows of cells, one cell per column, each cell holding at most one widget.
// Column widths are fitted once to the table's inner width (the last column
// takes the spare room, a column that does not fit is cut); row backgrounds
// alternate their opacity. Windows build one, fill its rows from server
// records and clear it before a refresh. Index errors are programming errors
// and throw std::invalid_argument. GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class GUITableRow;
class GUITableHeaders;

// One cell: a frame holding one widget (or none).
class GUITableCell : public GUIFrame {
public:
    static std::shared_ptr<GUITableCell> create(engine::Size const& size,
                                                std::shared_ptr<GUIWidget> widget);

    GUITableCell(engine::Size const& size, std::shared_ptr<GUIWidget> widget);
    void init_construct() override;

    // Replaces what the cell shows; an empty widget leaves it empty.
    void setWidget(std::shared_ptr<GUIWidget> widget);
    using GUIFrame::getWidget;
    std::shared_ptr<GUIWidget> const& getWidget() const { return widget_; }

private:
    std::shared_ptr<GUIWidget> widget_;
};

class GUITable : public GUIFrame {
public:
    struct ColumnInfo {
        explicit ColumnInfo(unsigned width) : width(width) {}
        unsigned width;
        int reserved = 0;
        std::string headerText;
        int headerAlignment = 1;
        int anchor = AnchorTop | AnchorLeft;
    };
    using Columns = std::deque<ColumnInfo>;
    using Widgets = std::vector<std::shared_ptr<GUIWidget>>;

    static std::shared_ptr<GUITable> create(engine::Size const& size, unsigned rowCount,
                                            Columns const& columns, bool showHeaders,
                                            unsigned rowHeight, unsigned columnWidth);
    // Two columns: the first `firstWidth` wide, the second `columnWidth` wide
    // with the header "header".
    static std::shared_ptr<GUITable> create(engine::Size const& size, bool showHeaders,
                                            unsigned rowCount, unsigned firstWidth,
                                            unsigned rowHeight, unsigned columnWidth);

    using GUIFrame::getWidget;

    GUITable(engine::Size const& size, unsigned rowCount, Columns columns, bool showHeaders,
             unsigned rowHeight, unsigned columnWidth);
    ~GUITable() override;
    void init_construct() override;

    // ---- Rows ----
    void addRowToBottom();
    void addRowToBottom(unsigned height);
    void addRowToBottom(Widgets const& widgets);
    void addRowToBottom(unsigned height, Widgets const& widgets);
    void insertRow(unsigned index);
    void insertRow(unsigned index, unsigned height);
    void insertRow(unsigned index, Widgets const& widgets);
    void insertRow(unsigned index, unsigned height, Widgets const& widgets);
    void removeRow(unsigned index);
    void removeAllRows();
    void setRowWidgets(unsigned row, Widgets const& widgets);
    void setRowWidgets(unsigned row, unsigned height, Widgets const& widgets);
    // The cells' height; the row keeps the height it was made with.
    void setRowHeight(unsigned row, unsigned height);
    void setWidget(unsigned row, unsigned column, std::shared_ptr<GUIWidget> widget);
    std::shared_ptr<GUIWidget> getWidget(unsigned row, unsigned column) const;
    unsigned getRowHeight(unsigned row) const;
    unsigned getRowCount() const { return static_cast<unsigned>(rows_.size()); }
    unsigned getDefaultRowHeight() const { return defaultRowHeight_; }
    unsigned getDefaultColumnWidth() const { return defaultColumnWidth_; }

    // ---- Columns and cells ----
    void setColumnWidth(unsigned column, unsigned width);
    unsigned getColumnWidth(unsigned column) const;
    void setColumnAnchor(unsigned column, int anchor);
    void setRowAnchor(unsigned row, int anchor);
    void setCellAnchor(unsigned row, unsigned column, int anchor);
    void setHeaderAlignment(unsigned column, int alignment);
    void setHeadersHeight(unsigned height);
    void setHeadersStyle(std::string const& font, engine::Color3B const& color, int alignment);

    std::shared_ptr<GUITableRow> getRow(unsigned row) const;
    std::shared_ptr<GUITableHeaders> const& getHeaders() const { return headers_; }

private:
    std::shared_ptr<GUITableRow> makeRow_(unsigned height) const;
    void checkRow_(unsigned row) const;
    void checkColumn_(unsigned column) const;
    void checkCount_(Widgets const& widgets, char const* message) const;
    void fillRow_(unsigned row, Widgets const& widgets);
    // The width of one column, without refitting.
    void applyColumnWidth_(unsigned column, unsigned width);
    void updateColumnWidths_();
    void setShowHeaders_(bool show);
    void stripeRow_(unsigned index);
    void restripe_();
    // Re-adds every row with the ordering key of its index.
    void rekeyRows_();
    int rowKey_(unsigned index) const { return static_cast<int>(index) + (showHeaders_ ? 1 : 0); }

    bool showHeaders_ = false;
    unsigned defaultRowHeight_;
    unsigned defaultColumnWidth_;
    Columns columns_;
    std::deque<std::shared_ptr<GUITableRow>> rows_;
    std::shared_ptr<GUITableHeaders> headers_;
    unsigned initialRows_;
    bool initialHeaders_;
};

// One row: a cell per column, side by side.
class GUITableRow : public GUIFrame {
public:
    static std::shared_ptr<GUITableRow> create(unsigned height, GUITable::Columns const& columns);

    GUITableRow(unsigned height, GUITable::Columns columns);
    ~GUITableRow() override;
    void init_construct() override;

    std::shared_ptr<GUITableCell> const& getCell(unsigned column) const;
    std::size_t getCellCount() const { return cells_.size(); }

protected:
    std::deque<std::shared_ptr<GUITableCell>> cells_;
    unsigned rowHeight_;
    GUITable::Columns columns_;
};

// The header row: a label per column.
class GUITableHeaders : public GUITableRow {
public:
    static std::shared_ptr<GUITableHeaders>
    create(unsigned height, GUITable::Columns const& columns, std::string const& font);

    GUITableHeaders(unsigned height, GUITable::Columns columns, std::string font);
    ~GUITableHeaders() override;
    void init_construct() override;

    void setText(unsigned column, std::string const& text);
    std::string const& getText(unsigned column) const;
    void setHeaderWidth(unsigned column, unsigned width, int alignment);
    // Rebuilds every label in the new style; the labels then stand in the row
    // directly, without their cells.
    void setStyle(std::string const& font, engine::Color3B const& color, int alignment);
    std::shared_ptr<GUILabel> const& getLabel(unsigned column) const;

private:
    void checkColumn_(unsigned column) const;

    std::string font_;
    int alignment_ = 1;
    engine::Color3B color_{0, 0, 0};
    std::deque<std::shared_ptr<GUILabel>> labels_;
};
