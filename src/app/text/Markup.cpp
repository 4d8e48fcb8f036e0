// The escaping of outside text for mark-up. Any thread.
#include "app/text/Markup.h"

namespace Utils {

std::string escapeMarkup(std::string const& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        // The chat's tags ({user nick,0,colour}) open with a brace and part
        // their arguments with commas.
        case '{':
            out += "&#123;";
            break;
        case '}':
            out += "&#125;";
            break;
        case ',':
            out += "&#44;";
            break;
        // A colour word ("*#ff0000") would colour the rest of the text.
        case '*':
            out += "&#42;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace Utils
