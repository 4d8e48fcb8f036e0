// The AMF3 encoder's bytes and the decoder, including everything it must refuse.
#include "support/AmfValues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

using core::Amf;
using testing_support::decodeAll;
using testing_support::encoded;
using testing_support::hex;
using testing_support::object;
using testing_support::toHex;

namespace {

Amf date(double ms) {
    Amf value(Amf::TypeDate);
    Amf::Val payload = value.val();
    payload.d = ms;
    value.val(payload);
    return value;
}

// A command and a reply as the session exchanges them, with every kind.
Amf realisticMessage() {
    Amf reply;
    reply["cmd"] = "ping";
    reply["seq"] = 3;
    reply["status"] = true;
    reply["time"] = 1712345678.25;
    reply["when"] = date(1712345678000.0);
    reply["blob"] = std::vector<char>{'\x00', '\x7F', '\xFF'};
    reply["none"].null();
    reply["neg"] = -5;
    reply["big"] = 1 << 29;
    for (int i = 0; i < 3; ++i) {
        Amf& event = reply["events"].add();
        event["evt"] = "chat";
        event["text"] = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
        event["from"]["nick"] = i == 1 ? "b" : "a";
        event["from"]["lvl"] = 10 + i;
        event["items"].add(Amf(i));
        event["items"].add(Amf("ping"));
    }
    return reply;
}

TEST(AmfEncodeTest, WorkedBytes) {
    struct Case {
        char const* name;
        Amf value;
        char const* bytes;
    };
    Amf command;
    command["cmd"] = "ping";
    command["seq"] = 3;
    Amf shared;
    shared["a"] = "x";
    shared["b"] = "x";
    Amf dense;
    dense.add(Amf(1));
    dense.add(Amf("x"));
    Amf undefinedKey;
    undefinedKey["k"];
    Amf emptyKey;
    emptyKey[""] = 1;
    emptyKey["z"] = 2;
    Amf sharedTable; // keys and string values share one table
    sharedTable["x"] = "y";
    sharedTable["y"] = "x";

    Case const cases[] = {
        {"command", command, "09 01 07 63 6D 64 06 09 70 69 6E 67 07 73 65 71 04 03 01"},
        {"string ref", shared, "09 01 03 61 06 03 78 03 62 06 02 01"},
        {"dense", dense, "09 05 01 04 01 06 03 78"},
        {"300", Amf(300), "04 82 2C"},
        {"-1", Amf(-1), "04 FF FF FF FF"},
        {"max int29", Amf(268435455), "04 BF FF FF FF"},
        {"min int29", Amf(-268435456), "04 C0 80 80 00"},
        {"above int29", Amf(268435456), "05 41 B0 00 00 00 00 00 00"},
        {"below int29", Amf(-268435457), "05 C1 B0 00 00 01 00 00 00"},
        {"127", Amf(127), "04 7F"},
        {"128", Amf(128), "04 81 00"},
        {"16384", Amf(16384), "04 81 80 00"},
        {"2097152", Amf(2097152), "04 80 C0 80 00"},
        {"double", Amf(1.5), "05 3F F8 00 00 00 00 00 00"},
        {"date zero", date(0.0), "08 01 00 00 00 00 00 00 00 00"},
        {"bytes", Amf(std::vector<char>{'a', 'b'}), "0C 05 61 62"},
        {"empty string", Amf(""), "06 01"},
        {"undefined key", undefinedKey, "09 01 03 6B 00 01"},
        {"empty key left out", emptyKey, "09 01 03 7A 04 02 01"},
        {"shared table", sharedTable, "09 01 03 78 06 03 79 02 06 00 01"},
        {"undefined", Amf(), "00"},
        {"null", Amf(Amf::TypeNull), "01"},
        {"false", Amf(false), "02"},
        {"true", Amf(true), "03"},
        {"leftover 7", Amf(Amf::TypeXmlDoc), "00"},
        {"leftover 10", Amf(Amf::TypeObject), "00"},
        {"leftover 200", Amf(Amf::Type(200)), "00"},
    };
    for (Case const& c : cases) {
        core::Strap strap;
        int written = c.value.encode(strap);
        std::string bytes = encoded(c.value);
        EXPECT_EQ(toHex(bytes), toHex(hex(c.bytes))) << c.name;
        EXPECT_EQ(written, static_cast<int>(bytes.size())) << c.name;
    }
}

TEST(AmfEncodeTest, HelpersWriteWhatTheyReturn) {
    char out[8];
    EXPECT_EQ(Amf::encodeU29(0x1FFFFFFF, out), 4);
    EXPECT_EQ(Amf::encodeU29(0x3FFF, out), 2);
    EXPECT_EQ(Amf::encodeDouble(1.0, out), 8);
    EXPECT_EQ(toHex(std::string(out, 8)), "3F F0 00 00 00 00 00 00");

    core::Strap strap;
    Amf::EncodeEnv env;
    EXPECT_EQ(Amf::encodeChar(strap, 9), 1);
    EXPECT_EQ(Amf::encodeU29(strap, 300), 2);
    EXPECT_EQ(Amf::encodeDouble(strap, 0.0), 8);
    std::string const ab = "ab", none;
    EXPECT_EQ(Amf::encodeStr(strap, ab, env), 3);
    EXPECT_EQ(Amf::encodeStr(strap, ab, env), 1);
    EXPECT_EQ(Amf::encodeStr(strap, none, env), 1);
    EXPECT_EQ(strap.size(), 16);

    std::string const first = "first", second = "second", empty;
    Amf::EncodeEnv table;
    EXPECT_EQ(table.getStrIdx(empty), -1);
    EXPECT_EQ(table.getStrIdx(first), -1);
    EXPECT_EQ(table.getStrIdx(second), -1);
    EXPECT_EQ(table.getStrIdx(second), 1);
    EXPECT_EQ(table.getStrIdx(first), 0);
}

TEST(AmfEncodeTest, EncodeAppendsAndNestedTablesContinue) {
    core::Strap strap;
    strap.append("pre", 3);
    Amf::EncodeEnv env;
    Amf const first("x"), second("x");
    first.encode(strap, env);
    int written = second.encode(strap, env);
    EXPECT_EQ(written, 2);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    EXPECT_EQ(toHex(bytes), "70 72 65 06 03 78 06 00");
}

// 2^28 bytes cannot be announced in a header; such a value is written as
// undefined so the rest of the message still decodes.
TEST(AmfEncodeTest, TooLongForTheFormatIsWrittenAsUndefined) {
    std::size_t const tooLong = std::size_t{1} << 28;
    {
        Amf value;
        value["a"] = 1;
        value["s"] = std::string(tooLong, 'x');
        EXPECT_EQ(toHex(encoded(value)), "09 01 03 61 04 01 03 73 00 01");
    }
    {
        Amf value;
        value["b"] = std::vector<char>(tooLong, 'x');
        EXPECT_EQ(toHex(encoded(value)), "09 01 03 62 00 01");
    }
    Amf fits(std::string(tooLong - 1, 'y'));
    EXPECT_EQ(encoded(fits).size(), 1 + 4 + tooLong - 1);
}

TEST(AmfDecodeTest, WorkedBytesDecodeBack) {
    Amf value;
    std::string const command = hex("09 01 07 63 6D 64 06 09 70 69 6E 67 07 73 65 71 04 03 01");
    ASSERT_EQ(decodeAll(value, command), 19);
    EXPECT_EQ(std::string(value["cmd"]), "ping");
    EXPECT_EQ(int(value["seq"]), 3);

    ASSERT_EQ(decodeAll(value, hex("09 01 03 61 06 03 78 03 62 06 02 01")), 12);
    EXPECT_EQ(std::string(value["b"]), "x");

    ASSERT_EQ(decodeAll(value, hex("09 05 01 04 01 06 03 78")), 8);
    ASSERT_EQ(value.size(), 2);
    EXPECT_EQ(int(value[0]), 1);
    EXPECT_EQ(std::string(value[1]), "x");

    struct Int {
        char const* bytes;
        Amf::Type type;
        double number;
    };
    Int const ints[] = {
        {"04 82 2C", Amf::TypeInteger, 300},
        {"04 FF FF FF FF", Amf::TypeInteger, -1},
        {"04 BF FF FF FF", Amf::TypeInteger, 268435455},
        {"04 C0 80 80 00", Amf::TypeInteger, -268435456},
        {"05 41 B0 00 00 00 00 00 00", Amf::TypeDouble, 268435456},
        {"05 C1 B0 00 00 01 00 00 00", Amf::TypeDouble, -268435457},
    };
    for (Int const& i : ints) {
        std::string bytes = hex(i.bytes);
        ASSERT_EQ(decodeAll(value, bytes), static_cast<int>(bytes.size())) << i.bytes;
        EXPECT_EQ(value.type(), i.type) << i.bytes;
        EXPECT_EQ(double(value), i.number) << i.bytes;
    }

    ASSERT_EQ(decodeAll(value, hex("08 01 00 00 00 00 00 00 00 00")), 10);
    EXPECT_EQ(value.type(), Amf::TypeDate);
    EXPECT_EQ(value.val().d, 0.0);
}

TEST(AmfDecodeTest, ObjectsBecomeArrays) {
    Amf value;
    ASSERT_EQ(decodeAll(value, hex("0A 0B 01 03 61 04 05 01")), 8);
    EXPECT_TRUE(value.isArray());
    EXPECT_EQ(int(value["a"]), 5);
    // A reference to traits number 0 reads as the same anonymous traits.
    ASSERT_EQ(decodeAll(value, hex("0A 01 03 61 04 05 01")), 7);
    EXPECT_EQ(int(value["a"]), 5);

    EXPECT_EQ(decodeAll(value, hex("0A 0B 07 46 6F 6F 01")), -1) << "named class";
    EXPECT_EQ(decodeAll(value, hex("0A 03")), -1) << "not dynamic";
    EXPECT_EQ(decodeAll(value, hex("0A 13 01 01")), -1) << "sealed members";
    EXPECT_EQ(decodeAll(value, hex("0A 07 01")), -1) << "externalizable";
}

TEST(AmfDecodeTest, DenseCountMustFitTheBytesLeft) {
    Amf value;
    ASSERT_EQ(decodeAll(value, hex("09 03 01 01")), 4);
    ASSERT_EQ(value.size(), 1);
    EXPECT_TRUE(value[0].isNull());
    EXPECT_EQ(decodeAll(value, hex("09 07 01 01")), -1);
    // The largest count a header can carry, with nothing behind it.
    EXPECT_EQ(decodeAll(value, hex("09 BF FF FF FF 01")), -1);
    EXPECT_EQ(decodeAll(value, hex("06 BF FF FF FF 61")), -1);
    EXPECT_EQ(decodeAll(value, hex("0C BF FF FF FF 61")), -1);
    EXPECT_EQ(decodeAll(value, hex("06 0B 61 62")), -1);
    EXPECT_EQ(decodeAll(value, hex("0C 07 61 62")), -1);
    // A count the address space cannot hold, over real bytes: on a 32-bit
    // target 2^27 + 1 values pass what a vector can hold. (A 64-bit one
    // would decode them, so the row is read there only.)
    std::size_t const huge = (std::size_t{1} << 27) + 1;
    if (huge > Amf::Vec().max_size()) {
        char header[4];
        std::string bytes = "\x09";
        bytes.append(header, static_cast<std::size_t>(Amf::encodeU29(int(huge * 2 + 1), header)));
        bytes += '\x01';
        bytes.append(huge, '\x01');
        EXPECT_EQ(decodeAll(value, bytes), -1);
    }
}

// Every nested array announcing all the bytes left would, without setting
// aside what the enclosing arrays announced, allocate depth × input elements.
TEST(AmfDecodeTest, NestedCountsCannotClaimTheSameBytes) {
    std::string bytes;
    int const total = 1 << 20;
    for (int level = 0; level < 200; ++level) {
        char header[4];
        int left = total - static_cast<int>(bytes.size()) - 6;
        bytes += '\x09';
        bytes.append(header, static_cast<std::size_t>(Amf::encodeU29(left * 2 + 1, header)));
        bytes += '\x01';
    }
    bytes.resize(static_cast<std::size_t>(total), '\x01');
    Amf value;
    EXPECT_EQ(decodeAll(value, bytes), -1);
}

TEST(AmfDecodeTest, ReferencesCopyEarlierValues) {
    Amf value;
    // [[1], ref 1, {a:1 | 7}, object ref 3, date, date ref, bytes, bytes ref]
    std::string const bytes = hex("09 11 01"
                                  "09 03 01 04 01"
                                  "09 02"
                                  "09 03 03 61 04 01 01 04 07"
                                  "0A 04"
                                  "08 01 40 8F 40 00 00 00 00 00"
                                  "08 06"
                                  "0C 05 61 62"
                                  "0C 08");
    ASSERT_EQ(decodeAll(value, bytes), static_cast<int>(bytes.size()));
    ASSERT_EQ(value.size(), 8);
    EXPECT_EQ(encoded(value[1]), encoded(value[0]));
    value[1][0] = 2;
    EXPECT_EQ(int(value[0][0]), 1) << "a reference decodes to a copy";
    EXPECT_EQ(int(value[3]["a"]), 1);
    EXPECT_EQ(value[3].size(), 0) << "an object reference copies only the keys";
    EXPECT_EQ(value[5].type(), Amf::TypeDate);
    EXPECT_EQ(value[5].val().d, 1000.0);
    EXPECT_EQ(value[7].byteArray(), std::vector<char>({'a', 'b'}));
}

TEST(AmfDecodeTest, BadReferencesFail) {
    struct Case {
        char const* name;
        char const* bytes;
    };
    Case const cases[] = {
        {"string table empty", "06 00"},
        {"string index past the table", "09 05 01 06 03 78 06 02"},
        {"object table empty", "09 00"},
        {"object index past the table", "09 03 01 09 02"},
        {"object ref to nothing", "0A 00"},
        {"date ref to an array", "09 03 01 08 00"},
        {"bytes ref to an array", "09 03 01 0C 00"},
        {"array ref to a date", "09 05 01 08 01 00 00 00 00 00 00 00 00 09 02"},
        {"object ref to bytes", "09 05 01 0C 01 0A 02"},
        {"array referring to itself", "09 03 01 09 00"},
        {"object referring to itself", "0A 0B 01 03 61 0A 00 01"},
        {"object referring to its parent", "09 03 01 0A 0B 01 03 61 09 00 01"},
        {"class name by reference", "09 05 01 06 03 41 0A 0B 00 01"},
    };
    for (Case const& c : cases) {
        Amf value;
        EXPECT_EQ(decodeAll(value, hex(c.bytes)), -1) << c.name;
    }
}

TEST(AmfDecodeTest, UnsupportedMarkersFailAndStayAsKind) {
    for (int marker : {0x07, 0x0B, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x80, 0xFF}) {
        Amf value("old");
        std::string bytes(1, static_cast<char>(marker));
        bytes += hex("01 01 01");
        EXPECT_EQ(decodeAll(value, bytes), -1) << marker;
        EXPECT_EQ(value.type(), marker);
        EXPECT_EQ(testing_support::toHex(encoded(value)), "00");
        EXPECT_EQ(value.dump(), "undefined");
    }
    // Inside an array, completed members stay.
    Amf value;
    EXPECT_EQ(decodeAll(value, hex("09 01 03 61 04 01 03 62 0B 01")), -1);
    EXPECT_EQ(int(value["a"]), 1);
    EXPECT_EQ(value["b"].type(), 0x0B);
}

TEST(AmfDecodeTest, EveryPrefixOfAMessageFails) {
    std::string const bytes = encoded(realisticMessage());
    // A hand-made tail with objects and references, the forms the encoder never writes.
    std::string const objects = hex("09 05 01 0A 0B 01 03 61 09 03 01 04 01 01 0A 02");
    for (std::string const& message : {bytes, objects}) {
        Amf whole;
        ASSERT_EQ(decodeAll(whole, message), static_cast<int>(message.size()));
        for (std::size_t cut = 0; cut < message.size(); ++cut) {
            Amf value;
            EXPECT_EQ(value.decode(message.data(), static_cast<int>(cut)), -1) << "cut at " << cut;
        }
    }
}

// Random damage to a real message may give any result, but never a read past
// the input, a crash or a hang; the sanitizers watch.
TEST(AmfDecodeTest, DamagedMessagesAreSafe) {
    std::string const original = encoded(realisticMessage());
    std::mt19937 random(20240611);
    for (int round = 0; round < 20000; ++round) {
        std::string damaged = original;
        int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i)
            damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
        damaged.resize(random() % (damaged.size() + 1));
        // The input gets exactly its own allocation, so a read past it is caught.
        std::unique_ptr<char[]> exact(new char[damaged.size() + 1]);
        std::memcpy(exact.get(), damaged.data(), damaged.size());
        Amf value;
        int used = value.decode(exact.get(), static_cast<int>(damaged.size()));
        EXPECT_LE(used, static_cast<int>(damaged.size()));
        encoded(value);
        value.dump();
    }
}

TEST(AmfDecodeTest, DeepNestingFailsWithoutExhaustingTheStack) {
    int const levels = 200000;
    std::string dense;
    for (int i = 0; i < levels; ++i) dense += hex("09 03 01");
    std::string keyed = hex("09 01 03 61");
    for (int i = 0; i < levels; ++i) keyed += hex("09 01 00");
    std::string objects = hex("0A 0B 01 03 61");
    for (int i = 0; i < levels; ++i) objects += hex("0A 01 00");
    std::string alternating;
    for (int i = 0; i < levels; ++i) alternating += hex("09 01");
    for (std::string const* bytes : {&dense, &keyed, &objects, &alternating}) {
        Amf value;
        EXPECT_EQ(decodeAll(value, *bytes), -1);
    }
}

std::string nested(int levels) {
    std::string bytes;
    for (int i = 1; i < levels; ++i) bytes += hex("09 03 01");
    return bytes + hex("09 01 01");
}

TEST(AmfDecodeTest, DepthLimitIsExact) {
    Amf value;
    std::string const deepest = nested(Amf::DecodeEnv::kMaxDepth);
    EXPECT_EQ(decodeAll(value, deepest), static_cast<int>(deepest.size()));
    EXPECT_EQ(decodeAll(value, nested(Amf::DecodeEnv::kMaxDepth + 1)), -1);
}

// A reference copies a whole tree in; the copy counts towards the depth too.
TEST(AmfDecodeTest, DepthLimitCountsReferencedTrees) {
    auto message = [](int wrap) {
        // [chain of 200 arrays, `wrap` arrays around a reference to the chain]
        std::string bytes = hex("09 05 01") + nested(200);
        for (int i = 0; i < wrap; ++i) bytes += hex("09 03 01");
        return bytes + hex("09 02");
    };
    Amf value;
    std::string const fits = message(55); // 1 + 55 + 200 levels
    EXPECT_EQ(decodeAll(value, fits), static_cast<int>(fits.size()));
    EXPECT_EQ(decodeAll(value, message(56)), -1);
}

// Each array holds two references to the one before, doubling at every step:
// a few hundred bytes would expand into 2^60 values.
TEST(AmfDecodeTest, ReferencesCannotExpandWithoutBound) {
    int const steps = 60;
    char u29[4];
    std::string bytes = hex("09");
    bytes.append(u29, static_cast<std::size_t>(Amf::encodeU29((steps + 1) * 2 + 1, u29)));
    bytes += hex("01 09 05 01 06 09 61 62 63 64 06 00");
    for (int i = 1; i <= steps; ++i) {
        bytes += hex("09 05 01");
        for (int copy = 0; copy < 2; ++copy) {
            bytes += '\x09';
            bytes.append(u29, static_cast<std::size_t>(Amf::encodeU29(i * 2, u29)));
        }
    }
    Amf value;
    EXPECT_EQ(decodeAll(value, bytes), -1);

    // One long string referenced over and over.
    int const copies = 50000, length = 100000;
    std::string strings = hex("09");
    strings.append(u29, static_cast<std::size_t>(Amf::encodeU29(copies * 2 + 1, u29)));
    strings += hex("01 06");
    strings.append(u29, static_cast<std::size_t>(Amf::encodeU29(length * 2 + 1, u29)));
    strings += std::string(static_cast<std::size_t>(length), 'x');
    for (int i = 1; i < copies; ++i) strings += hex("06 00");
    EXPECT_EQ(decodeAll(value, strings), -1);
}

TEST(AmfDecodeTest, RepeatedStringsOfATableDecode) {
    Amf table;
    for (int i = 0; i < 2000; ++i) {
        Amf& row = table.add();
        row["description"] = std::string(300, static_cast<char>('a' + i % 3));
        row["id"] = i;
    }
    std::string const bytes = encoded(table);
    Amf value;
    ASSERT_EQ(decodeAll(value, bytes), static_cast<int>(bytes.size()));
    EXPECT_EQ(encoded(value), bytes);
}

// Records that repeat some of the keys of the record before them, at the
// same place or elsewhere, with more keys than the encoder remembers and
// nested deeper than it remembers: every key text is written once, and the
// references decode back to the same keys, built or decoded.
TEST(AmfEncodeTest, KeysRepeatedFromRecordToRecord) {
    std::vector<std::string> const names = {"id",           "a",         "tradable", "stackable",
                                            "durability",   "minDamage", "b",        "maxDamage",
                                            "descriptionX", "z"};
    Amf table;
    for (int r = 0; r < 60; ++r) {
        Amf& record = table.add();
        // A shape of its own every few records: keys dropped, shifted, or
        // many more than the others.
        int const shape = r % 5;
        std::size_t const count = shape == 4 ? 40 : names.size() - static_cast<std::size_t>(shape);
        for (std::size_t k = 0; k < count; ++k) {
            std::string const key =
                k < names.size() ? names[(k + static_cast<std::size_t>(shape)) % names.size()]
                                 : "extra" + std::to_string(k);
            record[key] = static_cast<int>(k) + r;
        }
        Amf* nested = &record["inner"];
        for (int depth = 0; depth < 6; ++depth) {
            (*nested)[depth % 2 ? "left" : "tradable"] = depth;
            (*nested)["stackable"] = r;
            nested = &(*nested)["next"];
        }
    }
    std::string const bytes = encoded(table);
    for (std::string const& name : names) {
        std::size_t const first = bytes.find(name);
        ASSERT_NE(first, std::string::npos) << name;
        // A shorter name may sit inside a longer one ("b" in "stackable").
        if (name.size() > 2) {
            EXPECT_EQ(bytes.find(name, first + 1), std::string::npos) << name;
        }
    }
    Amf value;
    ASSERT_EQ(decodeAll(value, bytes), static_cast<int>(bytes.size()));
    EXPECT_EQ(value.dump(), table.dump());
    EXPECT_EQ(encoded(value), bytes) << "a decoded table writes the same bytes";
}

// Records that name the keys of the record before them by reference, then
// skip, reorder, repeat or add keys, or name a known text anew: each decodes
// as if read alone (keys in order, a repeated key decoded over).
TEST(AmfDecodeTest, RecordsThatDepartFromTheKeysBeforeThem) {
    struct Case {
        char const* bytes;
        std::vector<std::pair<std::string, int>> members;
    };
    // Keys "a", "b" and "c" are string references 0, 1 and 2 after the first
    // record; "b" named anew is reference 3, "ab" reference 4, "c" anew 5.
    std::vector<Case> const records = {
        {"09 01 03 61 04 01 03 62 04 02 03 63 04 03 01", {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"09 01 00 04 04 02 04 05 04 04 06 01", {{"a", 4}, {"b", 5}, {"c", 6}}},
        {"09 01 00 04 07 04 04 08 01", {{"a", 7}, {"c", 8}}},
        {"09 01 04 04 09 00 04 0A 01", {{"a", 10}, {"c", 9}}},
        {"09 01 00 04 0B 02 04 0C 02 04 0D 01", {{"a", 11}, {"b", 13}}},
        {"09 01 00 04 0E 03 62 04 0F 04 04 10 01", {{"a", 14}, {"b", 15}, {"c", 16}}},
        {"09 01 00 04 11 02 04 12 06 04 13 01", {{"a", 17}, {"b", 19}}},
        {"09 01 00 04 14 05 61 62 04 15 06 04 16 04 04 17 01",
         {{"a", 20}, {"ab", 21}, {"b", 22}, {"c", 23}}},
        {"09 01 06 04 18 00 04 19 08 04 1A 01", {{"a", 25}, {"ab", 26}, {"b", 24}}},
        {"09 01 01", {}},
        {"09 01 00 04 1B 08 04 1C 02 04 1D 04 04 1E 01",
         {{"a", 27}, {"ab", 28}, {"b", 29}, {"c", 30}}},
        {"09 01 03 63 04 1F 02 04 20 01", {{"b", 32}, {"c", 31}}},
        {"09 01 00 04 21 00 04 22 01", {{"a", 34}}},
    };
    ASSERT_EQ(records.size(), 13u);
    std::string bytes = hex("09 1B 01"); // thirteen dense elements, no keys
    for (Case const& record : records) bytes += hex(record.bytes);
    Amf value;
    ASSERT_EQ(decodeAll(value, bytes), static_cast<int>(bytes.size()));
    ASSERT_EQ(value.size(), static_cast<int>(records.size()));
    for (std::size_t r = 0; r < records.size(); ++r) {
        Amf const& record = value[static_cast<int>(r)];
        std::vector<std::pair<std::string, int>> members;
        for (auto const& [key, member] : record) members.emplace_back(key.str(), int(member));
        EXPECT_EQ(members, records[r].members) << "record " << r;
    }
}

TEST(AmfDecodeTest, KeyMetTwice) {
    Amf value;
    // A plain first value is decoded over.
    ASSERT_EQ(decodeAll(value, hex("09 01 03 61 04 01 00 06 03 78 01")), 11);
    EXPECT_EQ(std::string(value["a"]), "x");
    EXPECT_EQ(value.assocSize(), 1);
    // A first value the object table points at is not freed under it: refused.
    // {a: [[]], a: 5, b: ref 2}
    EXPECT_EQ(decodeAll(value, hex("09 01 03 61 09 03 01 09 01 01 00 04 05 03 62 09 04 01")), -1);
    EXPECT_EQ(decodeAll(value, hex("0A 0B 01 03 61 0C 03 7A 00 04 01 01")), -1);
    EXPECT_EQ(decodeAll(value, hex("09 01 03 61 08 01 00 00 00 00 00 00 00 00 00 04 01 01")), -1);
}

TEST(AmfDecodeTest, TrailingBytesAreNotRead) {
    Amf value;
    EXPECT_EQ(decodeAll(value, hex("04 05 FF FF")), 2);
    EXPECT_EQ(int(value), 5);
    EXPECT_EQ(value.decode(nullptr, 3), -1);
    EXPECT_EQ(decodeAll(value, ""), -1);
}

TEST(AmfDecodeTest, DecodeMakesTheValueUndefinedFirst) {
    Amf value;
    value["old"] = 1;
    ASSERT_EQ(decodeAll(value, hex("09 01 03 6E 04 02 01")), 7);
    EXPECT_FALSE(value.isset("old"));
    EXPECT_EQ(int(value["n"]), 2);
}

TEST(AmfDecodeTest, PositionalDecodeAndHelpers) {
    std::string const bytes = hex("FF 06 03 78 06 00");
    Amf::DecodeEnv env;
    Amf first, second;
    EXPECT_EQ(first.decode(bytes.data(), 1, static_cast<int>(bytes.size()), env), 3);
    EXPECT_EQ(second.decode(bytes.data(), 4, static_cast<int>(bytes.size()), env), 2);
    EXPECT_EQ(std::string(second), "x");
    EXPECT_EQ(second.decode(bytes.data(), -1, 6, env), -1);
    EXPECT_EQ(second.decode(bytes.data(), 6, 6, env), -1);
    std::string_view stored;
    EXPECT_TRUE(env.getStr(0, stored));
    EXPECT_EQ(stored, "x");
    EXPECT_FALSE(env.getStr(1, stored));
    EXPECT_FALSE(env.getStr(-1, stored));
    EXPECT_TRUE(env.getObj(0).isUndef());

    int u29 = 0;
    EXPECT_EQ(Amf::decodeU29(u29, hex("82 2C").data(), 2), 2);
    EXPECT_EQ(u29, 300);
    EXPECT_EQ(Amf::decodeU29(u29, hex("FF FF FF FF").data(), 4), 4);
    EXPECT_EQ(u29, 0x1FFFFFFF);
    EXPECT_EQ(Amf::decodeU29(u29, hex("FF FF FF").data(), 3), -1);
    EXPECT_EQ(Amf::decodeU29(u29, hex("80").data(), 1), -1);
    double number = 0;
    EXPECT_EQ(Amf::decodeDouble(number, hex("3F F8 00 00 00 00 00 00").data(), 8), 8);
    EXPECT_EQ(number, 1.5);
    EXPECT_EQ(Amf::decodeDouble(number, hex("3F F8 00 00 00 00 00").data(), 7), -1);

    Amf::DecodeEnv strings;
    std::string text;
    std::string const body = hex("07 61 62 63 00");
    EXPECT_EQ(Amf::decodeStr(text, body.data(), 0, 5, strings), 4);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(Amf::decodeStr(text, body.data(), 4, 5, strings), 1);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(Amf::decodeStr(text, body.data(), 0, 3, strings), -1);
}

// Inputs each ending where its memory does: input i fills the end of page
// 2i, and page 2i + 1 cannot be read, so a read past an input's end faults.
// Later inputs lie above earlier ones, as separately allocated buffers may.
class GuardedInputs {
public:
    explicit GuardedInputs(std::vector<std::string> const& inputs)
        : page_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), size_(2 * page_ * inputs.size()) {
        void* base =
            mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return;
        base_ = static_cast<char*>(base);
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            char* const guard = base_ + (2 * i + 1) * page_;
            if (inputs[i].size() > page_ || mprotect(guard, page_, PROT_NONE) != 0) return;
            std::memcpy(guard - inputs[i].size(), inputs[i].data(), inputs[i].size());
            starts_.push_back(guard - inputs[i].size());
        }
    }
    ~GuardedInputs() {
        if (base_) munmap(base_, size_);
    }
    GuardedInputs(GuardedInputs const&) = delete;
    GuardedInputs& operator=(GuardedInputs const&) = delete;

    bool ready(std::size_t count) const { return starts_.size() == count; }
    char const* operator[](std::size_t i) const { return starts_[i]; }

private:
    std::size_t page_;
    std::size_t size_;
    char* base_ = nullptr;
    std::vector<char const*> starts_;
};

// A table shared by several inputs: a string that a later input refers to
// is read from the earlier input within that input's own bounds.
TEST(AmfDecodeTest, ReferencesIntoAnEarlierInputStayWithinIt) {
    struct Case {
        char const* name;
        std::vector<char const*> inputs; // hex, decoded in turn with one table
        char const* last;                // the last value, encoded afresh
    };
    Case const cases[] = {
        {"a key and a string by reference",
         {"09 01 03 78 06 00 01", "09 03 00 06 00 01 00"},
         "09 03 03 78 06 00 01 00"},
        {"a UTF-8 string referred to from an array",
         {"06 0D D0 BF D1 80 D0 B8", "09 03 01 06 00"},
         "09 03 01 06 0D D0 BF D1 80 D0 B8"},
        {"a short string, then its reference", {"06 07 61 62 63", "06 00"}, "06 07 61 62 63"},
        {"the empty string takes no index", {"09 05 01 06 01 06 03 62", "06 00"}, "06 03 62"},
        {"a long string by reference",
         {"06 21 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70", "09 03 01 06 00"},
         "09 03 01 06 21 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70"},
        {"three inputs, the last referring to the first",
         {"06 03 71", "06 05 72 73", "09 05 01 06 00 06 02"},
         "09 05 01 06 03 71 06 05 72 73"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> bytes;
        for (char const* input : c.inputs) bytes.push_back(hex(input));
        GuardedInputs inputs(bytes);
        ASSERT_TRUE(inputs.ready(bytes.size()));
        Amf::DecodeEnv env;
        std::vector<Amf> values(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            int const length = static_cast<int>(bytes[i].size());
            ASSERT_EQ(values[i].decode(inputs[i], 0, length, env), length) << "input " << i;
        }
        EXPECT_EQ(toHex(encoded(values.back())), toHex(hex(c.last)));
    }
}

// Random values survive encode → decode → encode byte for byte, and decode to
// the same tree.
TEST(AmfRoundTripTest, RandomValues) {
    std::mt19937 random(7);
    std::vector<std::string> const pool = {"",
                                           "a",
                                           "b",
                                           "sword",
                                           "\xD0\xBC\xD0\xB5\xD1\x87",
                                           std::string("z\0z", 3),
                                           std::string(200, 'q')};
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::function<Amf(int)> make = [&](int depth) -> Amf {
        switch (pick(depth > 0 ? 11 : 9)) {
        case 0:
            return Amf(Amf::TypeNull);
        case 1:
            return Amf(pick(2) == 0);
        case 2: {
            int const edges[] = {0, 1, -1, 127, 128, 268435455, -268435456};
            return Amf(pick(2) ? edges[pick(7)]
                               : static_cast<int>(random() % 536870912) - 268435456);
        }
        case 3:
            return Amf(static_cast<double>(random()) / 7.0 - 1e6);
        case 4:
        case 5:
            return Amf(pool[pick(pool.size())]);
        case 6:
            return date(static_cast<double>(random()) * 1000.0);
        case 7: {
            std::vector<char> bytes(pick(40));
            for (char& b : bytes) b = static_cast<char>(random());
            return Amf(bytes);
        }
        case 8:
            return Amf(Amf::TypeArray);
        default: {
            Amf array;
            for (std::size_t i = pick(6); i > 0; --i) {
                std::string key = pool[pick(pool.size())] + std::to_string(pick(3));
                array[key] = make(depth - 1);
            }
            for (std::size_t i = pick(6); i > 0; --i) array.add(make(depth - 1));
            return array;
        }
        }
    };
    for (int round = 0; round < 500; ++round) {
        Amf original = make(4);
        std::string const bytes = encoded(original);
        Amf decoded;
        ASSERT_EQ(decodeAll(decoded, bytes), static_cast<int>(bytes.size()));
        EXPECT_EQ(encoded(decoded), bytes);
        EXPECT_EQ(decoded.dump(), original.dump());
    }
}

// A destructor that runs after the thread's own decoder state has gone (as a
// loader held by a static object reads the settings file when the program
// ends) still decodes whole.
TEST(AmfCodecTest, DecodesInTheThreadsLastDestructor) {
    static std::string const bytes = encoded(
        object({{"cmd", Amf("settings")}, {"keys", object({{"a", Amf(1)}, {"b", Amf(2)}})}}));
    static std::atomic<int> decodedLate{-1};
    struct DecodesWhenDestroyed {
        ~DecodesWhenDestroyed() {
            Amf value;
            decodedLate =
                decodeAll(value, bytes) == static_cast<int>(bytes.size()) && encoded(value) == bytes
                    ? 1
                    : 0;
        }
    };
    std::thread([] {
        // Made before the decoder's state, so destroyed after it.
        thread_local DecodesWhenDestroyed last;
        (void)last;
        Amf first;
        EXPECT_EQ(decodeAll(first, bytes), static_cast<int>(bytes.size()));
    }).join();
    EXPECT_EQ(decodedLate.load(), 1);
}

} // namespace
