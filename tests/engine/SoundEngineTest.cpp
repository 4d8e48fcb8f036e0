#include "platform/engine/SoundEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::SoundEngine;

namespace {

struct SoundEngineTest : ::testing::Test {
    void SetUp() override { sound.reset(); }
    void TearDown() override { sound.reset(); }
    SoundEngine& sound = SoundEngine::shared();
};

} // namespace

TEST_F(SoundEngineTest, MusicPlaysUntilStoppedOrFinished) {
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    sound.playBackgroundMusic("a.mp3", true);
    sound.playBackgroundMusic("b.mp3", false);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(sound.getMusicPath(), "b.mp3");
    ASSERT_EQ(sound.playedMusic().size(), 2u);
    EXPECT_EQ(sound.playedMusic()[0].path, "a.mp3");
    EXPECT_TRUE(sound.playedMusic()[0].loop);

    sound.finishMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());

    sound.playBackgroundMusic("c.mp3", true);
    sound.stopBackgroundMusic(false);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    EXPECT_EQ(sound.getMusicPath(), "c.mp3");
    sound.stopBackgroundMusic(true);
    EXPECT_EQ(sound.getMusicPath(), "");
}

TEST_F(SoundEngineTest, EffectsGetIdsAndEndOneByOneOrAllAtOnce) {
    unsigned click = sound.playEffect("click.mp3");
    unsigned hit = sound.playEffect("hit.mp3");
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(hit, 2u);
    EXPECT_TRUE(sound.isEffectPlaying(click));
    sound.finishEffect(click);
    EXPECT_FALSE(sound.isEffectPlaying(click));
    EXPECT_TRUE(sound.isEffectPlaying(hit));
    sound.stopAllEffects();
    EXPECT_EQ(sound.playingEffectCount(), 0u);
    EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"click.mp3", "hit.mp3"}));

    EXPECT_FALSE(sound.isEffectPreloaded("boom.mp3"));
    sound.preloadEffect("boom.mp3");
    EXPECT_TRUE(sound.isEffectPreloaded("boom.mp3"));
}

TEST_F(SoundEngineTest, ManyEffectsAndLongRunsStayBounded) {
    unsigned first = sound.playEffect("0.mp3");
    for (std::size_t i = 1; i < 3 * SoundEngine::kHistory; ++i)
        sound.playEffect(std::to_string(i) + ".mp3");
    EXPECT_EQ(sound.playingEffectCount(), SoundEngine::kMaxPlayingEffects);
    EXPECT_FALSE(sound.isEffectPlaying(first)); // the oldest made room
    EXPECT_TRUE(sound.isEffectPlaying(static_cast<unsigned>(3 * SoundEngine::kHistory)));
    EXPECT_GE(sound.playedEffects().size(), SoundEngine::kHistory);
    EXPECT_LE(sound.playedEffects().size(), 2 * SoundEngine::kHistory);
    EXPECT_EQ(sound.playedEffects().back(), std::to_string(3 * SoundEngine::kHistory - 1) + ".mp3");
}

TEST_F(SoundEngineTest, VolumesStayWithinZeroAndOne) {
    struct Case {
        float asked, kept;
    } cases[] = {{0.5f, 0.5f}, {-0.25f, 0}, {1.5f, 1}, {NAN, 0}, {INFINITY, 1}};
    for (auto const& c : cases) {
        sound.setBackgroundMusicVolume(c.asked);
        sound.setEffectsVolume(c.asked);
        EXPECT_EQ(sound.getBackgroundMusicVolume(), c.kept) << c.asked;
        EXPECT_EQ(sound.getEffectsVolume(), c.kept) << c.asked;
    }
}
