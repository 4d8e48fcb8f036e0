// The AMF values the tests feed in, built in one line: an object, a dense
// array, null; a value's encoding by the client's own encoder (as bytes, or
// as an AMF byte array holding them); byte strings written as hex and back
// for readable failures. Shared by the test suites of every area; plain
// functions, any thread.
#pragma once

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// An AMF object (an array with keys only).
inline core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

// An AMF array with a dense part only.
inline core::Amf dense(std::initializer_list<core::Amf> elements) {
    return core::Amf(core::Amf::Vec(elements));
}

inline core::Amf null() {
    return core::Amf(core::Amf::TypeNull);
}

// The value encoded as AMF3.
inline std::string encoded(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    if (!bytes.empty()) strap.output(bytes.data());
    return bytes;
}

// The value encoded as AMF3, held as a byte array.
inline core::Amf encodedAsBytes(core::Amf const& value) {
    std::string const bytes = encoded(value);
    return core::Amf(std::vector<char>(bytes.begin(), bytes.end()));
}

// Decodes the whole of `bytes` into `value`; what decode returns.
inline int decodeAll(core::Amf& value, std::string const& bytes) {
    return value.decode(bytes.data(), static_cast<int>(bytes.size()));
}

// "09 01 03" → the three bytes; spaces are ignored.
inline std::string hex(std::string const& text) {
    std::string bytes;
    int high = -1;
    for (char c : text) {
        int nibble;
        if (c >= '0' && c <= '9')
            nibble = c - '0';
        else if (c >= 'A' && c <= 'F')
            nibble = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            nibble = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = nibble;
        } else {
            bytes += static_cast<char>(high * 16 + nibble);
            high = -1;
        }
    }
    return bytes;
}

// The bytes as upper-case hex pairs, for readable failure messages.
inline std::string toHex(std::string const& bytes) {
    std::string text;
    char pair[4];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%s%02X", text.empty() ? "" : " ", c);
        text += pair;
    }
    return text;
}

} // namespace testing_support
