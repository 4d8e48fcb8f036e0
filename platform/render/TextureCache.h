// The engine's texture cache: every texture of the client under its key (for
// art read through the resource manager, the address it was read from, such
// as "static/data/gui/icons.png"). The client's Image makes textures through
// it, looks them up without loading, purges the ones nothing else holds once
// per frame and, after a context loss, releases every GL object (keeping the
// entries) and re-creates the textures in place under their keys.
//
// Holders are counted by the shared pointers: a texture that only the cache
// holds is unused. GL thread only.
#pragma once

#include "platform/render/Texture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class RasterImage;

class TextureCache {
public:
    static TextureCache& shared();
    TextureCache(TextureCache const&) = delete;
    TextureCache& operator=(TextureCache const&) = delete;

    // The texture under the key when it is there and has its GL object;
    // when it is there but lost, that same texture re-made from the image
    // (returned as it is when the image has no pixels); when absent, a new
    // texture from the image stored under the key, or null for an image
    // without pixels.
    std::shared_ptr<Texture> addImage(RasterImage const& image, std::string const& key);
    // The same for the raw bytes of a PVR file (plain, gzip or ccz).
    std::shared_ptr<Texture> addPVRData(std::string const& key, void const* bytes,
                                        std::size_t size);

    // Without loading; null when absent.
    std::shared_ptr<Texture> textureForKey(std::string const& key) const;
    // In key order.
    std::vector<std::string> getKeys() const;

    void removeTexture(std::shared_ptr<Texture> const& texture);
    void removeTextureForKey(std::string const& key);
    void removeAllTextures();
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();

    // Every texture lets its GL object go and keeps its entry (name 0).
    void releaseAllGLObjects();

private:
    TextureCache() = default;

    std::shared_ptr<Texture> store(std::string const& key, std::shared_ptr<Texture> texture);

    // Hashed: every picture a widget shows is looked up here by its path.
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
