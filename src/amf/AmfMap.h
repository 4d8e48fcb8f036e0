// AmfMap<T>: records or values keyed by text, built from one AMF value: the
// name-keyed template tables and the text-keyed maps inside messages. A value
// type, iterated in byte-wise key order. Built on any thread; used by one
// thread at a time.
//
// From an array with a dense part, element i goes under the decimal text of i
// ("0", "1", ..., so "10" sorts before "2") and the keyed part is ignored.
// Otherwise every key of the keyed part is taken as it stands. Anything else
// gives an empty map.
#pragma once

#include "amf/AmfConvert.h"

#include <map>
#include <string>

template <class T> class AmfMap : public std::map<std::string, T> {
public:
    using std::map<std::string, T>::map;
    AmfMap() = default;
    explicit AmfMap(core::Amf const& value);
};

template <class T> AmfMap<T>::AmfMap(core::Amf const& value) {
    using Morvik::MakeAmf::Detail::fromAmf;
    if (!value.isArray()) return;
    if (value.size() > 0) {
        int index = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++index)
            this->insert_or_assign(std::to_string(index), fromAmf<T>(*it));
        return;
    }
    for (auto const& [key, entry] : value) this->emplace_hint(this->end(), key, fromAmf<T>(entry));
}

// Maps of plain values are read in many files: compiled once, in AmfMaps.cpp.
extern template class AmfMap<int>;
extern template class AmfMap<double>;
extern template class AmfMap<std::string>;
