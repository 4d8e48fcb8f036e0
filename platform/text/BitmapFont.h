// A bitmap font: the glyphs of a .fnt file (the text form: "info",
// "common", "page", "char" and "kerning" lines of key=value pairs) on its
// page pictures, PNG files in the .fnt's own folder. Fonts are loaded once
// per path and kept (forFile); the labels of every window draw with them.
//
// A .fnt file is outside data. Every number is read as an integer in range;
// a page id must be below the "pages" count (at most kMaxPages) and its file
// a plain name (no folder part, no ".."); a glyph must lie inside its page,
// both as "scaleW"/"scaleH" say and as the loaded picture is, or it is left
// out; nothing is reserved from a count the file claims. A file without a
// line height of at least 1 is no font. GL thread only (pages are textures).
#pragma once

#include "platform/engine/Geometry.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont {
public:
    static constexpr int kMaxPages = 16;

    struct Glyph {
        Rect rect; // on the page, pixels, origin top left
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    BitmapFont() = default;
    // The glyph table points into the font's own glyphs.
    BitmapFont(BitmapFont const&) = delete;
    BitmapFont& operator=(BitmapFont const&) = delete;

    // Parses the text of a .fnt file; the page names are kept, no picture is
    // read. Null when it is no font.
    static std::shared_ptr<BitmapFont> parse(std::string_view text);
    // The font of a file (through the engine's file layer, so "static/..."
    // is in the package), with its pages from the texture cache or read from
    // beside it; kept for the next call. Null when it cannot be read or is no
    // font.
    static std::shared_ptr<BitmapFont> forFile(std::string const& path);
    static void purgeCache();

    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    int getPageCount() const { return pageCount_; }
    std::vector<std::string> const& getPageFiles() const { return pageFiles_; }
    std::shared_ptr<Texture> const& getPageTexture(int page) const;
    // Sets a page's picture and drops the glyphs that do not fit it.
    void setPageTexture(int page, std::shared_ptr<Texture> texture);

    // Inline: every label lays out and draws through these once a character.
    Glyph const* glyph(char32_t c) const { return c < table_.size() ? table_[c] : glyphAbove_(c); }
    int kerning(char32_t first, char32_t second) const {
        return kerning_.empty() ? 0 : kerningOf_(first, second);
    }
    // The pen move of `c` after `previous` (0: none); 0 for a missing glyph.
    float advance(char32_t previous, char32_t c) const {
        Glyph const* g = glyph(c);
        if (!g) return 0;
        return g->xAdvance + (previous ? static_cast<float>(kerning(previous, c)) : 0);
    }

private:
    // Code points below this look their glyph up in a flat table.
    static constexpr char32_t kTableSize = 0x500;
    void indexGlyphs_();
    // Pure: a label's loop over its characters keeps the table at hand.
    [[gnu::pure]] Glyph const* glyphAbove_(char32_t c) const;
    [[gnu::pure]] int kerningOf_(char32_t first, char32_t second) const;

    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0, scaleH_ = 0;
    int pageCount_ = 0;
    std::vector<std::string> pageFiles_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::map<char32_t, Glyph> glyphs_;
    std::vector<Glyph const*> table_; // into glyphs_, whose nodes stay put
    std::map<std::uint64_t, int> kerning_;
};

} // namespace engine
