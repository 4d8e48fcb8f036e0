// MusicPlayer: the one part of the client that talks to the engine's sound
// engine. It keeps the music and effects volumes, switches music with a
// one-second fade-out, lets at most three counted effects start within a
// quarter-second window each, and preloads effects one per frame once the
// resource manager has them on the device (Evt 294 on Model).
//
// World::update calls update() every frame. Main thread only.
#pragma once

#include "app/audio/AudioServices.h"
#include "app/bus/EventDispatcher.h"

#include <list>
#include <memory>
#include <set>
#include <string>

class MusicPlayer : public EventListener {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kEffectWindow = 0.25f;
    static constexpr int kMaxEffects = 3;

    // The game's player; tests build their own.
    static MusicPlayer& sharedInstance();
    static void resetSharedInstance() {}

    MusicPlayer();
    ~MusicPlayer() override;

    // The resource manager and templates as the players see them.
    void setServices(std::shared_ptr<AudioServices> services);
    AudioServices* services() const { return services_.get(); }

    // The engine's full path of "static/data/sounds/" + name, ".mp3" appended
    // unless the name holds it; "" for a name that is no plain relative path.
    static std::string getCorrectFileName(std::string const& name);

    bool isMusicEnabled() const { return musicVolume_ > 0; }
    bool isEffectsEnabled() const { return effectsVolume_ > 0; }
    bool isReadyForEffect() const { return effectCounter_ < kMaxEffects; }

    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }

    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // Starts path at once when nothing plays; otherwise it follows the fade-out
    // of the current track (a later call replaces an earlier pending one).
    void playMusic(std::string const& path, bool loop);
    void playStaticMusic(std::string const& name, bool loop);
    // Forgets the pending track; fades out, or stops at once when immediately.
    void stopMusic(bool immediately);
    bool isMusicPlaying() const { return state_ != 0; }
    // Follows the sound engine: a track that ended stops, a running one plays.
    void checkState();

    // An interface sound from the package, not counted; its id, 0 when none.
    unsigned playStaticEffect(std::string const& name);
    // A counted effect.
    void playEffect(std::string const& path);
    void clearEffects();

    // True when the cached copy of url is preloaded in the sound engine.
    bool isEffectPreload(std::string const& url);
    // Asks the resource manager for the urls not preloaded yet; each arriving
    // file is preloaded, one per frame.
    void preloadEffects(std::set<std::string> const& urls);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void update(float dt);

private:
    void startFadeOut_();

    std::shared_ptr<AudioServices> services_;
    int state_ = 0; // 0 stopped, 1 fading out, 2 playing
    float fade_ = 1.0f;
    bool pendingLoop_ = false;
    std::string pendingMusic_;
    int effectCounter_ = 0;
    float effectClock_ = 0;
    float effectWindow_ = kEffectWindow;
    std::set<std::string> pendingPreloads_;
    std::list<std::string> preloadQueue_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};
