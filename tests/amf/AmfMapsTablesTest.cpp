// The two table types built from one AMF value: integer keys by the decimal
// rule, the dense part before the keyed part, text keys as they stand, and
// anything that is no array or object giving an empty table.
#include "templates/TemplateValues.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "templates/ItemClassRecords.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using core::Amf;
using templates_test::dense;
using templates_test::null;
using templates_test::object;

namespace {

struct LongCase {
    char const* name;
    Amf value;
    std::map<int, std::string> expected; // id → the record's "title"
};

// A one-key object, so the title found in a finished table tells which source element its record
// was built from.
Amf titled(char const* title) {
    return object({{"title", title}});
}

TEST(AmfLongMapTest, KeysFollowTheIntegerRule) {
    // This value has both parts: index 0 holds "a" and the key "7" holds "b". Id 7 would turn up
    // in the table if the keyed part were read as well.
    Amf denseWithKey = dense({titled("a")});
    denseWithKey["7"] = titled("b");
    // The lowest int is written as -2147483647 - 1 because 2147483648 on its own does not fit an
    // int.
    LongCase const cases[] = {
        {"integer keys only",
         object({{"5", titled("five")}, {"x", titled("x")}, {"-2", titled("m")}}),
         {{-2, "m"}, {5, "five"}}},
        {"01 and 1 name one id, the later text wins",
         object({{"01", titled("A")}, {"1", titled("B")}}),
         {{1, "B"}}},
        {"07 then 7",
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
        {"no digits or more than digits",
         object({{"", titled("e")},
                 {"-", titled("s")},
                 {" 1", titled("b")},
                 {"1.0", titled("d")},
                 {"0x1", titled("h")}}),
         {}},
        {"top-level null", null(), {}},
        {"top-level number", Amf(42), {}},
        {"top-level text", Amf("s"), {}},
        {"undefined", Amf(), {}},
        {"empty array", Amf(Amf::TypeArray), {}},
    };
    for (LongCase const& c : cases) {
        AmfLongMap<MoneyType> table(c.value);
        std::map<int, std::string> got;
        // Copying the titles into a plain map lets one comparison cover both the ids and which
        // record each of them got.
        for (auto const& [id, record] : table) got[id] = record.get<1>();
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(AmfLongMapTest, ARecordThatIsNoObjectIsEmpty) {
    AmfLongMap<MoneyType> table(dense({Amf(3), null(), Amf("text")}));
    // A wrong size must end the test here, because the loop below would pass on an empty table
    // without checking anything.
    ASSERT_EQ(table.size(), 3u);
    for (auto const& [id, record] : table) EXPECT_TRUE(record.empty()) << id;
}

TEST(AmfMapTest, DenseIndexesBecomeDecimalTextsInByteOrder) {
    // Twelve elements are enough to tell the two orders apart: as texts "10" and "11" come before
    // "2", as numbers they come last.
    std::vector<Amf> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(object({{"id", i}}));
    // Without the inner parentheses this line would declare a function named table with a
    // parameter named twelve.
    AmfMap<ItemGroup> table((Amf(twelve)));
    std::vector<std::string> keys;
    for (auto const& [key, record] : table) {
        keys.push_back(key);
        // Each id equals its index, so a record filed under another element's key would show here.
        EXPECT_EQ(std::to_string(record.get<0>()), key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7",
                                              "8", "9"}));
}

TEST(AmfMapTest, KeysAreTakenAsTheyStandAndNonTablesAreEmpty) {
    // "07" maps to a number where a nested table is expected: the entry stays, so the size is 3,
    // but its table is empty.
    AmfMap<AmfMap<int>> consts(object({{"moneyType", object({{"real", 2}, {"game", 1}})},
                                       {"", object({{" x", 3}})},
                                       {"07", Amf(5)}}));
    ASSERT_EQ(consts.size(), 3u);
    EXPECT_EQ(consts.at("moneyType"), (AmfMap<int>{{"game", 1}, {"real", 2}}));
    EXPECT_EQ(consts.at("").at(" x"), 3);
    EXPECT_TRUE(consts.at("07").empty());
    for (Amf const& value : {null(), Amf(42), Amf("s"), Amf()})
        EXPECT_TRUE(AmfMap<ItemGroup>(value).empty()) << value.dump();
}

} // namespace
