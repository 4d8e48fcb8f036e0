// The engine's current-language query: the device's two-letter language code
// ("en", "ru", "ja"...). Read by the platform class and the text controls;
// set by whoever learns the device language. Any thread.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Until set, the first two letters of $LANG, lower-cased, or "en".
std::string currentLanguage();
void setCurrentLanguage(std::string code);
// Whether the current language is exactly one of `codes`. Every label asks
// (through the TrueType choice), so a current code of up to three letters is
// compared without the lock and without a copy.
bool isCurrentLanguage(std::initializer_list<std::string_view> codes);

} // namespace engine
