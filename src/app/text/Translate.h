// Morvik::translate: the translation of a user text through the tables loaded
// from the server, looked up by the text's MD5 digest. Until the translation
// loader fills any table, every text is its own translation. GL thread.
#pragma once

#include <string>

namespace Morvik {

inline std::string translate(std::string const& text) {
    return text;
}

} // namespace Morvik
