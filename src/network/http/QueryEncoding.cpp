#include "network/http/QueryEncoding.h"

#include <vector>

namespace Morvik::Network::Detail {

namespace {

void replaceAll(std::string& text, std::string const& from, std::string const& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Splits at any of the separators, adjacent separators counting as one.
// Leading or trailing separators give an empty part at that end.
std::vector<std::string> split(std::string const& text, std::string const& separators) {
    std::vector<std::string> parts;
    std::string current;
    bool lastWasSeparator = false;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!lastWasSeparator) parts.push_back(current);
            current.clear();
            lastWasSeparator = true;
        } else {
            current.push_back(c);
            lastWasSeparator = false;
        }
    }
    parts.push_back(current);
    return parts;
}

std::string encode(std::string const& text) {
    static char const hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto const byte = static_cast<unsigned char>(c);
        bool const plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '/' || byte == '_' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0x0F]);
        }
    }
    return out;
}

} // namespace

std::string getUriWithEncodedQuery(std::string const& uri) {
    std::size_t const mark = uri.find('?');
    if (mark == std::string::npos) return uri;
    std::string const base = uri.substr(0, mark);
    std::string query = uri.substr(mark);
    replaceAll(query, "+", " ");
    replaceAll(query, "%20", " ");

    std::string pairs;
    for (std::string const& token : split(query, "?&")) {
        if (token.empty()) continue;
        std::vector<std::string> const parts = split(token, "=");
        if (parts.size() != 2) continue;
        if (!pairs.empty()) pairs.push_back('&');
        pairs += encode(parts[0]) + "=" + encode(parts[1]);
    }
    return pairs.empty() ? base : base + "?" + pairs;
}

} // namespace Morvik::Network::Detail
