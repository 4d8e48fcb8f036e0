#include "network/game/MorvikServer.h"

#include "network/tcp/TcpGameClient.h"

#include "amf/AmfConvert.h"
#include "amf/AmfDump.h"
#include "amf/RecordShell.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "messages/EventFactory.h"
#include "network/BackgroundPort.h"
#include "network/BattleCommandsPort.h"
#include "network/NetworkManager.h"
#include "network/ResourcesPort.h"
#include "network/account/ScriptClient.h"
#include "network/game/CommandDenial.h"
#include "network/game/GameClient.h"
#include "network/shards/ShardDomains.h"
#include "network/tcp/TcpGameClient.h"
#include "platform/base/AndroidLog.h"

#include <atomic>

using Morvik::MakeAmf::Detail::findKey;

namespace {

// Process-wide, not per instance: a channel of a destroyed instance must not
// match the first channel of the next one.
std::uint64_t& channelGeneration() {
    static std::uint64_t generation = 1;
    return generation;
}

std::atomic<std::size_t> errorTextLimit{16 * 1024};

} // namespace

void MorvikServer::setErrorTextLimit(std::size_t bytes) {
    errorTextLimit = bytes;
}

std::size_t MorvikServer::getErrorTextLimit() {
    return errorTextLimit;
}

std::string MorvikServer::errorText(core::Amf const& error) {
    // A reply of a kilobyte can hold one array referenced hundreds of times:
    // dumped in full it would be megabytes of text to escape and lay out on
    // the GL thread. The server's text goes into the alert's mark-up
    // escaped, so it shows as written (the alert's filters still find their
    // phrases).
    std::size_t const limit = errorTextLimit;
    std::string const text = error.type() == core::Amf::TypeString
                                 ? core::cutToBound(static_cast<std::string>(error), limit)
                                 : core::dumpBounded(error, limit);
    return Utils::escapeMarkupBounded(text, limit);
}

std::uint64_t MorvikServer::getChannelGeneration() {
    return channelGeneration();
}

void MorvikServer::nextChannelGeneration_() {
    ++channelGeneration();
}

std::unique_ptr<MorvikServer>& MorvikServer::instance_() {
    static std::unique_ptr<MorvikServer> instance;
    return instance;
}

void MorvikServer::reconnect() {
    Morvik::Network::Default::getScriptClient()->reconnect();
}

MorvikServer* MorvikServer::shared() {
    // The network manager is made first, so it outlives this instance at
    // process exit: the destructor still closes sessions on its worker.
    Morvik::Network::NetworkManager::getInstance();
    std::unique_ptr<MorvikServer>& instance = instance_();
    if (!instance) instance.reset(new MorvikServer());
    return instance.get();
}

void MorvikServer::resetSharedInstance() {
    Morvik::Network::NetworkManager::getInstance();
    instance_().reset();
}

MorvikServer::~MorvikServer() {
    nextChannelGeneration_();
    if (gameClient_) gameClient_->stop();
}

void MorvikServer::setSession(std::unique_ptr<SessionDescriptor> session) {
    session_ = std::move(session);
}

void MorvikServer::enter() {
    if (!session_) return;
    std::int32_t const env = session_->get<SessionDescriptor::Env>();
    std::string const cid = session_->get<SessionDescriptor::Cid>();
    std::string const key = session_->get<SessionDescriptor::Key>();
    std::string const lang = session_->get<SessionDescriptor::Lang>();

    // An earlier channel stops before it goes: its ping timer would keep it
    // alive, and its stream would go on delivering. What it received and
    // posted already finds its number outdated.
    nextChannelGeneration_();
    if (gameClient_) gameClient_->stop();
    if (MorvikPlatforms::getUseHttp() || MorvikPlatforms::getTcpTemporaryDisabled()) {
        gameClient_ = std::make_shared<Morvik::Network::CurlGameClient>(
            session_->get<SessionDescriptor::Http>());
        // Queued on the command session, which is open already.
        Detail::sendEnterAmf(env, cid, key, lang);
    } else {
        // Over TCP "enter" goes only once the connection is up.
        gameClient_ = std::make_shared<Morvik::Network::TcpGameClient>(
            session_->get<SessionDescriptor::Host>(), session_->get<SessionDescriptor::Port>(),
            [env, cid, key, lang] { Detail::sendEnterAmf(env, cid, key, lang); });
    }
    gameClient_->start();
    if (MorvikPlatforms::getIsBackgroundDownloaderEnabled())
        Morvik::Network::Detail::startBackgroundDownloader();
}

std::int32_t MorvikServer::sendAmf(core::Amf const& command, bool quiet) {
    if (!session_) return -1;
    core::Amf const* name = findKey(command, "cmd");
    std::string const commandName = name ? static_cast<std::string>(*name) : std::string();
    // The commands the player's state denies are refused here once the
    // player state exists.
    if (Morvik::Network::Detail::refuseDeniedCommand(commandName)) return -1;

    core::Amf message = command;
    message["xxx"] = MorvikPlatforms::getPlatformName();
    bool const isPing = commandName == "ping";
    if (!isPing) {
        message["seq"] = static_cast<int>(nextSeq_);
        message.unset("urgent");
        message.unset("async");
    }
    // A command the channel cannot take keeps no number and waits for nothing.
    if (!gameClient_ || !gameClient_->sendAmf(message)) return -1;
    // A ping carries no number the server could answer with: nothing waits.
    if (isPing) return 0;

    std::int32_t const seq = static_cast<std::int32_t>(nextSeq_);
    pendingCommands_.emplace(seq, std::make_pair(std::move(message), quiet));
    ++nextSeq_;
    return seq;
}

void MorvikServer::ping() {
    Detail::sendPingAmf();
}

void MorvikServer::poolingHandler(core::Amf const& message) {
    if (core::Amf const* time = findKey(message, "time")) serverTime_ = static_cast<double>(*time);

    auto pack = std::make_shared<BaseEvent::Events>();
    std::shared_ptr<BaseEvent> reply;
    bool quiet = false;
    core::Amf const* seq = findKey(message, "seq");
    std::int32_t const seqNumber = seq ? static_cast<int>(*seq) : 0;
    if (seq) {
        auto pending = pendingCommands_.find(seqNumber);
        if (pending != pendingCommands_.end()) {
            core::Amf const* name = findKey(pending->second.first, "cmd");
            quiet = pending->second.second;
            reply =
                EventFactory::constructReply(name ? static_cast<std::string>(*name) : "", message);
            if (reply) {
                reply->setEvtTime(serverTime_);
                pack->push_back(reply);
            }
        }
    }

    if (core::Amf const* events = findKey(message, "events")) {
        BaseEvent::EventsPtr built = EventFactory::constructArray(*events, serverTime_);
        if (built && !built->empty()) {
            if (reply) {
                for (auto const& event : *built) event->setOwnerPackage(reply->getEvtName());
                reply->setEventsSharedPtr(built);
            }
            pack->insert(pack->end(), built->begin(), built->end());
        }
    }

    if (seq) pendingCommands_.erase(seqNumber);

    if (!quiet) {
        core::Amf const* status = findKey(message, "status");
        core::Amf const* error = findKey(message, "error");
        if (status && !static_cast<bool>(*status) && error) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Информация"), errorText(*error), {}, false,
                                  true, {});
        }
    }

    for (auto const& event : *pack) notifyListeners(event, pack);
}

void MorvikServer::notifyListeners(std::shared_ptr<BaseEvent> const& event,
                                   BaseEvent::EventsPtr const& pack) {
    Model::sharedInstance()->scheduleEvent(EvtServerEvent,
                                           EventData{{"evt", event}, {"pack", pack}});
}

void MorvikServer::reset(ResetMode mode) {
    Morvik::Network::Detail::stopBackgroundDownloader();
    nextChannelGeneration_();
    if (gameClient_) gameClient_->stop();
    session_.reset();
    gameClient_.reset();
    pendingCommands_.clear();
    // The old session's events not yet delivered answer commands that are
    // no longer pending; nothing of that session reaches the next one.
    Model::sharedInstance()->dropScheduled(EvtServerEvent);
    Morvik::Network::Detail::clearBattleCommands();
    Morvik::Network::Detail::clearFightModel();
    Morvik::Network::Detail::clearTutorial();
    Morvik::Network::Detail::clearSeaFight();

    char const* reason = nullptr;
    switch (mode) {
    case ResetWithLogout:
        reason = "resetWithLogout";
        break;
    case NewLoginAndOldData:
        reason = "newLoginAndOldData";
        break;
    case NewLoginAndNewData:
        reason = "newLoginAndNewData";
        break;
    }
    if (mode == ResetWithLogout || mode == NewLoginAndNewData) {
        Morvik::Network::Detail::resetResources();
        serverTime_ = 0.0;
    }
    nextSeq_ = 1;
    EventData data;
    if (reason) data["reason"] = std::string(reason);
    Model::sharedInstance()->scheduleEvent(EvtReset, data);
}

namespace Detail {

void sendEnterAmf(std::int32_t env, std::string const& cid, std::string const& key,
                  std::string const& lang) {
    core::Amf command;
    command["cmd"] = "enter";
    command["env"] = static_cast<int>(env);
    command["cid"] = cid;
    command["key"] = key;
    command["lang"] = lang;
    command["ccid"] = MorvikPlatforms::getCCID();
    command["version"] = MorvikPlatforms::getBundleVersion();
    command["mobile"] = Morvik::Network::Logic::Detail::getMobileParameterMapped();
    command["idfv"] = MorvikPlatforms::getIdfv();
    command["mac"] = MorvikPlatforms::getMacAddress();
    command["raw_push_token"] = MorvikPlatforms::getRawToken();
    command["device_info"] = MorvikPlatforms::getDeviceInfo();
    MorvikServer::shared()->sendAmf(command, false);
}

void sendPingAmf() {
    core::Amf command;
    command["cmd"] = "ping";
    MorvikServer::shared()->sendAmf(command, false);
}

} // namespace Detail

MORVIK_FIELD_RECORD_CONSTRUCTOR(SessionDescriptor)
