// One GL texture of the engine, shared by the sprites, frames and batches
// that draw it and by the texture cache that keeps it under its key. Its GL
// name is 0 when it has lost its GL object (after a context loss, or
// released); it keeps its sizes and settings then, and initWith... makes it
// anew in place, so every holder shows the new pixels.
//
// Alpha: pictures from PNG and JPEG are straight (not premultiplied); a PVR
// file says whether it is premultiplied. Sprites choose their default blend
// pair from that.
//
// GL thread only; without a GL context the texture keeps sizes and name 0.
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/gl/GL.h"
#include "platform/render/PixelFormat.h"

#include <cstdint>

namespace engine {

class PvrImage;
class RasterImage;

class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(Texture const&) = delete;
    Texture& operator=(Texture const&) = delete;

    // Each replaces what the texture held. False (and the texture unchanged)
    // for an image without pixels or a bad size.
    bool initWithImage(RasterImage const& image);
    bool initWithPVR(PvrImage const& pvr);
    // Rows top first in `format` (not PVRTC); null pixels make it empty
    // (render targets, the particle atlas).
    bool initWithData(void const* pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                      bool premultipliedAlpha = false);

    GLuint getName() const { return name_; }
    bool isLost() const { return name_ == 0; }
    // True while its GL object belongs to the live context.
    bool isUsable() const;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In points; one point per pixel here.
    Size getContentSize() const {
        return {static_cast<float>(width_), static_cast<float>(height_)};
    }
    // The format GL holds it in.
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    bool hasMipmaps() const { return mipmaps_; }
    // Every texel fully opaque (a format without alpha, or pixels whose alpha
    // is all full): drawn at full opacity it needs no blending.
    bool isOpaque() const { return opaque_; }

    // Nearest ("alias") or linear sampling; linear unless set. Kept across
    // re-creation.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAntiAliased() const { return linear_; }
    // Repeat or clamp to the edge on both axes; clamp unless set.
    void setRepeat(bool repeat);
    bool isRepeated() const { return repeat_; }

    // Binds it on a texture unit through the state cache; a lost texture (or
    // one of a dead context) binds nothing.
    void bind(int unit = 0) const;

    // Lets the GL object go (deleted only in the context that made it); the
    // name becomes 0 and everything else stays.
    void releaseGLObject();

    // Moves each time the pixels or their sampling may have changed (a new
    // picture, a render into it): kept pictures of what shows it compare it.
    std::uint64_t getWrites() const { return writes_; }
    void markWritten() { writes_ = ++allWrites_; }

private:
    bool begin();
    void applyParameters() const;
    // Binds the texture on unit 0 and makes that unit the active one.
    void bindForEdit_() const;

    static inline std::uint64_t allWrites_ = 0;

    GLuint name_ = 0;
    unsigned generation_ = 0;
    std::uint64_t writes_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultiplied_ = false;
    bool mipmaps_ = false;
    bool linear_ = true;
    bool repeat_ = false;
    bool opaque_ = false;
};

} // namespace engine
