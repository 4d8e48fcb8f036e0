// A template file parsed straight from its bytes, as the loader's worker does
// it: a table of records is decoded record by record, with the same table,
// the same refusals and the same throws as decoding the file whole and
// building the table from the value; a file of another shape is decoded whole
// and built. Defined for every loaded type of the key table
// (templates/TemplateKeys.h), and for no other. Any thread.
#pragma once

#include <boost/any.hpp>

#include <cstddef>
#include <memory>

namespace core {
class Amf;
}

namespace Morvik::Templates {

// The loader's parse step over a decoded file, as parseTemplateBytes.
template <class T> boost::any parseTemplateValue(core::Amf const& value);

// The table of a template file, or null when the bytes do not decode (with
// `whole`, to their last byte). No bytes give the table of an undefined
// value, as for a download. A record's conversion may throw.
template <class T>
std::shared_ptr<T> parseTemplateFile(char const* data, std::size_t size, bool whole);

// The loader's parse step over bytes: the table as a boost::any of a
// std::shared_ptr<T>; none for bytes that do not decode or a record that
// throws (a failed file, never an escaped exception on the worker).
template <class T> boost::any parseTemplateBytes(char const* data, std::size_t size, bool whole);

// Whether the bytes are read record by record rather than left to the whole
// decode (which then accepts or refuses them). A record's conversion may throw.
template <class T> bool isReadRecordByRecord(char const* data, std::size_t size);

} // namespace Morvik::Templates
