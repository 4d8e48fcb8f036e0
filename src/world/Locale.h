// Morvik::Locale: the languages of the device and of the localized resource
// files (texture atlases and pictures with text in them). GL thread.
#pragma once

#include <string>
#include <vector>

namespace Morvik::Locale {

// The device's preferred language, as the platform reports it.
std::string getLanguage();
// "en", "de", "ru", "ja", "ko", in that order.
std::vector<std::string> const& getAvailableLocalizedResourceLanguages();
// The device's language when it is one of those, else "en".
std::string getLocalizedResourceLanguage();
// World::localizedResource.
std::string localizedResource(std::string const& name);

} // namespace Morvik::Locale
