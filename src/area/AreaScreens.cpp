#include "area/AreaScreens.h"

#include "animation/swf/TSWFAnimations.h"
#include "area/dialogs/GUIActionDialog.h"
#include "area/dialogs/GUIAreaFightsDialog.h"
#include "area/dialogs/GUIAreaItemsWindow.h"
#include "area/dialogs/GUIAreaLinkConfirmWindow.h"
#include "area/dialogs/GUIAreaLinkDialog.h"
#include "area/dialogs/GUIBagBoostWindow.h"
#include "area/dialogs/GUITeleportDialog.h"
#include "area/dialogs/GUITeleportItemBuyDialog.h"
#include "area/dialogs/TAreaPreloaderWnd.h"
#include "area/links/GUIAreaLinks.h"
#include "area/map/AreaMap.h"
#include "area/objects/BotObject2.h"
#include "area/scene/GUIMainArea.h"
#include "area/scene/GUIMainAreaFrame.h"
#include "area/scene/GUISubAreaWindow.h"
#include "gui/main/MainGUI.h"
#include "messages/BaseUser.h"
#include "messages/records/NoticeEvents.h"
#include "network/commands/GameCommands.h"
#include "world/World.h"

namespace Morvik::Area {

AreaPort::Makers areaScreenMakers() {
    AreaPort::Makers m;
    m.mainAreaFrame = [] { return GUIMainAreaFrame::mainAreaFrame(); };
    m.areaLinks = [] { return GUIAreaLinks::areaLinks(); };
    m.areaPreloaderWnd = [] { return TAreaPreloaderWnd::areaPreloaderWnd(); };
    m.actionDialog = [] { return GUIActionDialog::actionDialog(); };
    m.areaFightsDialog = [] { return GUIAreaFightsDialog::areaFightsDialog(); };
    m.areaItemsWindow = [] { return GUIAreaItemsWindow::areaItemsWindow(); };
    m.areaLinkConfirmWindow = [] { return GUIAreaLinkConfirmWindow::create(); };
    m.areaLinkDialog = [] { return GUIAreaLinkDialog::areaLinkDialog(); };
    m.bagBoostWindow = [] { return GUIBagBoostWindow::bagBoostWindow(); };
    m.teleportDialog = [] { return GUITeleportDialog::teleportDialog(); };
    m.teleportItemBuyDialog = [] { return GUITeleportItemBuyDialog::create(); };
    // Over the location scene's map; over an empty one without a scene.
    m.subAreaWindow = [](GUIWidget* mainArea) {
        auto* scene = dynamic_cast<GUIMainArea*>(mainArea);
        return GUISubAreaWindow::createSubAreaWindow(scene ? scene->getAreaMapPtr()
                                                           : AreaMap::areaMap());
    };
    m.mainArea = [](GUIWidget& frame) -> std::shared_ptr<GUIWidget> {
        auto* areaFrame = dynamic_cast<GUIMainAreaFrame*>(&frame);
        return areaFrame ? areaFrame->getMainAreaPtr() : nullptr;
    };
    auto onScene = [](auto call) {
        return [call](GUIWidget& widget, auto... args) {
            if (auto* scene = dynamic_cast<GUIMainArea*>(&widget)) call(*scene, args...);
        };
    };
    m.suspend = onScene([](GUIMainArea& a) { a.suspend(); });
    m.resume = onScene([](GUIMainArea& a) { a.resume(); });
    m.initFarmProfObjects = onScene([](GUIMainArea& a) { a.initFarmProfObjects(); });
    m.updateBotLevelColor = onScene([](GUIMainArea& a) { a.updateBotLevelColor(); });
    m.doMonitoringRoutine = onScene([](GUIMainArea& a) { a.DoMonitoringRoutine(); });
    m.unselectAllObjects = onScene([](GUIMainArea& a) { a.unselectAllObjects(); });
    m.unloadMusic = onScene([](GUIMainArea& a, bool atOnce) { a.unloadMusic(atOnce); });
    m.loadMusic = onScene([](GUIMainArea& a, bool ambientOnly) { a.loadMusic(ambientOnly); });
    m.processAreaLink = [](GUIWidget& area, int linkId, core::Amf const& data) {
        auto* view = dynamic_cast<GUIArea*>(&area);
        return view && view->processAreaLink(linkId, data);
    };
    m.areaLinkPosition = [](GUIWidget& area, int linkId, engine::Point& position) {
        auto* scene = dynamic_cast<GUIMainArea*>(&area);
        return scene && scene->getAreaLinkPosition(linkId, position);
    };
    m.selectAreaLink = [](GUIWidget& area, int linkId) {
        auto* scene = dynamic_cast<GUIMainArea*>(&area);
        return scene && scene->selectObjectByAreaLinkId(linkId);
    };
    m.describeMonster = [](engine::Node& object) -> std::optional<AreaPort::Monster> {
        auto* monster = dynamic_cast<BotObject2*>(&object);
        if (!monster) return std::nullopt;
        auto const& body = monster->getBodyPlayer();
        float const width = body ? body->getContentSize().width * monster->getScale() : 0;
        return AreaPort::Monster{monster->getFightId(),    monster->getBotId(),
                                 monster->getBotTplId(),   monster->getAreaId(),
                                 monster->getAreaLinkId(), width / 2,
                                 monster->getLevel() != 0, monster->getHideHP() != 0};
    };
    m.mainAreaId = [](GUIWidget& area) {
        auto* scene = dynamic_cast<GUIMainArea*>(&area);
        return scene ? scene->getAreaId() : 0;
    };
    m.openSubAreaWindow = [](GUIWidget& window, int subAreaId, int goalId) {
        if (auto* w = dynamic_cast<GUISubAreaWindow*>(&window))
            w->openWithSubAreaId(subAreaId, goalId);
    };
    m.closeLinks = [](GUIWidget& links, bool clearPending) {
        if (auto* bar = dynamic_cast<GUIAreaLinks*>(&links)) bar->closeLinks(clearPending);
    };
    m.openPreloaderWithId = [](GUIWidget& preloader, int id) {
        if (auto* window = dynamic_cast<TAreaPreloaderWnd*>(&preloader)) window->openWithId(id);
    };
    m.openPreloaderWithData = [](GUIWidget& preloader,
                                 std::shared_ptr<TSWFDefinition> const& definition,
                                 AreaPreloader const* record) {
        if (auto* window = dynamic_cast<TAreaPreloaderWnd*>(&preloader))
            window->openWithData(definition, record);
    };
    m.openAreaItemsWindow = [](GUIWidget& window) {
        if (auto* items = dynamic_cast<GUIAreaItemsWindow*>(&window)) items->openWithSome();
    };
    m.openActionDialog = [](GUIWidget& dialog, EventData const& data) {
        if (auto* window = dynamic_cast<GUIActionDialog*>(&dialog)) window->openWithData(data);
    };
    m.refreshTask = [](GUIWidget& links, int taskId) {
        if (auto* bar = dynamic_cast<GUIAreaLinks*>(&links)) bar->refreshTask(taskId);
    };
    m.refreshGoal = [](GUIWidget& links, int goalId) {
        if (auto* bar = dynamic_cast<GUIAreaLinks*>(&links)) bar->refreshGoal(goalId);
    };
    m.isLinksHit = [](GUIWidget& links, engine::Point const& point) {
        auto* bar = dynamic_cast<GUIAreaLinks*>(&links);
        return bar && bar->isLinksHit(point);
    };
    m.isTeleportForCompanion = [](GUIWidget& dialog) {
        auto* d = dynamic_cast<GUITeleportDialog*>(&dialog);
        return d && d->isForCompanion();
    };
    m.openAreaLinkDialog = [](GUIWidget& dialog, int linkId) {
        if (auto* d = dynamic_cast<GUIAreaLinkDialog*>(&dialog)) d->openWithAreaLinkId(linkId);
    };
    m.openLinkConfirmWindow = [](GUIWidget& window, int linkId, ActionDialogData const& data) {
        if (auto* w = dynamic_cast<GUIAreaLinkConfirmWindow*>(&window))
            w->openWithData(linkId, data);
    };
    m.openTeleportDialog = [](GUIWidget& dialog, int areaId, int farmPointId,
                              BaseUser const& user) {
        if (auto* d = dynamic_cast<GUITeleportDialog*>(&dialog))
            d->openWithAreaId(areaId, farmPointId, user, false, false);
    };
    m.openTeleportPopup = [](GUIWidget& dialog, int areaId) {
        if (auto* d = dynamic_cast<GUITeleportDialog*>(&dialog))
            d->openWithAreaId(areaId, 0, BaseUser(), true, false);
    };
    m.openMapTeleportPopup = [](GUIWidget& dialog, int areaId, BaseUser const& user) {
        if (auto* d = dynamic_cast<GUITeleportDialog*>(&dialog))
            d->openWithAreaId(areaId, 0, user, true, true);
    };
    m.openTeleportItemBuyDialog = [](GUIWidget& dialog, int id, bool byArea, bool hasItem,
                                     bool overloaded, bool noVigour) {
        if (auto* d = dynamic_cast<GUITeleportItemBuyDialog*>(&dialog))
            d->openWithAreaId(id, byArea, hasItem, overloaded, noVigour);
    };
    m.openBagBoostWindow = [](GUIWidget& window, int linkId) {
        if (auto* w = dynamic_cast<GUIBagBoostWindow*>(&window)) w->openWithAreaLinkId(linkId);
    };
    return m;
}

void installNetworkHooks() {
    Morvik::Network::Default::Request::setProcessLinkHook([] {
        auto gui = World::sharedInstance().gui();
        auto* scene = dynamic_cast<GUIMainArea*>(gui ? gui->getMainArea().get() : nullptr);
        if (scene) scene->getAreaMap()->freezeArea();
    });
}

} // namespace Morvik::Area
