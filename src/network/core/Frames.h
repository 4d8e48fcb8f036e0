// The framing of the game channel's byte streams, the TCP connection and the
// HTTP event stream alike: frames of a 4-byte big-endian length and that many
// bytes of one AMF3 value. The sessions keep what they have read in a buffer
// and walk its whole frames with splitFrames; the bytes of an incomplete frame
// wait for the next read. No state; any thread (the sessions call it on the
// network worker).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Morvik::Network::Detail {

struct FrameScan {
    // Bytes of the frames walked, empty frames included: what the caller drops.
    std::size_t consumed = 0;
    // A frame announced more than the limit: the stream cannot be trusted
    // beyond this point and the session ends.
    bool tooLong = false;
};

inline std::uint32_t readFrameLength(char const* bytes) {
    auto const* b = reinterpret_cast<unsigned char const*>(bytes);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
           std::uint32_t(b[3]);
}

// How a stream reads a length with its top bit set: the event stream as the
// large number it is (above any limit), the TCP connection as a negative
// number that, like 0, marks an empty frame of just its 4 bytes.
enum class TopBit { Large, NegativeIsEmpty };

// Calls onFrame(body, length) for each whole frame at the head of the `size`
// bytes, in order, and skips empty frames. Stops before an incomplete frame,
// at a length above `limit` (tooLong, nothing of that frame consumed) or
// after a frame for which onFrame returned false.
template <class OnFrame>
FrameScan splitFrames(char const* data, std::size_t size, std::size_t limit, TopBit topBit,
                      OnFrame&& onFrame) {
    FrameScan scan;
    while (size - scan.consumed >= 4) {
        std::uint32_t length = readFrameLength(data + scan.consumed);
        if (topBit == TopBit::NegativeIsEmpty && (length & 0x80000000u) != 0) length = 0;
        if (length > limit) {
            scan.tooLong = true;
            break;
        }
        if (size - scan.consumed - 4 < length) break;
        char const* body = data + scan.consumed + 4;
        scan.consumed += 4 + std::size_t{length};
        if (length > 0 && !onFrame(body, std::size_t{length})) break;
    }
    return scan;
}

} // namespace Morvik::Network::Detail
