// TextDecoration: a text look that rich-text views push on their style stack
// and text edits draw their text with: weight, outline, colour, the font face
// and the bitmap font file picked from it for the weight and outline, and the
// horizontal (0 left, 1 right, 2 centre) and vertical (0 centre, 1 top, 2
// bottom) alignment. The default is plain, white, left-aligned, in
// "static/data/font/normal.fnt". A plain value; GL thread (picking a font
// file reads the font table).
#pragma once

#include "platform/base/Color.h"

#include <string>

struct TextDecoration {
    TextDecoration() = default;
    TextDecoration(bool bold, std::string const& fontFile, engine::Color3B const& color);

    // A face or a font file; the font file is picked again.
    void setFontFace(std::string const& face);
    void setBold(bool on);
    void setOutlined(bool on);
    // The anchor flags of the alignments: horizontal 1 → 8, 2 → 1, else 4;
    // vertical 1 → 16, 2 → 32, else 2.
    int alignAsLayoutAnchor() const;
    // The engine label's alignment: 0 left, 1 centre, 2 right.
    int labelAlignment() const;

    bool bold = false;
    bool outlined = false;
    engine::Color3B color{255, 255, 255};
    std::string fontFace = "static/data/font/normal.fnt";
    std::string font = "static/data/font/normal.fnt";
    int horizontalAlignment = 0;
    int verticalAlignment = 0;

private:
    void pickFont_();
};
