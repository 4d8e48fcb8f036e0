// The engine's sound engine: one background music track and short effects.
// Only the client's MusicPlayer talks to it.
//
// There is no audio device here, so it plays nothing: it keeps what it was
// asked to play and what it "plays" now (music until stopped, effects until
// stopped), and tests end playback as a finished track would (finishMusic,
// finishEffect). As on a device, a few effects play at once: the oldest makes
// room for a new one. The records keep the latest plays only, so a long host
// run stays small. Volumes are kept within 0…1. GL thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

class SoundEngine {
public:
    static SoundEngine& shared();
    SoundEngine(SoundEngine const&) = delete;
    SoundEngine& operator=(SoundEngine const&) = delete;

    // Music. Starting a track replaces the one playing.
    void playBackgroundMusic(std::string const& path, bool loop);
    // `releaseData` frees the decoded track as well.
    void stopBackgroundMusic(bool releaseData);
    bool isBackgroundMusicPlaying() const { return s_.musicPlaying; }
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return s_.musicVolume; }

    // Effects. playEffect returns the id of the started effect, from 1 up.
    unsigned playEffect(std::string const& path, bool loop = false);
    void stopAllEffects();
    void preloadEffect(std::string const& path);
    bool isEffectPreloaded(std::string const& path) const;
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return s_.effectsVolume; }

    // What tests read.
    struct Music {
        std::string path;
        bool loop = false;
    };
    static constexpr std::size_t kMaxPlayingEffects = 32;
    static constexpr std::size_t kHistory = 512;

    // The tracks and effects started, oldest first (at least the last kHistory).
    std::vector<Music> const& playedMusic() const { return s_.playedMusic; }
    std::vector<std::string> const& playedEffects() const { return s_.playedEffects; }
    // The track now playing or last played; empty once its data is released.
    std::string const& getMusicPath() const { return s_.musicPath; }
    bool isMusicLooping() const { return s_.musicLoop; }
    bool isEffectPlaying(unsigned id) const { return s_.playingEffects.count(id) != 0; }
    std::size_t playingEffectCount() const { return s_.playingEffects.size(); }

    // Test hooks: the track or the effect comes to its end.
    void finishMusic() { s_.musicPlaying = false; }
    void finishEffect(unsigned id) { s_.playingEffects.erase(id); }

    // Silent, nothing preloaded, nothing recorded, volumes 1.
    void reset();

private:
    SoundEngine() = default;

    struct State {
        bool musicPlaying = false;
        bool musicLoop = false;
        std::string musicPath;
        float musicVolume = 1;
        float effectsVolume = 1;
        unsigned lastEffectId = 0;
        std::set<unsigned> playingEffects;
        std::set<std::string> preloaded;
        std::vector<Music> playedMusic;
        std::vector<std::string> playedEffects;
    };
    State s_;
};

} // namespace engine
