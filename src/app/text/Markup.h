// The one escaping of outside text (a nick, a clan title, a server's error
// text) before it is placed into the client's rich-text mark-up: '&', '<',
// '>', '"', '\'', '{', '}', ',' and '*' become entities, so the text shows as
// written and can never open a tag (HTML-like or a chat tag in braces), add
// an argument to one, start a colour word, forge a link or a player name or
// run a tag's side effect. The rich text (RichText::escape, which decodes them again), the
// chat model and the layers below the screens that hand texts to alerts use
// it. Any thread.
#pragma once

#include <string>

namespace Utils {

std::string escapeMarkup(std::string const& text);

} // namespace Utils
