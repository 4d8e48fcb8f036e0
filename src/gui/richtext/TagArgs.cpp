// Tag argument readers. Any thread.
#include "gui/richtext/TagArgs.h"

#include "app/text/Utils.h"
#include "gui/richtext/ChatTags.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace RichText {

namespace {

// Bytes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return. The plain
// comparison does not depend on the locale and accepts negative char values.
bool isBlank(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

} // namespace

std::string const& argAt(std::vector<std::string> const& args, std::size_t index) {
    // Static, so the returned reference outlives the call. The other branch refers into `args` and
    // is valid only as long as that vector is unchanged.
    static std::string const none;
    return index < args.size() ? args[index] : none;
}

std::string dataArg(std::string const& arg) {
    // Decoding comes before trimming, so white space that decoding yields at the ends is removed
    // too.
    std::string out = decodeEntities(arg);
    Utils::trim(out);
    return out;
}

int readInt(std::string const& arg) {
    std::string const text = decodeEntities(arg);
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    // Only one sign is taken: "+-5" stops at the '-' and gives 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // The cap is one above INT_MAX so that a negated value can still reach INT_MIN;
        // "-99999999999" gives -2147483648. Capping at each digit also keeps the next
        // multiplication within long long.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int readIntStrict(std::string const& arg) {
    std::string const text = decodeEntities(arg);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    // Covers an empty argument and a lone sign, so text[0] below exists.
    if (at == text.size()) return 0;
    for (std::size_t i = at; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    long long value = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        value = value * 10 + (text[i] - '0');
        // 2147483648 itself passes here because it is valid after a minus sign; without one, the
        // last line turns it into 0.
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (text[0] == '-') value = -value;
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

int readIntOfReal(std::string const& arg) {
    std::string const text = decodeEntities(arg);
    // "2.9" gives 2 and "-2.9" gives -2.
    return Utils::toIntClamped(std::strtod(text.c_str(), nullptr));
}

float readFloat(std::string const& arg) {
    std::string const text = decodeEntities(arg);
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::string percentEncode(std::string const& value) {
    static char const hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        // '%' is not among the kept characters, so encoding a value twice changes it again: "%20"
        // becomes "%2520".
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half of the byte first: '/' is 0x2F and becomes "%2F". A UTF-8 letter of two
            // bytes becomes two such groups.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace RichText
