// How a label lays its text out, shared by the bitmap-font and the TrueType
// label: which line each character goes on and where, the lines' widths, the
// content size, and the caret's place ↔ position. Widths come from the
// font through `advance` (the pen move of a character after the previous one
// on its line, kerning included).
//
// Wrap width 0 (or below 1) never wraps or cuts: lines end only at '\n'.
// With a wrap width, single-line cuts the text at the first character that
// would pass the width and, when the cut text is longer than 3 characters,
// turns its last 3 into "..."; otherwise the text wraps at spaces (a word
// wider than the width is broken where it passes). Alignment 0 left, 1
// centre, 2 right in the content width. Coordinates are the label's space:
// origin at the bottom left, y up.
//
// A layout keeps where each line starts and which character ended it, so
// that after an edit (a keystroke in a text input) relayoutText lays out
// again only the lines the edit reaches, with the same result as laying the
// new text out whole. Any thread; a plain value.
//
// Its arrays keep a short label's entries in the layout itself: a window
// lays out hundreds of labels of a line or two and a few dozen characters,
// and each would otherwise ask the heap for every one of them.
#pragma once

#include "platform/engine/Geometry.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;

// The widths of a layout's lines; compares with a plain vector of floats.
class LineWidths : public boost::container::small_vector<float, 2> {
public:
    using small_vector::small_vector;
    friend bool operator==(LineWidths const& a, std::vector<float> const& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

// A layout's text, one element per character; reads as a std::u32string
// where one is asked for.
class LaidText : public boost::container::small_vector<char32_t, 24> {
public:
    using small_vector::small_vector;
    operator std::u32string() const { return {data(), size()}; }
    std::u32string_view view() const { return {data(), size()}; }
};

struct TextLayout {
    struct Place {
        int line = 0;
        float x = 0; // from the line's start, before alignment
        float advance = 0;
    };

    // A line's first character, the first one its own width check looks
    // at (a word carried over from the line before comes ahead of it), and
    // the one that ended it: its '\n' or the first that did not fit (the
    // text's length for the last line). The line's breaks depend on nothing
    // past `end`.
    struct Line {
        std::size_t start = 0;
        std::size_t resume = 0;
        std::size_t end = 0;
    };

    // What is shown: the text, cut when single-line asked for it.
    LaidText text;
    boost::container::small_vector<Place, 24> places; // one per character of `text`
    LineWidths lineWidths;
    boost::container::small_vector<Line, 2> lines; // one per line; one for the empty text too
    float lineHeight = 0;
    float lineSpacing = 0;
    int alignment = 0;
    float wrapWidth = 0;
    bool singleLine = false;
    float fixedWidth = 0;
    Size size;

    int lineCount() const { return static_cast<int>(lineWidths.size()); }
    float lineStart(int line) const;  // x where the aligned line begins
    float lineBottom(int line) const; // y of the line's bottom
    // Place 0 is before the first character; places past the end are the end.
    // (0, 0) for a negative place.
    Point caretPosition(int place) const;
    // The nearest place to a point (0 for an empty text).
    int caretPlace(Point const& point) const;
};

using AdvanceFunction = std::function<float(char32_t previous, char32_t c)>;

// `previous` is 0 at a line's start. `fixedWidth` ≥ 1 makes the content
// that wide whatever the lines (a TrueType label's dimensions).
TextLayout layoutText(std::u32string_view text, AdvanceFunction const& advance, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth = 0);
// The same with a bitmap font's advances, which it calls inline: no call
// through a function object for every character of every label.
TextLayout layoutText(std::u32string_view text, BitmapFont const& font, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth = 0);

// What relayoutText changed. The places from `first` up to `last` were laid
// out again; those from `last` on are the ones the old text had `moved`
// characters earlier, `linesMoved` lines further down (x and advance as
// they were). `last` is the text's length when everything from `first` on
// was laid out again; `first` too when nothing changed.
struct TextChange {
    std::size_t first = 0;
    std::size_t last = 0;
    std::ptrdiff_t moved = 0;
    int linesMoved = 0;
};

// Lays `text` out into `layout` as layoutText would, keeping what stands
// before the text's first change when the settings are the ones `layout`
// was made with (and no single-line cut is asked), and what stands after
// its last change once a line starts there as it did before (the breaks of
// a line look only at its own characters, so the rest follows unchanged).
TextChange relayoutText(TextLayout& layout, std::u32string_view text,
                        AdvanceFunction const& advance, float lineHeight, float lineSpacing,
                        float wrapWidth, int alignment, bool singleLine, float fixedWidth = 0);
TextChange relayoutText(TextLayout& layout, std::u32string_view text, BitmapFont const& font,
                        float lineHeight, float lineSpacing, float wrapWidth, int alignment,
                        bool singleLine, float fixedWidth = 0);

} // namespace engine
