// What a fight cost, below the awards of the fight results list: the
// effects the player applied and received, and the items that lost
// durability (GUINegativeDamagedItems). Received effects the player has got
// rid of drop out when the player's information changes (Evt 102).
// GL thread only.
#pragma once

#include "amf/AmfMap.h"
#include "gui/core/GUIFrame.h"
#include "gui/windows/inventory/GUINegativeDamagedItems.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>
#include <vector>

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
