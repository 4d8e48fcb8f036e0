// The wire's numbers (U29 integers, big-endian doubles) and the word-wise
// helpers for the short strings that dominate it (loads, hash, comparison),
// shared by the codec's encoder and decoders. Only for src/amf.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace core::Detail {

[[gnu::always_inline]] inline int putU29(int value, char* out) {
    auto v = static_cast<std::uint32_t>(value) & 0x1FFFFFFFu;
    if (v < 0x80u) {
        out[0] = static_cast<char>(v);
        return 1;
    }
    if (v < 0x4000u) {
        out[0] = static_cast<char>((v >> 7) | 0x80u);
        out[1] = static_cast<char>(v & 0x7Fu);
        return 2;
    }
    if (v < 0x200000u) {
        out[0] = static_cast<char>((v >> 14) | 0x80u);
        out[1] = static_cast<char>(((v >> 7) & 0x7Fu) | 0x80u);
        out[2] = static_cast<char>(v & 0x7Fu);
        return 3;
    }
    out[0] = static_cast<char>((v >> 22) | 0x80u);
    out[1] = static_cast<char>(((v >> 15) & 0x7Fu) | 0x80u);
    out[2] = static_cast<char>(((v >> 8) & 0x7Fu) | 0x80u);
    out[3] = static_cast<char>(v & 0xFFu);
    return 4;
}

inline int putDouble(double value, char* out) {
    static_assert(std::endian::native == std::endian::little, "the wire's doubles are big-endian");
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = __builtin_bswap64(bits);
    std::memcpy(out, &bits, sizeof bits);
    return 8;
}

[[gnu::always_inline]] inline int getU29(int& value, char const* data, int length) {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        if (i >= length) return -1;
        auto byte = static_cast<unsigned char>(data[i]);
        if (!(byte & 0x80u)) {
            value = static_cast<int>((v << 7) | byte);
            return i + 1;
        }
        v = (v << 7) | (byte & 0x7Fu);
    }
    if (length < 4) return -1;
    value = static_cast<int>((v << 8) | static_cast<unsigned char>(data[3]));
    return 4;
}

inline int getDouble(double& value, char const* data, int length) {
    if (length < 8) return -1;
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<unsigned char>(data[i]);
    std::memcpy(&value, &bits, sizeof value);
    return 8;
}

// Short strings (keys, names) dominate: read them with a few whole-word loads
// rather than a byte loop or a library call.
inline std::uint64_t load64(char const* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

inline std::uint64_t load32(char const* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// The up to 8 bytes of a string shorter than 9 bytes, as one word.
inline std::uint64_t shortWord(char const* p, std::size_t size) {
    if (size >= 4) return load32(p) | (load32(p + size - 4) << 32);
    if (size == 0) return 0;
    return static_cast<unsigned char>(p[0]) |
           (std::uint64_t{static_cast<unsigned char>(p[size / 2])} << 8) |
           (std::uint64_t{static_cast<unsigned char>(p[size - 1])} << 16);
}

inline std::uint32_t hashOf(char const* data, std::size_t size) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    if (size <= 8) {
        h = (h ^ shortWord(data, size)) * 0xFF51AFD7ED558CCDull;
    } else {
        char const* last = data + size - 8;
        for (; data < last; data += 8) {
            h = (h ^ load64(data)) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;
        }
        h = (h ^ load64(last)) * 0xC4CEB9FE1A85EC53ull;
    }
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDull;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// Byte-wise order of two keys, below, equal or above 0. Keys are short and
// mostly differ early: a plain loop beats a call to memcmp.
inline int compareKeys(std::string_view a, std::string_view b) {
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

inline bool sameBytes(char const* a, char const* b, std::size_t size) {
    if (size <= 8) return shortWord(a, size) == shortWord(b, size);
    if (size <= 16) return load64(a) == load64(b) && load64(a + size - 8) == load64(b + size - 8);
    return std::memcmp(a, b, size) == 0;
}

} // namespace core::Detail
