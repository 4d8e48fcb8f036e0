// The chat's tags in rich-text mark-up: an opening brace, the tag name, a
// space, comma-separated arguments and a closing brace. "user" and
// "privateuser" (nick, 0, colour as 0x and six hex digits) and "sys" (name,
// colour) name a player or the system sender; "users" and "privateusers"
// carry the nicks a reply addresses. The chat model writes them with every
// argument escaped (Utils::escapeMarkup), so a brace or a comma from a
// player's text never reaches this reader as one. The rich-text view reads
// them; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace RichText {

struct ChatTag {
    std::string name;
    // Entity-decoded.
    std::vector<std::string> args;
    // What the view shows of it: the name or nick of the first argument, or
    // the nicks of a reply tag joined by ", ".
    std::string shownText() const;
};

// The tag that starts at `at` (a '{'), with `end` just past its '}'; false
// when none starts there (another name, no space, no closing brace).
bool readChatTag(std::string const& markup, std::size_t at, ChatTag& tag, std::size_t& end);
// Every chat tag of the mark-up, in order.
std::vector<ChatTag> chatTags(std::string const& markup);
// The entities of Utils::escapeMarkup decoded; other text as it is.
std::string decodeEntities(std::string const& text);
// The same, appended to `out`.
void appendDecodedEntities(std::string_view text, std::string& out);

} // namespace RichText
