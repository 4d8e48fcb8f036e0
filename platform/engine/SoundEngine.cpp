#include "platform/engine/SoundEngine.h"

#include <algorithm>

namespace engine {

namespace {

// NaN and values outside 0…1 from a fade computation never reach a device.
float clampVolume(float v) {
    return v >= 0 ? std::min(v, 1.0f) : 0.0f;
}

template <class T> void record(std::vector<T>& history, T value) {
    if (history.size() >= 2 * SoundEngine::kHistory)
        history.erase(history.begin(), history.end() - SoundEngine::kHistory);
    history.push_back(std::move(value));
}

} // namespace

SoundEngine& SoundEngine::shared() {
    static SoundEngine engine;
    return engine;
}

void SoundEngine::playBackgroundMusic(std::string const& path, bool loop) {
    s_.musicPath = path;
    s_.musicLoop = loop;
    s_.musicPlaying = true;
    record(s_.playedMusic, Music{path, loop});
}

void SoundEngine::stopBackgroundMusic(bool releaseData) {
    s_.musicPlaying = false;
    if (releaseData) s_.musicPath.clear();
}

void SoundEngine::setBackgroundMusicVolume(float volume) {
    s_.musicVolume = clampVolume(volume);
}

unsigned SoundEngine::playEffect(std::string const& path, bool) {
    record(s_.playedEffects, path);
    if (s_.playingEffects.size() >= kMaxPlayingEffects)
        s_.playingEffects.erase(s_.playingEffects.begin());
    if (++s_.lastEffectId == 0) ++s_.lastEffectId; // 0 means "no effect" to callers
    unsigned id = s_.lastEffectId;
    s_.playingEffects.insert(id);
    return id;
}

void SoundEngine::stopAllEffects() {
    s_.playingEffects.clear();
}

void SoundEngine::preloadEffect(std::string const& path) {
    s_.preloaded.insert(path);
}

bool SoundEngine::isEffectPreloaded(std::string const& path) const {
    return s_.preloaded.count(path) != 0;
}

void SoundEngine::setEffectsVolume(float volume) {
    s_.effectsVolume = clampVolume(volume);
}

void SoundEngine::reset() {
    s_ = State{};
}

} // namespace engine
