/*
 * Puts area windows, dialogs and panels on screen for the rest of the game by forwarding each
 * request to a widget. Widgets come from the slots shared by the main GUI's methods, and a request
 * whose widget is missing is dropped. The map teleport popup differs: its dialog is made anew for
 * the request. Area and fight widgets are reached through AreaPort and BattleScreenPort, while
 * music and selection calls go to the current main area and do nothing without one.
 */
#include "gui/main/MainGUI.h"

#include "amf/AmfLongMap.h"
#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIPopup.h"
#include "messages/BaseUser.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/StatueRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

int MainGUI::getMainAreaId() const {
    return World::sharedInstance().user().getAreaId();
}

// The request is recorded before the slot is checked, so getProfAlt can still answer with the last
// point asked for when there is no widget.
void MainGUI::showProfAlt(int farmPointId, engine::Point const& point) {
    profAlt_ = {true, farmPointId, point};
    if (slots_->profAlt) slots_->profAlt->openWithFarmPointId(farmPointId, point);
}

MainGUI::ProfAlt MainGUI::getProfAlt() const {
    auto const& alt = slots_->profAlt;
    if (!alt) return profAlt_;
    // Where the alt stands now: its top-left corner in screen space.
    return {alt->isOpen(), alt->getFarmPointId(),
            alt->convertToWorldSpace({0, float(alt->getHeight())})};
}

void MainGUI::openStatueWindowWithStatueDatas(AmfLongMap<StatueData> const& records) {
    if (slots_->statueWindow) slots_->statueWindow->openWithStatueDatas(records);
}

// Closing comes first, so a window still open for another point starts again with the new one.
void MainGUI::showFarmSeedWindow(FarmPoint const* point) {
    auto const& window = slots_->farmSeedWindow;
    if (!window) return;
    window->close();
    window->openFarmSeedWindow(point);
}

void MainGUI::showMinerWindow(int groupId) {
    auto const& window = slots_->minerWindow;
    if (!window) return;
    window->close();
    window->openWithFarmGroupId(groupId);
}

// Without a dialog the completion is dropped and never called, so a caller must not depend on it
// to go on.
void MainGUI::openAttackUserDialog(BaseUser const* user, std::function<void(int)> completion) {
    if (slots_->attackUserDialog)
        BattleScreenPort::openAttackUserDialog(*slots_->attackUserDialog, user,
                                               std::move(completion));
}

// The anchors put the window's middle on the given point: in a GUI of 1280 by 720 it is centred on
// 640, 360.
void MainGUI::openSubAreaWindow(int subAreaId, int goalId) {
    auto const& window = slots_->subAreaWindow;
    if (!window) return;
    AreaPort::openSubAreaWindow(*window, subAreaId, goalId);
    window->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void MainGUI::showAreaLinkDialog(int areaLinkId) {
    if (slots_->areaLinkDialog)
        AreaPort::call<&AreaPort::Makers::openAreaLinkDialog>(*slots_->areaLinkDialog, areaLinkId);
}

void MainGUI::openTeleportDialog(int areaId, int farmPointId, BaseUser const& user) {
    if (slots_->teleportDialog)
        AreaPort::call<&AreaPort::Makers::openTeleportDialog>(*slots_->teleportDialog, areaId,
                                                              farmPointId, user);
}

// The dialog is filled with the area and user before the popup gets it. If the maker returns
// nothing, no popup opens.
void MainGUI::openMapTeleportPopup(int areaId, BaseUser const& user,
                                   std::shared_ptr<GUIWidget> const& owner,
                                   std::shared_ptr<GUIWidget> const& bounds) {
    auto dialog = AreaPort::make(&AreaPort::Makers::teleportDialog);
    if (!dialog) return;
    AreaPort::call<&AreaPort::Makers::openMapTeleportPopup>(*dialog, areaId, user);
    Gui::PopupParams params(4, dialog, owner);
    params.bounds = bounds;
    params.pointAtOwnerCenter = true;
    openPopup(params);
}

// The four flags pass through by position. They share one type, so swapping two of them would
// still compile.
void MainGUI::openTeleportItemBuyDialog(int areaLinkId, bool flag, bool hasItem, bool overloaded,
                                        bool vigourShort) {
    if (slots_->teleportItemBuyDialog)
        AreaPort::call<&AreaPort::Makers::openTeleportItemBuyDialog>(
            *slots_->teleportItemBuyDialog, areaLinkId, flag, hasItem, overloaded, vigourShort);
}

void MainGUI::showBagBoostWindow(int areaLinkId) {
    if (slots_->bagBoostWindow)
        AreaPort::call<&AreaPort::Makers::openBagBoostWindow>(*slots_->bagBoostWindow, areaLinkId);
}

void MainGUI::showAreaItemsWindow() {
    auto const& window = slots_->areaItemsWindow;
    if (!window) return;
    window->close();
    AreaPort::openAreaItemsWindow(*window);
}

// No panel opens in fight mode, even if the slot is filled; showAttackPanel keeps the same rule.
void MainGUI::showBotPanel(std::shared_ptr<engine::Node> const& monster,
                           engine::Point const& point) {
    if (isFightMode() || !slots_->botPanel) return;
    BattleScreenPort::openBotPanel(*slots_->botPanel, monster, point);
}

void MainGUI::showAttackPanel(BaseUser const& user, engine::Point const& point,
                              engine::Size const& size) {
    if (isFightMode() || !slots_->attackPanel) return;
    BattleScreenPort::openAttackPanel(*slots_->attackPanel, user, point, size);
}

void MainGUI::showBuffList(std::map<int, GUIBuffData> const& buffs, bool allowPunishmentRows,
                           int fighterId) {
    if (slots_->buffsList)
        BattleScreenPort::showBuffList(*slots_->buffsList, buffs, allowPunishmentRows, fighterId);
}

void MainGUI::unselectAreaObjects() {
    if (auto area = getMainArea()) AreaPort::unselectAllObjects(*area);
}

// Passes true to unloadMusic, where setAreaMusicLoaded passes false, so the two calls are not
// interchangeable.
void MainGUI::unloadAreaMusic() {
    if (auto area = getMainArea()) AreaPort::unloadMusic(*area, true);
}

void MainGUI::setAreaMusicLoaded(bool loaded) {
    auto area = getMainArea();
    if (!area) return;
    if (loaded)
        AreaPort::loadMusic(*area, false);
    else
        AreaPort::unloadMusic(*area, false);
}
