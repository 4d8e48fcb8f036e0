// The one escaping of outside text (a nick, a clan title, a server's error
// text) before it is placed into the client's rich-text mark-up: '&', '<',
// '>', '"', '\'', '{', '}', ',' and '*' become entities, so the text shows as
// written and can never open a tag (HTML-like or a chat tag in braces), add
// an argument to one, start a colour word, forge a link or a player name or
// run a tag's side effect. The rich text (RichText::escape, which decodes them again), the
// chat model and the layers below the screens that hand texts to alerts use
// it. Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utils {

std::string escapeMarkup(std::string const& text);
// escapeMarkup kept within `limit` bytes: a longer result is cut between two
// characters or entities and ends in "…". The cut costs no more than the limit.
std::string escapeMarkupBounded(std::string_view text, std::size_t limit);

} // namespace Utils
