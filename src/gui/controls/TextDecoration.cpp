// TextDecoration: the text look. GL thread.
#include "gui/controls/TextDecoration.h"

#include "gui/core/Defaults.h"

TextDecoration::TextDecoration(bool bold_, std::string const& fontFile,
                               engine::Color3B const& color_)
    : bold(bold_), color(color_) {
    setFontFace(fontFile);
}

void TextDecoration::setFontFace(std::string const& face) {
    fontFace = face;
    pickFont_();
}

void TextDecoration::setBold(bool on) {
    bold = on;
    pickFont_();
}

void TextDecoration::setOutlined(bool on) {
    outlined = on;
    pickFont_();
}

// "<name>_bold.fnt" or "<name>_outlined.fnt" of the face's file when the font
// table knows that file; the face itself otherwise.
void TextDecoration::pickFont_() {
    font = fontFace;
    if (!bold && !outlined) return;
    std::string const suffix = outlined ? "_outlined.fnt" : "_bold.fnt";
    std::size_t const dot = fontFace.rfind(".fnt");
    if (dot == std::string::npos) return;
    std::string const candidate = fontFace.substr(0, dot) + suffix;
    FontConfig const probe(candidate); // fills the table once
    if (FontConfig::m_fonts.count(candidate) != 0) font = candidate;
}

int TextDecoration::alignAsLayoutAnchor() const {
    int const h = horizontalAlignment == 1 ? 8 : horizontalAlignment == 2 ? 1 : 4;
    int const v = verticalAlignment == 1 ? 16 : verticalAlignment == 2 ? 32 : 2;
    return h | v;
}

int TextDecoration::labelAlignment() const {
    return horizontalAlignment == 1 ? 2 : horizontalAlignment == 2 ? 1 : 0;
}
