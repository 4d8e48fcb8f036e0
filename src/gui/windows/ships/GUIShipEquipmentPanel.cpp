// GUIShipEquipmentPanel. GL thread.
#include "gui/windows/ships/GUIShipEquipmentPanel.h"

#include "app/platform/XY.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/SeaportSettings.h"
#include "templates/ShipTemplates.h"
#include "user/ShipVO.h"
#include "world/World.h"

namespace SeaDock = Gui::SeaDock;

namespace {

// Keeps a row of item cells in step with the equipment of one ship. init_construct makes the cells
// once from the seaport settings and gives each its slot mask; refresh then only shows, hides and
// fills those cells by comparing masks. setData fills the row before it subscribes to the ship
// events, and clearData unsubscribes. Both use this one list, so what is switched on is also
// switched off.
constexpr std::initializer_list<Evt> kEquipmentEvents = {
    SeaDock::kEvtShipData, SeaDock::kEvtShipState, SeaDock::kEvtShipItemOn,
    SeaDock::kEvtShipItemOff};

// Empties the cell, keeping its own place.
void emptyCell(HeroSlotCell& cell) {
    // A copy, so the text handed to clearCell does not depend on the cell being reset.
    std::string const place = cell.getPlace();
    cell.clearCell(place);
}

} // namespace

std::shared_ptr<GUIShipEquipmentPanel> GUIShipEquipmentPanel::shipEquipmentPanel(int width,
                                                                                 bool cellsFlag) {
    return Morvik::create<GUIShipEquipmentPanel>(width, cellsFlag);
}

GUIShipEquipmentPanel::GUIShipEquipmentPanel(int width, bool cellsFlag)
    : width_(width), cellsFlag_(cellsFlag) {}

GUIShipEquipmentPanel::~GUIShipEquipmentPanel() {
    // Ends the subscription that is still on when the panel is destroyed with a ship set.
    SeaDock::listenTo(this, kEquipmentEvents, false);
}

void GUIShipEquipmentPanel::init_construct() {
    GUIFrame::init_construct();
    setWidth(width_);
    setLayout(LayoutRow, int(XY(8)));
    setIsAutoHeight(true);
    World const& world = World::sharedInstance();
    for (auto const& [name, mask] : world.getSeaportSettings().get<"shipSlots">()) {
        Slot const* slot = world.getSlotByShipMask(mask);
        // A listed mask without a slot record gets no cell at all, so an item in that slot is not
        // shown here.
        if (!slot) continue;
        auto cell = HeroSlotCell::slotCell("", "shipSlot", slot->getPicture(),
                                           HeroSlotCell::CellBig, true, XY(2));
        // Empties the cell's place at the start; emptyCell reads the place back, so later clearing
        // does not undo this.
        if (cellsFlag_) cell->clearCell("");
        cell->setMask(mask);
        addWidget(cell);
    }
}

void GUIShipEquipmentPanel::setData(std::string const& shipId) {
    clearData();
    shipId_ = shipId;
    refresh();
    // clearData above has already dropped any earlier subscription, so moving from ship to ship
    // does not pile them up.
    SeaDock::listenTo(this, kEquipmentEvents, true);
}

void GUIShipEquipmentPanel::clearData() {
    shipId_.clear();
    for (auto const& child : getWidgets())
        if (auto* cell = dynamic_cast<HeroSlotCell*>(child.get())) emptyCell(*cell);
    SeaDock::listenTo(this, kEquipmentEvents, false);
}

void GUIShipEquipmentPanel::refresh() {
    World const& world = World::sharedInstance();
    ShipVO const* ship = SeaDock::findShip(shipId_);
    ShipTpl const* tpl = ship ? world.getShipTplById(ship->getShipTplId()) : nullptr;
    ShipKind const* kind = tpl ? world.getShipKindById(tpl->get<"kind">()) : nullptr;
    // With the ship, its template or its kind missing, the cells keep their visibility and
    // content; straight after setData that means emptied cells.
    if (!kind) return;
    int const slotsMask = kind->get<"slotsMask">();
    for (auto const& child : getWidgets()) {
        auto* cell = dynamic_cast<HeroSlotCell*>(child.get());
        if (!cell) continue;
        // A bit test: a slotsMask of 5 shows the cells with masks 1 and 4 and hides the one with
        // mask 2.
        bool const shown = (cell->getMask() & slotsMask) != 0;
        cell->setIsVisible(shown);
        if (!shown) continue;
        ItemData const* worn = nullptr;
        for (auto const& [id, item] : ship->getItems()) {
            // Here the whole value must match, unlike the bit test above; the first item found in
            // the slot is taken.
            if (item.getSlot() == cell->getMask()) {
                worn = &item;
                break;
            }
        }
        if (worn)
            cell->setItem(*worn, 1, 0);
        else
            emptyCell(*cell);
    }
    // Needed after the loop because cells may have appeared or vanished from the row.
    updateLayout();
}

void GUIShipEquipmentPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if ((evt == SeaDock::kEvtShipData || evt == SeaDock::kEvtShipState ||
         evt == SeaDock::kEvtShipItemOn || evt == SeaDock::kEvtShipItemOff) &&
        SeaDock::isAboutShip(data, shipId_))
        refresh();
    GUIFrame::onEvent(evt, sender, data);
}
