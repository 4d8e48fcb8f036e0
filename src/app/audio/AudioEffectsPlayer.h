// AudioEffectsPlayer: the battle sounds and music of one battle view (a
// fighter, the battle widgets, the sea-battle mediator). It looks sounds up by
// title in the fight-sounds table, plays cached files at once, asks the
// resource manager for the others and plays them when Evt 294 brings them,
// unless they came later than the maximum delay after the request. Effects
// go through MusicPlayer, which limits how many start in a short time.
//
// Owned by its battle view, which calls resetSounds when a fight starts,
// stops or is reset. Main thread only.
#pragma once

#include "app/bus/EventDispatcher.h"

#include <map>
#include <string>

class AudioEffectsPlayer : public EventListener {
public:
    AudioEffectsPlayer() = default;

    // 0 or less: a sound is played however late it arrives.
    void setMaxDeltaTime(float seconds);
    // Forgets the pending sounds (not the pending music) and stops listening.
    void resetSounds();

    void playSound(std::string const& url);
    void playSoundByTitle(std::string const& title);
    // Drops the sound when it is later than the maximum delay after requestTime.
    void playLoadedSound(std::string const& path, double requestTime);

    // Starts the track once the resource manager has it on the device.
    void playMusic(std::string const& url, bool loop);
    void playMusicByTitle(std::string const& title, bool loop);
    void playLoadedMusic(std::string const& path);
    void stopMusic(bool immediately);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void listen_();
    void stopListening_();

    std::map<std::string, double> pendingSounds_; // url -> server time of the request
    float maxDelay_ = 1.0f;
    std::string pendingMusic_;
    bool loop_ = false;
};
