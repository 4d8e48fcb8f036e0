// core::Amf as a value: kinds, conversions, keyed and indexed access, merge,
// and the text form.
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using core::Amf;
using testing_support::encoded;
using testing_support::hex;
using testing_support::toHex;

namespace {

// Builds a date from milliseconds. The payload is fetched as a copy, so after d is changed it has
// to be stored back with val(payload), or the date would stay at 0.
Amf date(double ms) {
    Amf value(Amf::TypeDate);
    Amf::Val payload = value.val();
    payload.d = ms;
    value.val(payload);
    return value;
}

TEST(AmfValueTest, IsTwoWords) {
    // A larger value would make every element of a dense part larger too, so growth of the type is
    // caught here.
    EXPECT_EQ(sizeof(Amf), 16u);
}

TEST(AmfValueTest, TypeConstructorGivesEmptyPayload) {
    EXPECT_EQ(int(Amf(Amf::TypeInteger)), 0);
    EXPECT_EQ(double(Amf(Amf::TypeDouble)), 0.0);
    EXPECT_EQ(Amf(Amf::TypeDate).val().d, 0.0);
    EXPECT_EQ(Amf(Amf::TypeString).strLen(), 0);
    EXPECT_TRUE(Amf(Amf::TypeString).empty());
    Amf array(Amf::TypeArray);
    EXPECT_TRUE(array.isArray());
    // size() counts the dense part and assocSize() the keyed part, so an empty array has to give 0
    // for both.
    EXPECT_EQ(array.size(), 0);
    EXPECT_EQ(array.assocSize(), 0);
    EXPECT_TRUE(Amf(Amf::TypeByteArray).byteArray().empty());
    EXPECT_TRUE(Amf().isUndef());
    EXPECT_TRUE(Amf(Amf::TypeNull).isNull());
}

TEST(AmfValueTest, ConstructorsFromContainers) {
    // The length is passed because the text holds a zero byte; read as a C string it would end
    // after "a".
    Amf withZero("a\0b", 3ul);
    EXPECT_EQ(withZero.strLen(), 3);
    EXPECT_EQ(std::string(withZero), std::string("a\0b", 3));

    Amf keyed(Amf::Map{{"k", Amf(1)}});
    EXPECT_EQ(int(keyed["k"]), 1);
    // Keys do not count towards size(), so a value with one key and no dense elements still
    // reports 0.
    EXPECT_EQ(keyed.size(), 0);

    Amf dense(Amf::Vec{Amf(1), Amf("x")});
    EXPECT_EQ(dense.size(), 2);
    EXPECT_EQ(dense.assocSize(), 0);
    Amf listed(std::list<Amf>{Amf(true), Amf(2.5)});
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(double(listed[1]), 2.5);

    Amf bytes(std::vector<char>{'a', 'b'});
    EXPECT_EQ(bytes.type(), Amf::TypeByteArray);
    EXPECT_EQ(bytes.byteArray().size(), 2u);
}

TEST(AmfValueTest, SetTypeKeepsSameKindAndDropsAnother) {
    Amf value;
    // Keyed access has already made the undefined value an array, so the setType call below asks
    // for the kind it has and must keep the key.
    value["a"] = 1;
    value.setType(Amf::TypeArray);
    EXPECT_EQ(value.assocSize(), 1);
    value.setType(Amf::TypeString);
    EXPECT_EQ(value.type(), Amf::TypeString);
    EXPECT_EQ(value.strLen(), 0);
    // The change to a string dropped the keyed part for good; going back to an array starts from
    // an empty one.
    value.setType(Amf::TypeArray);
    EXPECT_EQ(value.assocSize(), 0);

    value = 5;
    // Calling byteArray() on an integer turns it into an empty byte array. The second call finds
    // the right kind and must not reset it, so 'z' is still there.
    value.byteArray().push_back('z');
    value.byteArray();
    EXPECT_EQ(value.byteArray().size(), 1u);
}

TEST(AmfValueTest, CopyIsDeepAndMoveEmptiesTheSource) {
    Amf original;
    original["list"].add(Amf("x"));
    original["name"] = "n";
    // The changes to the copy reach into a nested list and replace a member, so a copy that shared
    // either level with the original would be noticed.
    Amf copy(original);
    copy["list"][0] = "changed";
    copy["name"] = 2;
    EXPECT_EQ(std::string(original["list"][0]), "x");
    EXPECT_EQ(std::string(original["name"]), "n");

    Amf moved(std::move(copy));
    // Reading a moved-from value is meant here: a move leaves the source undefined, and not merely
    // in some unspecified state.
    EXPECT_TRUE(copy.isUndef());
    EXPECT_EQ(std::string(moved["list"][0]), "changed");
    Amf target("old");
    target = std::move(moved);
    EXPECT_TRUE(moved.isUndef());
    EXPECT_EQ(int(target["name"]), 2);
}

// Assigning or merging a part of a value into that value must not read what
// the assignment has just freed.
TEST(AmfValueTest, OperationsWithAPartOfTheSameValue) {
    Amf value;
    value["child"]["leaf"] = "x";
    // The right side lives inside the value being replaced, so the child has to be taken out
    // before the old contents are freed.
    value = value["child"];
    EXPECT_EQ(std::string(value["leaf"]), "x");

    Amf moving;
    moving["child"].add(Amf(7));
    // The same holds for a move: the source is a member of the target and would go away with the
    // target's old contents.
    moving = std::move(moving["child"]);
    EXPECT_EQ(int(moving[0]), 7);

    Amf dense;
    dense.add(Amf("a"));
    // Each add reads element 0 of the very storage it may have to reallocate. After 1 + 20
    // elements the resize fills the places 21 to 99 from the same element.
    for (int i = 0; i < 20; ++i) dense.add(dense[0]);
    dense.resize(100, dense[0]);
    EXPECT_EQ(std::string(dense[99]), "a");
    // The value is appended to itself as it was before the call: the new element at index 100
    // holds the 100 older ones and not itself.
    dense.add(dense);
    EXPECT_EQ(dense[100].size(), 100);

    Amf both;
    both["k"] = 1;
    both.add(Amf(2));
    // Merging with itself appends the one dense element once, giving 2, and finds its only key
    // already there. An append that read the growing part up to its moving end would not stop.
    both.merge(both);
    EXPECT_EQ(both.size(), 2);
    EXPECT_EQ(both.assocSize(), 1);
    // The iterators point into the value itself, but Vec has copied both elements before assign
    // replaces the dense part.
    both.assign(Amf::Vec(both.beginDense(), both.endDense()));
    EXPECT_EQ(both.size(), 2);
}

TEST(AmfValueTest, PlainAssignmentReplacesTheKind) {
    Amf value;
    value["a"] = 1;
    value = 2.5;
    EXPECT_EQ(value.type(), Amf::TypeDouble);
    value = true;
    EXPECT_EQ(value.type(), Amf::TypeTrue);
    value = std::string("s");
    EXPECT_EQ(value.type(), Amf::TypeString);
    // A string literal is a pointer, which C++ also converts to bool, so the text is checked to be
    // sure that the string assignment was chosen.
    value = "t";
    EXPECT_EQ(std::string(value), "t");
    value = std::vector<char>{'1'};
    EXPECT_EQ(value.type(), Amf::TypeByteArray);
    value = 3;
    EXPECT_EQ(value.type(), Amf::TypeInteger);
    EXPECT_EQ(int(value), 3);
}

TEST(AmfValueTest, AddAndSubtractMakeAnInteger) {
    Amf value(2.5);
    // The old value counts only when it is an integer: 2.5 += 1 gives 1 and not 3, and "7" -= 2
    // gives -2 and not 5.
    value += 1;
    EXPECT_EQ(value.type(), Amf::TypeInteger);
    EXPECT_EQ(int(value), 1);
    Amf text("7");
    text -= 2;
    EXPECT_EQ(int(text), -2);
    // Integers wrap around at the ends of the range, so the maximum plus 1 is the minimum.
    Amf top(std::numeric_limits<int>::max());
    top += 1;
    EXPECT_EQ(int(top), std::numeric_limits<int>::min());
}

// One row of the conversion table. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores.
struct Conversion {
    char const* name;
    Amf value;
    int asInt;
    bool asBool;
    double asDouble;
    std::string asString;
};

class AmfConversionTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(AmfConversionTest, GivesTheTableValue) {
    Conversion const& c = GetParam();
    // The copy is taken before the conversions run, so that the last check can compare the encoded
    // forms and notice a conversion that altered its operand.
    Amf const before(c.value);
    EXPECT_EQ(int(c.value), c.asInt);
    EXPECT_EQ(bool(c.value), c.asBool);
    // NaN is not equal to itself, so EXPECT_EQ would fail even on the right result.
    if (std::isnan(c.asDouble))
        EXPECT_TRUE(std::isnan(double(c.value)));
    else
        EXPECT_EQ(double(c.value), c.asDouble);
    EXPECT_EQ(std::string(c.value), c.asString);
    EXPECT_EQ(encoded(c.value), encoded(before)) << "a conversion changed the value";
}

double const kNaN = std::numeric_limits<double>::quiet_NaN();
double const kInf = std::numeric_limits<double>::infinity();

// A double loses its fraction towards zero (-3.99 gives -3) and is held at the int limits (1e10
// gives 2147483647). A text is read up to the first character that does not fit, and its int and
// double readings differ: "1e3" gives 1 and 1000, "0x10" gives 0 and 16. The bool does not follow
// the int: NaN and "4294967296" have the int 0 but are true.
INSTANTIATE_TEST_SUITE_P(
    Table, AmfConversionTest,
    ::testing::Values(
        Conversion{"undefined", Amf(), 0, false, 0.0, ""},
        Conversion{"null", Amf(Amf::TypeNull), 0, false, 0.0, ""},
        Conversion{"false", Amf(false), 0, false, 0.0, "0"},
        Conversion{"true", Amf(true), 1, true, 1.0, "1"},
        Conversion{"int_neg", Amf(-7), -7, true, -7.0, "-7"},
        Conversion{"int_zero", Amf(0), 0, false, 0.0, "0"},
        Conversion{"double_half", Amf(1.5), 1, true, 1.5, "1.5000"},
        Conversion{"double_neg", Amf(-3.99), -3, true, -3.99, "-3.9900"},
        Conversion{"double_zero", Amf(0.0), 0, false, 0.0, "0.0000"},
        Conversion{"double_nan", Amf(kNaN), 0, true, kNaN, "nan"},
        Conversion{"double_big", Amf(1e10), 2147483647, true, 1e10, "10000000000.0000"},
        Conversion{"double_small", Amf(-1e10), -2147483647 - 1, true, -1e10, "-10000000000.0000"},
        Conversion{"double_inf", Amf(kInf), 2147483647, true, kInf, "inf"},
        Conversion{"string_num_prefix", Amf("12abc"), 12, true, 12.0, "12abc"},
        Conversion{"string_letters", Amf("abc"), 0, false, 0.0, "abc"},
        Conversion{"string_spaces", Amf("  -3"), -3, true, -3.0, "  -3"},
        Conversion{"string_true", Amf("true"), 0, false, 0.0, "true"},
        Conversion{"string_two", Amf("2"), 2, true, 2.0, "2"},
        Conversion{"string_exp", Amf("1e3"), 1, true, 1000.0, "1e3"},
        Conversion{"string_hex", Amf("0x10"), 0, false, 16.0, "0x10"},
        Conversion{"string_empty", Amf(""), 0, false, 0.0, ""},
        // strtol keeps 99999999999; the int takes its low 32 bits.
        Conversion{"string_wide", Amf("99999999999"), 1215752191, true, 99999999999.0,
                   "99999999999"},
        Conversion{"string_low_bits_zero", Amf("4294967296"), 0, true, 4294967296.0, "4294967296"},
        Conversion{"date", date(1500.0), 0, false, 0.0, ""},
        Conversion{"bytes", Amf(std::vector<char>{'1'}), 0, false, 0.0, ""},
        Conversion{"array", Amf(Amf::Vec{Amf(1)}), 0, false, 0.0, ""},
        Conversion{"leftover_kind", Amf(Amf::Type(7)), 0, false, 0.0, ""}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(AmfValueTest, ConstKeyedReadInsertsUndefined) {
    Amf message;
    message["a"] = 1;
    Amf const& view = message;
    EXPECT_FALSE(view.isset("x"));
    // Reading a missing key with [] stores an undefined member under it, even through a const
    // reference. Use isset to ask without changing the value.
    EXPECT_TRUE(view["x"].isUndef());
    EXPECT_TRUE(view.isset("x"));
    EXPECT_EQ(view.assocSize(), 2);
    // The inserted key also appears in the encoded form, so a mere read can change the bytes a
    // message is encoded to.
    EXPECT_EQ(toHex(encoded(message)), "09 01 03 61 04 01 03 78 00 01");
    // A chain of reads through missing keys gives the defaults.
    EXPECT_EQ(int(view["p"]["q"]["r"]), 0);
    EXPECT_EQ(std::string(view["p"]["q"]["s"]), "");
}

TEST(AmfValueTest, KeyedAccessTurnsAnotherKindIntoAnArray) {
    Amf value(42);
    // The 42 is discarded and not kept as a first element, which is why size() is 0 afterwards.
    value["x"] = 1;
    EXPECT_TRUE(value.isArray());
    EXPECT_EQ(value.assocSize(), 1);
    EXPECT_EQ(value.size(), 0);
}

TEST(AmfValueTest, IssetAndUnset) {
    Amf value;
    EXPECT_FALSE(value.isset("a"));
    EXPECT_TRUE(value.isUndef()) << "isset must not change the value";
    // The bare access is enough to create the key with an undefined member.
    value["u"];
    value["n"].null();
    value["f"] = false;
    // Only undefined and null count as unset for issetOrMappedIsNotUndefOrNull; false and a kind
    // with an unusual number both count as set.
    value["leftover"].setType(Amf::Type(11));
    EXPECT_TRUE(value.isset("u"));
    EXPECT_FALSE(value.issetOrMappedIsNotUndefOrNull("u"));
    EXPECT_FALSE(value.issetOrMappedIsNotUndefOrNull("n"));
    EXPECT_TRUE(value.issetOrMappedIsNotUndefOrNull("f"));
    EXPECT_TRUE(value.issetOrMappedIsNotUndefOrNull("leftover"));
    EXPECT_FALSE(value.issetOrMappedIsNotUndefOrNull("missing"));
    EXPECT_FALSE(value.isset("missing"));
    value.unset("u");
    // Unsetting a key that is not there does nothing. Four keys were created and "u" removed, so 3
    // remain, which also shows that the queries for "missing" added none.
    value.unset("never");
    EXPECT_FALSE(value.isset("u"));
    EXPECT_EQ(value.assocSize(), 3);
}

TEST(AmfValueTest, OutOfRangeIndexGivesAFreshSpareValue) {
    Amf value(Amf::Vec{Amf(1), Amf(2), Amf(3)});
    EXPECT_TRUE(value[5].isUndef());
    EXPECT_EQ(value.size(), 3);
    // The write goes to the spare value and not into the array. The next access outside the range
    // must give an undefined value again and not "lost".
    value[5] = "lost";
    EXPECT_TRUE(value[-1].isUndef());
    EXPECT_TRUE(value[3].isUndef());
    EXPECT_EQ(value.size(), 3);
    Amf const& view = value;
    EXPECT_EQ(int(view[2]), 3);
    // Unlike keyed access, an index outside the range adds nothing, so size() stays 3 and the
    // encoded copy holds the three elements alone.
    EXPECT_TRUE(view[100].isUndef());

    Amf copy(value);
    EXPECT_EQ(toHex(encoded(copy)), "09 07 01 04 01 04 02 04 03");
}

TEST(AmfValueTest, DenseOperations) {
    Amf value;
    value.add(Amf(1));
    // add() without an argument appends an element and returns a reference to it, so the
    // assignment fills the new place.
    value.add() = "x";
    EXPECT_EQ(value.size(), 2);
    value.resize(4, Amf(true));
    EXPECT_EQ(value[3].type(), Amf::TypeTrue);
    // A negative size is treated as 0 and empties the dense part.
    value.resize(-3);
    EXPECT_EQ(value.size(), 0);
    value["key"] = 1;
    // The type of the container picks the part that is replaced: a list or Vec goes to the dense
    // part, a Map to the keyed one.
    value.assign(std::list<Amf>{Amf(5)});
    EXPECT_EQ(value.size(), 1);
    EXPECT_EQ(value.assocSize(), 1) << "assign of the dense part keeps the keys";
    value.assign(Amf::Map{{"other", Amf(2)}});
    EXPECT_EQ(value.size(), 1) << "assign of the keyed part keeps the dense part";
    EXPECT_FALSE(value.isset("key"));
}

TEST(AmfValueTest, IterationOfKeysIsByteWiseAndEmptyForOtherKinds) {
    Amf value;
    value["b"] = 1;
    // Bytes have to be compared as unsigned. As a signed char 0xC3 is negative and would sort
    // before "B".
    value["\xC3\xA9"] = 2; // above every ASCII key
    value["B"] = 3;
    value["a"] = 4;
    std::string order;
    for (auto it = value.begin(); it != value.end(); ++it) order += it->first + ",";
    EXPECT_EQ(order, "B,a,b,\xC3\xA9,");

    Amf number(3);
    // For a value that is no array, begin() and end() give equal iterators and leave the kind
    // alone, so a loop over it simply does not run.
    EXPECT_EQ(number.begin(), number.end());
    EXPECT_EQ(number.beginDense(), number.endDense());
    EXPECT_EQ(number.type(), Amf::TypeInteger);
    EXPECT_EQ(number.begin(), Amf::getDefaultMapConstIterator());
}

// A decoded or copied keyed part lies in one block; inserting and unsetting
// keys in it keeps the order, the other entries and the references to them.
TEST(AmfValueTest, KeysInsertedIntoABuiltPartKeepOrderAndReferences) {
    Amf source;
    for (char const* key : {"b", "d", "f", "h"}) source[key] = std::string(key) + "-value";
    // Copying and decoding are two ways of building the keyed part, and both results go through
    // the same steps.
    for (bool decoded : {false, true}) {
        Amf value;
        if (decoded)
            ASSERT_GT(testing_support::decodeAll(value, encoded(source)), 0);
        else
            value = Amf(source);
        SCOPED_TRACE(decoded ? "decoded" : "copied");
        // These references are held across all the insertions and the unset below; the address
        // check later proves that the member did not move.
        Amf& d = value["d"];
        Amf& h = value["h"];
        // The new keys fall before the first entry, between two entries and after the last.
        value["a"] = 1;
        value["e"] = 2;
        value["z"] = 3;
        value.unset("f");
        for (int i = 0; i < 40; ++i) value["k" + std::to_string(i)] = i; // the index grows
        EXPECT_EQ(std::string(d), "d-value");
        EXPECT_EQ(std::string(h), "h-value");
        EXPECT_EQ(&value["d"], &d);
        EXPECT_FALSE(value.isset("f"));
        std::string order;
        // The filter leaves out "k0" to "k39", which have two or more characters, so the order of
        // the single letters can be compared alone.
        for (auto const& [key, member] : value)
            if (key.size() == 1) order += key;
        EXPECT_EQ(order, "abdehz");
        // Four keys from the source, three added, one unset and the 40 numbered ones give 4 + 3 -
        // 1 + 40 = 46.
        EXPECT_EQ(value.assocSize(), 46);
        EXPECT_EQ(std::string(source["f"]), "f-value") << "the source is a separate copy";
    }
}

// A long-lived value used as a table of pending things: keys come and go many
// times. A new key never sees an old one's value, the keys that stay keep
// theirs and their references, and a merge moves in what was built this way.
TEST(AmfValueTest, KeysThatComeAndGoKeepValuesApart) {
    Amf value;
    Amf& kept = value["kept"];
    kept = std::string("a value too long to be held inline");
    for (int round = 0; round < 300; ++round) {
        // The round number at the end makes each key new, while the remainder by 7 near the front
        // spreads the insertions over different places in the order.
        std::string const key = "pending" + std::to_string(round % 7) + "-" + std::to_string(round);
        // This read already creates the key. A member that took over the remains of an unset one
        // would not be undefined here.
        ASSERT_TRUE(value[key].isUndef()) << key;
        value[key] = std::string(40, static_cast<char>('a' + round % 26));
        // Two rounds in three remove their key again, so 100 of the 300 stay, namely those where
        // the round leaves the remainder 2.
        if (round % 3 != 2) value.unset(key);
    }
    EXPECT_EQ(value.assocSize(), 1 + 100);
    EXPECT_EQ(&value["kept"], &kept);
    EXPECT_EQ(std::string(kept), "a value too long to be held inline");
    // Round 2 keeps its key, as 2 % 3 is 2, and its text is made of 'a' + 2, which is 'c'. Round 0
    // was removed.
    EXPECT_EQ(std::string(value["pending2-2"]), std::string(40, 'c'));
    EXPECT_FALSE(value.isset("pending0-0"));

    Amf other;
    other["kept"] = 1;
    other["more"] = std::string(30, 'm');
    other.merge(value);
    EXPECT_EQ(int(other["kept"]), 1) << "the first stored value wins";
    // The 2 keys already there plus the 100 pending ones; "kept" is in both values and counts
    // once.
    EXPECT_EQ(other.assocSize(), 2 + 100);
    EXPECT_EQ(std::string(other["pending5-299"]),
              std::string(40, static_cast<char>('a' + 299 % 26)));
    Amf copy = other;
    EXPECT_EQ(encoded(copy), encoded(other));
}

// Strings up to 14 bytes are held in the value, longer ones behind a pointer:
// both behave alike on each side of the boundary.
TEST(AmfValueTest, StringsOnBothSidesOfTheInlineLengthBehaveAlike) {
    for (std::size_t size : {0u, 1u, 13u, 14u, 15u, 16u, 40u}) {
        // Cutting the text to the wanted length leaves "" for 0, "1" for 1 and a text starting
        // with "12" from 2 on, hence the ints 0, 1 and 12 below.
        std::string const expected = ("12" + std::string(40, 'x')).substr(0, size);
        SCOPED_TRACE(size);
        Amf value(expected);
        EXPECT_EQ(value.strLen(), static_cast<int>(size));
        EXPECT_EQ(value.empty(), size == 0);
        EXPECT_EQ(std::string(value), expected);
        EXPECT_EQ(int(value), size >= 2 ? 12 : size == 1 ? 1 : 0);

        Amf copy(value);
        Amf moved(std::move(copy));
        EXPECT_TRUE(copy.isUndef());
        EXPECT_EQ(std::string(moved), expected);
        // The new length mirrors the old one: 0 becomes 40, 14 becomes 26 and 40 becomes 0, so the
        // text changes between the two ways of storage in both directions.
        moved = std::string(40 - size, 'y'); // from short to long and back
        EXPECT_EQ(std::string(moved), std::string(40 - size, 'y'));

        Amf holder;
        holder["s"] = value;
        holder["s"] = std::string(holder["s"]) + "!"; // read from the value replaced
        EXPECT_EQ(std::string(holder["s"]), expected + "!");

        Amf decoded;
        ASSERT_GT(testing_support::decodeAll(decoded, encoded(value)), 0);
        EXPECT_EQ(decoded.type(), Amf::TypeString);
        EXPECT_EQ(std::string(decoded), expected);
        value.clear();
        EXPECT_EQ(value.type(), Amf::TypeString);
        EXPECT_EQ(std::string(value), "");
    }
}

TEST(AmfValueTest, MergeAddsMissingKeysAndAppendsDense) {
    Amf mine;
    mine["a"] = 1;
    mine.add(Amf("x"));
    Amf theirs;
    theirs["a"] = 2;
    theirs["b"] = 3;
    theirs.add(Amf("y"));
    // The key "a" exists on both sides and keeps the 1 of the target, "b" is added, and the dense
    // elements go after those already there.
    mine.merge(theirs);
    EXPECT_EQ(int(mine["a"]), 1);
    EXPECT_EQ(int(mine["b"]), 3);
    ASSERT_EQ(mine.size(), 2);
    EXPECT_EQ(std::string(mine[0]), "x");
    EXPECT_EQ(std::string(mine[1]), "y");
    EXPECT_EQ(int(theirs["b"]), 3) << "merge leaves the other value alone";

    Amf number(5);
    // A target that is no array has nothing to merge into, so it takes over the other value as a
    // whole.
    number.merge(theirs);
    EXPECT_EQ(encoded(number), encoded(theirs));

    Amf array;
    array["k"] = 1;
    // An array ignores a value that is no array, whereas the text below is replaced by the number.
    array.merge(Amf(9));
    EXPECT_EQ(array.assocSize(), 1);
    Amf text("s");
    text.merge(Amf(9));
    EXPECT_EQ(int(text), 9);
}

TEST(AmfValueTest, EmptyClearAndStrLen) {
    // A number is empty whatever its value, so empty() does not tell whether something was set. An
    // array with one undefined element is not empty.
    EXPECT_TRUE(Amf(5).empty());
    EXPECT_TRUE(Amf().empty());
    EXPECT_FALSE(Amf(Amf::Vec{Amf()}).empty());
    EXPECT_FALSE(Amf("x").empty());
    EXPECT_TRUE(Amf(std::vector<char>{}).empty());

    Amf text("abc");
    EXPECT_EQ(text.strLen(), 3);
    // clear() resets the contents but keeps the kind: a text becomes "", an array loses both
    // parts, and an integer or a date goes to 0.
    text.clear();
    EXPECT_EQ(text.type(), Amf::TypeString);
    EXPECT_EQ(text.strLen(), 0);
    Amf array;
    array["a"] = 1;
    array.add(Amf(1));
    array.clear();
    EXPECT_TRUE(array.isArray());
    EXPECT_TRUE(array.empty());
    Amf number(7);
    number.clear();
    EXPECT_EQ(number.type(), Amf::TypeInteger);
    EXPECT_EQ(int(number), 0);
    Amf when = date(1234.0);
    when.clear();
    EXPECT_EQ(when.val().d, 0.0);
    EXPECT_EQ(Amf(3).strLen(), 0);
}

TEST(AmfValueTest, DumpOfAnArrayWithBothParts) {
    Amf value;
    value["a"] = 1;
    value.add(Amf(true));
    // The keys come first, then a separator line and the dense elements with their indexes,
    // although the two parts are stored apart.
    EXPECT_EQ(value.dump(), "{\n    \"a\":1,\n    - - -\n    0: true,\n}");
}

TEST(AmfValueTest, DumpOfEveryKind) {
    struct Case {
        Amf value;
        char const* text;
    };
    // Quotes inside a text are not escaped, a date is shown in seconds (1500 ms gives 1.500), a
    // byte array shows just its length, and a kind without a name reads as undefined. An array
    // without dense elements has no separator line.
    Case const cases[] = {
        {Amf(), "undefined"},          {Amf(Amf::Type(200)), "undefined"},
        {Amf(Amf::TypeNull), "null"},  {Amf(false), "false"},
        {Amf(true), "true"},           {Amf(-12), "-12"},
        {Amf(2.0), "2.0000"},          {Amf("say \"hi\""), "\"say \"hi\"\""},
        {date(1500.0), "Date(1.500)"}, {Amf(std::vector<char>(3, 'x')), "ByteArray(3)"},
        {Amf(Amf::TypeArray), "{\n}"},
    };
    for (Case const& c : cases) EXPECT_EQ(c.value.dump(), c.text);

    // Each level indents by four more spaces, and the keyed part is printed first even though the
    // dense element was added before it.
    Amf nested;
    nested["list"].add(Amf("x"));
    nested["list"]["k"] = 1.5;
    EXPECT_EQ(nested.dump(), "{\n"
                             "    \"list\":{\n"
                             "        \"k\":1.5000,\n"
                             "        - - -\n"
                             "        0: \"x\",\n"
                             "    },\n"
                             "}");
}

} // namespace
