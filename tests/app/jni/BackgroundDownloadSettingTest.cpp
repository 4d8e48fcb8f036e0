/*
 * Saves a settings file, fixes the Java side's answer about Wi-Fi, and checks both the resulting
 * setting and how often Java was asked.
 */
#include "JavaVmEnvironment.h"

#include "amf/Amf.h"
#include "app/platform/MorvikPlatforms.h"
#include "platform/base/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The background download setting asks the Java side whether the device is
// on Wi-Fi, and only when the player allowed background downloads.
TEST(BackgroundDownloadSetting, WifiCountsOnlyWhenDownloadsAreAllowed) {
    testing_support::TempDir dir;
    engine::FileUtils::shared().setWritablePath(dir.str());
    // Writes the file anew for each case under the writable path set above, so the getter has to
    // read it again and not keep an earlier value.
    auto settings = [&](bool use, bool force) {
        core::Amf value;
        value["version"] = 0;
        value["data"]["useBackgroundDownloader"] = use;
        value["data"]["forceBackgroundDownloadOn3g"] = force;
        std::filesystem::create_directories(dir.path() / "settings");
        ASSERT_TRUE(value.save((dir.path() / "settings" / "settings.amf").string()));
    };

    struct Case {
        bool use, force, wifi, enabled;
        // Force alone is enough to enable, but Java is asked whenever use is on: {true, true,
        // false} is enabled and asks once, {false, true, true} is enabled without asking.
        int wifiAsked;
    } const cases[] = {
        {true, false, true, true, 1}, {true, false, false, false, 1},
        {true, true, false, true, 1}, {false, false, true, false, 0},
        {false, true, true, true, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.use << c.force << c.wifi);
        testjvm::reset();
        testjvm::answerBool("isWifiInternet", c.wifi);
        settings(c.use, c.force);
        EXPECT_EQ(MorvikPlatforms::getIsBackgroundDownloaderEnabled(), c.enabled);
        EXPECT_EQ(testjvm::calls("isWifiInternet"), c.wifiAsked);
    }
}

} // namespace
