// How a record reads one value out of a server message or a data file: the
// lookup of a key that never adds it to the message, and the one conversion
// rule from a core::Amf to a field's type (the value's own conversions for
// int, bool, double and text, a copy for core::Amf, an engaged optional for
// boost::optional, and the type's constructor from core::Amf for records and
// maps). Used by the field maps, the member records and the template tables,
// on whichever thread builds the record (GL thread for messages, a worker for
// data files); it reads its input only.
#pragma once

#include "amf/Amf.h"

#include <boost/optional.hpp>

#include <list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Morvik::MakeAmf::Detail {

// The value under `key`, or null when `amf` is no array or lacks the key. Never
// inserts: the keyed operator[] of core::Amf would, even in its const form.
inline core::Amf const* findKey(core::Amf const& amf, std::string_view key) {
    return amf.find(key);
}

// The value under `key` when it is neither undefined nor null, else null; one lookup.
inline core::Amf const* findPresent(core::Amf const& amf, std::string_view key) {
    core::Amf const* value = findKey(amf, key);
    return value && value->type() > core::Amf::TypeNull ? value : nullptr;
}

template <class T> struct FromAmf {
    static T convert(core::Amf const& value) { return T(value); }
};
template <> struct FromAmf<int> {
    static int convert(core::Amf const& value) { return static_cast<int>(value); }
};
template <> struct FromAmf<bool> {
    static bool convert(core::Amf const& value) { return static_cast<bool>(value); }
};
template <> struct FromAmf<double> {
    static double convert(core::Amf const& value) { return static_cast<double>(value); }
};
template <> struct FromAmf<float> {
    static float convert(core::Amf const& value) {
        return static_cast<float>(static_cast<double>(value));
    }
};
template <> struct FromAmf<std::string> {
    static std::string convert(core::Amf const& value) { return static_cast<std::string>(value); }
};
template <> struct FromAmf<core::Amf> {
    static core::Amf convert(core::Amf const& value) { return value; }
};
template <class U> struct FromAmf<boost::optional<U>> {
    static boost::optional<U> convert(core::Amf const& value) {
        return boost::optional<U>(FromAmf<U>::convert(value));
    }
};

// A list from the dense part, in order; anything else gives an empty list.
template <class U> struct FromAmf<std::list<U>> {
    static std::list<U> convert(core::Amf const& value) {
        std::list<U> list;
        for (auto it = value.beginDense(); it != value.endDense(); ++it)
            list.push_back(FromAmf<U>::convert(*it));
        return list;
    }
};

template <class T> T fromAmf(core::Amf const& value) {
    return FromAmf<T>::convert(value);
}

// The value under `key` converted to T; an absent key converts a fresh
// undefined value (0, false, 0.0, "", an empty record or map).
template <class T> T readKey(core::Amf const& amf, std::string_view key) {
    if (core::Amf const* value = findKey(amf, key)) return fromAmf<T>(*value);
    return fromAmf<T>(core::Amf());
}

template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<boost::optional<U>> : std::true_type {};

} // namespace Morvik::MakeAmf::Detail
