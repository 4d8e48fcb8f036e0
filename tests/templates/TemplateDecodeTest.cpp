// Template files parsed straight from their bytes against decoding them whole
// and building the table from the value: the shapes the record-by-record
// decode leaves to the whole decode (references, keys out of order or twice,
// dense tables, broken or trailing bytes). Every fuzz seed through every
// table is in TemplateSeeds*Test.cpp.
#include "TemplateDecodeAlike.h"

#include "expressions/ExpressionTree.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using core::Amf;
using templates_test::bothWaysAlike;
using templates_test::decodeThenBuild;
using templates_test::fromBytes;
using templates_test::same;
using testing_support::dense;
using testing_support::object;

namespace {

std::string encoded(Amf const& value) {
    return testing_support::encoded(value);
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
        {"an unknown field after the fields",
         objectOf({{text("1"), objectOf({{text("id"), integer(1)}, {text("zz"), integer(2)}})}}),
         true, true},
        {"an unknown field out of order after a field",
         objectOf({{text("1"),
                    objectOf({{text("title"), "\x06" + text("t")}, {text("aa"), integer(2)}})}}),
         false, true},
        {"a field out of order after an unknown one",
         objectOf({{text("1"), objectOf({{text("zz"), integer(2)}, {text("id"), integer(1)}})}}),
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

// A list of ids in a record (an achievement's tasks) is read element by
// element into its map; the shapes it cannot take are read whole, or leave
// the file to the whole decode, which builds the same table.
TEST(TemplateDecodeTest, IdListsOfRecordsGiveTheSameTableInEveryShape) {
    auto file = [](Amf const& ids) {
        return encoded(object({{"1", object({{"id", 1}, {"tasksIds", ids}})}}));
    };
    Amf withKeys = dense({Amf(4)});
    withKeys["7"] = 8;
    struct Case {
        char const* what;
        std::string bytes;
        bool direct; // decoded record by record
        AmfLongMap<int> ids;
    } const cases[] = {
        {"integers", file(dense({Amf(3), Amf(5), Amf(7)})), true, {{0, 3}, {1, 5}, {2, 7}}},
        {"plain values of every kind",
         file(dense({Amf(1.9), Amf("12"), Amf(Amf::TypeNull), Amf(true)})),
         true,
         {{0, 1}, {1, 12}, {2, 0}, {3, 1}}},
        {"no elements", file(dense({})), true, {}},
        {"ids as keys", file(object({{"4", 9}, {"x", 1}})), true, {{4, 9}}},
        {"elements beside keys", file(withKeys), true, {{0, 4}}},
        {"an element that is no plain value",
         file(dense({Amf(1), dense({Amf(2)})})),
         false,
         {{0, 1}, {1, 0}}},
    };
    using Achievements = AmfLongMap<Achievement>;
    for (Case const& c : cases) {
        auto const direct =
            Morvik::Templates::isReadRecordByRecord<Achievements>(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(direct, c.direct) << c.what;
        auto const table = fromBytes<Achievements>(c.bytes, true).table;
        ASSERT_TRUE(table) << c.what;
        EXPECT_TRUE(same(table->at(1).get<"tasksIds">(), c.ids)) << c.what;
        EXPECT_TRUE(bothWaysAlike<Achievements>(c.bytes)) << c.what;
    }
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

// Records whose condition has the same bytes share one built tree's copies;
// each record still holds the tree of its own bytes, whichever came first.
TEST(TemplateDecodeTest, ItemTemplatesSharingAConditionEachHoldTheirOwnTree) {
    auto constant = [](int value) { return object({{"func", "value.vconst"}, {"a.0", value}}); };
    std::vector<std::pair<int, int>> const conditions = {{1, 5}, {2, 5}, {3, 7}, {4, 5}, {5, 7}};
    Amf table;
    for (auto const& [id, value] : conditions)
        table[std::to_string(id)] = object({{"id", id},
                                            {"spellRestrict", constant(value)},
                                            {"condAuction", constant(value + 100)}});
    std::string const bytes = encoded(table);
    using Items = AmfLongMap<ItemTpl>;
    ASSERT_TRUE(Morvik::Templates::isReadRecordByRecord<Items>(bytes.data(), bytes.size()));
    auto const direct = fromBytes<Items>(bytes, true).table;
    ASSERT_TRUE(direct);
    ExpressionContext context(nullptr, nullptr, nullptr);
    for (auto const& [id, value] : conditions) {
        ItemTpl const& tpl = direct->at(id);
        ASSERT_EQ(tpl.get<"spellRestrict">().nodeType, ExpressionTree::Func) << id;
        EXPECT_DOUBLE_EQ(tpl.get<"spellRestrict">().apply(context), value) << id;
        EXPECT_DOUBLE_EQ(tpl.get<"condAuction">().apply(context), value + 100) << id;
    }
}

} // namespace
