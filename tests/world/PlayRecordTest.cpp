// The device's play record on real files in a fresh writable folder: the
// older layout's migration, the promo keys, and a missing or foreign file.
#include "world/PlayRecord.h"
#include "amf/Amf.h"
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::object;

// GoogleTest builds a new fixture for each test, so every test gets its own folder and starts
// without a record file.
class PlayRecordTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::shared().setWritablePath(dir.str()); }

    // Reads the file directly, so the tests see what was really written and not what the getters
    // make of it.
    core::Amf stored() const {
        core::Amf record;
        record.load(Detail::getLogFilePath());
        return record;
    }
    // The folder has to exist before the file is saved in it; creating it again does no harm. A
    // failed assertion here leaves only this helper, not the calling test.
    void store(core::Amf const& record) const {
        std::filesystem::create_directories(dir.path() / "settings");
        ASSERT_TRUE(record.save(Detail::getLogFilePath()));
    }

    testing_support::TempDir dir;
};

TEST_F(PlayRecordTest, TheOlderLayoutBecomesTheCountAndLosesItsFlag) {
    struct Row {
        bool isFirstGameLoad;
        int count;
    };
    // The second row overwrites the file migrated by the first, so both start from the older
    // layout.
    for (Row const row : {Row{true, 0}, Row{false, 1}}) {
        store(object({{"version", 0},
                      {"data", object({{"isFirstGameLoad", row.isFirstGameLoad},
                                       {"promo", object({{"[ab, 15]", false}})}})}}));
        // Reading the count is what migrates the file, so it must come before the stored record is
        // inspected.
        EXPECT_EQ(Detail::getGameLoadCount(), row.count) << row.isFirstGameLoad;
        core::Amf const record = stored();
        EXPECT_FALSE(record["data"].isset("isFirstGameLoad"));
        EXPECT_EQ(static_cast<int>(record["data"]["gameLoadCount"]), row.count);
        EXPECT_FALSE(static_cast<bool>(record["data"]["promo"]["[ab, 15]"])) << "other keys kept";
    }
}

TEST_F(PlayRecordTest, PromoKeysAreByShardAndUser) {
    EXPECT_EQ(Detail::getShardPlusUid("ab", 15), "[ab, 15]");
    EXPECT_EQ(Detail::getShardPlusUid("ab", -3), "[ab, -3]");

    // Creates the record first: without one, no user is due for the promo, and the next check
    // would fail.
    Detail::setGameLoadCount(4);
    EXPECT_TRUE(Detail::getIsNeedPlayPromo("ab", -3)) << "an unseen user is due";
    Detail::setIsNeedPlayPromo(false, "ab", -3);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", -3));
    EXPECT_TRUE(Detail::getIsNeedPlayPromo("ab", 15)) << "another user on the shard";
    core::Amf const record = stored();
    EXPECT_FALSE(static_cast<bool>(record["data"]["promo"]["[ab, -3]"]));
    EXPECT_EQ(Detail::getGameLoadCount(), 4) << "the count survives a promo write";
    Detail::setGameLoadCount(5);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", -3)) << "the promo survives a count write";
}

TEST_F(PlayRecordTest, NoFileOrAnotherVersionReadsAsNothing) {
    EXPECT_EQ(Detail::getGameLoadCount(), 0);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", 15)) << "no record: nothing due";

    store(core::Amf("not a record"));
    EXPECT_EQ(Detail::getGameLoadCount(), 0);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", 15));
    // Unlike the getters, which leave a foreign file at its defaults, a write replaces it with a
    // usable record.
    Detail::setIsNeedPlayPromo(true, "ab", 15);
    EXPECT_TRUE(Detail::getIsNeedPlayPromo("ab", 15)) << "a foreign file is written anew";

    // Under version 1 the stored 9 is ignored and the count reads 0. The next write sets the
    // version back to 0 and the count to 3, but keeps the unrelated "extra" key.
    store(object({{"version", 1}, {"data", object({{"gameLoadCount", 9}, {"extra", 2}})}}));
    EXPECT_EQ(Detail::getGameLoadCount(), 0);
    Detail::setGameLoadCount(3);
    core::Amf const record = stored();
    EXPECT_EQ(static_cast<int>(record["version"]), 0);
    EXPECT_EQ(static_cast<int>(record["data"]["extra"]), 2);
    EXPECT_EQ(Detail::getGameLoadCount(), 3);

    // A "data" of another kind is replaced when written.
    store(object({{"version", 0}, {"data", 7}}));
    // The version matches here, but 7 is no map to look the count up in, so it reads as 0.
    EXPECT_EQ(Detail::getGameLoadCount(), 0);
    Detail::setIsNeedPlayPromo(false, "ab", 15);
    EXPECT_FALSE(Detail::getIsNeedPlayPromo("ab", 15));
}

} // namespace
