#include "app/audio/AudioEffectsPlayer.h"

#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"

namespace {

MusicPlayer& player() {
    return MusicPlayer::sharedInstance();
}

std::optional<std::string> fightSoundFile(std::string const& title) {
    AudioServices* services = player().services();
    return services ? services->getFightSoundFile(title) : std::nullopt;
}

void requestFile(std::string const& url) {
    if (AudioServices* services = player().services()) services->readFile(url);
}

} // namespace

void AudioEffectsPlayer::setMaxDeltaTime(float seconds) {
    maxDelay_ = seconds;
}

void AudioEffectsPlayer::listen_() {
    Model::sharedInstance()->addEventListener(EvtResourceRead, this);
}

void AudioEffectsPlayer::stopListening_() {
    Model::sharedInstance()->removeEventListener(EvtResourceRead, this);
}

void AudioEffectsPlayer::resetSounds() {
    pendingSounds_.clear();
    stopListening_();
}

void AudioEffectsPlayer::playSound(std::string const& url) {
    if (!player().isEffectsEnabled() || !player().isReadyForEffect() || url.empty()) return;
    double now = Morvik::ServerTime::now();
    if (player().isEffectPreload(url)) {
        playLoadedSound(player().services()->getLocalPathToFileInCache(url), now);
        return;
    }
    pendingSounds_[url] = now;
    listen_();
    requestFile(url);
}

void AudioEffectsPlayer::playSoundByTitle(std::string const& title) {
    if (!player().isEffectsEnabled() || !player().isReadyForEffect()) return;
    if (auto file = fightSoundFile(title)) playSound(*file);
}

void AudioEffectsPlayer::playLoadedSound(std::string const& path, double requestTime) {
    if (!player().isEffectsEnabled()) return;
    if (maxDelay_ > 0 && Morvik::ServerTime::now() - requestTime > maxDelay_) return;
    player().playEffect(path);
}

void AudioEffectsPlayer::playMusic(std::string const& url, bool loop) {
    if (!player().isMusicEnabled()) return;
    pendingMusic_ = url;
    loop_ = loop;
    if (url.empty()) return;
    listen_();
    requestFile(url);
}

void AudioEffectsPlayer::playMusicByTitle(std::string const& title, bool loop) {
    if (!player().isMusicEnabled()) return;
    if (auto file = fightSoundFile(title)) playMusic(*file, loop);
}

void AudioEffectsPlayer::playLoadedMusic(std::string const& path) {
    player().playMusic(path, loop_);
}

void AudioEffectsPlayer::stopMusic(bool immediately) {
    player().stopMusic(immediately);
}

void AudioEffectsPlayer::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceRead || (pendingSounds_.empty() && pendingMusic_.empty())) return;
    std::string url = getEventData<std::string>(data, "url", {});
    bool success = getEventData<bool>(data, "success", false);
    std::string fullPath = getEventData<std::string>(data, "fullPath", {});
    if (!pendingMusic_.empty() && url == pendingMusic_) {
        if (success) player().playMusic(fullPath, loop_);
        pendingMusic_.clear();
        if (pendingSounds_.empty()) stopListening_();
    }
    auto it = pendingSounds_.find(url);
    if (it != pendingSounds_.end()) {
        double requestTime = it->second;
        pendingSounds_.erase(it);
        if (success) playLoadedSound(fullPath, requestTime);
        if (pendingSounds_.empty() && pendingMusic_.empty()) stopListening_();
    }
}
