// The engine's compressed container for texture and data files (".ccz"): a
// 16-byte header, then one zlib stream. The texture loader and the client's
// background unzip job inflate it; the bytes come from downloads, so the
// header is checked and the output is capped before anything is allocated.
//
// Header, every number big-endian:
//   0  "CCZ!"
//   4  u16 compression type (0 = zlib, the only one)
//   6  u16 version (up to kCczVersion)
//   8  u32 reserved
//   12 u32 length of the inflated bytes
//
// Any thread.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

constexpr std::size_t kCczHeaderSize = 16;
constexpr unsigned kCczVersion = 2;
constexpr std::size_t kDefaultInflateLimit = 256u * 1024u * 1024u;

// The most bytes one inflate may produce (the ccz container and the client's
// compressed texts); kDefaultInflateLimit until changed.
void setInflateLimit(std::size_t bytes);
std::size_t getInflateLimit();

// Inflates one zlib stream (or, with `gzip`, one gzip member) into `out`, which
// grows with what the stream really delivers and never beyond `limit` bytes.
// False, with `out` empty, for a damaged, truncated or too long stream.
bool inflateBounded(void const* bytes, std::size_t size, bool gzip, std::size_t limit,
                    std::vector<char>& out);

// Inflates a whole container into `out` and returns its length. A bad header,
// a damaged or truncated stream, a length other than the header's or above
// the limit give 0 with `out` empty.
std::size_t inflateCCZ(unsigned char const* bytes, std::size_t size, std::vector<char>& out);

} // namespace engine
