// Values the player model's tests build in one line: a table's rows keyed by
// their "id" (as the server sends a table), the same rows as records, and a
// custom-data entry (a value encoded as AMF3, then as Base64, the way the
// player's custom data stores it). Plain functions, any thread.
#pragma once

#include "support/AmfValues.h"

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "app/text/Base64.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace user_test {

// The rows keyed by the text of their "id".
inline core::Amf table(std::initializer_list<core::Amf> rows) {
    core::Amf result(core::Amf::TypeArray);
    for (core::Amf const& row : rows) result[std::to_string(static_cast<int>(row["id"]))] = row;
    return result;
}

// Records by id, each built from its fields with the id added.
template <class Record>
AmfLongMap<Record> table(std::vector<std::pair<int, core::Amf>> const& rows) {
    AmfLongMap<Record> out;
    for (auto const& [id, fields] : rows) {
        core::Amf record = fields;
        record["id"] = id;
        out.emplace(id, Record(record));
    }
    return out;
}

// A custom-data entry holding the value.
inline std::string entry(core::Amf const& value) {
    return Base64::encode(testing_support::encoded(value));
}

} // namespace user_test
