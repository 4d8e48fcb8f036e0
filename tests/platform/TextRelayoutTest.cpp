// A text laid out again after an edit (relayoutText, what a keystroke in a
// text input does) comes out exactly as the new text laid out whole: the
// same lines, breaks, places, widths and size, for edits at the start, the
// middle and the end, across a line break and ones that move an earlier
// line's break. The font here has kerning and a narrow space, so that a
// word carried to the next line can be wider than the line (the quirk a
// restart in the middle of the text must keep).
#include "platform/text/TextLayout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

using engine::TextLayout;

namespace {

// 'A' and 'B' 6 wide, 'i' 2, the space 1; "AB" kerned by -1; '\n' 0.
float advance(char32_t previous, char32_t c) {
    float a = c == U'i' ? 2 : c == U' ' ? 1 : c == U'\n' ? 0 : 6;
    if (previous == U'A' && c == U'B') a -= 1;
    return a;
}

TextLayout whole(std::u32string const& text, float wrap, int alignment = 0) {
    return engine::layoutText(text, advance, 10, 2, wrap, alignment, false);
}

std::string utf8(std::u32string const& text) {
    return std::string(text.begin(), text.end());
}

void expectSame(TextLayout const& got, TextLayout const& want) {
    ASSERT_EQ(utf8(got.text), utf8(want.text));
    ASSERT_EQ(got.places.size(), want.places.size());
    for (std::size_t i = 0; i < want.places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.places[i].line, want.places[i].line);
        EXPECT_EQ(got.places[i].x, want.places[i].x);
        EXPECT_EQ(got.places[i].advance, want.places[i].advance);
    }
    EXPECT_EQ(got.lineWidths, want.lineWidths);
    ASSERT_EQ(got.lines.size(), want.lines.size());
    for (std::size_t i = 0; i < want.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got.lines[i].start, want.lines[i].start);
        EXPECT_EQ(got.lines[i].resume, want.lines[i].resume);
        EXPECT_EQ(got.lines[i].end, want.lines[i].end);
    }
    EXPECT_EQ(got.size, want.size);
    for (int place = 0; place <= static_cast<int>(want.text.size()); ++place)
        EXPECT_EQ(got.caretPosition(place), want.caretPosition(place)) << place;
}

// Replaces `erase` characters at `at` by `insert`; returns what
// relayoutText said it changed.
engine::TextChange edit(TextLayout& layout, std::u32string& text, std::size_t at, std::size_t erase,
                        std::u32string const& insert, float wrap, int alignment = 0) {
    text.replace(at, erase, insert);
    return engine::relayoutText(layout, text, advance, 10, 2, wrap, alignment, false);
}

} // namespace

TEST(TextRelayoutTest, ACharacterAdvancesAfterItsLinesPreviousOne) {
    // A broken word's first letter on the new line is not kerned with the
    // letter it followed; a carried word keeps its own kerning.
    TextLayout const l = whole(U"AB\nBAB AB", 14);
    struct Want {
        int line;
        float x, advance;
    } const want[] = {{0, 0, 6}, {0, 6, 5}, {0, 11, 0}, {1, 0, 6}, {1, 6, 6},
                      {2, 0, 6}, {2, 6, 1}, {3, 0, 6},  {3, 6, 5}};
    ASSERT_EQ(l.places.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.places[i].line, want[i].line);
        EXPECT_EQ(l.places[i].x, want[i].x);
        EXPECT_EQ(l.places[i].advance, want[i].advance);
    }
    EXPECT_EQ(l.lineWidths, (std::vector<float>{11, 12, 6, 11}));
}

TEST(TextRelayoutTest, AnEditGivesTheLayoutOfTheWholeNewText) {
    struct Case {
        char const* name;
        char32_t const* text;
        float wrap;
        std::size_t at, erase;
        char32_t const* insert;
    } const cases[] = {
        {"insert at the start", U"AB AB AB AB", 20, 0, 0, U"B"},
        {"insert in the middle", U"AB AB AB AB", 20, 4, 0, U"A"},
        {"insert at the end", U"AB AB AB AB", 20, 11, 0, U"A"},
        {"delete at the start", U"AB AB AB AB", 20, 0, 1, U""},
        {"delete in the middle", U"AB AB AB AB", 20, 5, 1, U""},
        {"delete at the end", U"AB AB AB AB", 20, 10, 1, U""},
        {"a newline put in", U"AB AB AB AB", 20, 6, 0, U"\n"},
        {"a newline taken out", U"AB\nAB\nAB", 0, 2, 1, U""},
        {"typed after a newline", U"AB\n", 0, 3, 0, U"A"},
        {"the last character of a line deleted", U"AB\nAB", 0, 4, 1, U""},
        {"a shorter word falls back to the line before", U"AB ABAB", 14, 6, 1, U""},
        {"a longer word moves to the next line", U"AB AB", 14, 4, 0, U"A"},
        {"a space joins two words over a break", U"AB AB AB", 20, 5, 1, U""},
        {"a space splits a long word", U"ABABABAB", 20, 3, 0, U" "},
        {"a carried word wider than its line", U" iAAAAA", 8, 7, 0, U"A"},
        {"into a carried word", U" iAAAAA", 8, 3, 0, U"B"},
        {"kerning after the change", U"AAAA", 0, 2, 0, U"A"},
        {"the whole text replaced", U"AB AB", 14, 0, 5, U"BA BA BA"},
        {"everything deleted", U"AB AB", 14, 0, 5, U""},
        {"typed into nothing", U"", 14, 0, 0, U"A"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        for (int alignment : {0, 2}) {
            std::u32string text = c.text;
            TextLayout layout = whole(text, c.wrap, alignment);
            edit(layout, text, c.at, c.erase, c.insert, c.wrap, alignment);
            expectSame(layout, whole(text, c.wrap, alignment));
        }
    }
}

TEST(TextRelayoutTest, KeepsTheLinesBeforeTheEditAndRedoesAllOnNewSettings) {
    std::u32string text = U"AB AB AB AB AB";
    TextLayout layout = whole(text, 20);
    ASSERT_GE(layout.lineCount(), 4);
    // Typing at the end keeps everything before the last line.
    EXPECT_GE(edit(layout, text, text.size(), 0, U"A", 20).first, layout.lines.back().start);
    // Nothing changed: nothing is laid out again.
    EXPECT_EQ(engine::relayoutText(layout, text, advance, 10, 2, 20, 0, false).first, text.size());
    // Another wrap width lays out from the start.
    EXPECT_EQ(engine::relayoutText(layout, text, advance, 10, 2, 30, 0, false).first, 0u);
    expectSame(layout, whole(text, 30));
    // A single-line cut is always laid out whole.
    EXPECT_EQ(engine::relayoutText(layout, text, advance, 10, 2, 30, 0, true).first, 0u);
    expectSame(layout, engine::layoutText(text, advance, 10, 2, 30, 0, true));
}

TEST(TextRelayoutTest, AnEditInTheMiddleStopsAtTheFirstLineThatStartsAsBefore) {
    struct Case {
        char const* name;
        std::size_t at, erase;
        char32_t const* insert;
        std::size_t last; // where the old layout takes over
        std::ptrdiff_t moved;
        int linesMoved;
    };
    auto run = [](std::u32string text, float wrap, std::vector<Case> const& cases) {
        TextLayout layout = whole(text, wrap);
        for (Case const& c : cases) {
            SCOPED_TRACE(c.name);
            engine::TextChange const change = edit(layout, text, c.at, c.erase, c.insert, wrap);
            EXPECT_EQ(change.last, c.last);
            EXPECT_EQ(change.moved, c.moved);
            EXPECT_EQ(change.linesMoved, c.linesMoved);
            expectSame(layout, whole(text, wrap));
        }
    };
    // Lines of "ABAB", each ended by a newline, the edits one after another.
    std::u32string lines;
    for (int i = 0; i < 20; ++i) lines += U"ABAB\n";
    run(lines, 0,
        {{"a letter for another", 7, 1, U"B", 10, 0, 0},
         {"a newline: the rest one line down", 7, 0, U"\n", 11, 1, 1},
         {"the newline taken out again", 7, 1, U"", 10, -1, -1}});
    // Two words a line at wrap 30, each line carrying the next one's first
    // letter: a wider letter breaks the line a letter earlier, so the next
    // line starts where it did but carries another word, and only the one
    // after it is the old one.
    std::u32string words;
    for (int i = 0; i < 20; ++i) words += U"AB AB ";
    run(words, 30, {{"a wider letter", 13, 1, U"A", 24, 0, 0}});
}

TEST(TextRelayoutTest, RandomKeystrokesMatchTheWholeLayout) {
    std::mt19937 random(45);
    std::u32string const alphabet = U"AAABBi  \n";
    for (float wrap : {0.0f, 9.0f, 20.0f, 31.0f}) {
        SCOPED_TRACE(wrap);
        std::u32string text;
        TextLayout layout = whole(text, wrap);
        for (int step = 0; step < 600; ++step) {
            std::size_t const at = random() % (text.size() + 1);
            bool const erase = !text.empty() && random() % 3 == 0;
            std::size_t const count =
                erase ? 1 + random() % std::min<std::size_t>(3, text.size() - at + 1) : 0;
            std::u32string insert;
            if (!erase || random() % 4 == 0)
                for (std::size_t n = 1 + random() % 2; n > 0; --n)
                    insert += alphabet[random() % alphabet.size()];
            std::u32string const before = text;
            edit(layout, text, at, std::min(count, text.size() - at), insert, wrap);
            TextLayout const want = whole(text, wrap);
            SCOPED_TRACE("\"" + utf8(before) + "\": " + std::to_string(count) + " at " +
                         std::to_string(at) + " replaced by \"" + utf8(insert) + "\"");
            expectSame(layout, want);
            if (HasFailure()) return;
        }
    }
}
