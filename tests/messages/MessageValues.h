// Small builders for the AMF values the message tests feed in.
#pragma once

#include "amf/Amf.h"
#include "amf/Strap.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace messages_test {

// An AMF object (an array with keys only).
inline core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

// An AMF array with a dense part only.
inline core::Amf dense(std::initializer_list<core::Amf> elements) {
    return core::Amf(core::Amf::Vec(elements));
}

inline core::Amf null() {
    return core::Amf(core::Amf::TypeNull);
}

// The value encoded as AMF3, held as a byte array.
inline core::Amf encodedAsBytes(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::vector<char> bytes(static_cast<std::size_t>(strap.size()));
    strap.output(bytes.data());
    return core::Amf(bytes);
}

} // namespace messages_test
