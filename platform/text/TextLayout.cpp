#include "platform/text/TextLayout.h"

#include "platform/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

float TextLayout::lineStart(int line) const {
    if (line < 0 || line >= lineCount()) return 0;
    float room = size.width - lineWidths[static_cast<std::size_t>(line)];
    if (alignment == 1) return room / 2;
    if (alignment == 2) return room;
    return 0;
}

float TextLayout::lineBottom(int line) const {
    return size.height - (static_cast<float>(line) + 1) * lineHeight -
           static_cast<float>(line) * lineSpacing;
}

Point TextLayout::caretPosition(int place) const {
    if (place < 0) return {};
    if (text.empty()) return {lineStart(0), std::max(lineBottom(0), 0.0f)};
    std::size_t n = text.size();
    if (static_cast<std::size_t>(place) < n) {
        Place const& p = places[static_cast<std::size_t>(place)];
        return {lineStart(p.line) + p.x, lineBottom(p.line)};
    }
    Place const& last = places[n - 1];
    if (text[n - 1] == U'\n') return {lineStart(last.line + 1), lineBottom(last.line + 1)};
    return {lineStart(last.line) + last.x + last.advance, lineBottom(last.line)};
}

int TextLayout::caretPlace(Point const& point) const {
    if (text.empty() || lineCount() == 0) return 0;
    float pitch = lineHeight + lineSpacing;
    int line = pitch > 0 ? static_cast<int>(std::floor((size.height - point.y) / pitch)) : 0;
    line = std::clamp(line, 0, lineCount() - 1);
    int best = -1;
    float bestDistance = 0;
    auto consider = [&](int place, float x) {
        float d = std::fabs(x - point.x);
        if (best < 0 || d < bestDistance) best = place, bestDistance = d;
    };
    int end = -1;
    std::size_t first = 0, stop = text.size();
    if (static_cast<std::size_t>(line) < lines.size()) {
        first = lines[static_cast<std::size_t>(line)].start;
        if (static_cast<std::size_t>(line) + 1 < lines.size())
            stop = lines[static_cast<std::size_t>(line) + 1].start;
    }
    for (std::size_t i = first; i < stop; ++i) {
        Place const& p = places[i];
        if (p.line != line) continue;
        consider(static_cast<int>(i), lineStart(line) + p.x);
        end = static_cast<int>(i);
    }
    if (end < 0) return static_cast<int>(text.size()); // an empty last line
    Place const& last = places[static_cast<std::size_t>(end)];
    if (text[static_cast<std::size_t>(end)] != U'\n')
        consider(end + 1, lineStart(line) + last.x + last.advance);
    return best;
}

namespace {

// The old layout's lines from the edited one on, with their widths, and
// where the text's unchanged end begins in the new text: a new line that
// starts there as an old line did, carrying the same word, is laid out as
// that one was, and so is everything after it.
struct OldTail {
    decltype(TextLayout::lines) lines;
    LineWidths widths;
    std::size_t firstLine = 0; // the old index of lines[0]
    std::size_t from = 0;
    std::ptrdiff_t moved = 0; // new index - old index in the unchanged end
};

// Lays out out.text from character `from` on. out.lines ends with the line
// `from` belongs to, its start and resume standing; the places and line
// widths before `from` (and before that line) stand too. `mid`: `from`
// continues that line after characters of it, else it starts the line.
// With `tail`, the places of the unchanged end already stand where the old
// layout had them, moved to their new indexes.
template <class Advance>
TextChange layoutFrom(TextLayout& out, Advance const& advance, std::size_t from, bool mid,
                      OldTail const* tail = nullptr) {
    std::size_t const n = out.text.size();
    bool const wraps = out.wrapWidth >= 1;
    float const wrapWidth = out.wrapWidth;
    out.places.resize(n);
    // Plain pointers, which the loops keep in registers: a store through a
    // vector's element may alias any vector's own pointers, which would
    // then be read again for every character. Neither array changes size
    // from here on.
    char32_t const* const text = out.text.data();
    TextLayout::Place* const places = out.places.data();
    std::size_t const first = out.lines.size() - 1;
    int line = static_cast<int>(first);
    std::size_t lineStart = out.lines.back().start, resume = out.lines.back().resume;
    auto advanceAt = [&](std::size_t i, std::size_t start) {
        return advance(i > start ? text[i - 1] : 0, text[i]);
    };

    // Whether the line just begun starts as an old one did; `joined` is
    // then that old line's place in tail->lines.
    std::size_t next = 0, joined = 0;
    bool join = false;
    auto joins = [&]() {
        if (!tail || lineStart < tail->from) return false;
        auto const start = static_cast<std::ptrdiff_t>(lineStart) - tail->moved;
        while (next < tail->lines.size() &&
               static_cast<std::ptrdiff_t>(tail->lines[next].start) < start)
            ++next;
        if (next == tail->lines.size()) return false;
        TextLayout::Line const& old = tail->lines[next];
        if (static_cast<std::ptrdiff_t>(old.start) != start ||
            static_cast<std::ptrdiff_t>(old.resume) + tail->moved !=
                static_cast<std::ptrdiff_t>(resume))
            return false;
        joined = next;
        return true;
    };

    // Which line each character goes on. A width check never looks at the
    // characters up to `resume`: the word carried over was placed already.
    std::ptrdiff_t lastSpace = -1;
    float x = 0;
    // The first character whose line or place may change: a word carried
    // over may begin before `from`.
    std::size_t touched = from;
    if (mid) {
        x = places[from - 1].x + places[from - 1].advance;
        if (wraps)
            for (std::size_t j = from; j > lineStart; --j)
                if (text[j - 1] == U' ') {
                    lastSpace = static_cast<std::ptrdiff_t>(j - 1);
                    break;
                }
    }
    for (std::size_t i = from; i < n; ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            places[i].line = line++;
            places[i].advance = 0;
            out.lines.back().end = i;
            out.lines.push_back({i + 1, i + 1, n});
            lineStart = resume = i + 1;
            lastSpace = -1;
            x = 0;
            if ((join = joins())) break;
            continue;
        }
        float a = advanceAt(i, lineStart);
        if (wraps && x + a > wrapWidth && i > resume && c != U' ') {
            std::size_t carried = lastSpace >= static_cast<std::ptrdiff_t>(lineStart)
                                      ? static_cast<std::size_t>(lastSpace) + 1
                                      : i;
            ++line;
            out.lines.back().end = i;
            out.lines.push_back({carried, i, n});
            lineStart = carried;
            resume = i;
            touched = std::min(touched, carried);
            lastSpace = -1;
            x = 0;
            for (std::size_t j = carried; j < i; ++j) {
                places[j].line = line;
                places[j].advance = advanceAt(j, carried);
                x += places[j].advance;
            }
            if ((join = joins())) break;
            a = advanceAt(i, lineStart);
        }
        places[i].line = line;
        places[i].advance = a;
        x += a;
        if (c == U' ') lastSpace = static_cast<std::ptrdiff_t>(i);
    }

    // From a joined line on everything is the old layout's, lines down.
    std::size_t const stop = join ? lineStart : n;
    int linesMoved = 0;
    std::size_t lines = n == 0 ? 0 : static_cast<std::size_t>(line) + 1;
    if (join) {
        linesMoved = line - static_cast<int>(tail->firstLine + joined);
        out.lines.pop_back();
        for (std::size_t j = joined; j < tail->lines.size(); ++j) {
            TextLayout::Line l = tail->lines[j];
            l.start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(l.start) + tail->moved);
            l.resume =
                static_cast<std::size_t>(static_cast<std::ptrdiff_t>(l.resume) + tail->moved);
            l.end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(l.end) + tail->moved);
            out.lines.push_back(l);
        }
        for (std::size_t i = resume; i < n; ++i) places[i].line += linesMoved;
        lines = out.lines.size();
    } else {
        out.lines.back().end = n;
    }

    // Where each character stands on its line, and the lines' widths.
    std::size_t const laid = join ? static_cast<std::size_t>(line) : lines;
    out.lineWidths.resize(lines);
    std::fill(out.lineWidths.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines)),
              out.lineWidths.begin() + static_cast<std::ptrdiff_t>(std::max(laid, first)), 0.0f);
    if (join)
        std::copy(tail->widths.begin() + static_cast<std::ptrdiff_t>(joined), tail->widths.end(),
                  out.lineWidths.begin() + static_cast<std::ptrdiff_t>(laid));
    // The characters of the first line before `touched` stand.
    float pen = touched > 0 ? places[touched - 1].x + places[touched - 1].advance : 0;
    for (std::size_t j = touched; j > out.lines[first].start; --j)
        if (text[j - 1] != U' ') {
            out.lineWidths[first] = places[j - 1].x + places[j - 1].advance;
            break;
        }
    // The advances stand from the first pass, each after its line's
    // previous character.
    float* const widths = out.lineWidths.data();
    for (std::size_t i = touched; i < stop; ++i) {
        if (i == 0 || places[i].line != places[i - 1].line) pen = 0;
        char32_t c = text[i];
        places[i].x = pen;
        pen += places[i].advance;
        // Spaces at a line's end take no room in it.
        if (c != U' ' && c != U'\n') widths[static_cast<std::size_t>(places[i].line)] = pen;
    }
    float widest = 0;
    for (float w : out.lineWidths) widest = std::max(widest, w);
    out.size.width = out.fixedWidth >= 1 ? out.fixedWidth : widest;
    out.size.height = lines ? static_cast<float>(lines) * out.lineHeight +
                                  static_cast<float>(lines - 1) * out.lineSpacing
                            : 0;
    return {touched, stop, join ? tail->moved : 0, linesMoved};
}

// layoutText into `out`, whatever it held: a label lays its new text out
// in its own layout.
template <class Advance>
void layoutOwnText(TextLayout& out, std::u32string_view input, Advance const& advance,
                   float lineHeight, float lineSpacing, float wrapWidth, int alignment,
                   bool singleLine, float fixedWidth) {
    out.places.clear();
    out.lineWidths.clear();
    out.lines.clear();
    out.size = {};
    out.lineHeight = lineHeight;
    out.lineSpacing = lineSpacing;
    out.alignment = alignment;
    out.wrapWidth = wrapWidth;
    out.singleLine = singleLine;
    out.fixedWidth = fixedWidth;
    out.text.assign(input.begin(), input.end());

    if (wrapWidth >= 1 && singleLine) {
        LaidText& text = out.text;
        float x = 0;
        std::size_t taken = 0;
        bool cut = false;
        for (; taken < text.size(); ++taken) {
            char32_t c = text[taken];
            if (c == U'\n') {
                cut = true;
                break;
            }
            float a = advance(taken ? text[taken - 1] : 0, c);
            if (x + a > wrapWidth) {
                cut = true;
                break;
            }
            x += a;
        }
        if (cut) {
            text.resize(taken);
            if (text.size() > 3) std::fill(text.end() - 3, text.end(), U'.');
        }
        // What is left is one line, never wrapped.
        out.wrapWidth = 0;
    }
    out.lines.push_back({0, 0, 0});
    layoutFrom(out, advance, 0, false);
    // The settings as asked, so that a relayout compares like with like.
    out.wrapWidth = wrapWidth;
}

template <class Advance>
TextLayout layoutWith(std::u32string_view input, Advance const& advance, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth) {
    TextLayout out;
    layoutOwnText(out, input, advance, lineHeight, lineSpacing, wrapWidth, alignment, singleLine,
                  fixedWidth);
    return out;
}

template <class Advance>
TextChange relayoutWith(TextLayout& layout, std::u32string_view text, Advance const& advance,
                        float lineHeight, float lineSpacing, float wrapWidth, int alignment,
                        bool singleLine, float fixedWidth) {
    bool const reusable = !layout.lines.empty() && !(wrapWidth >= 1 && singleLine) &&
                          layout.lineHeight == lineHeight && layout.lineSpacing == lineSpacing &&
                          layout.wrapWidth == wrapWidth && layout.alignment == alignment &&
                          layout.singleLine == singleLine && layout.fixedWidth == fixedWidth;
    if (!reusable) {
        layoutOwnText(layout, text, advance, lineHeight, lineSpacing, wrapWidth, alignment,
                      singleLine, fixedWidth);
        return {0, layout.text.size(), 0, 0};
    }
    LaidText const& old = layout.text;
    std::size_t const oldSize = old.size(), newSize = text.size();
    std::size_t const common = std::min(oldSize, newSize);
    // The first and the last difference, a block at a time: a keystroke
    // compares the whole text.
    constexpr std::size_t kBlock = 64;
    std::size_t p = 0;
    while (p + kBlock <= common &&
           std::memcmp(old.data() + p, text.data() + p, kBlock * sizeof(char32_t)) == 0)
        p += kBlock;
    while (p < common && old[p] == text[p]) ++p;
    if (p == oldSize && p == newSize) return {p, p, 0, 0};
    std::size_t same = 0; // characters alike at the end, none counted twice
    std::size_t const room = common - p;
    while (same + kBlock <= room &&
           std::memcmp(old.data() + oldSize - same - kBlock, text.data() + newSize - same - kBlock,
                       kBlock * sizeof(char32_t)) == 0)
        same += kBlock;
    while (same < room && old[oldSize - 1 - same] == text[newSize - 1 - same]) ++same;

    // The first line whose breaks looked at the change; the lines before
    // it stand as they are.
    auto const reached = std::lower_bound(
        layout.lines.begin(), layout.lines.end(), p,
        [](TextLayout::Line const& line, std::size_t at) { return line.end < at; });
    std::size_t const k = reached == layout.lines.end()
                              ? layout.lines.size() - 1
                              : static_cast<std::size_t>(reached - layout.lines.begin());
    TextLayout::Line const line = layout.lines[k];
    bool const mid = p > line.start && layout.places[p - 1].line == static_cast<int>(k);
    std::size_t const from = mid ? p : line.start;

    OldTail tail;
    tail.firstLine = k;
    tail.lines.assign(layout.lines.begin() + static_cast<std::ptrdiff_t>(k), layout.lines.end());
    tail.widths.assign(layout.lineWidths.begin() +
                           static_cast<std::ptrdiff_t>(std::min(k, layout.lineWidths.size())),
                       layout.lineWidths.end());
    tail.from = newSize - same;
    tail.moved = static_cast<std::ptrdiff_t>(newSize) - static_cast<std::ptrdiff_t>(oldSize);
    // The unchanged end's places go to their new indexes.
    auto& places = layout.places;
    auto const at = [&](std::size_t i) { return places.begin() + static_cast<std::ptrdiff_t>(i); };
    if (newSize > oldSize) {
        places.resize(newSize);
        std::copy_backward(at(oldSize - same), at(oldSize), places.end());
    } else if (newSize < oldSize) {
        std::copy(at(oldSize - same), places.end(), at(tail.from));
        places.resize(newSize);
    }
    layout.lines.resize(k + 1);
    layout.text.assign(text.begin(), text.end());
    return layoutFrom(layout, advance, from, mid, &tail);
}

// A bitmap font's advances, called inline in the loops over the characters.
struct FontAdvance {
    BitmapFont const& font;
    float operator()(char32_t previous, char32_t c) const { return font.advance(previous, c); }
};

} // namespace

TextLayout layoutText(std::u32string_view text, AdvanceFunction const& advance, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth) {
    return layoutWith(text, advance, lineHeight, lineSpacing, wrapWidth, alignment, singleLine,
                      fixedWidth);
}

TextLayout layoutText(std::u32string_view text, BitmapFont const& font, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth) {
    return layoutWith(text, FontAdvance{font}, lineHeight, lineSpacing, wrapWidth, alignment,
                      singleLine, fixedWidth);
}

TextChange relayoutText(TextLayout& layout, std::u32string_view text,
                        AdvanceFunction const& advance, float lineHeight, float lineSpacing,
                        float wrapWidth, int alignment, bool singleLine, float fixedWidth) {
    return relayoutWith(layout, text, advance, lineHeight, lineSpacing, wrapWidth, alignment,
                        singleLine, fixedWidth);
}

TextChange relayoutText(TextLayout& layout, std::u32string_view text, BitmapFont const& font,
                        float lineHeight, float lineSpacing, float wrapWidth, int alignment,
                        bool singleLine, float fixedWidth) {
    return relayoutWith(layout, text, FontAdvance{font}, lineHeight, lineSpacing, wrapWidth,
                        alignment, singleLine, fixedWidth);
}

} // namespace engine
