// Addresses, cookies and query encoding: resource addresses parsed the way
// game data hands them over (with and without a game session's domains), the
// query encoding of server-given addresses, percent-encoding, and the cookie
// check that guards the cookie header.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "network/core/CurlSession.h"
#include "network/game/MorvikServer.h"
#include "network/http/QueryEncoding.h"
#include "resources/io/URI.h"

#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>

using Morvik::Network::CurlSession;
namespace Net = Morvik::Network::Detail;

namespace {

// Accepts letters, digits, "-._~", an unescaped '/', and '%' followed by two hex digits of either
// case.
bool isPercentEncoded(std::string const& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char const c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both digits must exist before they are read: "%4" fails here since 0 + 2 >= 2, while
            // "%41" goes on.
            if (i + 2 >= text.size()) return false;
            if (!std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
                return false;
            i += 2;
        } else if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c != '~' && c != '/') {
            return false;
        }
    }
    return true;
}

// Needs text that passed isPercentEncoded, since std::stoi throws when no hex digit follows the
// '%'. "%2F" gives 47, the single byte '/'.
std::string percentDecoded(std::string const& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void parseUri(std::string const& text) {
    URI const uri(text);
    // A URI rebuilt from its three parsed parts must equal the first and hash alike, as lookup in
    // a hashed container needs.
    URI const same(uri.filename, uri.version, uri.domain);
    MORVIK_FUZZ_CHECK(same == uri && hash_value(same) == hash_value(uri));
    static_cast<void>(uri.url());
    static_cast<void>(uri.fullUrl());
    static_cast<void>(uri.fullPath());
    static_cast<void>(uri.withoutVersion());
    static_cast<void>(uri.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);

    // The session belongs to the shared server and outlives this call, so it is cleared before the
    // first parse and again after the second; otherwise one input's result would depend on the
    // input before it.
    MorvikServer::shared()->setSession(nullptr);
    parseUri(text);
    core::Amf reply;
    reply["info_domain"] = "https://info.test";
    reply["game_domain"] = "https://game.test";
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(reply));
    parseUri(text);
    MorvikServer::shared()->setSession(nullptr);

    std::string const encodedQuery = Net::getUriWithEncodedQuery(text);
    std::size_t const mark = text.find('?');
    // Everything before the first '?' must come through unchanged. Without a '?', mark is npos and
    // both ranges cover the whole string, so the address must be returned as it was.
    MORVIK_FUZZ_CHECK(encodedQuery.compare(0, mark, text, 0, mark) == 0);

    std::string const encoded = Net::encodeUriComponent(text);
    MORVIK_FUZZ_CHECK(isPercentEncoded(encoded));
    MORVIK_FUZZ_CHECK(percentDecoded(encoded) == text);

    // Checked one way only: accepted text must hold no blank, control, non-ASCII, ';' or ',' byte,
    // but refused text is not looked at.
    if (Net::isSafeCookieText(text))
        for (unsigned char c : text)
            MORVIK_FUZZ_CHECK(c > 0x20 && c < 0x7F && c != ';' && c != ',');

    // The input is split into one name and one value: 5 bytes give 2 and 3, and a single byte
    // gives an empty name.
    std::size_t const half = size / 2;
    std::string const post =
        CurlSession::buildPostString_({{text.substr(0, half), text.substr(half)}});
    MORVIK_FUZZ_CHECK(post == Net::encodeUriComponent(text.substr(0, half)) + "=" +
                                  Net::encodeUriComponent(text.substr(half)));
    return 0;
}
