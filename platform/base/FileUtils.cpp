#include "platform/base/FileUtils.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string envOr(char const* name, std::string fallback) {
    char const* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

} // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    std::string home = envOr("HOME", "/tmp");
    writable_ = withSlash(envOr("MORVIK_WRITABLE_DIR", home + "/.local/share/morvik/"));
    package_ = withSlash(envOr("MORVIK_PACKAGE_DIR", "./"));
}

void FileUtils::setWritablePath(std::string path) {
    writable_ = withSlash(std::move(path));
}

void FileUtils::setPackagePath(std::string path) {
    package_ = withSlash(std::move(path));
}

std::string FileUtils::fullPathForFilename(std::string const& path) const {
    if (path.rfind("static/", 0) == 0) return package_ + "assets/" + path;
    if (!path.empty() && path.front() == '/') return path;
    return writable_ + path;
}

bool FileUtils::isFileInPackage(std::string const& path) const {
    std::FILE* f = std::fopen((package_ + "assets/" + path).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

Data FileUtils::getFileData(std::string const& path, char const* mode) const {
    std::FILE* f = std::fopen(fullPathForFilename(path).c_str(), mode);
    if (!f) return {};
    std::vector<char> bytes;
    char chunk[64 * 1024];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return {};
    return Data(std::move(bytes));
}

} // namespace engine
