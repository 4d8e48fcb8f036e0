#include "platform/text/BitmapFontLabel.h"

#include "platform/base/Utf.h"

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
    for (int page = 0; page < label->font_->getPageCount(); ++page) {
        auto batch = std::make_shared<SpriteBatch>();
        batch->initWithTexture(label->font_->getPageTexture(page));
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
    std::size_t first = relayoutText(
        layout_, utf8ToUtf32Dropping(text_),
        [&](char32_t p, char32_t c) { return font.advance(p, c); },
        static_cast<float>(font.getLineHeight()), static_cast<float>(lineSpacing_),
        static_cast<float>(width_), alignment_, singleLine_);
    // Centred and right-aligned lines move with their own width and the
    // widest one's.
    if (alignment_ != 0) first = 0;
    setContentSize(layout_.size);
    rebuildQuads(first);
}

void BitmapFontLabel::rebuildQuads(std::size_t first) {
    std::vector<std::size_t> kept(pages_.size());
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        std::vector<std::uint32_t>& chars = quadChars_[page];
        kept[page] = static_cast<std::size_t>(std::lower_bound(chars.begin(), chars.end(), first) -
                                              chars.begin());
        chars.resize(kept[page]);
        pages_[page]->removeQuadsFrom(kept[page]);
        pages_[page]->setPosition({0, layout_.size.height});
    }
    float lineHeight = static_cast<float>(font_->getLineHeight());
    for (std::size_t i = first; i < layout_.text.size(); ++i) {
        BitmapFont::Glyph const* g = font_->glyph(layout_.text[i]);
        if (!g || g->rect.size.width <= 0 || g->rect.size.height <= 0) continue;
        auto const& texture = font_->getPageTexture(g->page);
        if (!texture) continue;
        TextLayout::Place const& p = layout_.places[i];
        float x0 = layout_.lineStart(p.line) + p.x + g->xOffset;
        // From the label's top, where the batches stand.
        float y1 = -static_cast<float>(p.line) * (lineHeight + layout_.lineSpacing) - g->yOffset;
        float x1 = x0 + g->rect.size.width, y0 = y1 - g->rect.size.height;
        float tw = static_cast<float>(texture->getPixelsWide());
        float th = static_cast<float>(texture->getPixelsHigh());
        float u0 = g->rect.getMinX() / tw, u1 = g->rect.getMaxX() / tw;
        float v0 = g->rect.getMinY() / th, v1 = g->rect.getMaxY() / th;
        Quad q{};
        q.bl = {x0, y0, u0, v1, {}};
        q.br = {x1, y0, u1, v1, {}};
        q.tl = {x0, y1, u0, v0, {}};
        q.tr = {x1, y1, u1, v0, {}};
        pages_[static_cast<std::size_t>(g->page)]->insertQuad(q);
        quadChars_[static_cast<std::size_t>(g->page)].push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t page = 0; page < pages_.size(); ++page)
        pages_[page]->updateColor(color_, opacity_, false, kept[page]);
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
