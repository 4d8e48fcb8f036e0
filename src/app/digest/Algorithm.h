// Morvik::Algorithm: digests of a text's bytes as lower-case hex. getMd5 gives
// the key under which every user text is looked up in the translation tables
// and is applied to login data by the account service. The bytes are taken as
// they are (a UTF-8 text as its UTF-8 bytes, not normalised). Any thread.
#pragma once

#include <string>

namespace Morvik::Algorithm {

// 32 hex digits; the empty text for an empty input (no digest is computed).
std::string getMd5(std::string const& text);
// 64 hex digits; an empty input gives the digest of no bytes.
std::string getSHA256(std::string const& text);

} // namespace Morvik::Algorithm
