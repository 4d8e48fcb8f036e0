// What a decoded value owns: its arrays, keyed blocks and long strings share
// one block chain, and every part stays usable whatever happens to the rest.
// ASan reports a part that outlives its memory, LSan a chain that never goes.
#include "amf/AmfReader.h"
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

using core::Amf;
using testing_support::decodeAll;
using testing_support::dense;
using testing_support::encoded;
using testing_support::object;

namespace {

std::string const kLong = "a text well beyond what a value holds in itself";

// A message with nested arrays, long strings and long keys.
Amf decodedMessage() {
    Amf const built =
        object({{"cmd", Amf("chat")},
                {"events", dense({object({{"text", Amf(kLong)}, {"seq", Amf(1)}}),
                                  object({{"text", Amf(kLong + " again")}, {"seq", Amf(2)}})})},
                {"a key longer than a short string", Amf(kLong)},
                {"from", object({{"nick", Amf("Stormrider")}, {"title", Amf(kLong)}})}});
    Amf value;
    EXPECT_EQ(decodeAll(value, encoded(built)), static_cast<int>(encoded(built).size()));
    return value;
}

TEST(AmfArenaTest, SubtreeMovedOutOutlivesItsSource) {
    Amf events, from, text;
    {
        Amf message = decodedMessage();
        events = std::move(message["events"]);
        from = std::move(message["from"]);
        text = std::move(message["a key longer than a short string"]);
        EXPECT_TRUE(message["events"].isUndef());
    }
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(std::string(events[1]["text"]), kLong + " again");
    EXPECT_EQ(std::string(from["title"]), kLong);
    EXPECT_EQ(std::string(text), kLong);
    // The moved parts change and grow like any value.
    events[0]["text"] = "short";
    events.add(Amf(kLong));
    from["title"] = kLong + kLong;
    EXPECT_EQ(std::string(events[0]["text"]), "short");
    EXPECT_EQ(std::string(from["title"]), kLong + kLong);
}

// A text the message repeats is read once and held by every value that
// carries it: each stays its own value, and the last one keeps the text.
TEST(AmfArenaTest, RepeatedLongTextIsSharedYetEachValueIsItsOwn) {
    Amf table;
    for (int i = 0; i < 50; ++i) table.add(object({{"id", Amf(i)}, {"descr", Amf(kLong)}}));
    Amf decoded;
    ASSERT_GT(decodeAll(decoded, encoded(table)), 0);
    decoded[3]["descr"] = "changed";
    decoded[4]["descr"] = kLong + "!";
    EXPECT_EQ(std::string(decoded[2]["descr"]), kLong);
    EXPECT_EQ(std::string(decoded[5]["descr"]), kLong);
    Amf last = std::move(decoded[49]["descr"]);
    Amf record = std::move(decoded[10]);
    decoded = Amf();
    EXPECT_EQ(std::string(last), kLong);
    EXPECT_EQ(std::string(record["descr"]), kLong);
    record = Amf();
    EXPECT_EQ(std::string(last), kLong);
}

TEST(AmfArenaTest, CopyIsDeep) {
    Amf copy;
    {
        Amf message = decodedMessage();
        copy = message["from"];
        copy["title"] = "changed";
        EXPECT_EQ(std::string(message["from"]["title"]), kLong);
        Amf whole(message);
        message["events"][0]["text"] = "changed too";
        EXPECT_EQ(std::string(whole["events"][0]["text"]), kLong);
        EXPECT_EQ(encoded(whole), encoded(decodedMessage()));
    }
    EXPECT_EQ(std::string(copy["nick"]), "Stormrider");
    EXPECT_EQ(std::string(copy["title"]), "changed");
}

TEST(AmfArenaTest, ReferencesStayValidAcrossInsertsAndReplacements) {
    Amf message = decodedMessage();
    Amf& from = message["from"];
    Amf& title = from["title"];
    Amf const* const events = &message["events"];
    for (int i = 0; i < 200; ++i) message["new key " + std::to_string(i)] = kLong;
    for (int i = 0; i < 200; ++i) from["k" + std::to_string(i)] = i;
    EXPECT_EQ(&message["from"], &from);
    EXPECT_EQ(&from["title"], &title);
    EXPECT_EQ(&message["events"], events);
    EXPECT_EQ(std::string(title), kLong);
    // Replacing decoded parts with heap ones, and the other way round.
    title = dense({Amf(kLong)});
    message["cmd"] = std::move(message["events"]);
    message.unset("a key longer than a short string");
    EXPECT_EQ(std::string(message["cmd"][0]["text"]), kLong);
    EXPECT_EQ(std::string(from["title"][0]), kLong);
    EXPECT_EQ(message.assocSize(), 4 + 200 - 1);
}

TEST(AmfArenaTest, KeyOrderAndEncodingAsBefore) {
    Amf const message = decodedMessage();
    std::vector<std::string> keys;
    for (auto const& [key, value] : message) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a key longer than a short string", "cmd", "events",
                                              "from"}));
    Amf again;
    ASSERT_GT(decodeAll(again, encoded(message)), 0);
    EXPECT_EQ(encoded(again), encoded(message));
}

TEST(AmfArenaTest, LargeTableAndItsRecords) {
    // A table's keyed block is far larger than a chunk; records decoded
    // after it share chunks. One record kept outlives the table.
    Amf built;
    for (int id = 0; id < 20000; ++id) {
        Amf& record = built[std::to_string(100000 + id)];
        record["id"] = id;
        record["title"] = kLong + " " + std::to_string(id);
    }
    Amf kept;
    {
        Amf table;
        std::string const bytes = encoded(built);
        ASSERT_EQ(decodeAll(table, bytes), static_cast<int>(bytes.size()));
        ASSERT_EQ(table.assocSize(), 20000);
        EXPECT_EQ(std::string(table["119999"]["title"]), kLong + " 19999");
        kept = std::move(table["100007"]);
    }
    EXPECT_EQ(int(kept["id"]), 7);
    EXPECT_EQ(std::string(kept["title"]), kLong + " 7");
    // The next large decodes take the chunks the first let go of, on this
    // thread and on another.
    std::string const bytes = encoded(built);
    auto decodeAgain = [&bytes] {
        Amf again;
        EXPECT_EQ(decodeAll(again, bytes), static_cast<int>(bytes.size()));
        EXPECT_EQ(encoded(again), bytes);
    };
    decodeAgain();
    std::thread other(decodeAgain);
    other.join();
    EXPECT_EQ(std::string(kept["title"]), kLong + " 7");
}

TEST(AmfArenaTest, PartsLetGoOnOtherThreads) {
    // Parts of one decode released on several threads at once: the last one
    // frees the chain, whichever it is.
    for (int round = 0; round < 20; ++round) {
        Amf message = decodedMessage();
        std::vector<Amf> parts;
        parts.push_back(std::move(message["events"]));
        parts.push_back(std::move(message["from"]));
        parts.push_back(std::move(message["a key longer than a short string"]));
        std::vector<std::thread> threads;
        for (Amf& part : parts)
            threads.emplace_back([moved = std::move(part)]() mutable {
                EXPECT_FALSE(moved.isUndef());
                moved = Amf();
            });
        message = Amf();
        for (std::thread& thread : threads) thread.join();
    }
}

TEST(AmfArenaTest, FailedDecodeKeepsWhatItReadAndFreesIt) {
    std::string bytes = encoded(decodedMessage());
    for (std::size_t cut = 1; cut < bytes.size(); cut += 7) {
        Amf value;
        EXPECT_EQ(value.decode(bytes.data(), static_cast<int>(cut)), -1) << cut;
        Amf kept = std::move(value["from"]);
        value = Amf();
        EXPECT_NO_FATAL_FAILURE((void)kept.dump());
    }
}

TEST(AmfArenaTest, DecodeIntoAValueThatHasKeys) {
    Amf value = object({{"kept", Amf(kLong)}});
    Amf const more = object({{"added", Amf(kLong + "!")}});
    std::string const bytes = encoded(more);
    // An object's keys go into the existing keyed part.
    Amf::DecodeEnv env;
    ASSERT_GT(value.decode(bytes.data(), 0, static_cast<int>(bytes.size()), env), 0);
    EXPECT_EQ(std::string(value["added"]), kLong + "!");
    EXPECT_EQ(std::string(value["kept"]), kLong);
}

} // namespace

namespace {

// A piecewise read carves each member's values anew once the ones before are
// released; one still held keeps its chain, and the next values go elsewhere.
TEST(AmfArenaTest, PiecewiseReadNeverCarvesOverAHeldValue) {
    std::string const bytes =
        encoded(object({{"a", object({{"text", Amf(kLong)}})},
                        {"b", object({{"text", Amf(kLong + " too")}})},
                        {"c", object({{"text", Amf(kLong + " and more")}})}}));
    core::AmfReader reader(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_EQ(reader.openKeyed(), core::AmfReader::Result::Done);
    std::vector<Amf> held;
    for (std::string_view key; reader.nextKey(key) == core::AmfReader::Result::Done;) {
        Amf value;
        ASSERT_EQ(reader.readValue(value), core::AmfReader::Result::Done);
        // The first is kept past its release; the others are let go first.
        if (key == "a") held.push_back(std::move(value));
        value = Amf();
        reader.releaseValues();
    }
    EXPECT_EQ(reader.position(), static_cast<int>(bytes.size()));
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(held[0]["text"]), kLong);
}

// Each member's keys are stored again once the members before are released,
// so a member held on keeps the key texts it was read with.
TEST(AmfArenaTest, PiecewiseReadKeepsTheKeysOfAHeldValue) {
    std::string const key = "a key longer than a short one";
    std::string const bytes = encoded(object({{"a", object({{key, Amf(1)}})},
                                              {"b", object({{key, Amf(kLong)}})},
                                              {"c", object({{key, Amf(3)}, {"z", Amf(4)}})}}));
    std::vector<Amf> held;
    {
        core::AmfReader reader(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_EQ(reader.openKeyed(), core::AmfReader::Result::Done);
        for (std::string_view name; reader.nextKey(name) == core::AmfReader::Result::Done;) {
            Amf value;
            ASSERT_EQ(reader.readValue(value), core::AmfReader::Result::Done);
            if (name != "b") held.push_back(std::move(value));
            value = Amf();
            reader.releaseValues();
        }
    }
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].begin()->first, key);
    EXPECT_EQ(held[1].begin()->first, key);
    EXPECT_EQ(int(held[1][key]), 3);
    EXPECT_EQ(held[1].assocSize(), 2);
}

} // namespace
