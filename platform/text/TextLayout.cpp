#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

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
    for (std::size_t i = 0; i < text.size(); ++i) {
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

TextLayout layoutText(std::u32string const& input, AdvanceFunction const& advance, float lineHeight,
                      float lineSpacing, float wrapWidth, int alignment, bool singleLine,
                      float fixedWidth) {
    TextLayout out;
    out.lineHeight = lineHeight;
    out.lineSpacing = lineSpacing;
    out.alignment = alignment;
    bool wraps = wrapWidth >= 1;
    std::u32string text = input;

    if (wraps && singleLine) {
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
            if (text.size() > 3) text.replace(text.size() - 3, 3, U"...");
        }
        wraps = false;
    }

    std::vector<int> lineOf(text.size(), 0);
    int line = 0;
    std::size_t lineStart = 0;
    std::ptrdiff_t lastSpace = -1;
    float x = 0;
    auto advanceAt = [&](std::size_t i, std::size_t start) {
        return advance(i > start ? text[i - 1] : 0, text[i]);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lineOf[i] = line++;
            lineStart = i + 1;
            lastSpace = -1;
            x = 0;
            continue;
        }
        float a = advanceAt(i, lineStart);
        if (wraps && x + a > wrapWidth && i > lineStart && c != U' ') {
            std::size_t next = lastSpace >= static_cast<std::ptrdiff_t>(lineStart)
                                   ? static_cast<std::size_t>(lastSpace) + 1
                                   : i;
            ++line;
            lineStart = next;
            lastSpace = -1;
            x = 0;
            for (std::size_t j = next; j < i; ++j) {
                lineOf[j] = line;
                x += advanceAt(j, next);
            }
            a = advanceAt(i, lineStart);
        }
        lineOf[i] = line;
        x += a;
        if (c == U' ') lastSpace = static_cast<std::ptrdiff_t>(i);
    }

    int lines = text.empty() ? 0 : line + 1;
    out.lineWidths.assign(static_cast<std::size_t>(lines), 0);
    out.places.resize(text.size());
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool starts = i == 0 || lineOf[i] != lineOf[i - 1];
        if (starts) pen = 0;
        char32_t c = text[i];
        float a = c == U'\n' ? 0 : advance(starts ? 0 : text[i - 1], c);
        out.places[i] = {lineOf[i], pen, a};
        pen += a;
        // Spaces at a line's end take no room in it.
        if (c != U' ' && c != U'\n') out.lineWidths[static_cast<std::size_t>(lineOf[i])] = pen;
    }
    float widest = 0;
    for (float w : out.lineWidths) widest = std::max(widest, w);
    out.size.width = fixedWidth >= 1 ? fixedWidth : widest;
    out.size.height =
        lines ? static_cast<float>(lines) * lineHeight + static_cast<float>(lines - 1) * lineSpacing
              : 0;
    out.text = std::move(text);
    return out;
}

} // namespace engine
