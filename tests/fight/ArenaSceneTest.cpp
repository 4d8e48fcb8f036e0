// The arena of a fight's location: its package read from the resource cache,
// its layers on the camera, the objects behind and in front of the pairs on
// their floor lines, the sign and its delayed sound, the slide and the drag.
#include "fight/scene/Arena.h"

#include "animation/AnimationTestSupport.h"
#include "app/audio/MusicPlayer.h"
#include "app/thread/Dispatcher.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/CommandsQueue.h"
#include "fight/commands/LoadArenaCmd.h"
#include "platform/engine/SoundEngine.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/io/ResourceManager.h"
#include "support/AmfValues.h"
#include "support/HeardEvents.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"
#include "templates/AreaTemplates.h"
#include "templates/TemplateValues.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace testing_support;

namespace {

// Used both as the path in area 7's template and, below package/assets/, as the place where the
// tests write the tar, so the two can't drift apart.
constexpr char kTar[] = "static/data/arena/arena_7.tar";

// Wraps the test atlas in the ccz container the package's .pvr.ccz entry needs, and returns it as
// a string because tarOf takes its entries' contents that way.
std::string cczAtlas() {
    auto const pvr = animtest::atlasPvr(40, 160, 90);
    gltest::Bytes const bytes(pvr->bytes(), pvr->bytes() + pvr->size());
    auto const ccz = gltest::cczOf(bytes);
    return std::string(ccz.begin(), ccz.end());
}

// A layer of the layout: y down from the top of an arena 374 high.
std::string layer(char const* file, char const* type, float arenaY) {
    // The flip is done here so that tests can speak in heights above the arena's bottom: 100 is
    // written as y 274, and -10, below the bottom edge, as 384.
    return std::string("<Layer file=\"") + file + "\" type=\"" + type + "\" x=\"10\" y=\"" +
           std::to_string(374 - arenaY) + "\" anchorX=\"0\" anchorY=\"0\"/>";
}

// Each test gets a temporary package and writable directory, one arena package for area 7 and an
// arena that holds two empty pair nodes. Loading is asynchronous, so a test calls loadArena and
// then runs frameUntil until the ready event arrives. The paths, the effects volume and the shared
// singletons outlive a test, which is why TearDown puts them back.
class ArenaSceneTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        auto& files = engine::FileUtils::shared();
        savedPackage_ = files.getPackagePath();
        savedWritable_ = files.getWritablePath();
        std::filesystem::create_directories(root_.path() / "writable");
        files.setPackagePath((root_.path() / "package").string());
        files.setWritablePath((root_.path() / "writable").string());
        // Comes after the paths are switched, so that the resource manager starts over with the
        // temporary directories; TearDown repeats it after switching them back.
        ResourceManager::sharedInstance().restoreFirstState();
        // The heights choose each layer's fate against the pairs' lines at 0 and 80: -10 is in
        // front of both, 40 lies between them, 100 is behind both. The file missing.png is left
        // out of the frame list below on purpose.
        std::string const xml =
            "<Arena>" + layer("floor.png", "floor", 0) + layer("sky.png", "sky", 300) +
            layer("near.png", "objects", -10) + layer("between.png", "objects", 40) +
            layer("far.png", "objects", 100) + layer("missing.png", "objects", 100) + "</Arena>";
        root_.write(std::string("package/assets/") + kTar,
                    tarOf({{"arena.c4bpp.pvr.ccz", cczAtlas()},
                           {"arena.c4bpp.pvr.plist",
                            animtest::frameList(
                                {"floor.png", "sky.png", "near.png", "between.png", "far.png"})},
                           {"arena.xml", xml}}));
        AmfLongMap<Area> areas;
        areas.emplace(7, Area(object({{"id", 7}, {"arenaAndroid", kTar}})));
        // Area 8 names a path that climbs out of the cache directory; the test of broken packages
        // switches to it.
        areas.emplace(8, Area(object({{"id", 8}, {"arenaAndroid", "../outside.tar"}})));
        World::sharedInstance().setAreas(std::move(areas));
        FightModel::shared()->setAreaId(7);
    }
    void TearDown() override {
        // The arena goes first, while the sprite frames, the models and the sound engine it works
        // with are still in place.
        arena.reset();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        Model::sharedInstance()->clear();
        FightModel::resetSharedInstance();
        templates_test::resetWorldTables();
        MusicPlayer::sharedInstance().setEffectsVolume(effectsVolume_);
        engine::SoundEngine::shared().reset();
        auto& files = engine::FileUtils::shared();
        files.setPackagePath(savedPackage_);
        files.setWritablePath(savedWritable_);
        ResourceManager::sharedInstance().restoreFirstState();
        GLTest::TearDown();
    }

    // Stands in for the game loop: each turn runs the dispatcher, the resource manager and the
    // model, then sleeps a millisecond to give other threads time. It gives up after 20 seconds,
    // so a load that never ends fails the test instead of hanging it.
    template <typename Condition> bool frameUntil(Condition done) {
        auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Morvik::Thread::Dispatcher::getInstance().update();
            ResourceManager::sharedInstance().update(0);
            Model::sharedInstance()->update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met in the very last turn still counts.
        return done();
    }

    std::shared_ptr<engine::Node> nearPair = engine::Node::create();
    std::shared_ptr<engine::Node> distantPair = engine::Node::create();
    // Has to be declared after the two pairs: members are initialised in declaration order, and
    // createArena takes both nodes.
    std::shared_ptr<Arena> arena = Arena::createArena(nearPair, distantPair);
    // Read while the fixture is constructed, before a test body can change the volume, so TearDown
    // has the former value.
    float effectsVolume_ = MusicPlayer::sharedInstance().getEffectsVolume();
    TempDir root_;
    std::string savedPackage_;
    std::string savedWritable_;
};

TEST_F(ArenaSceneTest, ThePackageStandsTheObjectsBehindAndInFrontOfThePairs) {
    HeardEvents heard({EvtArenaReady});
    arena->loadArena(false);
    ASSERT_TRUE(frameUntil([&] { return !heard.codes.empty(); }));
    EXPECT_EQ(arena->getAreaId(), 7);
    ASSERT_EQ(heard.codes.size(), 1u);
    EXPECT_FALSE(boost::any_cast<bool>(heard.payloads[0].at("changeInFight")));

    auto const& objects = arena->getObjects();
    // Six layers are in the layout and one has no frame, which leaves five. The object at 40 is
    // among them: it is loaded even though it is not shown.
    ASSERT_EQ(objects.size(), 5u) << "the unknown frame is skipped";
    auto const& children = arena->getPlayersNode()->getChildren();
    // Floor, far object, distant pair, near pair and near object make five. The sky is not among
    // them, as it goes to the layers node.
    ASSERT_EQ(children.size(), 5u) << "the object at 40 is not shown";
    auto const spriteOf = [&](char const* file) {
        for (auto const& object : objects)
            if (object->file == file) return object->sprite;
        return std::shared_ptr<engine::Node>();
    };
    // Children are drawn in order, so this is the depth order from back to front; swapping two
    // entries would draw a pair over something that stands in front of it.
    EXPECT_EQ(children[0], spriteOf("floor.png"));
    EXPECT_EQ(children[1], spriteOf("far.png"));
    EXPECT_EQ(children[2], distantPair);
    EXPECT_EQ(children[3], nearPair);
    EXPECT_EQ(children[4], spriteOf("near.png"));
    EXPECT_FLOAT_EQ(distantPair->getPosition().x, 530);
    EXPECT_FLOAT_EQ(distantPair->getPosition().y, 80);
    EXPECT_FLOAT_EQ(nearPair->getPosition().y, 0);
    EXPECT_FLOAT_EQ(spriteOf("far.png")->getPosition().y, 100);
    ASSERT_EQ(arena->getLayersNode()->getChildren().size(), 1u);
    EXPECT_EQ(arena->getLayersNode()->getChildren()[0], spriteOf("sky.png"));

    // The camera moves what it was given.
    arena->moveCameraTo(400);
    // The request for 400 is held to the limit of 180, and the sky moves against it by 180 / 36 =
    // 5.
    EXPECT_FLOAT_EQ(arena->getCamera().getOffset(), 180);
    EXPECT_FLOAT_EQ(spriteOf("sky.png")->getPosition().x, -5);

    // A reload during the fight keeps the atlas it brings and says so.
    heard.codes.clear();
    // Both lists are emptied, since the wait below ends on the first code and the check after it
    // reads payload 0.
    heard.payloads.clear();
    arena->loadArena(true);
    ASSERT_TRUE(frameUntil([&] { return !heard.codes.empty(); }));
    EXPECT_TRUE(boost::any_cast<bool>(heard.payloads[0].at("changeInFight")));
    // Still five: the reload replaces the children of the first load and does not add to them.
    EXPECT_EQ(arena->getPlayersNode()->getChildren().size(), 5u);
    EXPECT_NE(engine::SpriteFrameCache::shared().spriteFrameByName("floor.png"), nullptr);

    // Unloading takes the pairs out of the players node too, and drops the atlas frames that the
    // reload had kept.
    arena->unloadArena();
    EXPECT_TRUE(arena->getPlayersNode()->getChildren().empty());
    EXPECT_EQ(arena->getAreaId(), 0);
    EXPECT_EQ(engine::SpriteFrameCache::shared().spriteFrameByName("floor.png"), nullptr);
}

TEST_F(ArenaSceneTest, BrokenPackagesAndUnsafePathsStillEndInAnEmptyArena) {
    struct Case {
        char const* name;
        std::string tar;
    };
    // The width of 800 is a marker: the case without an atlas carries this valid layout, yet the
    // arena must keep its width of 1060, which shows that the layout is not applied without its
    // atlas.
    std::string const xml = "<Arena width=\"800\">" + layer("floor.png", "floor", 0) + "</Arena>";
    std::string const list = animtest::frameList({"floor.png"});
    for (Case const& c :
         {Case{"no atlas", tarOf({{"arena.c4bpp.pvr.plist", list}, {"arena.xml", xml}})},
          Case{"no layout",
               tarOf({{"arena.c4bpp.pvr.ccz", cczAtlas()}, {"arena.c4bpp.pvr.plist", list}})},
          Case{"no Arena root", tarOf({{"arena.c4bpp.pvr.ccz", cczAtlas()},
                                       {"arena.c4bpp.pvr.plist", list},
                                       {"arena.xml", "<Other/>"}})},
          Case{"no tar", "not a tar"}}) {
        root_.write(std::string("package/assets/") + kTar, c.tar);
        // Needed after each rewrite of the tar at the same path, so that a case does not work with
        // what the previous one left in the resource manager.
        ResourceManager::sharedInstance().restoreFirstState();
        HeardEvents heard({EvtArenaReady});
        arena->loadArena(false);
        ASSERT_TRUE(frameUntil([&] { return !heard.codes.empty(); })) << c.name;
        EXPECT_EQ(arena->getPlayersNode()->getChildren().size(), 2u) << c.name << ": the pairs";
        EXPECT_FLOAT_EQ(arena->getContentSize().width, 1060) << c.name;
        arena->unloadArena();
    }

    // Listens on the arena itself, so the count can be checked right after loadArena, with no
    // frame run in between.
    struct Ready : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        int count = 0;
    } ready;
    arena->addEventListener(EvtArenaReady, &ready);
    FightModel::shared()->setAreaId(8);
    arena->loadArena(false);
    EXPECT_EQ(ready.count, 1) << "a path out of the cache is not read: ready at once";
}

TEST_F(ArenaSceneTest, TheLoadingStepHoldsTheNearPairsQueueUntilTheArenaIsReady) {
    struct Ends : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        int count = 0;
    } ends;
    // Set before the command is created, because a command created outside a running fight is not
    // a step of it.
    FightModel::shared()->setStarted(true);
    auto const load = LoadArenaCmd::create(arena, false);
    load->addEventListener(EvtCmdResulted, &ends);
    load->start();
    // The end must come from the ready event in a later frame; a result inside start() would
    // release the queue with the arena still empty.
    EXPECT_EQ(ends.count, 0) << "the package is being read";
    ASSERT_TRUE(frameUntil([&] { return ends.count > 0; }));
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(arena->getObjects().size(), 5u);

    auto const orphan = LoadArenaCmd::create(nullptr, false);
    orphan->addEventListener(EvtCmdResulted, &ends);
    orphan->start();
    // The same listener counts both commands, so 2 means one end for each. Without an arena the
    // end comes inside start(), and the queue is not left waiting.
    EXPECT_EQ(ends.count, 2) << "no arena: ends at once";
}

// A step of the running fight: outside one it is neither queued nor
// started, so no arena is asked to load.
TEST_F(ArenaSceneTest, TheLoadingStepIsAStepOfTheRunningFight) {
    // With the fight running, the step has a name and waits in both the fight's queue and the near
    // pair's. Outside a fight the name is empty and only the fight's queue is left.
    struct Case {
        bool started;
        char const* name;
        CommandsQueue::Names queues;
        bool loads;
    } const cases[] = {
        {true, "loadArena", {"fight", "fpair1"}, true},
        {false, "", {"fight"}, false},
    };
    CommandsManager& manager = *CommandsManager::shared();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.started);
        FightModel::shared()->setStarted(c.started);
        HeardEvents heard({EvtArenaReady});
        // Created after setStarted, since the name and the queues checked next depend on whether
        // the fight was running at that moment.
        auto const load = LoadArenaCmd::create(arena, false);
        EXPECT_EQ(load->getName(), c.name);
        EXPECT_EQ(load->getQueues(), c.queues);
        manager.addAsyncCmd(load, {});
        EXPECT_EQ(load->getStarted(), c.loads);
        if (c.loads) {
            ASSERT_TRUE(frameUntil([&] { return load->getResulted(); }));
            EXPECT_EQ(heard.codes.size(), 1u);
        } else {
            EXPECT_TRUE(load->getResulted()) << "dropped, never started";
            // Gives Model a turn to deliver a ready event if one had been queued; without it the
            // empty list would prove nothing.
            Model::sharedInstance()->update(0);
            EXPECT_TRUE(heard.codes.empty());
        }
        // Both the manager and the arena are emptied, so the second case cannot see the first
        // one's command or objects.
        manager.clear();
        arena->unloadArena();
    }
}

TEST_F(ArenaSceneTest, TheSignSoundPlaysWhenItsDelayRunsOutExactly) {
    MusicPlayer::sharedInstance().setEffectsVolume(1);
    auto& sound = engine::SoundEngine::shared();
    sound.reset();
    arena->playSign("fight_2150ms", 2, 0.1f, "morvik_level_up");
    EXPECT_TRUE(sound.playedEffects().empty());
    // The update is exactly as long as the delay, which pins the boundary: a delay that reaches
    // zero has run out and does not wait for another frame.
    arena->clientUpdate(0.1f);
    ASSERT_EQ(sound.playedEffects().size(), 1u);
    arena->clientUpdate(0.1f);
    EXPECT_EQ(sound.playedEffects().size(), 1u) << "once";
    arena->playSign("fight_2150ms", 2, 0, "morvik_level_up");
    EXPECT_EQ(sound.playedEffects().size(), 2u) << "no delay: at once";
}

TEST_F(ArenaSceneTest, TheSlideSettlesAndTheDragIsHeldWithinItsLimits) {
    arena->moveArenaTo(100);
    // 200 frames of 1/30 second are about 6.7 seconds. The exact comparison after them asks the
    // slide to arrive at 100 and stop, not merely to come close.
    for (int i = 0; i < 200; ++i) arena->clientUpdate(1.0f / 30);
    EXPECT_FLOAT_EQ(arena->getPosition().x, 100);

    // The window is made as large as the arena view, 1060 by 374, so that touch coordinates need
    // no scaling.
    director.getOpenGLView()->setFrameSize(1060, 374);
    arena->ccTouchesBegan({std::make_shared<engine::Touch>(1, engine::Point{100, 50})});
    arena->moveCameraTo(50);
    EXPECT_FLOAT_EQ(arena->getCamera().getOffset(), 0) << "a finger holds the camera";
    // The finger has gone from 100 to 400, a drag of 300, which is held to the same limit of 180
    // as moveCameraTo.
    arena->ccTouchesMoved({std::make_shared<engine::Touch>(1, engine::Point{400, 50})});
    EXPECT_FLOAT_EQ(arena->getCamera().getOffset(), 180);
    arena->ccTouchesEnded({});
    // Letting go returns the camera to the middle within the call, with no clientUpdate needed,
    // and even an empty touch list ends the drag.
    EXPECT_FLOAT_EQ(arena->getCamera().getOffset(), 0);
}

} // namespace
