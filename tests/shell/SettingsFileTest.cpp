#include "SettingsFixture.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

namespace {

using Settings = SettingsFixture;

// One flag getter against the three states of the file.
struct FlagGetterCase {
    char const* name;
    std::function<bool()> get;
    char const* key;
    bool withoutFile;
    bool writesWithoutFile; // the key is then stored as false
    bool withKeyAbsent;
    bool storedWithKeyAbsent; // the value written for the absent key
    bool withKeyTrue;
};

FlagGetterCase const kFlagGetters[] = {
    {"useHttp", MorvikPlatforms::getUseHttp, "tcpDisabled", true, false, false, true, false},
    {"cacheOnSd", MorvikPlatforms::getStoreCacheOnSdCard, "cacheOnSd", false, false, false, false,
     true},
    {"fullscreen", MorvikPlatforms::getDesktopFullscreen, "fullscreen", false, false, false, false,
     true},
    {"needToClearCache", MorvikPlatforms::getNeedToClearCache, "needToClearCache", false, false,
     false, false, true},
    {"forceOn3g", MorvikPlatforms::getForceBackgroundDownloadOn3g, "forceBackgroundDownloadOn3g",
     false, true, false, false, true},
};

TEST_F(Settings, FlagGettersWithoutAFile) {
    for (auto const& c : kFlagGetters) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir.path() / "settings");
        EXPECT_EQ(c.get(), c.withoutFile);
        ASSERT_EQ(std::filesystem::exists(file()), c.writesWithoutFile);
        if (!c.writesWithoutFile) continue;
        core::Amf value = stored();
        EXPECT_EQ(value["version"].type(), core::Amf::TypeInteger);
        EXPECT_EQ(static_cast<int>(value["version"]), 0);
        EXPECT_EQ(value["data"][c.key].type(), core::Amf::TypeFalse);
    }
}

TEST_F(Settings, FlagGettersWriteTheirDefaultWhenTheKeyIsAbsent) {
    for (auto const& c : kFlagGetters) {
        SCOPED_TRACE(c.name);
        writeSettings(object({{"ccid", "0123456789ABCDEF"}}));
        EXPECT_EQ(c.get(), c.withKeyAbsent);
        core::Amf value = stored();
        ASSERT_TRUE(value["data"].isset(c.key));
        EXPECT_EQ(static_cast<bool>(value["data"][c.key]), c.storedWithKeyAbsent);
        EXPECT_EQ(static_cast<std::string>(value["data"]["ccid"]), "0123456789ABCDEF");
    }
}

TEST_F(Settings, FlagGettersReadAStoredValue) {
    for (auto const& c : kFlagGetters) {
        SCOPED_TRACE(c.name);
        writeSettings(object({{c.key, true}}));
        std::string const before = bytes();
        EXPECT_EQ(c.get(), c.withKeyTrue);
        EXPECT_EQ(bytes(), before);
    }
}

TEST_F(Settings, ADamagedFileReadsAsNoFile) {
    for (auto const& c : kFlagGetters) {
        SCOPED_TRACE(c.name);
        writeSettings(object({{c.key, true}, {"ccid", "0123456789ABCDEF"}}));
        std::string const whole = bytes();
        std::filesystem::resize_file(file(), whole.size() - 3);
        EXPECT_EQ(c.get(), c.withoutFile);
    }
}

TEST_F(Settings, UseBackgroundDownloaderCountsOnlyWithThe3gChoiceStored) {
    // No file: the file is made with the flag off.
    EXPECT_FALSE(MorvikPlatforms::getUseBackgroundDownloader());
    core::Amf value = stored();
    EXPECT_EQ(static_cast<int>(value["version"]), 0);
    EXPECT_EQ(value["data"]["useBackgroundDownloader"].type(), core::Amf::TypeFalse);

    // On, but without the 3G choice: read as off, and stored off.
    writeSettings(object({{"useBackgroundDownloader", true}}));
    EXPECT_FALSE(MorvikPlatforms::getUseBackgroundDownloader());
    EXPECT_EQ(stored()["data"]["useBackgroundDownloader"].type(), core::Amf::TypeFalse);

    writeSettings(
        object({{"useBackgroundDownloader", true}, {"forceBackgroundDownloadOn3g", false}}));
    EXPECT_TRUE(MorvikPlatforms::getUseBackgroundDownloader());
    // The 3G choice alone: the flag itself absent reads as off.
    writeSettings(object({{"forceBackgroundDownloadOn3g", true}}));
    EXPECT_FALSE(MorvikPlatforms::getUseBackgroundDownloader());
}

TEST_F(Settings, BackgroundDownloadWithoutWifiFollowsThe3gChoice) {
    // Without the Java side the device is not on Wi-Fi.
    writeSettings(
        object({{"useBackgroundDownloader", true}, {"forceBackgroundDownloadOn3g", false}}));
    EXPECT_FALSE(MorvikPlatforms::getIsBackgroundDownloaderEnabled());
    writeSettings(
        object({{"useBackgroundDownloader", false}, {"forceBackgroundDownloadOn3g", true}}));
    EXPECT_TRUE(MorvikPlatforms::getIsBackgroundDownloaderEnabled());
}

TEST_F(Settings, StoredValuesGoThroughTheAmfConversions) {
    struct Case {
        char const* name;
        core::Amf stored;
        bool asFlag;
    } const cases[] = {
        {"integer 2", core::Amf(2), true},     {"integer 0", core::Amf(0), false},
        {"text 1", core::Amf("1"), true},      {"text 0", core::Amf("0"), false},
        {"text yes", core::Amf("yes"), false}, {"null", core::Amf(core::Amf::TypeNull), false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(object({{"cacheOnSd", c.stored}}));
        EXPECT_EQ(MorvikPlatforms::getStoreCacheOnSdCard(), c.asFlag);
    }
    writeSettings(object({{"screenScale", 80.9}}));
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 80);
}

TEST_F(Settings, ScreenScaleWithoutAValueIsTheMasterScale) {
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 100);
    writeSettings(object({}));
    MorvikPlatforms::setMasterScale(0.65f);
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 65);
    // The default is not written.
    EXPECT_FALSE(stored()["data"].isset("screenScale"));
}

TEST_F(Settings, ClientIdIsMadeOnceAndKept) {
    auto isId = [](std::string const& id) {
        if (id.size() != 16) return false;
        for (char ch : id)
            if (!std::isdigit(static_cast<unsigned char>(ch)) && (ch < 'A' || ch > 'F'))
                return false;
        return true;
    };

    std::string const first = MorvikPlatforms::getCCID();
    EXPECT_TRUE(isId(first)) << first;
    EXPECT_EQ(static_cast<std::string>(stored()["data"]["ccid"]), first);
    EXPECT_EQ(MorvikPlatforms::getCCID(), first);

    writeSettings(object({{"ccid", ""}, {"cacheOnSd", true}}));
    std::string const second = MorvikPlatforms::getCCID();
    EXPECT_TRUE(isId(second)) << second;
    EXPECT_EQ(MorvikPlatforms::getCCID(), second);
    EXPECT_TRUE(static_cast<bool>(stored()["data"]["cacheOnSd"]));

    // A stored id is given back as it is.
    writeSettings(object({{"ccid", "abc"}}));
    EXPECT_EQ(MorvikPlatforms::getCCID(), "abc");
}

TEST_F(Settings, ClientIdDoesNotDependOnTheCGenerator) {
    // Installations that start in the same second must not share an id.
    std::srand(1);
    std::string const first = MorvikPlatforms::hex_string(16);
    std::srand(1);
    std::string const second = MorvikPlatforms::hex_string(16);
    EXPECT_NE(first, second);
    EXPECT_EQ(MorvikPlatforms::hex_string(0), "");
    EXPECT_EQ(MorvikPlatforms::hex_string(-3), "");
}

TEST_F(Settings, EachSetterRewritesItsOwnKey) {
    struct Case {
        char const* name;
        std::function<void()> set;
        char const* key;
        core::Amf expected;
    } const cases[] = {
        {"useBackgroundDownloader", [] { MorvikPlatforms::setUseBackgroundDownloader(true); },
         "useBackgroundDownloader", core::Amf(true)},
        {"forceOn3g", [] { MorvikPlatforms::setForceBackgroundDownloadOn3g(true); },
         "forceBackgroundDownloadOn3g", core::Amf(true)},
        {"http on", [] { MorvikPlatforms::setHttpEnabled(true); }, "tcpDisabled", core::Amf(false)},
        {"http off", [] { MorvikPlatforms::setHttpEnabled(false); }, "tcpDisabled",
         core::Amf(true)},
        {"cacheOnSd", [] { MorvikPlatforms::setStoreCacheOnSdCard(true); }, "cacheOnSd",
         core::Amf(true)},
        {"fullscreen", [] { MorvikPlatforms::setDesktopFullscreen(true); }, "fullscreen",
         core::Amf(true)},
        {"needToClearCache", [] { MorvikPlatforms::setNeedToClearCache(true); }, "needToClearCache",
         core::Amf(true)},
        {"screenScale", [] { MorvikPlatforms::setScreenScale(85); }, "screenScale", core::Amf(85)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(object({{"ccid", "0123456789ABCDEF"}}));
        c.set();
        core::Amf value = stored();
        EXPECT_EQ(value["version"].type(), core::Amf::TypeInteger);
        EXPECT_EQ(static_cast<int>(value["version"]), 0);
        EXPECT_EQ(value["data"][c.key].type(), c.expected.type());
        EXPECT_EQ(value["data"][c.key].dump(), c.expected.dump());
        EXPECT_EQ(static_cast<std::string>(value["data"]["ccid"]), "0123456789ABCDEF");
    }
}

TEST_F(Settings, HttpAndCacheChoicesReadBackAsSet) {
    MorvikPlatforms::setHttpEnabled(true);
    EXPECT_TRUE(MorvikPlatforms::getUseHttp());
    MorvikPlatforms::setHttpEnabled(false);
    EXPECT_FALSE(MorvikPlatforms::getUseHttp());

    MorvikPlatforms::setStoreCacheOnSdCard(true);
    MorvikPlatforms::setNeedToClearCache(false);
    EXPECT_FALSE(MorvikPlatforms::getNeedToClearCache());
    MorvikPlatforms::setNeedToClearCache(true);
    EXPECT_TRUE(MorvikPlatforms::getNeedToClearCache());
    EXPECT_TRUE(MorvikPlatforms::getStoreCacheOnSdCard());
}

TEST_F(Settings, AWriteKeepsTheFileOnlyWhenItsVersionIsTheInteger0) {
    struct Case {
        char const* name;
        std::optional<core::Amf> version; // none: no "version" key
        bool kept;
    } const cases[] = {
        {"integer 0", core::Amf(0), true},   {"integer 1", core::Amf(1), false},
        {"double 0", core::Amf(0.0), false}, {"text 0", core::Amf("0"), false},
        {"none", std::nullopt, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        core::Amf value;
        if (c.version) value["version"] = *c.version;
        value["data"] = object({{"ccid", "0123456789ABCDEF"}});
        writeValue(value);
        // Getters do not look at the version.
        EXPECT_EQ(MorvikPlatforms::getCCID(), "0123456789ABCDEF");

        MorvikPlatforms::setScreenScale(80);
        core::Amf after = stored();
        EXPECT_EQ(after["version"].type(), core::Amf::TypeInteger);
        EXPECT_EQ(static_cast<int>(after["version"]), 0);
        EXPECT_EQ(static_cast<int>(after["data"]["screenScale"]), 80);
        EXPECT_EQ(after["data"].assocSize(), c.kept ? 2 : 1);
        EXPECT_EQ(after["data"].isset("ccid"), c.kept);
    }
    // The wiped id is made anew.
    EXPECT_NE(MorvikPlatforms::getCCID(), "0123456789ABCDEF");
}

TEST_F(Settings, AFileThatIsNotAnObjectStartsOver) {
    // It loads, so every key counts as absent.
    writeValue(core::Amf(7));
    EXPECT_FALSE(MorvikPlatforms::getUseHttp());
    core::Amf value = stored();
    EXPECT_EQ(static_cast<int>(value["version"]), 0);
    EXPECT_TRUE(static_cast<bool>(value["data"]["tcpDisabled"]));

    // "data" of another kind is replaced by an object.
    writeSettings(core::Amf("not an object"));
    MorvikPlatforms::setNeedToClearCache(true);
    EXPECT_TRUE(MorvikPlatforms::getNeedToClearCache());
}

TEST_F(Settings, TcpSwitchOffLastsADay) {
    EXPECT_EQ(MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsMax(), 86400.0);
    EXPECT_FALSE(MorvikPlatforms::getTcpTemporaryDisabled());
    EXPECT_FALSE(MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsOptional());

    double const before = static_cast<double>(std::time(nullptr));
    MorvikPlatforms::setTcpTemporaryDisabled(true);
    std::optional<double> since = MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsOptional();
    ASSERT_TRUE(since);
    EXPECT_GE(*since, before);
    EXPECT_LE(*since, static_cast<double>(std::time(nullptr)));
    EXPECT_EQ(stored()["data"]["tcpTemporaryDisabledTimeInSeconds"].type(), core::Amf::TypeDouble);
    EXPECT_TRUE(MorvikPlatforms::getTcpTemporaryDisabled());

    // The boundary, stored as if the switch-off happened that long ago. The
    // clock must not move between writing and reading, or the case says
    // nothing; a case that straddles a second is tried again.
    struct Case {
        double age;
        bool disabled;
    } const cases[] = {{86399, true}, {86400, false}, {0, true}, {-5, true}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.age);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::time_t const now = std::time(nullptr);
            writeSettings(
                object({{"tcpTemporaryDisabledTimeInSeconds", static_cast<double>(now) - c.age}}));
            bool const disabled = MorvikPlatforms::getTcpTemporaryDisabled();
            if (std::time(nullptr) != now) continue;
            EXPECT_EQ(disabled, c.disabled);
            break;
        }
    }

    MorvikPlatforms::setTcpTemporaryDisabled(false);
    EXPECT_FALSE(stored()["data"].isset("tcpTemporaryDisabledTimeInSeconds"));
    EXPECT_FALSE(MorvikPlatforms::getTcpTemporaryDisabled());
}

TEST_F(Settings, AFailedWriteLeavesThePreviousFile) {
    writeSettings(object({{"screenScale", 90}, {"ccid", "0123456789ABCDEF"}}));
    // The temporary file the save writes first cannot be created.
    std::filesystem::create_directories(dir.path() / "settings" / "settings.amf.tmp" / "busy");

    MorvikPlatforms::setScreenScale(70);
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 90);
    EXPECT_EQ(MorvikPlatforms::getCCID(), "0123456789ABCDEF");
}

TEST_F(Settings, AnUnwritableSettingsFolderGivesTheDefaults) {
    // "settings" is a file: nothing can be read or written beneath it.
    std::ofstream(dir.path() / "settings") << "not a folder";

    MorvikPlatforms::setScreenScale(70);
    MorvikPlatforms::setTcpTemporaryDisabled(true);
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 100);
    EXPECT_TRUE(MorvikPlatforms::getUseHttp());
    EXPECT_FALSE(MorvikPlatforms::getUseBackgroundDownloader());
    EXPECT_FALSE(MorvikPlatforms::getTcpTemporaryDisabled());
    EXPECT_EQ(MorvikPlatforms::getCCID().size(), 16u);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "settings"));
}

TEST_F(Settings, FileSystemHooksDoNothing) {
    EXPECT_EQ(MorvikPlatforms::syncFS(), 0);
    MorvikPlatforms::checkSyncFS();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings"));
}

} // namespace
