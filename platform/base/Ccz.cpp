#include "platform/base/Ccz.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <zlib.h>

namespace engine {
namespace {

std::atomic<std::size_t> inflateLimit{kDefaultInflateLimit};

std::uint32_t readBE(unsigned char const* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

} // namespace

bool inflateBounded(void const* bytes, std::size_t size, bool gzip, std::size_t limit,
                    std::vector<char>& out) {
    out.clear();
    auto const* in = static_cast<unsigned char const*>(bytes);
    z_stream zs{};
    if (inflateInit2(&zs, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) return false;
    unsigned char chunk[64 * 1024];
    int ret = Z_OK;
    while (ret == Z_OK) {
        if (zs.avail_in == 0 && size > 0) {
            zs.next_in = const_cast<unsigned char*>(in);
            zs.avail_in = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
            in += zs.avail_in;
            size -= zs.avail_in;
        }
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        ret = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - zs.avail_out;
        if (out.size() + produced > limit) {
            ret = Z_DATA_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        // No input left and no progress: the stream was cut short.
        if (ret == Z_BUF_ERROR && zs.avail_in == 0 && size == 0) break;
        if (ret == Z_BUF_ERROR) ret = Z_OK;
    }
    inflateEnd(&zs);
    if (ret != Z_STREAM_END) out.clear();
    return ret == Z_STREAM_END;
}

void setInflateLimit(std::size_t bytes) {
    inflateLimit = bytes;
}

std::size_t getInflateLimit() {
    return inflateLimit;
}

std::size_t inflateCCZ(unsigned char const* bytes, std::size_t size, std::vector<char>& out) {
    out.clear();
    if (!bytes || size < kCczHeaderSize || std::memcmp(bytes, "CCZ!", 4) != 0) return 0;
    if (readBE(bytes + 4, 2) != 0 || readBE(bytes + 6, 2) > kCczVersion) return 0;
    std::size_t expected = readBE(bytes + 12, 4);
    if (expected == 0 || expected > getInflateLimit()) return 0;
    if (!inflateBounded(bytes + kCczHeaderSize, size - kCczHeaderSize, false, expected, out) ||
        out.size() != expected) {
        out.clear();
        out.shrink_to_fit();
        return 0;
    }
    return out.size();
}

} // namespace engine
