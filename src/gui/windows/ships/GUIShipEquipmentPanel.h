// GUIShipEquipmentPanel: the row of equipment slots at the bottom of the
// ship upgrade page. One slot cell per ship slot the seaport settings list
// ("shipSlots", in key order, each with a slot record); a cell shows only
// when the ship's kind has its slot ("slotsMask"), and holds the item the
// ship carries there. Taps are the slot cells' own (item information, or
// the empty slot's description). It follows the ship's events (234, 235,
// 237, 238) while a ship is set. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIShipEquipmentPanel : public GUIFrame {
public:
    // cellsFlag: every cell's place is empty (aboard the ship) instead of
    // "slots".
    static std::shared_ptr<GUIShipEquipmentPanel> shipEquipmentPanel(int width, bool cellsFlag);

    GUIShipEquipmentPanel(int width, bool cellsFlag);
    ~GUIShipEquipmentPanel() override;
    void init_construct() override;

    void setData(std::string const& shipId);
    void clearData();
    void refresh();

    std::string const& getShipId() const { return shipId_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int width_;
    std::string shipId_;
    bool cellsFlag_;
};
