// The escaping of outside text for mark-up. Any thread.
#include "app/text/Markup.h"

#include <algorithm>
#include <string_view>

namespace Utils {
namespace {

// The entity of a character that mark-up must not see, or null.
char const* entityOf(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    // The chat's tags ({user nick,0,colour}) open with a brace and part
    // their arguments with commas.
    case '{':
        return "&#123;";
    case '}':
        return "&#125;";
    case ',':
        return "&#44;";
    // A colour word ("*#ff0000") would colour the rest of the text.
    case '*':
        return "&#42;";
    default:
        return nullptr;
    }
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string escapeMarkup(std::string const& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (char const* entity = entityOf(c))
            out += entity;
        else
            out += c;
    }
    return out;
}

std::string escapeMarkupBounded(std::string_view text, std::size_t limit) {
    constexpr std::string_view kEllipsis = "…";
    std::size_t whole = 0;
    for (char c : text) {
        char const* entity = entityOf(c);
        whole += entity ? std::char_traits<char>::length(entity) : 1;
        if (whole > limit) break;
    }
    bool const cut = whole > limit;
    std::size_t const room =
        cut ? (limit > kEllipsis.size() ? limit - kEllipsis.size() : 0) : limit;
    std::string out;
    out.reserve(std::min(whole, limit));
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        char const* entity = entityOf(text[i]);
        std::string_view const piece = entity ? std::string_view(entity) : text.substr(i, 1);
        if (out.size() + piece.size() > room) break;
        out += piece;
    }
    // A character whose first bytes went in goes out again.
    if (i < text.size() && isContinuation(text[i])) {
        while (!out.empty() && isContinuation(out.back())) out.pop_back();
        if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
    }
    if (cut) out += kEllipsis;
    return out;
}

} // namespace Utils
