// AmfLongMap and AmfMap built from AMF values: dense parts by index, keyed
// parts by key (integer keys only for AmfLongMap), anything else empty.
#include "messages/MessageValues.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"

#include <gtest/gtest.h>

#include <vector>

using core::Amf;
using messages_test::dense;
using messages_test::null;
using messages_test::object;

namespace {

template <class Map> std::vector<typename Map::key_type> keys(Map const& map) {
    std::vector<typename Map::key_type> result;
    for (auto const& entry : map) result.push_back(entry.first);
    return result;
}

TEST(AmfMapsTest, LongMapFromDensePartIgnoresKeys) {
    Amf value = dense({Amf(4), Amf(5), Amf(6)});
    value["9"] = 9;
    AmfLongMap<int> map(value);
    EXPECT_EQ(map, (AmfLongMap<int>{{0, 4}, {1, 5}, {2, 6}}));
}

TEST(AmfMapsTest, LongMapTakesOnlyIntegerKeys) {
    struct Case {
        char const* key;
        bool taken;
        int id;
    };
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
    };
    for (Case const& c : cases) {
        AmfLongMap<int> map(object({{c.key, Amf(1)}}));
        ASSERT_EQ(map.size(), c.taken ? 1u : 0u) << c.key;
        if (c.taken) {
            EXPECT_EQ(map.begin()->first, c.id) << c.key;
        }
    }
}

TEST(AmfMapsTest, LongMapLaterKeyInByteOrderWins) {
    AmfLongMap<int> map(object({{"01", Amf(1)}, {"1", Amf(2)}, {"x", Amf(3)}, {"-2", Amf(4)}}));
    EXPECT_EQ(map, (AmfLongMap<int>{{-2, 4}, {1, 2}}));
}

TEST(AmfMapsTest, NonCollectionsGiveEmptyMaps) {
    for (Amf const& value : {Amf(), null(), Amf(3), Amf("abc"), Amf(Amf::TypeArray)}) {
        EXPECT_TRUE(AmfLongMap<int>(value).empty()) << value.dump();
        EXPECT_TRUE(AmfMap<int>(value).empty()) << value.dump();
    }
}

TEST(AmfMapsTest, TextMapKeysDenseIndexesAsDecimalText) {
    std::vector<Amf> twelve(12, Amf(1));
    AmfMap<int> map((Amf(twelve)));
    EXPECT_EQ(keys(map), (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6",
                                                   "7", "8", "9"}));
    AmfMap<double> named(object({{"b", Amf(2.5)}, {"a", Amf("1")}}));
    EXPECT_EQ(named, (AmfMap<double>{{"a", 1.0}, {"b", 2.5}}));
}

TEST(AmfMapsTest, NestedMapsBuildEachLevelByTheSameRule) {
    AmfLongMap<AmfLongMap<int>> rolls(dense({dense({Amf(1), Amf(6)}), object({{"3", Amf(3)}})}));
    EXPECT_EQ(rolls[0], (AmfLongMap<int>{{0, 1}, {1, 6}}));
    EXPECT_EQ(rolls[1], (AmfLongMap<int>{{3, 3}}));
    AmfLongMap<Amf> raw(object({{"4", object({{"k", Amf(1)}})}}));
    EXPECT_EQ(int(raw[4]["k"]), 1);
}

} // namespace
