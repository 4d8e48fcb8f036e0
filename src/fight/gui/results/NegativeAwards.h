// What a fight cost, below the awards of the fight results list: the
// effects the player applied and received, and the items that lost
// durability, broken ones first and tinted red. Received effects the player
// has got rid of drop out when the player's information changes (Evt 102).
// GUINegativeDamagedItems also serves alone, from a plain damage map.
// GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>
#include <vector>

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

class GUINegativeAwards : public GUIFrame {
public:
    static std::shared_ptr<GUINegativeAwards> negativeAwards(int width) {
        return Morvik::create<GUINegativeAwards>(width);
    }
    explicit GUINegativeAwards(int width);
    ~GUINegativeAwards() override;
    void init_construct() override;

    void setData(FightResultVO const& result);
    void clearData();
    void refresh();
    std::shared_ptr<GUINegativeDamagedItems> const& getItems() const { return damagedBlock_; }
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void addPart_(std::shared_ptr<GUIWidget> const& part);
    void filterInjuries_();

    std::shared_ptr<GUINegativeDamagedItems> damagedBlock_;
    bool listening_ = false;
    FightResultVO result_;
};
