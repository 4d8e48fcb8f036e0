#include "world/World.h"
#include "world/PlayRecord.h"
#include "world/ServerClock.h"
#include "world/WorldAudioServices.h"
#include "world/WorldGui.h"
#include "world/WorldImpl.h"
#include "world/WorldPlayerPorts.h"
#include "world/loading/BackgroundDownloader.h"

#include "amf/Amf.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Translate.h"
#include "app/thread/BackgroundTasks.h"
#include "app/thread/Dispatcher.h"
#include "battle/commands/CommandsManager.h"
#include "messages/BaseEvent.h"
#include "network/account/ScriptClient.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/particles/ParticleKit.h"
#include "platform/text/IMEDispatcher.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "world/Locale.h"

namespace {

std::string translateWithWorld(std::string const& text) {
    return World::sharedInstance().translate(text);
}

// The support identifier's two parts: the shard's short name, the cid.
std::string supportIdPart(bool shardPart) {
    if (shardPart)
        return Morvik::Network::Default::getScriptClient()->getCurrentShardNickInLowerCase();
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    return session ? session->get<SessionDescriptor::Cid>() : std::string();
}

} // namespace

World& World::sharedInstance() {
    static World world;
    return world;
}

World::World() : impl_(std::make_unique<Detail::WorldImpl>()) {
    start_();
}

World::~World() {
    stop_();
}

void World::restoreFirstState() {
    clearManagers_();
    stop_();
    Model::sharedInstance()->removeEventListener(EvtServerEvent, this);
    Model::sharedInstance()->removeEventListener(EvtVideo, this);
    ConnectionKeeper::releaseShared();
    impl_ = std::make_unique<Detail::WorldImpl>();
    templateTables_.reset();
    start_();
}

void World::start_() {
    // The managers the frame drives are function-local statics too; made
    // here, they are destroyed after the world, whose destructor still uses
    // them.
    Morvik::Thread::Dispatcher::getInstance();
    Model::sharedInstance();
    Updater::sharedInstance();
    BackgroundTasks::sharedInstance();
    // The login controller's data-file comparison hands its files to the
    // background downloader when it goes, with the world at the latest.
    Morvik::Network::BackgroundDownloader::getInstance();
    // The world's end takes the particle kit down.
    engine::ParticleKit::shared();
    ResourceManager& resources = ResourceManager::sharedInstance();
    // The keeper listens on the bus from the start.
    ConnectionKeeper::shared();
    MusicPlayer::sharedInstance().setServices(std::make_shared<Detail::WorldAudioServices>());
    MorvikPlatforms::setSupportIdSource(&supportIdPart);
    // Countdowns read the session's clock once it is known.
    Morvik::Detail::installServerClock();
    // The player's ports exist before the world, so they outlive it; nothing
    // is installed until there is a player.
    Morvik::Detail::removePlayerPorts();

    // Brings an older play record into the current layout.
    Detail::setGameLoadCount(Detail::getGameLoadCount());

    // The saved translation of the device's language, active at once.
    core::Amf saved;
    std::string const savedPath = resources.getSavedTranslationPath(Morvik::Locale::getLanguage());
    if (!savedPath.empty() && saved.load(savedPath))
        setTranslations(AmfMap<std::string>(saved), std::string());
    Morvik::setTranslator(&translateWithWorld);

    MorvikPlatforms::addSkipBackupAttributeToItemAtURL(
        engine::FileUtils::shared().getWritablePath() + "cache");

    Model::sharedInstance()->addEventListener(EvtServerEvent, this);
    Model::sharedInstance()->addEventListener(EvtVideo, this);
}

void World::stop_() {
    Morvik::setTranslator(nullptr);
    MorvikPlatforms::setSupportIdSource(nullptr);
    MusicPlayer::sharedInstance().setServices(nullptr);
    BackgroundTasks::resetSharedInstance();
    impl_->loginLoadController.reset();
    impl_->startupLoadController.reset();
    Morvik::Detail::removePlayerPorts();
    impl_->user.reset();
    if (impl_->gui) {
        if (impl_->guiFace)
            if (std::shared_ptr<engine::Node> node = impl_->guiFace->getGuiNode())
                node->removeAllChildren();
        impl_->guiFace.reset();
        impl_->gui.reset();
    }
    if (impl_->mainLayer) {
        impl_->mainLayer->removeAllChildren();
        impl_->mainLayer.reset();
    }
    destroyParticles();
    // The image cache is not freed here: at process exit the engine's
    // texture cache may be gone before the world.
}

void World::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt == EvtServerEvent) {
        if (auto event = getEventData<std::shared_ptr<BaseEvent>>(data, "evt", nullptr))
            checkLoginMessage(event);
        return;
    }
    if (evt == EvtVideo) {
        // A widget's request; a key it left out reads as its default rather
        // than throwing inside the frame's drain.
        std::string const state = getEventData<std::string>(data, "state", std::string());
        std::string const name = getEventData<std::string>(data, "name", std::string());
        EffectsLayer* const layer = impl_->particlesEffects.get();
        if (!layer) return;
        if (state == "play")
            layer->playEffect(name, getEventData<bool>(data, "loop", false),
                              getEventData<int>(data, "x", 0), getEventData<int>(data, "y", 0),
                              getEventData<float>(data, "scale", 1.0f));
        else
            layer->stopEffect(name);
    }
}

std::shared_ptr<EffectsLayer> World::getParticlesEffects() const {
    return impl_->particlesEffects;
}

std::shared_ptr<engine::Scene> World::getMainLayer() const {
    return impl_->mainLayer;
}

std::shared_ptr<MainGUI> World::gui() const {
    return impl_->gui;
}

void World::setGui(std::shared_ptr<MainGUI> gui, std::shared_ptr<WorldGui> face) {
    impl_->gui = std::move(gui);
    impl_->guiFace = std::move(face);
}

void World::setGuiMaker(std::function<void()> make) {
    impl_->makeGui = std::move(make);
}

void World::setAnimationPort(std::shared_ptr<AnimationPort> port) {
    impl_->animation = std::move(port);
}

void World::setResetHook(std::function<void()> hook) {
    impl_->resetHook = std::move(hook);
}

void World::setClearManagersHook(std::function<void()> hook) {
    impl_->clearManagersHook = std::move(hook);
}

std::shared_ptr<ConnectionKeeper> const& World::getConnectionKeeper() const {
    return ConnectionKeeper::shared();
}

UserVO& World::user() {
    if (!impl_->user) {
        impl_->user = std::make_unique<UserVO>();
        Morvik::Detail::installPlayerPorts(*impl_->user);
    }
    return *impl_->user;
}

void World::detachCurrentWithIME() {
    engine::IMEDispatcher::shared().detachCurrent();
}

void World::update(float dt) {
    debugInfoUpdate(dt);
    videoUpdate(dt);
    loadersUpdate(dt);
    // Last, the textures nothing holds any more go.
    Image::purge();
}

void World::debugInfoUpdate(float dt) {
    // Results posted by workers first, so the queued events they raise are
    // delivered by Model in this same frame.
    Morvik::Thread::Dispatcher::getInstance().update();
    MorvikServer::shared()->update(dt);
    if (ResourceManager* resources = ResourceManager::getInstanceIfCreated()) resources->update(dt);
    BackgroundTasks::sharedInstance()->update(dt);
    Model::sharedInstance()->update(dt);
    Updater::sharedInstance()->update(dt);
    CommandsManager::shared()->update(dt);
    MusicPlayer::sharedInstance().update(dt);
    // Then the shared movies and the background downloader.
    if (impl_->animation) impl_->animation->updateMovies(dt);
    Morvik::Network::BackgroundDownloader::getInstance().update(static_cast<double>(dt));
}

void World::onTouchesBegan(engine::TouchSet const& touches) {
    onTouches_(EvtTouchesBegan, touches);
}

void World::onTouchesMoved(engine::TouchSet const& touches) {
    onTouches_(EvtTouchesMoved, touches);
}

void World::onTouchesEnded(engine::TouchSet const& touches) {
    onTouches_(EvtTouchesEnded, touches);
}

void World::onMouseMoved(std::shared_ptr<engine::Touch> const& pointer) {
    if (pointer)
        impl_->mousePosition = engine::Director::shared().convertToGL(pointer->getLocationInView());
    if (impl_->guiFace) impl_->guiFace->routeMouseMoved(pointer);
}

void World::onMouseWheel(std::shared_ptr<engine::Touch> const& pointer) {
    if (impl_->guiFace) impl_->guiFace->routeMouseWheel(pointer);
}

engine::Point World::getMousePosition() const {
    return impl_->mousePosition;
}

void World::onTouches_(Evt evt, engine::TouchSet const& touches) {
    if (auto first = touches.first())
        impl_->mousePosition = engine::Director::shared().convertToGL(first->getLocationInView());
    // Hold the GUI: a widget's handler may replace it.
    if (std::shared_ptr<WorldGui> face = impl_->guiFace) {
        if (evt == EvtTouchesBegan)
            face->routeTouchesBegan(touches);
        else if (evt == EvtTouchesMoved)
            face->routeTouchesMoved(touches);
        else
            face->routeTouchesEnded(touches);
    }
    EventData data;
    data["touches"] = touches;
    Model::sharedInstance()->dispatchEvent(evt, data);
}
