#include "platform/text/BitmapFontLabel.h"

#include "platform/base/Utf.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <utility>

namespace engine {

std::shared_ptr<BitmapFontLabel> BitmapFontLabel::create(std::string const& text,
                                                         std::string const& fontFile, int width,
                                                         int alignment, bool singleLine) {
    return createWithFont(text, BitmapFont::forFile(fontFile), width, alignment, singleLine);
}

std::shared_ptr<BitmapFontLabel> BitmapFontLabel::createWithFont(std::string const& text,
                                                                 std::shared_ptr<BitmapFont> font,
                                                                 int width, int alignment,
                                                                 bool singleLine) {
    if (!font) return nullptr;
    auto label = std::make_shared<BitmapFontLabel>();
    label->font_ = std::move(font);
    // A label holds no more glyphs than its text has bytes: a word's label
    // keeps room for its own glyphs, not a batch's default (a view of many
    // short words makes thousands of labels).
    std::size_t const room = std::min(text.size(), SpriteBatch::kDefaultCapacity);
    for (int page = 0; page < label->font_->getPageCount(); ++page) {
        auto batch = std::make_shared<SpriteBatch>();
        batch->initWithTexture(label->font_->getPageTexture(page), room);
        label->pages_.push_back(batch);
        label->addChild(batch);
    }
    label->quadChars_.resize(label->pages_.size());
    label->setString(text, width, alignment, singleLine);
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
    TextLayout l = layoutText(
        utf8ToUtf32Dropping(text), [&](char32_t p, char32_t c) { return font.advance(p, c); },
        static_cast<float>(font.getLineHeight()), static_cast<float>(lineSpacing_),
        static_cast<float>(width), alignment_, false);
    return static_cast<int>(l.size.height);
}

void BitmapFontLabel::relayout() {
    BitmapFont const& font = *font_;
    TextChange change = relayoutText(
        layout_, utf8ToUtf32Dropping(text_),
        [&](char32_t p, char32_t c) { return font.advance(p, c); },
        static_cast<float>(font.getLineHeight()), static_cast<float>(lineSpacing_),
        static_cast<float>(width_), alignment_, singleLine_);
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
    auto drawn = [&](std::size_t i) -> BitmapFont::Glyph const* {
        BitmapFont::Glyph const* g = font_->glyph(layout_.text[i]);
        if (!g || g->rect.size.width <= 0 || g->rect.size.height <= 0) return nullptr;
        if (!font_->getPageTexture(g->page)) return nullptr;
        return g;
    };
    // Per page: how many glyphs it gets for the characters laid out again,
    // so that they are written straight into their batch, where they go and
    // the index of the first. A label lays out again for every change and a
    // view of many short words makes thousands: a font's few pages need no
    // heap of their own.
    struct PageRun {
        std::size_t count = 0;
        Quad* quad = nullptr;
        std::uint32_t* chars = nullptr;
        std::size_t first = 0;
    };
    boost::container::small_vector<PageRun, 4> runs(pages_.size());
    for (std::size_t i = change.first; i < last; ++i)
        if (BitmapFont::Glyph const* g = drawn(i)) ++runs[static_cast<std::size_t>(g->page)].count;

    // The old text's characters after those keep their glyphs, moved.
    bool const keepsEnd = change.last < n;
    auto const oldEnd =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(change.last) - change.moved);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        PageRun& run = runs[page];
        std::vector<std::uint32_t>& of = quadChars_[page];
        auto const kept = static_cast<std::size_t>(
            std::lower_bound(of.begin(), of.end(), change.first) - of.begin());
        auto const end = keepsEnd ? static_cast<std::size_t>(
                                        std::lower_bound(of.begin(), of.end(), oldEnd) - of.begin())
                                  : of.size();
        for (std::size_t j = end; j < of.size(); ++j)
            of[j] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(of[j]) + change.moved);
        auto const at = of.begin() + static_cast<std::ptrdiff_t>(end);
        if (run.count > end - kept)
            of.insert(at, run.count - (end - kept), 0);
        else
            of.erase(at - static_cast<std::ptrdiff_t>(end - kept - run.count), at);
        SpriteBatch& batch = *pages_[page];
        run.quad = batch.spliceQuads(kept, end - kept, run.count);
        run.chars = of.data() + kept;
        run.first = kept;
        if (change.linesMoved != 0)
            batch.moveQuads(kept + run.count, 0, -static_cast<float>(change.linesMoved) * pitch);
    }
    for (std::size_t i = change.first; i < last; ++i) {
        BitmapFont::Glyph const* g = drawn(i);
        if (!g) continue;
        auto const& texture = font_->getPageTexture(g->page);
        TextLayout::Place const& p = layout_.places[i];
        float x0 = layout_.lineStart(p.line) + p.x + g->xOffset;
        // From the label's top, where the batches stand.
        float y1 = -static_cast<float>(p.line) * pitch - g->yOffset;
        float x1 = x0 + g->rect.size.width, y0 = y1 - g->rect.size.height;
        float tw = static_cast<float>(texture->getPixelsWide());
        float th = static_cast<float>(texture->getPixelsHigh());
        float u0 = g->rect.getMinX() / tw, u1 = g->rect.getMaxX() / tw;
        float v0 = g->rect.getMinY() / th, v1 = g->rect.getMaxY() / th;
        auto const page = static_cast<std::size_t>(g->page);
        Quad& q = *runs[page].quad++;
        q.bl = {x0, y0, u0, v1, {}};
        q.br = {x1, y0, u1, v1, {}};
        q.tl = {x0, y1, u0, v0, {}};
        q.tr = {x1, y1, u1, v0, {}};
        *runs[page].chars++ = static_cast<std::uint32_t>(i);
    }
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        pages_[page]->setPosition({0, layout_.size.height});
        pages_[page]->updateColor(color_, opacity_, false, runs[page].first,
                                  runs[page].first + runs[page].count);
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
