// World's translations: the active table and the one a login loads, which
// waits for the entry into the game; the session's language as it may be
// used in file paths; the localized resource paths.
#include "world/Locale.h"
#include "world/World.h"
#include "world/WorldImpl.h"
#include "world/WorldTemplateStore.h"

#include "app/digest/Algorithm.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Translate.h"
#include "network/game/MorvikServer.h"
#include "resources/io/ResourceManager.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::size_t kMaxDigests = 4096;

// The key of a text in a translations table. The screens translate the same
// few hundred texts again on every row they build, and the digest cost more
// than all the rest of a lookup, so each thread keeps the digests it made;
// server texts pass through here too, so the memo is dropped when it grows
// past a bound. A table that is empty (the game's own language) holds no
// key to look for.
AmfMap<std::string>::const_iterator find(AmfMap<std::string> const& table,
                                         std::string const& text) {
    if (table.empty()) return table.end();
    thread_local std::unordered_map<std::string, std::string> digests;
    auto known = digests.find(text);
    if (known == digests.end()) {
        if (digests.size() >= kMaxDigests) digests.clear();
        known = digests.emplace(text, Morvik::Algorithm::getMd5(text)).first;
    }
    return table.find(known->second);
}

std::string lookUp(AmfMap<std::string> const& table, std::string const& text) {
    auto const found = find(table, text);
    return found == table.end() ? text : found->second;
}

// A language code fit to be part of a file name: letters, digits, "-", "_".
bool isPlainCode(std::string const& code) {
    return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

} // namespace

namespace Morvik::Locale {

std::string getLanguage() {
    return MorvikPlatforms::getPreferredLanguage();
}

std::vector<std::string> const& getAvailableLocalizedResourceLanguages() {
    static std::vector<std::string> const languages{"en", "de", "ru", "ja", "ko"};
    return languages;
}

std::string getLocalizedResourceLanguage() {
    std::string const device = getLanguage();
    auto const& languages = getAvailableLocalizedResourceLanguages();
    if (std::find(languages.begin(), languages.end(), device) != languages.end()) return device;
    return languages.front();
}

std::string localizedResource(std::string const& name) {
    return World::sharedInstance().localizedResource(name);
}

} // namespace Morvik::Locale

std::string World::translate(std::string const& text) const {
    if (text.empty()) return text;
    return lookUp(getTranslations(), text);
}

std::string World::translate(std::string&& text) const {
    if (text.empty()) return std::move(text);
    AmfMap<std::string> const& table = getTranslations();
    auto const found = find(table, text);
    return found == table.end() ? std::move(text) : found->second;
}

void World::setTranslations(AmfMap<std::string>&& table, std::string const& fileName) {
    if (fileName.empty()) {
        templates_().Translations_ = std::move(table);
        Morvik::translationsChanged();
    } else
        impl_->pendingTranslations = std::move(table);
    // The language is a key of the saved-translations file: only a language
    // this client knows is remembered.
    if (!fileName.empty())
        if (std::optional<std::string> const language = getSessionLanguage())
            ResourceManager::sharedInstance().saveTranslationPath(*language, fileName);
}

AmfMap<std::string> const* World::getPendingTranslations() const {
    return impl_->pendingTranslations ? &*impl_->pendingTranslations : nullptr;
}

std::string World::localizedResource(std::string const& name) const {
    std::string const language = impl_->descriptionsLanguage
                                     ? *impl_->descriptionsLanguage
                                     : Morvik::Locale::getLocalizedResourceLanguage();
    return "static/data/locale_" + language + "/" + name;
}

std::optional<std::string> World::getSessionLanguage() const {
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    if (session == nullptr) return std::nullopt;
    std::string const language = session->get<SessionDescriptor::Lang>();
    auto const& fixed = Morvik::Locale::getAvailableLocalizedResourceLanguages();
    if (std::find(fixed.begin(), fixed.end(), language) != fixed.end()) return language;
    // The server's configuration may name more languages; they pass when
    // they are plain codes, so none can lead a path out of its folder.
    AmfMap<std::string> const& configured = getConfigLangs();
    if (configured.count(language) != 0 && isPlainCode(language)) return language;
    return std::nullopt;
}
