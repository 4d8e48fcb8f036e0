// Look packs for the portrait benchmarks: a tar of a flat-colour RGBA atlas
// (an uncompressed version 3 PVR in a ccz wrapping) and its frame list with
// one frame, "<stem>_head_02.png", over the whole atlas.
#pragma once

#include "platform/base/FileUtils.h"
#include "support/TarWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {

using Bytes = std::vector<std::uint8_t>;

// Stores the low byte first whatever the host's order, so 0x03525650 lands as 50 56 52 03. The
// indexing is unchecked: b must already hold at + 4 bytes.
inline void putLE32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

inline std::shared_ptr<engine::Data> lookPack(std::string const& stem, int side,
                                              std::uint8_t shade) {
    // The fields left at zero mean no flags, linear colour, normalised unsigned bytes and no
    // metadata after the header.
    Bytes pvr(52, 0);
    putLE32(pvr, 0, 0x03525650);
    // A version 3 pixel format is eight bytes: the channel names here, then at offset 12 the bits
    // of each channel in the same order.
    putLE32(pvr, 8, 'r' | ('g' << 8) | ('b' << 16) | (std::uint32_t('a') << 24));
    putLE32(pvr, 12, 8 | (8 << 8) | (8 << 16) | (8u << 24));
    putLE32(pvr, 24, std::uint32_t(side));
    putLE32(pvr, 28, std::uint32_t(side));
    for (std::size_t at : {32u, 36u, 40u, 44u}) putLE32(pvr, at, 1);
    // The shade fills alpha as well as the colours. A side of 64 gives 52 + 64 * 64 * 4 = 16436
    // bytes.
    pvr.resize(pvr.size() + std::size_t(side) * std::size_t(side) * 4, shade);
    // compressBound gives the worst case; compress2 then sets size to the length written, which
    // the resize below trims to.
    uLongf size = compressBound(uLong(pvr.size()));
    Bytes z(size);
    compress2(z.data(), &size, pvr.data(), uLong(pvr.size()), 9);
    z.resize(size);
    Bytes ccz{'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    std::uint32_t const length = std::uint32_t(pvr.size());
    // Unlike the PVR fields, the ccz length is big-endian and counts the unpacked bytes: 16436
    // becomes 00 00 40 34.
    for (int i = 0; i < 4; ++i) ccz[12 + std::size_t(i)] = std::uint8_t(length >> (24 - 8 * i));
    ccz.insert(ccz.end(), z.begin(), z.end());
    std::string const s = std::to_string(side);
    std::string const list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>frames</key><dict><key>" + stem + "_head_02.png</key><dict><key>frame</key>"
        "<string>{{0,0},{" + s + "," + s + "}}</string><key>offset</key><string>{0,0}</string>"
        "<key>rotated</key><false/><key>sourceSize</key><string>{" + s + "," + s +
        "}}</string></dict></dict><key>metadata</key><dict><key>format</key>"
        "<integer>2</integer></dict></dict></plist>";
    std::string const tar = testing_support::tarOf(
        {{"atlas.pvr.ccz", std::string(ccz.begin(), ccz.end())}, {"atlas.pvr.plist", list}});
    return std::make_shared<engine::Data>(std::vector<char>(tar.begin(), tar.end()));
}

} // namespace bench_support
