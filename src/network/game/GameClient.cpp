#include "network/game/GameClient.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "network/NetworkManager.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"

#include <boost/system/error_code.hpp>

#include <string_view>
#include <utility>

namespace Morvik::Network {

namespace {

constexpr int settingsField(std::string_view key) {
    for (auto const& field : Settings::kFields)
        if (key == field.key) return field.number;
    return -1;
}

constexpr int kPingTimeoutField = settingsField("pingTimeout");
static_assert(kPingTimeoutField >= 0, "the settings record has no pingTimeout");

std::int64_t readPingInterval() {
    boost::optional<int> const& timeout =
        Morvik::Templates::getLoadedSettings().get<kPingTimeoutField>();
    // Zero or less would ping, and then give up on the channel, at once.
    if (timeout && *timeout > 0) return *timeout;
    return GameClient::kDefaultPingInterval;
}

} // namespace

GameClient::GameClient(std::string const& url)
    : pingTimer_(NetworkManager::getInstance().createDeadlineTimer()),
      pingInterval_(readPingInterval()), url_(url),
      platformName_(MorvikPlatforms::getPlatformName()),
      generation_(MorvikServer::getChannelGeneration()) {}

GameClient::~GameClient() {
    doStop_();
}

void GameClient::start() {
    timerRunning_.store(true);
    // The timer is used only on the worker.
    std::weak_ptr<GameClient> weak = weak_from_this();
    NetworkManager::getInstance().postTask([weak] {
        std::shared_ptr<GameClient> self = weak.lock();
        if (!self || !self->timerRunning_.load()) return;
        self->pingTimer_->expires_after(std::chrono::milliseconds(self->pingInterval_));
        self->waitForTimer_();
    });
}

void GameClient::stop() {
    doStop_();
}

void GameClient::doStop_() {
    if (!timerRunning_.exchange(false)) return;
    // From the destructor the lock fails: then no wait is pending, since a
    // pending wait holds the client.
    std::weak_ptr<GameClient> weak = weak_from_this();
    NetworkManager::getInstance().postTask([weak] {
        if (std::shared_ptr<GameClient> self = weak.lock()) self->pingTimer_->cancel();
    });
}

void GameClient::waitForTimer_() {
    std::shared_ptr<GameClient> self = weak_from_this().lock();
    if (!self) return;
    pingTimer_->async_wait(
        [self](boost::system::error_code const& error) { self->timerHandle_(error); });
}

void GameClient::timerHandle_(boost::system::error_code const& error) {
    if (error || !timerRunning_.load()) return;
    if (pingTimer_->expiry() > NetworkClock::now()) {
        // A message moved the deadline after this expiry was already queued.
        awaitingAnswer_ = false;
        waitForTimer_();
        return;
    }
    if (awaitingAnswer_) {
        onTimeout_();
        return;
    }
    core::Amf ping;
    ping["xxx"] = platformName_;
    ping["cmd"] = "ping";
    onSendAmf_(ping);
    awaitingAnswer_ = true;
    pingTimer_->expires_after(std::chrono::milliseconds(pingInterval_));
    waitForTimer_();
}

void GameClient::handleAmf_(std::shared_ptr<core::Amf> const& value,
                            std::error_condition const& condition) {
    if (pingTimer_->expires_after(std::chrono::milliseconds(pingInterval_)) > 0) {
        awaitingAnswer_ = false;
        waitForTimer_();
    }
    // An undecodable frame counts as activity, but carries nothing.
    if (condition) return;
    postWhileWorking_([value] { MorvikServer::shared()->poolingHandler(*value); });
}

void GameClient::postWhileWorking_(std::function<void()> report) {
    std::weak_ptr<GameClient> weak = weak_from_this();
    // Checked again on the main thread: a reset or a new enter may have come
    // in between.
    Thread::Dispatcher::getInstance().postTask([weak, report = std::move(report)] {
        std::shared_ptr<GameClient> self = weak.lock();
        if (self && self->getIsWorking() &&
            self->generation_ == MorvikServer::getChannelGeneration())
            report();
    });
}

CurlGameClient::CurlGameClient(std::string const& url) : GameClient(url) {
    NetworkManager& network = NetworkManager::getInstance();
    commandSession_ = network.createCurlSession(url, *this, {}, true);
    streamSession_ = network.createLuaSrvSession(url, *this);
}

CurlGameClient::~CurlGameClient() {
    doStop_();
}

bool CurlGameClient::isStream_(std::shared_ptr<Session> const& session) const {
    return session && session.get() == static_cast<Session*>(streamSession_.get());
}

bool CurlGameClient::isCommands_(std::shared_ptr<Session> const& session) const {
    return session && session.get() == static_cast<Session*>(commandSession_.get());
}

void CurlGameClient::onSessionOperationComplete(std::shared_ptr<Session> const& session) {
    // The first stream request waits for the first command's answer; after
    // that one is always outstanding.
    if (isStream_(session) || (isCommands_(session) && !streamStarted_)) {
        streamStarted_ = true;
        char const request = 0;
        streamSession_->send(&request, 1);
    }
}

void CurlGameClient::onSessionError(std::shared_ptr<Session> const&,
                                    std::error_condition const& condition) {
    if (!working_.load()) return;
    std::string const url = getUrl();
    postWhileWorking_(
        [condition, url] { ConnectionKeeper::shared()->onConnectionError(condition, url); });
}

void CurlGameClient::onAmfReceived(std::shared_ptr<core::Amf> const& value,
                                   std::shared_ptr<Session> const& session,
                                   std::error_condition const& condition) {
    // Replies come on the stream; a command's own answer carried only cookies.
    if (isStream_(session)) handleAmf_(value, condition);
}

void CurlGameClient::stop() {
    doStop_();
    GameClient::stop();
}

void CurlGameClient::doStop_() {
    if (!working_.exchange(false)) return;
    // Once these return, neither session calls this client again.
    streamSession_->close();
    commandSession_->close();
}

bool CurlGameClient::onSendAmf_(core::Amf const& command) {
    if (!commandSession_) return false;
    commandSession_->sendAmf(command);
    return true;
}

void CurlGameClient::onTimeout_() {
    onSessionError(commandSession_, std::make_error_condition(std::errc::timed_out));
}

} // namespace Morvik::Network
