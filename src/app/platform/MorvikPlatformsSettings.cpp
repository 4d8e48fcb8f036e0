// The local settings half of the platform class: one small AMF file in the
// writable folder, read at every get and rewritten at every set.

#include "app/platform/MorvikPlatforms.h"

#include "amf/Amf.h"
#include "platform/base/FileUtils.h"

#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

namespace {

char const kCcid[] = "ccid";
char const kUseBackgroundDownloader[] = "useBackgroundDownloader";
char const kForceBackgroundDownloadOn3g[] = "forceBackgroundDownloadOn3g";
char const kTcpDisabled[] = "tcpDisabled";
char const kCacheOnSd[] = "cacheOnSd";
char const kFullscreen[] = "fullscreen";
char const kNeedToClearCache[] = "needToClearCache";
char const kTcpTemporaryDisabledTime[] = "tcpTemporaryDisabledTimeInSeconds";
char const kScreenScale[] = "screenScale";

constexpr double kTcpTemporaryDisabledSeconds = 86400.0;

// What a getter finds for one key of "data". Getters do not check the
// version: a file of another version is read as it is.
struct Lookup {
    enum State { Present, Absent, Unreadable };

    State state = Unreadable;
    core::Amf value;
};

Lookup lookup(char const* key) {
    core::Amf file;
    if (!file.load(MorvikPlatforms::Detail::getSettingsAmfFilePath())) return {};
    core::Amf const& data = file["data"];
    if (!data.isset(key)) return {Lookup::Absent, {}};
    return {Lookup::Present, data[key]};
}

// Loads the file for writing, lets `change` edit "data" and saves the whole
// value. The save goes through a temporary file and a rename, so a failed
// write leaves the previous file for the next getter.
template <typename Change> void rewrite(Change&& change) {
    std::string const path = MorvikPlatforms::Detail::getSettingsAmfFilePath();
    core::Amf file = MorvikPlatforms::Detail::getSettingsAmfCheckVersion(path);
    change(file["data"]);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    static_cast<void>(file.save(path));
    MorvikPlatforms::syncFS();
}

void store(char const* key, core::Amf value) {
    rewrite([&](core::Amf& data) { data[key] = std::move(value); });
}

// A flag getter whose absent key writes false; `writeWhenUnreadable` says
// whether a missing or damaged file is written too.
bool flagOrStoreFalse(char const* key, bool writeWhenUnreadable) {
    Lookup found = lookup(key);
    if (found.state == Lookup::Present) return static_cast<bool>(found.value);
    if (found.state == Lookup::Absent || writeWhenUnreadable) store(key, core::Amf(false));
    return false;
}

} // namespace

// --- Client identifier -------------------------------------------------------

std::string MorvikPlatforms::getCCID() {
    Lookup found = lookup(kCcid);
    std::string id;
    if (found.state == Lookup::Present) id = static_cast<std::string>(found.value);
    if (id.empty()) {
        id = hex_string(16);
        store(kCcid, core::Amf(id));
    }
    return id;
}

std::string MorvikPlatforms::hex_string(int length) {
    // The id tells installations apart, so it comes from the system's random
    // source, not from the time-seeded C generator.
    static char const digits[] = "0123456789ABCDEF";
    std::random_device source;
    std::uniform_int_distribution<int> pick(0, 15);
    std::string text;
    for (int i = 0; i < length; ++i) text += digits[pick(source)];
    return text;
}

// --- Background download -----------------------------------------------------

bool MorvikPlatforms::getUseBackgroundDownloader() {
    // The flag counts only once the 3G choice has been stored with it.
    core::Amf file;
    if (file.load(Detail::getSettingsAmfFilePath())) {
        core::Amf const& data = file["data"];
        if (data.isset(kForceBackgroundDownloadOn3g))
            return data.isset(kUseBackgroundDownloader) &&
                   static_cast<bool>(data[kUseBackgroundDownloader]);
    }
    setUseBackgroundDownloader(false);
    return false;
}

void MorvikPlatforms::setUseBackgroundDownloader(bool use) {
    store(kUseBackgroundDownloader, core::Amf(use));
}

bool MorvikPlatforms::getForceBackgroundDownloadOn3g() {
    return flagOrStoreFalse(kForceBackgroundDownloadOn3g, true);
}

void MorvikPlatforms::setForceBackgroundDownloadOn3g(bool force) {
    store(kForceBackgroundDownloadOn3g, core::Amf(force));
}

bool MorvikPlatforms::getIsBackgroundDownloaderEnabled() {
    if (getUseBackgroundDownloader() && getIsWifiInternet()) return true;
    return getForceBackgroundDownloadOn3g();
}

// --- Transport ---------------------------------------------------------------

bool MorvikPlatforms::getUseHttp() {
    Lookup found = lookup(kTcpDisabled);
    switch (found.state) {
    case Lookup::Present:
        return !static_cast<bool>(found.value);
    case Lookup::Absent:
        setHttpEnabled(false);
        return false;
    case Lookup::Unreadable:
        break;
    }
    return true;
}

void MorvikPlatforms::setHttpEnabled(bool useHttp) {
    store(kTcpDisabled, core::Amf(!useHttp));
}

bool MorvikPlatforms::getTcpTemporaryDisabled() {
    std::optional<double> since = getTcpTemporaryDisabledTimeInSecondsOptional();
    return since && static_cast<double>(std::time(nullptr)) - *since < kTcpTemporaryDisabledSeconds;
}

void MorvikPlatforms::setTcpTemporaryDisabled(bool disabled) {
    if (disabled) {
        store(kTcpTemporaryDisabledTime, core::Amf(static_cast<double>(std::time(nullptr))));
        return;
    }
    rewrite([](core::Amf& data) { data.unset(kTcpTemporaryDisabledTime); });
}

std::optional<double> MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsOptional() {
    Lookup found = lookup(kTcpTemporaryDisabledTime);
    if (found.state != Lookup::Present) return std::nullopt;
    return static_cast<double>(found.value);
}

double MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsMax() {
    return kTcpTemporaryDisabledSeconds;
}

// --- Cache and window --------------------------------------------------------

bool MorvikPlatforms::getStoreCacheOnSdCard() {
    return flagOrStoreFalse(kCacheOnSd, false);
}

void MorvikPlatforms::setStoreCacheOnSdCard(bool onSdCard) {
    store(kCacheOnSd, core::Amf(onSdCard));
}

bool MorvikPlatforms::getDesktopFullscreen() {
    return flagOrStoreFalse(kFullscreen, false);
}

void MorvikPlatforms::setDesktopFullscreen(bool fullscreen) {
    store(kFullscreen, core::Amf(fullscreen));
}

bool MorvikPlatforms::getNeedToClearCache() {
    return flagOrStoreFalse(kNeedToClearCache, false);
}

void MorvikPlatforms::setNeedToClearCache(bool clear) {
    store(kNeedToClearCache, core::Amf(clear));
}

int MorvikPlatforms::getScreenScale() {
    Lookup found = lookup(kScreenScale);
    if (found.state == Lookup::Present) return static_cast<int>(found.value);
    return static_cast<int>(masterScale_ * 100);
}

void MorvikPlatforms::setScreenScale(int percent) {
    store(kScreenScale, core::Amf(percent));
}

// --- File-system hooks -------------------------------------------------------

int MorvikPlatforms::syncFS() {
    return 0;
}

void MorvikPlatforms::checkSyncFS() {}

// --- Detail ------------------------------------------------------------------

std::string MorvikPlatforms::Detail::getSettingsAmfFilePath() {
    return engine::FileUtils::shared().getWritablePath() + "settings/settings.amf";
}

core::Amf MorvikPlatforms::Detail::getSettingsAmfCheckVersion(std::string const& path) {
    core::Amf file;
    if (file.load(path)) {
        bool const current = file.isset("version") &&
                             file["version"].type() == core::Amf::TypeInteger &&
                             static_cast<int>(file["version"]) == 0;
        if (!current) file = core::Amf();
    }
    // A failed load keeps what it read (nothing for a missing file).
    file["version"] = 0;
    return file;
}
