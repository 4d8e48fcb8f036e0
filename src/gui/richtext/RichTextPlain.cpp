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
    auto flush = [&](std::size_t upTo) {
        appendDecodedEntities(std::string_view(markup).substr(text, upTo - text), out);
    };
    // The next '<' or '{' from `i`, the size when none.
    auto const next = [&](std::size_t i) {
        while (i < markup.size() && markup[i] != '<' && markup[i] != '{') ++i;
        return i;
    };
    // One record for every tag: read again, it allocates nothing.
    ChatTag tag;
    for (std::size_t i = next(0); i < markup.size(); i = next(i)) {
        if (markup[i] == '<') {
            std::size_t const end = markup.find('>', i);
            if (end == std::string::npos) break;
            flush(i);
            i = text = end + 1;
            continue;
        }
        std::size_t end = 0;
        if (lastClose != std::string::npos && i < lastClose && readChatTag(markup, i, tag, end)) {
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
