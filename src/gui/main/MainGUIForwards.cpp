// The main GUI's plain window shortcuts: each hands its data to one held
// window's opening, closing it first where a window on screen must show the
// new content, or centring it on the main frame; nothing while the window
// is missing. GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/MainGuiSlots.h"

#include "messages/records/FarmRecords.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/PartyRecords.h"
#include "world/World.h"

namespace {

// Closed and opened again, so that a window already shown takes the data.
template <class Window, class Open> void reopen(std::shared_ptr<Window> const& window, Open open) {
    // A missing window returns before close(), so callers can pass their slot unchecked.
    if (!window) return;
    // The close comes first and is unconditional: it also runs on a window that is not on screen.
    // Opening before closing would leave the window shut with its new data.
    window->close();
    open(*window);
}

// Opened with the data, then centred on the main frame.
template <class Window, class Open> void centred(std::shared_ptr<Window> const& window, Open open) {
    if (!window) return;
    open(*window);
    // The centring follows the opening, so it acts on the window as the new data left it. Unlike
    // reopen, nothing is closed first.
    setPositionToWinCenter(window.get(), 3);
}

} // namespace

void MainGUI::openLootDistribution(std::string const& text, PartyItem const& item, int number) {
    if (slots_->lootDistribution) slots_->lootDistribution->openWithData(text, item, number);
}
void MainGUI::showSendGiftWindow(std::string const& recipient, int kind) {
    if (slots_->giftsWindow) slots_->giftsWindow->openWithData(recipient, kind);
}
void MainGUI::showHealRequestedDialog(std::shared_ptr<HealRequested> const& request) {
    if (slots_->healRequested) slots_->healRequested->openWithData(request);
}
void MainGUI::openMiniGame(int id) {
    if (slots_->miniGameWindow) slots_->miniGameWindow->openWithData(id);
}
void MainGUI::openSeaDock(SeadDockMode mode, std::string const& shipId) {
    if (slots_->seaDock) slots_->seaDock->openWithData(mode, shipId);
}
void MainGUI::openRecommendedItemsWindow(std::vector<int> const& slotIds) {
    // Without a window the method returns before any id is looked up in the world.
    if (!slots_->recommendedItemsWindow) return;
    std::vector<Slot const*> slots;
    // An id the world does not know is dropped, while order and duplicates are kept. With ids 4,
    // 9, 7 and no slot for 9, the window gets the slots of 4 and 7. If no id is found, it still
    // opens, with an empty list.
    for (int id : slotIds)
        if (Slot const* slot = World::sharedInstance().getSlotById(id)) slots.push_back(slot);
    slots_->recommendedItemsWindow->openWithSlots(slots);
}
void MainGUI::openRecommendedEnchantsWindow(std::set<std::string> const& slotNames,
                                            int itemTplId) {
    if (slots_->recommendedEnchantsWindow)
        slots_->recommendedEnchantsWindow->openWithEnchant(slotNames, itemTplId);
}
void MainGUI::openNpcAction(int actionId) {
    if (slots_->npcActionWindow) slots_->npcActionWindow->openWithNpcAction(actionId);
}
void MainGUI::showSeaFightDamage(core::Amf const& data) {
    if (slots_->seaFightWidgets) slots_->seaFightWidgets->showDamage(data);
}
void MainGUI::showSeaFightMessage(core::Amf const& data) {
    if (slots_->seaFightWidgets) slots_->seaFightWidgets->showMessage(data);
}
void MainGUI::addEnchant(int id) {
    // The change is passed on only to an open window. For a closed one it is dropped, not queued,
    // so a later opening cannot count on it having arrived.
    if (slots_->enchants && slots_->enchants->isOpen()) slots_->enchants->addEnchant(id);
}
void MainGUI::removeEnchant(int id, bool flag, int count) {
    if (slots_->enchants && slots_->enchants->isOpen())
        slots_->enchants->removeEnchant(id, flag, count);
}

void MainGUI::showItemRepairWindow(ItemData const& item, bool flag) {
    // The lambda captures by reference, which holds because reopen calls it before returning and
    // does not store it.
    reopen(slots_->repairWindow, [&](GUIRepairWindow& w) { w.openWithItemData(item, flag); });
}
void MainGUI::showShipRepairWindow(std::string const& shipId) {
    // Ship and item repair share one window, so opening it for a ship replaces an item being
    // shown, and the other way round.
    reopen(slots_->repairWindow, [&](GUIRepairWindow& w) { w.openWithShipData(shipId); });
}
void MainGUI::showPresetRenameWindow(int presetId, std::string const& place) {
    reopen(slots_->presetRenameWindow,
           [&](GUIPresetRenameWindow& w) { w.openWithPresetId(presetId, place); });
}
void MainGUI::showShipRenameWindow(std::string const& shipId) {
    reopen(slots_->shipRenameWindow, [&](GUIShipRenameWindow& w) { w.openWithShipId(shipId); });
}
void MainGUI::showShipBuildWindow(int shipTplId) {
    // Building reuses the rename window, but identifies the ship by its integer template id
    // instead of the string id of an existing ship.
    reopen(slots_->shipRenameWindow,
           [&](GUIShipRenameWindow& w) { w.openWithShipTplId(shipTplId); });
}
void MainGUI::showShipInfo(int shipTplId, std::string const& shipId) {
    reopen(slots_->shipInfo, [&](GUIShipInfo& w) { w.openWithData(shipTplId, shipId); });
}
void MainGUI::showNetWindow(FarmPoint const& farmPoint) {
    // The window receives the address of the caller's farm point, not a copy made here, so the
    // pointer is good only while the caller's object exists.
    reopen(slots_->netWindow, [&](GUINetWindow& w) { w.openWithFarmPoint(&farmPoint); });
}

void MainGUI::showChangeRoleDialog(EventData const& user, bool flag) {
    centred(slots_->changeRoleDialog, [&](GUIChangeRoleDialog& w) { w.openWithData(user, flag); });
}
void MainGUI::showClanRolesChangeWindow(std::shared_ptr<GUIChatUser> const& userLine,
                                        std::string const& rankTitle, std::string const& rankId) {
    centred(slots_->clanGenericListWindow,
            [&](GUIClanGenericListWindow& w) { w.openWithRole(userLine, rankTitle, rankId); });
}
// Hands out shared ownership of the window. The result is null while the slot is empty, so callers
// must check it.
std::shared_ptr<GUIClanInfoWindow> MainGUI::getClanInfoWindow() const {
    return slots_->clanInfoWindow;
}
void MainGUI::showClanVotingWindow(std::string const& nick,
                                   std::function<void(std::string const&)> const& callback) {
    // The vote uses the same list window as the role change above, so the two cannot be shown side
    // by side.
    centred(slots_->clanGenericListWindow,
            [&](GUIClanGenericListWindow& w) { w.openWithNick(nick, callback); });
}
