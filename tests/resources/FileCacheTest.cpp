/*
 * The cache tests arrange files under the fixture's root, build a cache on them and check its
 * records, its answers and what is left on disk. Two folders matter: package/assets/precache holds
 * the files to seed from, writable/cache holds the copies and their index. Building a cache
 * already loads the index or, without a usable one, seeds from the precache folder, so the files
 * have to be in place first. A second cache built in the same test stands for the next start and
 * sees only what the first one left on disk.
 */
#include "resources/cache/FileCache.h"

#include "ResourceTestSupport.h"
#include "amf/Amf.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
namespace fc = Engine::Resources::FileCache;
using resources_test::FoldersFixture;

class FileCacheTest : public FoldersFixture {
protected:
    fs::path cacheDir() const { return writablePath() / "cache"; }
    fs::path indexPath() const { return cacheDir() / "file_cache.amf"; }

    // Version 7 is the one accepted when the index is loaded; the test that writes 6 sees it
    // discarded. On a failed save the assertion ends only this helper, not the calling test.
    void writeIndex(int version, std::vector<fc::Record> const& records) {
        core::Amf index;
        index["version"] = version;
        index["data"].array();
        for (auto const& r : records) {
            core::Amf& e = index["data"].add();
            e["s"] = r.domain;
            e["n"] = r.name;
            e["v"] = r.version;
            e["l"] = r.localCopyName;
        }
        fs::create_directories(cacheDir());
        ASSERT_TRUE(index.save(indexPath().string()));
    }

    // The order of all() is not what the tests check, so lists are brought into one fixed order
    // and the expected ones are written in it. All four fields take part, which leaves no ties
    // between different records.
    static std::vector<fc::Record> sorted(std::vector<fc::Record> records) {
        std::sort(records.begin(), records.end(), [](auto const& a, auto const& b) {
            return std::tie(a.domain, a.name, a.version, a.localCopyName) <
                   std::tie(b.domain, b.name, b.version, b.localCopyName);
        });
        return records;
    }
};

TEST_F(FileCacheTest, IndexOfAnotherVersionEmptiesTheFolderAndReseeds) {
    root_.write("package/assets/precache/shared/a.png?ux=5", "A");
    writeIndex(6, {{"https://h", "/old.png", "1", "cache/h/old.png?1"}});
    root_.write("writable/cache/h/old.png?1", "old");
    root_.write("writable/cache/anydomain/u.png", "unversioned");

    fc::Cache cache;
    // With the index refused, no record leads to this folder any more, so it has to go as well.
    EXPECT_FALSE(fs::exists(cacheDir() / "h"));
    // The seeded file name splits at the question mark: shared/a.png is the name, ux=5 the
    // version, and the copy name keeps both.
    EXPECT_EQ(sorted(cache.getRecords().all()),
              (std::vector<fc::Record>{
                  {"anydomain", "shared/a.png", "ux=5", "cache/anydomain/shared/a.png?ux=5"}}));
    EXPECT_EQ(resources_test::slurp(cacheDir() / "anydomain/shared/a.png?ux=5"), "A");
    EXPECT_TRUE(cache.isChanged());
    // A failed load runs no unversioned clean-up: the seeded folder was empty
    // anyway, but a missing "version" must count as another version too.
    core::Amf noVersion;
    noVersion["data"].array();
    ASSERT_TRUE(noVersion.save(indexPath().string()));
    EXPECT_FALSE(cache.load());
}

TEST_F(FileCacheTest, NoIndexAndNoPrecacheStartsEmptyAndUnchanged) {
    fc::Cache cache;
    EXPECT_EQ(cache.getRecords().size(), 0u);
    EXPECT_FALSE(cache.isChanged());
    EXPECT_FALSE(cache.isAnyFileInCache());
    // False here means that there was nothing to write. A failed write gives false too, but then
    // isChanged() stays true, which tells the two apart.
    EXPECT_FALSE(cache.saveIfChanged());
}

TEST_F(FileCacheTest, SeedingNamesEachFileByItsRelativePath) {
    root_.write("package/assets/precache/x/y/deep.png?3", "D");
    root_.write("package/assets/precache/shared/b.png", "B");
    root_.write("package/assets/precache/top.amf?9", "T");
    root_.write("package/assets/precache/v/intro?x.mp4", "V");
    fc::Cache cache;
    // b.png has no question mark, so its version is empty and its copy name ends without one. The
    // file ending in .mp4 is split like the others, but its copy name leaves the version out:
    // v/intro?x.mp4 gives the name v/intro, the version x.mp4 and the copy
    // cache/anydomain/v/intro.
    EXPECT_EQ(sorted(cache.getRecords().all()),
              (std::vector<fc::Record>{
                  {"anydomain", "shared/b.png", "", "cache/anydomain/shared/b.png"},
                  {"anydomain", "top.amf", "9", "cache/anydomain/top.amf?9"},
                  {"anydomain", "v/intro", "x.mp4", "cache/anydomain/v/intro"},
                  {"anydomain", "x/y/deep.png", "3", "cache/anydomain/x/y/deep.png?3"},
              }));
    ASSERT_TRUE(cache.saveIfChanged());
    EXPECT_FALSE(cache.isChanged());

    // The next start loads the index and drops the unversioned record and file.
    fc::Cache next;
    // Four records were saved; shared/b.png is the one with an empty version, which leaves three.
    EXPECT_EQ(next.getRecords().size(), 3u);
    EXPECT_FALSE(fs::exists(cacheDir() / "anydomain/shared/b.png"));
    EXPECT_TRUE(fs::exists(cacheDir() / "anydomain/top.amf?9"));
}

TEST_F(FileCacheTest, RequestAnswersByDomainNameAndVersion) {
    // None of these copies is written to disk: request() finds them by the records alone.
    writeIndex(7, {{"https://a", "/f.png", "1", "cache/a/f.png?1"},
                   {"https://b", "/g.png", "1", "cache/b/g.png?1"},
                   {"https://c", "/g.png", "1", "cache/b/g.png?1"}});
    fc::Cache cache;
    // Loading an accepted index leaves the flag clear, so the change seen below comes from the
    // request.
    ASSERT_FALSE(cache.isChanged());

    // Never seen: not found, no outdated copy, and the flag is set all the same.
    auto unseen = cache.request(URI("/new.png", "1", "https://a"));
    ASSERT_TRUE(std::holds_alternative<fc::RecordWasNotFound>(unseen));
    EXPECT_FALSE(std::get<fc::RecordWasNotFound>(unseen).outdated);
    EXPECT_TRUE(cache.isChanged());

    // The same name and version under another domain: found, and recorded.
    auto other = cache.request(URI("/f.png", "1", "https://z"));
    ASSERT_TRUE(std::holds_alternative<fc::RecordWasFound>(other));
    EXPECT_EQ(std::get<fc::RecordWasFound>(other).cached.localCopyName, "cache/a/f.png?1");
    EXPECT_TRUE(cache.getRecords().findByDomainName("https://z", "/f.png"));

    // A new version whose old copy nobody else uses: the old copy is outdated.
    auto newer = cache.request(URI("/f.png", "2", "https://a"));
    ASSERT_TRUE(std::holds_alternative<fc::RecordWasNotFound>(newer));
    EXPECT_FALSE(std::get<fc::RecordWasNotFound>(newer).outdated)
        << "https://z still uses version 1";
    auto newest = cache.request(URI("/f.png", "2", "https://z"));
    ASSERT_TRUE(std::holds_alternative<fc::RecordWasNotFound>(newest));
    ASSERT_TRUE(std::get<fc::RecordWasNotFound>(newest).outdated);
    EXPECT_EQ(std::get<fc::RecordWasNotFound>(newest).outdated->localCopyName, "cache/a/f.png?1");

    // Same record: found with its own copy.
    auto same = cache.request(URI("/g.png", "1", "https://b"));
    ASSERT_TRUE(std::holds_alternative<fc::RecordWasFound>(same));
    EXPECT_EQ(std::get<fc::RecordWasFound>(same).cached.localCopyName, "cache/b/g.png?1");
}

TEST_F(FileCacheTest, LookupsAndRemoval) {
    writeIndex(7, {{"https://b", "/g.png", "1", "cache/b/g.png?1"},
                   {"https://c", "/g.png", "1", "cache/b/g.png?1"}});
    root_.write("writable/cache/b/g.png?1", "G");
    fc::Cache cache;
    URI g("/g.png", "1", "https://b");
    // With true the file must exist on disk as well; with false a record is enough. The checks
    // after the removal show the difference.
    EXPECT_TRUE(cache.hasLocal(g, true));
    EXPECT_EQ(cache.getPathByFilenameAndVersion("/g.png", "1"), writable() + "cache/b/g.png?1");
    // The record holds version 1 and version 7 is asked for: this lookup does not compare versions
    // and returns the copy it has.
    EXPECT_EQ(cache.getLocalUri(URI("/g.png", "7", "https://b")), URI("cache/b/g.png?1", "", "lw"));
    EXPECT_TRUE(cache.getLocalUri(URI("/none", "", "https://b")).isEmpty());

    // Removing one of two records that share a copy deletes the shared file.
    cache.removeCached(g);
    EXPECT_FALSE(fs::exists(cacheDir() / "b/g.png?1"));
    // A record still answers for this name and version, but its file is gone, so only the check
    // that ignores the disk succeeds.
    EXPECT_TRUE(cache.hasLocal(g, false));
    EXPECT_FALSE(cache.hasLocal(g, true));
    // This path comes from the record and may name a missing file, while the lookup after it gives
    // an empty string in that case.
    EXPECT_EQ(cache.getLocalPathToFileInCache(g), writable() + "cache/b/g.png?1");
    EXPECT_EQ(cache.getPathByFilenameAndVersion("/g.png", "1"), "");
}

TEST_F(FileCacheTest, CopyNamesOfDownloads) {
    struct Case {
        std::string text, stripped;
    } prefixes[] = {{"http://h/a", "h/a"},
                    {"https://h/a", "h/a"},
                    {"h/a", "h/a"},
                    {"https://", ""},
                    // A scheme that does not start the text is no prefix.
                    {"h/a?u=http://x", "h/a?u=http://x"},
                    {"see https://h/a", "see https://h/a"},
                    {"https://h/a?u=http://x", "h/a?u=http://x"}};
    for (auto const& c : prefixes) EXPECT_EQ(fc::Detail::removeHttpPrefix(c.text), c.stripped);

    EXPECT_EQ(fc::Detail::getDownloadCopyName("https://h:1", "/a.png", "3"), "cache/h:1/a.png?3");
    // An empty version still leaves the question mark, unlike the copy names made by seeding.
    EXPECT_EQ(fc::Detail::getDownloadCopyName("https://h", "/a.png", ""), "cache/h/a.png?");
    // A name ending in .mp4 drops the version, so two versions of one movie share a copy name.
    EXPECT_EQ(fc::Detail::getDownloadCopyName("https://h", "/v/intro.mp4", "ux=5"),
              "cache/h/v/intro.mp4");
}

TEST_F(FileCacheTest, NamesLeadingOutOfTheCacheAreRefused) {
    fs::create_directories(root_.path() / "outside");
    root_.write("outside/victim", "keep");
    fs::create_directories(cacheDir());
    // By its text cache/link/victim lies in the cache, but the link leads to the folder outside.
    fs::create_directory_symlink(root_.path() / "outside", cacheDir() / "link");

    // The explicit length 9 keeps the zero byte in the name; without it the string would end at
    // cache/a and the case would test nothing of the kind.
    for (std::string const& name : std::vector<std::string>{
             "cache/../../outside/victim", "../../x", "/etc/passwd", "cache/a\\b",
             std::string("cache/a\0b", 9), "settings/x", "cache/", "cache/h/..", "cache/h/../../x"})
        EXPECT_FALSE(fc::Detail::isSafeCacheName(name)) << name;
    EXPECT_TRUE(fc::Detail::isSafeCacheName("cache/link/victim"));
    // The check before this one reads only the text; this one follows links on disk, so the same
    // name gets two different answers.
    EXPECT_FALSE(fc::Detail::isResolvedInsideCache("cache/link/victim"));
    // Neither the file nor the folder h exists yet: a name does not need a file behind it to pass.
    EXPECT_TRUE(fc::Detail::isResolvedInsideCache("cache/h/x?1"));
    // A server name with ".." parts makes an unsafe copy name.
    EXPECT_FALSE(
        fc::Detail::isSafeCacheName(fc::Detail::getDownloadCopyName("https://h", "/../../x", "1")));

    // An index file naming such copies: the records are dropped, so nothing
    // is ever deleted through them.
    writeIndex(7, {{"https://h", "/a", "", "cache/../../outside/victim"},
                   {"https://h", "/b", "", "cache/link/victim"},
                   {"https://h", "/c", "1", "../outside/victim"},
                   {"https://h", "/d", "1", "cache/h/d?1"}});
    fc::Cache cache;
    // Only /d remains.
    EXPECT_EQ(cache.getRecords().size(), 1u);
    cache.addRecord({"https://h", "/e", "1", "cache/../x"});
    EXPECT_FALSE(cache.getRecords().findByDomainName("https://h", "/e"));
    // This name passes the check on the text. Whatever becomes of the record, the removal must not
    // reach outside/victim, whose content is read at the end.
    cache.addRecord({"https://h", "/f", "1", "cache/link/victim"});
    cache.removeCached(URI("/f", "1", "https://h"));
    EXPECT_EQ(resources_test::slurp(root_.path() / "outside/victim"), "keep");
}

TEST_F(FileCacheTest, FailedSaveIsReportedAndRetried) {
    fc::Cache cache;
    cache.addRecord({"https://h", "/a", "1", "cache/h/a?1"});
    // A folder where the index file should go makes the save fail.
    fs::create_directories(indexPath());
    EXPECT_FALSE(cache.saveIfChanged());
    // The flag survives the failed save. Were it cleared, the next saveIfChanged() would find
    // nothing to do and the new record would never reach the disk.
    EXPECT_TRUE(cache.isChanged());
    fs::remove(indexPath());
    EXPECT_TRUE(cache.saveIfChanged());
    EXPECT_FALSE(cache.isChanged());

    fc::Cache reloaded;
    // Read back from disk, the record shows that the second attempt wrote the index. Its copy was
    // never created, yet loading keeps the record.
    EXPECT_EQ(reloaded.getRecords().all(),
              (std::vector<fc::Record>{{"https://h", "/a", "1", "cache/h/a?1"}}));
}

} // namespace
