#include "platform/base/FileUtils.h"
#include "platform/base/FreeSpace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using engine::FileUtils;
using testing_support::TempDir;

namespace {

struct FileUtilsTest : ::testing::Test {
    void SetUp() override {
        files.setWritablePath(writable.path().string()); // no trailing slash on purpose
        files.setPackagePath(package.str());
    }
    void TearDown() override {
        files.setWritablePath(savedWritable);
        files.setPackagePath(savedPackage);
    }
    FileUtils& files = FileUtils::shared();
    std::string savedWritable = files.getWritablePath(), savedPackage = files.getPackagePath();
    TempDir writable, package;
};

TEST_F(FileUtilsTest, RootsEndInASlash) {
    EXPECT_EQ(files.getWritablePath(), writable.str());
    EXPECT_EQ(files.getPackagePath(), package.str());
}

TEST_F(FileUtilsTest, StaticPathsLiveInThePackageAssets) {
    package.write("assets/static/data/a.amf", "pkg");
    writable.write("static/data/a.amf", "not this one");
    EXPECT_EQ(files.fullPathForFilename("static/data/a.amf"),
              package.str() + "assets/static/data/a.amf");
    EXPECT_TRUE(files.isFileInPackage("static/data/a.amf"));
    EXPECT_FALSE(files.isFileInPackage("static/data/missing.amf"));
    auto data = files.getFileData("static/data/a.amf");
    EXPECT_EQ(std::string(data.bytes(), data.size()), "pkg");
}

TEST_F(FileUtilsTest, OtherPathsResolveInTheWritableFolderOrStayAbsolute) {
    auto file = writable.write("settings/x.amf", std::string("a\0b", 3));
    EXPECT_EQ(files.fullPathForFilename("settings/x.amf"), file.string());
    EXPECT_EQ(files.fullPathForFilename(file.string()), file.string());
    auto data = files.getFileData("settings/x.amf", "rb");
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(std::string(data.bytes(), 3), std::string("a\0b", 3));
}

TEST_F(FileUtilsTest, MissingOrUnreadableFileGivesNoData) {
    EXPECT_TRUE(files.getFileData("nothing/here.amf").empty());
    EXPECT_EQ(files.getFileData("nothing/here.amf").bytes(), nullptr);
    EXPECT_TRUE(files.getFileData(writable.path().string()).empty()); // a folder
    writable.write("empty.bin", "");
    EXPECT_TRUE(files.getFileData("empty.bin").empty());
}

TEST_F(FileUtilsTest, LargeFileIsReadWhole) {
    std::string big(300'000, 'x');
    big[299'999] = 'y';
    writable.write("big.bin", big);
    auto data = files.getFileData("big.bin");
    ASSERT_EQ(data.size(), big.size());
    EXPECT_EQ(data.bytes()[299'999], 'y');
}

} // namespace

namespace {

// The real count of a folder that exists, 0 for one that does not, and a
// source put in its place and taken back.
TEST(FreeSpaceTest, CountsTheFileSystemOrTheFakeInItsPlace) {
    TempDir dir;
    EXPECT_GT(engine::getFreeSpace(dir.str()), 0u);
    EXPECT_EQ(engine::getFreeSpace(dir.str() + "missing/below"), 0u);
    std::string asked;
    engine::setFreeSpaceSource([&](std::string const& path) -> std::uint64_t {
        asked = path;
        return 838860800;
    });
    EXPECT_EQ(engine::getFreeSpace(dir.str()), 838860800u);
    EXPECT_EQ(asked, dir.str());
    engine::setFreeSpaceSource({});
    EXPECT_EQ(engine::getFreeSpace(dir.str() + "missing/below"), 0u);
}

} // namespace
