// The AMF targets' shared check: a value that decoded must encode, and its
// encoding must decode to its last byte and encode again to the same bytes.
#pragma once

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <vector>

namespace fuzz {

inline std::vector<char> encoded(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    if (!bytes.empty()) strap.output(bytes.data());
    return bytes;
}

inline void checkRoundTrip(core::Amf const& value) {
    std::vector<char> const first = encoded(value);
    MORVIK_FUZZ_CHECK(!first.empty());
    core::Amf again;
    MORVIK_FUZZ_CHECK(again.decode(first.data(), static_cast<int>(first.size())) ==
                      static_cast<int>(first.size()));
    MORVIK_FUZZ_CHECK(encoded(again) == first);
}

} // namespace fuzz
