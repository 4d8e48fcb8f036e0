/*
 * Draws a movie with GL from state set beforehand: colour transform, matrix, fill and line styles,
 * blending and mask level. Fill and line colours are worked out from the current transform when a
 * style is set, so set_cxform() has to come before the style calls it should affect; applyStyle()
 * then turns the style into a draw colour, a bound texture and texture planes as a mesh is drawn.
 * Drawing belongs between begin_display() and end_display(), which push and pop the model-view
 * matrix. Masks are counted in the stencil buffer: a mask's shapes are drawn between
 * begin_submit_mask() and end_submit_mask(), and what follows is limited to them until
 * disable_mask().
 */
#include "animation/swf/SwfRenderHandler.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLState.h"
#include "platform/gl/ShaderCache.h"
#include "platform/gl/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::GLState;
using engine::MatrixMode;
using engine::MatrixStack;

namespace {

bool live() {
    return engine::GLContext::shared().isValid();
}

void setColor(swf::Rgba c) {
    engine::DrawPrimitives::setDrawColor4B(c.r, c.g, c.b, c.a);
}

// A solved corner as a vertex: NaN as 0, the rest clamped into 16 bits.
std::int16_t toShort(float v) {
    if (!std::isfinite(v)) return std::isnan(v) ? 0 : (v > 0 ? 32767 : -32768);
    // The clamp comes before the cast because converting an out-of-range float to an integer is
    // undefined. Fractions are cut toward zero: 12.9 becomes 12.
    return static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

// Whether v can serve as a divisor; NaN and infinities are refused along with zero.
bool usable(float v) {
    return std::isfinite(v) && v != 0;
}

// Position (and texture coordinates) arrays of the current program, drawn.
void drawArrays(GLenum primitive, GLenum positionType, void const* positions,
                float const* texCoords, int count) {
    // Null texCoords means a plain colour fill, and the attribute is then left disabled. count is
    // in vertices, each two packed components.
    unsigned flags = engine::kAttribFlagPosition;
    if (texCoords) flags |= engine::kAttribFlagTexCoord;
    GLState::enableVertexAttribs(flags);
    // These are pointers into the caller's memory, which GL reads during glDrawArrays, so the
    // arrays must stay alive until then. With a buffer object bound, GL would take them as offsets
    // instead.
    glVertexAttribPointer(engine::kAttribPosition, 2, positionType, GL_FALSE, 0, positions);
    if (texCoords)
        glVertexAttribPointer(engine::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glDrawArrays(primitive, 0, count);
}

// Puts back kBlendAlpha rather than the movie's own factors; end_display() leaves it set for what
// is drawn after the movie.
void defaultBlend() {
    GLState::setBlendEnabled(true);
    GLState::blendFunc(engine::kBlendAlpha);
}

} // namespace

// --- settings ---------------------------------------------------------------

void render_handler_ogles::set_blend_params(std::uint32_t src, std::uint32_t dst) {
    // Only stored here: begin_display() applies the factors, and drawMesh() returns to them after
    // a colour fill.
    m_blendSrc = src;
    m_blendDst = dst;
}

// Styles and the transform already set keep their values, since the colour is multiplied in when
// set_cxform() and fill_style_color() run.
void render_handler_ogles::set_multiply_color(swf::ColorF color) {
    m_multiplyColor = color;
    m_hasMultiplyColor = true;
}

// The flag is held twice and both must agree: drawMesh() reads the handler's to pick the solved
// quad, and applyStyle() reads the style's to solve it. Were they to differ, drawMesh() could draw
// corners left from an earlier fill.
void render_handler_ogles::set_simple_rect_for_texture_mode(bool on) {
    m_simpleRectMode = on;
    for (fill_style& style : m_styles) style.m_simpleRect = on;
}

void render_handler_ogles::line_style_width(float width) {
    m_styles[Line].m_lineWidth = width;
}

// Starts from the given transform each time, so the multiply colour never builds up over calls.
// Only the factors are scaled, 0.5 by 0.8 giving 0.4; the added amounts stay as given.
void render_handler_ogles::set_cxform(swf::CxForm const& cxform) {
    m_cxform = cxform;
    if (!m_hasMultiplyColor) return;
    float const by[4] = {m_multiplyColor.r, m_multiplyColor.g, m_multiplyColor.b,
                         m_multiplyColor.a};
    for (int i = 0; i < 4; ++i) {
        float const product = m_cxform.mult[i] * by[i];
        // A NaN or infinite product becomes 0, which keeps it out of the later colour conversions.
        m_cxform.mult[i] = std::isfinite(product) ? product : 0;
    }
}

// --- bitmaps ----------------------------------------------------------------

swf::Ref<swf::BitmapInfo> render_handler_ogles::create_bitmap_info_empty() {
    return swf::Ref<swf::BitmapInfo>(new bitmap_info_ogl());
}

swf::Ref<swf::BitmapInfo>
render_handler_ogles::create_bitmap_info_alpha(int width, int height, std::uint8_t const* bytes) {
    swf::Image image;
    image.kind = swf::Image::Alpha;
    // Null bytes or a size without area leave the image empty, and bitmap_info_ogl then stores
    // nothing. Otherwise width times height bytes are copied, one per pixel with no row padding.
    if (width > 0 && height > 0 && bytes) {
        image.width = width;
        image.height = height;
        image.pitch = width;
        image.data.assign(bytes, bytes + std::size_t(width) * std::size_t(height));
    }
    return swf::Ref<swf::BitmapInfo>(new bitmap_info_ogl(std::move(image)));
}

// The constructor takes its image by value, so the caller's pixels are copied and stay its own.
// Whether they are RGB or RGBA is read from the image's kind at upload.
swf::Ref<swf::BitmapInfo> render_handler_ogles::create_bitmap_info_rgb(swf::Image const& image) {
    return swf::Ref<swf::BitmapInfo>(new bitmap_info_ogl(image));
}

swf::Ref<swf::BitmapInfo> render_handler_ogles::create_bitmap_info_rgba(swf::Image const& image) {
    return swf::Ref<swf::BitmapInfo>(new bitmap_info_ogl(image));
}

// The image waits in the bitmap until PrepareTextures() finds or makes the texture for its name.
swf::Ref<swf::BitmapInfo>
render_handler_ogles::create_bitmap_info_texture(std::string const& name,
                                                 std::shared_ptr<engine::RasterImage> image) {
    return swf::Ref<swf::BitmapInfo>(new bitmap_info_texture(name, std::move(image)));
}

swf::Ref<swf::VideoHandler> render_handler_ogles::create_video_handler() {
    return swf::Ref<swf::VideoHandler>(new video_handler_ogles());
}

// --- frame ------------------------------------------------------------------

void render_handler_ogles::begin_display(swf::Rgba background, int, int, int, int, float x0,
                                         float x1, float y0, float y1) {
    // The movie draws straight to GL, masks and all.
    GLState::drawQueued();
    // The absolute difference gives a positive size even when the edges come in reverse;
    // is_visible() tests against it.
    m_displayWidth = std::fabs(x1 - x0);
    m_displayHeight = std::fabs(y1 - y0);
    MatrixStack::select(MatrixMode::ModelView);
    MatrixStack::push(MatrixMode::ModelView);
    // Multiplied onto a pushed copy, so the movie keeps the transform already in force. y1 is
    // passed as the bottom and y0 as the top, which makes y grow downward when y1 is the larger.
    MatrixStack::multiply(MatrixMode::ModelView, engine::Matrix4::ortho(x0, x1, y1, y0, -1, 1));
    GLState::setBlendEnabled(true);
    GLState::blendFunc(m_blendSrc, m_blendDst);
    // A background with alpha 0 leaves what is behind the movie showing. The matrix is already
    // pushed by now, so end_display() is needed after this return too.
    if (background.a == 0 || !live()) return;
    setColor(background);
    if (!engine::DrawPrimitives::bindProgram(engine::ShaderCache::kFill)) return;
    float const corners[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
    drawArrays(GL_TRIANGLE_STRIP, GL_FLOAT, corners, nullptr, 4);
}

// Undoes the push in begin_display(); calling one without the other unbalances the matrix stack.
void render_handler_ogles::end_display() {
    MatrixStack::select(MatrixMode::ModelView);
    MatrixStack::pop(MatrixMode::ModelView);
    defaultBlend();
}

// Tests against 0 to the display size, with touching edges counted as visible: at width 550,
// bounds from 550 to 600 pass and from 551 to 600 fail. Empty bounds are never visible.
bool render_handler_ogles::is_visible(swf::Rect const& bounds) {
    return !bounds.isEmpty() && bounds.xMax >= 0 && bounds.xMin <= m_displayWidth &&
           bounds.yMax >= 0 && bounds.yMin <= m_displayHeight;
}

// Spreads the 2 by 3 matrix over a column-major 4 by 4 one: the first two columns go to 0, 1, 4
// and 5, the translation to 12 and 13. It changes the current model-view matrix in place, so
// callers push before and pop after.
void render_handler_ogles::apply_matrix(swf::Matrix const& matrix) {
    engine::Matrix4 m;
    m.m[0] = matrix.m[0][0];
    m.m[1] = matrix.m[1][0];
    m.m[4] = matrix.m[0][1];
    m.m[5] = matrix.m[1][1];
    m.m[12] = matrix.m[0][2];
    m.m[13] = matrix.m[1][2];
    MatrixStack::multiply(MatrixMode::ModelView, m);
}

// --- styles -----------------------------------------------------------------

void render_handler_ogles::fill_style_disable(int index) {
    // Fill indices end below Line, whose slot belongs to the line calls; others are ignored, and a
    // negative one never reaches the cast to size_t.
    if (index >= 0 && index < Line)
        m_styles[static_cast<std::size_t>(index)].m_mode = fill_style::None;
}

void render_handler_ogles::line_style_disable() {
    m_styles[Line].m_mode = fill_style::None;
}

void render_handler_ogles::fill_style_color(int index, swf::Rgba color) {
    if (index < 0 || index >= Line) return;
    if (m_hasMultiplyColor) {
        // Scaled here and once more through the transform: the art is made
        // for colour fills darkened twice.
        color.r = static_cast<std::uint8_t>(color.r * m_multiplyColor.r);
        color.g = static_cast<std::uint8_t>(color.g * m_multiplyColor.g);
        color.b = static_cast<std::uint8_t>(color.b * m_multiplyColor.b);
        color.a = static_cast<std::uint8_t>(color.a * m_multiplyColor.a);
    }
    fill_style& style = m_styles[static_cast<std::size_t>(index)];
    // The transform is applied now, so a later set_cxform() does not alter this fill. With a
    // multiply colour of 0.5 and an otherwise neutral transform, red 200 becomes 100 above and 50
    // here.
    style.m_color = m_cxform.transform(color);
    style.m_mode = fill_style::Color;
}

// Unlike a fill, a line gets the multiply colour once, through the transform alone.
void render_handler_ogles::line_style_color(swf::Rgba color) {
    m_styles[Line].m_color = m_cxform.transform(color);
    m_styles[Line].m_mode = fill_style::Color;
}

void render_handler_ogles::fill_style_bitmap(int index, swf::BitmapInfo* bitmap,
                                             swf::Matrix const& matrix, swf::BitmapWrap wrap, int) {
    if (index < 0 || index >= Line) return;
    fill_style& style = m_styles[static_cast<std::size_t>(index)];
    style.m_mode =
        wrap == swf::BitmapWrap::Repeat ? fill_style::BitmapRepeat : fill_style::BitmapClamp;
    style.m_bitmap = bitmap;
    style.m_bitmapMatrix = matrix;
    style.m_bitmapCxform = m_cxform;
    // Clamps the style's copy; the handler's m_cxform keeps its full values for later styles.
    style.m_bitmapCxform.clamp();
    swf::CxForm const& c = style.m_bitmapCxform;
    auto byte = [](float v) {
        // Clamped before the cast, so a factor above 1 stays at 255 instead of wrapping; 0.5
        // becomes 127.
        return static_cast<std::uint8_t>(std::clamp(v * 255.0f, 0.0f, 255.0f));
    };
    style.m_color = {byte(c.mult[0]), byte(c.mult[1]), byte(c.mult[2]), byte(c.mult[3])};
    // Added amounts are on a 0 to 255 scale. One channel above 1 is enough to make drawMesh() draw
    // the mesh a second time; smaller or negative amounts alone do not.
    style.m_hasColorAdd = c.add[0] > 1.0f || c.add[1] > 1.0f || c.add[2] > 1.0f || c.add[3] > 1.0f;
}

// Gets GL ready for one style: a colour fill only sets the draw colour, while a bitmap fill also
// binds its texture and computes the planes that drawMesh() turns into texture coordinates. A
// disabled style changes nothing.
void render_handler_ogles::applyStyle(fill_style& style) {
    if (style.m_mode == fill_style::Color) {
        setColor(style.m_color);
        return;
    }
    if (style.m_mode != fill_style::BitmapRepeat && style.m_mode != fill_style::BitmapClamp) return;
    setColor(style.m_color);
    swf::BitmapInfo* const bitmap = style.m_bitmap;
    if (!bitmap) return;
    swf::CxForm const& c = style.m_bitmapCxform;
    // Colour is scaled by alpha in advance: a red factor of 0.8 with alpha 0.5 is set as 0.4. This
    // replaces the plain colour set above.
    engine::DrawPrimitives::setDrawColor4F(c.mult[0] * c.mult[3], c.mult[1] * c.mult[3],
                                           c.mult[2] * c.mult[3], c.mult[3]);
    // Must come before the size is read below, because a bitmap_info_ogl learns its width and
    // height only when it uploads.
    bitmap->layout();
    if (live()) {
        GLState::activeTexture(0);
        // Set on every use, as an engine texture can be shared with sprites that wrap it
        // differently. Repeating fills are clamped here just like clamped ones.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    float const w = static_cast<float>(bitmap->get_width());
    float const h = static_cast<float>(bitmap->get_height());
    swf::Matrix const& m = style.m_bitmapMatrix;
    // The bitmap matrix takes shape points to bitmap pixels, and dividing by the size brings those
    // to the 0 to 1 range. With a factor of 0.05 and a width of 100, x = 2000 gives 100 pixels, so
    // s = 1.
    style.m_texGenS[0] = m.m[0][0] / w;
    style.m_texGenS[1] = m.m[0][1] / w;
    style.m_texGenS[2] = 0;
    style.m_texGenS[3] = m.m[0][2] / w;
    style.m_texGenT[0] = m.m[1][0] / h;
    style.m_texGenT[1] = m.m[1][1] / h;
    style.m_texGenT[2] = 0;
    style.m_texGenT[3] = m.m[1][2] / h;
    if (!style.m_simpleRect) return;
    // The shape points the unit square's corners come from. A plane that
    // does not depend on x (a = 0) or planes that are parallel give no
    // answer: the quad collapses to the origin rather than dividing by 0.
    float const a = style.m_texGenS[0], b = style.m_texGenS[1], cc = style.m_texGenS[3];
    float const d = style.m_texGenT[0], e = style.m_texGenT[1], f = style.m_texGenT[3];
    // The determinant of s = a*x + b*y + cc and t = d*x + e*y + f, which are solved below for the
    // x and y that produce each corner.
    float const det = a * e - b * d;
    static constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        float const s = kCorners[i][0], t = kCorners[i][1];
        float x = 0, y = 0;
        if (usable(a) && usable(det)) {
            // With a = 0.001, e = 0.002 and the other terms 0, det is 0.000002 and corner (1, 1)
            // gives y = 500, then x = 1000. x is found from y, so this order matters.
            y = (a * t - d * (s - cc) - a * f) / det;
            x = (s - b * y - cc) / a;
        }
        // Corners are stored in triangle strip order and must match the order of m_rectTexCoords,
        // which drawMesh() pairs with them.
        style.m_rectCoords[2 * i] = toShort(x);
        style.m_rectCoords[2 * i + 1] = toShort(y);
    }
}

// --- drawing ----------------------------------------------------------------

void render_handler_ogles::draw_mesh_strip(std::int16_t const* coords, int count) {
    drawMesh(GL_TRIANGLE_STRIP, coords, count);
}

void render_handler_ogles::draw_triangle_list(std::int16_t const* coords, int count) {
    drawMesh(GL_TRIANGLES, coords, count);
}

// Draws count vertices with the Left fill style, placed by m_matrix. A style that is neither
// bitmap nor colour draws nothing, yet the matrix is still pushed and popped evenly.
void render_handler_ogles::drawMesh(GLenum primitive, std::int16_t const* coords, int count) {
    if (!coords || count <= 0 || !live()) return;
    fill_style& style = m_styles[Left];
    applyStyle(style);
    MatrixStack::select(MatrixMode::ModelView);
    MatrixStack::push(MatrixMode::ModelView);
    apply_matrix(m_matrix);
    if (style.m_mode == fill_style::BitmapRepeat || style.m_mode == fill_style::BitmapClamp) {
        std::int16_t const* positions = coords;
        float const* texCoords = style.m_rectTexCoords;
        std::vector<float> generated;
        if (m_simpleRectMode) {
            // The mesh's own points are set aside for the quad applyStyle() solved, so count
            // becomes its four corners.
            positions = style.m_rectCoords;
            count = 4;
        } else {
            // Texture coordinates are computed from the untransformed shape points, the space the
            // planes are defined in. The vector is declared outside this branch because both draws
            // below read from it.
            generated.resize(std::size_t(count) * 2);
            for (int i = 0; i < count; ++i) {
                float const x = coords[2 * i], y = coords[2 * i + 1];
                generated[2 * i] =
                    style.m_texGenS[0] * x + style.m_texGenS[1] * y + style.m_texGenS[3];
                generated[2 * i + 1] =
                    style.m_texGenT[0] * x + style.m_texGenT[1] * y + style.m_texGenT[3];
            }
            texCoords = generated.data();
        }
        if (engine::DrawPrimitives::bindProgram(engine::ShaderCache::kTexture)) {
            drawArrays(primitive, GL_SHORT, positions, texCoords, count);
            // A colour factor can only scale the texture, so added amounts need a second pass over
            // the same vertices that sums onto the first. An amount of 51 becomes 0.2 of full
            // intensity.
            if (style.m_hasColorAdd) {
                swf::CxForm const& c = style.m_bitmapCxform;
                engine::DrawPrimitives::setDrawColor4F(c.add[0] / 255.0f, c.add[1] / 255.0f,
                                                       c.add[2] / 255.0f, c.add[3] / 255.0f);
                GLState::blendFunc(GL_ONE, GL_ONE);
                if (engine::DrawPrimitives::bindProgram(engine::ShaderCache::kTexture))
                    drawArrays(primitive, GL_SHORT, positions, texCoords, count);
                defaultBlend();
            }
        }
    } else if (style.m_mode == fill_style::Color) {
        if (engine::DrawPrimitives::bindProgram(engine::ShaderCache::kFill)) {
            // Fill colours are not scaled by alpha beforehand as bitmap factors are, so GL
            // multiplies by source alpha here; the movie's factors return right after.
            GLState::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            drawArrays(primitive, GL_SHORT, coords, nullptr, count);
            GLState::blendFunc(m_blendSrc, m_blendDst);
        }
    }
    GLState::useProgram(0);
    MatrixStack::pop(MatrixMode::ModelView);
}

void render_handler_ogles::draw_line_strip(std::int16_t const* coords, int count) {
    if (!coords || count <= 0 || !live()) return;
    fill_style& style = m_styles[Line];
    applyStyle(style);
    // glLineWidth works in screen pixels and ignores the matrix, so the matrix's scale has to be
    // applied by hand.
    float const scale = std::fabs(m_matrix.getXScale()) + std::fabs(m_matrix.getYScale());
    // The 0.5 turns the sum of both scales into their mean. A width of 40 twips with both scales
    // at 2 gives 40 * 4 * 0.5 / 20 = 4 pixels.
    float width = style.m_lineWidth * scale * 0.5f / swf::kTwipsPerPixel;
    if (!(width >= 1)) width = 1; // NaN too
    glLineWidth(width);
    MatrixStack::select(MatrixMode::ModelView);
    MatrixStack::push(MatrixMode::ModelView);
    apply_matrix(m_matrix);
    if (engine::DrawPrimitives::bindProgram(engine::ShaderCache::kFill))
        drawArrays(GL_LINE_STRIP, GL_SHORT, coords, nullptr, count);
    GLState::useProgram(0);
    MatrixStack::pop(MatrixMode::ModelView);
}

// Stands apart from the styles and m_matrix: the corners go through the given matrix here on the
// CPU, and uv is passed on as texture coordinates unchanged.
void render_handler_ogles::draw_bitmap(swf::Matrix const& matrix, swf::BitmapInfo* bitmap,
                                       swf::Rect const& coords, swf::Rect const& uv,
                                       swf::Rgba color) {
    if (!bitmap || !live()) return;
    bitmap->layout();
    setColor(color);
    swf::Point const a = matrix.apply(swf::Point{coords.xMin, coords.yMin});
    swf::Point const b = matrix.apply(swf::Point{coords.xMax, coords.yMin});
    swf::Point const c = matrix.apply(swf::Point{coords.xMin, coords.yMax});
    // The last corner is b + c - a, which holds for an affine matrix and saves a fourth transform.
    float const positions[8] = {a.x, a.y, b.x, b.y, c.x, c.y, b.x + c.x - a.x, b.y + c.y - a.y};
    float const texCoords[8] = {uv.xMin, uv.yMin, uv.xMax, uv.yMin,
                                uv.xMin, uv.yMax, uv.xMax, uv.yMax};
    if (engine::DrawPrimitives::bindProgram(engine::ShaderCache::kTexture))
        drawArrays(GL_TRIANGLE_STRIP, GL_FLOAT, positions, texCoords, 4);
}

// --- masks ------------------------------------------------------------------

void render_handler_ogles::begin_submit_mask() {
    if (!live()) return;
    // Only the outermost mask clears the stencil; a nested one needs the counts already there.
    if (m_maskLevel == 0) {
        glEnable(GL_STENCIL_TEST);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels at the current level pass and are raised by one. The first mask takes 0 to 1, a
    // second raises to 2 only where it lies inside the first. Overlapping shapes within one mask
    // count once, since a raised pixel no longer matches.
    glStencilFunc(GL_EQUAL, m_maskLevel++, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void render_handler_ogles::end_submit_mask() {
    if (!live()) return;
    // Colour writes were off while the mask was drawn. From here drawing shows only where the
    // stencil equals the level just reached, and keeps the counts as they are.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, m_maskLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Ends all nested masks at once rather than stepping back one. The level is reset even without a
// context, so the next mask starts by clearing the stencil. Colour writes are not restored here;
// end_submit_mask() does that.
void render_handler_ogles::disable_mask() {
    m_maskLevel = 0;
    if (live()) glDisable(GL_STENCIL_TEST);
}
