#include "platform/text/BitmapFontLabel.h"

#include "platform/base/BlockPool.h"
#include "platform/base/Utf.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// A text's characters, decoded on the stack while it is short.
class Decoded {
public:
    explicit Decoded(std::string_view text) : chars_(text.size(), boost::container::default_init) {
        chars_.resize(utf8ToUtf32Dropping(text, chars_.data()));
    }
    std::u32string_view view() const { return {chars_.data(), chars_.size()}; }

private:
    boost::container::small_vector<char32_t, 64> chars_;
};

// A page of a label's glyphs with room for the quads of a short text: the
// page and its glyphs are one allocation (a view of many short words makes
// thousands of labels of a few glyphs). A text of a few bytes (a lone
// bracket, a short word) takes a page of a few quads, not of 24.
template <std::size_t Room> class GlyphPage final : public SpriteBatch {
public:
    static constexpr std::size_t kRoom = Room;
    GlyphPage() : SpriteBatch(reinterpret_cast<Quad*>(room_), kRoom) {}

private:
    alignas(Quad) unsigned char room_[kRoom * sizeof(Quad)];
};

std::shared_ptr<SpriteBatch> glyphPageFor(std::size_t textBytes) {
    // A character takes at least one byte, so a text of n bytes draws at
    // most n glyphs.
    if (textBytes <= GlyphPage<4>::kRoom)
        return std::allocate_shared_for_overwrite<GlyphPage<4>>(PoolAllocator<GlyphPage<4>>());
    return std::allocate_shared_for_overwrite<GlyphPage<24>>(PoolAllocator<GlyphPage<24>>());
}

} // namespace

std::shared_ptr<BitmapFontLabel> BitmapFontLabel::create(std::string text,
                                                         std::string const& fontFile, int width,
                                                         int alignment, bool singleLine) {
    return createWithFont(std::move(text), BitmapFont::forFile(fontFile), width, alignment,
                          singleLine);
}

std::shared_ptr<BitmapFontLabel> BitmapFontLabel::createWithFont(std::string text,
                                                                 std::shared_ptr<BitmapFont> font,
                                                                 int width, int alignment,
                                                                 bool singleLine) {
    if (!font) return nullptr;
    // Every member starts from its own initialiser: the label and its page
    // are not zeroed first (they are large, and made by the thousand).
    auto label =
        std::allocate_shared_for_overwrite<BitmapFontLabel>(PoolAllocator<BitmapFontLabel>());
    label->font_ = std::move(font);
    // Each text makes its page's glyphs, exactly as many as it draws there,
    // in the page's own room while they fit.
    for (int page = 0; page < label->font_->getPageCount(); ++page) {
        std::shared_ptr<SpriteBatch> batch = glyphPageFor(text.size());
        batch->initWithTexture(label->font_->getPageTexture(page), 0);
        label->addChild(batch);
        label->pages_.push_back(std::move(batch));
    }
    label->quadChars_.resize(label->pages_.size());
    label->text_ = std::move(text);
    label->width_ = width < 0 ? 0 : width;
    label->alignment_ = alignment;
    label->singleLine_ = singleLine;
    label->relayout();
    return label;
}

void BitmapFontLabel::setString(std::string const& text) {
    text_ = text;
    relayout();
}

void BitmapFontLabel::setString(std::string const& text, int width, int alignment,
                                bool singleLine) {
    text_ = text;
    width_ = width < 0 ? 0 : width;
    alignment_ = alignment;
    singleLine_ = singleLine;
    relayout();
}

std::wstring BitmapFontLabel::getWString() const {
    return std::wstring(layout_.text.begin(), layout_.text.end());
}

void BitmapFontLabel::setLineSpacing(int pixels) {
    lineSpacing_ = pixels;
    relayout();
}

int BitmapFontLabel::getStringHeight(std::string const& text, int width) const {
    BitmapFont const& font = *font_;
    TextLayout l =
        layoutText(Decoded(text).view(), font, static_cast<float>(font.getLineHeight()),
                   static_cast<float>(lineSpacing_), static_cast<float>(width), alignment_, false);
    return static_cast<int>(l.size.height);
}

void BitmapFontLabel::relayout() {
    BitmapFont const& font = *font_;
    TextChange change = relayoutText(
        layout_, Decoded(text_).view(), font, static_cast<float>(font.getLineHeight()),
        static_cast<float>(lineSpacing_), static_cast<float>(width_), alignment_, singleLine_);
    // Centred and right-aligned lines move with their own width and the
    // widest one's.
    if (alignment_ != 0) change = {0, layout_.text.size(), 0, 0};
    setContentSize(layout_.size);
    rebuildQuads(change);
}

void BitmapFontLabel::rebuildQuads(TextChange const& change) {
    std::size_t const n = layout_.text.size();
    std::size_t const last = std::min(change.last, n);
    float const pitch = static_cast<float>(font_->getLineHeight()) + layout_.lineSpacing;
    // The glyph each character laid out again draws (null: none), looked up
    // once, and how many each page gets, so that they are written straight
    // into their batch. Fonts have a page or two: the tallies stay on the
    // stack.
    std::size_t const first = std::min(change.first, last);
    boost::container::small_vector<BitmapFont::Glyph const*, 64> glyphs(
        last - first, boost::container::default_init);
    std::size_t const pageCount = pages_.size();
    boost::container::small_vector<std::size_t, 4> counts(pageCount);
    // The pages' sizes; the glyphs of a page without its picture are not
    // drawn. A side of a power of two is scaled to texture space by its
    // reciprocal, which gives the very quotient; another one is divided.
    struct Side {
        float size = 0;
        float reciprocal = 0; // 0: divide
        float of(float pixels) const {
            return reciprocal != 0 ? pixels * reciprocal : pixels / size;
        }
    };
    auto const side = [](int pixels) {
        Side out{static_cast<float>(pixels), 0};
        if (pixels > 0 && (pixels & (pixels - 1)) == 0) out.reciprocal = 1 / out.size;
        return out;
    };
    boost::container::small_vector<std::pair<Side, Side>, 4> pageSizes(pageCount);
    boost::container::small_vector<bool, 4> pictured(pageCount);
    for (std::size_t page = 0; page < pageCount; ++page)
        if (auto const& texture = font_->getPageTexture(static_cast<int>(page))) {
            pageSizes[page] = {side(texture->getPixelsWide()), side(texture->getPixelsHigh())};
            pictured[page] = true;
        }
    BitmapFont const& font = *font_;
    // The loops work through plain pointers held in registers: a store
    // through a vector's element may alias any vector's own pointers, which
    // would then be read again for every character.
    char32_t const* const text = layout_.text.data();
    {
        BitmapFont::Glyph const** out = glyphs.data();
        std::size_t* const count = counts.data();
        bool const* const hasPicture = pictured.data();
        for (std::size_t i = first; i < last; ++i) {
            BitmapFont::Glyph const* g = font.glyph(text[i]);
            bool const drawn = g && g->rect.size.width > 0 && g->rect.size.height > 0 &&
                               static_cast<std::size_t>(g->page) < pageCount &&
                               hasPicture[static_cast<std::size_t>(g->page)];
            *out++ = drawn ? g : nullptr;
            if (drawn) ++count[static_cast<std::size_t>(g->page)];
        }
    }

    // The old text's characters after those keep their glyphs, moved.
    bool const keepsEnd = change.last < n;
    auto const oldEnd =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(change.last) - change.moved);
    TextLayout::Place const* const places = layout_.places.data();
    for (std::size_t page = 0; page < pageCount; ++page) {
        auto& of = quadChars_[page];
        auto const kept = static_cast<std::size_t>(
            std::lower_bound(of.begin(), of.end(), change.first) - of.begin());
        auto const end = keepsEnd ? static_cast<std::size_t>(
                                        std::lower_bound(of.begin(), of.end(), oldEnd) - of.begin())
                                  : of.size();
        for (std::size_t j = end; j < of.size(); ++j)
            of[j] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(of[j]) + change.moved);
        auto const at = of.begin() + static_cast<std::ptrdiff_t>(end);
        if (counts[page] > end - kept)
            of.insert(at, counts[page] - (end - kept), 0);
        else
            of.erase(at - static_cast<std::ptrdiff_t>(end - kept - counts[page]), at);
        SpriteBatch& batch = *pages_[page];
        std::size_t const count = counts[page];
        Quad* quad = batch.spliceQuads(kept, end - kept, count);
        std::uint32_t* chars = of.data() + kept;
        if (change.linesMoved != 0)
            batch.moveQuads(kept + count, 0, -static_cast<float>(change.linesMoved) * pitch);
        // The page's glyphs in the order of their characters: one pass over
        // the characters a page (fonts have a page or two).
        auto const write = [&](auto const& across, auto const& down) {
            int line = -1; // the line whose start is `lineStart`
            float lineStart = 0;
            BitmapFont::Glyph const* const* const glyphOf = glyphs.data() - first;
            for (std::size_t i = first; i < last; ++i) {
                BitmapFont::Glyph const* g = glyphOf[i];
                if (!g || static_cast<std::size_t>(g->page) != page) continue;
                TextLayout::Place const& p = places[i];
                if (p.line != line) lineStart = layout_.lineStart(line = p.line);
                float x0 = lineStart + p.x + g->xOffset;
                // From the label's top, where the batches stand.
                float y1 = -static_cast<float>(p.line) * pitch - g->yOffset;
                float x1 = x0 + g->rect.size.width, y0 = y1 - g->rect.size.height;
                float u0 = across(g->rect.getMinX()), u1 = across(g->rect.getMaxX());
                float v0 = down(g->rect.getMinY()), v1 = down(g->rect.getMaxY());
                Quad& q = *quad++;
                q.bl = {x0, y0, u0, v1, {}};
                q.br = {x1, y0, u1, v1, {}};
                q.tl = {x0, y1, u0, v0, {}};
                q.tr = {x1, y1, u1, v0, {}};
                *chars++ = static_cast<std::uint32_t>(i);
            }
        };
        // Pages are squares of a power of two, as a rule: their loop only
        // multiplies.
        Side const across = pageSizes[page].first, down = pageSizes[page].second;
        if (across.reciprocal != 0 && down.reciprocal != 0)
            write([r = across.reciprocal](float pixels) { return pixels * r; },
                  [r = down.reciprocal](float pixels) { return pixels * r; });
        else
            write([&](float pixels) { return across.of(pixels); },
                  [&](float pixels) { return down.of(pixels); });
        batch.setPosition({0, layout_.size.height});
        batch.updateColor(color_, opacity_, false, kept, kept + count);
    }
}

void BitmapFontLabel::setColor(Color3B const& color) {
    if (color == color_) return;
    color_ = color;
    for (auto& batch : pages_) batch->updateColor(color_, opacity_, false);
}

void BitmapFontLabel::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    for (auto& batch : pages_) batch->updateColor(color_, opacity_, false);
}

} // namespace engine
