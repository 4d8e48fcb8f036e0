// HtmlColor: a colour as game data and rich text give it, HTML-style hex text
// such as "#FF8000" or "0xFF8000", held as one integer 0xRRGGBB. Templates keep
// colours in their field maps as HtmlColor values; readers turn them into the
// engine's three-byte colour to tint sprites and labels. A plain value; any
// thread.
#pragma once

#include "platform/base/Color.h"

#include <string>

namespace core {
class Amf;
}

class HtmlColor {
public:
    // The text form of format(): "0x" and the digits, "#" and the digits, or
    // (any other value) the bare digits.
    enum Format : int { Digits = 0, Hex0x = 1, Hash = 2 };

    HtmlColor() = default;
    HtmlColor(std::string const& text);
    // A literal would otherwise be ambiguous between the text and the AMF value.
    HtmlColor(char const* text);
    // The value's text conversion, parsed.
    HtmlColor(core::Amf const& value);
    HtmlColor(engine::Color3B const& color);

    void setColor(int value) { value_ = value; }

    // Reads "#RRGGBB", "0xRRGGBB" or "RRGGBB" as hex up to the first non-hex
    // digit (0 when there is none); a text shorter than six characters leaves
    // the value unchanged.
    void parse(std::string const& text);

    // At least six upper-case hex digits, zero-padded.
    std::string format(Format form) const;

    operator int() const { return value_; }
    operator engine::Color3B() const;
    // The "#RRGGBB" form.
    operator std::string() const { return format(Hash); }
    // An AMF string holding the "#RRGGBB" form.
    operator core::Amf() const;

private:
    int value_ = 0;
};
