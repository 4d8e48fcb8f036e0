// The world's lifecycle as the engine, the login screen and the servers drive
// it: the start-up loaders, the logo and the intro; the login loaders; the
// promotional video and the entry into the game; the configuration, the
// event handlers and the widgets' particle effects. One scenario per test, each on a world built
// again.
#include "WorldScenario.h"
#include "particles/RecordingDevice.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "animation/ParticlesEffects.h"
#include "animation/particles/ParticleRenderDevice.h"
#include "app/bus/EventRead.h"
#include "battle/FightModel.h"
#include "fight/BagBattles.h"
#include "messages/EventFactory.h"
#include "network/game/ConnectionKeeper.h"
#include "platform/particles/ParticleKit.h"
#include "resources/io/ResourceManager.h"
#include "templates/PresentationTemplates.h"
#include "templates/TemplateValues.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/AnimationPort.h"
#include "world/EffectsLayer.h"
#include "world/PlayRecord.h"
#include "world/loading/LoginLoaders.h"
#include "world/loading/Preloaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using world_test::object;
using Names = std::vector<std::string>;

// What the world announced with Evt 343.
struct GuiStates : EventListener {
    GuiStates() { Model::sharedInstance()->addEventListener(EvtGuiState, this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        states.push_back(getEventData<int>(data, "state", -1));
    }
    std::vector<int> states;
};

// The login controller's items in queue order, the running one first.
Names loginItems() {
    LoadController const* controller = World::sharedInstance().getLoginLoadController();
    Names names;
    if (controller == nullptr) return names;
    LoadController::Items items = controller->getQueue();
    if (controller->getCurrentItem()) items.push_front(controller->getCurrentItem());
    for (auto const& item : items) {
        LoadItemInterface* raw = item.get();
        if (dynamic_cast<GuiParticlesPreloader*>(raw))
            names.push_back("GuiParticlesPreloader");
        else if (dynamic_cast<ConfigLoader*>(raw))
            names.push_back("ConfigLoader");
        else if (dynamic_cast<SettingsLoader*>(raw))
            names.push_back("SettingsLoader");
        else if (auto* list = dynamic_cast<DataFilesLoader*>(raw))
            names.push_back("DataFilesLoader " + list->getLoadText());
        else if (dynamic_cast<CompareDataFilesLoader*>(raw))
            names.push_back("CompareDataFilesLoader");
        else if (dynamic_cast<AmfLoader*>(raw))
            names.push_back("AmfLoader");
        else if (dynamic_cast<ForegroundFilesLoader*>(raw))
            names.push_back("ForegroundFilesLoader");
        else if (auto* atlas = dynamic_cast<LocaleAtlasPreloader*>(raw))
            names.push_back("LocaleAtlasPreloader " + atlas->getLanguage());
        else
            names.push_back("?");
    }
    return names;
}

// The login billing stand-in's count of a method's calls.
int billingCalls(char const* method) {
    JNIEnv* e = testjvm::env();
    jclass cls = e->FindClass("com/tavrinel/emberholtandroid/billing/CombineBillingHelper");
    jmethodID id = e->GetStaticMethodID(cls, "calls", "(Ljava/lang/String;)I");
    jstring name = e->NewStringUTF(method);
    jint const n = e->CallStaticIntMethod(cls, id, name);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return n;
}

// The billing stand-in's counts start at 0 for each test: the game's start
// in another test of the program calls it too.
void resetBillingCalls() {
    JNIEnv* e = testjvm::env();
    jclass cls = e->FindClass("com/tavrinel/emberholtandroid/billing/CombineBillingHelper");
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "reset", "()V"));
    e->DeleteLocalRef(cls);
}

class WorldLifecycle : public world_test::WorldScenario {
protected:
    void SetUp() override {
        world_test::WorldScenario::SetUp();
        if (IsSkipped()) return;
        resetBillingCalls();
    }
};

// The animation side's steps as the world calls them.
struct RecordingAnimation : AnimationPort {
    void updateMovies(float dt) override { calls.push_back("movies " + std::to_string(dt)); }
    void resetSkeletons() override { calls.push_back("skeletons"); }
    void resetMovies() override { calls.push_back("reset movies"); }
    Names calls;
};

TEST_F(WorldLifecycle, StartUpRunsTheLogoAndTheIntroIntoTheLoginScreen) {
    GuiStates announced;
    engine::GLView& view = engine::GLView::shared();
    view.setVideoLength(0.5f);
    world().initWithScene(scene);
    ASSERT_NE(world().getStartupLoadController(), nullptr);
    EXPECT_EQ(world().getVideoState(), 0);

    ASSERT_TRUE(frameUntil([] { return world().getStartupLoadController() == nullptr; }));
    EXPECT_EQ(world().getVideoState(), 1) << "the logo";
    EXPECT_TRUE(view.isLogoPlaying());
    EXPECT_EQ(guiState(), MainGUI::StateLoadLogin);
    EXPECT_EQ(world().gui()->getParent(), scene.get()) << "the GUI joined the root layer";

    // The logo plays 0.5 s; the frame after its end starts the intro.
    float played = 0;
    while (view.isLogoPlaying() && played < 2) {
        frame(0.125f);
        played += 0.125f;
        if (view.isLogoPlaying()) {
            EXPECT_EQ(world().getVideoState(), 1);
        }
    }
    EXPECT_NEAR(played, 0.5f, 0.13f);
    frame(0.125f);
    EXPECT_EQ(world().getVideoState(), 2);
    auto const& calls = view.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "playIntro 0 1"), 1);
    EXPECT_TRUE(view.isIntroPlaying());

    for (int i = 0; i < 40 && view.isIntroPlaying(); ++i) frame(0.125f);
    frame(0.125f);
    EXPECT_EQ(world().getVideoState(), 3);
    EXPECT_EQ(guiState(), MainGUI::StateLogin);
    // A state is announced on the drain after its change.
    frame();
    EXPECT_EQ(announced.states, (std::vector<int>{1, 2}));

    // A tap through the promotional video outside it changes nothing, and
    // the same screen state is not announced again.
    world().stopPromo();
    world().gui()->setState(MainGUI::StateLogin);
    frame();
    EXPECT_EQ(world().getVideoState(), 3);
    EXPECT_EQ(announced.states.size(), 2u);
}

TEST_F(WorldLifecycle, TheLoginListFollowsThePlayRecordAndTheSessionLanguage) {
    world().initWithScene(scene); // preloads the locale atlas of "en"
    publish("");
    login("de");
    ASSERT_TRUE(Detail::getIsNeedPlayPromo("ab", 15)) << "the record was made with the world";

    world().onLoginButton();
    std::string const earth = "DataFilesLoader Образуется твердь";
    std::string const water = "DataFilesLoader Появляется вода";
    // The comparison runs after the two lists it compares.
    EXPECT_EQ(loginItems(), (Names{"GuiParticlesPreloader", "ConfigLoader", "SettingsLoader", earth,
                                   water, "CompareDataFilesLoader", "AmfLoader",
                                   "ForegroundFilesLoader", "LocaleAtlasPreloader de"}));

    // A second login, the promotional video still due: no particles, and the
    // German atlas is the one loaded.
    world().loadingFailed();
    EXPECT_EQ(world().getLoginLoadController(), nullptr);
    world().onLoginButton();
    EXPECT_EQ(loginItems(),
              (Names{"ConfigLoader", "SettingsLoader", earth, water, "CompareDataFilesLoader",
                     "AmfLoader", "ForegroundFilesLoader"}));

    // The server's "lang" names a file: only the fixed languages and the
    // configured ones pass, and only as plain codes.
    world().setConfig(object(
        {{"settings", object({{"langs", object({{"pt", "Português"}, {"../x", "out"}})}})}}));
    Detail::setIsNeedPlayPromo(false, "ab", 15);
    struct Row {
        char const* lang;
        char const* atlas; // the last item, when it is a locale atlas
    };
    for (Row const row :
         {Row{"../../../tmp/evil", nullptr}, Row{"../x", nullptr}, Row{"xx", nullptr},
          Row{"de", nullptr}, Row{"pt", "pt"}, Row{"ko", "ko"}}) {
        world().loadingFailed();
        login(row.lang);
        world().onLoginButton();
        Names const items = loginItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(std::count(items.begin(), items.end(), "ForegroundFilesLoader"), 0);
        std::string const expected =
            row.atlas ? std::string("LocaleAtlasPreloader ") + row.atlas : std::string("AmfLoader");
        EXPECT_EQ(items.back(), expected) << row.lang;
    }

    // A new GL context takes the particles with it: the next login preloads them.
    world().onGLContext();
    EXPECT_EQ(world().getLoginLoadController(), nullptr);
    login("ko");
    world().onLoginButton();
    ASSERT_FALSE(loginItems().empty());
    EXPECT_EQ(loginItems().front(), "GuiParticlesPreloader");
}

// The particle kit comes up with the first scene, on a device the drawing
// side makes at the main layer's size; a new GL context makes it again, and
// the world's end takes it down.
TEST_F(WorldLifecycle, TheParticleKitComesUpWithTheSceneAndAgainWithANewContext) {
    std::vector<std::pair<int, int>> made;
    world().setParticleDeviceMaker([&made](int width, int height) {
        made.emplace_back(width, height);
        return std::make_unique<particletest::RecordingDevice>();
    });
    engine::ParticleKit const& kit = engine::ParticleKit::shared();
    EXPECT_FALSE(world().areParticlesUp());

    world().initWithScene(scene);
    ASSERT_TRUE(world().areParticlesUp());
    engine::Size const size = scene->getContentSize();
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{
                        {static_cast<int>(size.width), static_cast<int>(size.height)}}));
    engine::particles::Device const* first = kit.getDevice();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kit.getSetup().atlasWidth(), 1024);
    EXPECT_EQ(kit.getSetup().axisKind, 4);
    world().initParticles();
    EXPECT_EQ(made.size(), 1u) << "a kit that is up is left as it is";

    world().onGLContext();
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(world().areParticlesUp());
    EXPECT_NE(kit.getDevice(), nullptr);

    world().destroyParticles();
    EXPECT_FALSE(world().areParticlesUp());
    EXPECT_EQ(kit.getDevice(), nullptr);
    world().destroyParticles();
    world().setParticleDeviceMaker(nullptr);
    world().initParticles();
    EXPECT_TRUE(world().areParticlesUp()) << "plain emitters without a device";
    EXPECT_EQ(kit.getDevice(), nullptr);
}

TEST_F(WorldLifecycle, ACachedPromoPlaysBeforeTheGameAndItsEndEntersIt) {
    serve("promo.mp4", "a video");
    ResourceManager& resources = ResourceManager::sharedInstance();
    resources.readFile("/promo.mp4?1", ResourcesNeedData(ResourcesNeedData::No{}));
    ASSERT_TRUE(
        frameUntil([&] { return resources.getIsFileExistInFileCache("/promo.mp4?1", true); }));
    publish("/promo.mp4?1");
    login("en");
    int const loadsBefore = Detail::getGameLoadCount();
    engine::GLView::shared().setVideoLength(-1); // plays until stopped

    world().onLoginButton();
    ASSERT_TRUE(frameUntil([] { return world().getVideoState() == 7; }));
    EXPECT_EQ(guiState(), MainGUI::StateLoading) << "the video screen";
    EXPECT_EQ(engine::GLView::shared().getIntroPath(),
              resources.getPathByFilenameAndVersion(URI("/promo.mp4?1")));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(world().getVideoState(), 7);
    EXPECT_EQ(world_test::countCommands(peer, "enter"), 0) << "the game waits for the video";
    EXPECT_TRUE(Detail::getIsNeedPlayPromo("ab", 15));

    // The frame after the tap ends the video (8, then 9) and starts the game (4).
    world().stopPromo();
    EXPECT_EQ(world().getVideoState(), 8);
    frame();
    EXPECT_EQ(world().getVideoState(), 4);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", 15)) << "[ab, 15] is false";
    EXPECT_EQ(guiState(), MainGUI::StateNormal);
    EXPECT_EQ(Detail::getGameLoadCount(), loadsBefore + 1);
    EXPECT_EQ(testjvm::calls("enterOnline"), 1);
    EXPECT_EQ(billingCalls("initStore"), 1);
    EXPECT_EQ(world().getConnectionKeeper()->getState(), ConnectionKeeper::Active);
    ASSERT_TRUE(frameUntil([&] { return world_test::countCommands(peer, "enter") > 0; }));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(world_test::countCommands(peer, "enter"), 1);
    EXPECT_EQ(world().getVideoState(), 5);
    EXPECT_EQ(world().getLoginLoadController(), nullptr);
}

TEST_F(WorldLifecycle, APromoWithoutAVideoEntersAtOnceAndKeepsTheRecord) {
    publish("");
    login("en");
    world().onLoginButton();
    ASSERT_TRUE(frameUntil([] { return world().getVideoState() == 5; }));
    EXPECT_EQ(guiState(), MainGUI::StateNormal);
    EXPECT_TRUE(Detail::getIsNeedPlayPromo("ab", 15)) << "nothing recorded";
}

TEST_F(WorldLifecycle, TheGameKeepsThePlayersKindAndResetForLoginReturnsToTheMenu) {
    publish("");
    login("en");
    EXPECT_EQ(MorvikPlatforms::getSupportId(), ".c-17") << "no shard list: no short name";
    world().user().setKind(2);
    UserVO* const before = &world().user();
    EXPECT_EQ(&world().user(), before) << "the same player until the game starts";
    world().startGame();
    EXPECT_NE(&world().user(), before);
    EXPECT_EQ(world().user().getKind(), 2);

    world().setConfig(object({{"settings", object({{"timezoneOffset", 10800},
                                                   {"langs", object({{"en", "English"}})}})}}));
    EXPECT_EQ(world().getTimeZoneOffset(), 10800);
    EXPECT_EQ(world().getConfigLangs().at("en"), "English");
    world().setConfig(object({{"settings", object({{"other", 1}})}}));
    EXPECT_EQ(world().getTimeZoneOffset(), 0) << "a config without an offset has none";
    EXPECT_EQ(world().getConfigLangs().at("en"), "English") << "missing langs leave them";
    world().setConfig(object({{"settings", object({{"timezoneOffset", -3600}})}}));
    world().setConfig(object({{"other", 1}}));
    EXPECT_EQ(world().getTimeZoneOffset(), 0) << "nor one without settings";

    auto const keeper = world().getConnectionKeeper();
    world().resetForLogin();
    EXPECT_TRUE(world().getConfig().isUndef());
    EXPECT_EQ(world().getTimeZoneOffset(), 0);
    EXPECT_TRUE(world().getConfigLangs().empty());
    EXPECT_NE(world().getConnectionKeeper(), keeper) << "a new keeper";
    EXPECT_EQ(world().getConnectionKeeper()->getState(), ConnectionKeeper::Idle);
    EXPECT_EQ(MorvikServer::shared()->getSession(), nullptr);
    EXPECT_EQ(world().getVideoState(), 3);
    EXPECT_EQ(guiState(), MainGUI::StateLogin);
    EXPECT_EQ(world().user().getKind(), 0) << "the player went with the reset";
    EXPECT_EQ(engine::GLView::shared().calls().back(), "playIntro 1 1");
}

// A return to the login screen in the middle of a fight ends it for the
// next player: his commands pass and his screens see no battle; the web
// view forgets the old player's pages.
TEST_F(WorldLifecycle, AResetMidFightLeavesNoFightForTheNextSignIn) {
    Morvik::Fight::installBagBattles();
    publish("");
    login("en");
    world().startGame();
    FightModel::shared()->setStarted(true);
    ASSERT_TRUE(FightModel::shared()->inFight());
    EXPECT_EQ(MorvikServer::shared()->sendAmf(object({{"cmd", "teleport"}}), true), -1);
    ASSERT_FALSE(world().gui()->getShownAlerts().empty());
    EXPECT_EQ(world().gui()->getShownAlerts().back().text,
              "Невозможно выполнить данное действие, находясь в бою");

    int const cleared = testjvm::calls("clearCacheWebView");
    world().resetForLogin();
    EXPECT_EQ(testjvm::calls("clearCacheWebView"), cleared + 1);
    login("en");
    world().startGame();
    EXPECT_FALSE(FightModel::shared()->inFight());
    EXPECT_GT(MorvikServer::shared()->sendAmf(object({{"cmd", "teleport"}}), true), 0);

    // The application's end (onDestroy) clears the battle as a reset does.
    FightModel::shared()->setStarted(true);
    world().onDestroy();
    EXPECT_FALSE(FightModel::shared()->inFight());
    Bag::setBattles(nullptr);
}

TEST_F(WorldLifecycle, TheAnimationSideStepsEachFrameAndForgetsItsPacksOnReset) {
    auto const animation = std::make_shared<RecordingAnimation>();
    world().setAnimationPort(animation);
    world().debugInfoUpdate(0.5f);
    world().reset();
    world().setAnimationPort(nullptr);
    world().debugInfoUpdate(0.5f);
    world().reset();
    EXPECT_EQ(animation->calls,
              (Names{"movies " + std::to_string(0.5f), "skeletons", "reset movies"}));
    // The application's end (onDestroy) drops them too.
    animation->calls.clear();
    world().setAnimationPort(animation);
    world().onDestroy();
    world().setAnimationPort(nullptr);
    EXPECT_EQ(animation->calls, (Names{"skeletons", "reset movies"}));
}

TEST_F(WorldLifecycle, TheIntroVideosAreListedForTheNextStartInIdOrder) {
    world().setIntroVideos(AmfLongMap<IntroVideo>(
        object({{"7", object({{"title", "b"}, {"video", "/video/b.mp4?2"}})},
                {"3", object({{"title", "a"}, {"video", "/video/a.mp4?1"}})}})));
    ASSERT_NE(world().getIntroVideoById(3), nullptr);
    templates_test::drainBackgroundWorker(); // the list is written off the GL thread
    core::Amf saved;
    ASSERT_TRUE(saved.load(writable() + "settings/intro_videos.amf"));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(static_cast<std::string>(saved[0]), "/video/a.mp4?1");
    EXPECT_EQ(static_cast<std::string>(saved[1]), "/video/b.mp4?2");
}

// The widgets' particle requests play on the effects layer the animation
// side made for the first login menu, above the interface, and a stop takes
// the effect off it again.
TEST_F(WorldLifecycle, AParticleRequestPlaysOnTheEffectsLayerAndAStopRemovesIt) {
    struct Effects : AnimationPort {
        std::shared_ptr<EffectsLayer> makeEffectsLayer() override {
            return ParticlesEffects::particlesEffects();
        }
    };
    world().setAnimationPort(std::make_shared<Effects>());
    // The effects play the emitters the drawing side's device makes.
    world().setParticleDeviceMaker([](int width, int height) {
        return std::make_unique<ParticleRenderDevice>(width, height);
    });
    world().initWithScene(scene);
    std::string const file = "sparks life=1\n";
    engine::ParticleKit::shared().loadEmittersFromMemory(
        engine::Data(std::vector<char>(file.begin(), file.end())));
    EXPECT_EQ(world().getParticlesEffects(), nullptr) << "made with the login menu";
    ASSERT_TRUE(frameUntil([] { return world().getStartupLoadController() == nullptr; }));
    auto const layer = world().getParticlesEffects();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_EQ(layer->getZOrder(), 1) << "above the interface";

    auto const& model = Model::sharedInstance();
    model->dispatchEvent(EvtVideo, {{"state", std::string("play")},
                                    {"name", std::string("sparks")},
                                    {"loop", true},
                                    {"x", 10},
                                    {"y", 20},
                                    {"scale", 2.0f}});
    model->dispatchEvent(
        EvtVideo, {{"state", std::string("play")}, {"name", std::string("missing")}, {"x", 1}});
    ASSERT_EQ(layer->getChildren().size(), 1u) << "an unloaded effect shows nothing";
    auto const effect = std::dynamic_pointer_cast<MagicEmitter>(layer->getChildren().front());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getName(), "sparks");
    EXPECT_EQ(effect->getPosition().x, 10);
    EXPECT_EQ(effect->getPosition().y, 20);
    EXPECT_EQ(effect->getScale(), 2.0f);
    EXPECT_TRUE(effect->isLoop());

    model->dispatchEvent(EvtVideo,
                         {{"state", std::string("stop")}, {"name", std::string("sparks")}});
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(effect->getParent(), nullptr);
    world().setAnimationPort(nullptr);
    world().setParticleDeviceMaker(nullptr);
}

TEST_F(WorldLifecycle, EventsReadTheirPayloadWithDefaults) {
    // A particle request with keys missing or of another type never throws
    // inside the frame's drain.
    for (EventData const& data :
         {EventData{{"state", std::string("play")}}, EventData{},
          EventData{{"state", std::string("play")}, {"x", 1.5}, {"scale", 2}},
          EventData{{"state", std::string("stop")}, {"name", std::string("fx")}}})
        EXPECT_NO_THROW(Model::sharedInstance()->dispatchEvent(EvtVideo, data));

    struct Codes : EventListener {
        Codes() {
            for (Evt evt : {EvtNewLogin, EvtGameEnter})
                Model::sharedInstance()->addEventListener(evt, this);
        }
        void onEvent(Evt evt, EventDispatcher*, EventData const&) override { got.push_back(evt); }
        std::vector<Evt> got;
    } codes;
    Model::sharedInstance()->scheduleEvent(EvtServerEvent, {{"evt", 5}});
    Model::sharedInstance()->scheduleEvent(EvtServerEvent, {});
    frame();
    EXPECT_TRUE(codes.got.empty());

    // The login notices for the keeper, queued behind the server events.
    std::shared_ptr<BaseEvent> const elsewhere =
        EventFactory::construct(object({{"evt", "newLogin"}}));
    std::shared_ptr<BaseEvent> const entered =
        EventFactory::constructReply("enter", object({{"status", true}}));
    ASSERT_TRUE(elsewhere && entered);
    Model::sharedInstance()->scheduleEvent(EvtServerEvent, {{"evt", elsewhere}});
    Model::sharedInstance()->scheduleEvent(EvtServerEvent, {{"evt", entered}});
    frame();
    frame();
    EXPECT_EQ(codes.got, (std::vector<Evt>{EvtNewLogin, EvtGameEnter}));
}

} // namespace
