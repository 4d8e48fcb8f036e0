// TextDecoration: the text look. GL thread.
#include "gui/controls/TextDecoration.h"

namespace {
// Keeps fontFace in step with weight and outline: the setters and the constructor store their
// value, then checkFont picks the file from m_fonts. The fields are public, so code that writes
// bold or outlined directly must call checkFont itself.
TextDecoration::TFont face(std::string const& name) {
    std::string const base = "static/data/font/" + name;
    return {base + ".fnt", base + "_bold.fnt", base + "_outlined.fnt"};
}
} // namespace

std::vector<TextDecoration::TFont> const TextDecoration::m_fonts = {
    face("small"), face("normal"), face("large"), face("huge")};

TextDecoration::TextDecoration(bool bold_, std::string const& fontFace_,
                               engine::Color3B const& color_)
    : bold(bold_), color(color_), fontFace(fontFace_) {
    checkFont();
}

void TextDecoration::setFontFace(std::string const& face) {
    fontFace = face;
    checkFont();
}

void TextDecoration::setBold(bool on) {
    bold = on;
    checkFont();
}

void TextDecoration::setOutlined(bool on) {
    outlined = on;
    checkFont();
}

void TextDecoration::checkFont() {
    for (TFont const& row : m_fonts) {
        // A row matches by whichever of its files is held, and the flags then decide:
        // large_bold.fnt with both flags false becomes large.fnt.
        if (fontFace != row.plain && fontFace != row.bold && fontFace != row.outlined) continue;
        fontFace = outlined ? row.outlined : bold ? row.bold : row.plain;
        return;
    }
}

int TextDecoration::alignAsLayoutAnchor() const {
    int const h = align == 1 ? 8 : align == 2 ? 1 : 4;
    int const v = valign == 1 ? 16 : valign == 2 ? 32 : 2;
    // One horizontal and one vertical flag are joined: align 2 with valign 0 gives 1 | 2 = 3.
    return h | v;
}

int TextDecoration::labelAlignment() const {
    return align == 1 ? 2 : align == 2 ? 1 : 0;
}
