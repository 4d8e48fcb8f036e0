// Setting up the SWF kit and its player. The client installs, once, a file
// opener (paths read as "rb"), a log callback, a glyph provider and the
// render handler every movie draws through; a player parses movies and holds
// the root instance the client shows. The random source is replaceable
// (tests pin it). The inflate cap bounds what a compressed movie may grow
// to. GL thread, except createMovie from bytes, which may run on any one
// thread at a time.
#pragma once

#include "platform/swf/SwfTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace swf {

class MovieDefinition;
class RenderHandler;
class Root;

using FileOpener = std::function<std::FILE*(char const* path)>;
using LogCallback = std::function<void(bool error, char const* message)>;
using RandomSource = std::function<std::uint32_t()>;

// Glyphs of device fonts: texts are not drawn by this kit, so this stands in.
class GlyphProvider {
public:
    virtual ~GlyphProvider() = default;
};

void setRenderHandler(RenderHandler* handler);
RenderHandler* getRenderHandler();

// Null restores the default (fopen with "rb").
void setFileOpener(FileOpener opener);
void setLogCallback(LogCallback callback);
void setVerboseParse(bool on);
bool getVerboseParse();
GlyphProvider* createGlyphProvider();
void setGlyphProvider(GlyphProvider* provider);
GlyphProvider* getGlyphProvider();

// Null restores the default generator.
void setRandomSource(RandomSource source);
std::uint32_t random32();

constexpr std::size_t kDefaultInflateCap = std::size_t{64} << 20;
void setInflateCap(std::size_t bytes);
std::size_t getInflateCap();

class Player : public RefCounted {
public:
    void setForceRealtimeFrameRate(bool on) { forceRealtime_ = on; }
    bool getForceRealtimeFrameRate() const { return forceRealtime_; }

    // Null when the bytes (or the file) are not a movie.
    Ref<MovieDefinition> createMovie(std::uint8_t const* data, std::size_t size,
                                     std::string const& name);
    Ref<MovieDefinition> createMovie(std::string const& path);

    void setRoot(Ref<Root> root);
    Ref<Root> const& getRoot() const { return root_; }

private:
    bool forceRealtime_ = false;
    Ref<Root> root_;
};

} // namespace swf
