// The main GUI's dialogs: alerts, the loader, the preloader, the number pad,
// popups, hints, the message windows and the web window, each through the
// widget in its slot; and the actions its widgets send it.
#include "gui/main/MainGUI.h"

#include "gui/main/AreaPort.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/main/WidgetsHolder.h"
#include "gui/main/hud/GUIBottomPanel.h"
#include "gui/toolkit/GUIWebView.h"
#include "gui/windows/inventory/GUIItemCell.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "battle/FightModel.h"
#include "network/commands/GameCommands.h"
#include "network/game/ConnectionKeeper.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

// Creates the alert on first use. Later calls return at once, and a call made before the holder
// exists leaves the slot empty so that a later one can try again. The lines after addWidget use
// the slot immediately and rely on it being filled by then.
void MainGUI::initAlertWindow_() {
    if (slots_->alert || !holder_) return;
    holder_->addWidget(slots_->alert, [] { return GUIAlert::alertWindow(); });
    slots_->alert->setDelegate(this, 0);
    if (auto const& close = slots_->alert->getCloseButton())
        close->setDelegate(this, GUIWindow2::kCloseEventId);
}

// The alert is recorded before anything is shown, so a request made without a holder is still on
// the list.
void MainGUI::showAlert(std::string const& title, std::string const& text,
                        std::list<GUIAlertButtonWithTag> const& buttons, bool keep, bool closable,
                        std::function<void()> const& onClose) {
    shownAlerts_.push_back({title, text, buttons, keep, closable, onClose});
    // Without a holder (state 0) there is nowhere to show it.
    initAlertWindow_();
    if (slots_->alert)
        slots_->alert->openAlertWindow(title, text, buttons, keep, closable, onClose);
}

// With an end time of 0 this form always gives a modal loader, kept out of the foreground.
void MainGUI::showLoader(std::string const& text) {
    showLoader(text, 0, false, nullptr, false);
}

// Blocks the GUI as a modal loader unless the finish time is nonzero and the user may interrupt
// it.
void MainGUI::showActionLoader(std::string const& title, double finishTime, bool userInterrupt) {
    showLoader(title, finishTime, userInterrupt, nullptr, false);
}

void MainGUI::showLoader(std::string const& text, double endTime, bool abortable,
                         std::function<void()> const& onAbort, bool foreground) {
    // Closes the previous loader and takes the chat out of its raised state, even when there turns
    // out to be no loader to show.
    hideLoader();
    auto const& loader = slots_->loader;
    if (!loader) return;
    // The loader is non-modal only when it has an end time and can be aborted. An end time of 0
    // with abortable set is still modal; a nonzero one with abortable set is not, and then the
    // foreground argument is ignored.
    if (endTime == 0 || !abortable) {
        loader->setIsModal(true);
        loader->setIsForeground(foreground);
    } else {
        loader->setIsModal(false);
        loader->setIsForeground(false);
    }
    // The callback is handed to the loader, so it holds the chat weakly: a strong pointer would
    // keep the panel alive for as long as the callback exists.
    std::weak_ptr<GUIChatPanel> chat = slots_->chatPanel;
    loader->showWithData(text, endTime, abortable, [onAbort, chat] {
        if (onAbort) onAbort();
        if (auto panel = chat.lock()) {
            panel->setIsForeground(false);
            panel->setIsModal(false);
        }
    });
    if (slots_->botPanel) slots_->botPanel->close();
    if (slots_->attackPanel) slots_->attackPanel->close();
    updateLoaderPosition();
}

// The chat is reset along with the loader because onWidgetAction makes it modal and foreground
// when the loader comes to the top. Without this it would stay modal after the loader has gone.
void MainGUI::hideLoader() {
    if (slots_->loader) slots_->loader->close();
    if (auto const& chat = slots_->chatPanel) {
        chat->setIsForeground(false);
        chat->setIsModal(false);
    }
}

// Moves the loader up by half the height of an open chat. With a GUI height of 720 and a chat of
// 300, y is 360 + 150 = 510, the middle of the space above a chat standing at the bottom; with the
// chat closed it is 360.
void MainGUI::updateLoaderPosition() {
    if (!slots_->loader) return;
    auto const& chat = slots_->chatPanel;
    int const chatHalf = chat && chat->isOpen() ? chat->getHeight() / 2 : 0;
    slots_->loader->setPosition(getWidth() / 2, getHeight() / 2 + chatHalf,
                                AnchorCenterX | AnchorCenterY);
}

// The NPC dialog is closed only once the preloader window is known to exist, so a request that
// cannot be shown leaves the dialog alone.
void MainGUI::showPreloaderById(int id) {
    if (!slots_->areaPreloaderWnd) return;
    closeModule("npcDialog");
    AreaPort::openPreloaderWithId(*slots_->areaPreloaderWnd, id);
}

void MainGUI::showPreloader(std::shared_ptr<TSWFDefinition> const& definition,
                            AreaPreloader const* preloader) {
    if (slots_->areaPreloaderWnd)
        AreaPort::openPreloaderWithData(*slots_->areaPreloaderWnd, definition, preloader);
}

void MainGUI::showLoginAlertGuestRegistrationWindow() {
    auto const& window = slots_->guestRegistrationWindow;
    if (!window) return;
    window->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    window->open();
}

void MainGUI::showNumpad(std::string const& caller, std::string const& title,
                         std::string const& icon, int value, int maximum,
                         engine::Point const& point) {
    auto const& pad = slots_->numpad;
    if (!pad) return;
    pad->initWith(title, icon, value, maximum, caller);
    pad->open();
    // The size is read after initWith and open, since the placement below must fit the pad as it
    // is now shown.
    int const w = pad->getWidth(), h = pad->getHeight();
    int const W = getWidth(), H = getHeight();
    float const m = XY(4);
    float x = point.x;
    // Keeps the pad's sides inside the margin. With a width of 800, a pad of 200 and a margin of
    // 4, x = 50 moves to 104 and x = 790 moves to 696. The right side is checked last, so it wins
    // if the pad cannot fit.
    if (x - w / 2 < m) x = m + w / 2;
    if (x + w / 2 > W - m) x = W - w / 2 - m;
    float y;
    // y grows upwards, so a point in the upper half has more room below it and the pad is anchored
    // by its top edge.
    if (point.y > H / 2) {
        // Hangs below the point.
        y = point.y - XY(40);
        // Lifts a pad that would pass the lower margin. With a margin of 4 and a height of 380, a
        // top at 360 would put the bottom at -20, so the top moves to 384.
        if (y - h < m) y = m + h;
        pad->setPosition(int(x), int(y), AnchorCenterX | AnchorTop);
    } else {
        // Stands on the point.
        y = point.y + XY(40);
        // The same limit for the upper margin. In a GUI 600 high with a margin of 4, a bottom at
        // 290 and a height of 320 reach 610, so the bottom moves to 276.
        if (y + h > H - m) y = H - h - m;
        pad->setPosition(int(x), int(y), AnchorCenterX | AnchorBottom);
    }
}

// Popups are raised only after the manager accepts the request; a refused one returns false and
// leaves the widget order as it was.
bool MainGUI::openPopup(Gui::PopupParams const& params) {
    auto const& popups = slots_->popupManager;
    if (!popups || !popups->openPopup(params)) return false;
    moveWidgetOnTop(popups.get());
    return true;
}

// Anchored by its top edge at the full GUI height, so the window hangs from the top of the screen
// whatever its own height.
void MainGUI::showMsgWindow(Gui::Message::MessageDef const& def) {
    auto const& window = slots_->msgWindow;
    if (!window) return;
    window->openWithData(def);
    window->setPosition(getWidth() / 2, getHeight(), AnchorCenterX | AnchorTop);
}

void MainGUI::showInfoWindow(std::string const& title, std::string const& text) {
    if (slots_->infoWindow) slots_->infoWindow->openWithInfo(title, text);
}

void MainGUI::showGUIEditTextWnd(Gui::Message::GUIEditTextWndDef const& def) {
    if (slots_->editTextWindow) slots_->editTextWindow->openWithDef(def);
}

void MainGUI::showWebWindow(std::string const& title, std::string const& address, bool needCookies,
                            bool correctUrl) {
    auto const& window = slots_->webWindow;
    if (!window) return;
    window->open();
    // The window loads only https pages on a game host, and sends cookies
    // only there.
    window->openUrl(title, address, needCookies, correctUrl);
    moveWidgetOnTop(window.get());
}

bool MainGUI::isWebWindowOpen() const {
    return slots_->webWindow && slots_->webWindow->isOpen();
}

// A null card is ignored, which lets callers pass the result of ToastCardsPort::make without
// checking it.
void MainGUI::addNotificationItem(std::shared_ptr<Gui::Notification::Item::Frame> const& card) {
    if (card && slots_->notifications) slots_->notifications->addNotificationItem(card);
}

void MainGUI::removeOutForNotificationItem(int itemTplId) {
    auto const& stack = slots_->notifications;
    if (!stack) return;
    // The stack gives a raw pointer but removal takes a shared one, so ownership is recovered
    // through this_widget. If the cast fails, nothing is removed.
    if (Gui::Notification::Item::Frame* card = stack->getOutForItemFrame(itemTplId))
        if (auto pending =
                std::dynamic_pointer_cast<Gui::Notification::Item::Frame>(card->this_widget()))
            stack->removeNotificationItem(pending);
}

void MainGUI::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt == EvtWidgetAction) {
        onWidgetActionDialog_(eventId);
    } else if (evt == EvtWidgetPush) {
        // The push handler reads the sender's parent and hint data without checking for null, so a
        // push with no sender stops here.
        if (sender) onWidgetActionPush_(sender, eventId);
    } else if (evt == EvtWidgetHold) {
        if (eventId == GUIItemCell::kEventTag)
            if (auto* cell = dynamic_cast<GUIItemCell*>(sender)) onItemCellAction_(*cell, evt);
    } else if (evt == EvtWidgetOnTop) {
        // When the loader comes to the top over an open chat, the chat is raised above it and made
        // modal, so it stays within reach during the wait. Testing for the loader as sender keeps
        // an event from the chat itself from starting this again. hideLoader and the loader's own
        // callback undo the state.
        auto const& chat = slots_->chatPanel;
        auto const& loader = slots_->loader;
        if (sender && loader && sender == loader.get() && chat && chat->isOpen() &&
            loader->isOpen()) {
            chat->setIsForeground(true);
            chat->setIsModal(true);
            moveWidgetOnTop(chat.get());
        }
    }
}

void MainGUI::onWidgetActionPush_(GUIWidget* sender, int eventId) {
    UserVO& user = World::sharedInstance().user();
    switch (eventId) {
    case MainGuiEventClose: {
        // The copy keeps the alert alive while its close function runs, because that function may
        // clear the slot and the parent pointer is used again afterwards. The close function is
        // called only when the button belongs to the alert; other parents are just closed.
        std::shared_ptr<GUIAlert> const alert = slots_->alert;
        GUIFrame* parent = sender->getParentFrame();
        if (alert && parent == alert.get()) alert->callOnCloseFunction();
        if (parent) parent->close();
        break;
    }
    case MainGuiEventQuickBuyEffect:
        openModule("quickBuyEffect", {});
        break;
    case MainGuiEventMountInfo:
        onUserInfoClick(4);
        break;
    case MainGuiEventHint:
        showAltForWidget(sender, sender->getAltData());
        break;
    case MainGuiEventBank:
        openModule("bank", {});
        break;
    case MainGuiEventSwitchBelt:
        user.switchBelt();
        break;
    case MainGuiEventDragon:
        onDragonPush_();
        break;
    case MainGuiEventSwitchLinked:
        user.switchLinked();
        break;
    case GUIItemCell::kEventTag:
        if (auto* cell = dynamic_cast<GUIItemCell*>(sender))
            onItemCellAction_(*cell, EvtWidgetPush);
        break;
    case MainGuiEventUserInfo:
        onUserInfoClick(1);
        break;
    default:
        break;
    }
}

// In a fight with a summoned dragon this sets the target; with no dragon, or outside a fight, it
// opens the user information instead. In a fight without owner information it does nothing.
void MainGUI::onDragonPush_() {
    std::shared_ptr<FightModel> const& fight = FightModel::shared();
    if (fight && fight->inFight()) {
        FightUserVO const* self = fight->getOwnerInfo().get();
        if (!self) return;
        int const dragonId = self->getSummonedDragonId();
        if (dragonId == 0) {
            onUserInfoClick(2);
            return;
        }
        // The player's summoned dragon becomes the target, once.
        if (auto const dragon = fight->getUsers().getUser(dragonId); dragon && !dragon->inTarget())
            fight->setTargetCommand(*dragon);
        return;
    }
    onUserInfoClick(2);
}

void MainGUI::onWidgetActionDialog_(int eventId) {
    // Leaving the game drops the holder, and with it the alert that sent
    // this: it is kept alive until its dispatch has returned.
    std::shared_ptr<GUIAlert> const alert = slots_->alert;
    Slots& s = *slots_;
    auto send = [](std::string const& place) {
        Morvik::Network::Default::Request::cmdUndress(place);
    };
    // Tags that leave the screen close a closable alert first.
    if (eventId == MainGuiEventLeaveGame || eventId == MainGuiEventQuit) {
        if (alert && alert->getIsClossable()) alert->close();
        if (eventId == MainGuiEventLeaveGame)
            leaveGame_();
        else
            MorvikPlatforms::exitFromGame();
        // Returning here skips the item handling and the second close at the end, neither of which
        // applies once the game is being left.
        return;
    }
    // The item information handler sees every remaining tag before the switch does, so a tag
    // handled there can simply fall to the default case.
    onItemInfoDialogTag_(eventId);
    switch (eventId) {
    case MainGuiEventUndressDragon:
        send("dragon");
        break;
    case MainGuiEventUndressDragonForm:
        send("dragonform");
        break;
    case MainGuiEventUndressSlots:
        send("slots");
        break;
    case MainGuiEventDropGift:
        // The window may have been closed while the question was on screen, so the answer counts
        // only if it is still open. The enchant case below follows the same rule.
        if (s.medalInfo && s.medalInfo->isOpen()) s.medalInfo->confirmDropGift();
        break;
    case MainGuiEventCloseFightResults:
        if (s.fightResults) s.fightResults->close();
        break;
    case MainGuiEventRemoveEnchant:
        if (s.enchants && s.enchants->isOpen()) s.enchants->confirmRemove();
        break;
    case MainGuiEventReconnect:
        onFightClose();
        ConnectionKeeper::shared()->reconnect();
        break;
    case MainGuiEventBank:
        openModule("bank", {});
        break;
    case MainGuiEventFinishTask:
        if (s.taskWindow) s.taskWindow->finishTask();
        break;
    case MainGuiEventCancelTask:
        if (s.taskWindow) s.taskWindow->cancelTask();
        break;
    default:
        break;
    }
    // An alert that is not closable stays up after its button has been handled.
    if (alert && alert->getIsClossable()) alert->close();
}

// A push leaves the choice to the cell itself. A hold passes the cell's place, template, item,
// offer and level to the item information under fixed keys, which must match the ones read there.
void MainGUI::onItemCellAction_(GUIItemCell& cell, int evt) {
    if (evt == EvtWidgetPush) {
        cell.defaultAction();
    } else if (evt == EvtWidgetHold) {
        openItemInfo({{"place", cell.getPlace()},
                      {"itemTplId", cell.getItemTplId()},
                      {"itemData", cell.getItemData()},
                      {"npcItem", cell.getNpcItem()},
                      {"maxLevel", cell.getMaxLevel()}});
    }
}

void MainGUI::disableBeltSwitcher() {
    if (slots_->bottomPanel) slots_->bottomPanel->disableBeltSwitcher();
}

// The slots' accessors.
std::shared_ptr<LoginScreenPort> const& MainGUI::getLoginFrameIntrusivePtr() const {
    // These accessors return a reference to the slot itself, not a copy. It may be null, it shows
    // later changes to the slot, and it does not keep the widget alive: copy it before any call
    // that could empty the slot.
    return slots_->loginScreen;
}
std::shared_ptr<GUIFrame> const& MainGUI::getLoadFrame() const {
    return slots_->loadFrame;
}
std::shared_ptr<GUIAlert> const& MainGUI::getAlert() const {
    return slots_->alert;
}
std::shared_ptr<GUILoader> const& MainGUI::getLoader() const {
    return slots_->loader;
}
std::shared_ptr<GUINumpad> const& MainGUI::getNumpad() const {
    return slots_->numpad;
}
std::shared_ptr<Gui::Message::Window> const& MainGUI::getMsgWindow() const {
    return slots_->msgWindow;
}
std::shared_ptr<Gui::Message::InfoWindow> const& MainGUI::getInfoWindow() const {
    return slots_->infoWindow;
}
std::shared_ptr<Gui::Message::GUIEditTextWnd> const& MainGUI::getEditTextWindow() const {
    return slots_->editTextWindow;
}
std::shared_ptr<Gui::Notification::ItemsFrame> const& MainGUI::getNotifications() const {
    return slots_->notifications;
}
std::shared_ptr<GUIPopupManager> const& MainGUI::getPopupManager() const {
    return slots_->popupManager;
}
std::shared_ptr<GUIWebWindow> const& MainGUI::getWebWindow() const {
    return slots_->webWindow;
}
void MainGUI::clearWebCache() {
    GUIWebView::clearCache();
}
std::shared_ptr<GUIPersWindow> const& MainGUI::getPersWindow() const {
    return slots_->persWindow;
}
std::shared_ptr<ExpirableItemsManager> const& MainGUI::getExpirableItemsManager() const {
    return slots_->expirableItemsManager;
}
