// World's lifecycle: the first scene and its start-up loaders, the login
// menu, the login loaders, the entry into the game, the resets and the GL
// context's return; and the part of the frame that follows the managers: the
// start-up videos and the polls of the two load controllers.
//
// The battle's commands and models sit beside the world and are cleared
// here directly; the managers above it (the tutorial, the login module's
// delayed actions, the animations, the web view) through the shell's hooks,
// the animation port and the GUI face.
#include "world/Locale.h"
#include "world/PlayRecord.h"
#include "world/World.h"
#include "world/WorldGui.h"
#include "world/WorldImpl.h"
#include "world/WorldPlayerPorts.h"
#include "world/loading/BackgroundDownloader.h"
#include "world/loading/LoginLoaders.h"
#include "world/loading/Preloaders.h"

#include "amf/Amf.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/sea/SeaFightModel.h"
#include "messages/BaseEvent.h"
#include "messages/PlainEvents.h"
#include "messages/records/OtherReplies.h"
#include "network/account/ScriptClient.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "network/store/MorvikStore.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/particles/ParticleKit.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "templates/PresentationTemplates.h"
#include "templates/Settings.h"
#include "world/WorldTemplateStore.h"

namespace {

// The looping track startLobbyMusic asks for, both after the start-up logo and on the return to
// the login menu.
constexpr char const* kLobbyMusic = "morvik_lobby_final";
// Seconds of summed frame time after which videoUpdate takes the layer's back away while the logo
// is still playing. A logo that ends sooner takes the back away at once.
constexpr float kSplashSeconds = 1.0f;

// May be null, so callers test the pointer before using it and carry on without a video when there
// is no view.
engine::GLView* view() {
    return engine::Director::shared().getOpenGLView();
}

void stopIntroAndMusic() {
    if (engine::GLView* glView = view()) glView->stopIntro();
    MusicPlayer::sharedInstance().stopMusic(true);
}

// Whatever plays is stopped even when the platform disables the intro music, so that setting
// leaves silence and not the former track.
void startLobbyMusic() {
    MusicPlayer::sharedInstance().stopMusic(true);
    if (!MorvikPlatforms::getIntroMusicDisabled())
        MusicPlayer::sharedInstance().playStaticMusic(kLobbyMusic, true);
}

// The account service's current shard and user, when it knows the user.
struct CurrentPlayer {
    std::string shard;
    std::int64_t uid;
};

// Empty when the client has no current uid. The promo flag is read and written per shard and user,
// so without a user neither is done.
std::optional<CurrentPlayer> currentPlayer() {
    auto* client = Morvik::Network::Default::getScriptClient();
    auto const& uid = client->getCurrentUidOptional();
    if (!uid) return std::nullopt;
    return CurrentPlayer{client->getCurrentShardCode(), *uid};
}

} // namespace

// ---- lifecycle ----

void World::initWithScene(std::shared_ptr<engine::Scene> mainLayer) {
    // The scene is stored before initParticles runs, because the particle device takes its size
    // from it.
    impl_->mainLayer = std::move(mainLayer);
    // Stays null when the scene is not a WorldLayer, which is why later uses test it separately
    // from mainLayer.
    impl_->layer = dynamic_cast<WorldLayer*>(impl_->mainLayer.get());
    initParticles();
    std::string const language = Morvik::Locale::getLocalizedResourceLanguage();
    // Remembered so that onLoginButton loads another locale atlas only when the session's language
    // differs from this one.
    impl_->localeAtlasLanguage = language;
    LoadController::Items items{std::make_shared<GuiAtlasPreloader>(),
                                std::make_shared<LocaleAtlasPreloader>(language)};
    impl_->startupLoadController = std::make_unique<LoadController>();
    // The start-up load has no progress view. loadersUpdate polls it and opens the login menu once
    // it has finished.
    impl_->startupLoadController->startLoad({}, items);
    CommandsManager::shared();
}

// Mode 1, set by resetForLogin, replays the intro and puts the GUI straight into state 2. Mode 0
// is the first start: it begins the logo, attaches the effects and the GUI, and leaves the move to
// state 2 to videoUpdate. Any other mode does nothing.
void World::showLoginMenu() {
    if (impl_->loginMenuMode == 1) {
        if (impl_->guiFace) impl_->guiFace->playGUIIntro(true, true);
        startLobbyMusic();
        if (impl_->guiFace) impl_->guiFace->setGuiState(2);
        return;
    }
    if (impl_->loginMenuMode != 0) return;
    // Only state 0 starts the logo, so a repeated call cannot restart it. From state 1 on,
    // videoUpdate drives the sequence: 2 when the logo has ended, 3 when the intro has ended too.
    if (impl_->videoState == 0) {
        impl_->videoState = 1;
        if (engine::GLView* glView = view()) glView->startLogo();
    }
    if (!impl_->particlesEffects && impl_->animation)
        impl_->particlesEffects = impl_->animation->makeEffectsLayer();
    // The parent test here and on the GUI node below keeps a repeated call from adding a node
    // twice.
    if (impl_->particlesEffects && impl_->mainLayer && !impl_->particlesEffects->getParent())
        impl_->mainLayer->addChild(impl_->particlesEffects, 1);
    if (!impl_->gui && impl_->makeGui) impl_->makeGui();
    if (impl_->guiFace && impl_->mainLayer)
        if (std::shared_ptr<engine::Node> node = impl_->guiFace->getGuiNode())
            if (node->getParent() == nullptr) impl_->mainLayer->addChild(node, 0);
    engine::Director const& director = engine::Director::shared();
    // One inset above zero on any side is enough to ask for the background tiles.
    if (impl_->layer && (director.getSafeZoneLeft() > 0 || director.getSafeZoneTop() > 0 ||
                         director.getSafeZoneRight() > 0 || director.getSafeZoneBottom() > 0))
        impl_->layer->addBgTileset();
    if (impl_->guiFace) impl_->guiFace->setGuiState(1);
}

// Gathers what this login still has to load and starts the controller that loadersUpdate polls.
// With no known user, isNeedPlayPromo keeps the value it had.
void World::onLoginButton() {
    if (std::optional<CurrentPlayer> const player = currentPlayer())
        impl_->isNeedPlayPromo = Detail::getIsNeedPlayPromo(player->shard, player->uid);
    Detail::LoginLoadOptions options;
    // The option takes the old flag before the flag is raised: the first login passes false, later
    // ones true, until destroyParticles lowers it again.
    options.particlesLoaded = impl_->isParticlesPreloaded;
    impl_->isParticlesPreloaded = true;
    options.playPromoVideo = impl_->isNeedPlayPromo;
    // The language names the atlas file: only a known one is used.
    std::optional<std::string> const language = getSessionLanguage();
    // With the atlas at "en" and a session in "de", the load gets "de" and remembers it, so the
    // next "de" login adds no atlas. An unset language keeps the present one.
    if (language && *language != impl_->localeAtlasLanguage) {
        options.newLocaleLanguage = *language;
        impl_->localeAtlasLanguage = *language;
    }
    // Stays empty without a GUI face, and the load then runs without a progress display.
    std::weak_ptr<LoadViewInterface> progress;
    if (impl_->guiFace) progress = impl_->guiFace->getLoginFrameProgressDisplayer();
    // Assigning here destroys a controller left from an earlier login attempt.
    impl_->loginLoadController = std::make_unique<LoadController>();
    impl_->loginLoadController->startLoad(progress, Detail::makeLoginLoadItems(options));
}

// Runs from loadersUpdate once the login load is finished and no promo holds it back. It replaces
// the player object, then enters the server with the new one in place.
void World::startGame() {
    // Translations loaded during login wait here until the game starts. The holder is emptied
    // after the move, so a later start cannot install the moved-from table, and the change is
    // announced only when the new table is in place.
    if (impl_->pendingTranslations) {
        templates_().Translations_ = std::move(*impl_->pendingTranslations);
        impl_->pendingTranslations.reset();
        Morvik::translationsChanged();
    }
    Detail::setGameLoadCount(Detail::getGameLoadCount() + 1);
    impl_->descriptionsLanguage = getSessionLanguage();
    Morvik::Shard::Default::setDescriptionsLanguage(
        impl_->descriptionsLanguage ? boost::optional<std::string>(*impl_->descriptionsLanguage)
                                    : boost::none);
    ResourceManager::sharedInstance().saveFileCacheIfChanged();
    // State 4 makes the next videoUpdate stop the intro and the music, then rest in state 5.
    impl_->videoState = 4;
    // Read before the old player is destroyed, so the new one can keep it: a kind of 2 is carried
    // over, while 0, or -1 for no player, leaves the new object's own default.
    int const kind = impl_->user ? impl_->user->getKind() : -1;
    // The ports hold a plain pointer to the player, so they are taken back before the assignment
    // below destroys it and are pointed at the new one right after.
    Morvik::Detail::removePlayerPorts();
    impl_->user = std::make_unique<UserVO>();
    Morvik::Detail::installPlayerPorts(*impl_->user);
    if (kind >= 1) impl_->user->setKind(kind);
    setNpcItemData();
    if (impl_->guiFace) impl_->guiFace->setGuiState(4);
    MorvikServer::shared()->enter();
    MorvikPlatforms::enterOnline();
    ConnectionKeeper::shared()->start();
    MorvikStore::sharedInstance().initStore();
}

// Both the number and the class must match: an event of type 190 that is not an EnterReply is
// dropped without notice. The enter event carries the reply along, the new-login event carries no
// data.
void World::checkLoginMessage(std::shared_ptr<BaseEvent> const& event) {
    if (!event) return;
    // By type number, taken as the class that number names.
    int const type = static_cast<int>(event->getType());
    if (type == 190) {
        if (auto reply = std::dynamic_pointer_cast<EnterReply>(event)) {
            EventData data;
            data["event"] = reply;
            Model::sharedInstance()->scheduleEvent(EvtGameEnter, data);
        }
    } else if (type == 11 && std::dynamic_pointer_cast<NewLogin>(event)) {
        Model::sharedInstance()->scheduleEvent(EvtNewLogin, EventData{});
    }
}

// The part of the teardown that reset and onDestroy share. Both hooks are optional.
void World::clearManagers_() {
    CommandsManager::shared()->clear();
    FightModel::shared()->clear();
    SeaFightModel::shared()->clear();
    // The tutorial, then the login module's delayed actions, through the
    // shell's and the login module's hooks.
    if (impl_->clearManagersHook) impl_->clearManagersHook();
    if (impl_->resetHook) impl_->resetHook();
    Morvik::Network::Default::resetScriptClient();
    ResourceManager::sharedInstance().reset();
}

void World::clearAnimations_() {
    // The battle sprites' packs and skeletons, then the shared movies.
    if (!impl_->animation) return;
    impl_->animation->resetSkeletons();
    impl_->animation->resetMovies();
}

// Brings the world back to the state before a login while the scene and the GUI object stay.
// Callers that have a GUI put it into state 0 first, while the player and the tables still exist.
void World::reset() {
    // The engine takes its writable folder anew (the storage may have been
    // switched in the settings).
    engine::FileUtils::shared().setWritablePath(engine::FileUtils::shared().getWritablePath());
    clearManagers_();
    ConnectionKeeper::resetShared();
    MorvikServer::resetSharedInstance();
    clearAnimations_();
    templates_().timeZoneOffset = 0;
    impl_->logoTime = 0;
    setIsNeedDelayStartGame(false);
    impl_->isNeedPlayPromo = false;
    // Ports before player, as in startGame: they must not be left pointing at a destroyed object.
    Morvik::Detail::removePlayerPorts();
    impl_->user.reset();
    impl_->itemTplIdsBySlotId.clear();
    impl_->itemTplIdsByEnchantSlot.clear();
    impl_->npcItemIndex.clear();
    // The settings records, the configuration and the derived indexes.
    resetTemplates();
    if (impl_->guiFace) impl_->guiFace->unloadAreaMusic();
}

// Returns from the game to the login menu without a restart of the program.
void World::resetForLogin() {
    Morvik::Network::BackgroundDownloader::getInstance().setDisabled(true);
    if (impl_->guiFace) {
        impl_->guiFace->setGuiState(0);
        // The next player's pages load afresh.
        impl_->guiFace->clearWebCache();
    }
    reset();
    // Both values are set after the reset and before the menu is shown: state 3 gives videoUpdate
    // nothing to do, and mode 1 selects the menu's short path, which skips the logo and the
    // building of the GUI.
    impl_->videoState = 3;
    impl_->loginMenuMode = 1;
    showLoginMenu();
}

// Unlike reset, this leaves the template tables and the GUI alone and releases the connection
// keeper instead of resetting it.
void World::onDestroy() {
    clearManagers_();
    ConnectionKeeper::releaseShared();
    MorvikServer::resetSharedInstance();
    clearAnimations_();
    Morvik::Detail::removePlayerPorts();
    impl_->user.reset();
}

void World::onGLContext() {
    // Dropped first, so loadersUpdate has no finished login left that could start the game after
    // the reset.
    impl_->loginLoadController.reset();
    // Before the GUI is made there is no session to reset, and only the images and the particles
    // are renewed.
    if (impl_->gui) {
        if (impl_->guiFace) impl_->guiFace->setGuiState(0);
        reset();
    }
    // The director has reloaded the shader programs with the GL defaults
    // before this call.
    Image::purge();
    // The particle kit goes with the old context: the next login preloads
    // the interface particles again.
    destroyParticles();
    // destroyParticles returns early when the kit is not up and then leaves this flag as it was,
    // so it is lowered here in either case.
    impl_->isParticlesPreloaded = false;
    Image::restoreGLTextures();
    initParticles();
}

// Takes effect at the next initParticles that finds the kit down, so it has to be set before
// initWithScene to serve the first scene.
void World::setParticleDeviceMaker(ParticleDeviceMaker maker) {
    impl_->particleDeviceMaker = std::move(maker);
}

// Does nothing while the kit is up. Without a maker, or when the maker returns null, the kit is
// started with a null device.
void World::initParticles() {
    if (impl_->particlesUp) return;
    if (impl_->particleDeviceMaker) {
        // Without a scene the size is 0 by 0. Fractions are cut off for the maker, so a width of
        // 1135.5 becomes 1135.
        engine::Size const size =
            impl_->mainLayer ? impl_->mainLayer->getContentSize() : engine::Size{};
        impl_->particleDevice =
            impl_->particleDeviceMaker(static_cast<int>(size.width), static_cast<int>(size.height));
        if (impl_->particleDevice) impl_->particleDevice->Create();
    }
    // The kit gets a plain pointer while impl_ keeps ownership, so the device has to outlive the
    // kit's use of it.
    engine::ParticleKit::shared().init(impl_->particleDevice.get(), engine::particles::Setup{});
    impl_->particlesUp = true;
}

void World::destroyParticles() {
    if (!impl_->particlesUp) return;
    // The kit lets go of the device's atlases before the device goes.
    engine::ParticleKit::shared().shutdown();
    if (impl_->particleDevice) {
        impl_->particleDevice->Destroy();
        impl_->particleDevice.reset();
    }
    impl_->particlesUp = false;
    impl_->isParticlesPreloaded = false;
}

bool World::areParticlesUp() const {
    return impl_->particlesUp;
}

// True only when a login load exists and agrees to pause. Network operations are cancelled only
// then, so a refused pause leaves them running.
bool World::tryPauseLoading() {
    if (!impl_->loginLoadController || !impl_->loginLoadController->tryPause()) return false;
    ResourceManager::sharedInstance().cancelAllNetworkOperations();
    return true;
}

void World::retryLoading() {
    if (impl_->loginLoadController) impl_->loginLoadController->retryAfterPause();
}

// Gives the login up: with the controller gone, loadersUpdate cannot reach startGame until
// onLoginButton makes a new one.
void World::loadingFailed() {
    ResourceManager::sharedInstance().cancelAllNetworkOperations();
    impl_->loginLoadController.reset();
}

// ---- the frame's videos and loaders ----

int World::getVideoState() const {
    return impl_->videoState;
}

// Borrowed and null once the load is over: loadersUpdate destroys the controller, so the pointer
// should not be kept between frames.
LoadController* World::getStartupLoadController() const {
    return impl_->startupLoadController.get();
}

LoadController* World::getLoginLoadController() const {
    return impl_->loginLoadController.get();
}

// Advances the video sequence by at most one state a call. States without a case of their own,
// such as 3, 5 and 9, wait for other methods to move them on.
void World::videoUpdate(float dt) {
    engine::GLView* glView = view();
    switch (impl_->videoState) {
    case 1:
        impl_->logoTime += dt;
        if (glView && glView->isLogoPlaying()) {
            // With frames of 0.4 s the sum runs 0.4, 0.8, 1.2, so the third frame is the first to
            // remove the back while the logo goes on.
            if (impl_->logoTime >= kSplashSeconds && impl_->layer) impl_->layer->removeBack();
            return;
        }
        if (impl_->guiFace) impl_->guiFace->playGUIIntro(false, true);
        startLobbyMusic();
        impl_->videoState = 2;
        if (impl_->layer) impl_->layer->removeBack();
        return;
    case 2:
        // The login state needs both the intro over and the start-up controller gone, whichever
        // comes last. Without a GUI face the state stays at 2.
        if (glView && glView->isIntroPlaying()) return;
        if (impl_->guiFace && !impl_->startupLoadController) {
            impl_->guiFace->setGuiState(2);
            impl_->videoState = 3;
        }
        return;
    case 4:
        stopIntroAndMusic();
        impl_->videoState = 5;
        return;
    case 7:
        if (glView && glView->isIntroPlaying()) return;
        impl_->videoState = 8;
        return;
    case 8:
        stopIntroAndMusic();
        // Lowering the delay lets the next loadersUpdate go on to startGame. The flag stored for
        // this shard and user keeps the same promo from being asked for at their next login.
        setIsNeedDelayStartGame(false);
        impl_->isNeedPlayPromo = false;
        if (std::optional<CurrentPlayer> const player = currentPlayer())
            Detail::setIsNeedPlayPromo(false, player->shard, player->uid);
        impl_->videoState = 9;
        return;
    default:
        return;
    }
}

// Polls both controllers. A started promo raises the delay flag, so the finished login controller
// is kept and polled again each frame until videoUpdate's state 8 lowers the flag.
void World::loadersUpdate(float) {
    if (impl_->startupLoadController && impl_->startupLoadController->isFinish()) {
        impl_->startupLoadController.reset();
        showLoginMenu();
    }
    if (impl_->loginLoadController && impl_->loginLoadController->isFinish()) {
        if (playPromoVideo()) impl_->videoState = 7;
        if (getIsNeedDelayStartGame()) return;
        // Dropped before the start, so one finished load starts the game only once.
        impl_->loginLoadController.reset();
        startGame();
    }
}

bool World::playPromoVideo() {
    // These are the polls made while the promo runs. Clearing the request here makes the poll
    // after the video return false, and the game starts.
    if (getIsNeedDelayStartGame()) {
        impl_->isNeedPlayPromo = false;
        return false;
    }
    int const state = impl_->videoState;
    if (!impl_->isNeedPlayPromo || (state >= 6 && state <= 9)) return false;
    stopIntroAndMusic();
    // The name comes from the server's settings: it is used only as a file
    // cache entry, whose local copy names stay inside the cache folder.
    std::string const name = getSettings().get<"promoVideo">();
    ResourceManager& resources = ResourceManager::sharedInstance();
    // A video that is not in the file cache is not waited for: the result is false and the login
    // goes on.
    if (name.empty() || !resources.getIsFileExistInFileCache(name, true)) return false;
    std::string const path = resources.getPathByFilenameAndVersion(URI(name));
    if (path.empty()) return false;
    setIsNeedDelayStartGame(true);
    if (engine::GLView* glView = view()) glView->prepareIntro(path, true);
    if (impl_->guiFace) {
        impl_->guiFace->playGUIIntro(false, false);
        impl_->guiFace->setGuiState(3);
    }
    return true;
}

// Leaves videoState alone: videoUpdate moves on from state 1 when it finds the logo no longer
// playing.
void World::stopLogo() {
    if (engine::GLView* glView = view()) glView->stopLogo();
    if (impl_->layer) impl_->layer->removeBack();
}

// Ends a running promo early by going to the state that cleans up after it. In any other state the
// call is ignored, so the clean-up is not repeated.
void World::stopPromo() {
    if (impl_->videoState == 7) impl_->videoState = 8;
}
