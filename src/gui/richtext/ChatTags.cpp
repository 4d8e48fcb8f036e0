// The reader of the chat's tags and of the entities of escaped text. Any
// thread.
#include "gui/richtext/ChatTags.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace RichText {

namespace {

std::pair<std::string_view, char> const kEntities[] = {
    {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},  {"&quot;", '"'}, {"&#39;", '\''},
    {"&#123;", '{'}, {"&#125;", '}'}, {"&#44;", ','}, {"&#42;", '*'}};

std::string_view const kTagNames[] = {"user", "privateuser", "users", "privateusers", "sys"};

void appendDecoded(std::string_view text, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t const amp = text.find('&', i);
        out.append(text.substr(i, amp - i));
        if (amp == std::string_view::npos) break;
        i = amp;
        auto const entity =
            std::find_if(std::begin(kEntities), std::end(kEntities),
                         [&](auto const& e) { return text.substr(i).starts_with(e.first); });
        if (entity == std::end(kEntities)) {
            out += text[i++];
        } else {
            out += entity->second;
            i += entity->first.size();
        }
    }
}

} // namespace

std::string decodeEntities(std::string const& text) {
    std::string out;
    appendDecoded(text, out);
    return out;
}

void appendDecodedEntities(std::string_view text, std::string& out) {
    appendDecoded(text, out);
}

namespace {

// The tag name after the '{' at `at`, ended by a space; empty when none of
// the chat's names stands there. The space is looked for first, so a brace
// costs one short scan, not a comparison per name.
std::string_view tagNameAt(std::string_view markup, std::size_t at) {
    constexpr std::size_t kLongest = 12; // "privateusers"
    std::string_view const after = markup.substr(at + 1, kLongest + 1);
    std::size_t const space = after.find(' ');
    if (space == std::string_view::npos) return {};
    std::string_view const name = after.substr(0, space);
    for (std::string_view const known : kTagNames)
        if (name == known) return known;
    return {};
}

} // namespace

bool readChatTag(std::string const& markup, std::size_t at, ChatTag& tag, std::size_t& end) {
    if (at >= markup.size() || markup[at] != '{') return false;
    std::string_view const found = tagNameAt(markup, at);
    if (found.empty()) return false;
    std::size_t const first = at + 2 + found.size();
    std::size_t const close = markup.find('}', first);
    if (close == std::string::npos) return false;
    tag.name.assign(found);
    // Each argument decoded into the string the record already holds, so a
    // record read again and again allocates nothing once it has grown.
    std::string_view const inside = std::string_view(markup).substr(first, close - first);
    std::size_t count = 0;
    // Commas are looked for only up to the close: a search running on to the
    // end of the text would make a line of many tags cost its length squared.
    for (std::size_t from = 0;; ++count) {
        std::size_t const comma = inside.find(',', from);
        if (count == tag.args.size()) tag.args.emplace_back();
        std::string& arg = tag.args[count];
        arg.clear();
        appendDecoded(inside.substr(from, comma - from), arg);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    tag.args.resize(count + 1);
    end = close + 1;
    return true;
}

std::vector<ChatTag> chatTags(std::string const& markup) {
    std::vector<ChatTag> tags;
    // Past the last '}' no tag can close: stop there, so a text of many
    // unclosed openings is read once, not once per opening.
    std::size_t const lastClose = markup.rfind('}');
    if (lastClose == std::string::npos) return tags;
    for (std::size_t i = markup.find('{'); i < lastClose; i = markup.find('{', i)) {
        std::size_t end = 0;
        // Read into the list's own next tag: no tag is made and moved.
        ChatTag& tag = tags.emplace_back();
        if (readChatTag(markup, i, tag, end)) {
            i = end;
        } else {
            tags.pop_back();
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
