// GUINegativeDamagedItems: the block that lists the bag items a fight or
// another process damaged, broken ones first and tinted red; it serves the
// fight results and the process results. resizeCellsByTotal sizes an item
// grid for a number of items within a width. GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>
#include <vector>

class GUIItemCells;

// Columns that fit the width (cells 4 apart), at most `total`, and the rows
// they need. A width that holds no whole cell gives an empty grid.
void resizeCellsByTotal(std::shared_ptr<GUIItemCells> const& cells, int total, int width);

class GUINegativeDamagedItems : public GUIFrame {
public:
    static std::shared_ptr<GUINegativeDamagedItems>
    negativeDamagedItems(int width, FightResultVO const& result) {
        return Morvik::create<GUINegativeDamagedItems>(width, result.getDamagedItems());
    }
    static std::shared_ptr<GUINegativeDamagedItems>
    negativeDamagedItems(int width, AmfMap<int> const& damaged) {
        return Morvik::create<GUINegativeDamagedItems>(width, damaged);
    }
    GUINegativeDamagedItems(int width, AmfMap<int> damaged);
    ~GUINegativeDamagedItems() override;
    void init_construct() override;

    void refresh(AmfMap<int> const& damaged);
    // Damaged bag items that are not at full durability, broken first.
    void refreshCells();
    std::vector<std::string> const& getDamagedItems() const { return brokenItems_; }
    std::shared_ptr<GUIFrame> const& getCellsFrame() const { return cells_; }

private:
    std::shared_ptr<GUIFrame> cells_;
    std::vector<std::string> brokenItems_;
    AmfMap<int> damaged_;
};
