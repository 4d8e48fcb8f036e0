// The engine's text conversions between UTF-8 and UTF-16 or whole code points.
// Each returns false (and leaves `out` empty) when the input is not valid for
// the conversion: bad UTF-8, a lone surrogate, a code point beyond U+10FFFF.
// Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

bool utf8ToUtf16(std::string const& in, std::u16string& out);
bool utf16ToUtf8(std::u16string const& in, std::string& out);

// Whole code points, one per element (std::u32string).
bool utf8ToUtf32(std::string const& in, std::u32string& out);
bool utf32ToUtf8(std::u32string const& in, std::string& out);

// The code points of text from outside (labels, typed text): what is not
// valid UTF-8 (a stray or cut byte, an overlong form, a surrogate, a value
// past U+10FFFF) is dropped, byte by byte, and the rest kept.
std::u32string utf8ToUtf32Dropping(std::string const& in);
// The same into `out`, which has room for as many characters as `in` has
// bytes (never fewer are needed); returns how many it wrote.
std::size_t utf8ToUtf32Dropping(std::string_view in, char32_t* out);
// The UTF-8 of code points, dropping surrogates and values past U+10FFFF.
std::string utf32ToUtf8Dropping(std::u32string const& in);

} // namespace engine
