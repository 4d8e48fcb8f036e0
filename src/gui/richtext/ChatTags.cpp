// The reader of the chat's tags and of the entities of escaped text. Any
// thread.
#include "gui/richtext/ChatTags.h"

#include <string_view>
#include <utility>

namespace RichText {

namespace {

std::pair<std::string_view, char> const kEntities[] = {
    {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},   {"&quot;", '"'},
    {"&#39;", '\''}, {"&#123;", '{'}, {"&#125;", '}'}, {"&#44;", ','},
    {"&#42;", '*'}};

std::string_view const kTagNames[] = {"user", "privateuser", "users", "privateusers", "sys"};

std::string decode(std::string_view text) {
    // Most text holds no entity: one copy.
    std::size_t amp = text.find('&');
    if (amp == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        i = amp;
        bool matched = false;
        for (auto const& [name, c] : kEntities)
            if (text.substr(i, name.size()) == name) {
                out += c;
                i += name.size();
                matched = true;
                break;
            }
        if (!matched) out += text[i++];
        amp = text.find('&', i);
    }
    return out;
}

} // namespace

std::string decodeEntities(std::string const& text) {
    return decode(text);
}

bool readChatTag(std::string const& markup, std::size_t at, ChatTag& tag, std::size_t& end) {
    if (at >= markup.size() || markup[at] != '{') return false;
    std::string_view found;
    for (std::string_view const name : kTagNames)
        if (markup.compare(at + 1, name.size(), name) == 0 &&
            markup.size() > at + 1 + name.size() && markup[at + 1 + name.size()] == ' ')
            found = name;
    if (found.empty()) return false;
    std::size_t const first = at + 2 + found.size();
    std::size_t const close = markup.find('}', first);
    if (close == std::string::npos) return false;
    tag.name.assign(found);
    tag.args.clear();
    // Commas are looked for only up to the close: a search running on to the
    // end of the text would make a line of many tags cost its length squared.
    std::string_view const inside(markup.data(), close);
    for (std::size_t from = first;;) {
        std::size_t const comma = inside.find(',', from);
        std::size_t const stop = comma < close ? comma : close;
        tag.args.push_back(decode(std::string_view(markup).substr(from, stop - from)));
        if (stop == close) break;
        from = stop + 1;
    }
    end = close + 1;
    return true;
}

std::vector<ChatTag> chatTags(std::string const& markup) {
    std::vector<ChatTag> tags;
    ChatTag tag;
    // Past the last '}' no tag can close: stop there, so a text of many
    // unclosed openings is read once, not once per opening.
    std::size_t const lastClose = markup.rfind('}');
    if (lastClose == std::string::npos) return tags;
    for (std::size_t i = markup.find('{'); i < lastClose; i = markup.find('{', i)) {
        std::size_t end = 0;
        if (readChatTag(markup, i, tag, end)) {
            tags.push_back(std::move(tag));
            tag = ChatTag();
            i = end;
        } else {
            ++i;
        }
    }
    return tags;
}

std::string ChatTag::shownText() const {
    if (name == "users" || name == "privateusers") {
        std::string joined;
        for (std::string const& nick : args) joined += (joined.empty() ? "" : ", ") + nick;
        return joined;
    }
    return args.empty() ? std::string() : args.front();
}

} // namespace RichText
