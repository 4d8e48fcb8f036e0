// Helpers of the AMF tests: byte strings written as hex, and a value's encoding.
#pragma once

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <cstdio>
#include <string>

namespace amf_test {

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

inline std::string encoded(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    return bytes;
}

inline int decodeAll(core::Amf& value, std::string const& bytes) {
    return value.decode(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace amf_test
