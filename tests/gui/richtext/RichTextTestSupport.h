// Reading what a rich-text view laid out (its line frames top to bottom, the
// labels of each line left to right), and the rich-text fixture: the twelve
// interface fonts and "small_gradient.fnt" in the test package, each a
// bitmap font of ASCII and Cyrillic glyphs drawn as 6 × 8 white blocks, the
// blank 4 wide, at view scale 1.
#pragma once

#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUIRichTextView.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace richtexttest {

class RichTextTest : public guitest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        std::string const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        std::vector<char32_t> codes;
        for (char32_t c = 33; c < 127; ++c) codes.push_back(c);
        for (char32_t c = 0x410; c < 0x450; ++c) codes.push_back(c);
        codes.push_back(0x401);
        codes.push_back(0x451);
        std::string fnt = "info face=\"Test\" size=10\ncommon lineHeight=10 base=8 scaleW=32 "
                          "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\nchars count=" +
                          std::to_string(codes.size() + 1) + "\n";
        for (char32_t c : codes)
            fnt += "char id=" + std::to_string(unsigned(c)) +
                   " x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
        fnt += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 "
               "chnl=15\n";
        for (char const* face : {"small", "normal", "large", "huge"})
            for (char const* variant : {"", "_bold", "_outlined"})
                std::ofstream(fonts + face + variant + ".fnt") << fnt;
        std::ofstream(fonts + "small_gradient.fnt") << fnt;
        engine::BitmapFont::purgeCache();
    }
};

// The line frames, first line first (the content frame keeps the newest
// line first: it stands lowest in the column).
inline std::vector<GUIFrame*> lines(GUIRichTextView const& view) {
    std::vector<GUIFrame*> out;
    if (!view.getContentFrame()) return out;
    auto const& children = view.getContentFrame()->getWidgets();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* line = dynamic_cast<GUIFrame*>(it->get())) out.push_back(line);
    return out;
}

inline std::vector<GUILabel*> labels(GUIRichTextView const& view) {
    std::vector<GUILabel*> out;
    for (GUIFrame* line : lines(view))
        for (auto const& child : line->getWidgets())
            if (auto* label = dynamic_cast<GUILabel*>(child.get())) out.push_back(label);
    return out;
}

inline std::vector<std::string> words(GUIRichTextView const& view) {
    std::vector<std::string> out;
    for (GUILabel* label : labels(view)) out.push_back(label->getString());
    return out;
}

// The words joined by blanks, line by line; "|" between lines.
inline std::string shown(GUIRichTextView const& view) {
    std::string out;
    for (GUIFrame* line : lines(view)) {
        if (!out.empty()) out += "|";
        std::string row;
        for (auto const& child : line->getWidgets())
            if (auto* label = dynamic_cast<GUILabel*>(child.get()))
                row += (row.empty() ? "" : " ") + label->getString();
        out += row;
    }
    return out;
}

} // namespace richtexttest
