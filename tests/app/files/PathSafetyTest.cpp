/*
 * Checks how path text is cut apart and which paths the file helpers accept, using real files in a
 * temporary tree. The PathTextTest cases are pure string work. The fixture tests point the shared
 * FileUtils at folders inside the tree, call the helpers, and then look at the disk directly to
 * see what was written, deleted or left alone. FileUtils is shared by the whole process, so the
 * fixture puts its former paths back after each test.
 */
#include "app/files/FileUtils.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testing_support::TempDir;

namespace {

class PathSafetyTest : public ::testing::Test {
protected:
    // The former paths have to be read before the setters replace them. Only the writable folder
    // is created here; the package and outside folders appear when a test makes them.
    void SetUp() override {
        saved_ = engine::FileUtils::shared().getWritablePath();
        savedPackage_ = engine::FileUtils::shared().getPackagePath();
        engine::FileUtils::shared().setWritablePath((root_.path() / "writable").string());
        engine::FileUtils::shared().setPackagePath((root_.path() / "package").string());
        fs::create_directories(root_.path() / "writable");
    }
    void TearDown() override {
        engine::FileUtils::shared().setWritablePath(saved_);
        engine::FileUtils::shared().setPackagePath(savedPackage_);
    }

    // Tests append relative names straight to this, so it has to end in a slash even though SetUp
    // passes the folder without one.
    std::string writable() const { return engine::FileUtils::shared().getWritablePath(); }
    // A sibling of the writable folder, so "../outside" seen from there leads to it.
    fs::path outside() const { return root_.path() / "outside"; }

    TempDir root_;
    std::string saved_, savedPackage_;
};

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string slurp(fs::path const& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PathTextTest, PathsCutApart) {
    // The extension starts after the first dot of the whole path, not after the last one:
    // "img.x.png" gives "x.png", and "data.old/readme.txt" gives "old/readme.txt". A backslash
    // separates folders for getFileName and getFolderName, but getFileNameWithoutExtension keeps
    // "a\b" whole. A path ending in a slash is returned unchanged as its own name.
    struct Case {
        std::string path, name, folder, extension, nameWithoutExtension, withoutExtension;
    } cases[] = {
        {"static/data/img.x.png", "img.x.png", "static/data", "x.png", "img", "static/data/img"},
        {"data/readme", "readme", "data", "", "readme", "data/readme"},
        {"data.old/readme.txt", "readme.txt", "data.old", "old/readme.txt", "", "data"},
        {"plain", "plain", "", "", "plain", "plain"},
        {"dir/", "dir/", "dir", "", "", "dir/"},
        {"a\\b.c", "b.c", "a", "c", "a\\b", "a\\b"},
        {"dir/.hidden", ".hidden", "dir", "hidden", "", "dir/"},
        {"name.", "name.", "", "", "name", "name"},
        {"", "", "", "", "", ""},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(Utils::getFileName(c.path), c.name) << c.path;
        EXPECT_EQ(Utils::getFolderName(c.path), c.folder) << c.path;
        EXPECT_EQ(Utils::getFileExtension(c.path), c.extension) << c.path;
        EXPECT_EQ(Utils::getFileNameWithoutExtension(c.path), c.nameWithoutExtension) << c.path;
        EXPECT_EQ(Utils::getFullPathWithoutExtension(c.path), c.withoutExtension) << c.path;
    }
    EXPECT_EQ(Utils::lastSlashPos("a/b\\c/d"), 5u);
    EXPECT_EQ(Utils::lastSlashPos("a/b\\c"), 3u);
    // Without a separator the result is the largest unsigned long. It must not be used as an
    // index, though adding one wraps it round to 0, the start of the name.
    EXPECT_EQ(Utils::lastSlashPos("abc"), static_cast<unsigned long>(-1));
}

TEST(PathTextTest, OnlyPlainRelativePathsAreSafe) {
    // Two dots count only as a whole path component, so "x..y" passes.
    for (std::string ok : {"a", "a/b.png", "cache/x..y", "./a", "a//b"})
        EXPECT_TRUE(Utils::isSafeRelativePath(ok)) << ok;
    // "a/.." is refused although it would end up back inside the folder: the mere presence of the
    // component is enough. The string with a zero byte needs its explicit length, or the
    // constructor would stop at "a".
    for (std::string bad :
         {std::string(""), std::string(".."), std::string("../a"), std::string("a/../../b"),
          std::string("a/.."), std::string("/etc/passwd"), std::string("a\\..\\b"),
          std::string("a\0b", 3)})
        EXPECT_FALSE(Utils::isSafeRelativePath(bad)) << bad;
}

TEST_F(PathSafetyTest, SavingWritesUnderTheWritableFolderWithItsFolders) {
    std::string full = Utils::saveData("cache/deep/file.bin", "abc", 3);
    EXPECT_EQ(full, writable() + "cache/deep/file.bin");
    EXPECT_EQ(slurp(full), "abc");
    // umask can be read only by setting it, so it is set to 0 and put back at once. The expected
    // mode depends on it: a mask of 022 leaves 0755, and 077 leaves 0700.
    mode_t mask = umask(0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat((writable() + "cache/deep").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u & ~mask);

    // A null pointer is accepted when the length is 0 and still creates the file. The same pointer
    // with a length of 4 is refused in the next test.
    std::string empty = Utils::saveData("empty.bin", nullptr, 0);
    EXPECT_EQ(empty, writable() + "empty.bin");
    EXPECT_TRUE(fs::exists(empty));
    EXPECT_EQ(fs::file_size(empty), 0u);

    auto data = std::make_shared<engine::Data>(std::vector<char>{'x', '\0', 'y'});
    EXPECT_EQ(slurp(Utils::saveData("data.bin", data)), std::string("x\0y", 3));
}

TEST_F(PathSafetyTest, SavingRefusesPathsThatLeaveTheWritableFolder) {
    fs::create_directories(outside());
    // The text "link/escaped" contains nothing suspicious, so refusing it takes a look at the real
    // folder behind the link and not just at the string.
    fs::create_directory_symlink(outside(), root_.path() / "writable" / "link");
    for (std::string bad :
         {std::string("../outside/escaped"), std::string("a/../../outside/escaped"),
          (outside() / "escaped").string(), std::string("..\\outside\\escaped"),
          std::string("escaped\0.png", 12), std::string("link/escaped"), std::string("")})
        EXPECT_EQ(Utils::saveData(bad, "x", 1), "") << bad;
    // An empty return value alone would not prove that nothing was written. The second check
    // covers the name with the zero byte, which a C call would cut to "escaped".
    EXPECT_TRUE(fs::is_empty(outside()));
    EXPECT_FALSE(fs::exists(root_.path() / "writable" / "escaped"));
    EXPECT_EQ(Utils::saveData("file", nullptr, 4), ""); // no bytes behind a length
}

TEST_F(PathSafetyTest, DeletingStaysInsideTheWritableFolder) {
    // The file lies outside the writable folder and is aimed at by its absolute path and through
    // "..", each for both deleting functions.
    auto victim = root_.write("outside/keep.txt", "keep");
    auto victimDir = root_.path() / "outside";
    Utils::deleteFile(victim.string());
    Utils::deleteFile(writable() + "../outside/keep.txt");
    Utils::recursiveDelete(victimDir.string());
    Utils::recursiveDelete(writable() + "../outside");
    Utils::recursiveDelete(std::string("/tmp\0", 5));
    EXPECT_EQ(slurp(victim), "keep");

    std::string mine = Utils::saveData("cache/a/b.txt", "b", 1);
    Utils::deleteFile(mine);
    EXPECT_FALSE(fs::exists(mine));

    Utils::saveData("cache/a/c.txt", "c", 1);
    // Only the contents go: the folder itself is there and empty afterwards. A folder that did not
    // exist is created, parents included.
    Utils::recursiveDelete(writable() + "cache");
    EXPECT_TRUE(fs::is_directory(writable() + "cache"));
    EXPECT_TRUE(fs::is_empty(writable() + "cache"));
    Utils::recursiveDelete(writable() + "fresh/folder");
    EXPECT_TRUE(fs::is_directory(writable() + "fresh/folder"));
}

TEST_F(PathSafetyTest, PackagedFilesAreLookedUpInThePackageOnly) {
    // Packaged files are stored under "assets", while lookups name them without that folder.
    root_.write("package/assets/static/data/a.png", "png");
    root_.write("secret.txt", "s");
    EXPECT_TRUE(Utils::isFileExists("static/data/a.png"));
    EXPECT_FALSE(Utils::isFileExists("static/data/b.png"));
    // From the assets folder this path climbs to the root, where secret.txt does exist. The false
    // result therefore means that the path was refused, not that the file was missing.
    EXPECT_FALSE(Utils::isFileExists("static/../../../secret.txt"));
    EXPECT_TRUE(Utils::isFileExists((root_.path() / "secret.txt").string()));
    EXPECT_FALSE(Utils::isFileExists((root_.path() / "missing.txt").string()));
    EXPECT_FALSE(Utils::isFileExists(std::string("static/data/a.png\0x", 19)));
}

TEST_F(PathSafetyTest, ListingLeavesOutFoldersAndExcludedNames) {
    root_.write("pics/a.png", "");
    root_.write("pics/a@2x.png", "");
    root_.write("pics/b@2x.jpg", "");
    root_.write("pics/c.txt", "");
    root_.write("pics/sub/d.png", "");
    std::string dir = (root_.path() / "pics").string();
    auto files = Utils::getFilesInDir(dir, "@2x");
    // The order in which a folder is listed is not fixed, so the names are sorted before
    // comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{dir + "/a.png", dir + "/c.txt"}));
    // An empty exclusion excludes nothing. The four files directly in the folder are counted, and
    // the one in "sub" is not.
    EXPECT_EQ(Utils::getFilesInDir(dir, "").size(), 4u);
    EXPECT_TRUE(Utils::getFilesInDir(dir + "/missing", "").empty());
}

TEST_F(PathSafetyTest, MakingFoldersStopsAtAFile) {
    std::string base = root_.path().string();
    EXPECT_EQ(mkpath((base + "//x/y/z/").c_str(), 0755), 0);
    EXPECT_TRUE(fs::is_directory(base + "/x/y/z"));
    root_.write("file", "f");
    // Cleared first, so that the ENOTDIR below can only come from this call.
    errno = 0;
    EXPECT_EQ(mkpath((base + "/file/sub").c_str(), 0755), -1);
    EXPECT_EQ(errno, ENOTDIR);
}

} // namespace
