// TextDecoration: a text look that rich-text views push on their style stack
// and text edits draw their text with: weight, outline, colour, the bitmap
// font file (`fontFace`, re-picked from the font table for the weight and
// outline by `checkFont`), and the horizontal (0 left, 1 right, 2 centre) and
// vertical (0 centre, 1 top, 2 bottom) alignment. The default is plain,
// white, left-aligned, in "static/data/font/normal.fnt". A plain value; GL
// thread.
#pragma once

#include "platform/base/Color.h"

#include <string>
#include <vector>

struct TextDecoration {
    // One face of the font table: its plain, bold and outlined files.
    struct TFont {
        std::string plain;
        std::string bold;
        std::string outlined;
    };
    // small, normal, large, huge; fixed for the life of the process.
    static std::vector<TFont> const m_fonts;

    TextDecoration() = default;
    TextDecoration(bool bold, std::string const& fontFace, engine::Color3B const& color);

    // Each stores its value and re-picks the font file.
    void setFontFace(std::string const& face);
    void setBold(bool on);
    void setOutlined(bool on);
    // The face of the first table row holding `fontFace`, in its outlined,
    // bold or plain file (outlined wins); a file outside the table stays.
    void checkFont();
    // The anchor flags of the alignments: horizontal 1 → 8, 2 → 1, else 4;
    // vertical 1 → 16, 2 → 32, else 2.
    int alignAsLayoutAnchor() const;
    // The engine label's alignment: 0 left, 1 centre, 2 right.
    int labelAlignment() const;

    bool bold = false;
    bool outlined = false;
    engine::Color3B color{255, 255, 255};
    std::string fontFace = "static/data/font/normal.fnt";
    int align = 0;
    int valign = 0;
};
