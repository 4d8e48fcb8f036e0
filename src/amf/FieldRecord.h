// Field maps: most records built from server messages and data files keep
// their fields not as members but in a map from a small field number to a
// dynamically typed value. Readers ask by number and type and get the type's
// default for an absent field; a stored field of another type is a programming
// error and throws boost::bad_any_cast.
//
// A record declares its fields once, as an X-macro list of
//     F(number, "wire key", Type)
// rows (Type is boost::optional<U> for a field whose absence matters), and
// MORVIK_FIELDS(LIST) inside a class derived from FieldMap expands it into the
// constructor's reads (readFields_), typed reads by number (get<N>, set<N>)
// and the table kFields that tests compare with the wire format. Numbers run
// from 0 without gaps, in list order; the compiler checks that.
//
// A record is built and read by one thread at a time; the process-wide
// defaults are built once (thread-safe statics) and never change.
#pragma once

#include "amf/AmfConvert.h"

#include <boost/any.hpp>

#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Morvik::MakeAmf::Detail {

using FieldMap = std::unordered_map<unsigned char, boost::any>;

// One row of a record's field list, for table tests and diagnostics.
struct FieldInfo {
    int number;
    char const* key;
    bool optional;
};

template <std::size_t N> constexpr bool numberedInOrder(FieldInfo const (&fields)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (fields[i].number != static_cast<int>(i)) return false;
    return true;
}

// int, bool and double are read by value, everything else by const reference.
template <class T>
using ReadOf = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T const, T const&>;
// What getValue<ReadOf<T>> returns.
template <class T>
using ReadResult = std::conditional_t<std::is_arithmetic_v<T> || std::is_enum_v<T>, T, T const&>;

template <class V> V makeDefault_() {
    // A record without a default constructor (HMState) is built from undefined.
    if constexpr (std::is_default_constructible_v<V>)
        return V{};
    else
        return V(core::Amf());
}

// The process-wide default of a type: "", an empty record, map or optional, 0.
template <class R> std::remove_cvref_t<R> const& getDefaultValue() {
    using V = std::remove_cvref_t<R>;
    static V const value = makeDefault_<V>();
    return value;
}

// Stores the value under `key` converted to T when it is present and neither
// undefined nor null; the first value stored under a number stays.
template <class T>
void maybeInsert(FieldMap& map, core::Amf const& amf, unsigned char number,
                 std::string const& key) {
    core::Amf const* value = findPresent(amf, key);
    if (value == nullptr || map.find(number) != map.end()) return;
    map.emplace(number, boost::any(fromAmf<T>(*value)));
}

// The same, storing an engaged boost::optional<T>.
template <class T>
void maybeInsertOptional(FieldMap& map, core::Amf const& amf, unsigned char number,
                         std::string const& key) {
    maybeInsert<boost::optional<T>>(map, amf, number, key);
}

// getValue<int const>(map, n) gives the value or 0; getValue<T const&>(map, n)
// a reference to the stored value or to the type's default. A field stored
// with another type throws boost::bad_any_cast.
template <class R>
std::conditional_t<std::is_reference_v<R>, R, std::remove_cv_t<R>> getValue(FieldMap const& map,
                                                                            unsigned char number) {
    using V = std::remove_cvref_t<R>;
    auto it = map.find(number);
    if (it == map.end()) {
        if constexpr (std::is_reference_v<R>)
            return getDefaultValue<V const&>();
        else
            return V{};
    }
    V const* stored = boost::any_cast<V>(&it->second);
    if (stored == nullptr) throw boost::bad_any_cast();
    return *stored;
}

// A modifiable reference to a stored field. For an absent number an empty
// entry is left behind and boost::bad_any_cast thrown: the caller must know
// the field is there.
template <class R> std::remove_cvref_t<R>& getMutableValue(FieldMap& map, unsigned char number) {
    return boost::any_cast<std::remove_cvref_t<R>&>(map[number]);
}

// Stores T made from `value`, replacing what was there. A core::Amf argument
// is converted by the field rule (a record or map is built from it).
template <class T, class U> void setValue(FieldMap& map, unsigned char number, U&& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<U>, core::Amf>)
        map.insert_or_assign(number, boost::any(fromAmf<T>(value)));
    else
        map.insert_or_assign(number, boost::any(T(std::forward<U>(value))));
}

} // namespace Morvik::MakeAmf::Detail

// ---- the declarative list, expanded ----

#define MORVIK_FIELD_TYPE_(number, key, ...)                                                       \
    static __VA_ARGS__ fieldType_(std::integral_constant<int, number>);
#define MORVIK_FIELD_INFO_(number, key, ...)                                                       \
    ::Morvik::MakeAmf::Detail::FieldInfo{                                                          \
        number, key, ::Morvik::MakeAmf::Detail::IsOptional<__VA_ARGS__>::value},
#define MORVIK_FIELD_READ_(number, key, ...)                                                       \
    ::Morvik::MakeAmf::Detail::maybeInsert<__VA_ARGS__>(*this, amf, number, key);

// Inside a class derived from Morvik::MakeAmf::Detail::FieldMap. Leaves the
// access at public.
#define MORVIK_FIELDS(LIST)                                                                        \
private:                                                                                           \
    LIST(MORVIK_FIELD_TYPE_)                                                                       \
                                                                                                   \
public:                                                                                            \
    static constexpr ::Morvik::MakeAmf::Detail::FieldInfo kFields[] = {LIST(MORVIK_FIELD_INFO_)};  \
    static_assert(::Morvik::MakeAmf::Detail::numberedInOrder(kFields),                             \
                  "field numbers must run from 0 in list order");                                  \
    template <int N> using FieldType = decltype(fieldType_(std::integral_constant<int, N>{}));     \
    template <int N> using ReadType = ::Morvik::MakeAmf::Detail::ReadResult<FieldType<N>>;         \
    template <int N> ReadType<N> get() const {                                                     \
        return ::Morvik::MakeAmf::Detail::getValue<                                                \
            ::Morvik::MakeAmf::Detail::ReadOf<FieldType<N>>>(*this, N);                            \
    }                                                                                              \
    template <int N, class U> void set(U&& value) {                                                \
        ::Morvik::MakeAmf::Detail::setValue<FieldType<N>>(*this, N, std::forward<U>(value));       \
    }                                                                                              \
                                                                                                   \
protected:                                                                                         \
    void readFields_(core::Amf const& amf) {                                                       \
        LIST(MORVIK_FIELD_READ_)                                                                   \
    }                                                                                              \
                                                                                                   \
public:
