#include "app/audio/MusicPlayer.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/SoundEngine.h"

namespace {

engine::SoundEngine& sound() {
    return engine::SoundEngine::shared();
}

} // namespace

MusicPlayer& MusicPlayer::sharedInstance() {
    static MusicPlayer instance;
    return instance;
}

MusicPlayer::MusicPlayer() {
    // Model is built first so that it outlives the player at exit.
    Model::sharedInstance();
}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::setServices(std::shared_ptr<AudioServices> services) {
    services_ = std::move(services);
}

std::string MusicPlayer::getCorrectFileName(std::string const& name) {
    // Names come from data too: none may lead out of the package's sounds.
    if (!Utils::isSafeRelativePath(name)) return {};
    std::string path = "static/data/" + std::string("sounds/") + name;
    if (name.find(".mp3") == std::string::npos) path += ".mp3";
    return engine::FileUtils::shared().fullPathForFilename(path);
}

void MusicPlayer::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (state_ == 2) sound().setBackgroundMusicVolume(volume);
}

void MusicPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    sound().setEffectsVolume(volume);
}

void MusicPlayer::startFadeOut_() {
    state_ = 1;
    fade_ = 1.0f;
}

void MusicPlayer::playMusic(std::string const& path, bool loop) {
    if (!(musicVolume_ > 0) || path.empty()) return;
    switch (state_) {
    case 0:
        pendingMusic_.clear();
        pendingLoop_ = false;
        fade_ = 1.0f;
        sound().playBackgroundMusic(path, loop);
        sound().setBackgroundMusicVolume(fade_ * musicVolume_);
        state_ = 2;
        break;
    case 2:
        startFadeOut_();
        pendingMusic_ = path;
        pendingLoop_ = loop;
        break;
    default:
        pendingMusic_ = path;
        pendingLoop_ = loop;
        break;
    }
}

void MusicPlayer::playStaticMusic(std::string const& name, bool loop) {
    playMusic(getCorrectFileName(name), loop);
}

void MusicPlayer::stopMusic(bool immediately) {
    pendingMusic_.clear();
    pendingLoop_ = false;
    if (immediately) {
        state_ = 0;
        fade_ = 0;
        sound().stopBackgroundMusic(true);
    } else if (state_ == 2) {
        startFadeOut_();
    }
}

void MusicPlayer::checkState() {
    bool playing = sound().isBackgroundMusicPlaying();
    if (!playing && (state_ == 1 || state_ == 2)) state_ = 0;
    if (playing && state_ == 0) state_ = 2;
}

unsigned MusicPlayer::playStaticEffect(std::string const& name) {
    if (!isEffectsEnabled() || name.empty()) return 0;
    std::string path = getCorrectFileName(name);
    if (path.empty()) return 0;
    return sound().playEffect(path, false);
}

void MusicPlayer::playEffect(std::string const& path) {
    if (!isEffectsEnabled() || path.empty()) return;
    ++effectCounter_;
    sound().playEffect(path, false);
}

void MusicPlayer::clearEffects() {
    sound().stopAllEffects();
    effectCounter_ = 0;
    effectClock_ = 0;
    pendingPreloads_.clear();
    preloadQueue_.clear();
}

bool MusicPlayer::isEffectPreload(std::string const& url) {
    std::string local = services_ ? services_->getLocalPathToFileInCache(url) : std::string();
    return !local.empty() && sound().isEffectPreloaded(local);
}

void MusicPlayer::preloadEffects(std::set<std::string> const& urls) {
    pendingPreloads_.clear();
    for (auto const& url : urls)
        if (!isEffectPreload(url)) pendingPreloads_.insert(url);
    if (pendingPreloads_.empty()) return;
    Model::sharedInstance()->addEventListener(EvtResourceRead, this);
    if (!services_) return;
    // A copy: an answer may come while the requests are still being made.
    std::set<std::string> requests = pendingPreloads_;
    for (auto const& url : requests) services_->readFile(url);
}

void MusicPlayer::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceRead || pendingPreloads_.empty()) return;
    auto it = pendingPreloads_.find(getEventData<std::string>(data, "url", {}));
    if (it == pendingPreloads_.end()) return;
    if (getEventData<bool>(data, "success", false))
        preloadQueue_.push_back(getEventData<std::string>(data, "fullPath", {}));
    pendingPreloads_.erase(it);
    if (pendingPreloads_.empty())
        Model::sharedInstance()->removeEventListener(EvtResourceRead, this);
}

void MusicPlayer::update(float dt) {
    checkState();
    if (state_ == 1) {
        fade_ -= dt / kFadeSeconds;
        if (fade_ <= 0) {
            state_ = 0;
            fade_ = 0;
            sound().stopBackgroundMusic(true);
        } else {
            sound().setBackgroundMusicVolume(fade_ * musicVolume_);
        }
    }
    if (state_ == 0 && !pendingMusic_.empty()) {
        std::string path = pendingMusic_;
        playMusic(path, pendingLoop_);
    }
    effectClock_ += dt;
    if (effectClock_ >= effectWindow_) {
        effectClock_ -= effectWindow_;
        if (effectCounter_ > 0) --effectCounter_;
    }
    if (!preloadQueue_.empty()) {
        sound().preloadEffect(preloadQueue_.front());
        preloadQueue_.pop_front();
    }
}
