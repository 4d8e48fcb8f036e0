// The escaping of outside text and the plain text of mark-up. GL thread only.
#include "gui/richtext/GUIRichTextView.h"

#include "app/text/Markup.h"
#include "gui/richtext/ChatTags.h"

#include <algorithm>

namespace RichText {

std::string escape(std::string const& text) {
    return Utils::escapeMarkup(text);
}

std::string plainText(std::string const& markup) {
    std::string out;
    std::size_t text = 0;
    // No chat tag can close past the last '}'.
    std::size_t const lastClose = markup.rfind('}');
    auto flush = [&](std::size_t upTo) { out += decodeEntities(markup.substr(text, upTo - text)); };
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            std::size_t const end = markup.find('>', i);
            if (end == std::string::npos) break;
            flush(i);
            i = text = end + 1;
            continue;
        }
        ChatTag tag;
        std::size_t end = 0;
        if (markup[i] == '{' && lastClose != std::string::npos && i < lastClose &&
            readChatTag(markup, i, tag, end)) {
            flush(i);
            out += tag.shownText();
            i = text = end;
            continue;
        }
        ++i;
    }
    // A '<' without its '>' ends the text, as before.
    std::size_t const stop = std::min(markup.size(), markup.find('<', text));
    flush(stop);
    return out;
}

} // namespace RichText
