// AmfLongMap<T>: records or values keyed by an integer id, built from one AMF
// value: the template tables of the data files, and every id-keyed list inside
// a server message. A value type (copy, assign, move), iterated in ascending
// id. Built on any thread; used by one thread at a time.
//
// From an array with a dense part, element i goes under key i and the keyed
// part is ignored. Otherwise each key of the keyed part, in byte-wise order,
// that reads wholly as a decimal 32-bit integer ([+-]?[0-9]+) gives an entry,
// a later key naming the same integer replacing the earlier ("07" then "7");
// other keys are skipped. Anything else gives an empty map.
#pragma once

#include "amf/AmfConvert.h"

#include <map>
#include <string>
#include <string_view>

namespace Morvik::Templates::Detail {
// True when `text` is an optional sign and one or more decimal digits that fit
// in 32 bits; `value` gets the number.
bool parseLongKey(std::string_view text, int& value);
} // namespace Morvik::Templates::Detail

template <class T> class AmfLongMap : public std::map<int, T> {
public:
    using std::map<int, T>::map;
    AmfLongMap() = default;
    explicit AmfLongMap(core::Amf const& value);
};

template <class T> AmfLongMap<T>::AmfLongMap(core::Amf const& value) {
    using Morvik::MakeAmf::Detail::fromAmf;
    if (!value.isArray()) return;
    if (value.size() > 0) {
        int index = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++index)
            this->emplace_hint(this->end(), index, fromAmf<T>(*it));
        return;
    }
    for (auto const& [key, entry] : value) {
        int id = 0;
        if (!Morvik::Templates::Detail::parseLongKey(key, id)) continue;
        this->insert_or_assign(id, fromAmf<T>(entry));
    }
}

// Maps of plain values are read in many files: compiled once, in AmfMaps.cpp.
extern template class AmfLongMap<int>;
extern template class AmfLongMap<double>;
extern template class AmfLongMap<std::string>;
