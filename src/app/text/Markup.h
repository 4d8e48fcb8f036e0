// The one escaping of outside text (a nick, a clan title, a server's error
// text) before it is placed into the client's rich-text mark-up: '&', '<',
// '>', '"' and '\'' become entities, so the text shows as written and can
// never open a tag, forge a link or run a tag's side effect. The rich text
// (RichText::escape) and the layers below the screens that hand texts to
// alerts use it. Any thread.
#pragma once

#include <string>

namespace Utils {

std::string escapeMarkup(std::string const& text);

} // namespace Utils
