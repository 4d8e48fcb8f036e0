// TextDecoration: a text look (weight, face, colour, bitmap font file,
// alignment) that rich-text views push on their style stack and text edits
// draw their text with. The default is normal weight, white, left, and
// "static/data/font/normal.fnt". A plain value; any thread.
#pragma once

#include "platform/base/Color.h"

#include <string>

struct TextDecoration {
    enum Face { Plain = 0, Bold = 1, Outlined = 2 };
    bool bold = false;
    int face = Plain;
    engine::Color3B color{255, 255, 255};
    std::string font = "static/data/font/normal.fnt";
    int alignment = 0;
    void setFontFace(std::string const& file) { font = file; }
};
