// The small layout pieces of the clan pages' tables: TableRow, one row of
// cells of fixed widths side by side, framed by thin yellow lines (one at the
// left of every cell and one at the right end, one along the bottom and, for
// a header row, one near the top), whose cells its owner fills; the yellow
// lines themselves (addVSeparator, addHSeparator), pinned at their place so
// the row's layout leaves them alone; and LevelIndicator, the picture of a
// clan level. The clan list, the join requests and the members page build
// their rows from them. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <vector>

class GUISeparator;

// A vertical line standing at (x, 0) of its parent, of length 0 until the
// caller sets one.
std::shared_ptr<GUISeparator> addVSeparator(int x);
// A horizontal line lying at (0, y) of its parent, of length 0 until set.
std::shared_ptr<GUISeparator> addHSeparator(int y);

class TableRow : public GUIFrame {
public:
    using Cells = std::vector<std::shared_ptr<GUIFrame>>;
    // `fill`, when given, fills the cells before they go into the row: a
    // cell filled inside it would lay the whole row out again at each of
    // its changes.
    static std::shared_ptr<TableRow> createTableRow(std::vector<int> const& widths, int height,
                                                    bool topLine,
                                                    std::function<void(Cells const&)> fill = {}) {
        return Morvik::create<TableRow>(widths, height, topLine, std::move(fill));
    }
    TableRow(std::vector<int> widths, int height, bool topLine,
             std::function<void(Cells const&)> fill = {});
    ~TableRow() override;
    void init_construct() override;

    // Cell i is column i, left to right.
    Cells const& getCells() const { return cells_; }

private:
    std::vector<int> widths_;
    int height_;
    bool topLine_;
    std::function<void(Cells const&)> fill_;
    Cells cells_;
};

class LevelIndicator : public GUIFrame {
public:
    static std::shared_ptr<LevelIndicator> create(int level) {
        return Morvik::create<LevelIndicator>(level);
    }
    explicit LevelIndicator(int level);
    ~LevelIndicator() override;
    void init_construct() override;

private:
    int level_;
};
