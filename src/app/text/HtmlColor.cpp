#include "app/text/HtmlColor.h"

#include "amf/Amf.h"
#include "app/text/Format.h"

#include <sstream>

HtmlColor::HtmlColor(std::string const& text) {
    parse(text);
}

HtmlColor::HtmlColor(char const* text) {
    if (text != nullptr) parse(text);
}

HtmlColor::HtmlColor(core::Amf const& value) {
    std::string const text = value;
    parse(text);
}

HtmlColor::HtmlColor(engine::Color3B const& color)
    : value_(color.r << 16 | color.g << 8 | color.b) {}

void HtmlColor::parse(std::string const& text) {
    if (text.size() < 6) return;
    std::string digits;
    if (text.front() == '#') {
        digits = text.substr(1);
    } else if (text.compare(0, 2, "0x") == 0) {
        digits = text.substr(2);
    } else {
        digits = text;
    }
    // Stream extraction gives 0 for a text that does not start with a hex digit.
    unsigned int parsed = 0;
    std::istringstream in(digits);
    in >> std::hex >> parsed;
    value_ = static_cast<int>(parsed);
}

std::string HtmlColor::format(Format form) const {
    switch (form) {
    case Hex0x:
        return Morvik::format("0x%|06X|", value_);
    case Hash:
        return Morvik::format("#%|06X|", value_);
    default:
        return Morvik::format("%|06X|", value_);
    }
}

HtmlColor::operator engine::Color3B() const {
    return {static_cast<std::uint8_t>(value_ >> 16 & 0xFF),
            static_cast<std::uint8_t>(value_ >> 8 & 0xFF),
            static_cast<std::uint8_t>(value_ & 0xFF)};
}

HtmlColor::operator core::Amf() const {
    return core::Amf(format(Hash));
}
