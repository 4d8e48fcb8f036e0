/*
 * Draws shape meshes through the render handler and keeps its masks in step with a stack.
 * drawShape first submits outstanding masks, then sets the matrices and sends fills as triangles
 * and lines as strips. Solid fills go out as a colour, while bitmaps and gradients go out as
 * textures with a matrix from mesh coordinates to pixels. Submitting a mask displays its object
 * with drawingMask set, which makes drawShape leave out lines and syncMasks do nothing.
 */
#include "platform/swf/raster/Display.h"

#include "platform/swf/instance/DisplayObject.h"
#include "platform/swf/raster/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace swf {

namespace {

// One pixel for each ratio from 0 to 255.
constexpr int kLinearWidth = 256;
constexpr int kRadialSide = 64;
// The gradient square of a gradient fill, twips.
constexpr float kGradientSquare = 32768.0f;

// Scales a channel by its alpha, rounded to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
// Alpha 255 leaves the channel as it is.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

// The colour at ratio 0–255 of the stops (sorted as written).
Rgba rampAt(std::vector<GradientStop> const& stops, int ratio) {
    if (stops.empty()) return {0, 0, 0, 0};
    if (ratio <= stops.front().ratio) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        GradientStop const& a = stops[i - 1];
        GradientStop const& b = stops[i];
        // Past this test the ratio lies above a and not above b, since earlier stops were passed.
        // Stops at 0 and 200 with ratio 50 give t = 0.25. Two stops at one ratio make a hard step.
        if (ratio > b.ratio) continue;
        int const span = b.ratio - a.ratio;
        float const t = span > 0 ? static_cast<float>(ratio - a.ratio) / span : 1.0f;
        auto mix = [t](std::uint8_t x, std::uint8_t y) {
            return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
        };
        return {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                mix(a.color.a, b.color.a)};
    }
    return stops.back().color;
}

BitmapInfo* gradientBitmap(RenderHandler& handler, FillStyle const& style) {
    // The texture is made on first use and held by the style. A null result is tried again at the
    // next draw.
    if (style.gradientBitmap) return style.gradientBitmap.get();
    bool const radial = style.type == FillStyle::RadialGradient;
    Image image;
    image.kind = Image::RGBA;
    image.width = radial ? kRadialSide : kLinearWidth;
    image.height = radial ? kRadialSide : 1;
    image.pitch = image.width * 4;
    image.data.resize(static_cast<std::size_t>(image.pitch) * image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int ratio = x;
            if (radial) {
                float const half = kRadialSide / 2.0f;
                // Distance of the pixel's centre from the middle, with 1 at the edge of the
                // square's inscribed circle. The corners lie beyond 1 and are held at ratio 255.
                float const d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
                ratio = std::min(255, static_cast<int>(d * 255));
            }
            Rgba const c = rampAt(style.stops, ratio);
            std::uint8_t* p = &image.data[static_cast<std::size_t>(y) * image.pitch + x * 4];
            p[0] = premultiply(c.r, c.a);
            p[1] = premultiply(c.g, c.a);
            p[2] = premultiply(c.b, c.a);
            p[3] = c.a;
        }
    style.gradientBitmap = handler.create_bitmap_info_rgba(image);
    return style.gradientBitmap.get();
}

// Sets fill style 0 for the style; false when it fills nothing (a missing
// bitmap, a singular matrix).
bool applyFill(RenderHandler& handler, MovieDefinition& movie, FillStyle const& style,
               float scale) {
    if (style.type == FillStyle::Solid) {
        handler.fill_style_color(0, style.color);
        return true;
    }
    if (style.matrix.isSingular()) return false;
    // The style's matrix leads from style space to the shape, so its inverse leads back. Mesh
    // vertices were divided by scale, which has to be undone first.
    Matrix const toStyle = style.matrix.inverse() * Matrix::scale(scale, scale);
    if (style.type == FillStyle::Bitmap) {
        CharacterDef* def = movie.getCharacter(style.bitmapId);
        // The id comes from the movie and may name a character of another kind, so the kind is
        // checked before the cast.
        if (!def || def->getKind() != CharacterKind::Bitmap) return false;
        BitmapInfo* bitmap = static_cast<BitmapCharacter*>(def)->bitmap.get();
        if (!bitmap) return false;
        handler.fill_style_bitmap(0, bitmap, toStyle,
                                  style.clamp ? BitmapWrap::Clamp : BitmapWrap::Repeat, 0);
        return true;
    }
    BitmapInfo* bitmap = gradientBitmap(handler, style);
    if (!bitmap) return false;
    float const w = style.type == FillStyle::RadialGradient ? kRadialSide : kLinearWidth;
    float const h = style.type == FillStyle::RadialGradient ? kRadialSide : 1;
    Matrix toPixels;
    // Maps the gradient square, centred on the origin, onto the texture. For a linear one x =
    // -16384 gives -128 + 128 = 0 and x = 16384 gives 256.
    toPixels.m[0][0] = w / kGradientSquare;
    toPixels.m[0][2] = w / 2;
    toPixels.m[1][1] = h / kGradientSquare;
    toPixels.m[1][2] = h / 2;
    handler.fill_style_bitmap(0, bitmap, toPixels * toStyle, BitmapWrap::Clamp, 0);
    return true;
}

} // namespace

void drawShape(DisplayContext& context, MovieDefinition& movie, ShapeDef const& shape,
               Matrix const& matrix, CxForm const& cxform) {
    if (context.cut) return;
    ShapeMesh const& mesh = meshOf(shape);
    // Leaving before syncMasks keeps a shape with nothing to draw from using up mask submissions.
    if (mesh.fills.empty() && (mesh.lines.empty() || context.drawingMask)) return;
    context.syncMasks();
    // syncMasks may have run out of budget; drawing on would show the shape without all its masks.
    if (context.cut) return;
    RenderHandler& h = context.handler;
    float const scale = std::ldexp(1.0f, mesh.shift);
    // Vertices were divided by 2^shift to fit 16 bits, and the matrix multiplies them back.
    h.set_matrix(matrix * Matrix::scale(scale, scale));
    h.set_cxform(cxform);
    for (ShapeMesh::Fill const& fill : mesh.fills) {
        // Mesh styles count from 1, as 0 stands for no style.
        if (!applyFill(h, movie, shape.fills[static_cast<std::size_t>(fill.style - 1)], scale))
            continue;
        // The list holds x and y in turn, so half its size is the number of vertices.
        h.draw_triangle_list(fill.triangles.data(), static_cast<int>(fill.triangles.size() / 2));
    }
    if (context.drawingMask) return; // a mask is its fills
    for (ShapeMesh::Line const& line : mesh.lines) {
        LineStyle const& style = shape.lines[static_cast<std::size_t>(line.style - 1)];
        h.line_style_color(style.color);
        // The width is brought into the mesh's reduced units: width 40 at shift 1 becomes 20.
        h.line_style_width(style.width / scale);
        h.draw_line_strip(line.strip.data(), static_cast<int>(line.strip.size() / 2));
    }
}

void DisplayContext::submit(Mask const& mask) {
    if (budget == 0) {
        cut = true;
        return;
    }
    --budget;
    handler.begin_submit_mask();
    bool const was = drawingMask;
    drawingMask = true;
    mask.object->display(*this, mask.matrix, mask.cxform);
    drawingMask = was;
    handler.end_submit_mask();
}

void DisplayContext::syncMasks() {
    if (drawingMask) return; // inside a submission: the stencil is being built
    // Continues after the masks the handler already holds, outermost first.
    for (; submitted_ < masks.size() && !cut; ++submitted_) submit(masks[submitted_]);
}

void DisplayContext::pushMask(DisplayObject const& object, Matrix const& matrix,
                              CxForm const& cxform) {
    // Past the limit nothing is pushed, so the caller must not pop for such a mask. A mask pushed
    // during a submission is stacked but not submitted.
    if (cut || masks.size() >= kMaxMaskLevels) return;
    masks.push_back(Mask{&object, matrix, cxform, object.getClipDepth()});
    syncMasks();
}

// Needs a non-empty stack. With A, B and C submitted, popping C switches masking off and sets the
// count to 0; popping B then returns early, and the next drawing submits A alone.
void DisplayContext::popMask() {
    masks.pop_back();
    if (submitted_ <= masks.size()) return; // never submitted
    if (submitted_ > 0) handler.disable_mask();
    submitted_ = 0;
}

} // namespace swf
