// The AMF3 decoder, through core::Amf's public decode and encode: whatever
// decodes must encode, and the encoding must decode to its last byte and
// encode again to the same bytes.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <climits>
#include <vector>

namespace {

std::vector<char> encoded(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    if (!bytes.empty()) strap.output(bytes.data());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf value;
    int const used = value.decode(reinterpret_cast<char const*>(data), static_cast<int>(size));
    MORVIK_FUZZ_CHECK(used == -1 || (used >= 1 && static_cast<std::size_t>(used) <= size));
    if (used < 1) return 0;
    std::vector<char> const first = encoded(value);
    MORVIK_FUZZ_CHECK(!first.empty());
    core::Amf again;
    MORVIK_FUZZ_CHECK(again.decode(first.data(), static_cast<int>(first.size())) ==
                      static_cast<int>(first.size()));
    MORVIK_FUZZ_CHECK(encoded(again) == first);
    return 0;
}
