// core::Amf::load and save against real files in a temporary folder.
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

using core::Amf;
using testing_support::encoded;
using testing_support::hex;
using testing_support::TempDir;

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged in binary mode. A file that cannot be opened reads as an empty string,
// so a missing file shows up as a failed comparison with non-empty bytes.
std::string readFile(fs::path const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each call builds a fresh value, so a test can compare what it loaded with one that never went
// through the file.
Amf settings() {
    Amf value;
    value["version"] = 0;
    value["data"]["ccid"] = "abc";
    value["data"]["screenScale"] = 1.5;
    value["data"]["fullscreen"] = true;
    return value;
}

TEST(AmfFileTest, SaveThenLoad) {
    TempDir dir;
    std::string const path = (dir.path() / "settings.amf").string();
    ASSERT_TRUE(settings().save(path));
    EXPECT_EQ(readFile(path), encoded(settings()));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    Amf loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(loaded.dump(), settings().dump());

    // Saving to a path that already holds a file has to replace the whole content: bytes left from
    // the larger first value would break the comparison.
    Amf other;
    other["version"] = 1;
    ASSERT_TRUE(other.save(path));
    EXPECT_EQ(readFile(path), encoded(other));
}

TEST(AmfFileTest, LoadRefusesAnythingButOneWholeValue) {
    TempDir dir;
    std::string const bytes = encoded(settings());
    struct Case {
        char const* name;
        std::string content;
    };
    // Each name is also the name of the file written for the case, which is how the load after the
    // loop finds "trailing byte" again.
    Case const cases[] = {
        {"trailing byte", bytes + '\x01'},
        {"truncated", bytes.substr(0, bytes.size() - 1)},
        {"empty", ""},
        {"unsupported marker", hex("0B 01")},
    };
    for (Case const& c : cases) {
        auto path = dir.write(c.name, c.content);
        Amf value;
        EXPECT_FALSE(value.load(path.string())) << c.name;
    }
    // With a trailing byte the value itself was still read.
    Amf value;
    value.load((dir.path() / "trailing byte").string());
    EXPECT_EQ(std::string(value["data"]["ccid"]), "abc");
}

TEST(AmfFileTest, MissingFileLeavesTheValue) {
    TempDir dir;
    // A non-default value, so a failed load that reset it would be noticed.
    Amf value(42);
    EXPECT_FALSE(value.load((dir.path() / "none.amf").string()));
    EXPECT_EQ(int(value), 42);
}

TEST(AmfFileTest, RelativePathIsTheSameFileForSaveAndLoad) {
    TempDir dir;
    engine::FileUtils& files = engine::FileUtils::shared();
    // The writable path belongs to the shared instance, so it is put back before any check runs,
    // and the results wait in saved and read until then.
    std::string const previous = files.getWritablePath();
    files.setWritablePath(dir.str());
    fs::create_directories(dir.path() / "settings");
    bool saved = settings().save("settings/settings.amf");
    Amf loaded;
    bool read = loaded.load("settings/settings.amf");
    files.setWritablePath(previous);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(read);
    EXPECT_TRUE(fs::exists(dir.path() / "settings" / "settings.amf"));
}

TEST(AmfFileTest, FailedSaveKeepsThePreviousFile) {
    TempDir dir;
    std::string const path = (dir.path() / "keep.amf").string();
    ASSERT_TRUE(settings().save(path));
    std::string const before = readFile(path);

    Amf big;
    // The texts alone come to 18890 bytes, from "entry 0" to "entry 1999", far past the 512
    // allowed below.
    for (int i = 0; i < 2000; ++i) big.add(Amf("entry " + std::to_string(i)));

    // The disk fills up while writing: the limit makes every write past 512 bytes fail.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
    // error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // back afterwards without special rights.
    rlimit small = old;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = big.save(path);
    // Both settings apply to the whole process, so they are restored before the checks can write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), before);
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // The target is a folder.
    fs::create_directories(dir.path() / "folder" / "inner");
    EXPECT_FALSE(big.save((dir.path() / "folder").string()));
    EXPECT_TRUE(fs::exists(dir.path() / "folder" / "inner"));
    EXPECT_FALSE(fs::exists(dir.path() / "folder.tmp"));

    // The folder of the target does not exist.
    EXPECT_FALSE(big.save((dir.path() / "missing" / "x.amf").string()));
}

TEST(AmfFileTest, UnwritableFolderFailsAndKeepsTheFile) {
    TempDir dir;
    fs::create_directories(dir.path() / "locked");
    std::string const path = (dir.path() / "locked" / "keep.amf").string();
    ASSERT_TRUE(settings().save(path));
    // Without write permission no entry can be created or renamed in the folder, while read and
    // execute still let the file in it be reached.
    fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not bound by these permission bits, so creating a file is tried rather than assumed
    // to fail.
    std::ofstream probe(dir.path() / "locked" / "probe");
    bool writable = probe.good();
    probe.close();
    if (writable) {
        fs::permissions(dir.path() / "locked", fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    Amf other(5);
    EXPECT_FALSE(other.save(path));
    // Write permission comes back before the checks that may leave the test early, so the folder's
    // entries can be deleted again.
    fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    Amf loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(std::string(loaded["data"]["ccid"]), "abc");
}

} // namespace
