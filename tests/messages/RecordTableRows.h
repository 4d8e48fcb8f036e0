// Rows that compare a record's declarative list with the wire format, shared
// by the record-table tests of every record group.
//   FIELDS(Class, "key0", "?key1", ...)   a field map; "?" marks an optional field
//   PROPS(Class, "Name=key", "Name", ...) a member record; a bare "Name" is a
//                                         property the message never carries
#pragma once

#include "amf/FieldRecord.h"
#include "amf/MemberRecord.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace messages_test {

struct FieldRow {
    char const* record;
    std::span<Morvik::MakeAmf::Detail::FieldInfo const> fields;
    std::vector<std::string> keys;
};

struct PropRow {
    char const* record;
    std::span<Morvik::MakeAmf::Detail::PropInfo const> props;
    std::vector<std::string> entries;
};

inline void expectFieldTables(std::span<FieldRow const> rows) {
    for (FieldRow const& row : rows) {
        std::vector<std::string> actual;
        for (auto const& field : row.fields)
            actual.push_back((field.optional ? "?" : "") + std::string(field.key));
        EXPECT_EQ(actual, row.keys) << row.record;
    }
}

inline void expectPropTables(std::span<PropRow const> rows) {
    for (PropRow const& row : rows) {
        std::vector<std::string> actual;
        for (auto const& prop : row.props)
            actual.push_back(prop.key ? std::string(prop.name) + "=" + prop.key : prop.name);
        EXPECT_EQ(actual, row.entries) << row.record;
    }
}

} // namespace messages_test

#define FIELDS(Class, ...)                                                                         \
    ::messages_test::FieldRow {                                                                    \
#Class, Class::kFields, {                                                                  \
            __VA_ARGS__                                                                            \
        }                                                                                          \
    }
#define PROPS(Class, ...)                                                                          \
    ::messages_test::PropRow {                                                                     \
#Class, Class::kProps, {                                                                   \
            __VA_ARGS__                                                                            \
        }                                                                                          \
    }
