/*
 * Serves textures by key from the engine's shared texture cache, decoding file data only when the
 * key is absent or its GL object was lost, and keeps the stack of clip rectangles behind the GL
 * scissor. After a lost context restoreGLTextures releases the GL objects and starts a
 * TextureReloader, which asks the resource manager for the files; the answers come back as events
 * on Model and go through restoreTexture. Clip rectangles are stored already turned and
 * intersected, so the top entry alone describes the area in force.
 */
#include "resources/cache/Image.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Director.h"
#include "platform/engine/GLView.h"
#include "platform/gl/GLState.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "resources/io/ResourceManager.h"

#include <algorithm>

std::vector<engine::Rect> Image::clip_;
// A second owner beside the cache, which keeps these textures from counting as unused in purge().
// Entries stay until freeImage().
std::map<std::string, std::shared_ptr<engine::Texture>> Image::aliveTextures_;
std::shared_ptr<TextureReloader> Image::textureLoader_;

namespace {

enum class Decoder { Png, Jpeg, Pvr };

// The extension is looked for anywhere in the key, so "a.png?3" still gives Png. The order decides
// when several occur: "a.png.jpg" is Png. Mixed case such as ".Png" matches nothing and falls back
// to Jpeg.
Decoder decoderFor(std::string const& key) {
    auto has = [&](char const* ext) { return key.find(ext) != std::string::npos; };
    if (key.size() < 4) return Decoder::Jpeg;
    if (has(".png") || has(".PNG")) return Decoder::Png;
    if (has(".jpg") || has(".JPG")) return Decoder::Jpeg;
    if (has(".pvr") || has(".PVR")) return Decoder::Pvr;
    return Decoder::Jpeg;
}

std::shared_ptr<engine::Texture> makeTexture(std::string const& key, engine::Data const& data) {
    engine::TextureCache& cache = engine::TextureCache::shared();
    Decoder const decoder = decoderFor(key);
    if (decoder == Decoder::Pvr) return cache.addPVRData(key, data.bytes(), data.size());
    engine::RasterImage image;
    image.initWithImageData(data.bytes(), data.size(),
                            decoder == Decoder::Png ? engine::RasterImage::Format::PNG
                                                    : engine::RasterImage::Format::JPEG,
                            0, 0, 8);
    return cache.addImage(image, key);
}

} // namespace

std::shared_ptr<engine::Texture> Image::createTexture(std::string const& key,
                                                      std::shared_ptr<engine::Data> const& data,
                                                      bool keepAlive) {
    std::shared_ptr<engine::Texture> texture = getTexture(key);
    // GL name 0 marks a texture whose GL object is gone. Without data a lost texture is returned
    // still lost. keepAlive has no effect on this path, only on a newly made texture.
    if (texture) return texture->getName() != 0 ? texture : restoreTexture(key, data);
    if (!data) return nullptr;
    texture = makeTexture(key, *data);
    if (texture && keepAlive) aliveTextures_[key] = texture;
    return texture;
}

std::shared_ptr<engine::Texture> Image::restoreTexture(std::string const& key,
                                                       std::shared_ptr<engine::Data> const& data) {
    std::shared_ptr<engine::Texture> texture = getTexture(key);
    // A key the cache does not hold gives null even when data is present, so a late answer cannot
    // bring back a texture dropped in the meantime.
    if (texture && texture->getName() == 0 && data) return makeTexture(key, *data);
    return texture;
}

std::shared_ptr<engine::Texture>
Image::createTextureFromImage(std::shared_ptr<engine::RasterImage> const& image,
                              std::string const& key) {
    if (std::shared_ptr<engine::Texture> texture = getTexture(key)) return texture;
    if (!image) return nullptr;
    return engine::TextureCache::shared().addImage(*image, key);
}

std::shared_ptr<engine::Texture> Image::getTexture(std::string const& key) {
    return engine::TextureCache::shared().textureForKey(key);
}

void Image::purge() {
    engine::TextureCache::shared().removeUnusedTextures();
}

void Image::freeImage() {
    textureLoader_.reset();
    aliveTextures_.clear();
    engine::TextureCache::shared().removeAllTextures();
}

void Image::restoreGLTextures() {
    textureLoader_.reset();
    engine::TextureCache& cache = engine::TextureCache::shared();
    // Must come before the reloader starts: restoreTexture re-makes only textures with GL name 0,
    // so answers for unreleased ones would change nothing.
    cache.releaseAllGLObjects();
    textureLoader_ = std::make_shared<TextureReloader>(cache.getKeys());
}

void Image::onRestoreComplete() {
    textureLoader_.reset();
    // The world's reset for a new login follows here once the world has it.
}

void Image::pushClipRect(float x, float y, float width, float height) {
    engine::Director const& director = engine::Director::shared();
    engine::Size const window = director.getWinSize();
    float const W = window.width, H = window.height;
    engine::Rect turned;
    // With a 480 x 320 window and the rectangle (10, 20, 100, 50), case 1 gives (370, 250, 100,
    // 50), case 2 (20, 370, 50, 100) and case 3 (250, 10, 50, 100). The quarter turns swap width
    // and height.
    switch (director.getOrientation()) {
    case 1:
        turned = {W - width - x, H - height - y, width, height};
        break;
    case 2:
        turned = {y, W - width - x, height, width};
        break;
    case 3:
        turned = {H - height - y, x, height, width};
        break;
    default:
        turned = {x, y, width, height};
        break;
    }
    engine::GLState::setScissorEnabled(true);
    if (!clip_.empty()) {
        engine::Rect const& top = clip_.back();
        float const left = std::max(turned.origin.x, top.origin.x);
        float const bottom = std::max(turned.origin.y, top.origin.y);
        // The outer max keeps a disjoint pair at size zero instead of negative: 150..200 against a
        // top of 0..100 gives left 150 and right 150. Whatever is pushed on top of it is then
        // empty too.
        float const right = std::max(
            std::min(turned.origin.x + turned.size.width, top.origin.x + top.size.width), left);
        float const upper = std::max(
            std::min(turned.origin.y + turned.size.height, top.origin.y + top.size.height), bottom);
        turned = {left, bottom, right - left, upper - bottom};
    }
    // The stack keeps the floats; only the values sent to GL are cut to whole points, so nesting
    // does not add up rounding.
    clip_.push_back(turned);
    scissorTest(static_cast<int>(turned.origin.x), static_cast<int>(turned.origin.y),
                static_cast<int>(turned.size.width), static_cast<int>(turned.size.height));
}

void Image::popClipRect() {
    if (clip_.empty()) return;
    clip_.pop_back();
    if (clip_.empty()) {
        engine::GLState::setScissorEnabled(false);
        return;
    }
    // GL holds a single scissor rectangle, so the enclosing one has to be set again after the
    // inner one is gone.
    engine::GLState::setScissorEnabled(true);
    engine::Rect const& top = clip_.back();
    scissorTest(static_cast<int>(top.origin.x), static_cast<int>(top.origin.y),
                static_cast<int>(top.size.width), static_cast<int>(top.size.height));
}

// With a clip pushed, this is the turned and intersected rectangle, not the one the caller gave to
// pushClipRect.
engine::Rect Image::getClipRect() {
    if (!clip_.empty()) return clip_.back();
    engine::Size const window = engine::Director::shared().getWinSize();
    return {0, 0, window.width, window.height};
}

void Image::scissorTest(int x, int y, int width, int height) {
    engine::GLView::shared().setScissorInPoints(static_cast<float>(x), static_cast<float>(y),
                                                static_cast<float>(width),
                                                static_cast<float>(height));
}

// ---- TextureReloader ----

TextureReloader::TextureReloader(std::vector<std::string> const& keys) {
    for (std::string const& key : keys)
        if (key.find("static/") != std::string::npos) pendingKeys_.push_back(key);
    if (pendingKeys_.empty()) {
        // Nothing to read means nothing would ever answer: the restore is
        // complete now.
        Model::sharedInstance()->scheduleEvent(EvtTexturesRestored, {});
        return;
    }
    // Listening starts before the first read, so an answer that arrives during readFile is not
    // missed.
    Model::sharedInstance()->addEventListener(EvtResourceData, this);
    Model::sharedInstance()->addEventListener(EvtResourceRead, this);
    // Iterates over a copy because such an answer erases its key from pendingKeys_.
    std::list<std::string> const keysToRead = pendingKeys_;
    for (std::string const& key : keysToRead) ResourceManager::sharedInstance().readFile(key);
}

TextureReloader::~TextureReloader() = default;

void TextureReloader::onEvent(Evt evt, EventDispatcher*, EventData const& data) {
    if (evt != EvtResourceData && evt != EvtResourceRead) return;
    std::string const* url = findEventData<std::string>(data, "url");
    if (url == nullptr) return;
    auto const pending = std::find(pendingKeys_.begin(), pendingKeys_.end(), *url);
    if (pending == pendingKeys_.end()) return;
    // A failed read leaves its texture lost but still counts as answered; otherwise one missing
    // file would hold back the end of the restore.
    if (getEventData<bool>(data, "success", false))
        Image::restoreTexture(*url,
                              getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr));
    pendingKeys_.erase(pending);
    // Reached once per reloader: with the list empty, further answers return at the lookup above.
    if (pendingKeys_.empty()) Model::sharedInstance()->scheduleEvent(EvtTexturesRestored, {});
}
