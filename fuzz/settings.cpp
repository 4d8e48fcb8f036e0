// The local settings file ("settings/settings.amf"): every getter reads the
// input as the file (some write their default back), and a value set on top
// of it is read back as set.

#include "FuzzSupport.h"

#include "app/platform/MorvikPlatforms.h"

#include <string>

namespace {

std::string const kPath = "settings/settings.amf";

void (*const kReads[])() = {
    [] { MORVIK_FUZZ_CHECK(MorvikPlatforms::getCCID() == MorvikPlatforms::getCCID()); },
    [] { static_cast<void>(MorvikPlatforms::getUseBackgroundDownloader()); },
    [] { static_cast<void>(MorvikPlatforms::getForceBackgroundDownloadOn3g()); },
    [] { static_cast<void>(MorvikPlatforms::getUseHttp()); },
    [] { static_cast<void>(MorvikPlatforms::getTcpTemporaryDisabled()); },
    [] { static_cast<void>(MorvikPlatforms::getTcpTemporaryDisabledTimeInSecondsOptional()); },
    [] { static_cast<void>(MorvikPlatforms::getStoreCacheOnSdCard()); },
    [] { static_cast<void>(MorvikPlatforms::getDesktopFullscreen()); },
    [] { static_cast<void>(MorvikPlatforms::getNeedToClearCache()); },
    [] { static_cast<void>(MorvikPlatforms::getScreenScale()); },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    for (auto read : kReads) {
        fuzz::writeFile(kPath, data, size);
        read();
    }
    fuzz::writeFile(kPath, data, size);
    int const percent = 50 + static_cast<int>(size % 51);
    MorvikPlatforms::setScreenScale(percent);
    MORVIK_FUZZ_CHECK(MorvikPlatforms::getScreenScale() == percent);
    MorvikPlatforms::setNeedToClearCache(true);
    MORVIK_FUZZ_CHECK(MorvikPlatforms::getNeedToClearCache());
    MORVIK_FUZZ_CHECK(MorvikPlatforms::getScreenScale() == percent);
    return 0;
}
