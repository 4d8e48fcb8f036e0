#include "platform/base/FreeSpace.h"

#include <sys/statvfs.h>

#include <utility>

namespace engine {

namespace {

FreeSpaceSource& source() {
    static FreeSpaceSource s;
    return s;
}

} // namespace

std::uint64_t getFreeSpace(std::string const& path) {
    if (auto const& fake = source()) return fake(path);
    struct statvfs stats {};
    if (::statvfs(path.c_str(), &stats) != 0) return 0;
    // Both fields are at least 32 bits wide: widen before multiplying.
    return std::uint64_t(stats.f_bavail) * std::uint64_t(stats.f_frsize);
}

void setFreeSpaceSource(FreeSpaceSource fake) {
    source() = std::move(fake);
}

} // namespace engine
