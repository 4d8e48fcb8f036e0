/*
 * Turns the bytes of a movie file into its plain body. movieBody checks the signature, takes the
 * smaller of the declared length and the caller's cap as the output limit, then copies the body or
 * hands it to the zlib or LZMA routine. Both run through inflateInto, which alone sizes the
 * output; they supply a step that fills the room it is given. A decoder that fails to start leaves
 * an empty body, which is still a result, not nullopt.
 */
#include "platform/swf/parse/Inflate.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace swf {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Grows `out` a chunk at a time up to `limit`: the declared length is never
// allocated before the bytes are there.
template <class Step>
void inflateInto(std::vector<std::uint8_t>& out, std::size_t limit, Step step) {
    // The second resize cuts the room the step did not use, so bytes from a failing last step are
    // kept. A limit of 100000 gives a room of 65536, then one of 34464 if the first was filled.
    while (out.size() < limit) {
        std::size_t const before = out.size();
        std::size_t const grow = std::min(kChunk, limit - before);
        out.resize(before + grow);
        std::size_t produced = 0;
        bool const more = step(out.data() + before, grow, produced);
        out.resize(before + produced);
        if (!more) break;
    }
}

void inflateZlib(std::uint8_t const* in, std::size_t size, std::size_t limit,
                 std::vector<std::uint8_t>& out) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return;
    zs.next_in = const_cast<Bytef*>(in);
    // zlib counts input in a uInt, so a larger size is clamped rather than wrapped.
    zs.avail_in = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
    inflateInto(out, limit, [&zs](std::uint8_t* to, std::size_t room, std::size_t& produced) {
        zs.next_out = to;
        zs.avail_out = static_cast<uInt>(room);
        int const rc = inflate(&zs, Z_NO_FLUSH);
        produced = room - zs.avail_out;
        // The end of the stream and errors both return something other than Z_OK; a step without
        // output stops the loop too.
        return rc == Z_OK && produced > 0;
    });
    inflateEnd(&zs);
}

// A movie's LZMA body: a 4-byte compressed length, 5 property bytes, then
// raw LZMA data, with or without an end marker. The dictionary never needs
// to be larger than what may come out, so a huge one in the properties is
// not allocated.
void inflateLzma(std::uint8_t const* in, std::size_t size, std::size_t limit,
                 std::vector<std::uint8_t>& out) {
    if (size < 9) return;
    lzma_filter filters[2];
    filters[0].id = LZMA_FILTER_LZMA1;
    filters[0].options = nullptr;
    // With no allocator given the options come from malloc, hence the free below, placed before
    // the init result is tested.
    if (lzma_properties_decode(&filters[0], nullptr, in + 4, 5) != LZMA_OK) return;
    auto* options = static_cast<lzma_options_lzma*>(filters[0].options);
    options->dict_size = static_cast<std::uint32_t>(std::clamp<std::size_t>(
        options->dict_size, LZMA_DICT_SIZE_MIN, std::max<std::size_t>(limit, LZMA_DICT_SIZE_MIN)));
    filters[1].id = LZMA_VLI_UNKNOWN;
    lzma_stream ls = LZMA_STREAM_INIT;
    lzma_ret const init = lzma_raw_decoder(&ls, filters);
    free(options);
    if (init != LZMA_OK) return;
    ls.next_in = in + 9;
    ls.avail_in = size - 9;
    inflateInto(out, limit, [&ls](std::uint8_t* to, std::size_t room, std::size_t& produced) {
        ls.next_out = to;
        ls.avail_out = room;
        lzma_ret const rc = lzma_code(&ls, LZMA_RUN);
        produced = room - ls.avail_out;
        return rc == LZMA_OK && produced > 0;
    });
    lzma_end(&ls);
}

} // namespace

std::optional<std::vector<std::uint8_t>> movieBody(std::uint8_t const* data, std::size_t size,
                                                   std::size_t cap, int* version) {
    if (size < 8 || data[1] != 'W' || data[2] != 'S') return std::nullopt;
    char const kind = static_cast<char>(data[0]);
    if (kind != 'F' && kind != 'C' && kind != 'Z') return std::nullopt;
    if (version) *version = data[3];
    // Little-endian: bytes 10 27 00 00 are 10000, a limit of 9992. The top byte is cast first
    // because an int shifted by 24 could reach the sign bit.
    std::uint32_t const declared = static_cast<std::uint32_t>(data[4]) | data[5] << 8 |
                                   data[6] << 16 | static_cast<std::uint32_t>(data[7]) << 24;
    // A declared length under 8 would wrap in the subtraction; it gives an empty body instead.
    std::size_t const limit = std::min<std::size_t>(declared < 8 ? 0 : declared - 8, cap);
    std::vector<std::uint8_t> body;
    if (kind == 'F') {
        body.assign(data + 8, data + 8 + std::min(size - 8, limit));
    } else if (kind == 'C') {
        inflateZlib(data + 8, size - 8, limit, body);
    } else {
        inflateLzma(data + 8, size - 8, limit, body);
    }
    return body;
}

} // namespace swf
