// The player info at entry: each of its 79 fields engaged exactly when the
// event carried the key (also as 0, false or empty), the conversions and map
// keys of its fields, its nested tasks, and the rule by which its restoring
// pairs give HP and agility at a time.
#include "support/AmfValues.h"

#include "messages/EventFactory.h"
#include "messages/records/UserInfoRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;

namespace {

// Builds player info events from hand-made messages and reads them back through numbered
// accessors, where get<N>() yields an optional that is engaged when the key came with a value.
// Most tests send a few keys, then compare either the list of engaged numbers or single converted
// values. The last tests leave the event and feed pairs of times to the restoring functions of
// Morvik, first alone and finally with times and a maximum taken from an event. Field numbers are
// written as literals, so a reordered field list breaks them.
constexpr int kFieldCount = 79;
// Ties the count to the real field list at compile time. Without it, a field added to UserInfo
// would simply be left out of engaged() and allNumbers(), and the tests would go on passing.
static_assert(std::size(UserInfo::kFields) == kFieldCount);

// Goes through the event factory instead of constructing the record directly, so the "evt" name
// and its mapping to this class are exercised as well. The check is EXPECT_NE because the ASSERT
// macros return nothing and cannot be used in a function that returns a value.
std::shared_ptr<UserInfo> userInfo(Amf message) {
    message["evt"] = "userInfo";
    auto event = std::dynamic_pointer_cast<UserInfo>(EventFactory::construct(message));
    EXPECT_NE(event, nullptr);
    return event;
}

// Which of the 79 optional reads are engaged, by number.
std::vector<int> engaged(UserInfo const& info) {
    std::vector<int> numbers;
    // get<N>() needs its number at compile time, so a plain loop cannot do this. The lambda
    // unpacks 0 to 78 into a comma fold, which runs from left to right; the result is therefore
    // ascending and can be compared directly with a sorted list.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        ((info.get<N>().has_value() ? numbers.push_back(N) : void()), ...);
    }
    (std::make_integer_sequence<int, kFieldCount>{});
    return numbers;
}

std::vector<int> allNumbers() {
    std::vector<int> numbers;
    for (int n = 0; n < kFieldCount; ++n) numbers.push_back(n);
    return numbers;
}

TEST(UserInfoTest, AnEventWithoutKeysHasEveryFieldDisengaged) {
    auto info = userInfo(object({}));
    // The factory must give the right type number even when the message holds nothing but its
    // name.
    EXPECT_EQ(info->getType(), 9);
    EXPECT_EQ(engaged(*info), std::vector<int>{});
    EXPECT_TRUE(info->empty());
}

TEST(UserInfoTest, EveryKeySentEngagesItsFieldEvenWithAZeroOrEmptyValue) {
    // Each value goes under all 79 keys at once, so most fields get a type that is not their own.
    // A failed conversion must still leave the field engaged, with a default inside.
    for (Amf const& value : {Amf(0), Amf(false), Amf(""), object({}), dense({})}) {
        Amf message = object({});
        for (auto const& field : UserInfo::kFields) message[field.key] = value;
        EXPECT_EQ(engaged(*userInfo(message)), allNumbers()) << value.dump();
    }
}

TEST(UserInfoTest, NullOrUndefinedLeavesAFieldDisengaged) {
    Amf message = object({{"level", null()}, {"nick", Amf()}, {"userState", null()}});
    EXPECT_EQ(engaged(*userInfo(message)), std::vector<int>{});
}

TEST(UserInfoTest, ZeroAndFalseAreValuesLikeAnyOther) {
    auto info =
        userInfo(object({{"level", Amf(0)}, {"userState", Amf(false)}, {"ghost", Amf(true)}}));
    ASSERT_TRUE(info->get<21>().has_value());
    EXPECT_EQ(*info->get<21>(), 0);
    ASSERT_TRUE(info->get<61>().has_value());
    EXPECT_FALSE(*info->get<61>());
    // Sent as false, userState is engaged like ghost, which was sent as true: presence and value
    // are separate questions.
    EXPECT_EQ(engaged(*info), (std::vector<int>{11, 21, 61}));
}

TEST(UserInfoTest, ScalarsAreConvertedFromWhatTheServerSent) {
    auto info = userInfo(object({{"instAgilT0", Amf(12.75)},
                                 {"instAgilT1", Amf("40")},
                                 {"agilT0", Amf(12.75)},
                                 {"exp", Amf("lots")},
                                 {"nick", Amf(5)},
                                 {"areaId", dense({Amf(3)})}}));
    // The same 12.75 is cut to 12 in the whole-number field instAgilT0 and kept in agilT0. Text
    // that reads as a number is converted, while "lots" and an array give 0.
    EXPECT_EQ(*info->get<16>(), 12);
    EXPECT_EQ(*info->get<17>(), 40);
    EXPECT_EQ(*info->get<1>(), 12.75);
    EXPECT_EQ(*info->get<9>(), 0);
    EXPECT_EQ(*info->get<24>(), "5");
    EXPECT_EQ(*info->get<3>(), 0);
}

TEST(UserInfoTest, ItemsFromAnArrayAreKeyedByPositionText) {
    auto info = userInfo(object({{"items", dense({object({{"id", Amf("a")}, {"itemTplId", Amf(4)}}),
                                                  object({{"id", Amf("b")}})})}}));
    ASSERT_TRUE(info->get<19>().has_value());
    auto const& items = *info->get<19>();
    ASSERT_EQ(items.size(), 2u);
    // The key is the position as text, not the id inside the item: "a" is found under "0".
    EXPECT_EQ(items.at("0").getId(), "a");
    EXPECT_EQ(items.at("0").getItemTplId(), 4);
    EXPECT_EQ(items.at("1").getId(), "b");
}

TEST(UserInfoTest, TasksHoldTheirThreeMaps) {
    auto info = userInfo(
        object({{"tasks", object({{"active", object({{"12", object({{"taskId", Amf(12)}})},
                                                     {"x", object({{"taskId", Amf(1)}})}})}})}}));
    ASSERT_TRUE(info->get<32>().has_value());
    UserInfo::Tasks const& tasks = *info->get<32>();
    // The entry "x" is dropped because its key is no number, although its taskId is valid. The two
    // maps that were not sent come out empty.
    ASSERT_EQ(tasks.get<0>().size(), 1u);
    EXPECT_EQ(tasks.get<0>().at(12).get<0>(), 12);
    EXPECT_TRUE(tasks.get<1>().empty());
    EXPECT_TRUE(tasks.get<2>().empty());
}

TEST(UserInfoTest, TasksThatAreNoObjectGiveThreeEmptyMaps) {
    for (Amf const& value : {Amf(5), Amf("tasks"), Amf(true)}) {
        auto info = userInfo(object({{"tasks", value}}));
        // Unlike null, a value of the wrong type counts as sent: the field is engaged and its maps
        // are empty.
        ASSERT_TRUE(info->get<32>().has_value()) << value.dump();
        EXPECT_TRUE(info->get<32>()->get<0>().empty());
        EXPECT_TRUE(info->get<32>()->get<1>().empty());
        EXPECT_TRUE(info->get<32>()->get<2>().empty());
    }
}

TEST(UserInfoTest, NestedRecordsAndRawLooksAreKept) {
    Amf const outward = object({{"hairColor", Amf(3)}, {"looks", dense({Amf(9)})}});
    auto info = userInfo(object({{"outward", outward},
                                 {"access", object({{"superGuard", Amf(1)}})},
                                 {"moneyBonus", object({{"bonus", Amf(10)}})},
                                 {"achievements", object({{"7", Amf(2.5)}, {"y", Amf(1)}})},
                                 {"unknownKey", Amf(1)}}));
    EXPECT_EQ(info->get<57>()->dump(), outward.dump());
    EXPECT_TRUE(info->get<0>()->get<3>());
    EXPECT_FALSE(info->get<0>()->get<2>());
    // An optional inside a nested record follows the same rule: only the bonus was sent, so this
    // one stays disengaged.
    EXPECT_FALSE(info->get<58>()->get<2>().has_value());
    EXPECT_EQ(*info->get<78>(), (AmfLongMap<double>{{7, 2.5}}));
    // Five keys went in, but unknownKey matches no field and is not counted.
    EXPECT_EQ(info->size(), 4u);
}

// ---- restoring pairs ----

TEST(UserInfoTest, RestoringValueIsZeroUpToT0FullAfterT1AndLinearBetween) {
    struct Case {
        double now;
        double expected;
    };
    // Between the two times the value grows with the share of the span that has passed: at 125 it
    // is 25/100 of 500, which is 125. Both ends belong to the flat parts.
    Case const cases[] = {{50, 0}, {100, 0}, {125, 125}, {150, 250}, {200, 500}, {250, 500}};
    for (Case const& c : cases)
        EXPECT_DOUBLE_EQ(Morvik::restoringValue(100, 200, 500, c.now), c.expected) << c.now;
    // Half of 99 is 49.5, and the whole-number form cuts it instead of rounding. A full 500.9
    // gives 500 in the same way.
    EXPECT_EQ(Morvik::restoringIntValue(100, 200, 99, 150), 49);
    EXPECT_EQ(Morvik::restoringIntValue(100, 200, 500.9, 250), 500);
}

TEST(UserInfoTest, RestoringValueOfBrokenPairsNeverDividesByZero) {
    double const nan = std::numeric_limits<double>::quiet_NaN();
    double const inf = std::numeric_limits<double>::infinity();
    struct Case {
        double t0, t1, maximum, now;
        int expected;
    };
    // The expected results show which test comes first. A time not after t0 gives 0 even if it is
    // past t1, as in the reversed pair at 150, and a NaN t1 gives the maximum. Converting a double
    // outside the range of int is undefined in C++, so huge maxima must be limited to the ends of
    // the range, and a NaN maximum must become 0.
    Case const cases[] = {
        {100, 100, 80, 100, 0},  // an empty span: nothing up to it,
        {100, 100, 80, 101, 80}, // the maximum after it
        {200, 100, 80, 150, 0},  // reversed: not after t0 yet
        {200, 100, 80, 201, 80},
        {nan, 200, 80, 150, 0},
        {100, nan, 80, 150, 80},
        {100, 200, 80, nan, 0},
        {-inf, 200, 80, 150, 0},
        {100, inf, 80, 150, 0},
        {100, 200, nan, 250, 0},
        {100, 200, 1e300, 250, std::numeric_limits<int>::max()},
        {100, 200, -1e300, 250, std::numeric_limits<int>::min()},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(Morvik::restoringIntValue(c.t0, c.t1, c.maximum, c.now), c.expected)
            << c.t0 << " " << c.t1 << " " << c.maximum << " " << c.now;
        double const value = Morvik::restoringValue(c.t0, c.t1, c.maximum, c.now);
        // With a NaN maximum the floating-point form may pass the NaN on; the whole-number form
        // alone has to turn it into 0.
        if (!std::isnan(c.maximum)) {
            EXPECT_FALSE(std::isnan(value));
        }
    }
}

TEST(UserInfoTest, HpOfTheEventFollowsItsPairAndMaximum) {
    auto info = userInfo(object(
        {{"hpT0", Amf(1000)}, {"hpT1", Amf(1100.0)}, {"skills", object({{"maxHp", Amf(300)}})}}));
    double const maxHp = info->get<29>()->at("maxHp");
    // 50.5 of 100 have passed, so 300 * 0.505 = 151.5, cut to 151.
    EXPECT_EQ(Morvik::restoringIntValue(*info->get<13>(), *info->get<14>(), maxHp, 1050.5), 151);
}

} // namespace
