/*
 * Keeps shared textures in a hash map by key. The add functions look the key up first: an entry
 * with a GL name is returned untouched, a lost one is refilled inside the same object so its
 * holders see the new pixels, and a missing one is built and stored only once its init has
 * succeeded. Removing an entry drops just the cache's hold; the texture lives on while others
 * share it.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/PvrImage.h"
#include "platform/render/RasterImage.h"

#include <algorithm>

namespace engine {

TextureCache& TextureCache::shared() {
    // Never destroyed: see GLContext::shared.
    static TextureCache* instance = new TextureCache;
    return *instance;
}

std::shared_ptr<Texture> TextureCache::store(std::string const& key,
                                             std::shared_ptr<Texture> texture) {
    // Both callers have found the key absent, so this adds an entry and does not replace one.
    textures_[key] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::addImage(RasterImage const& image, std::string const& key) {
    if (auto present = textureForKey(key)) {
        // Lost means name 0. After a context loss, releaseAllGLObjects must therefore run first,
        // or the entry still carries its old name and is returned without being refilled.
        if (present->isLost() && image.hasPixels()) present->initWithImage(image);
        return present;
    }
    auto texture = std::make_shared<Texture>();
    if (!texture->initWithImage(image)) return nullptr;
    return store(key, std::move(texture));
}

std::shared_ptr<Texture> TextureCache::addPVRData(std::string const& key, void const* bytes,
                                                  std::size_t size) {
    auto present = textureForKey(key);
    if (present && !present->isLost()) return present;
    PvrImage pvr;
    // Unreadable bytes give back the lost texture if there is one, otherwise null; nothing is
    // stored.
    if (!pvr.initWithData(bytes, size)) return present;
    if (present) {
        present->initWithPVR(pvr);
        return present;
    }
    auto texture = std::make_shared<Texture>();
    if (!texture->initWithPVR(pvr)) return nullptr;
    return store(key, std::move(texture));
}

std::shared_ptr<Texture> TextureCache::textureForKey(std::string const& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureCache::getKeys() const {
    std::vector<std::string> keys;
    keys.reserve(textures_.size());
    for (auto const& [key, texture] : textures_) keys.push_back(key);
    // The map's own order is unspecified, so the keys are sorted to give a repeatable list.
    std::sort(keys.begin(), keys.end());
    return keys;
}

void TextureCache::removeTexture(std::shared_ptr<Texture> const& texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeTextureForKey(std::string const& key) {
    textures_.erase(key);
}

void TextureCache::removeAllTextures() {
    // Released after the map is empty: a texture's end may not find itself.
    auto gone = std::move(textures_);
    // A moved-from map is valid but its contents are unspecified; clearing makes it surely empty.
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own pointer. Erasing returns the next iterator, so the loop must
    // not step again after it.
    for (auto it = textures_.begin(); it != textures_.end();)
        it = it->second.use_count() == 1 ? textures_.erase(it) : std::next(it);
}

void TextureCache::releaseAllGLObjects() {
    for (auto& [key, texture] : textures_) texture->releaseGLObject();
}

} // namespace engine
