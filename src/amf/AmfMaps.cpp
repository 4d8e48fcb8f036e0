/*
 * Parses the text keys that become integer ids, and holds the one compiled copy of the plain-value
 * maps.
 */
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"

#include <cstdint>
#include <limits>

namespace Morvik::Templates::Detail {

bool parseLongKey(std::string_view text, int& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Rejects an empty text and a lone sign, which the loop would let through as 0.
    if (pos == text.size()) return false;
    // One past the magnitude of INT_MIN, so leading zeros cost nothing and any
    // longer number stops early.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    // 2147483648 passes the loop but fits only with a minus, as INT_MIN; negating in 64 bits
    // cannot overflow.
    if (!negative && magnitude == limit) return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace Morvik::Templates::Detail

// Each line answers an extern template declaration in the headers; without it, users of that map
// may fail to link.
template class AmfLongMap<int>;
template class AmfLongMap<double>;
template class AmfLongMap<std::string>;
template class AmfMap<int>;
template class AmfMap<double>;
template class AmfMap<std::string>;
