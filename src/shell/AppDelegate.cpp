#include "shell/AppDelegate.h"
#include "shell/Animation.h"

#include "animation/particles/ParticleRenderDevice.h"
#include "app/diagnostics/EventOutput.h"
#include "app/diagnostics/EventRegistry.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "area/AreaScreens.h"
#include "area/scene/seafight/SeaFightSceneView.h"
#include "fight/BagBattles.h"
#include "fight/FightResultsBattle.h"
#include "fight/ItemMessageBattle.h"
#include "fight/commands/FightCommands.h"
#include "fight/gui/BattleScreens.h"
#include "gui/controls/PlayerPurse.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/quests/TutorialManager.h"
#include "gui/windows/settings/log/LogRecordsProvider.h"
#include "modules/login/LoginScreen.h"
#include "modules/notifications/InfoCards.h"
#include "network/NetworkManager.h"
#include "network/game/ConnectionKeeper.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "resources/io/ResourceManager.h"
#include "shell/GroupCards.h"
#include "shell/ItemBattle.h"
#include "shell/ItemMessageScreens.h"
#include "shell/LogConsole.h"
#include "shell/MainLayer.h"
#include "shell/MainScreenHooks.h"
#include "shell/PlayerCards.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The controls' view of the player's money and badges: the world's current
// player.
class WorldPlayerPurse : public PlayerPurse {
public:
    int getMoney() const override { return World::sharedInstance().user().getMoney(); }
    int getReal() const override { return World::sharedInstance().user().getReal(); }
    int getBadges(int badgeId) const override {
        return World::sharedInstance().user().getBadges(badgeId);
    }
};

} // namespace

bool AppDelegate::run() {
    return initInstance() && applicationDidFinishLaunching();
}

bool AppDelegate::initInstance() {
    Morvik::Thread::Dispatcher::getInstance();
    return true;
}

bool AppDelegate::applicationDidFinishLaunching() {
    MorvikPlatforms::init();
    // The screen the areas below reach for their dialogs, made before the
    // first login menu adds it to the root layer; the world makes another
    // the same way should it have none then.
    // The screens above the main GUI that its window registry makes.
    AreaPort::install(Morvik::Area::areaScreenMakers());
    Morvik::Area::installNetworkHooks();
    BattleScreenPort::install(
        Morvik::Shell::completeBattleScreens(Morvik::Fight::battleScreenMakers()));
    // The toast cards and the notices the main GUI shows.
    Morvik::Shell::installMainScreenHooks();
    // The login screen and the loading frames, which the main GUI makes in
    // its login states.
    Modules::Login::installLoginScreen();
    // The log viewer's records, from the first record on; every diagnostic
    // event but the debug ones becomes one.
    World::sharedInstance().setLogRecords(std::make_shared<LogRecordsProvider>(10000));
    {
        using Morvik::diagnostics::Event;
        auto& diagnostics = Morvik::diagnostics::EventRegistry::getInstance();
        if (diagnostics.getOutputEventMask("logViewer") == 0)
            diagnostics.registerOutput(
                std::make_shared<Morvik::diagnostics::LogRecordOutput>(Event::all & ~Event::debug),
                "logViewer");
    }
    // Every main GUI carries the log console over its corner.
    MainGUI::install(Morvik::Shell::createMainGuiWithLogConsole());
    World::sharedInstance().setGuiMaker(
        [] { MainGUI::install(Morvik::Shell::createMainGuiWithLogConsole()); });
    Morvik::Shell::installAnimation();
    // Widgets reach the tutorial through its port from the first screen on;
    // a reset of the world stops it.
    TutorialManager::sharedInstance();
    World::sharedInstance().setClearManagersHook([] { TutorialManager::sharedInstance().clear(); });
    // The particle kit draws through the GL device the world makes with
    // each context.
    World::sharedInstance().setParticleDeviceMaker(makeParticleRenderDevice);
    // The keeper's way back to the login screen is the world's.
    ConnectionKeeper::setHooks([] { World::sharedInstance().resetForLogin(); },
                               [] { World::sharedInstance().detachCurrentWithIME(); });
    Morvik::Network::NetworkManager::getInstance().start();
    // The engine's shader programs need no loading here: each is built on
    // its first draw in the current context (engine::ShaderCache), and a new
    // context rebuilds them with the GL defaults.

    engine::Director& director = engine::Director::shared();
    director.setOpenGLView(&engine::GLView::shared());
    director.setHighResolution(true);
    director.setAnimationInterval(1.0 / 30);
    // The bag asks the battles what they have used up.
    Morvik::Fight::install();
    Morvik::Fight::installBagBattles();
    // The sea battle plays on the location screen's scene and HUD.
    Morvik::Area::installSeaFightView();
    // The item cells and the bag ask the battle model through their port.
    Morvik::Shell::installItemBattle();
    Morvik::Fight::installFightResults();
    // The item messages ask the battle and the screens.
    Morvik::Fight::installItemMessageBattle();
    Morvik::Shell::installItemMessageScreens();
    // The cards the player model decides on.
    Morvik::Shell::installPlayerCards();
    // Other players' requests and the clan's invitations show as cards.
    Morvik::Shell::installGroupCards();
    // The item cells of the rich text's "itemicon" and "itempic".
    GUICustomRichTextView::setItemCellMaker([](std::string const& background, int itemTplId) {
        auto cell = GUICell::cell(background, "", GUICell::defaultOverlayImageFileName());
        cell->setCell(itemTplId, 0);
        return std::shared_ptr<GUIWidget>(std::move(cell));
    });
    // Money entry and the money line read the player's purse.
    static auto const purse = std::make_shared<WorldPlayerPurse>();
    PlayerPurse::install(purse);
    // Money that arrives shows as a card on the main screen.
    UserVO::setMoneyIncomeSink([](int amount, bool isReal) {
        if (auto gui = World::sharedInstance().gui())
            gui->addNotificationItem(
                Morvik::create<Modules::Notifications::MoneyIncome::ItemFrame>(amount, isReal));
    });

    std::shared_ptr<MainLayer> scene = MainLayer::scene();
    scene->init();
    // Running the first scene makes it the receiver of touches and the back
    // key and hands it to the world, which keeps it.
    director.setFirstSceneHandler(
        [](std::shared_ptr<engine::Scene> first) { World::sharedInstance().initWithScene(first); });
    director.runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (ResourceManager* resources = ResourceManager::getInstanceIfCreated())
        resources->saveFileCacheIfChanged();
    engine::Director& director = engine::Director::shared();
    director.pause();
    director.stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director& director = engine::Director::shared();
    director.startAnimation();
    director.resume();
}

void AppDelegate::applicationDidRecreateGLContext() {
    World::sharedInstance().onGLContext();
}

void AppDelegate::applicationDidChangeFrameSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    engine::GLView& view = engine::GLView::shared();
    engine::Size const size = view.getFrameSize();
    if (size.width == float(width) && size.height == float(height)) return;
    view.setFrameSize(float(width), float(height));
    if (auto layer = std::dynamic_pointer_cast<MainLayer>(World::sharedInstance().getMainLayer()))
        layer->resize();
    if (auto gui = World::sharedInstance().gui()) gui->fitToWindow();
}
