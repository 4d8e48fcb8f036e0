// The connection keeper watches the game channel and the logins that feed
// it. When the channel fails, when the character was logged in from
// elsewhere, or when a relogin fails, it resets the session and shows the
// restore dialog ("Восстановить"); restoring logs in again through the
// account service and re-enters the game server. During a restore it falls
// back once from TCP to HTTP (TCP then stays off for a day), and when the
// game data changed on the server it asks the player to log in anew.
//
// One keeper per process (ConnectionKeeper::shared). Its dialogs, the loader
// and the way back to the login screen go through the screen port
// (ScreenPort). Main thread only: events come through Model, transport
// failures as main-thread tasks.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/screen/GUIAlertButtonWithTag.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

class ConnectionKeeper : public EventListener {
public:
    enum State : std::int32_t { Idle = 0, Active = 1, ErrorShown = 2, Reconnecting = 3 };

    // The one keeper of the process, made on first use (the world makes it
    // with itself: World::getConnectionKeeper). The transports of the game
    // channel report their failures to it.
    static std::shared_ptr<ConnectionKeeper> const& shared();
    // A new keeper replaces the process's keeper (the world's reset); the
    // old one stops listening when its last owner lets it go.
    static void resetShared();
    // Lets the process's keeper go; the next shared() makes a new one.
    static void releaseShared();
    // The way back to the login screen and the detach of the soft keyboard,
    // as the world does them; the world installs both when it is made, for
    // every keeper of the process. Unset, the screen port's are used.
    static void setHooks(std::function<void()> resetForLogin,
                         std::function<void()> detachCurrentWithIME);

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
