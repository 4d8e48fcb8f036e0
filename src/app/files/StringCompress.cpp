#include "app/files/StringCompress.h"

#include "platform/base/Ccz.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <zlib.h>

namespace {

constexpr std::size_t kChunk = 1000;

std::string failure(char const* prefix, int code, z_stream const& zs) {
    return std::string(prefix) + std::to_string(code) + ") " + (zs.msg ? zs.msg : "");
}

// Hands zlib the next piece of the input when it has used the last one.
void feed(z_stream& zs, char const*& next, std::size_t& left) {
    if (zs.avail_in != 0 || left == 0) return;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
    zs.avail_in = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
    next += zs.avail_in;
    left -= zs.avail_in;
}

struct DeflateGuard {
    z_stream& zs;
    ~DeflateGuard() { deflateEnd(&zs); }
};

struct InflateGuard {
    z_stream& zs;
    ~InflateGuard() { inflateEnd(&zs); }
};

} // namespace

std::string StringCompress::compress(std::string const& text, int level) {
    z_stream zs{};
    if (deflateInit(&zs, level) != Z_OK)
        throw std::runtime_error("Unable to init defalte during compression");
    DeflateGuard guard{zs};
    char const* next = text.data();
    std::size_t left = text.size();
    std::string out;
    char chunk[kChunk];
    int ret;
    do {
        feed(zs, next, left);
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = kChunk;
        ret = deflate(&zs, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        out.append(chunk, kChunk - zs.avail_out);
    } while (ret == Z_OK);
    if (ret != Z_STREAM_END)
        throw std::runtime_error(failure("Error during zlib compression: (", ret, zs));
    return out;
}

std::string StringCompress::decompress(std::string const& bytes) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw std::runtime_error("Unable to init defalte during decompression");
    InflateGuard guard{zs};
    char const* next = bytes.data();
    std::size_t left = bytes.size();
    std::size_t const limit = engine::getInflateLimit();
    std::string out;
    char chunk[kChunk];
    int ret;
    do {
        feed(zs, next, left);
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = kChunk;
        ret = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = kChunk - zs.avail_out;
        if (out.size() + produced > limit)
            throw std::runtime_error("Exceptoin during zlib decompression: (" +
                                     std::to_string(Z_MEM_ERROR) + ") output above the limit");
        out.append(chunk, produced);
    } while (ret == Z_OK);
    if (ret != Z_STREAM_END)
        throw std::runtime_error(failure("Exceptoin during zlib decompression: (", ret, zs));
    return out;
}
