// Template files parsed straight from their bytes against decoding them whole
// and building the table from the value: every fuzz seed of the template
// parse step through every table of the key table, and the shapes the
// record-by-record decode leaves to the whole decode (references, keys out of
// order or twice, dense tables, broken or trailing bytes).
#include "TemplateValues.h"

#include "amf/Strap.h"
#include "support/AmfValues.h"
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

using core::Amf;
using testing_support::dense;
using testing_support::object;

namespace {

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
    else if constexpr (std::is_same_v<T, Amf>)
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
        Amf value;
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
#define TEST_TABLE_(order, key, state, kind, Type, Table, Lookup, Setter)                          \
    MORVIK_TPL_IF_##state({key, &bothWaysAlike<Type>}, )
Table const kTables[] = {MORVIK_TEMPLATE_KEYS(TEST_TABLE_)};
#undef TEST_TABLE_

std::string readFile(std::filesystem::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string encoded(Amf const& value) {
    return testing_support::encoded(value);
}

TEST(TemplateDecodeTest, EveryTemplateSeedParsesAlikeBothWaysAsEveryTable) {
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
        for (Table const& table : kTables)
            EXPECT_TRUE(table.check(file)) << entry.path().filename() << " as " << table.key;
    }
    EXPECT_GT(seeds, 0u);
}

// An id-keyed table of plain records in the bytes given, encoded by hand
// where the client's encoder would not write them so.
std::string u29(int value) {
    char bytes[4];
    int const n = Amf::encodeU29(value, bytes);
    return std::string(bytes, static_cast<std::size_t>(n));
}
std::string text(std::string const& value) {
    return u29(static_cast<int>(value.size()) << 1 | 1) + value;
}
std::string integer(int value) {
    return "\x04" + u29(value & 0x1FFFFFFF);
}
// An anonymous object of the members given (key bytes, then value bytes).
std::string objectOf(std::vector<std::pair<std::string, std::string>> const& members) {
    std::string out = "\x0A\x0B\x01";
    for (auto const& [key, value] : members) out += key + value;
    return out + "\x01";
}

TEST(TemplateDecodeTest, ShapesLeftToTheWholeDecodeGiveTheSameTable) {
    Amf const level = object({{"id", 7}, {"exp", 100}, {"title", "A rather long level title"}});
    std::string const plain = encoded(object({{"7", level}, {"8", object({{"id", 8}})}}));
    struct Case {
        char const* what;
        std::string bytes;
        bool direct; // decoded record by record
        bool parsed;
    } const cases[] = {
        {"plain records", plain, true, true},
        {"a string met again by reference", encoded(object({{"1", level}, {"2", level}})), true,
         true},
        {"ids written twice (\"07\" and \"7\"): the later wins",
         objectOf({{text("07"), objectOf({{text("id"), integer(1)}})},
                   {text("7"), objectOf({{text("id"), integer(2)}})}}),
         true, true},
        {"keys that are no id are skipped",
         objectOf({{text("1"), objectOf({{text("id"), integer(1)}})},
                   {text("x"), objectOf({{text("nested"), objectOf({})}})}}),
         true, true},
        {"a record that is no object", encoded(object({{"1", 5}, {"2", level}})), true, true},
        {"null and undefined fields", encoded(object({{"1", object({{"id", 3}, {"exp", Amf()}})}})),
         true, true},
        {"fields out of order",
         objectOf({{text("1"),
                    objectOf({{text("title"), "\x06" + text("t")}, {text("id"), integer(1)}})}}),
         false, true},
        {"a field twice",
         objectOf({{text("1"), objectOf({{text("id"), integer(1)}, {u29(1 << 1), integer(2)}})}}),
         false, true},
        {"a record referring to the one before",
         objectOf({{text("1"), objectOf({{text("id"), integer(1)}})}, {text("2"), "\x0A\x02"}}),
         false, true},
        {"a table of dense records", encoded(dense({level, level})), false, true},
        {"a table that is no object", encoded(Amf(5)), false, true},
        {"cut short", plain.substr(0, plain.size() / 2), false, false},
        {"a string reference past the table", objectOf({{text("1"), "\x06\x20"}}), false, false},
    };
    using Levels = AmfLongMap<Level>;
    for (Case const& c : cases) {
        auto const direct =
            Morvik::Templates::isReadRecordByRecord<Levels>(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(direct, c.direct) << c.what;
        EXPECT_EQ(fromBytes<Levels>(c.bytes, false).table != nullptr, c.parsed) << c.what;
        EXPECT_TRUE(bothWaysAlike<Levels>(c.bytes)) << c.what;
    }
    auto const twice = fromBytes<Levels>(cases[2].bytes, false).table;
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->at(7).get<"id">(), 2);
    // A file with bytes after its value is whole only when asked not to be.
    std::string const trailing = plain + '\x01';
    EXPECT_TRUE(fromBytes<Levels>(trailing, false).table);
    EXPECT_FALSE(fromBytes<Levels>(trailing, true).table);
}

// A map of plain values in a record (an item template's skills) is built as
// its level is read; the shapes it cannot take leave the file to the whole
// decode, which builds the same table.
TEST(TemplateDecodeTest, MapFieldsOfRecordsGiveTheSameTableInEveryShape) {
    auto file = [](Amf const& skills) {
        return encoded(object({{"1", object({{"id", 1}, {"skills", skills}})}}));
    };
    std::string const record1 = objectOf(
        {{text("id"), integer(1)}, {text("skills"), objectOf({{text("str"), integer(3)}})}});
    struct Case {
        char const* what;
        std::string bytes;
        bool direct; // decoded record by record
    } const cases[] = {
        {"plain members of every kind",
         file(object(
             {{"agi", 0.5}, {"hp", 10}, {"luck", true}, {"str", "2"}, {"zz", Amf::TypeNull}})),
         true},
        {"no members", file(object({})), true},
        {"a dense list", file(dense({Amf(1), Amf(2)})), true},
        {"a text", file(Amf("str")), true},
        {"a member that is no plain value", file(object({{"str", object({{"a", 1}})}})), false},
        {"members out of order",
         objectOf(
             {{text("1"), objectOf({{text("id"), integer(1)},
                                    {text("skills"), objectOf({{text("str"), integer(1)},
                                                               {text("agi"), integer(2)}})}})}}),
         false},
        {"a later record's map refers to the first's",
         objectOf(
             {{text("1"), record1},
              {text("2"), objectOf({{text("id"), integer(2)}, {text("skills"), "\x0A\x04"}})}}),
         false},
    };
    using Items = AmfLongMap<ItemTpl>;
    for (Case const& c : cases) {
        auto const direct =
            Morvik::Templates::isReadRecordByRecord<Items>(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(direct, c.direct) << c.what;
        EXPECT_TRUE(fromBytes<Items>(c.bytes, true).table) << c.what;
        EXPECT_TRUE(bothWaysAlike<Items>(c.bytes)) << c.what;
    }
    auto const kinds = fromBytes<Items>(cases[0].bytes, true).table;
    ASSERT_TRUE(kinds);
    ItemTpl const& item = kinds->at(1);
    EXPECT_EQ(item.get<"skills">().size(), 5u);
    EXPECT_DOUBLE_EQ(item.getSkill("agi"), 0.5);
    EXPECT_DOUBLE_EQ(item.getSkill("hp"), 10.0);
    auto const shared = fromBytes<Items>(cases[6].bytes, true).table;
    ASSERT_TRUE(shared);
    EXPECT_DOUBLE_EQ(shared->at(2).getSkill("str"), 3.0);
}

TEST(TemplateDecodeTest, ItemTemplatesKeepTheirSpellAnimationFromTheBytes) {
    Amf const item = object({{"id", 4},
                             {"spellAnim", "cast/spellView1#hit:350/spellView2"},
                             {"spellView1Desktop", "fx/a.swf"},
                             {"spellView2Desktop", "fx/b.swf"},
                             {"skills", object({{"str", 2}, {"agi", 0.5}})},
                             {"spellRestrict", object({{"func", "cond.ctrue"}})}});
    std::string const bytes = encoded(object({{"4", item}}));
    using Items = AmfLongMap<ItemTpl>;
    ASSERT_TRUE(Morvik::Templates::isReadRecordByRecord<Items>(bytes.data(), bytes.size()));
    auto const direct = fromBytes<Items>(bytes, true).table;
    auto const built = decodeThenBuild<Items>(bytes, true).table;
    ASSERT_TRUE(direct && built);
    EXPECT_TRUE(same(*direct, *built));
    ItemTpl const& tpl = direct->at(4);
    EXPECT_EQ(tpl.getActorSpellAnim(), built->at(4).getActorSpellAnim());
    EXPECT_EQ(tpl.getTargetSpellView(), built->at(4).getTargetSpellView());
    EXPECT_FLOAT_EQ(tpl.getTargetSpellLabelDelay(), 0.35f);
    EXPECT_DOUBLE_EQ(tpl.getSkill("agi"), 0.5);
}

} // namespace
