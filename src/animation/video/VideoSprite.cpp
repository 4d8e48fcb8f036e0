/*
 * Plays a video stored as a tar pack of one atlas image and a plist of frames, by swapping sprite
 * frames over time. loadVideoExt reuses a cached texture or requests the pack; readPack registers
 * texture, frames and offset, and onLoadComplette makes the sprite ready. clientUpdate then turns
 * elapsed time into frame numbers, which setVideoFrame looks up by name. Loading a different pack
 * stops playback, so playVideo belongs after loadVideoExt.
 */
#include "animation/video/VideoSprite.h"

#include "animation/skeleton/PackNames.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "resources/io/TarExtractor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// Shared by all sprites and kept by pack path, so a sprite that finds its texture cached still
// gets its offset without reading the plist again.
std::map<std::string, engine::Point> VideoSprite::m_offsets;

namespace {

constexpr char kPackSuffix[] = "_flv.tar";

// The frame names' prefix: the pack's file name before its last "_flv.tar".
std::string prefixOf(std::string const& path) {
    // For "video/intro_flv.tar" this gives "intro". A path without the suffix gives an empty
    // prefix.
    std::size_t const end = path.rfind(kPackSuffix);
    if (end == std::string::npos) return {};
    std::size_t const slash = path.rfind('/', end);
    std::size_t const start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end - start);
}

} // namespace

std::shared_ptr<VideoSprite> VideoSprite::videoSprite() {
    return std::make_shared<VideoSprite>();
}

VideoSprite::VideoSprite() = default;

VideoSprite::~VideoSprite() {
    freeVideo();
}

std::string VideoSprite::atlasKey(std::string const& path) const {
    return Utils::getFullPathWithoutExtension(path) + "/" + ImageName();
}

void VideoSprite::loadVideoExt(std::string const& path, bool pngAtlas) {
    m_pngAtlas = pngAtlas;
    std::string const key = atlasKey(path);
    // The pack already shown is left running, neither reloaded nor stopped.
    if (key == m_atlasName) return;
    if (Image::getTexture(key)) {
        // freeVideo clears the atlas name and pending path, so both are set after it.
        // onLoadComplette needs the path for the prefix and offset.
        freeVideo();
        m_atlasName = key;
        m_pendingPath = path;
        onLoadComplette(true);
        return;
    }
    freeVideo();
    m_pendingPath = path;
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    if (!Morvik::Animation::isReadablePackName(path)) {
        // A path that may not be read fails the way a missing pack does.
        Model::sharedInstance()->scheduleEvent(EvtResourceData,
                                               {{"url", path}, {"success", false}});
        return;
    }
    ResourceManager::sharedInstance().readFile(path, ResourceManager::getDefaultReadFileNeedData());
}

VideoSprite* VideoSprite::setFrameRate(float fps) {
    // 25 frames a second gives 0.04 seconds a frame. Zero or a negative rate gives 0, which stops
    // clientUpdate from advancing frames.
    m_frameTime = fps > 0 ? 1.0f / fps : 0.0f;
    return this;
}

// A positive delay is counted down in seconds before playback. A negative one makes clientUpdate
// wait until the pack is loaded.
void VideoSprite::playVideo(bool loop, float delay) {
    m_delay = delay;
    m_loop = loop;
    m_state = Playing;
}

void VideoSprite::pauseVideo() {
    if (m_state == Playing) m_state = Paused;
}

void VideoSprite::stopVideo() {
    if (m_state == Stopped) return;
    // The state changes first and the sprite is hidden last, because setVideoFrame makes it
    // visible when the frame exists.
    m_state = Stopped;
    setVideoFrame(0);
    setIsVisible(false);
    m_elapsed = 0;
    m_frameIndex = 0;
}

void VideoSprite::setOriginPosition(engine::Point const& point) {
    m_origin = point;
    refreshOriginPosition();
}

void VideoSprite::refreshOriginPosition() {
    // The y offset is subtracted: origin (100, 200) with offset (12, 5) gives (112, 195).
    setPosition({m_origin.x + m_offset.x, m_origin.y - m_offset.y});
}

void VideoSprite::addOffset(std::string const& path, std::string const& text) {
    std::size_t const semicolon = text.find(';');
    if (semicolon == std::string::npos) return;
    // "12.5;-3" gives x 12.5 and y -3. Text that is not a number reads as 0.
    double const x = std::atof(text.substr(0, semicolon).c_str());
    double const y = std::atof(text.c_str() + semicolon + 1);
    // An offset no float holds finitely would place the sprite nowhere: it
    // is refused whole, as a missing one is. NaN fails the comparison.
    double const largest = std::numeric_limits<float>::max();
    if (!(std::fabs(x) <= largest && std::fabs(y) <= largest)) return;
    m_offsets[path] = {static_cast<float>(x), static_cast<float>(y)};
}

std::string VideoSprite::getVideoFrameName(int index) const {
    // The index counts from 0 and the names from 1, padded to four digits: 8 gives 0009, 9 gives
    // 0010, 998 gives 0999 and 999 gives 1000.
    char const* const pad = index <= 8 ? "000" : index <= 98 ? "00" : index <= 998 ? "0" : "";
    return m_framePrefix + pad + std::to_string(index + 1) + ".png";
}

bool VideoSprite::setVideoFrame(int index) {
    if (!m_loaded) return false;
    auto frame = engine::SpriteFrameCache::shared().spriteFrameByName(getVideoFrameName(index));
    // A missing frame hides the sprite and returns false, which is how clientUpdate notices the
    // end of the video; no frame count is stored.
    if (!frame) {
        setIsVisible(false);
        return false;
    }
    setDisplayFrame(frame);
    setIsVisible(true);
    return true;
}

void VideoSprite::freeVideo() {
    setIsVisible(false);
    setTexture(nullptr);
    // Cleared before stopVideo, so its setVideoFrame(0) returns at once and does not show a frame
    // of the pack being released.
    m_loaded = false;
    m_delay = 0;
    stopVideo();
    m_atlasName.clear();
    m_pendingPath.clear();
    m_framePrefix.clear();
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
}

std::shared_ptr<VideoSprite> VideoSprite::this_video_sprite() {
    return std::static_pointer_cast<VideoSprite>(weak_from_this().lock());
}

void VideoSprite::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtResourceData) readPack(data);
    Sprite::onEvent(evt, sender, data);
}

void VideoSprite::readPack(EventData const& data) {
    auto const url = data.find("url");
    if (url == data.end()) return;
    // The pointer form of any_cast gives null for a value of another type, where the value form
    // would throw.
    auto const* name = boost::any_cast<std::string>(&url->second);
    if (name == nullptr || *name != m_pendingPath) return;
    auto const ok = data.find("success");
    bool const success = ok != data.end() && boost::any_cast<bool>(&ok->second) != nullptr &&
                         boost::any_cast<bool>(ok->second);
    auto const bytes = data.find("data");
    auto const* archive = bytes == data.end()
                              ? nullptr
                              : boost::any_cast<std::shared_ptr<engine::Data>>(&bytes->second);
    if (success && archive != nullptr && *archive) {
        TarExtractor const tar(*archive);
        auto const atlas = tar.extractNoCopy(ImageName());
        auto const list = tar.extractNoCopy("atlas.plist");
        // Built with the same key that loadVideoExt looks up, so the next sprite for this pack
        // finds the texture.
        m_atlasName = atlasKey(m_pendingPath);
        auto const texture = Image::createTexture(m_atlasName, atlas, false);
        if (list) {
            engine::PropertyDict const frames =
                Utils::propertyDictOf(Utils::dictionaryWithData(list));
            if (texture)
                engine::SpriteFrameCache::shared().addSpriteFramesWithDictionary(frames, texture);
            if (auto const* meta = frames.dict("metadata"))
                if (auto const* offset = meta->text("offset"); offset && !offset->empty())
                    addOffset(m_pendingPath, *offset);
        }
    }
    onLoadComplette(success);
}

void VideoSprite::onLoadComplette(bool success) {
    Model::sharedInstance()->removeEventListener(EvtResourceData, this);
    if (!success) {
        freeVideo();
        return;
    }
    m_framePrefix = prefixOf(m_pendingPath);
    // The offset is looked up before the pending path, its key, is cleared. Once cleared, a late
    // result for this file no longer matches in readPack.
    if (auto it = m_offsets.find(m_pendingPath); it != m_offsets.end()) m_offset = it->second;
    m_pendingPath.clear();
    m_loaded = true;
    refreshOriginPosition();
}

void VideoSprite::clientUpdate(float dt) {
    if (m_delay > 0) {
        // Time beyond the end of the delay is not carried over: 0.1 left and a step of 0.25 gives
        // 0, and playback starts with the next call.
        m_delay = std::max(0.0f, m_delay - dt);
        return;
    }
    if (m_delay < 0 && !m_loaded) return;
    if (m_state == Playing && m_frameTime > 0) {
        m_elapsed += dt;
        // One long step may cover several frames. At 0.04 a frame, a step of 0.1 advances two
        // frames and keeps 0.02 for the next call. The state is tested each round so that playback
        // can end inside the loop.
        while (m_elapsed >= m_frameTime && m_state == Playing) {
            m_elapsed -= m_frameTime;
            ++m_frameIndex;
            // Before the pack is loaded the index still advances, so the video joins at the frame
            // due by then.
            if (!m_loaded || setVideoFrame(m_frameIndex)) continue;
            if (m_loop) {
                setVideoFrame(0);
                m_frameIndex = 0;
                continue;
            }
            // Stopping resets time and index before the callback and the event, so a playVideo
            // call made from the callback starts from the beginning.
            stopVideo();
            if (m_onEndPlaying) m_onEndPlaying();
            Model::sharedInstance()->scheduleEvent(EvtVideoEnded,
                                                   {{"sender", this_video_sprite()}});
            break;
        }
    }
    Sprite::clientUpdate(dt);
}
