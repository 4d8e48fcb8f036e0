// The bounded dump of values from outside: the text of Amf::dump while it
// fits, a cut that ends in "…" between characters, and an array that AMF
// references repeat written once.
#include "amf/AmfDump.h"
#include "support/AmfValues.h"
#include "support/AmfWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using core::Amf;
using core::dumpBounded;
using testing_support::dense;
using testing_support::object;

std::size_t count(std::string const& text, std::string const& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

bool validUtf8End(std::string const& text) {
    // The cut never leaves the first bytes of a character before the "…".
    std::string const body = text.substr(0, text.size() - 3);
    std::size_t i = body.size();
    std::size_t tail = 0;
    while (i > 0 && (static_cast<unsigned char>(body[i - 1]) & 0xC0) == 0x80) --i, ++tail;
    if (i == 0) return tail == 0;
    unsigned char const lead = static_cast<unsigned char>(body[i - 1]);
    std::size_t const need = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    return tail == need;
}

TEST(AmfDumpTest, AValueThatFitsReadsAsItsDump) {
    std::vector<char> bytes(5, 'x');
    std::vector<Amf> const values = {
        Amf(),
        Amf(Amf::TypeNull),
        Amf(true),
        Amf(-7),
        Amf(2.5),
        Amf("Недостаточно золота"),
        Amf(bytes),
        object({{"code", 12}, {"text", "нет"}, {"list", dense({1, "два", 3.0})}}),
        object({{"a", object({{"b", object({{"c", dense({})}})}})}}),
        // Two equal small arrays: too short to be worth a label.
        object({{"x", dense({1, 2})}, {"y", dense({1, 2})}}),
    };
    for (Amf const& value : values) EXPECT_EQ(dumpBounded(value, 1 << 20), value.dump());
}

TEST(AmfDumpTest, ALongTextIsCutBetweenCharactersAndEndsInAnEllipsis) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "жёлтый ";
    Amf const value = object({{"message", text}, {"more", dense({1, 2, 3})}});
    for (std::size_t limit : {64u, 65u, 66u, 67u, 100u, 101u}) {
        std::string const dumped = dumpBounded(value, limit);
        SCOPED_TRACE(limit);
        EXPECT_LE(dumped.size(), limit);
        ASSERT_GE(dumped.size(), 3u);
        EXPECT_EQ(dumped.substr(dumped.size() - 3), "…");
        EXPECT_EQ(value.dump().compare(0, dumped.size() - 3, dumped, 0, dumped.size() - 3), 0);
        EXPECT_TRUE(validUtf8End(dumped));
    }
    EXPECT_EQ(dumpBounded(value, 0), "…") << "nothing fits";
    EXPECT_EQ(core::cutToBound("жёлтый", 6), "ж…");
    EXPECT_EQ(core::cutToBound("жёлтый", 7), "жё…");
    EXPECT_EQ(core::cutToBound("жёлтый", 12), "жёлтый");
}

Amf decoded(std::string const& bytes) {
    Amf value;
    EXPECT_EQ(value.decode(bytes.data(), int(bytes.size())), int(bytes.size()));
    return value;
}

// About a kilobyte that decodes to 401 copies of a 20-deep array.
TEST(AmfDumpTest, AnArrayReferencedHundredsOfTimesIsWrittenOnce) {
    std::string const bytes = testing_support::repeatedDeepArray();
    ASSERT_LT(bytes.size(), 1536u);
    Amf const error = decoded(bytes);
    ASSERT_EQ(error.size(), 401);

    std::string const dumped = dumpBounded(error, 16 * 1024);
    EXPECT_LE(dumped.size(), 16u * 1024);
    EXPECT_EQ(dumped.compare(0, 6, "{\n    "), 0);
    EXPECT_EQ(count(dumped, "0: &1 {"), 1u) << "the first copy, labelled";
    EXPECT_EQ(count(dumped, ": *1,"), 400u) << "every other copy refers to it";
    EXPECT_EQ(dumped.substr(dumped.size() - 1), "}") << "all of it fits";
    // The first copy reads as its own dump.
    std::size_t const first = dumped.find("&1 ") + 3;
    std::ostringstream copy;
    error[0].dump(copy, 2);
    EXPECT_EQ(dumped.compare(first, copy.str().size(), copy.str()), 0);

    // Deeper than the limit can hold: cut, with no copy finished to refer to.
    Amf const deep = decoded(testing_support::repeatedDeepArray(40, 8, 400));
    std::string const cut = dumpBounded(deep, 16 * 1024);
    EXPECT_LE(cut.size(), 16u * 1024);
    EXPECT_EQ(cut.substr(cut.size() - 3), "…");
    EXPECT_EQ(cut.find("*1"), std::string::npos);
}

} // namespace
