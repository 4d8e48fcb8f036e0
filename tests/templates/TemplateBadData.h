// Every loaded record type and table built from missing, null and mistyped
// values, for the bad data tests. Building it for every table in one file
// took 2.3 GB to compile, so the test is split over two files, each a share
// of the tables (TemplateShares.h).
#pragma once

#include "TemplateShares.h"
#include "TemplateValues.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace templates_test {

inline std::vector<core::Amf> badValues() {
    core::Amf date(core::Amf::TypeDate);
    return {core::Amf(),
            testing_support::null(),
            core::Amf(false),
            core::Amf(true),
            core::Amf(0),
            core::Amf(-2147483647 - 1),
            core::Amf(2.9),
            core::Amf(1e300),
            core::Amf(-1e300),
            core::Amf(std::numeric_limits<double>::quiet_NaN()),
            core::Amf(std::numeric_limits<double>::infinity()),
            core::Amf(""),
            core::Amf("12abc"),
            core::Amf("99999999999999999999"),
            core::Amf("1e999"),
            core::Amf("#"),
            core::Amf("0x"),
            core::Amf("label/view#target:1e999/spellView9"),
            date,
            core::Amf(std::vector<char>{'\0', 'x'}),
            core::Amf(core::Amf::TypeArray),
            testing_support::dense({core::Amf(1), testing_support::null()}),
            testing_support::object(
                {{"func", "a.b"}, {"args", testing_support::dense({core::Amf("x")})}}),
            testing_support::object({{"1", testing_support::object({{"2", core::Amf("3")}})}})};
}

template <class T> void buildRecordFromBadData() {
    for (core::Amf const& value : badValues()) {
        T record(value);
        (void)record;
    }
    // Every key the record reads, each filled with one kind of bad value.
    std::vector<char const*> keys;
    if constexpr (requires { T::kFields; })
        for (auto const& field : T::kFields) keys.push_back(field.key);
    if constexpr (requires { T::kProps; })
        for (auto const& prop : T::kProps)
            if (prop.key != nullptr) keys.push_back(prop.key);
    for (core::Amf const& filler : badValues()) {
        core::Amf all(core::Amf::TypeArray);
        for (char const* key : keys) all[key] = filler;
        T record(all);
        T copy;
        copy = record;
        (void)copy;
    }
}

template <class Table> void buildTableFromBadData() {
    buildRecordFromBadData<Table>();
    if constexpr (requires { typename Morvik::Templates::ElementOf<Table>::type; }) {
        using Record = typename Morvik::Templates::ElementOf<Table>::type;
        buildRecordFromBadData<Record>();
        for (core::Amf const& filler : badValues()) {
            Table table(testing_support::object({{"1", filler}, {"x", filler}}));
            Table dense_(testing_support::dense({filler, filler}));
            (void)table;
            (void)dense_;
        }
    }
}

struct Builder {
    char const* key;
    void (*build)();
};
template <class T> struct BadDataBuilder {
    static Builder of(char const* key) { return {key, &buildTableFromBadData<T>}; }
};

// How many files the bad data test is split over.
inline constexpr int kBadDataShares = 2;

inline void expectEachBuildsFromBadData(std::vector<Builder> const& builders) {
    ASSERT_FALSE(builders.empty());
    for (Builder const& builder : builders) EXPECT_NO_THROW(builder.build()) << builder.key;
}

} // namespace templates_test
