// The connection keeper watches the game channel and the logins that feed
// it. When the channel fails, when the character was logged in from
// elsewhere, or when a relogin fails, it resets the session and shows the
// restore dialog ("Восстановить"); restoring logs in again through the
// account service and re-enters the game server. During a restore it falls
// back once from TCP to HTTP (TCP then stays off for a day), and when the
// game data changed on the server it asks the player to log in anew.
//
// The world owns the one keeper (World::getConnectionKeeper). Main thread
// only: events come through Model, transport failures as main-thread tasks.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/controls/GUIAlertButtonWithTag.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <system_error>
#include <vector>

class ConnectionKeeper : public EventListener {
public:
    enum State : std::int32_t { Idle = 0, Active = 1, ErrorShown = 2, Reconnecting = 3 };

    // What the keeper asks of the screens around it; each may be left empty.
    struct Hooks {
        // The loader with its text, and hiding it.
        std::function<void(std::string const&)> showLoader;
        std::function<void()> hideLoader;
        // Detaches the text input and hides the soft keyboard.
        std::function<void()> detachCurrentWithIME;
        // Back to the login screen.
        std::function<void()> resetForLogin;
        // Queues a dialog action (number, event code) on the main GUI.
        std::function<void(int, Evt)> addMainGuiAction;
    };
    static void setHooks(Hooks hooks);

    struct ReportedError {
        std::error_condition condition;
        std::string url;
    };

    // Registers on Model for events 277, 274, 275 and 16.
    ConnectionKeeper();
    ConnectionKeeper(ConnectionKeeper const&) = delete;
    ConnectionKeeper& operator=(ConnectionKeeper const&) = delete;
    ~ConnectionKeeper() override = default;

    // From state 0: active.
    void start();
    void setActiveState();
    // Logs in again through the account service and shows the loader.
    void reconnect();

    // A transport of the game channel failed; `url` is the transport's address.
    void onConnectionError(std::error_condition const& condition, std::string const& url);
    // The restore dialog with that message.
    void showReconnect(std::string const& message);
    // The dialog that asks for a new login after the game data changed.
    void showRelogin();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    State getState() const { return state_; }
    boost::optional<std::string> const& getConfigVersion() const { return configVersion_; }
    bool getTcpFallback() const { return tcpFallback_; }
    // Every failure the transports reported directly, in order.
    std::vector<ReportedError> const& getReportedErrors() const { return reportedErrors_; }

private:
    void handleConnectionError_(std::error_condition const& condition);
    void reportError_(std::error_condition const& condition);

    State state_ = Idle;
    boost::optional<std::string> configVersion_;
    bool tcpFallback_ = false;
    std::vector<ReportedError> reportedErrors_;
};

namespace Detail {
// The translated default restore message followed directly by the details.
std::string getDefaultReconnectMessage(std::string const& details);
// The platform's chance to add buttons to the restore dialog; adds none.
void addReconnectButtonUsingTcpOrHttp(std::list<GUIAlertButtonWithTag>& buttons);
} // namespace Detail
