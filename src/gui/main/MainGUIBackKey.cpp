// The main GUI's back key and the touches that dismiss small windows: the
// back key closes the newest thing the player opened or asks whether to
// leave; a touch first reaches the widgets, then closes the popups and
// panels it fell outside of. A window that does not exist is skipped.
// GL thread only.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/BattleScreenPort.h"
#include "gui/main/LoginScreenPort.h"
#include "gui/main/MainGuiSlots.h"

#include "app/bus/Model.h"
#include "gui/windows/quests/TutorialManager.h"

namespace {

template <class T> bool openNow(std::shared_ptr<T> const& window) {
    return window && window->isOpen();
}

template <class T> bool on(std::shared_ptr<T> const& window, engine::Point const& point) {
    return window && window->isTouchContent(point);
}

// Open and the point on it.
template <class T> bool openAndOn(std::shared_ptr<T> const& window, engine::Point const& point) {
    return openNow(window) && window->isTouchContent(point);
}

template <class T> void closeIf(std::shared_ptr<T> const& window) {
    if (window) window->close();
}

// Through the window's own closing, for the back key and a tap outside
// alike: carcasses left to skin warn first.
void closeFightResults(GUIWidget& window) {
    if (!BattleScreenPort::closeFightResult(window)) window.close();
}

} // namespace

void MainGUI::onBackButton() {
    Slots& s = *slots_;
    if (state_ == StateNormal || state_ == StateFight) {
        if (openNow(s.numpad)) {
            closeModule("numpad");
            return;
        }
        if (openNow(s.fightResults)) {
            closeFightResults(*s.fightResults);
            return;
        }
        std::string const last = openModules_.empty() ? std::string() : openModules_.back();
        if (last.empty() || TutorialManager::sharedInstance().tutorialOnScreen()) return;
        auto* window = dynamic_cast<GUIWindow2*>(getModuleByName(last, false, false));
        if (window && window->getIsCloseButton())
            window->close();
        else
            exitToLogin();
    } else if (state_ == StateLogin) {
        auto const& login = getLoginFrameIntrusivePtr();
        if (!login || login->setToPreviousPage()) return;
        if (openNow(s.alert))
            s.alert->close();
        else
            exitFromGame(true);
    }
}

void MainGUI::hideObjectDialog() {
    Slots& s = *slots_;
    closeIf(s.botPanel);
    closeIf(s.attackPanel);
    closeIf(s.areaLinkDialog);
}

bool MainGUI::touchesBegan(engine::TouchSet const& touches) {
    if (!getIsVisible() || !getIsEnabled() || getIsHidden() || touches.empty()) return false;
    engine::Point const point = toGL(**touches.begin());
    bool const result = GUIFrame::touchesBegan(touches);
    if (TutorialManager::sharedInstance().tutorialInProgress()) return result;
    Slots& s = *slots_;
    if (s.popupManager) {
        bool anyOpen = false;
        bool hit = false;
        for (auto const& child : s.popupManager->getWidgets()) {
            auto* popup = dynamic_cast<Gui::Popup*>(child.get());
            if (!popup || !popup->isOpen()) continue;
            anyOpen = true;
            if (popup->isTouchWithChilds(point)) {
                hit = true;
                break;
            }
        }
        if (anyOpen && !hit && !openAndOn(s.alert, point))
            Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                                   {{"type", Gui::PopupType(0)}});
    }
    if (s.minerWindow && s.itemInfo && s.farmSeedWindow && s.minerWindow->isOpen() &&
        !on(s.minerWindow, point) && !openAndOn(s.itemInfo, point) &&
        !openAndOn(s.farmSeedWindow, point))
        s.minerWindow->close();
    if (openNow(s.buffsList) && !on(s.buffsList, point)) s.buffsList->close();
    return result;
}

bool MainGUI::touchesEnded(engine::TouchSet const& touches) {
    if (!getIsVisible() || !getIsEnabled() || getIsHidden() || touches.empty()) return false;
    engine::Point const point = toGL(**touches.begin());
    bool const result = GUIFrame::touchesEnded(touches);
    if (TutorialManager::sharedInstance().tutorialInProgress()) return result;
    Slots& s = *slots_;
    auto outsideOpen = [&](auto const& window) {
        return openNow(window) && !window->isTouchContent(point);
    };
    if (s.lootPopup && !on(s.lootPopup, point)) s.lootPopup->close();
    // A trip with another player waits for its companion.
    if (s.teleportDialog && !on(s.teleportDialog, point) &&
        !AreaPort::isTeleportForCompanion(*s.teleportDialog))
        s.teleportDialog->close();
    if (s.teleportItemBuyDialog && !on(s.teleportItemBuyDialog, point))
        s.teleportItemBuyDialog->close();
    if (outsideOpen(s.fightResults) && getTopWidget() == s.fightResults)
        closeFightResults(*s.fightResults);
    if (outsideOpen(s.botPanel)) s.botPanel->close();
    if (outsideOpen(s.attackPanel)) s.attackPanel->close();
    if (outsideOpen(s.profAlt)) s.profAlt->close();
    if (outsideOpen(s.mapHintFrame)) s.mapHintFrame->close();
    if (outsideOpen(s.farmSeedWindow) && !openAndOn(s.itemInfo, point) &&
        !openAndOn(s.alert, point))
        s.farmSeedWindow->close();
    if (outsideOpen(s.netWindow) && !openAndOn(s.itemInfo, point)) s.netWindow->close();
    // The links bar's links are its children: a tap on one is on its content.
    if (s.areaLinks && !on(s.areaLinks, point) && !AreaPort::isLinksHit(*s.areaLinks, point))
        AreaPort::closeLinks(*s.areaLinks, false);
    return result;
}
