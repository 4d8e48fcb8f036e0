/*
 * Drives the music and effects players without waiting for real time, files or sound. Fades and
 * the effect window advance through update(), the age of a requested sound through the clock in
 * now_, and a finished download through an event sent over the Model. FakeServices stands in for
 * the file cache and the title table, and the sound engine's record of what was played is what the
 * tests check. The effects player works through the shared MusicPlayer, while most music tests
 * build one of their own, so the fixture puts the shared one into a known state before each test.
 */
#include "app/audio/MusicPlayer.h"
#include "app/audio/AudioEffectsPlayer.h"
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/SoundEngine.h"

#include <gtest/gtest.h>

#include <map>

namespace {

engine::SoundEngine& sound() {
    return engine::SoundEngine::shared();
}

// The resource manager and the fight-sounds table as the players see them.
struct FakeServices : AudioServices {
    std::map<std::string, std::string> cache;  // url -> local path
    std::map<std::string, std::string> sounds; // title -> file url
    std::vector<std::string> reads;

    std::string getLocalPathToFileInCache(std::string const& url) override {
        // An empty path means that the file is not in the cache, which makes the players ask for
        // it with readFile.
        auto it = cache.find(url);
        return it == cache.end() ? "" : it->second;
    }
    // Only notes the request. Nothing arrives until a test calls fileRead, so the tests choose the
    // order and the time of each answer.
    void readFile(std::string const& url) override { reads.push_back(url); }
    std::optional<std::string> getFightSoundFile(std::string const& title) override {
        auto it = sounds.find(title);
        if (it == sounds.end()) return std::nullopt;
        return it->second;
    }
};

// What the resource manager raises when a read finished.
void fileRead(std::string const& url, bool success, std::string const& fullPath) {
    EventData data;
    data["url"] = url;
    data["success"] = success;
    data["fullPath"] = fullPath;
    // The event is queued and then delivered by update(0) at once, so the listeners have run by
    // the time this function returns.
    Model::sharedInstance()->scheduleEvent(EvtResourceRead, data);
    Model::sharedInstance()->update(0);
}

// Shows whether a player is still registered for finished reads. The players listen only while an
// answer is outstanding, and the tests check both ends of that.
bool listensOnModel(EventListener* listener) {
    for (auto const& [evt, l] : Model::sharedInstance()->listeners())
        if (evt == EvtResourceRead && l == listener) return true;
    return false;
}

class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound().reset();
        // The clock source captures this fixture, so TearDown has to remove it before the fixture
        // goes away.
        Morvik::ServerTime::setSource([this] { return now_; });
        auto& shared = MusicPlayer::sharedInstance();
        shared.stopMusic(true);
        shared.clearEffects();
        shared.setMusicVolume(1);
        shared.setEffectsVolume(1);
        shared.setServices(services_);
        // Reset a second time, because stopping and setting volumes above also goes to the engine.
        // Each test then starts with empty records.
        sound().reset();
    }
    void TearDown() override {
        MusicPlayer::sharedInstance().setServices(nullptr);
        Morvik::ServerTime::setSource(nullptr);
        Model::sharedInstance()->clear();
        sound().reset();
    }

    std::vector<std::string> musicPaths() const {
        std::vector<std::string> paths;
        // Lists each start in order, so a track started twice would show up twice.
        for (auto const& m : sound().playedMusic()) paths.push_back(m.path);
        return paths;
    }

    double now_ = 5000;
    std::shared_ptr<FakeServices> services_ = std::make_shared<FakeServices>();
};

TEST_F(MusicPlayerTest, ATrackChangeFadesOutOverOneSecond) {
    MusicPlayer player;
    player.setMusicVolume(0.8f);
    player.playMusic("a.mp3", true);
    EXPECT_EQ(musicPaths(), std::vector<std::string>{"a.mp3"});
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.8f);

    player.playMusic("b.mp3", true);
    player.update(0.5f);
    EXPECT_EQ(sound().getMusicPath(), "a.mp3");
    // Half of the one-second fade leaves half of the set volume: 0.8 × (1 − 0.5) = 0.4.
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.4f);
    player.playMusic("c.mp3", false); // replaces b during the fade
    // Replacing the waiting track does not restart the fade. After 0.9 s the old one still plays;
    // the next 0.1 s completes the second, with a little extra against rounding, and c starts at
    // the full 0.8.
    player.update(0.4f);
    EXPECT_EQ(musicPaths().size(), 1u);
    player.update(0.1f + 1e-4f);
    EXPECT_EQ(musicPaths(), (std::vector<std::string>{"a.mp3", "c.mp3"}));
    EXPECT_FALSE(sound().isMusicLooping());
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.8f);
    EXPECT_TRUE(player.isMusicPlaying());
}

TEST_F(MusicPlayerTest, StoppingFadesOrCutsAndForgetsThePendingTrack) {
    MusicPlayer player;
    player.stopMusic(false); // nothing plays: nothing changes
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_TRUE(sound().playedMusic().empty());

    player.playMusic("a.mp3", true);
    player.playMusic("b.mp3", true);
    player.update(0.3f);
    // Cuts in the middle of a fade. The waiting b has to be forgotten too, or the two seconds of
    // updates below would start it.
    player.stopMusic(true);
    EXPECT_FALSE(player.isMusicPlaying());
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(sound().getMusicPath(), ""); // data released
    for (int i = 0; i < 20; ++i) player.update(0.1f);
    EXPECT_EQ(musicPaths(), std::vector<std::string>{"a.mp3"});

    player.playMusic("c.mp3", false);
    player.stopMusic(false);
    // Eleven updates make 1.1 s, enough to outlast the one-second fade of a soft stop.
    for (int i = 0; i < 11; ++i) player.update(0.1f);
    EXPECT_FALSE(sound().isBackgroundMusicPlaying());
    EXPECT_EQ(musicPaths(), (std::vector<std::string>{"a.mp3", "c.mp3"}));
}

TEST_F(MusicPlayerTest, FollowsTheSoundEngineAndIgnoresMusicAtVolumeZero) {
    MusicPlayer player;
    player.playMusic("a.mp3", false);
    // The track ends by itself here. The player is not told and notices it in its next update.
    sound().finishMusic();
    player.update(0.1f);
    EXPECT_FALSE(player.isMusicPlaying());
    player.playMusic("b.mp3", false); // starts at once: nothing plays any more
    EXPECT_EQ(sound().getMusicPath(), "b.mp3");

    player.setMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.25f);
    player.stopMusic(true);
    // Volume 0 turns music off: neither call below reaches the engine, so the list stays at a and
    // b.
    player.setMusicVolume(0);
    EXPECT_FALSE(player.isMusicEnabled());
    player.playMusic("c.mp3", false);
    player.playMusic("", false);
    EXPECT_EQ(musicPaths(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
}

TEST_F(MusicPlayerTest, PackagedSoundsLiveUnderTheSoundsFolder) {
    auto& files = engine::FileUtils::shared();
    std::string expected = files.fullPathForFilename("static/data/sounds/click.mp3");
    // The extension is added only if it is missing, so both spellings give one path. A name that
    // would leave the sounds folder gives an empty path.
    EXPECT_EQ(MusicPlayer::getCorrectFileName("click"), expected);
    EXPECT_EQ(MusicPlayer::getCorrectFileName("click.mp3"), expected);
    EXPECT_EQ(MusicPlayer::getCorrectFileName("../../secret"), "");
    EXPECT_EQ(MusicPlayer::getCorrectFileName("/etc/passwd"), "");

    MusicPlayer player;
    player.playStaticMusic("theme", true);
    EXPECT_EQ(sound().getMusicPath(), files.fullPathForFilename("static/data/sounds/theme.mp3"));
    // An effect id of 0 means that nothing was played.
    EXPECT_EQ(player.playStaticEffect("../x"), 0u);
    EXPECT_EQ(player.playStaticEffect(""), 0u);
}

TEST_F(MusicPlayerTest, AFourthEffectInOneFrameWaitsForTheWindow) {
    auto& player = MusicPlayer::sharedInstance();
    // To play at once, a title needs a URL in the table, that URL a file in the cache, and the
    // file has to be preloaded in the engine. All three are set up so that only the limit can hold
    // a sound back.
    services_->sounds = {{"hit", "http://cdn/hit.mp3"}};
    services_->cache = {{"http://cdn/hit.mp3", "/cache/hit.mp3"}};
    sound().preloadEffect("/cache/hit.mp3");
    AudioEffectsPlayer effects;
    for (int i = 0; i < 4; ++i) effects.playSoundByTitle("hit");
    // Three effects fill the window. The fourth call is dropped rather than queued, as the later
    // counts show.
    EXPECT_EQ(sound().playedEffects().size(), 3u);
    EXPECT_FALSE(player.isReadyForEffect());

    // Interface sounds are not counted.
    EXPECT_NE(player.playStaticEffect("click"), 0u);
    EXPECT_EQ(sound().playedEffects().size(), 4u);

    // Only 0.2 s of the quarter second has passed, so this attempt is refused as well.
    player.update(0.2f);
    effects.playSoundByTitle("hit");
    EXPECT_EQ(sound().playedEffects().size(), 4u);
    player.update(0.06f); // a quarter second has passed: one slot is free
    // Two attempts but one free slot: the count goes from 4 to 5, not 6. Slots come back one at a
    // time rather than all three together.
    effects.playSoundByTitle("hit");
    effects.playSoundByTitle("hit");
    EXPECT_EQ(sound().playedEffects().size(), 5u);
    EXPECT_TRUE(services_->reads.empty());

    effects.playSoundByTitle("unknown title");
    // Clearing frees the window, so the second attempt cannot fail for want of a slot. An unknown
    // title then still plays nothing and asks for no file.
    player.clearEffects();
    effects.playSoundByTitle("unknown title");
    EXPECT_EQ(sound().playedEffects().size(), 5u);
    EXPECT_TRUE(services_->reads.empty());
}

TEST_F(MusicPlayerTest, ALateSoundIsDroppedAndATimelyOnePlayed) {
    AudioEffectsPlayer effects;
    effects.playSound("http://cdn/late.mp3");
    effects.playSound("http://cdn/soon.mp3");
    EXPECT_EQ(services_->reads,
              (std::vector<std::string>{"http://cdn/late.mp3", "http://cdn/soon.mp3"}));
    EXPECT_TRUE(listensOnModel(&effects));
    // The first file arrives 0.5 s after its request and is played; the other arrives after 1.5 s
    // and is dropped as too late. With both answered the player stops listening.
    now_ += 0.5;
    fileRead("http://cdn/soon.mp3", true, "/cache/soon.mp3");
    now_ += 1.0;
    fileRead("http://cdn/late.mp3", true, "/cache/late.mp3");
    EXPECT_EQ(sound().playedEffects(), std::vector<std::string>{"/cache/soon.mp3"});
    EXPECT_FALSE(listensOnModel(&effects));

    // Without a maximum delay anything that arrives plays; a failed read plays nothing.
    effects.setMaxDeltaTime(0);
    effects.playSound("http://cdn/slow.mp3");
    effects.playSound("http://cdn/broken.mp3");
    // Sixty seconds would be far too late under the default limit, so the slow sound shows that a
    // maximum of 0 switches the check off.
    now_ += 60;
    fileRead("http://cdn/broken.mp3", false, "");
    fileRead("http://cdn/slow.mp3", true, "/cache/slow.mp3");
    EXPECT_EQ(sound().playedEffects(),
              (std::vector<std::string>{"/cache/soon.mp3", "/cache/slow.mp3"}));
}

TEST_F(MusicPlayerTest, BattleMusicStartsWhenItsFileArrives) {
    services_->sounds = {{"battle", "http://cdn/battle.mp3"}};
    AudioEffectsPlayer effects;
    effects.playMusicByTitle("battle", true);
    EXPECT_EQ(services_->reads, std::vector<std::string>{"http://cdn/battle.mp3"});
    EXPECT_TRUE(sound().playedMusic().empty());
    // Answers are matched by URL: a file that someone else asked for must not start the music.
    fileRead("http://cdn/other.mp3", true, "/cache/other.mp3");
    EXPECT_TRUE(sound().playedMusic().empty());
    fileRead("http://cdn/battle.mp3", true, "/cache/battle.mp3");
    EXPECT_EQ(musicPaths(), std::vector<std::string>{"/cache/battle.mp3"});
    // The loop flag was given with the request and has to be kept until the file arrives.
    EXPECT_TRUE(sound().isMusicLooping());
    EXPECT_FALSE(listensOnModel(&effects));
}

TEST_F(MusicPlayerTest, PreloadsArrivingEffectsOnePerFrame) {
    MusicPlayer player;
    player.setServices(services_);
    // u0 is both cached and loaded in the engine, so the preload has nothing to do for it and asks
    // only for the other three.
    services_->cache = {{"u0", "/cache/u0"}};
    sound().preloadEffect("/cache/u0");
    player.preloadEffects({"u0", "u1", "u2", "u3"});
    EXPECT_EQ(services_->reads, (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_TRUE(listensOnModel(&player));

    // A malformed answer is ignored without a throw.
    EventData malformed;
    // Both values have the wrong type, a number as URL and a string as success flag, so reading
    // them with a plain any_cast would throw.
    malformed["url"] = 7;
    malformed["success"] = std::string("yes");
    Model::sharedInstance()->scheduleEvent(EvtResourceRead, malformed);
    Model::sharedInstance()->update(0);

    fileRead("u1", true, "/cache/u1");
    fileRead("u2", false, "");
    fileRead("u3", true, "/cache/u3");
    // The failed u2 counts as answered, so the player stops listening although the arrived files
    // are not loaded yet.
    EXPECT_FALSE(listensOnModel(&player));
    EXPECT_FALSE(sound().isEffectPreloaded("/cache/u1"));
    // Each update loads one waiting file, which spreads the work over frames: u1 now, u3 with the
    // next one.
    player.update(0.016f);
    EXPECT_TRUE(sound().isEffectPreloaded("/cache/u1"));
    EXPECT_FALSE(sound().isEffectPreloaded("/cache/u3"));
    player.update(0.016f);
    EXPECT_TRUE(sound().isEffectPreloaded("/cache/u3"));
    // The question is asked by URL, so the cache must know the local path before the engine can be
    // asked about it.
    services_->cache["u1"] = "/cache/u1";
    EXPECT_TRUE(player.isEffectPreload("u1"));
    EXPECT_FALSE(player.isEffectPreload("u2"));
}

} // namespace
