// Parsing a template file straight from its bytes against decoding it whole
// and building the table from the value, for the decode tests: the
// comparison of two tables field by field, and every fuzz seed of the template
// parse step through a share of the tables of the key table. Building the
// check for every table in one file took over 3 GB to compile, so the seeds
// test is split over several files, each a share of the tables
// (TemplateSeedsShare*Test.cpp).
#pragma once

#include "TemplateShares.h"
#include "TemplateValues.h"

#include "amf/Strap.h"
#include "templates/TemplateDecode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace templates_test {

using Morvik::MakeAmf::Detail::FieldMap;

// Field by field, for the types a record field can hold; a type without a
// comparison of its own (expression trees, member records) counts as alike.
template <class T> struct Same { static bool of(T const& a, T const& b); };
template <class T> bool same(T const& a, T const& b) {
    return Same<T>::of(a, b);
}

template <class Record, std::size_t... N>
bool sameFields(Record const& a, Record const& b, std::index_sequence<N...>) {
    return ((a.count(N) == b.count(N) &&
             same(a.template get<static_cast<int>(N)>(), b.template get<static_cast<int>(N)>())) &&
            ...);
}

template <class T> bool Same<T>::of(T const& a, T const& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
        return a == b;
    else if constexpr (std::is_same_v<T, core::Amf>)
        return a.dump() == b.dump();
    else if constexpr (std::is_base_of_v<FieldMap, T> && requires { T::kFields; })
        return a.size() == b.size() &&
               sameFields(a, b, std::make_index_sequence<std::size(T::kFields)>{});
    else
        return true;
}
template <class U> struct Same<boost::optional<U>> {
    static bool of(boost::optional<U> const& a, boost::optional<U> const& b) {
        return bool(a) == bool(b) && (!a || same(*a, *b));
    }
};
template <class U> struct Same<std::list<U>> {
    static bool of(std::list<U> const& a, std::list<U> const& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), same<U>);
    }
};
template <class Map> bool sameMaps(Map const& a, Map const& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](auto const& x, auto const& y) {
        return x.first == y.first && same(x.second, y.second);
    });
}
template <class U> struct Same<AmfLongMap<U>> {
    static bool of(AmfLongMap<U> const& a, AmfLongMap<U> const& b) { return sameMaps(a, b); }
};
template <class U> struct Same<AmfMap<U>> {
    static bool of(AmfMap<U> const& a, AmfMap<U> const& b) { return sameMaps(a, b); }
};

// What a parse gave: the table, none, or a throw.
template <class T> struct Parsed {
    std::shared_ptr<T> table;
    bool threw = false;
};

// Decoded whole, then built: the parse step as it stood before.
template <class T> Parsed<T> decodeThenBuild(std::string const& bytes, bool whole) {
    Parsed<T> parsed;
    try {
        core::Amf value;
        int const length = static_cast<int>(bytes.size());
        if (length > 0) {
            int const used = value.decode(bytes.data(), length);
            if (used < 0 || (whole && used != length)) return parsed;
        }
        parsed.table = std::make_shared<T>(value);
    } catch (...) {
        parsed.threw = true;
    }
    return parsed;
}

template <class T> Parsed<T> fromBytes(std::string const& bytes, bool whole) {
    Parsed<T> parsed;
    try {
        parsed.table = Morvik::Templates::parseTemplateFile<T>(bytes.data(), bytes.size(), whole);
    } catch (...) {
        parsed.threw = true;
    }
    return parsed;
}

// Both ways over the bytes as a file of table T; a failure names what differs.
template <class T> testing::AssertionResult bothWaysAlike(std::string const& bytes) {
    for (bool whole : {false, true}) {
        Parsed<T> const direct = fromBytes<T>(bytes, whole);
        Parsed<T> const built = decodeThenBuild<T>(bytes, whole);
        if (direct.threw != built.threw)
            return testing::AssertionFailure() << "only one way threw (whole " << whole << ")";
        if (bool(direct.table) != bool(built.table))
            return testing::AssertionFailure() << "only one way refused (whole " << whole << ")";
        if (direct.table && !same(*direct.table, *built.table))
            return testing::AssertionFailure() << "the tables differ (whole " << whole << ")";
    }
    return testing::AssertionSuccess();
}

using Check = testing::AssertionResult (*)(std::string const& bytes);
struct Table {
    char const* key;
    Check check;
};

// How many files the seeds test is split over, each with a share of the
// tables (TemplateShares.h).
inline constexpr int kSeedShares = 3;

template <class T> struct SeedCheck {
    static Table of(char const* key) { return {key, &bothWaysAlike<T>}; }
};

inline std::string readFile(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every seed of the template fuzz target parses alike both ways as each of
// the tables.
inline void expectEverySeedParsesAlikeAs(std::vector<Table> const& tables) {
    ASSERT_FALSE(tables.empty());
    char const* source = std::getenv("MORVIK_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "MORVIK_SOURCE_DIR names the source tree";
    std::filesystem::path const folder = std::filesystem::path(source) / "fuzz/corpus/templates";
    std::size_t seeds = 0;
    for (auto const& entry : std::filesystem::directory_iterator(folder)) {
        std::string const seed = readFile(entry.path());
        if (seed.empty()) continue;
        ++seeds;
        // The first byte picks the fuzz target's table; the rest is the file.
        std::string const file = seed.substr(1);
        for (Table const& table : tables)
            EXPECT_TRUE(table.check(file)) << entry.path().filename() << " as " << table.key;
    }
    EXPECT_GT(seeds, 0u);
}

} // namespace templates_test
