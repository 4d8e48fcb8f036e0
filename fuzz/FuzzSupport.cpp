#include "FuzzSupport.h"

#include "platform/base/FileUtils.h"

#include <filesystem>
#include <fstream>

namespace fuzz {

std::string const& writableFolder() {
    static std::string const folder = [] {
        // In memory where there is such a folder: the settings and the cache
        // index are saved with an fsync, which a disk makes slow.
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "morvik-fuzz-XXXXXX").string();
        char const* made = mkdtemp(pattern.data());
        MORVIK_FUZZ_CHECK(made != nullptr);
        std::string path = std::string(made) + "/";
        engine::FileUtils::shared().setWritablePath(path);
        engine::FileUtils::shared().setPackagePath(path + "package/");
        // Removed when the run ends, however many inputs it took.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(engine::FileUtils::shared().getWritablePath(), ignored);
        });
        return path;
    }();
    return folder;
}

void writeFile(std::string const& relativePath, std::uint8_t const* data, std::size_t size) {
    std::filesystem::path const path = writableFolder() + relativePath;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
    MORVIK_FUZZ_CHECK(out.good());
}

} // namespace fuzz
