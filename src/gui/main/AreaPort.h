// AreaPort: the location screens (area/, above gui/main) as the main GUI
// sees them: the makers of the location's long-lived windows and panels, and
// the few things the main GUI asks of the main area frame, the location scene
// in it and the link bar. The shell installs it at start-up; until then every
// maker returns null (the window registry leaves those slots empty) and every
// question has its empty answer. GL thread.
#pragma once

#include "app/bus/Evt.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class AreaPreloader;
class ActionDialogData;
class BaseUser;
class GUIWidget;
class TSWFDefinition;
namespace core {
class Amf;
}
namespace engine {
class Node;
struct Point;
} // namespace engine

class AreaPort {
public:
    // A monster of the location as its panel shows it.
    struct Monster {
        std::string fightId; // the running fight it is in, or empty
        int botId = 0;
        int botTplId = 0;
        int areaId = 0;
        int areaLinkId = 0;  // the passage it guards, or 0
        float halfWidth = 0; // half the width of its animation on screen
        bool showsLevel = false;
        bool hidesHp = false;
    };
    using Maker = std::function<std::shared_ptr<GUIWidget>()>;
    struct Makers {
        Maker mainAreaFrame;         // GUIMainAreaFrame::mainAreaFrame
        Maker areaLinks;             // GUIAreaLinks::areaLinks
        Maker areaPreloaderWnd;      // TAreaPreloaderWnd::areaPreloaderWnd
        Maker actionDialog;          // GUIActionDialog::actionDialog
        Maker areaFightsDialog;      // GUIAreaFightsDialog::areaFightsDialog
        Maker areaItemsWindow;       // GUIAreaItemsWindow::areaItemsWindow
        Maker areaLinkConfirmWindow; // GUIAreaLinkConfirmWindow::create
        Maker areaLinkDialog;        // GUIAreaLinkDialog::areaLinkDialog
        Maker bagBoostWindow;        // GUIBagBoostWindow::bagBoostWindow
        Maker teleportDialog;        // GUITeleportDialog::teleportDialog
        Maker teleportItemBuyDialog; // GUITeleportItemBuyDialog::create
        // GUISubAreaWindow::createSubAreaWindow over the area map of the
        // location scene; the scene is null when the main area frame holds
        // none, and the window is then made over an empty map.
        std::function<std::shared_ptr<GUIWidget>(GUIWidget* mainArea)> subAreaWindow;
        // GUIMainAreaFrame::getMainAreaPtr: the location scene, or null.
        std::function<std::shared_ptr<GUIWidget>(GUIWidget& mainAreaFrame)> mainArea;
        // GUIMainArea::suspend and resume: the location view's music and
        // objects stop and start again.
        std::function<void(GUIWidget& mainArea)> suspend;
        std::function<void(GUIWidget& mainArea)> resume;
        // GUIAreaLinks::closeLinks.
        std::function<void(GUIWidget& links, bool clearPending)> closeLinks;
        // TAreaPreloaderWnd::openWithId.
        std::function<void(GUIWidget& preloader, int id)> openPreloaderWithId;
        // TAreaPreloaderWnd::openWithData.
        std::function<void(GUIWidget& preloader, std::shared_ptr<TSWFDefinition> const&,
                           AreaPreloader const*)>
            openPreloaderWithData;
        // GUIAreaItemsWindow::openWithSome.
        std::function<void(GUIWidget& window)> openAreaItemsWindow;
        // GUIActionDialog::openWithData.
        std::function<void(GUIWidget& dialog, EventData const& data)> openActionDialog;
        // The location scene's GUIMainArea::initFarmProfObjects,
        // updateBotLevelColor and DoMonitoringRoutine.
        std::function<void(GUIWidget& mainArea)> initFarmProfObjects;
        std::function<void(GUIWidget& mainArea)> updateBotLevelColor;
        std::function<void(GUIWidget& mainArea)> doMonitoringRoutine;
        // GUIAreaLinks::refreshTask and refreshGoal.
        std::function<void(GUIWidget& links, int taskId)> refreshTask;
        std::function<void(GUIWidget& links, int goalId)> refreshGoal;
        // GUIArea::processAreaLink of the location scene; false when none.
        std::function<bool(GUIWidget& mainArea, int linkId, core::Amf const& data)> processAreaLink;
        // GUISubAreaWindow::openWithSubAreaId.
        std::function<void(GUIWidget& window, int subAreaId, int goalId)> openSubAreaWindow;
        // GUIMainArea::unselectAllObjects and unloadMusic(atOnce).
        std::function<void(GUIWidget& mainArea)> unselectAllObjects;
        std::function<void(GUIWidget& mainArea, bool atOnce)> unloadMusic;
        // GUIMainArea::loadMusic(ambientOnly).
        std::function<void(GUIWidget& mainArea, bool ambientOnly)> loadMusic;
        // GUIMainArea::getAreaId: the location shown, 0 before the first.
        std::function<int(GUIWidget& mainArea)> mainAreaId;
        // The monster a map object is; none for another object.
        std::function<std::optional<Monster>(engine::Node& object)> describeMonster;
        // The link windows' openers: GUIAreaLinkDialog::openWithAreaLinkId,
        // GUIAreaLinkConfirmWindow::openWithData, GUITeleportDialog::
        // openWithAreaId (area, farm point, user), GUITeleportItemBuyDialog::
        // openWithAreaId and GUIBagBoostWindow::openWithAreaLinkId.
        std::function<void(GUIWidget& dialog, int linkId)> openAreaLinkDialog;
        std::function<void(GUIWidget& window, int linkId, ActionDialogData const& data)>
            openLinkConfirmWindow;
        std::function<void(GUIWidget& dialog, int areaId, int farmPointId, BaseUser const& user)>
            openTeleportDialog;
        // The same opener for a dialog shown as the world map's popup (from
        // the map, towards a pursued player when one is given).
        std::function<void(GUIWidget& dialog, int areaId, BaseUser const& user)>
            openMapTeleportPopup;
        std::function<void(GUIWidget& dialog, int id, bool byArea, bool hasItem, bool overloaded,
                           bool noVigour)>
            openTeleportItemBuyDialog;
        std::function<void(GUIWidget& window, int linkId)> openBagBoostWindow;
        // GUITeleportDialog::openWithAreaId (area, no farm point, no user)
        // for a dialog shown as a popup.
        std::function<void(GUIWidget& dialog, int areaId)> openTeleportPopup;
        // GUIAreaLinks::isLinksHit: the point (world coordinates) is on the
        // links panel.
        std::function<bool(GUIWidget& links, engine::Point const& point)> isLinksHit;
        // GUITeleportDialog::isForCompanion.
        std::function<bool(GUIWidget& dialog)> isTeleportForCompanion;
        // GUIMainArea::getAreaLinkPosition (screen space) and
        // selectObjectByAreaLinkId: false when the link has no map object.
        std::function<bool(GUIWidget& mainArea, int linkId, engine::Point& position)>
            areaLinkPosition;
        std::function<bool(GUIWidget& mainArea, int linkId)> selectAreaLink;
    };
    // Replaces the makers; empty makers uninstall.
    static void install(Makers makers) { makers_() = std::move(makers); }
    static Makers const& makers() { return makers_(); }

    static std::shared_ptr<GUIWidget> make(Maker Makers::*maker) {
        auto const& call = makers_().*maker;
        return call ? call() : nullptr;
    }
    static std::shared_ptr<GUIWidget> makeSubAreaWindow(GUIWidget* mainArea) {
        auto const& call = makers_().subAreaWindow;
        return call ? call(mainArea) : nullptr;
    }
    static std::shared_ptr<GUIWidget> mainAreaOf(GUIWidget& frame) {
        auto const& call = makers_().mainArea;
        return call ? call(frame) : nullptr;
    }
    static void suspend(GUIWidget& area) {
        if (makers_().suspend) makers_().suspend(area);
    }
    static void resume(GUIWidget& area) {
        if (makers_().resume) makers_().resume(area);
    }
    static void closeLinks(GUIWidget& links, bool clearPending) {
        if (makers_().closeLinks) makers_().closeLinks(links, clearPending);
    }

    static void openPreloaderWithId(GUIWidget& preloader, int id) {
        if (makers_().openPreloaderWithId) makers_().openPreloaderWithId(preloader, id);
    }

    static void openPreloaderWithData(GUIWidget& preloader,
                                      std::shared_ptr<TSWFDefinition> const& definition,
                                      AreaPreloader const* record) {
        if (makers_().openPreloaderWithData)
            makers_().openPreloaderWithData(preloader, definition, record);
    }
    static void openAreaItemsWindow(GUIWidget& window) {
        if (makers_().openAreaItemsWindow) makers_().openAreaItemsWindow(window);
    }
    static void openActionDialog(GUIWidget& dialog, EventData const& data) {
        if (makers_().openActionDialog) makers_().openActionDialog(dialog, data);
    }
    static void initFarmProfObjects(GUIWidget& area) {
        if (makers_().initFarmProfObjects) makers_().initFarmProfObjects(area);
    }
    static void updateBotLevelColor(GUIWidget& area) {
        if (makers_().updateBotLevelColor) makers_().updateBotLevelColor(area);
    }
    static void doMonitoringRoutine(GUIWidget& area) {
        if (makers_().doMonitoringRoutine) makers_().doMonitoringRoutine(area);
    }
    static void refreshTask(GUIWidget& links, int taskId) {
        if (makers_().refreshTask) makers_().refreshTask(links, taskId);
    }
    static void refreshGoal(GUIWidget& links, int goalId) {
        if (makers_().refreshGoal) makers_().refreshGoal(links, goalId);
    }

    static bool processAreaLink(GUIWidget& area, int linkId, core::Amf const& data) {
        auto const& call = makers_().processAreaLink;
        return call ? call(area, linkId, data) : false;
    }
    static void openSubAreaWindow(GUIWidget& window, int subAreaId, int goalId) {
        if (makers_().openSubAreaWindow) makers_().openSubAreaWindow(window, subAreaId, goalId);
    }
    static void unselectAllObjects(GUIWidget& area) {
        if (makers_().unselectAllObjects) makers_().unselectAllObjects(area);
    }
    static void unloadMusic(GUIWidget& area, bool atOnce) {
        if (makers_().unloadMusic) makers_().unloadMusic(area, atOnce);
    }
    static void loadMusic(GUIWidget& area, bool ambientOnly) {
        if (makers_().loadMusic) makers_().loadMusic(area, ambientOnly);
    }
    static std::optional<Monster> describeMonster(engine::Node& object) {
        return makers_().describeMonster ? makers_().describeMonster(object) : std::nullopt;
    }
    static int mainAreaId(GUIWidget& area) {
        auto const& call = makers_().mainAreaId;
        return call ? call(area) : 0;
    }

    template <auto Member, class... Args> static void call(GUIWidget& target, Args const&... args) {
        if (auto const& f = makers_().*Member) f(target, args...);
    }
    static bool areaLinkPosition(GUIWidget& area, int linkId, engine::Point& position) {
        auto const& f = makers_().areaLinkPosition;
        return f && f(area, linkId, position);
    }
    static bool selectAreaLink(GUIWidget& area, int linkId) {
        auto const& f = makers_().selectAreaLink;
        return f && f(area, linkId);
    }
    static bool isLinksHit(GUIWidget& links, engine::Point const& point) {
        auto const& f = makers_().isLinksHit;
        return f && f(links, point);
    }
    static bool isTeleportForCompanion(GUIWidget& dialog) {
        auto const& f = makers_().isTeleportForCompanion;
        return f && f(dialog);
    }

private:
    static Makers& makers_() {
        static Makers makers;
        return makers;
    }
};
