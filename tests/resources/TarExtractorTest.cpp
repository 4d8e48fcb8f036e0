// Tar archives in memory: a real ustar archive made by tar(1) read back byte
// for byte, and hand-made headers for the edge cases: prefixes, duplicates,
// full-length names, sizes past the end, names leading out of the archive.
#include "resources/io/TarExtractor.h"
#include "ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

std::shared_ptr<engine::Data> dataOf(std::string const& bytes) {
    return std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end()));
}

std::string bytesOf(std::shared_ptr<engine::Data> const& data) {
    return data ? std::string(data->bytes(), data->size()) : std::string("<null>");
}

// One ustar header block (type '0' unless given) and its padded data.
std::string member(std::string const& name, std::string const& body, char type = '0',
                   std::string const& sizeField = "") {
    std::string header(512, '\0');
    std::memcpy(header.data(), name.data(), std::min<std::size_t>(name.size(), 100));
    char size[12] = {};
    std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(body.size()));
    std::string const field = sizeField.empty() ? std::string(size, 11) : sizeField;
    std::memcpy(header.data() + 124, field.data(), std::min<std::size_t>(field.size(), 12));
    header[156] = type;
    std::memcpy(header.data() + 257, "ustar", 5);
    std::string data = body;
    data.resize((body.size() + 511) / 512 * 512, '\0');
    return header + data;
}

TEST(TarExtractorTest, AnArchiveMadeByTarReadsBackByteForByte) {
    testing_support::TempDir dir;
    std::string first(513, '\0'), second(512, '\0');
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<char>(i * 7 + 1);
    for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<char>(i * 13 + 5);
    dir.write("in/actions.baf", first);
    dir.write("in/folder/atlas.png", second);
    std::string const command = "cd '" + (dir.path() / "in").string() +
                                "' && tar --format=ustar -cf ../a.tar ./actions.baf folder";
    ASSERT_EQ(std::system(command.c_str()), 0);
    TarExtractor tar(dataOf(resources_test::slurp(dir.path() / "a.tar")));
    EXPECT_EQ(bytesOf(tar.extract("actions.baf")), first);
    EXPECT_EQ(bytesOf(tar.extract("folder/atlas.png")), second);
    EXPECT_EQ(tar.getMembers().size(), 2u) << "the directory is not a member";
    EXPECT_EQ(tar.extract("folder/"), nullptr);
    EXPECT_EQ(tar.extract("missing"), nullptr);
    EXPECT_EQ(tar.extractNoCopy("missing"), nullptr);
}

TEST(TarExtractorTest, HeadersOfEveryShape) {
    std::string const longName(100, 'n');
    std::string const archive = member("./a", "first a") + member("a", "second a") +
                                member("././x", "x") + member("dir/", "", '5') +
                                member(longName, "long") + member("../up", "escape") +
                                member("/abs", "escape") + member("in/../../up", "escape") +
                                member("ok/..x", "fine") + member("oct", "y", '0', " 1xyz");
    TarExtractor tar(dataOf(archive + std::string(1024, '\0')));
    EXPECT_EQ(bytesOf(tar.extract("a")), "first a") << "the first of a name wins";
    EXPECT_EQ(bytesOf(tar.extract("./x")), "x") << "one leading ./ only";
    EXPECT_EQ(bytesOf(tar.extract(longName)), "long");
    for (char const* name : {"../up", "/abs", "in/../../up", "up"})
        EXPECT_EQ(tar.extract(name), nullptr) << name;
    EXPECT_EQ(bytesOf(tar.extract("ok/..x")), "fine");
    EXPECT_EQ(bytesOf(tar.extract("oct")), "y") << "leading blank, then one octal digit";

    // Sizes past the end stop the index; what lies wholly inside stays.
    std::string const truncated = member("whole", "w") + member("cut", std::string(600, 'c'));
    TarExtractor cut(dataOf(truncated.substr(0, truncated.size() - 500)));
    EXPECT_EQ(bytesOf(cut.extract("whole")), "w");
    EXPECT_EQ(cut.extract("cut"), nullptr);
    std::string const huge = member("big", "b", '0', "77777777777");
    EXPECT_TRUE(TarExtractor(dataOf(huge)).getMembers().empty());
    EXPECT_TRUE(TarExtractor(dataOf(std::string(511, 'a'))).getMembers().empty());
    EXPECT_TRUE(TarExtractor(nullptr).getMembers().empty());
    EXPECT_TRUE(TarExtractor(std::make_shared<engine::Data>()).getMembers().empty());
}

// An extended header or a long name carries data of its own: it is stepped
// over, never read as the next header, and is no member itself. A header
// block whose data would lie in that data is not indexed.
TEST(TarExtractorTest, DataOfExtendedHeadersIsSteppedOver) {
    std::string const forged = member("forged", "made up");
    std::string const archive = member("pax", forged, 'x') + member("././@LongLink", forged, 'L') +
                                member("real", "real data") + member("link", "", '2');
    TarExtractor tar(dataOf(archive + std::string(1024, '\0')));
    EXPECT_EQ(tar.extract("forged"), nullptr);
    EXPECT_EQ(tar.extract("pax"), nullptr);
    EXPECT_EQ(bytesOf(tar.extract("real")), "real data");
    EXPECT_EQ(tar.getMembers().size(), 1u);
}

TEST(TarExtractorTest, AViewOutlivesItsExtractor) {
    std::shared_ptr<engine::Data> view;
    {
        TarExtractor tar(dataOf(member("m", "member bytes")));
        view = tar.extractNoCopy("m");
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->bytes(), tar.getMembers().at("m").first) << "no copy";
    }
    EXPECT_EQ(bytesOf(view), "member bytes");
}

TEST(TarExtractorTest, OctalSizesAndPrefixes) {
    struct Case {
        char const* text;
        std::uint64_t value;
    };
    Case const cases[] = {
        {"00000001001", 513},         {"  17 ", 15}, {"8", 0}, {"", 0}, {"7x7", 7},
        {"7777777777777777777777", 0}};
    for (Case const& c : cases) EXPECT_EQ(sizeFromOctalString(c.text), c.value) << c.text;
    EXPECT_EQ(TarExtractor::removePrefix("./a", "./"), "a");
    EXPECT_EQ(TarExtractor::removePrefix("a", "./"), "a");
    EXPECT_EQ(TarExtractor::removePrefix("./a", ""), "./a");
}

} // namespace
