// The fight screen root: a fight's road against the game peer (the arena
// from its package, one "fightReady", the fight state, the arena frame's
// scale, the start sound and the music after it), the low-health overlay,
// where the camera and the arena stand, and the area's own fight music.
#include "fight/FightScreensTestSupport.h"

#include "amf/Strap.h"
#include "animation/AnimationTestSupport.h"
#include "app/audio/AudioServices.h"
#include "app/audio/MusicPlayer.h"
#include "app/text/Base64.h"
#include "battle/BattleEvents.h"
#include "battle/commands/FightRequests.h"
#include "fight/commands/FightLifecycleCmds.h"
#include "fight/gui/GUIFightTeam.h"
#include "fight/gui/GUIFightWidgets.h"
#include "fight/scene/Arena.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/main/MainGUI.h"
#include "messages/records/SkillRecords.h"
#include "support/TarWriter.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/UserVO.h"
#include "world/WorldAudioServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using namespace fightgui_test;
using core::Amf;

// Runs the fight screen root inside a main GUI, driven by model events and by time steps given by
// hand. The fixture writes a small arena package to disk, points area 7 at it and swaps the music
// player's services for a log, so that sounds can be checked by title. A test either goes through
// the loading and loaded events and waits for the package, or calls the load-complete handler
// directly to skip loading. World, the player's settings and the music player are shared, so
// TearDown has to put them back.
constexpr char kTar[] = "static/data/arena/arena_7.tar";

// Every title is its own file; the files asked for are kept in order, but
// the game's "enter" sound, which comes whenever the session is entered.
struct SoundLog : AudioServices {
    std::string getLocalPathToFileInCache(std::string const&) override { return ""; }
    void readFile(std::string const& url) override {
        if (url != "enter") reads.push_back(url);
    }
    std::optional<std::string> getFightSoundFile(std::string const& title) override {
        return title;
    }
    std::vector<std::string> reads;
};

// Packs a value the way the player's custom data is loaded: Amf bytes, then Base64 text. The
// buffer is sized from the strap before the bytes are copied out, and an empty strap is not copied
// at all.
std::string customEntry(Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    if (!bytes.empty()) strap.output(bytes.data());
    return Base64::encode(bytes);
}

class FightScreenRootTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        auto const pvr = animtest::atlasPvr(40, 160, 90);
        gltest::Bytes const ccz =
            gltest::cczOf(gltest::Bytes(pvr->bytes(), pvr->bytes() + pvr->size()));
        // The layer's file is the name of a frame in the atlas list packed beside it, so
        // "floor.png" must be spelled the same in both.
        std::string const xml = "<Arena><Layer file=\"floor.png\" type=\"floor\" x=\"0\" y=\"300\" "
                                "anchorX=\"0\" anchorY=\"0\"/></Arena>";
        auto const path =
            std::filesystem::path(engine::FileUtils::shared().getPackagePath()) / "assets" / kTar;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the package is
        // complete on disk before anything loads it.
        std::ofstream(path, std::ios::binary) << testing_support::tarOf(
            {{"arena.c4bpp.pvr.ccz", std::string(ccz.begin(), ccz.end())},
             {"arena.c4bpp.pvr.plist", animtest::frameList({"floor.png"})},
             {"arena.xml", xml}});
        area(object({{"id", 7}, {"arenaAndroid", kTar}}));
        World::sharedInstance().setFightSettings(
            FightSettings(object({{"percentLowHpAlert", 30}})));
        model().setAreaId(7);
        model().setStarted(true);
        MusicPlayer& player = MusicPlayer::sharedInstance();
        // The player is shared by other tests, so its volumes are kept here for TearDown before
        // both are set to 1.
        effectsVolume_ = player.getEffectsVolume();
        musicVolume_ = player.getMusicVolume();
        player.setServices(sounds);
        player.setEffectsVolume(1);
        player.setMusicVolume(1);

        gui = MainGUI::create();
        gui->setWidthAndHeight(1600, 900);
        scene->addChild(gui);
        MainGUI::install(gui);
        root = GUIFightWidgets::fightWidgets();
        gui->addWidget(root, -1);
    }
    void TearDown() override {
        if (root) {
            // The fight is stopped while the root still hangs in the GUI and the logging services
            // are still installed.
            root->stopFight();
            gui->removeWidget(root);
            root.reset();
        }
        if (gui) {
            World::sharedInstance().setGui(nullptr, nullptr);
            scene->removeChild(gui);
            MainGUI::install(nullptr);
            gui.reset();
        }
        // Loads the settings again without showLowHpAlert, so that a test's choice does not stay
        // with the shared user.
        World::sharedInstance().user().loadCustomData(
            "globalSettings", customEntry(object({{"soundEnabled", true}})));
        MusicPlayer& player = MusicPlayer::sharedInstance();
        player.setEffectsVolume(effectsVolume_);
        player.setMusicVolume(musicVolume_);
        player.setServices(std::make_shared<Detail::WorldAudioServices>());
        Model::sharedInstance()->clear();
        FightScreensTest::TearDown();
    }

    // Replaces the whole area table with one record under key 7, the id the fixture gives the
    // model; a second call therefore swaps the area's settings.
    static void area(Amf const& record) {
        AmfLongMap<Area> areas;
        areas.emplace(7, Area(record));
        World::sharedInstance().setAreas(std::move(areas));
    }
    std::shared_ptr<FightUserVO> self(int hp, int maxHp) {
        // The local variable already hides the base class helper of the same name inside its own
        // initializer, so the helper is reached through this.
        auto const fighter =
            this->fighter(object({{"id", 5}, {"team", 1}, {"hp", hp}, {"maxHp", maxHp}}));
        controlled(fighter);
        return fighter;
    }
    // The entry is written whole, which is why soundEnabled is repeated beside the flag under
    // test.
    static void showLowHpAlert(bool on) {
        World::sharedInstance().user().loadCustomData(
            "globalSettings",
            customEntry(object({{"soundEnabled", true}, {"showLowHpAlert", on}})));
    }
    // Advances the root by exact thirtieths of a second, so that waits can be counted in steps: 30
    // steps are one second.
    void steps(int count) {
        for (int i = 0; i < count; ++i) root->clientUpdate(1.0f / 30);
    }
    // The fight state's two events, then frames until the arena is shown.
    bool startView() {
        model().dispatchEvent(EvtFightStateLoading, {});
        model().dispatchEvent(EvtFightStateLoaded, {});
        return network_test::runUntil([&] { return root->isArenaLoaded(); });
    }

    std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<GUIFightWidgets> root;
    float effectsVolume_ = 0;
    float musicVolume_ = 0;
};

TEST_F(FightScreenRootTest, AFightViewLoadsTheArenaSendsOneReadyAndStartsTheMusicLater) {
    enterGame();
    self(100, 100);
    // Evt 73 before any stop starts nothing.
    model().dispatchEvent(EvtFightStateLoaded, {});
    // A fresh root does not count as stopped, and a loaded event is only acted on after a stop.
    // The loading event sent first by startView brings that stop about.
    EXPECT_FALSE(root->isFightStopped());
    EXPECT_EQ(gui->getState(), MainGUI::StateNone);

    // Measured before the arena loads, because loading fits the frame with these widths and then
    // gives the panels new ones.
    int const teams = root->getMyTeam()->getWidth() + root->getOppTeam()->getWidth();
    ASSERT_TRUE(startView());
    ASSERT_TRUE(awaitSent("fightReady", 1));
    // A second Evt 73 without a stop between sends nothing more.
    model().dispatchEvent(EvtFightStateLoaded, {});
    // Leaves time for a wrongly repeated command to reach the peer before the count is checked.
    network_test::runFor(std::chrono::milliseconds(200));
    EXPECT_EQ(sent("fightReady").size(), 1u);
    EXPECT_EQ(gui->getState(), MainGUI::StateFight);

    float const arenaH = root->getArena()->getContentSize().height;
    ASSERT_GT(arenaH, 0);
    float const wa = 168.0f + root->getClientWidth() - teams;
    float const ha = 900.0f - MorvikPlatforms::getFightChatHeight() - 100;
    // The arena is 740 wide, and the smaller of the two ratios wins, so it fits in width and in
    // height. The frame's width is cut to a whole number, while the node keeps the exact scale.
    float const scale = std::min(wa / 740, ha / arenaH);
    EXPECT_EQ(root->getArenaFrame()->getWidth(), int(scale * 740));
    EXPECT_FLOAT_EQ(root->getArenaNode()->getScaleX(), scale);
    // The team panels share what the frame leaves.
    EXPECT_EQ(root->getMyTeam()->getWidth(), (root->getClientWidth() - int(scale * 740)) / 2);

    EXPECT_EQ(sounds->reads, std::vector<std::string>{"start_fight"});
    // The music is due after 5 s. 149 steps stay just short of it and 151 make 5.03 s; the step at
    // 5 s itself is not checked, since float rounding could tip it either way.
    steps(149); // 4.97 s
    EXPECT_EQ(sounds->reads.size(), 1u);
    steps(2);
    EXPECT_EQ(sounds->reads, (std::vector<std::string>{"start_fight", "battle_bg"}));
    // Once the music has started, the timer is set anew to 120.
    EXPECT_FLOAT_EQ(root->getMusicDelay(), 120);

    // The fight finishes: the music timer stops and the next view may start.
    model().dispatchEvent(EvtFightFinishShown, {});
    EXPECT_TRUE(root->isFightStopped());
    EXPECT_FLOAT_EQ(root->getMusicDelay(), 0);
}

TEST_F(FightScreenRootTest, TheLowHealthOverlayShowsBelowTheThresholdOnly) {
    struct Case {
        char const* name;
        bool setting;
        int hp, maxHp;
        bool dead;
        bool shown;
    };
    for (Case c :
         {Case{"below", true, 29, 100, false, true},
          Case{"at the threshold", true, 30, 100, false, false},
          Case{"large hp, no overflow", true, 2000000000, 2100000000, false, false},
          Case{"large hp, low", true, 600000000, 2100000000, false, true},
          Case{"dead", true, 1, 100, true, false}, Case{"setting off", false, 1, 100, false, false},
          Case{"no max hp", true, 0, 0, false, false}}) {
        SCOPED_TRACE(c.name);
        showLowHpAlert(c.setting);
        auto const fighter = self(c.hp, c.maxHp);
        fighter->setDead(c.dead ? 1 : 0);
        steps(1);
        EXPECT_EQ(root->getLowHpAlert()->getIsVisible(), c.shown);
        // Ends the case, so that no blink time from it is left over for the count of 21 steps
        // below.
        root->stopFight();
    }
    // Blinking: |sin 2t| × 255.
    showLowHpAlert(true);
    self(10, 100);
    steps(21); // the frame that shows it counts too
    // 21 steps are 0.7 s, so the expected opacity is |sin 1.4| × 255, about 251.
    float const t = 21.0f / 30;
    EXPECT_NEAR(root->getLowHpAlert()->getOpacity(), int(std::fabs(std::sin(2 * t)) * 255), 1);
}

TEST_F(FightScreenRootTest, CameraAndArenaFollowThePairs) {
    self(100, 100);
    // The change of opponents sets only the targets; the camera itself moves when sliding is
    // called.
    model().dispatchEvent(EvtFightObsChanged, {});
    EXPECT_FLOAT_EQ(root->getArenaTargetX(), 100);
    EXPECT_FLOAT_EQ(root->getCameraTargetX(), -180);

    // From afar each step leaves 0.9 of the way, less the small dt step.
    root->sliding(1.0f / 30);
    // One step from 0 gives 0.1 × -180 = -18 and a further -0.003 from the dt part, so -18.003.
    float const expected = 0.1f * -180 + 0.9f * (0 - 0.1f / 30);
    EXPECT_FLOAT_EQ(root->getCameraX(), expected);
    // Shrinking the distance of 180 by 0.9 a step brings it under 0.05 within 78 steps, so 200 are
    // ample for the snap.
    for (int i = 0; i < 200; ++i) root->sliding(1.0f / 30);
    EXPECT_FLOAT_EQ(root->getCameraX(), -180); // snapped within 0.05

    root->stopFight();
    EXPECT_FLOAT_EQ(root->getCameraX(), 0);
    EXPECT_FLOAT_EQ(root->getArenaTargetX(), 0);
}

TEST_F(FightScreenRootTest, AnArenaWithoutHeightIsFittedByWidth) {
    int const teams = root->getMyTeam()->getWidth() + root->getOppTeam()->getWidth();
    // The handler runs without a package having been loaded, so the arena has no height to divide
    // by and the width alone must give a finite scale.
    root->onArenaLoadComplete({{"changeInFight", true}});
    float const scale = (168.0f + root->getClientWidth() - teams) / 740;
    EXPECT_TRUE(std::isfinite(root->getArenaNode()->getScaleX()));
    EXPECT_EQ(root->getArenaFrame()->getWidth(), int(scale * 740));
    // A change within the fight neither switches the state nor plays.
    EXPECT_EQ(gui->getState(), MainGUI::StateNone);
    EXPECT_TRUE(sounds->reads.empty());
}

TEST_F(FightScreenRootTest, TheAreaMusicPlaysOnlyFromASafePath) {
    // A relative path is played as it stands. One that climbs with ".." or starts with "/", like
    // an empty one, gives way to "battle_bg".
    for (auto const& [music, played] : std::vector<std::pair<std::string, std::string>>{
             {"sound/fight_7.mp3", "sound/fight_7.mp3"},
             {"../../etc/passwd", "battle_bg"},
             {"/abs/track.mp3", "battle_bg"},
             {"", "battle_bg"}}) {
        SCOPED_TRACE(music);
        area(object({{"id", 7}, {"arenaAndroid", kTar}, {"fightMusic", music}}));
        sounds->reads.clear();
        // Without changeInFight the load counts as a new start: it plays "start_fight" again and
        // begins the 5 s wait anew, which 151 steps outlast. The log is cleared first so that a
        // case sees its own two sounds only.
        root->onArenaLoadComplete({});
        steps(151);
        EXPECT_EQ(sounds->reads, (std::vector<std::string>{"start_fight", played}));
    }
}

// The tutorial manager as the fight screen asks it.
struct Tutorials : TutorialPort {
    // A step counts as shown once showTutorial has recorded it, which is how the fake lets the
    // root find out that it must not ask twice.
    bool isTutorialShowed(std::string const& step) override {
        return std::find(shown.begin(), shown.end(), step) != shown.end();
    }
    // The module condition holds for any step, so it never keeps one back here.
    bool checkModulesCondition(std::string const&) override { return true; }
    void showTutorial(std::string const& step, bool) override { shown.push_back(step); }
    std::vector<std::string> shown;
};

TEST_F(FightScreenRootTest, AFightVariableShowsItsTutorialStepWholeOnceTheArenaIsThere) {
    auto const tutorials = std::make_shared<Tutorials>();
    TutorialPort::install(tutorials);
    // A "," in the code: the step goes to the manager whole.
    World::sharedInstance().setTutorials(AmfMap<Tutorial>(
        object({{"1", object({{"code", "fight,intro"}})}, {"2", object({{"code", "other"}})}})));
    // Only the first tutorial's code is among the fight's variables, so "other" is not picked.
    model().setVars(object({{"fight,intro", 1}}));
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_TRUE(tutorials->shown.empty()) << "the arena is not shown yet";
    // The step is already chosen but waits as text. That text separates its own fields with commas
    // too, so cutting it at commas would lose ",intro".
    EXPECT_EQ(root->getTutorial(), "{type:showTutorial, module:fight, tutorialStep:fight,intro}");
    // The user's record is not marked while the step is still waiting.
    EXPECT_FALSE(bool(World::sharedInstance().user().getTutorials()["fight,intro"]));

    // Marks the arena as present without loading a package or switching the GUI's state; the next
    // items event can then show the step.
    root->onArenaLoadComplete({{"changeInFight", true}});
    root->open();
    model().dispatchEvent(EvtFightItemsStatus, {});
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_EQ(tutorials->shown, std::vector<std::string>{"fight,intro"}) << "shown once";

    // The tutorial blocks the whole screen while it asks to.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(379), {{"blockUI", true}});
    EXPECT_FALSE(root->getIsEnabled());
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(379), {});
    EXPECT_FALSE(root->getIsEnabled()) << "no key, no change";
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(379), {{"blockUI", false}});
    EXPECT_TRUE(root->getIsEnabled());

    // Stopping the fight also drops the tutorial text, so it cannot carry over into the next
    // fight.
    root->stopFight();
    EXPECT_TRUE(root->getTutorial().empty());
    // The port is global, so the test's manager is taken out again before the test ends.
    TutorialPort::install({});
}

TEST_F(FightScreenRootTest, ATutorialSetOnTheScreenShowsItsOwnStepOnceTheArenaIsThere) {
    auto const tutorials = std::make_shared<Tutorials>();
    TutorialPort::install(tutorials);
    // With no fight variables nothing can pick a step from the tutorials table, so whatever shows
    // comes from setTutorial.
    model().setVars(Amf());
    root->open();
    root->setTutorial("{type:showTutorial, module:fight, tutorialStep:fight_intro}");
    EXPECT_TRUE(tutorials->shown.empty()) << "the arena is not shown yet";

    root->onArenaLoadComplete({{"changeInFight", true}});
    // Setting the text and loading the arena come first; this event then makes the root look at
    // the waiting step.
    model().dispatchEvent(EvtFightItemsStatus, {});
    EXPECT_EQ(tutorials->shown, std::vector<std::string>{"fight_intro"});

    root->setTutorial("");
    TutorialPort::install({});
}

} // namespace
