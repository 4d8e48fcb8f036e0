// Bitmap-font files (.fnt, the text form) as the labels load them: the text
// is parsed, then each page gets a picture of its own size (a texture made
// without a GL context keeps its sizes, so no GL is needed), and the glyphs,
// kerning pairs and pen moves the file names are looked up. The first two
// bytes give the pictures' width and height; the rest is the file.

#include "FuzzSupport.h"

#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "platform/text/BitmapFont.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The numbers after every `key=` of the text, so the lookups reach the
// glyphs and pairs the file defines and the ones it leaves out.
std::vector<char32_t> numbersAfter(std::string const& text, std::string const& key) {
    std::vector<char32_t> out;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        char const* start = text.c_str() + at + key.size();
        long v = std::strtol(start, nullptr, 10);
        if (v >= 0 && v <= 0x10FFFF) out.push_back(static_cast<char32_t>(v));
    }
    return out;
}

bool isPlainName(std::string const& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void checkGlyph(engine::BitmapFont const& font, char32_t c, int width, int height) {
    engine::BitmapFont::Glyph const* g = font.glyph(c);
    if (!g) return;
    MORVIK_FUZZ_CHECK(g->page >= 0 && g->page < font.getPageCount());
    MORVIK_FUZZ_CHECK(g->rect.origin.x >= 0 && g->rect.origin.y >= 0);
    MORVIK_FUZZ_CHECK(g->rect.size.width >= 0 && g->rect.size.height >= 0);
    // Every page has a picture of the same size here.
    MORVIK_FUZZ_CHECK(g->rect.getMaxX() <= static_cast<float>(width));
    MORVIK_FUZZ_CHECK(g->rect.getMaxY() <= static_cast<float>(height));
    MORVIK_FUZZ_CHECK(std::isfinite(g->xOffset) && std::isfinite(g->yOffset));
    MORVIK_FUZZ_CHECK(std::isfinite(g->xAdvance));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 2) return 0;
    int const width = 1 + data[0] * 4;
    int const height = 1 + data[1] * 4;
    std::string const text(reinterpret_cast<char const*>(data + 2), size - 2);

    auto font = engine::BitmapFont::parse(text);
    if (!font) return 0;
    MORVIK_FUZZ_CHECK(font->getLineHeight() >= 1);
    int const pages = font->getPageCount();
    MORVIK_FUZZ_CHECK(pages >= 1 && pages <= engine::BitmapFont::kMaxPages);
    MORVIK_FUZZ_CHECK(font->getPageFiles().size() == static_cast<std::size_t>(pages));
    for (std::string const& file : font->getPageFiles())
        MORVIK_FUZZ_CHECK(file.empty() || isPlainName(file));

    for (int page = -1; page <= pages; ++page) {
        auto texture = std::make_shared<engine::Texture>();
        MORVIK_FUZZ_CHECK(
            texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, width, height));
        font->setPageTexture(page, texture);
        MORVIK_FUZZ_CHECK((font->getPageTexture(page) == texture) == (page >= 0 && page < pages));
    }

    std::vector<char32_t> const ids = numbersAfter(text, "id=");
    std::vector<char32_t> const firsts = numbersAfter(text, "first=");
    std::vector<char32_t> const seconds = numbersAfter(text, "second=");
    for (char32_t c : ids) checkGlyph(*font, c, width, height);
    for (char32_t c = 0; c < 128; ++c) checkGlyph(*font, c, width, height);
    for (std::size_t i = 0; i < firsts.size() && i < seconds.size(); ++i) {
        MORVIK_FUZZ_CHECK(std::abs(font->kerning(firsts[i], seconds[i])) <= engine::kMaxImageSide);
        MORVIK_FUZZ_CHECK(std::isfinite(font->advance(firsts[i], seconds[i])));
    }
    char32_t previous = 0;
    for (char32_t c : ids) {
        MORVIK_FUZZ_CHECK(std::isfinite(font->advance(previous, c)));
        previous = c;
    }
    return 0;
}
