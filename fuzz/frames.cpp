// The framing of the game channel's streams (the TCP connection and the HTTP
// event stream): the input arrives in reads of sizes taken from its first
// byte, each read is checked as the event stream checks a growing response,
// and the whole frames are walked and decoded as the sessions do. Checking
// read by read and walking the whole must agree.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "network/core/Frames.h"

#include <vector>

using namespace Morvik::Network::Detail;

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 2) return 0;
    // A small limit, so inputs of a few kilobytes reach it.
    std::size_t const limit = 16 + std::size_t{data[0]} * 8;
    std::size_t const readSize = 1 + data[1] % 64;
    // The event stream's rule for the length's top bit, or the TCP connection's.
    TopBit const topBit = data[1] & 0x80 ? TopBit::NegativeIsEmpty : TopBit::Large;
    char const* stream = reinterpret_cast<char const*>(data + 2);
    std::size_t const length = size - 2;

    std::vector<char> buffer;
    std::size_t checkedUpTo = 0;
    bool tooLong = false;
    for (std::size_t at = 0; at < length && !tooLong; at += readSize) {
        std::size_t const n = std::min(readSize, length - at);
        buffer.insert(buffer.end(), stream + at, stream + at + n);
        FrameScan const scan =
            splitFrames(buffer.data() + checkedUpTo, buffer.size() - checkedUpTo, limit, topBit,
                        [](char const*, std::size_t) { return true; });
        MORVIK_FUZZ_CHECK(scan.consumed <= buffer.size() - checkedUpTo);
        checkedUpTo += scan.consumed;
        tooLong = scan.tooLong;
    }

    std::size_t frames = 0;
    std::size_t bodies = 0;
    FrameScan const whole = splitFrames(
        buffer.data(), buffer.size(), limit, topBit, [&](char const* body, std::size_t n) {
            MORVIK_FUZZ_CHECK(n > 0 && n <= limit);
            MORVIK_FUZZ_CHECK(body >= buffer.data() && body + n <= buffer.data() + buffer.size());
            core::Amf value;
            static_cast<void>(value.decode(body, static_cast<int>(n)));
            ++frames;
            bodies += 4 + n;
            return true;
        });
    MORVIK_FUZZ_CHECK(whole.tooLong == tooLong);
    MORVIK_FUZZ_CHECK(whole.consumed == checkedUpTo);
    MORVIK_FUZZ_CHECK(bodies <= whole.consumed && (whole.consumed - bodies) % 4 == 0);
    MORVIK_FUZZ_CHECK(buffer.size() - whole.consumed < 4 + limit || whole.tooLong);
    static_cast<void>(frames);
    return 0;
}
