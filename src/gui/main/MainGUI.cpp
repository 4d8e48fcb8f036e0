#include "gui/main/MainGUI.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemRecords.h"
#include "network/game/ConnectionKeeper.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/text/IMEDispatcher.h"
#include "user/ChatPanelPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <utility>

void MainGUI::install(std::shared_ptr<MainGUI> gui) {
    ScreenPort::install(gui);
    GUIRoot::install(gui);
    // The chat model writes the toolkit's named colours into its tags.
    ChatPanelPort::setNamedColor([](std::string const& name) { return Gui::Default::Color(name); });
    std::shared_ptr<WorldGui> face = gui;
    installFightResultsScreen(gui);
    installExpirableItemsPort(gui);
    World::sharedInstance().setGui(std::move(gui), std::move(face));
}

void MainGUI::init_construct() {
    GUIFrame::init_construct();
    msgWindow_ = Gui::Message::Window::createGuiMessageWindow();
    infoWindow_ = Gui::Message::InfoWindow::create();
    editTextWindow_ = Gui::Message::GUIEditTextWnd::createGuiEditTextWnd();
    for (GUIWindow2* window :
         {static_cast<GUIWindow2*>(msgWindow_.get()), static_cast<GUIWindow2*>(infoWindow_.get()),
          static_cast<GUIWindow2*>(editTextWindow_.get())})
        // Built before this GUI is installed as the root: their close buttons
        // report here.
        if (window->getCloseButton())
            window->getCloseButton()->setDelegate(this, GUIWindow2::kCloseEventId);
    notifications_ = Gui::Notification::ItemsFrame::create(5);
    addWidget(notifications_);
    popups_ = GUIPopupManager::popupManager();
    addWidget(popups_);
    addWidget(msgWindow_);
    addWidget(infoWindow_);
    addWidget(editTextWindow_);
    numpad_ = GUINumpad::createNumpad();
    addWidget(numpad_);
}

void MainGUI::showNumpad(std::string const& caller, std::string const& title,
                         std::string const& icon, int value, int maximum,
                         engine::Point const& point) {
    if (!numpad_) return;
    numpad_->initWith(title, icon, value, maximum, caller);
    numpad_->open();
    int const margin = int(XY(4)), gap = int(XY(40));
    int const w = numpad_->getWidth(), h = numpad_->getHeight();
    int left = int(point.x) - w / 2;
    left = std::max(margin, std::min(left, getWidth() - margin - w));
    int bottom;
    if (point.y > getHeight() / 2.0f) {
        // Under the point, raised to keep clear of the bottom edge.
        bottom = std::max(int(point.y) - gap - h, margin);
    } else {
        // Over the point, lowered to keep clear of the top edge.
        bottom = std::min(int(point.y) + gap, getHeight() - margin - h);
    }
    numpad_->setPosition(left, bottom, AnchorLeft | AnchorBottom);
}

void MainGUI::addNotificationItem(std::shared_ptr<Gui::Notification::Item::Frame> const& card) {
    if (notifications_) notifications_->addNotificationItem(card);
}

void MainGUI::removeOutForNotificationItem(int itemTplId) {
    if (!notifications_) return;
    if (Gui::Notification::Item::Frame* card = notifications_->getOutForItemFrame(itemTplId))
        if (auto pending =
                std::dynamic_pointer_cast<Gui::Notification::Item::Frame>(card->this_widget()))
            notifications_->removeNotificationItem(pending);
}

bool MainGUI::openPopup(Gui::PopupParams const& params) {
    if (!popups_ || !popups_->openPopup(params)) return false;
    moveWidgetOnTop(popups_.get());
    return true;
}

bool MainGUI::touchesBegan(engine::TouchSet const& touches) {
    if (popups_ && !touches.empty() && popups_->hasOpenPopups() &&
        !popups_->isTouchInPopups(toGL(**touches.begin())))
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", Gui::PopupType(0)}});
    return GUIFrame::touchesBegan(touches);
}

void MainGUI::showMsgWindow(Gui::Message::MessageDef const& def) {
    if (!msgWindow_) return;
    msgWindow_->openWithData(def);
    msgWindow_->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorTop);
}

void MainGUI::showInfoWindow(std::string const& title, std::string const& text) {
    if (infoWindow_) infoWindow_->openWithInfo(title, text);
}

void MainGUI::showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def) {
    if (editTextWindow_) editTextWindow_->openWithDef(def);
}

void MainGUI::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    bool const fromAlert = alert_ && sender && sender == alert_.get();
    if (evt == EvtWidgetAction && eventId == kLeaveGameAction) {
        if (fromAlert && alert_->getIsClossable()) alert_->close();
        leaveGame_();
        return;
    }
    if (!sender) return;
    if (fromAlert && evt == EvtWidgetAction) {
        if (eventId == GUIAlert::kReconnectTag) ConnectionKeeper::shared()->reconnect();
        if (alert_->getIsClossable()) alert_->close();
        return;
    }
    if (evt != EvtWidgetPush) return;
    if (eventId == GUIWindow2::kCloseEventId) {
        GUIFrame* parent = sender->getParentFrame();
        if (alert_ && parent == alert_.get()) alert_->callOnCloseFunction();
        if (parent) parent->close();
    } else if (eventId == -119) {
        showAltForWidget(sender, sender->getAltData());
    }
}

void MainGUI::showAlert(std::string const& title, std::string const& text,
                        std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                        std::function<void()> const& onClose) {
    shownAlerts_.push_back({title, text, buttons, keep, closable, onClose});
    if (!alert_) {
        alert_ = GUIAlert::alertWindow();
        addWidget(alert_);
        alert_->setDelegate(this, 0);
        if (alert_->getCloseButton())
            alert_->getCloseButton()->setDelegate(this, GUIWindow2::kCloseEventId);
    }
    alert_->openAlertWindow(title, text, buttons, keep, closable, onClose);
}

void MainGUI::showLoader(std::string const&) {}

void MainGUI::hideLoader() {}

void MainGUI::detachCurrentWithIME() {
    engine::IMEDispatcher::shared().detachCurrent();
}

void MainGUI::resetForLogin() {
    World::sharedInstance().resetForLogin();
}

void MainGUI::leaveGame_() {
    // A session the platform logged in for the player cannot go back to the
    // login screen: the application ends instead.
    if (MorvikPlatforms::isHaveLoginData())
        MorvikPlatforms::exitFromGame();
    else
        World::sharedInstance().resetForLogin();
}

void MainGUI::addMainGuiAction(int action, Evt evt) {
    addWidgetAction(nullptr, action, evt, {});
}

int MainGUI::showAltForWidget(GUIWidget*, EventData const&) {
    // No hint manager yet: no hint is shown.
    return 0;
}

void MainGUI::hideAltForWidget(int) {}

void MainGUI::playGUIIntro(bool first, bool second) {
    if (engine::GLView* view = engine::Director::shared().getOpenGLView())
        view->playIntro(first, second);
}

std::weak_ptr<LoadViewInterface> MainGUI::getLoginFrameProgressDisplayer() {
    if (!loginFrame_) return {};
    return loginFrame_->getProgressDisplayer();
}

void MainGUI::setState(State state) {
    if (state == state_) return;
    state_ = state;
    updateExpirableItemsManager_(state);
    updateLoginWidgets_(state);
    if (notifications_) {
        if (state == StateNormal) notifications_->play();
        if (state == StateFight) notifications_->pause();
    }
    // Items used up during the battle may be offered again now.
    if (state == StateNormal) {
        UserVO& user = World::sharedInstance().user();
        for (ItemData const& item : user.getDropItemsData())
            user.checkForOutOfItemNotification(&item);
    }
    if (state == StateFight)
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", Gui::PopupType(0)}});
    EventData data;
    data["state"] = static_cast<int>(state);
    Model::sharedInstance()->dispatchEvent(EvtGuiState, data);
}

void MainGUI::showWebWindow(std::string const& title, std::string const& address,
                            bool needCookies, bool correctUrl) {
    if (!webWindow_) {
        webWindow_ = GUIWebWindow::webWindow("");
        addWidget(webWindow_);
    }
    webWindow_->open();
    webWindow_->openUrl(title, address, needCookies, correctUrl);
    moveWidgetOnTop(webWindow_.get());
}
