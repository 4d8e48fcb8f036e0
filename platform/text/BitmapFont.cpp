/*
 * Turns the text of a .fnt file into glyph, page and kerning tables and ties its pages to
 * textures. forFile looks in the cache, and on a miss reads the file, has parse build the font,
 * finds a texture for its named pages through setPageTexture, and only then stores the font. parse
 * goes through the lines once, so a "page" or "char" line counts only after the "common" line that
 * gives the page count and size. The flat lookup table points into the glyph map, so indexGlyphs_
 * must run again after glyphs are added or erased.
 */
#include "platform/text/BitmapFont.h"

#include "platform/base/FileUtils.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"

#include <cerrno>
#include <cstdlib>
#include <unordered_map>

namespace engine {

namespace {

constexpr long kMaxCoordinate = kMaxImageSide;

// The key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> pairsOf(std::string_view line) {
    std::map<std::string, std::string> out;
    std::size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key(line.substr(keyStart, i - keyStart));
        // A word without '=' is skipped; i already stands past it, so the loop still moves on.
        if (i >= n || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            std::size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            if (end == std::string_view::npos) end = n;
            value = std::string(line.substr(i + 1, end - i - 1));
            i = end < n ? end + 1 : n;
        } else {
            std::size_t start = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = std::string(line.substr(start, i - start));
        }
        // emplace keeps the first value of a repeated key.
        if (!key.empty()) out.emplace(key, value);
    }
    return out;
}

// An integer in [low, high], or `fallback` when the key is absent; false
// when present but not such an integer.
bool readInt(std::map<std::string, std::string> const& pairs, char const* key, long low, long high,
             long fallback, long& out) {
    auto it = pairs.find(key);
    if (it == pairs.end()) {
        // The fallback is not checked against the range, so a caller can pass one outside it, such
        // as -1 for an id, to tell an absent key from a valid number.
        out = fallback;
        return true;
    }
    char const* text = it->second.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an older ERANGE would reject a good
    // number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // The whole value must be a number: "12px" stops at 'p' and an empty value has no digits, so
    // both fail. `out` is left unwritten then.
    if (end == text || *end != '\0' || errno == ERANGE || v < low || v > high) return false;
    out = v;
    return true;
}

// The name is later appended to the font's folder, so separators and dot names are refused to keep
// the result in that folder. The cast matters where char is signed: bytes of 0x80 and up would be
// negative and count as control characters.
bool isPlainName(std::string const& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Looked up by every label made; labels come in runs of one font, so the
// font found last is looked at first.
struct FontCache {
    using Fonts = std::unordered_map<std::string, std::shared_ptr<BitmapFont>>;
    Fonts fonts;
    // Points at an element of `fonts`. Rehashing leaves elements where they are, so adding fonts
    // keeps it valid; erasing its element would not.
    Fonts::value_type const* last = nullptr;
};

FontCache& fontCache() {
    // Allocated once and not deleted, so no destructor releases the cached fonts and their
    // textures at program exit.
    static auto* cache = new FontCache;
    return *cache;
}

// Tests only the right and bottom edges, as parse admits no negative x, y, width or height.
bool fits(Rect const& r, int w, int h) {
    return r.getMaxX() <= static_cast<float>(w) && r.getMaxY() <= static_cast<float>(h);
}

} // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(std::string_view text) {
    auto font = std::make_shared<BitmapFont>();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // For a last line without a newline this is one past the size, which ends the loop.
        at = end + 1;
        std::size_t space = line.find_first_of(" \t");
        std::string_view kind = line.substr(0, space);
        if (space == std::string_view::npos) continue;
        auto pairs = pairsOf(line.substr(space));
        long v[8];
        if (kind == "common") {
            // The first one sizes the pages the glyphs refer to; a second
            // one would change them under the glyphs read so far.
            if (font->pageCount_ != 0) continue;
            // A bad number here rejects the whole font, while on the other lines it drops just
            // that line. A missing lineHeight passes as 0 and is caught by the check at the end.
            if (!readInt(pairs, "lineHeight", 1, kMaxCoordinate, 0, v[0]) ||
                !readInt(pairs, "base", -kMaxCoordinate, kMaxCoordinate, 0, v[1]) ||
                !readInt(pairs, "scaleW", 1, kMaxCoordinate, kMaxCoordinate, v[2]) ||
                !readInt(pairs, "scaleH", 1, kMaxCoordinate, kMaxCoordinate, v[3]) ||
                !readInt(pairs, "pages", 1, kMaxPages, 1, v[4]))
                return nullptr;
            font->lineHeight_ = static_cast<int>(v[0]);
            font->base_ = static_cast<int>(v[1]);
            font->scaleW_ = static_cast<int>(v[2]);
            font->scaleH_ = static_cast<int>(v[3]);
            font->pageCount_ = static_cast<int>(v[4]);
            font->pageFiles_.assign(static_cast<std::size_t>(font->pageCount_), {});
            font->pages_.assign(static_cast<std::size_t>(font->pageCount_), nullptr);
        } else if (kind == "page") {
            auto file = pairs.find("file");
            if (font->pageCount_ == 0 || file == pairs.end() ||
                !readInt(pairs, "id", 0, font->pageCount_ - 1, -1, v[0]) || v[0] < 0 ||
                !isPlainName(file->second))
                continue;
            font->pageFiles_[static_cast<std::size_t>(v[0])] = file->second;
        } else if (kind == "char") {
            if (font->pageCount_ == 0) continue;
            if (!readInt(pairs, "id", 0, 0x10FFFF, -1, v[0]) || v[0] < 0 ||
                !readInt(pairs, "x", 0, kMaxCoordinate, 0, v[1]) ||
                !readInt(pairs, "y", 0, kMaxCoordinate, 0, v[2]) ||
                !readInt(pairs, "width", 0, kMaxCoordinate, 0, v[3]) ||
                !readInt(pairs, "height", 0, kMaxCoordinate, 0, v[4]) ||
                !readInt(pairs, "xoffset", -kMaxCoordinate, kMaxCoordinate, 0, v[5]) ||
                !readInt(pairs, "yoffset", -kMaxCoordinate, kMaxCoordinate, 0, v[6]) ||
                !readInt(pairs, "xadvance", -kMaxCoordinate, kMaxCoordinate, 0, v[7]))
                continue;
            long page = 0;
            if (!readInt(pairs, "page", 0, font->pageCount_ - 1, 0, page)) continue;
            Glyph g;
            g.rect = Rect(static_cast<float>(v[1]), static_cast<float>(v[2]),
                          static_cast<float>(v[3]), static_cast<float>(v[4]));
            // With scaleW=256, a glyph at x=250 of width 10 ends at 260 and is dropped.
            if (!fits(g.rect, font->scaleW_, font->scaleH_)) continue;
            g.xOffset = static_cast<float>(v[5]);
            g.yOffset = static_cast<float>(v[6]);
            g.xAdvance = static_cast<float>(v[7]);
            g.page = static_cast<int>(page);
            // A later line for the same character replaces the earlier one.
            font->glyphs_[static_cast<char32_t>(v[0])] = g;
        } else if (kind == "kerning") {
            if (!readInt(pairs, "first", 0, 0x10FFFF, -1, v[0]) || v[0] < 0 ||
                !readInt(pairs, "second", 0, 0x10FFFF, -1, v[1]) || v[1] < 0 ||
                !readInt(pairs, "amount", -kMaxCoordinate, kMaxCoordinate, 0, v[2]))
                continue;
            // The first character fills the high 32 bits and the second the low: 65 then 86 gives
            // 0x4100000056. kerningOf_ must build the key the same way.
            font->kerning_[(static_cast<std::uint64_t>(v[0]) << 32) |
                           static_cast<std::uint64_t>(v[1])] = static_cast<int>(v[2]);
        }
    }
    if (font->lineHeight_ < 1) return nullptr;
    font->indexGlyphs_();
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::forFile(std::string const& path) {
    FontCache& cache = fontCache();
    if (cache.last && cache.last->first == path) return cache.last->second;
    if (auto it = cache.fonts.find(path); it != cache.fonts.end()) {
        cache.last = &*it;
        return it->second;
    }
    Data data = FileUtils::shared().getFileData(path);
    // Failures are not cached, so the next call for this path tries the file again.
    if (data.empty()) return nullptr;
    auto font = parse(std::string_view(data.bytes(), data.size()));
    if (!font) return nullptr;
    std::size_t slash = path.find_last_of('/');
    // The slash is kept: "static/a.fnt" gives "static/", and a path without a slash gives an empty
    // folder.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int page = 0; page < font->pageCount_; ++page) {
        std::string const& file = font->pageFiles_[static_cast<std::size_t>(page)];
        if (file.empty()) continue;
        std::string key = folder + file;
        auto texture = TextureCache::shared().textureForKey(key);
        if (!texture || texture->isLost()) {
            Data bytes = FileUtils::shared().getFileData(key);
            RasterImage image;
            if (!bytes.empty() &&
                image.initWithImageData(bytes.bytes(), bytes.size(), RasterImage::Format::PNG))
                texture = TextureCache::shared().addImage(image, key);
        }
        // The texture may still be null here; the font is cached anyway, with that page lacking a
        // picture.
        font->setPageTexture(page, texture);
    }
    cache.fonts[path] = font;
    return font;
}

void BitmapFont::purgeCache() {
    // Cleared before the map, whose elements it points into. Fonts still held elsewhere live on,
    // but forFile will load a new object for the same path.
    fontCache().last = nullptr;
    fontCache().fonts.clear();
}

std::shared_ptr<Texture> const& BitmapFont::getPageTexture(int page) const {
    // Gives the returned reference something lasting to refer to when the page is out of range.
    static std::shared_ptr<Texture> const none;
    if (page < 0 || page >= pageCount_) return none;
    return pages_[static_cast<std::size_t>(page)];
}

void BitmapFont::setPageTexture(int page, std::shared_ptr<Texture> texture) {
    if (page < 0 || page >= pageCount_) return;
    pages_[static_cast<std::size_t>(page)] = texture;
    if (!texture) return;
    // Erasing is final: a larger texture set later does not bring the glyphs back. Pointers
    // obtained from glyph() for erased glyphs dangle, while those for the remaining ones stay
    // valid.
    for (auto it = glyphs_.begin(); it != glyphs_.end();)
        it = it->second.page == page &&
                     !fits(it->second.rect, texture->getPixelsWide(), texture->getPixelsHigh())
                 ? glyphs_.erase(it)
                 : std::next(it);
    // Without this the table would keep pointers to the erased glyphs.
    indexGlyphs_();
}

void BitmapFont::indexGlyphs_() {
    // Characters without a glyph stay null, so glyph() answers for them without searching the map.
    table_.assign(kTableSize, nullptr);
    for (auto const& [c, g] : glyphs_)
        if (c < kTableSize) table_[c] = &g;
}

// Reached for characters beyond the table, and for any character while the table is still empty,
// as in a font not made by parse.
BitmapFont::Glyph const* BitmapFont::glyphAbove_(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::kerningOf_(char32_t first, char32_t second) const {
    auto it = kerning_.find((static_cast<std::uint64_t>(first) << 32) | second);
    return it == kerning_.end() ? 0 : it->second;
}

} // namespace engine
