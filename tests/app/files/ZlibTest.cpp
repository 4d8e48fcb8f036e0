/*
 * Checks zlib compression of strings, the CCZ container around a zlib stream, the limit on
 * inflated size, and the job that unpacks a container. The helpers build texts, streams and
 * containers, including ones whose header does not fit the content. The two interfaces fail
 * differently: StringCompress throws a std::runtime_error with a fixed text, while inflateCCZ
 * leaves its output empty. The limit is global, so the test that changes it holds a LimitGuard.
 */
#include "app/bus/Model.h"
#include "app/files/FileTasks.h"
#include "app/files/StringCompress.h"
#include "platform/base/Ccz.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

std::string zeroes(std::size_t n) {
    return std::string(n, '\0');
}

// A 100 KB text that does not compress to nothing.
std::string mixedText(std::size_t n) {
    std::string text;
    unsigned state = 12345;
    while (text.size() < n) {
        // The fixed start value and the wrapping unsigned arithmetic give the same text on each
        // run. A round adds six bytes, one varying and five of "word ", and the final resize trims
        // what goes beyond n.
        state = state * 1103515245u + 12345u;
        text += static_cast<char>(state >> 24);
        text += "word ";
    }
    text.resize(n);
    return text;
}

// compressBound gives the largest size the result can have. compress2 then replaces it with the
// real size, to which the buffer is cut.
std::string zlibOf(std::string const& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                        reinterpret_cast<Bytef const*>(bytes.data()), bytes.size(), 9),
              Z_OK);
    out.resize(size);
    return out;
}

// Header: "CCZ!", u16 type, u16 version, u32 reserved, u32 length, big-endian.
std::string ccz(std::string const& payload, std::uint32_t declared, unsigned version = 2,
                unsigned type = 0) {
    // The header takes 16 bytes, and each cast keeps the lowest byte of the shifted value. A
    // declared length of 70000, 0x00011170, is written as 00 01 11 70. It is passed apart from the
    // payload so that a test can declare a wrong one.
    std::string header = "CCZ!";
    header += static_cast<char>(type >> 8);
    header += static_cast<char>(type);
    header += static_cast<char>(version >> 8);
    header += static_cast<char>(version);
    header += std::string(4, '\0');
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(declared >> shift);
    return header + zlibOf(payload);
}

std::vector<char> inflate(std::string const& container) {
    // Starts with a leftover byte, so a refused container passes only if the output was really
    // cleared.
    std::vector<char> out{'x'};
    std::size_t n = engine::inflateCCZ(reinterpret_cast<unsigned char const*>(container.data()),
                                       container.size(), out);
    EXPECT_EQ(n, out.size());
    return out;
}

// Catches std::runtime_error only. Other exceptions go on to the test framework and fail the test.
std::string thrownBy(std::function<void()> const& f) {
    try {
        f();
    } catch (std::runtime_error const& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Takes the limit when constructed and puts it back when destroyed, also when an assertion leaves
// the test early.
struct LimitGuard {
    std::size_t saved = engine::getInflateLimit();
    ~LimitGuard() { engine::setInflateLimit(saved); }
};

TEST(ZlibTest, CompressedTextsComeBackWhole) {
    struct Case {
        char const* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"zero byte inside", std::string("ab\0cd", 5)},
        {"only zero bytes", zeroes(3000)},
        {"100 KB", mixedText(100 * 1024)},
    };
    for (auto const& c : cases) {
        for (int level : {0, 1, Z_DEFAULT_COMPRESSION, 9}) {
            std::string packed = StringCompress::compress(c.text, level);
            // Even an empty text needs the two header bytes and the four bytes of the checksum.
            ASSERT_GE(packed.size(), 6u) << c.name;
            EXPECT_EQ(static_cast<unsigned char>(packed[0]) & 0x0F, 8)
                << c.name; // deflate, zlib header
            EXPECT_EQ(StringCompress::decompress(packed), c.text) << c.name << " level " << level;
        }
    }
}

TEST(ZlibTest, DamagedStreamsThrowWithTheirTexts) {
    std::string packed = StringCompress::compress(mixedText(5000), 6);
    // Messages are compared letter for letter, so the spelling here has to stay the same as in the
    // code that throws.
    std::string prefix = "Exceptoin during zlib decompression: (";

    // Only the last byte of the checksum is missing, so all the text could be inflated and yet the
    // stream must count as unfinished.
    std::string cut = packed.substr(0, packed.size() - 1);
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(cut); }).rfind(prefix, 0), 0u);
    std::string half = packed.substr(0, packed.size() / 2);
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(half); }).rfind(prefix, 0), 0u);
    EXPECT_EQ(thrownBy([] { StringCompress::decompress(""); }).rfind(prefix, 0), 0u);
    // Neither a raw deflate stream nor a gzip wrapper is the zlib format.
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(packed.substr(2)); }).rfind(prefix, 0), 0u);
    std::string gzip = "\x1f\x8b\x08" + packed;
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(gzip); }).rfind(prefix, 0), 0u);
    // The code and zlib's message follow the prefix.
    std::string flipped = packed;
    // Read as one big-endian number, the first two bytes of a zlib stream must be divisible by 31.
    // The new first byte breaks that, which zlib reports as Z_DATA_ERROR, -3.
    flipped[0] = 0x79;
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(flipped); }),
              prefix + "-3) incorrect header check");

    // zlib accepts levels 0 to 9 and its default of -1, so 42 fails before a byte is compressed.
    EXPECT_EQ(thrownBy([] { StringCompress::compress("x", 42); }),
              "Unable to init defalte during compression");
}

TEST(ZlibTest, BytesAfterTheStreamAreIgnored) {
    EXPECT_EQ(StringCompress::decompress(StringCompress::compress("hello", 9) + "trailing"),
              "hello");
}

TEST(ZlibTest, InflatingStopsAtTheLimit) {
    LimitGuard guard;
    // 1 MiB of zero bytes packs into about a kilobyte.
    std::string bomb = StringCompress::compress(zeroes(1 << 20), 9);
    // 65536 bytes are allowed where 1048576 would come out. Raised to exactly 1048576 below, the
    // limit lets the same data through, so it is inclusive.
    engine::setInflateLimit(64 * 1024);
    EXPECT_EQ(thrownBy([&] { StringCompress::decompress(bomb); }).rfind("Exceptoin", 0), 0u);
    EXPECT_TRUE(inflate(ccz(zeroes(1 << 20), 1 << 20)).empty());
    engine::setInflateLimit(1 << 20);
    EXPECT_EQ(StringCompress::decompress(bomb).size(), 1u << 20);
    EXPECT_EQ(inflate(ccz(zeroes(1 << 20), 1 << 20)).size(), 1u << 20);
}

TEST(ZlibTest, CczContainerInflatesOnlyWhenWholeAndAsDeclared) {
    std::string payload = mixedText(70000);
    std::vector<char> expected(payload.begin(), payload.end());
    EXPECT_EQ(inflate(ccz(payload, 70000)), expected);

    // Most entries change one thing in the container accepted above. The declared length has to
    // match exactly: 69999 and 70001 are both refused for 70000 bytes. A declared length of 0 is
    // refused even though its payload is empty too.
    struct Case {
        char const* name;
        std::string container;
    } refused[] = {
        {"truncated stream", ccz(payload, 70000).substr(0, 200)},
        {"stream cut by one byte", ccz(payload, 70000).substr(0, ccz(payload, 70000).size() - 1)},
        {"header only", ccz(payload, 70000).substr(0, 16)},
        {"short header", std::string("CCZ!\0\0", 6)},
        {"wrong magic", "XCZ!" + ccz(payload, 70000).substr(4)},
        {"declares fewer bytes", ccz(payload, 69999)},
        {"declares more bytes", ccz(payload, 70001)},
        {"declares nothing", ccz("", 0)},
        {"unknown compression", ccz(payload, 70000, 2, 1)},
        {"future version", ccz(payload, 70000, 3)},
        {"declares beyond the limit", ccz("x", 0xFFFFFFFF)},
    };
    for (auto const& c : refused) EXPECT_TRUE(inflate(c.container).empty()) << c.name;
}

struct Received : EventListener {
    std::vector<EventData> events;
    void onEvent(Evt, EventDispatcher*, EventData const& data) override { events.push_back(data); }
};

TEST(ZlibTest, UnzipJobReportsTheInflatedDataOrNone) {
    Received received;
    Model::sharedInstance()->addEventListener(EvtCczInflated, &received);
    std::string good = ccz("texture bytes", 13);
    for (auto const& [url, bytes] :
         {std::pair<std::string, std::string>{"a.ccz", good}, {"b.ccz", good.substr(0, 20)}}) {
        // The two halves of the job are called in turn on this thread, so no worker is involved.
        // The event waits in Model until the update after the loop.
        Utils::UnzipTask task(
            url, std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end())));
        task.run();
        task.onTaskDone();
    }
    Model::sharedInstance()->update(0);
    ASSERT_EQ(received.events.size(), 2u);
    auto data = [](EventData const& e) {
        return boost::any_cast<std::shared_ptr<engine::Data>>(e.at("data"));
    };
    EXPECT_EQ(boost::any_cast<std::string>(received.events[0].at("url")), "a.ccz");
    ASSERT_TRUE(data(received.events[0]));
    EXPECT_EQ(std::string(data(received.events[0])->bytes(), data(received.events[0])->size()),
              "texture bytes");
    EXPECT_EQ(boost::any_cast<std::string>(received.events[1].at("url")), "b.ccz");
    // The 20 bytes are a whole header and four bytes of the stream. The entry "data" is still
    // present and of the same type, but holds a null pointer, which listeners must check for.
    EXPECT_FALSE(data(received.events[1]));
}

} // namespace
