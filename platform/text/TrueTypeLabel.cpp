/*
 * Draws a string into a texture of its own: FreeType supplies each character's advance and
 * coverage, layoutText places the characters, and render() paints them into an RGBA buffer for the
 * sprite. faceFor gives labels of the same file and pixel size one Face, whose caches outlast a
 * text change. Setters of text, width, alignment or spacing end in render(), which needs face_ and
 * texture_; create() sets both before its first setString. The layout_ it leaves behind answers
 * the caret calls and getWString().
 */
#include "platform/text/TrueTypeLabel.h"

#include "platform/base/Utf.h"
#include "platform/render/RasterImage.h"
#include "platform/text/TrueTypeFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Bounds the glyph bitmaps a face may hold: a request for 600 is drawn at 512.
constexpr float kMaxPointSize = 512;

FT_Library library() {
    // Tried once: after a failed start this stays null, and faceFor can open nothing. The library
    // is not shut down here, so a face can still be closed late.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

} // namespace

// One face at one pixel size, shared by the labels that use it. Glyphs are
// rendered once and kept with the face: a label draws its whole text again on
// every change, and FreeType's rendering is most of that cost.
struct TrueTypeLabel::Face {
    struct Glyph {
        // Offsets from the pen on the baseline, in pixels: left to the first column, top up to the
        // first row. Either can be negative.
        int left = 0, top = 0;
        unsigned width = 0, rows = 0;
        std::vector<std::uint8_t> coverage; // rows × width, top row first; empty: nothing to draw
    };

    FT_Face face = nullptr;
    int ascender = 0;
    int lineHeight = 0;
    // Pen moves without kerning, which depends on the previous character and is added per call. A
    // character that failed to load is kept as 0.
    std::map<char32_t, float> advances;
    std::map<char32_t, Glyph> glyphs;

    ~Face() {
        if (face) FT_Done_Face(face);
    }
    float advance(char32_t previous, char32_t c) {
        if (c == U'\n') return 0;
        auto it = advances.find(c);
        float a = 0;
        if (it != advances.end()) {
            a = it->second;
        } else {
            // FreeType counts in 1/64 pixel: an advance.x of 640 is 10 pixels.
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0)
                a = static_cast<float>(face->glyph->advance.x) / 64;
            advances[c] = a;
        }
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector k{};
            if (FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, c),
                               FT_KERNING_DEFAULT, &k) == 0)
                a += static_cast<float>(k.x) / 64;
        }
        return a;
    }
    Glyph const& glyph(char32_t c) {
        // The entry goes in before the load, so a character that fails or has no grey bitmap stays
        // empty and is not tried again. Map nodes do not move, so the returned reference survives
        // later additions.
        auto [it, added] = glyphs.try_emplace(c);
        Glyph& g = it->second;
        if (!added) return g;
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return g;
        FT_GlyphSlot slot = face->glyph;
        FT_Bitmap const& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || !bm.buffer) return g;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = bm.width;
        g.rows = bm.rows;
        g.coverage.resize(static_cast<std::size_t>(bm.width) * bm.rows);
        // Copied out because the next load, advance()'s included, overwrites the slot; row by row
        // because pitch, the step between rows, can differ from the width.
        for (unsigned row = 0; row < bm.rows; ++row)
            std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch, bm.width,
                        g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bm.width);
        return g;
    }
};

namespace {

std::shared_ptr<TrueTypeLabel::Face> faceFor(std::string const& path, int pixels) {
    // Weak, so a face closes with its last label; the expired entry stays, and the next request
    // opens the file again.
    static std::map<std::pair<std::string, int>, std::weak_ptr<TrueTypeLabel::Face>> faces;
    auto key = std::make_pair(path, pixels);
    if (auto held = faces[key].lock()) return held;
    if (!library()) return nullptr;
    auto face = std::make_shared<TrueTypeLabel::Face>();
    if (FT_New_Face(library(), path.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        return nullptr;
    }
    // Width 0 means the same as the height. On failure, dropping the pointer closes the opened
    // face.
    if (FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixels)) != 0) return nullptr;
    face->ascender = static_cast<int>(face->face->size->metrics.ascender >> 6);
    face->lineHeight = static_cast<int>(face->face->size->metrics.height >> 6);
    faces[key] = face;
    return face;
}

} // namespace

std::shared_ptr<TrueTypeLabel> TrueTypeLabel::create(std::string const& text,
                                                     Size const& dimensions, int alignment,
                                                     std::string const& face, float pointSize,
                                                     Color3B const& color, bool outline) {
    // std::clamp would let NaN through, and converting that to int is undefined.
    if (!std::isfinite(pointSize)) return nullptr;
    float size = std::clamp(pointSize, 1.0f, kMaxPointSize);
    // The face takes whole pixels: 12.7 loads at 12, while getPointSize() still reports 12.7.
    auto loaded = faceFor(TrueTypeFaces::shared().pathFor(face), static_cast<int>(size));
    if (!loaded) return nullptr;
    auto label = std::make_shared<TrueTypeLabel>();
    label->face_ = loaded;
    label->faceName_ = face;
    label->pointSize_ = size;
    label->width_ = std::isfinite(dimensions.width) && dimensions.width >= 1
                        ? std::min(dimensions.width, static_cast<float>(kMaxImageSide))
                        : 0;
    label->alignment_ = alignment;
    label->outline_ = outline;
    label->texture_ = std::make_shared<Texture>();
    label->setColor(color);
    // Comes last because it renders with the face, width, alignment and texture set above.
    label->setString(text);
    return label;
}

TrueTypeLabel::~TrueTypeLabel() = default;

void TrueTypeLabel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The pixels are not kept after the upload, so they are made again from text_.
    if (evt == EvtTexturesRestored) render();
    Sprite::onEvent(evt, sender, data);
}

void TrueTypeLabel::setString(std::string const& text) {
    text_ = text;
    render();
}

void TrueTypeLabel::setString(std::string const& text, int width, int alignment, bool) {
    text_ = text;
    if (width >= 1) width_ = static_cast<float>(std::min(width, kMaxImageSide));
    alignment_ = alignment;
    render();
}

std::wstring TrueTypeLabel::getWString() const {
    // Taken from the laid-out text, so invalid UTF-8 that getString() still returns is absent
    // here.
    return std::wstring(layout_.text.begin(), layout_.text.end());
}

void TrueTypeLabel::setLineSpacing(float pixels) {
    lineSpacing_ = std::isfinite(pixels) ? std::clamp(pixels, -1000.0f, 1000.0f) : 0;
    render();
}

int TrueTypeLabel::getLineHeight() const {
    return face_->lineHeight;
}

// Measures with the label's own spacing and alignment but leaves layout_ and the texture alone. A
// width below 1 does not wrap, and a fraction of a pixel is dropped.
int TrueTypeLabel::getStringHeight(std::string const& text, int width) const {
    Face& face = *face_;
    TextLayout l = layoutText(
        utf8ToUtf32Dropping(text), [&](char32_t p, char32_t c) { return face.advance(p, c); },
        static_cast<float>(face.lineHeight), lineSpacing_, static_cast<float>(width), alignment_,
        false);
    return static_cast<int>(l.size.height);
}

void TrueTypeLabel::render() {
    Face& face = *face_;
    layout_ = layoutText(
        utf8ToUtf32Dropping(text_), [&](char32_t p, char32_t c) { return face.advance(p, c); },
        static_cast<float>(face.lineHeight), lineSpacing_, width_, alignment_, false, width_);
    // Rounded up so a partial last pixel keeps its column: 80.2 gives 81.
    int w = std::min(static_cast<int>(std::ceil(layout_.size.width)), kMaxImageSide);
    int h = std::min(static_cast<int>(std::ceil(layout_.size.height)), kMaxImageSide);
    if (w < 1 || h < 1) {
        // An empty picture cannot be uploaded; texture_ itself is kept for the next text that has
        // something to draw.
        Sprite::setTexture(nullptr);
        setContentSize({layout_.size.width, layout_.size.height});
        return;
    }
    // White, the glyphs' coverage as alpha; rows top first.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
                                   0);
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    // Walks the laid-out text, not text_, whose byte positions do not match the indices of places.
    for (std::size_t i = 0; i < layout_.text.size(); ++i) {
        char32_t c = layout_.text[i];
        if (c == U'\n' || c == U' ') continue;
        Face::Glyph const& g = face.glyph(c);
        if (g.coverage.empty()) continue;
        TextLayout::Place const& p = layout_.places[i];
        float top = static_cast<float>(h) - (layout_.lineBottom(p.line) + layout_.lineHeight);
        int x0 = static_cast<int>(std::lround(layout_.lineStart(p.line) + p.x)) + g.left;
        // Down to the baseline, then up to the glyph's first row: top 20, ascender 19 and g.top 14
        // give row 25.
        int y0 = static_cast<int>(std::lround(top)) + face.ascender - g.top;
        for (unsigned row = 0; row < g.rows; ++row) {
            int y = y0 + static_cast<int>(row);
            // Glyphs can overhang their line or the capped picture; without this check and the one
            // on x, they would write outside the buffer.
            if (y < 0 || y >= h) continue;
            std::uint8_t const* cover = g.coverage.data() + std::size_t(row) * g.width;
            for (unsigned col = 0; col < g.width; ++col) {
                int x = x0 + static_cast<int>(col);
                if (x < 0 || x >= w) continue;
                std::uint8_t& a = rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                        static_cast<std::size_t>(x)) *
                                           4 +
                                       3];
                // Neighbouring glyph boxes can overlap, and the stronger coverage wins: a clear 0
                // does not erase an earlier 200.
                a = std::max(a, cover[col]);
            }
        }
    }
    texture_->initWithData(rgba.data(), PixelFormat::RGBA8888, w, h);
    // Needed on the first drawing and after an empty text took the texture off the sprite;
    // otherwise the same texture object just has new pixels.
    if (getTexture() != texture_) Sprite::setTexture(texture_);
    setTextureRect({0, 0, static_cast<float>(w), static_cast<float>(h)});
}

} // namespace engine
