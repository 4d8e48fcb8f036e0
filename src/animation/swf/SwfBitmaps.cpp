// The render handler's bitmaps, its texture preparation and its video frames.
#include "animation/swf/SwfRenderHandler.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "platform/swf/parse/Characters.h"
#include "platform/swf/parse/MovieDefinition.h"
#include "resources/cache/Image.h"

using engine::GLState;

namespace {

// Uploads and draws here check this first, so without a valid context they return before touching
// GL.
bool live() {
    return engine::GLContext::shared().isValid();
}

// Doubles from 1 until v is reached: 300 gives 512, 256 stays 256, and zero or less gives 1. The
// cap at 1 << 30 keeps the shift from overflowing int, so a larger v gets a result smaller than
// itself.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

// Leaves the new texture bound on unit 0, and callers upload into it straight away without binding
// again. Edge clamping and filters without mipmaps are what let GL ES 2 sample a texture whose
// sides are not powers of two, as layout() may create.
GLuint newClampedTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    GLState::bindTexture2DN(0, name);
    GLState::activeTexture(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

// Null when the character has no bitmap or one of another class, such as bitmap_info_ogl; callers
// use that to tell engine images from pixels the kit decoded.
bitmap_info_texture* engineBitmap(swf::BitmapCharacter const& character) {
    return dynamic_cast<bitmap_info_texture*>(character.bitmap.get());
}

} // namespace

// --- pixels the kit decoded --------------------------------------------------

bitmap_info_ogl::bitmap_info_ogl(swf::Image image) {
    // An image with no area or no bytes is not stored. layout() then never makes a texture,
    // get_data() returns null and get_bpp() returns 0.
    if (image.width > 0 && image.height > 0 && !image.data.empty())
        m_image = std::make_unique<swf::Image>(std::move(image));
}

bitmap_info_ogl::~bitmap_info_ogl() {
    if (m_textureId != 0) GLState::deleteTexture(m_textureId);
}

// The first call with a valid context uploads the pixels and frees them; later calls only bind.
// The texture's size is recorded here too, so a caller that needs it must call layout() first, as
// applyStyle() does.
void bitmap_info_ogl::layout() {
    if (m_textureId != 0) {
        GLState::bindTexture2DN(0, m_textureId);
        return;
    }
    // Without a context the pixels are kept, so a later call can still upload them.
    if (!m_image || !live()) return;
    swf::Image const& image = *m_image;
    int const bytes = image.kind == swf::Image::RGB ? 3 : image.kind == swf::Image::RGBA ? 4 : 1;
    // Rows must be exactly as long as the pitch says, and all there.
    if (image.pitch < image.width * bytes ||
        image.data.size() < std::size_t(image.pitch) * std::size_t(image.height)) {
        // A rejected image is dropped for good: the id stays 0 and later calls stop at the null
        // check above. An RGB image 10 pixels wide, for example, needs a pitch of at least 30.
        m_image.reset();
        return;
    }
    GLenum const format = bytes == 3 ? GL_RGB : bytes == 4 ? GL_RGBA : GL_ALPHA;
    m_textureId = newClampedTexture();
    m_width = image.width;
    m_height = image.height;
    GLint alignment = 4;
    // GL's usual alignment of 4 would skip padding these rows don't have: an RGB row of 5 pixels
    // is 15 bytes, but GL would step 16. The old value is put back afterwards, as the setting is
    // shared by every upload in the context.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows without padding go up in one call. Padded ones are sent singly into storage allocated
    // empty: with RGB, width 10 and pitch 32, row 2 starts at byte 64 and only 30 bytes of it are
    // read.
    if (image.pitch == image.width * bytes) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), m_width, m_height, 0, format,
                     GL_UNSIGNED_BYTE, image.data.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), m_width, m_height, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        for (int row = 0; row < m_height; ++row)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, m_width, 1, format, GL_UNSIGNED_BYTE,
                            image.data.data() + std::size_t(row) * image.pitch);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    // This must come last, since image refers to the object being freed.
    m_image.reset();
}

// Binds only and never uploads, so before layout() has succeeded it does nothing.
void bitmap_info_ogl::activate() {
    if (m_textureId != 0) GLState::bindTexture2DN(0, m_textureId);
}

// Null once layout() has handed the pixels to GL.
std::uint8_t const* bitmap_info_ogl::get_data() const {
    return m_image ? m_image->data.data() : nullptr;
}

int bitmap_info_ogl::get_bpp() const {
    if (!m_image) return 0;
    return m_image->kind == swf::Image::RGB ? 3 : m_image->kind == swf::Image::RGBA ? 4 : 1;
}

// --- images the engine decoded ----------------------------------------------

bitmap_info_texture::bitmap_info_texture(std::string const& name,
                                         std::shared_ptr<engine::RasterImage> image)
    : BitmapInfo(name), m_image(std::move(image)) {}

bitmap_info_texture::~bitmap_info_texture() = default;

// Nothing is uploaded here: the texture comes from PrepareTextures(), and until then there is
// nothing to bind and the size reads as 0.
void bitmap_info_texture::layout() {
    if (m_texture) GLState::bindTexture2DN(0, m_texture->getName());
}

int bitmap_info_texture::get_width() const {
    return m_texture ? m_texture->getPixelsWide() : 0;
}

int bitmap_info_texture::get_height() const {
    return m_texture ? m_texture->getPixelsHigh() : 0;
}

// Looks for a texture under the bitmap's name first and builds one from the decoded image only
// when there is none. Each texture found or made is also added to textures, giving the caller its
// own share. The decoded image is released in either case.
void render_handler_ogles::PrepareTextures(
    swf::MovieDefinition& movie, std::vector<std::shared_ptr<engine::Texture>>& textures) {
    for (swf::Ref<swf::BitmapCharacter> const& character : movie.getBitmapCharacters()) {
        bitmap_info_texture* const bitmap = character ? engineBitmap(*character) : nullptr;
        if (!bitmap) continue;
        std::shared_ptr<engine::Texture> texture = Image::getTexture(bitmap->GetName());
        if (!texture && bitmap->m_image)
            texture = Image::createTextureFromImage(bitmap->m_image, bitmap->GetName());
        if (texture) textures.push_back(texture);
        bitmap->removeImage();
        bitmap->m_texture = std::move(texture);
    }
}

// Refills textures that PrepareTextures() assigned, from images that have been set on the bitmaps
// again. A bitmap without an image keeps its texture as it is.
void render_handler_ogles::reinitTextures(swf::MovieDefinition& movie) {
    for (swf::Ref<swf::BitmapCharacter> const& character : movie.getBitmapCharacters()) {
        bitmap_info_texture* const bitmap = character ? engineBitmap(*character) : nullptr;
        if (!bitmap || !bitmap->m_texture) continue;
        // The same texture object: sprites and cache entries showing it
        // show the new pixels.
        if (bitmap->m_image) bitmap->m_texture->initWithImage(*bitmap->m_image);
        bitmap->removeImage();
    }
}

// True at the first character that is null or whose bitmap is not an engine texture; a movie
// without bitmaps gives false.
bool render_handler_ogles::HasLosslessImages(swf::MovieDefinition& movie) {
    for (swf::Ref<swf::BitmapCharacter> const& character : movie.getBitmapCharacters())
        if (!character || !engineBitmap(*character)) return true;
    return false;
}

// --- video ------------------------------------------------------------------

video_handler_ogles::~video_handler_ogles() {
    if (m_textureId != 0) GLState::deleteTexture(m_textureId);
    GLState::bindTexture2DN(0, 0);
}

// Uploads a frame when pixels are given and otherwise redraws the last one, placing bounds through
// matrix.
void video_handler_ogles::display(std::uint8_t const* pixels, int width, int height,
                                  swf::Matrix const& matrix, swf::Rect const& bounds,
                                  swf::Rgba color) {
    if (!live()) return;
    if (m_textureId == 0)
        m_textureId = newClampedTexture();
    else
        GLState::bindTexture2DN(0, m_textureId);
    if (pixels && width > 0 && height > 0) {
        // A 320 by 240 frame goes into a 512 by 256 texture, and the quad samples only up to
        // 320/512 = 0.625 across and 240/256 = 0.9375 down.
        int const w2 = nextPowerOfTwo(width), h2 = nextPowerOfTwo(height);
        m_uMax = static_cast<float>(width) / static_cast<float>(w2);
        m_vMax = static_cast<float>(height) / static_cast<float>(h2);
        std::size_t const size = std::size_t(width) * std::size_t(height) * 4;
        // The keying below writes alpha, so it works on a copy of the caller's pixels.
        std::vector<std::uint8_t> frame(pixels, pixels + size);
        if (m_clearBackground) {
            // A key alpha of 0 means no key yet: the first pixel of the frame becomes the key and
            // stays so for later frames. Byte 2 goes first, and the differences below pair the
            // channels the same way.
            if (m_keyColor[3] == 0) m_keyColor = {frame[2], frame[1], frame[0], 255};
            for (std::size_t i = 0; i < size; i += 4) {
                int const d0 = m_keyColor[0] - frame[i + 2], d1 = m_keyColor[1] - frame[i + 1],
                          d2 = m_keyColor[2] - frame[i];
                int const d = d0 * d0 + d1 * d1 + d2 * d2;
                // Alpha grows with the squared distance from the key. A difference of 32 in each
                // channel gives 3072, a quarter of 12288, so alpha 63; 64 in each reaches the
                // limit and is opaque.
                frame[i + 3] = d < 12288 ? static_cast<std::uint8_t>(d / 12288.0 * 255) : 255;
            }
        }
        GLState::activeTexture(0);
        GLint alignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The storage is allocated without contents and the frame fills one corner; the rest is
        // undefined, which is why texture coordinates stop at m_uMax and m_vMax.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w2, h2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        frame.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    }
    // An upload always makes m_uMax positive, so zero means no frame has arrived to draw.
    if (m_uMax == 0) return;
    swf::Point const a = matrix.apply(swf::Point{bounds.xMin, bounds.yMin});
    swf::Point const b = matrix.apply(swf::Point{bounds.xMax, bounds.yMin});
    swf::Point const c = matrix.apply(swf::Point{bounds.xMin, bounds.yMax});
    // An affine matrix keeps a rectangle a parallelogram, so the fourth corner is b + c - a:
    // (0,0), (10,0) and (0,5) give (10,5).
    float const positions[8] = {a.x, a.y, b.x, b.y, c.x, c.y, b.x + c.x - a.x, b.y + c.y - a.y};
    float const texCoords[8] = {0, 0, m_uMax, 0, 0, m_vMax, m_uMax, m_vMax};
    engine::DrawPrimitives::setDrawColor4B(color.r, color.g, color.b, color.a);
    if (!engine::DrawPrimitives::bindProgram(engine::ShaderCache::kTexture)) return;
    GLState::enableVertexAttribs(engine::kAttribFlagPosition | engine::kAttribFlagTexCoord);
    glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
