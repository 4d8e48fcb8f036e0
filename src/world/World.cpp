#include "world/World.h"
#include "world/loading/BackgroundDownloader.h"

#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/thread/BackgroundTasks.h"
#include "app/thread/Dispatcher.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "platform/engine/Director.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"

namespace Detail {

struct WorldImpl {
    // The root scene, shared with the engine's node tree.
    std::shared_ptr<engine::Scene> mainLayer;
    engine::Point mousePosition;
    std::shared_ptr<MainGUI> gui;
};

} // namespace Detail

World& World::sharedInstance() {
    static World world;
    return world;
}

World::World() : impl_(std::make_unique<Detail::WorldImpl>()) {
    // The keeper listens on the bus from the start.
    ConnectionKeeper::shared();
    // The managers the frame drives are function-local statics too; made
    // here, they are destroyed after the world, whose destructor still uses
    // them.
    Morvik::Thread::Dispatcher::getInstance();
    Model::sharedInstance();
    Updater::sharedInstance();
    BackgroundTasks::sharedInstance();
}

World::~World() {
    BackgroundTasks::resetSharedInstance();
    if (impl_->mainLayer) {
        impl_->mainLayer->removeAllChildren();
        impl_->mainLayer.reset();
    }
}

void World::onEvent(Evt, EventDispatcher*, EventData const&) {}

void World::initWithScene(std::shared_ptr<engine::Scene> mainLayer) {
    impl_->mainLayer = std::move(mainLayer);
}

std::shared_ptr<engine::Scene> World::getMainLayer() const {
    return impl_->mainLayer;
}

std::shared_ptr<MainGUI> World::gui() const {
    return impl_->gui;
}

void World::setGui(std::shared_ptr<MainGUI> gui) {
    impl_->gui = std::move(gui);
}

std::map<std::string, HtmlColor> const& World::getClientColors() const {
    static std::map<std::string, HtmlColor> const none;
    return none;
}

std::shared_ptr<ConnectionKeeper> const& World::getConnectionKeeper() const {
    return ConnectionKeeper::shared();
}

void World::update(float dt) {
    debugInfoUpdate(dt);
    // The start-up videos and the load controllers follow here once they
    // exist. Last, the textures nothing holds any more go.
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
    // The battle commands step here.
    MusicPlayer::sharedInstance().update(dt);
    // Then the SWF animations, and the background downloader.
    Morvik::Network::BackgroundDownloader::getInstance().update(dt);
}

void World::onGLContext() {
    // The director has restored the GL defaults before this call, the shader
    // programs included. The rest of the rebuild belongs here and is not
    // built: the GUI reset, the restore of the textures the engine's cache
    // keeps (they lost their GL objects; Image re-reads them) and the
    // particle system.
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

engine::Point World::getMousePosition() const {
    return impl_->mousePosition;
}

void World::onTouches_(Evt evt, engine::TouchSet const& touches) {
    if (auto first = touches.first())
        impl_->mousePosition = engine::Director::shared().convertToGL(first->getLocationInView());
    // The main GUI routes the touches through its widgets here once it has
    // widgets.
    EventData data;
    data["touches"] = touches;
    Model::sharedInstance()->dispatchEvent(evt, data);
}
