/*
 * Drives the loss and restore of the game session as a state machine fed by Model events and by
 * directly reported transport failures. state_ decides what a failure does: in Active it brings up
 * the restore dialog, in Reconnecting it may first switch to HTTP, in Idle or ErrorShown it is
 * dropped. A login result that arrives during a restore is compared with the remembered
 * configVersion_, then either re-enters the game server or asks for a new login. Dialog callbacks
 * do not own the keeper.
 */
#include "network/game/ConnectionKeeper.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "messages/records/OtherReplies.h"
#include "network/ResourcesPort.h"
#include "network/account/AccountRecords.h"
#include "network/game/MorvikServer.h"

#include <boost/any.hpp>

#include <memory>
#include <utility>

namespace {

// The restore button carries this tag and no callback, unlike the other buttons here, which have a
// callback and tag 0.
constexpr int kRestoreTag = -66;
constexpr int kLeaveGameAction = -151;

// Without a current screen the dialog is dropped and onClose is not passed on, though the caller
// may already have changed its state.
void showAlert(std::string const& title, std::string const& text,
               std::list<GUIAlertButtonWithTag> const& buttons, std::function<void()> onClose) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(title, text, buttons, true, true, onClose);
}

// Dialog callbacks may outlive the keeper that made them: they reach it only
// while it is still the process's keeper.
void withKeeper(ConnectionKeeper* self, std::function<void(ConnectionKeeper&)> const& body) {
    // shared() makes a keeper when the slot is empty, so this check can itself create one.
    auto const& current = ConnectionKeeper::shared();
    if (current.get() == self) body(*current);
}

void hideLoader() {
    if (auto screen = ScreenPort::current()) screen->hideLoader();
}

// Either hook may be empty; each is tested on its own before falling back to the screen port.
struct KeeperHooks {
    std::function<void()> resetForLogin;
    std::function<void()> detachCurrentWithIME;
};

KeeperHooks& hooks() {
    static KeeperHooks installed;
    return installed;
}

void resetForLogin() {
    if (hooks().resetForLogin)
        hooks().resetForLogin();
    else if (auto screen = ScreenPort::current())
        screen->resetForLogin();
}

void detachCurrentWithIME() {
    if (hooks().detachCurrentWithIME)
        hooks().detachCurrentWithIME();
    else if (auto screen = ScreenPort::current())
        screen->detachCurrentWithIME();
}

std::shared_ptr<ConnectionKeeper>& keeperSlot() {
    static std::shared_ptr<ConnectionKeeper> keeper;
    return keeper;
}

} // namespace

// Adds no separator, so callers start the details with a newline.
std::string Detail::getDefaultReconnectMessage(std::string const& details) {
    return Morvik::translate("Потеряно соединение с сервером. Нажмите восстановить.") + details;
}

void Detail::addReconnectButtonUsingTcpOrHttp(std::list<GUIAlertButtonWithTag>&) {}

std::shared_ptr<ConnectionKeeper> const& ConnectionKeeper::shared() {
    std::shared_ptr<ConnectionKeeper>& keeper = keeperSlot();
    if (!keeper) keeper = std::make_shared<ConnectionKeeper>();
    return keeper;
}

void ConnectionKeeper::resetShared() {
    // The old keeper goes after the new one is in place: a callback that
    // asks for the keeper while the old one is destroyed finds the new one.
    std::shared_ptr<ConnectionKeeper> old = std::move(keeperSlot());
    keeperSlot() = std::make_shared<ConnectionKeeper>();
}

void ConnectionKeeper::releaseShared() {
    // The slot is empty before `old` goes at the end of the function, so a shared() call during
    // its destruction makes a new keeper instead of reaching the dying one.
    std::shared_ptr<ConnectionKeeper> old = std::move(keeperSlot());
    keeperSlot().reset();
}

void ConnectionKeeper::setHooks(std::function<void()> resetForLogin,
                                std::function<void()> detachCurrentWithIME) {
    hooks() = {std::move(resetForLogin), std::move(detachCurrentWithIME)};
}

// Listening starts here, not in start(): a successful 277 that arrives while still Idle already
// records the config version for later comparison.
ConnectionKeeper::ConnectionKeeper() {
    auto const& model = Model::sharedInstance();
    model->addEventListener(EvtActionEnter, this);
    model->addEventListener(EvtNewLogin, this);
    model->addEventListener(EvtGameEnter, this);
    model->addEventListener(EvtNetworkError, this);
}

void ConnectionKeeper::start() {
    if (state_ == Idle) setActiveState();
}

void ConnectionKeeper::setActiveState() {
    tcpFallback_ = false;
    // Tested before state_ is overwritten, so listeners hear of a restored connection but not of
    // the first start or of a repeated call in Active.
    if (state_ == Reconnecting) Model::sharedInstance()->scheduleEvent(EvtConnectionActive, {});
    state_ = Active;
}

void ConnectionKeeper::reconnect() {
    // Before start() there is no session to restore. The login's answer comes back later as event
    // 277.
    if (state_ == Idle) return;
    MorvikServer::reconnect();
    state_ = Reconnecting;
    if (auto screen = ScreenPort::current()) screen->showLoader(Morvik::translate("Авторизация"));
}

void ConnectionKeeper::onConnectionError(std::error_condition const& condition,
                                         std::string const& url) {
    // Recorded even when the current state makes the handler ignore the failure; failures that
    // come as EvtNetworkError skip this list.
    reportedErrors_.push_back({condition, url});
    handleConnectionError_(condition);
}

void ConnectionKeeper::handleConnectionError_(std::error_condition const& condition) {
    if (state_ != Active && state_ != Reconnecting) return;
    // Reports at once when no fallback is left to try: HTTP is already in use, TCP was switched
    // off before this restore, or the channel failed in Active rather than during a restore.
    if (MorvikPlatforms::getUseHttp() ||
        (MorvikPlatforms::getTcpTemporaryDisabled() && !tcpFallback_) || state_ == Active) {
        tcpFallback_ = false;
        reportError_(condition);
        return;
    }
    if (!tcpFallback_) {
        // First failure of a restore over TCP. TCP must be off before the new login, since
        // MorvikServer::enter() picks the transport from that setting; the reset drops the old
        // channel and session first.
        tcpFallback_ = true;
        MorvikPlatforms::setTcpTemporaryDisabled(true);
        MorvikServer::shared()->reset(MorvikServer::NewLoginAndOldData);
        reconnect();
        return;
    }
    // The HTTP attempt failed too, so TCP is allowed again for the next restore. Example: TCP
    // fails in Reconnecting, the flag becomes true and HTTP is tried; a second failure passes the
    // test above because the flag is set, and ends here.
    tcpFallback_ = false;
    MorvikPlatforms::setTcpTemporaryDisabled(false);
    reportError_(condition);
}

void ConnectionKeeper::reportError_(std::error_condition const& condition) {
    // Set before the dialog opens, so further failures are ignored and do not stack dialogs. A
    // timeout from the HTTP client has the generic category, so its code line reads like
    // "(generic, 110)" on Linux.
    state_ = ErrorShown;
    std::string const details = "\n" + Morvik::translate("Описание ошибки") + ": " +
                                condition.message() + "\n" + Morvik::translate("Код ошибки") +
                                ": (" + condition.category().name() + ", " +
                                std::to_string(condition.value()) + ")";
    showReconnect(Detail::getDefaultReconnectMessage(details));
}

// Leaves state_ as it is; callers that need ErrorShown set it first.
void ConnectionKeeper::showReconnect(std::string const& message) {
    detachCurrentWithIME();
    // This mode keeps the loaded resources and the server time, while the session, channel and
    // pending commands go.
    MorvikServer::shared()->reset(MorvikServer::NewLoginAndOldData);
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Восстановить"), "Green", kRestoreTag)};
    Detail::addReconnectButtonUsingTcpOrHttp(buttons);
    // Runs as the dialog's close callback and asks for confirmation before leaving for the login
    // screen. Cancelling opens the same restore dialog again with the same message, which is why
    // the message is captured by value.
    std::function<void()> confirm = [this, message] {
        withKeeper(this, [&](ConnectionKeeper&) {
            std::list<GUIAlertButtonWithTag> choice{
                GUIAlertButtonWithTag(
                    Morvik::translate("Применить"), "Red", 0, boost::none,
                    [] {
                        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(
                            [] { resetForLogin(); });
                    }),
                GUIAlertButtonWithTag(
                    Morvik::translate("Отменить"), "Green", 0, boost::none, [this, message] {
                        // The keeper is looked up again when the posted task runs, as it may have
                        // been replaced since the button was pressed.
                        Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(
                            [this, message] {
                                withKeeper(this, [&](ConnectionKeeper& keeper) {
                                    keeper.showReconnect(message);
                                });
                            });
                    })};
            showAlert(Morvik::translate("Внимание"),
                      Morvik::translate("Вы уверены, что хотите перейти к экрану входа в игру?"),
                      choice, nullptr);
        });
    };
    showAlert(Morvik::translate("Информация"), message, buttons, confirm);
}

void ConnectionKeeper::showRelogin() {
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Заново войти в игру"), "Green", 0, boost::none,
                              [] {
                                  // Unlike the restore path, this mode also resets the resources
                                  // and the server time, because the data on the client is
                                  // outdated.
                                  MorvikServer::shared()->reset(MorvikServer::NewLoginAndNewData);
                                  if (auto screen = ScreenPort::current())
                                      screen->addMainGuiAction(kLeaveGameAction, EvtWidgetAction);
                              }),
        GUIAlertButtonWithTag(Morvik::translate("Отмена"), "Red", 0, boost::none, [] {})};
    showAlert(Morvik::translate("Информация"),
              Morvik::translate("Обновились данные игры. Необходимо заново войти.\n<font "
                                "color=#0xB10000>При отмене стабильность игры не "
                                "гарантируется.</font>"),
              buttons, [] { resetForLogin(); });
}

void ConnectionKeeper::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    auto const found = data.find(evt == EvtNetworkError ? "error_condition" : "event");
    // Null when the key is absent; the pointer form of any_cast below likewise gives null on
    // another type instead of throwing.
    boost::any const* value = found == data.end() ? nullptr : &found->second;
    switch (static_cast<int>(evt)) {
    case EvtNetworkError:
        if (value)
            if (auto const* condition = boost::any_cast<std::error_condition>(value))
                handleConnectionError_(*condition);
        return;
    case 274:
        // In the other states a dialog or a login is already under way, or the keeper has not
        // started.
        if (state_ != Active) return;
        state_ = ErrorShown;
        showReconnect(Detail::getDefaultReconnectMessage(
            "\n" + Morvik::translate("Описание ошибки") + ": " +
            Morvik::translate("Вход персонажем с другого компьютера")));
        return;
    case 275: {
        if (!value) return;
        std::shared_ptr<EnterReply> reply;
        // any_cast matches the exact stored type, so a reply stored as a pointer to its base needs
        // the second attempt and a dynamic cast.
        if (auto const* direct = boost::any_cast<std::shared_ptr<EnterReply>>(value))
            reply = *direct;
        else if (auto const* base = boost::any_cast<std::shared_ptr<BaseEvent>>(value))
            reply = std::dynamic_pointer_cast<EnterReply>(*base);
        if (!reply) return;
        if (reply->get<0>() || reply->get<3>())
            setActiveState();
        else
            showReconnect(Morvik::translate("Не удалось авторизоваться"));
        return;
    }
    case 277: {
        if (!value) return;
        auto const* held =
            boost::any_cast<std::shared_ptr<Morvik::Login::Event::ActionEnter>>(value);
        if (!held || !*held) return;
        auto const& record = **held;
        // A login outside a restore just refreshes the remembered version, and a refused one is
        // ignored.
        bool const restoring = state_ == ErrorShown || state_ == Reconnecting;
        if (!record.get<0>()) {
            if (restoring) showReconnect(Morvik::translate("Не удалось авторизоваться"));
            return;
        }
        std::string const version = Morvik::Network::Detail::versionOfAddress(record.get<9>());
        if (!restoring) {
            configVersion_ = version;
            return;
        }
        // With "12" remembered, a restore that brings "13" asks for a new login and keeps "12";
        // one that brings "12" goes on. With nothing remembered there is nothing to compare, and
        // the restore goes on.
        if (configVersion_ && *configVersion_ != version) {
            showRelogin();
            hideLoader();
            return;
        }
        setActiveState();
        hideLoader();
        // enter() does nothing without a session, and the reset before the restore cleared the old
        // one, so the new session must be set before this event is handled.
        MorvikServer::shared()->enter();
        configVersion_ = version;
        return;
    }
    default:
        return;
    }
}
