#include "platform/base/Language.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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

// A code of up to three letters packed into one word with its length; a
// longer one is kLong, and 0 stands for a code not yet known.
constexpr std::uint32_t kUnknown = 0;
constexpr std::uint32_t kLong = 0xFFFFFFFF;

std::uint32_t packed(std::string_view code) {
    if (code.size() > 3) return kLong;
    std::uint32_t out = 0x80000000u | static_cast<std::uint32_t>(code.size()) << 24;
    for (std::size_t i = 0; i < code.size(); ++i)
        out |= static_cast<std::uint32_t>(static_cast<unsigned char>(code[i])) << (8 * i);
    return out;
}

struct State {
    std::mutex mutex;
    std::optional<std::string> code;
    // The code packed, written under the lock with it.
    std::atomic<std::uint32_t> packedCode{kUnknown};

    std::string const& codeLocked() {
        if (!code) {
            code = languageFromEnvironment();
            packedCode.store(packed(*code), std::memory_order_release);
        }
        return *code;
    }
};

State& state() {
    static State s;
    return s;
}

} // namespace

std::string currentLanguage() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.codeLocked();
}

void setCurrentLanguage(std::string code) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.code = std::move(code);
    s.packedCode.store(packed(*s.code), std::memory_order_release);
}

bool isCurrentLanguage(std::initializer_list<std::string_view> codes) {
    State& s = state();
    std::uint32_t const now = s.packedCode.load(std::memory_order_acquire);
    if (now != kUnknown && now != kLong)
        return std::any_of(codes.begin(), codes.end(),
                           [now](std::string_view code) { return packed(code) == now; });
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string const& current = s.codeLocked();
    return std::find(codes.begin(), codes.end(), current) != codes.end();
}

} // namespace engine
