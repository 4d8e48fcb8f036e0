// The AMF3 decoder, through core::Amf's public decode and encode: whatever
// decodes must encode, and the encoding must decode to its last byte and
// encode again to the same bytes.

#include "AmfRoundTrip.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf value;
    int const used = value.decode(reinterpret_cast<char const*>(data), static_cast<int>(size));
    MORVIK_FUZZ_CHECK(used == -1 || (used >= 1 && static_cast<std::size_t>(used) <= size));
    if (used < 1) return 0;
    fuzz::checkRoundTrip(value);
    return 0;
}
