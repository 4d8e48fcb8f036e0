// AmfLongMap and AmfMap built from AMF values, of plain values and of
// records: integer keys by the decimal rule (the later text in byte order
// wins for one id), the dense part by index and before the keyed part, text
// keys as they stand, dense indexes as decimal text in byte order, an element
// that is no object giving an empty record, each level of nested maps by the
// same rule, and anything that is no array or object giving an empty table.
#include "support/AmfValues.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/RecordShell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// A row of a data table.
#define AMF_MAPS_TEST_ROW_FIELDS(F)                                                                \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)

// Row takes its fields from the list above, where each line gives a number, a wire key and a type;
// the tests below read it by key.
MORVIK_FIELD_RECORD(Row, AMF_MAPS_TEST_ROW_FIELDS)

template <class Map> std::vector<typename Map::key_type> keys(Map const& map) {
    // The keys are collected in iteration order, so comparing the result with a vector checks the
    // order as well as the keys themselves.
    std::vector<typename Map::key_type> result;
    for (auto const& entry : map) result.push_back(entry.first);
    return result;
}

Amf titled(char const* title) {
    return object({{"title", title}});
}

TEST(AmfMapsTest, LongMapTakesOnlyIntegerKeys) {
    // The id has a meaning only where taken is true; the refused keys carry 0 as a filler.
    struct Case {
        char const* key;
        bool taken;
        int id;
    };
    // The whole key has to be a decimal integer within the int range. A sign and leading zeros are
    // accepted, so "+7" and "007" both give 7, while "1a" is refused, although an Amf text such as
    // "12abc" converts to the int 12.
    Case const cases[] = {
        {"5", true, 5},
        {"-2", true, -2},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"x", false, 0},
        {"1a", false, 0},
        {" 1", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"0x1", false, 0},
    };
    for (Case const& c : cases) {
        // Each key gets a map of its own, since "+7" and "007" name the same id and would hide one
        // another in a shared one.
        AmfLongMap<int> map(object({{c.key, Amf(1)}}));
        // A wrong size ends the test here, before begin() is dereferenced on a map that may be
        // empty.
        ASSERT_EQ(map.size(), c.taken ? 1u : 0u) << c.key;
        if (c.taken) {
            EXPECT_EQ(map.begin()->first, c.id) << c.key;
        }
    }
}

TEST(AmfMapsTest, LongMapOfRecordsByKeyAndByIndex) {
    struct Case {
        char const* name;
        Amf value;
        std::map<int, std::string> expected; // id → the record's "title"
    };
    // The key "7" would be a valid id, so its absence from the expected result shows that a filled
    // dense part shuts out the keyed part.
    Amf denseWithKey = dense({titled("a")});
    denseWithKey["7"] = titled("b");
    // For one id the entry read last stays. In byte order '+' (0x2B) comes before '0' (0x30) and
    // '7' (0x37), so "+7", "07" and "7" write C, A and B in turn, and B remains.
    Case const cases[] = {
        {"integer keys only",
         object({{"5", titled("five")}, {"x", titled("x")}, {"-2", titled("m")}}),
         {{-2, "m"}, {5, "five"}}},
        {"01 and 1 name one id, the later text wins",
         object({{"01", titled("A")}, {"1", titled("B")}}),
         {{1, "B"}}},
        {"+7, 07 and 7: 7 is last in byte order",
         object({{"07", titled("A")}, {"7", titled("B")}, {"+7", titled("C")}}),
         {{7, "B"}}},
        {"dense part by index",
         dense({titled("a"), titled("b"), titled("c")}),
         {{0, "a"}, {1, "b"}, {2, "c"}}},
        {"dense part hides the keyed part", denseWithKey, {{0, "a"}}},
        {"past the int range",
         object({{"2147483648", titled("big")},
                 {"2147483647", titled("max")},
                 {"-2147483648", titled("min")},
                 {"-2147483649", titled("low")}}),
         {{-2147483647 - 1, "min"}, {2147483647, "max"}}},
    };
    for (Case const& c : cases) {
        AmfLongMap<Row> table(c.value);
        std::map<int, std::string> got;
        for (auto const& [id, record] : table) got[id] = record.get<"title">();
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(AmfMapsTest, LongMapOfValuesFromDenseAndKeyedParts) {
    Amf value = dense({Amf(4), Amf(5), Amf(6)});
    value["9"] = 9;
    EXPECT_EQ(AmfLongMap<int>(value), (AmfLongMap<int>{{0, 4}, {1, 5}, {2, 6}}));
    // "01" sorts before "1", so id 1 first gets 1 and then 2; "x" is no integer and is left out.
    AmfLongMap<int> map(object({{"01", Amf(1)}, {"1", Amf(2)}, {"x", Amf(3)}, {"-2", Amf(4)}}));
    EXPECT_EQ(map, (AmfLongMap<int>{{-2, 4}, {1, 2}}));
}

TEST(AmfMapsTest, ARecordThatIsNoObjectIsEmpty) {
    AmfLongMap<Row> table(dense({Amf(3), null(), Amf("text")}));
    ASSERT_EQ(table.size(), 3u);
    for (auto const& [id, record] : table) EXPECT_TRUE(record.empty()) << id;
}

TEST(AmfMapsTest, NonCollectionsGiveEmptyMaps) {
    // The last value is an array with neither part filled, while the others are no collections at
    // all.
    for (Amf const& value : {Amf(), null(), Amf(3), Amf(42), Amf("abc"), Amf(Amf::TypeArray)}) {
        EXPECT_TRUE(AmfLongMap<int>(value).empty()) << value.dump();
        EXPECT_TRUE(AmfMap<int>(value).empty()) << value.dump();
        EXPECT_TRUE(AmfLongMap<Row>(value).empty()) << value.dump();
        EXPECT_TRUE(AmfMap<Row>(value).empty()) << value.dump();
    }
}

TEST(AmfMapsTest, TextMapKeysDenseIndexesAsDecimalTextInByteOrder) {
    std::vector<std::string> const byteOrder{"0", "1", "10", "11", "2", "3",
                                             "4", "5", "6",  "7",  "8", "9"};
    std::vector<Amf> twelve(12, Amf(1));
    EXPECT_EQ(keys(AmfMap<int>((Amf(twelve)))), byteOrder);

    std::vector<Amf> rows;
    // The id repeats the index, so the loop further down can tell whether each record stayed with
    // its own key.
    for (int i = 0; i < 12; ++i) rows.push_back(object({{"id", i}}));
    AmfMap<Row> table((Amf(rows)));
    EXPECT_EQ(keys(table), byteOrder);
    for (auto const& [key, record] : table) EXPECT_EQ(std::to_string(record.get<"id">()), key);

    // The text "1" is converted to the mapped type and arrives as 1.0.
    AmfMap<double> named(object({{"b", Amf(2.5)}, {"a", Amf("1")}}));
    EXPECT_EQ(named, (AmfMap<double>{{"a", 1.0}, {"b", 2.5}}));
}

TEST(AmfMapsTest, TextMapKeysAreTakenAsTheyStand) {
    // "07" stays a text key here, whereas AmfLongMap would turn it into id 7.
    AmfMap<AmfMap<int>> consts(object({{"moneyType", object({{"real", 2}, {"game", 1}})},
                                       {"", object({{" x", 3}})},
                                       {"07", Amf(5)}}));
    ASSERT_EQ(consts.size(), 3u);
    EXPECT_EQ(consts.at("moneyType"), (AmfMap<int>{{"game", 1}, {"real", 2}}));
    EXPECT_EQ(consts.at("").at(" x"), 3);
    EXPECT_TRUE(consts.at("07").empty());
}

TEST(AmfMapsTest, NestedMapsBuildEachLevelByTheSameRule) {
    // The outer indexes 0 and 1 become the ids. Inside, the dense pair 1, 6 goes by index to ids 0
    // and 1, and the object goes by its key to id 3.
    AmfLongMap<AmfLongMap<int>> rolls(dense({dense({Amf(1), Amf(6)}), object({{"3", Amf(3)}})}));
    EXPECT_EQ(rolls[0], (AmfLongMap<int>{{0, 1}, {1, 6}}));
    EXPECT_EQ(rolls[1], (AmfLongMap<int>{{3, 3}}));
    // With Amf as the mapped type an element stays a value, so its own keys can still be read
    // afterwards.
    AmfLongMap<Amf> raw(object({{"4", object({{"k", Amf(1)}})}}));
    EXPECT_EQ(int(raw[4]["k"]), 1);
}

} // namespace
