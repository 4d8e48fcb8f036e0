/*
 * Fills GL textures from raw pixels, decoded images or PVR data, and sets how they are sampled.
 * The init functions check their input, then record size, format and flags, and only then ask
 * begin() for a bound GL name, so a texture made without a context still knows its measures.
 * Uploads and parameter changes pass through bindForEdit_, which first flushes queued draws. A GL
 * name counts only while its generation matches the live context; binding, parameter setting and
 * deletion all depend on that test.
 */
#include "platform/render/Texture.h"

#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/render/PvrImage.h"
#include "platform/render/RasterImage.h"

#include <cstring>
#include <vector>

namespace engine {

namespace {

struct Upload {
    GLenum format;
    GLenum type;
};

// The 16-bit formats pack a texel into one short, so the type carries the bit layout. Compressed
// formats do not get here: initWithData refuses them and initWithPVR takes this way only for plain
// ones. Callers pass the format as internal format too, since GL ES 2 requires the two to match.
Upload uploadOf(PixelFormat f) {
    switch (f) {
    case PixelFormat::RGB888:
        return {GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::RGBA4444:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::RGBA5551:
        return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case PixelFormat::A8:
        return {GL_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::L8:
        return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case PixelFormat::LA88:
        return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    default:
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

bool sideAllowed(int side) {
    return side > 0 && side <= kMaxImageSide;
}

// Whether every one of the pixels (rows top first, tightly packed) has full
// alpha; false without pixels.
bool allOpaque(void const* pixels, PixelFormat format, int wide, int high) {
    switch (format) {
    case PixelFormat::RGB888:
    case PixelFormat::RGB565:
    case PixelFormat::L8:
        return true;
    default:
        break;
    }
    if (!pixels) return false;
    // Widened before the multiplication, so the product is not computed in int.
    std::size_t const count = static_cast<std::size_t>(wide) * static_cast<std::size_t>(high);
    auto const* bytes = static_cast<std::uint8_t const*>(pixels);
    // The pointer passed in already stands on the first alpha byte. For RGBA8888 that is bytes + 3
    // with stride 4, so bytes 3, 7, 11 and so on are read, up to the first that is not full.
    auto every = [count](auto const* at, std::size_t stride, auto isFull) {
        for (std::size_t i = 0; i < count; ++i)
            if (!isFull(at[i * stride])) return false;
        return true;
    };
    auto full8 = [](std::uint8_t a) { return a == 0xFF; };
    switch (format) {
    case PixelFormat::RGBA8888:
        return every(bytes + 3, 4, full8);
    case PixelFormat::LA88:
        return every(bytes + 1, 2, full8);
    case PixelFormat::A8:
        return every(bytes, 1, full8);
    case PixelFormat::RGBA4444:
    case PixelFormat::RGBA5551: {
        // Alpha in the low bits of each 16-bit texel.
        std::uint16_t const mask = format == PixelFormat::RGBA4444 ? 0xF : 0x1;
        // Copied with memcpy because the pixel buffer need not be aligned for 16-bit reads. With
        // RGBA4444 a texel 0x123F masks to 0xF and passes, while 0x123E masks to 0xE and ends the
        // search.
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t texel = 0;
            std::memcpy(&texel, bytes + 2 * i, 2);
            if ((texel & mask) != mask) return false;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace

Texture::~Texture() {
    releaseGLObject();
}

// The generation matters because a new context can hand out the same number again: a name kept
// from an earlier context could then mean someone else's texture.
bool Texture::isUsable() const {
    GLContext& context = GLContext::shared();
    return name_ != 0 && context.isValid() && generation_ == context.getGeneration();
}

// Makes sure there is a GL texture of the live context to fill, bound on
// unit 0. False without a context.
bool Texture::begin() {
    // Counted before the context is checked, so the write number moves even when nothing can be
    // uploaded.
    markWritten();
    GLContext& context = GLContext::shared();
    if (!context.isValid()) {
        releaseGLObject();
        return false;
    }
    // A usable name is kept and filled again; a new one is generated only when there is none for
    // this context.
    if (!isUsable()) {
        // A name from a dead context is forgotten, never deleted.
        name_ = 0;
        glGenTextures(1, &name_);
        generation_ = context.getGeneration();
    }
    bindForEdit_();
    // Rows are tightly packed. With GL's default alignment of 4, an RGB888 row of 3 pixels, 9
    // bytes long, would be read as if it took 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return name_ != 0;
}

void Texture::bindForEdit_() const {
    // Queued draws sample the pixels and parameters as they were.
    GLState::drawQueued();
    // The cache skips a binding unit 0 already has, and with it the switch
    // of the active unit: activate it here, or the pixels and parameters go
    // to whatever texture the active unit holds.
    GLState::bindTexture2D(name_);
    GLState::activeTexture(0);
}

bool Texture::initWithImage(RasterImage const& image) {
    if (!image.hasPixels()) return false;
    return initWithData(image.getPixels().data(),
                        image.getChannels() == 4 ? PixelFormat::RGBA8888 : PixelFormat::RGB888,
                        image.getWidth(), image.getHeight(), false);
}

bool Texture::initWithData(void const* pixels, PixelFormat format, int pixelsWide, int pixelsHigh,
                           bool premultipliedAlpha) {
    // Everything that can be refused is refused here, before a member changes, so a false result
    // leaves the old picture in place.
    if (isCompressed(format) || !sideAllowed(pixelsWide) || !sideAllowed(pixelsHigh)) return false;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    format_ = format;
    premultiplied_ = premultipliedAlpha;
    mipmaps_ = false;
    opaque_ = allOpaque(pixels, format, pixelsWide, pixelsHigh);
    // Without a context this still succeeds: the measures are recorded and the name is 0, so
    // isLost() tells the texture cache to fill it later.
    if (!begin()) return true;
    Upload u = uploadOf(format);
    // Null pixels reserve storage whose contents are undefined until something is uploaded or
    // rendered into it.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(u.format), pixelsWide, pixelsHigh, 0,
                 u.format, u.type, pixels);
    // A freshly generated name starts with GL's own defaults, whose minifying filter expects
    // mipmaps; without this call a texture with only level 0 would be incomplete.
    applyParameters();
    return true;
}

bool Texture::initWithPVR(PvrImage const& pvr) {
    if (!pvr.isValid()) return false;
    auto const& levels = pvr.getLevels();
    PixelFormat stored = pvr.getFormat();
    bool compressed = isCompressed(stored);
    GLContext& context = GLContext::shared();
    // PVRTC data goes to GL as it is only where the extension exists. Elsewhere each level is
    // decoded to RGBA8888, and format_ records that instead of the file's format.
    bool keepCompressed =
        compressed && context.isValid() && context.hasExtension("GL_IMG_texture_compression_pvrtc");
    width_ = pvr.getWidth();
    height_ = pvr.getHeight();
    format_ = compressed && !keepCompressed ? PixelFormat::RGBA8888 : stored;
    premultiplied_ = pvr.hasPremultipliedAlpha();
    // Compressed blocks cannot be scanned texel by texel, so there the file's own alpha flag
    // decides; plain formats are judged by the pixels of level 0.
    opaque_ = compressed
                  ? !pvr.hasAlpha()
                  : allOpaque(levels.empty() ? nullptr : pvr.levelData(0), stored, width_, height_);
    // GL ES 2 samples mipmaps only from a whole chain down to 1×1.
    std::size_t chain = 1;
    // Counts the levels by halving the larger side: 256×64 goes 256, 128 and on to 1, which is 8
    // halvings and a chain of 9. A file with any other number of levels uploads level 0 alone and
    // is sampled without mipmaps.
    for (int side = std::max(width_, height_); side > 1; side >>= 1) ++chain;
    std::size_t upload = levels.size() == chain ? chain : 1;
    mipmaps_ = upload > 1;
    if (!begin()) return true;
    for (std::size_t i = 0; i < upload; ++i) {
        PvrImage::Level const& l = levels[i];
        GLint level = static_cast<GLint>(i);
        if (keepCompressed) {
            bool two = stored == PixelFormat::PVRTC2;
            GLenum internal = pvr.hasAlpha() ? (two ? GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG
                                                    : GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG)
                                             : (two ? GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG
                                                    : GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG);
            glCompressedTexImage2D(GL_TEXTURE_2D, level, internal, l.width, l.height, 0,
                                   static_cast<GLsizei>(l.size), pvr.levelData(i));
        } else if (compressed) {
            std::vector<std::uint8_t> rgba;
            if (!pvr.decodeToRGBA(i, rgba)) break;
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, l.width, l.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, rgba.data());
        } else {
            Upload u = uploadOf(stored);
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(u.format), l.width, l.height, 0,
                         u.format, u.type, pvr.levelData(i));
        }
    }
    applyParameters();
    return true;
}

void Texture::applyParameters() const {
    // With no live GL object the settings just stay in the members; the next successful init
    // applies them.
    if (!isUsable()) return;
    bindForEdit_();
    GLint mag = linear_ ? GL_LINEAR : GL_NEAREST;
    // A mipmap filter is chosen only when a whole chain was announced. Both variants pick the
    // single nearest level and do not blend between two; linear_ decides only the sampling inside
    // that level.
    GLint min = mipmaps_ ? (linear_ ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST) : mag;
    GLint wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::setAliasTexParameters() {
    markWritten();
    linear_ = false;
    applyParameters();
}

void Texture::setAntiAliasTexParameters() {
    markWritten();
    linear_ = true;
    applyParameters();
}

void Texture::setRepeat(bool repeat) {
    markWritten();
    repeat_ = repeat;
    applyParameters();
}

void Texture::bind(int unit) const {
    // Name 0 unbinds the unit, so a texture of a dead context cannot show whatever now carries its
    // old number.
    GLState::bindTexture2DN(unit, isUsable() ? name_ : 0);
}

void Texture::releaseGLObject() {
    // Deletion needs the context that made the name; otherwise the number is just forgotten, as it
    // may belong to another texture by now.
    if (isUsable()) GLState::deleteTexture(name_);
    name_ = 0;
}

} // namespace engine
