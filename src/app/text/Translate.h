// Morvik::translate: the translation of a user text through the tables loaded
// from the server, looked up by the text's MD5 digest. The world holds the
// tables and installs itself as the translator when it is made (World's
// constructor); until then, and after it is gone, every text is its own
// translation. GL thread.
#pragma once

#include <string>

namespace Morvik {

// The installed translator: the translation of a text, the text itself when
// the table has none.
using Translator = std::string (*)(std::string const& text);
// Installs the translator; null uninstalls it.
void setTranslator(Translator translator);

std::string translate(std::string const& text);
std::string translate(std::string&& text);

// A number that changes whenever a translation may have changed (another
// translator, another table), so that translations kept for speed know when
// to be made again. The translator calls translationsChanged when its table
// changes.
unsigned translationsVersion();
void translationsChanged();

} // namespace Morvik
