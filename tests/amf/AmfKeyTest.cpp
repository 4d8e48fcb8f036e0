// A keyed entry's key reads like the text it names, whether it is held in
// its word, owned on the heap or shared from a decode's chain.
#include "amf/Amf.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

using core::Amf;
using core::AmfKey;
using testing_support::decodeAll;
using testing_support::encoded;
using testing_support::object;

namespace {

TEST(AmfKeyTest, ReadsLikeItsText) {
    using namespace std::string_literals;
    // Inline up to six bytes, on the heap beyond; zero bytes are text too.
    std::string const texts[] = {""s,
                                 "a"s,
                                 "status"s,
                                 "status1"s,
                                 "a\0b"s,
                                 "x\0yz\0w"s,
                                 std::string(300, 'k'),
                                 "\xD0\xB8\xD0\xBC\xD1\x8F"s};
    for (std::string const& text : texts) {
        SCOPED_TRACE(text);
        AmfKey const key(text);
        EXPECT_EQ(key.view(), text);
        EXPECT_EQ(key.size(), text.size());
        EXPECT_EQ(key.empty(), text.empty());
        EXPECT_EQ(key.c_str()[text.size()], '\0');
        EXPECT_EQ(std::string(key), text);
        AmfKey copy(key);
        AmfKey moved(std::move(copy));
        EXPECT_EQ(moved.view(), text);
        AmfKey assigned("other");
        assigned = key;
        EXPECT_EQ(assigned, text);
        assigned = AmfKey("other and longer");
        EXPECT_EQ(assigned, "other and longer");
    }
}

TEST(AmfKeyTest, ComparesAndPrintsAsText) {
    AmfKey const key("maxDamage");
    std::string const same = "maxDamage";
    EXPECT_TRUE(key == same && same == key && key == "maxDamage" && key != "maxDamag");
    EXPECT_TRUE(key == std::string_view("maxDamage") && key == AmfKey(same));
    // Byte-wise, as the keyed part orders its keys.
    EXPECT_LT(AmfKey("Zeta"), AmfKey("alpha"));
    EXPECT_LT(AmfKey("z"), AmfKey("\xC3\xA9"));
    EXPECT_LT(AmfKey("ab"), "abc");
    EXPECT_GT(key.compare("max"), 0);
    EXPECT_TRUE(key.starts_with("max") && key.ends_with('e'));
    EXPECT_EQ(key.find("Dam"), 3u);
    EXPECT_EQ(key.substr(3), "Damage");
    EXPECT_EQ("the " + key + "!", "the maxDamage!");
    std::ostringstream out;
    out << key << '|' << AmfKey("id");
    EXPECT_EQ(out.str(), "maxDamage|id");
}

// Keys are built on any thread: threads building the same new texts at once
// each get their text, and all of them the one copy the process keeps.
TEST(AmfKeyTest, KeysBuiltOnSeveralThreadsAtOnceShareOneText) {
    constexpr int kThreads = 4, kTexts = 64;
    std::vector<std::vector<AmfKey>> built(kThreads);
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&built, t] {
                for (int i = 0; i < kTexts; ++i)
                    built[t].emplace_back("keyBuiltAtOnce" + std::to_string(i));
            });
        for (std::thread& thread : threads) thread.join();
    }
    for (int i = 0; i < kTexts; ++i) {
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(built[t][i], "keyBuiltAtOnce" + std::to_string(i));
            EXPECT_EQ(built[t][i].data(), built[0][i].data());
        }
    }
}

std::string const kLongKey = "durabilityOfTheItem";

Amf decodedTable(int records) {
    Amf table;
    for (int i = 0; i < records; ++i)
        table.add(object({{"id", Amf(i)}, {kLongKey, Amf(i * 10)}, {"maxDamage", Amf(i)}}));
    Amf decoded;
    EXPECT_GT(decodeAll(decoded, encoded(table)), 0);
    return decoded;
}

AmfKey const& lastKey(Amf const& record) {
    return std::prev(record.end())->first;
}

// A decode stores a key's text once and every record names that one text; a
// record moved out keeps it, a copy takes its own.
TEST(AmfKeyTest, DecodedKeysAreSharedAndOutliveTheirSource) {
    Amf kept, copy;
    {
        Amf table = decodedTable(40);
        EXPECT_EQ(lastKey(table[0]).data(), lastKey(table[39]).data());
        kept = std::move(table[7]);
        copy = table[8];
        EXPECT_NE(lastKey(copy).data(), lastKey(table[8]).data());
        // A key inserted into a decoded record is the record's own.
        table[9]["a key added after the decode"] = 1;
        EXPECT_EQ(table[9].begin()->first, "a key added after the decode");
    }
    std::map<std::string, int> read;
    for (auto const& [key, value] : kept) read[key] = value;
    EXPECT_EQ(read, (std::map<std::string, int>{{"id", 7}, {kLongKey, 70}, {"maxDamage", 7}}));
    EXPECT_EQ(int(copy[kLongKey]), 80);
    EXPECT_EQ(std::string(lastKey(copy).c_str()), "maxDamage");
    EXPECT_EQ(encoded(kept),
              encoded(object({{"id", Amf(7)}, {kLongKey, Amf(70)}, {"maxDamage", Amf(7)}})));
}

std::vector<std::pair<std::string, int>> membersOf(Amf const& record) {
    std::vector<std::pair<std::string, int>> members;
    for (auto const& [key, value] : record) members.emplace_back(key, int(value));
    return members;
}

// The records of a decoded table that name the same keys share one key list;
// an insert or an unset moves a record to keys of its own and leaves the
// others as they were, and a record that lacks a key of the records before
// reads its own keys.
TEST(AmfKeyTest, RecordsOfOneShapeShareTheirKeysUntilOneChanges) {
    Amf table;
    for (int i = 0; i < 40; ++i) {
        Amf& record =
            table.add(object({{"id", Amf(i)}, {kLongKey, Amf(i * 10)}, {"maxDamage", Amf(i)}}));
        if (i == 20) record.unset(kLongKey);
    }
    Amf decoded;
    ASSERT_GT(decodeAll(decoded, encoded(table)), 0);
    EXPECT_EQ(&decoded[5].begin()->first, &decoded[39].begin()->first);

    for (Amf* value : {&table, &decoded}) {
        Amf& record = (*value)[10];
        Amf& id = record["id"];
        record["aaa"] = 1;
        record.unset("maxDamage");
        id = 99; // still the record's "id" after the insert before it
    }
    using Members = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(membersOf(decoded[10]), (Members{{"aaa", 1}, {kLongKey, 100}, {"id", 99}}));
    EXPECT_EQ(membersOf(decoded[11]), (Members{{kLongKey, 110}, {"id", 11}, {"maxDamage", 11}}));
    EXPECT_EQ(membersOf(decoded[20]), (Members{{"id", 20}, {"maxDamage", 20}}));
    EXPECT_EQ(membersOf(decoded[21]), (Members{{kLongKey, 210}, {"id", 21}, {"maxDamage", 21}}));
    EXPECT_EQ(encoded(decoded), encoded(table));
}

// Keys out of order (which this client never writes) take another path into
// the block: the same keys come out, in order.
TEST(AmfKeyTest, KeysOutOfOrderAndRepeated) {
    // An anonymous object: "zebraStripes", "alphaCentauri", "zebraStripes" again.
    std::string bytes = "\x0A\x0B\x01";
    for (std::string key : {"zebraStripes", "alphaCentauri"}) {
        bytes += static_cast<char>(key.size() * 2 + 1);
        bytes += key;
        bytes += "\x04\x01";
    }
    bytes += std::string("\x00\x04\x02\x01", 4); // "zebraStripes" by reference, then the end
    Amf value;
    ASSERT_EQ(value.decode(bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
    ASSERT_EQ(value.assocSize(), 2);
    EXPECT_EQ(value.begin()->first, "alphaCentauri");
    EXPECT_EQ(int(value["zebraStripes"]), 2);
}

} // namespace
