// Field maps: presence, the conversions on insert, first insert wins, typed
// reads with defaults, failures on a type mismatch, reads by wire key, and
// that building a record never changes the message it reads.
#include "support/AmfValues.h"

#include "amf/FieldRecord.h"
#include "amf/RecordShell.h"
#include "messages/records/ItemInfoRecords.h"

#include <gtest/gtest.h>

using core::Amf;
using testing_support::dense;
using testing_support::null;
using testing_support::object;
namespace D = Morvik::MakeAmf::Detail;

namespace {

// The list covers the kinds of field the tests need: plain values, an optional and a nested
// record. Each row gives the number, the wire key and the type.
#define TEST_SAMPLE_FIELDS(F)                                                                      \
    F(0, "n", int)                                                                                 \
    F(1, "text", std::string)                                                                      \
    F(2, "opt", boost::optional<int>)                                                              \
    F(3, "real", double)                                                                           \
    F(4, "target", ItemTarget)

MORVIK_FIELD_RECORD(Sample, TEST_SAMPLE_FIELDS)

// Two rows sharing the key "id" (a list composed of two row groups could end
// up so); "title" is still unique.
#define TEST_SHARED_KEY_FIELDS(F)                                                                  \
    F(0, "id", int)                                                                                \
    F(1, "title", std::string)                                                                     \
    F(2, "id", std::string)

MORVIK_FIELD_RECORD(SharedKey, TEST_SHARED_KEY_FIELDS)

template <class R, D::FieldKey K> constexpr bool readableByKey = requires(R const& record) {
    // Inside a requires expression an invalid read gives false and no compile error, which lets
    // the tests assert that a key is refused.
    record.template get<K>();
};
template <class R, int N> constexpr bool readableByNumber = requires(R const& record) {
    record.template get<N>();
};

TEST(FieldMapTest, NullOrMissingKeyLeavesFieldAbsent) {
    // Nulls, missing keys and a message that is no object at all have to end alike, with no field
    // stored.
    for (Amf const& message : {object({{"n", null()}, {"opt", null()}}), object({}), Amf(5)}) {
        Sample sample(message);
        EXPECT_TRUE(sample.empty()) << message.dump();
        // Reading an absent field gives the default of its type and needs no check beforehand.
        EXPECT_EQ(sample.get<0>(), 0);
        EXPECT_FALSE(sample.get<2>().has_value());
        EXPECT_EQ(sample.get<4>().size(), 0u);
    }
}

TEST(FieldMapTest, ValuesAreConvertedToTheFieldType) {
    struct Case {
        Amf value;
        int asInt;
        std::string asText;
    };
    // One value feeds an int and a text field at once: 12.9 is cut to 12 for the first and printed
    // as 12.9000 for the second, while an array gives 0 and "".
    Case const cases[] = {
        {Amf("12"), 12, "12"},       {Amf(12.9), 12, "12.9000"}, {Amf(true), 1, "1"},
        {dense({Amf(3)}), 0, ""},    {Amf(5), 5, "5"},           {Amf(5.0), 5, "5.0000"},
        {Amf("12abc"), 12, "12abc"}, {Amf(-2.9), -2, "-2.9000"},
    };
    for (Case const& c : cases) {
        Sample sample(object({{"n", c.value}, {"text", c.value}}));
        EXPECT_EQ(sample.get<0>(), c.asInt) << c.value.dump();
        EXPECT_EQ(sample.get<1>(), c.asText) << c.value.dump();
    }
}

TEST(FieldMapTest, OptionalFieldIsEngagedWhenSentEvenAsZero) {
    // Being engaged depends on whether the key was sent and not on its value, so a 0 can be told
    // from a missing field.
    Sample sent(object({{"opt", Amf(0)}}));
    ASSERT_TRUE(sent.get<2>().has_value());
    EXPECT_EQ(*sent.get<2>(), 0);
}

TEST(FieldMapTest, FirstInsertUnderANumberWins) {
    D::FieldMap map;
    Amf message = object({{"a", Amf(1)}, {"b", Amf(2)}});
    D::maybeInsert<int>(map, message, 7, "a");
    // Number 7 is taken by the value from "a", so this insert has no effect and the 1 stays.
    D::maybeInsert<int>(map, message, 7, "b");
    EXPECT_EQ(D::getValue<int const>(map, 7), 1);
    // An optional field is stored as boost::optional<int>, so it also has to be read as that type
    // and not as int.
    D::maybeInsertOptional<int>(map, message, 8, "b");
    EXPECT_EQ(*D::getValue<boost::optional<int> const&>(map, 8), 2);
}

TEST(FieldMapTest, SetValueReplacesAndConverts) {
    Sample sample(object({{"real", Amf(1.5)}, {"opt", Amf(4)}}));
    // The value is converted before it is stored. Kept as an int, it would make the read as double
    // throw.
    sample.set<3>(3); // an int stored in a double field
    EXPECT_EQ(sample.get<3>(), 3.0);
    // The field then counts as present, which differs from an absent one although both read as
    // disengaged.
    sample.set<2>(boost::none); // present and disengaged: not the default
    EXPECT_EQ(sample.count(2), 1u);
    EXPECT_FALSE(sample.get<2>().has_value());
    sample.set<4>(object({{"nick", Amf("x")}})); // a record built from AMF
    EXPECT_EQ(sample.get<4>().get<0>(), "x");
}

TEST(FieldMapTest, ReadingWithAnotherTypeThrows) {
    Sample sample(object({{"real", Amf(1.5)}}));
    // The stored type has to match exactly: a double is not converted to int on reading, it
    // throws.
    EXPECT_THROW(D::getValue<int const>(sample, 3), boost::bad_any_cast);
    EXPECT_THROW(D::getValue<std::string const&>(sample, 3), boost::bad_any_cast);
    EXPECT_EQ(D::getValue<double const>(sample, 3), 1.5);
}

TEST(FieldMapTest, MutableAccessNeedsThePresentField) {
    Sample sample(object({{"target", object({{"level", Amf(2)}})}}));
    // The reference leads to the stored record itself, so the level changed from 2 to 9 is seen by
    // the next ordinary read.
    D::getMutableValue<ItemTarget&>(sample, 4).set<1>(9);
    EXPECT_EQ(sample.get<4>().get<1>(), 9);
    // The message had no "n", and mutable access does not fall back to a default as a plain read
    // does.
    EXPECT_THROW(D::getMutableValue<int&>(sample, 0), boost::bad_any_cast);
    // The failed access leaves an empty entry; every read of it fails now.
    EXPECT_THROW(sample.get<0>(), boost::bad_any_cast);
}

TEST(FieldMapTest, DefaultsAreSharedAndEmpty) {
    // The addresses are compared, because reads of absent fields return references and need one
    // lasting object per type behind them.
    EXPECT_EQ(&D::getDefaultValue<std::string const&>(), &D::getDefaultValue<std::string const&>());
    EXPECT_TRUE(D::getDefaultValue<AmfMap<int> const&>().empty());
    Sample empty;
    EXPECT_EQ(&empty.get<1>(), &D::getDefaultValue<std::string const&>());
}

TEST(FieldMapTest, BuildingARecordLeavesTheMessageAsItWas) {
    // Nested records read keys the message lacks, and the message holds
    // non-objects where records are expected.
    Amf message = object({{"evt", Amf("itemInfo")},
                          {"enchantsInfo", object({{"quality", Amf(3)}})},
                          {"target", Amf(7)},
                          {"place", dense({Amf("bag")})}});
    // Reading a missing key with [] would insert an undefined member, which the dump would then
    // show. Comparing the dumps catches a record that reads its message that way.
    std::string const before = message.dump();
    ItemInfo info(message);
    EXPECT_EQ(message.dump(), before);
    EXPECT_EQ(info.get<11>().get<2>(), 3);
}

TEST(FieldMapTest, AKeyReadsTheFieldItsRowNumbers) {
    // Same type and the same stored value as the read by number.
    static_assert(std::is_same_v<decltype(Sample().get<"text">()), std::string const&>);
    // Small values such as int are returned by value, texts and optionals by const reference.
    static_assert(std::is_same_v<decltype(Sample().get<"n">()), int>);
    static_assert(std::is_same_v<decltype(Sample().get<"opt">()), boost::optional<int> const&>);
    Sample sample(object({{"n", Amf(4)}, {"text", Amf("x")}, {"real", Amf(2.5)}}));
    EXPECT_EQ(sample.get<"n">(), 4);
    // Equal addresses show that both reads reach the same stored text and that neither makes a
    // copy.
    EXPECT_EQ(&sample.get<"text">(), &sample.get<1>());
    EXPECT_EQ(sample.get<"real">(), 2.5);
    EXPECT_FALSE(sample.get<"opt">().has_value());
    // The record is a temporary, but the absent field refers to the shared default, which outlives
    // it.
    EXPECT_EQ(&Sample().get<"target">(), &D::getDefaultValue<ItemTarget const&>());

    // The single "id" on the wire fills both rows that name it, as the int 7 and as the text "7".
    SharedKey shared(object({{"id", Amf(7)}, {"title", Amf("t")}}));
    EXPECT_EQ(shared.get<"title">(), "t");
    EXPECT_EQ(shared.get<0>(), 7);
    EXPECT_EQ(shared.get<2>(), "7");
}

TEST(FieldMapTest, AnUnknownOrSharedKeyDoesNotCompile) {
    static_assert(readableByKey<Sample, "target">);
    static_assert(!readableByKey<Sample, "nope">);
    static_assert(!readableByKey<Sample, "">);
    static_assert(!readableByKey<Sample, "tex">); // a prefix is not the key
    static_assert(!readableByKey<Sample, "texts">);
    // The key stands for two fields and is refused as ambiguous; the test above reads both of them
    // by number.
    static_assert(!readableByKey<SharedKey, "id">);
    static_assert(readableByKey<SharedKey, "title">);
    // The read by number still takes numbers, and only those.
    static_assert(readableByNumber<Sample, 4>);
    // Five fields are numbered 0 to 4, so 5 is the first number out of range.
    static_assert(!readableByNumber<Sample, 5>);
}

TEST(FieldMapTest, ListMatchesTheNumbering) {
    static_assert(std::is_same_v<Sample::FieldType<3>, double>);
    EXPECT_EQ(std::size(Sample::kFields), 5u);
    // The index into kFields is the field's number, so the order of the rows in the list has to
    // follow the numbering.
    EXPECT_STREQ(Sample::kFields[4].key, "target");
    EXPECT_TRUE(Sample::kFields[2].optional);
    EXPECT_FALSE(Sample::kFields[0].optional);
}

} // namespace
