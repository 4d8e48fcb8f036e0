// The engine's current-language query: the device's two-letter language code
// ("en", "ru", "ja"...). Read by the platform class and the text controls;
// set by whoever learns the device language. Any thread.
#pragma once

#include <string>

namespace engine {

// Until set, the first two letters of $LANG, lower-cased, or "en".
std::string currentLanguage();
void setCurrentLanguage(std::string code);

} // namespace engine
