#include "platform/base/Language.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "de_DE.UTF-8" gives "de"; "C", "POSIX" and the empty value give "en".
std::string languageFromEnvironment() {
    char const* lang = std::getenv("LANG");
    if (lang == nullptr) return "en";
    std::string value(lang);
    if (value.size() < 2 || !isAsciiLetter(value[0]) || !isAsciiLetter(value[1])) return "en";
    if (value.size() > 2 && value[2] != '_' && value[2] != '.' && value[2] != '@' &&
        value[2] != '-')
        return "en";
    return std::string{toLower(value[0]), toLower(value[1])};
}

struct State {
    std::mutex mutex;
    std::optional<std::string> code;
};

State& state() {
    static State s;
    return s;
}

} // namespace

std::string currentLanguage() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.code) s.code = languageFromEnvironment();
    return *s.code;
}

void setCurrentLanguage(std::string code) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.code = std::move(code);
}

} // namespace engine
