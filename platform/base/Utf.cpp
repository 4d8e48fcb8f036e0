#include "platform/base/Utf.h"

namespace engine {
namespace {

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes the code point at `i`, advancing it; false on any malformed,
// overlong or out-of-range sequence.
bool nextCodePoint(std::string const& in, std::size_t& i, char32_t& cp) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
    unsigned char lead = byte(i);
    int extra;
    char32_t min;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else
        return false;
    if (in.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || isSurrogate(cp)) return false;
    i += extra + 1;
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool utf8ToUtf32(std::string const& in, std::u32string& out) {
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        char32_t cp;
        if (!nextCodePoint(in, i, cp)) {
            out.clear();
            return false;
        }
        out += cp;
    }
    return true;
}

bool utf32ToUtf8(std::u32string const& in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (char32_t cp : in) {
        if (cp > 0x10FFFF || isSurrogate(cp)) {
            out.clear();
            return false;
        }
        appendUtf8(out, cp);
    }
    return true;
}

bool utf8ToUtf16(std::string const& in, std::u16string& out) {
    std::u32string points;
    out.clear();
    if (!utf8ToUtf32(in, points)) return false;
    out.reserve(points.size());
    for (char32_t cp : points) {
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 | (cp >> 10));
            out += static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
        }
    }
    return true;
}

bool utf16ToUtf8(std::u16string const& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t cu = in[i];
        if (cu >= 0xD800 && cu <= 0xDBFF) {
            if (i + 1 >= in.size() || in[i + 1] < 0xDC00 || in[i + 1] > 0xDFFF) {
                out.clear();
                return false;
            }
            cu = 0x10000 + ((cu - 0xD800) << 10) + (in[++i] - 0xDC00);
        } else if (cu >= 0xDC00 && cu <= 0xDFFF) {
            out.clear();
            return false;
        }
        appendUtf8(out, cu);
    }
    return true;
}

std::u32string utf8ToUtf32Dropping(std::string const& in) {
    // Never more characters than bytes.
    std::u32string out(in.size(), U'\0');
    out.resize(utf8ToUtf32Dropping(in, out.data()));
    return out;
}

std::size_t utf8ToUtf32Dropping(std::string_view in, char32_t* out) {
    // Written through a pointer: a label converts its whole text on every
    // keystroke.
    std::size_t i = 0, n = in.size();
    char32_t* to = out;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
    while (i < n) {
        unsigned char b = byte(i);
        if (b < 0x80) {
            *to++ = b;
            ++i;
            continue;
        }
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= n + (extra == 0 ? 1 : 0)) {
            ++i;
            continue;
        }
        char32_t cp = extra == 0   ? b
                      : extra == 1 ? (b & 0x1F)
                      : extra == 2 ? (b & 0x0F)
                                   : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char c = byte(i + static_cast<std::size_t>(k));
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        *to++ = cp;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return static_cast<std::size_t>(to - out);
}

std::string utf32ToUtf8Dropping(std::u32string const& in) {
    // Sized first, then written through a pointer, runs of ASCII at a time:
    // the text inputs convert their whole text on every keystroke.
    std::size_t bytes = 0;
    for (char32_t c : in)
        bytes += c < 0x80                         ? 1
                 : c > 0x10FFFF || isSurrogate(c) ? 0
                 : c < 0x800                      ? 2
                 : c < 0x10000                    ? 3
                                                  : 4;
    std::string out(bytes, '\0');
    char* to = out.data();
    char32_t const* at = in.data();
    char32_t const* const end = at + in.size();
    while (at < end) {
        char32_t const* run = at;
        while (run < end && *run < 0x80) ++run;
        for (; at < run; ++at) *to++ = static_cast<char>(*at);
        if (at == end) break;
        char32_t const c = *at++;
        if (c > 0x10FFFF || isSurrogate(c)) continue;
        if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | (c >> 18));
            *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace engine
