// The game's access to the engine's texture cache and its keeper of the GL
// scissor state: textures made by key from file data the resource manager
// delivered (the decoder chosen by the extension in the key), textures held
// alive against the per-frame purge, the restore of the "static/" textures
// after a lost GL context (TextureReloader, ending with event 14 on Model),
// and the stack of clip rectangles widgets push around their children.
// All static; GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "platform/engine/Geometry.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Data;
class RasterImage;
class Texture;
} // namespace engine

class TextureReloader;

class Image {
public:
    Image() = delete;

    // The texture under the key; a lost one (GL name 0) re-made from `data`;
    // else a new one from `data` (null without data or when it does not
    // decode), kept alive against the purge when `keepAlive`.
    static std::shared_ptr<engine::Texture> createTexture(std::string const& key,
                                                          std::shared_ptr<engine::Data> const& data,
                                                          bool keepAlive);
    // Re-makes a lost texture under its key from `data`; else the lookup.
    static std::shared_ptr<engine::Texture>
    restoreTexture(std::string const& key, std::shared_ptr<engine::Data> const& data);
    static std::shared_ptr<engine::Texture>
    createTextureFromImage(std::shared_ptr<engine::RasterImage> const& image,
                           std::string const& key);
    static std::shared_ptr<engine::Texture> getTexture(std::string const& key);
    // Drops every texture nothing but the cache holds; once per frame.
    static void purge();
    static void freeImage();
    // After a lost context: every texture lets its GL object go and the
    // "static/" ones are read again and re-made; event 14 follows the last.
    static void restoreGLTextures();
    static void onRestoreComplete();
    static bool isRestoring() { return textureLoader_ != nullptr; }

    // Clip rectangles in points, in the scene's orientation: each push is
    // turned to the device and intersected with the top.
    static void pushClipRect(float x, float y, float width, float height);
    static void popClipRect();
    static engine::Rect getClipRect();
    static void scissorTest(int x, int y, int width, int height);

private:
    static std::vector<engine::Rect> clip_;
    static std::map<std::string, std::shared_ptr<engine::Texture>> aliveTextures_;
    static std::shared_ptr<TextureReloader> textureLoader_;
};

// Reads the "static/" keys again after a lost context and re-makes their
// textures as the answers (events 292, 294) come; event 14 on Model when the
// last one is answered, or at once when there is none.
class TextureReloader : public EventListener {
public:
    explicit TextureReloader(std::vector<std::string> const& keys);
    ~TextureReloader() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    std::list<std::string> const& getPendingKeys() const { return pendingKeys_; }

private:
    std::list<std::string> pendingKeys_;
};
