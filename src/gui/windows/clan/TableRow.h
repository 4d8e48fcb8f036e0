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
    static std::shared_ptr<TableRow> createTableRow(std::vector<int> const& widths, int height,
                                                    bool topLine) {
        return Morvik::create<TableRow>(widths, height, topLine);
    }
    TableRow(std::vector<int> widths, int height, bool topLine);
    ~TableRow() override;
    void init_construct() override;

    // Cell i is column i, left to right.
    std::vector<std::shared_ptr<GUIFrame>> const& getCells() const { return cells_; }

private:
    std::vector<int> widths_;
    int height_;
    bool topLine_;
    std::vector<std::shared_ptr<GUIFrame>> cells_;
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
