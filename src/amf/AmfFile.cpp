// Loading and saving a core::Amf as a file: data files, local settings and the
// file cache index. Any thread; the path is resolved by the engine's file layer
// ("static/..." in the package, other relative paths in the writable folder).
#include "amf/Amf.h"
#include "amf/Strap.h"
#include "platform/base/FileUtils.h"

#include <cstdio>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

bool Amf::load(std::string const& path) {
    engine::Data data = engine::FileUtils::shared().getFileData(path, "rb");
    if (data.empty()) return false;
    return decodeWhole(data.bytes(), data.size());
}

namespace {
// With no permissions the file gets the process's usual ones (0666 less the
// umask).
bool saveFile(Amf const& value, std::string const& path, int permissions);
} // namespace

bool Amf::save(std::string const& path) const {
    return saveFile(*this, path, -1);
}

bool Amf::save(std::string const& path, unsigned permissions) const {
    return saveFile(*this, path, static_cast<int>(permissions & 07777));
}

namespace {
bool saveFile(Amf const& value, std::string const& path, int permissions) {
    // Same resolution as load, so a relative path names the same file.
    std::string const target = engine::FileUtils::shared().fullPathForFilename(path);
    std::string const temporary = target + ".tmp";
    Strap bytes;
    value.encode(bytes);

    int const descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
               static_cast<mode_t>(permissions < 0 ? 0666 : permissions));
    if (descriptor < 0) return false;
    // A temporary left by an earlier run keeps its bits: set them again.
    if (permissions >= 0 && ::fchmod(descriptor, static_cast<mode_t>(permissions)) != 0) {
        ::close(descriptor);
        std::remove(temporary.c_str());
        return false;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        std::remove(temporary.c_str());
        return false;
    }
    bool ok = true;
    for (Strap::Iterator it = bytes.begin(); ok && it != bytes.end(); ++it)
        ok = std::fwrite(it.data(), 1, static_cast<std::size_t>(it.size()), file) ==
             static_cast<std::size_t>(it.size());
    ok = ok && std::fflush(file) == 0;
    // On disk before the rename, or a crash could leave an empty file behind.
    ok = ok && ::fsync(::fileno(file)) == 0;
    ok = std::fclose(file) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}
} // namespace

} // namespace core
