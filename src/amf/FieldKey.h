// A record field named by its wire key at compile time: rec.get<"hp">() reads
// the field whose row in the record's list has the key "hp", resolved to its
// number when the code is compiled. A key that no row has, or that two rows
// share, leaves the call without a match (a compile error naming the failed
// check). FieldRecord.h's MORVIK_FIELDS declares the read; this header holds
// the key type and the look-ups in a record's table, which work on any array
// of rows with `number` and `key`.
//
// Everything here runs in the compiler; nothing at run time.
#pragma once

#include <cstddef>
#include <string_view>

namespace Morvik::MakeAmf::Detail {

// A string literal usable as a template argument: get<"hp">().
template <std::size_t N> struct FieldKey {
    char text[N];

    consteval FieldKey(char const (&key)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = key[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <class Fields, std::size_t N>
constexpr int countFieldKey(Fields const& fields, FieldKey<N> const& key) {
    int count = 0;
    for (auto const& field : fields)
        if (std::string_view(field.key) == key.view()) ++count;
    return count;
}

// Checks a get<"key">() call makes: some row has the key, and only one.
template <class Fields, std::size_t N>
constexpr bool fieldKeyKnown(Fields const& fields, FieldKey<N> const& key) {
    return countFieldKey(fields, key) > 0;
}
template <class Fields, std::size_t N>
constexpr bool fieldKeyUnambiguous(Fields const& fields, FieldKey<N> const& key) {
    return countFieldKey(fields, key) < 2;
}

// The number of the row with the key; -1 when none has it.
template <class Fields, std::size_t N>
constexpr int fieldNumberOfKey(Fields const& fields, FieldKey<N> const& key) {
    for (auto const& field : fields)
        if (std::string_view(field.key) == key.view()) return field.number;
    return -1;
}

} // namespace Morvik::MakeAmf::Detail
