#include "app/files/FileUtils.h"

#include <algorithm>
#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace {

constexpr int kFolderMode = 0755;

bool hasUnsafeCharacters(std::string const& path) {
    return path.find('\\') != std::string::npos || path.find('\0') != std::string::npos;
}

bool hasParentPart(std::string const& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// The only folder deleting and saving may touch.
bool isInsideWritableFolder(std::string const& path) {
    if (path.empty() || hasUnsafeCharacters(path) || hasParentPart(path)) return false;
    return Utils::isInsideFolder(path, engine::FileUtils::shared().getWritablePath());
}

int makeFolder(std::string const& path, int mode) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return 0;
        errno = ENOTDIR;
        return -1;
    }
    if (mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return -1;
    return 0;
}

// Where the files' changes are flushed to the device's storage; nothing is
// needed on this platform.
void syncFS() {}

} // namespace

int mkpath(char const* path, int mode) {
    if (!path) return -1;
    std::string copy(path);
    for (std::size_t i = 1; i < copy.size(); ++i) {
        if (copy[i] != '/' || copy[i - 1] == '/') continue;
        if (makeFolder(copy.substr(0, i), mode) != 0) return -1;
    }
    if (copy.empty()) {
        errno = ENOENT;
        return -1;
    }
    return makeFolder(copy, mode);
}

namespace Utils {

unsigned long lastSlashPos(std::string const& path) {
    std::size_t slash = path.rfind('/');
    std::size_t backslash = path.rfind('\\');
    if (slash == std::string::npos) return backslash;
    if (backslash == std::string::npos) return slash;
    return std::max(slash, backslash);
}

std::string getFileName(std::string const& path) {
    std::size_t pos = lastSlashPos(path);
    if (pos == std::string::npos || pos + 1 == path.size()) return path;
    return path.substr(pos + 1);
}

std::string getFolderName(std::string const& path) {
    std::size_t pos = lastSlashPos(path);
    if (pos == std::string::npos) return {};
    return path.substr(0, pos);
}

std::string getFileExtension(std::string const& path) {
    std::size_t dot = path.find('.');
    if (dot == std::string::npos) return {};
    return path.substr(dot + 1);
}

std::string getFileNameWithoutExtension(std::string const& path) {
    std::size_t slash = path.rfind('/');
    std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find('.');
    if (dot == std::string::npos) return path.substr(start);
    if (dot <= start) return {};
    return path.substr(start, dot - start);
}

std::string getFullPathWithoutExtension(std::string const& path) {
    return path.substr(0, path.find('.'));
}

bool isSafeRelativePath(std::string const& path) {
    return !path.empty() && path.front() != '/' && !hasUnsafeCharacters(path) &&
           !hasParentPart(path);
}

bool isInsideFolder(std::string const& path, std::string const& root) {
    namespace fs = std::filesystem;
    if (path.empty() || root.empty() || hasUnsafeCharacters(path)) return false;
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return false;
    fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    auto b = base.begin(), p = resolved.begin();
    for (; b != base.end(); ++b, ++p) {
        if (b->empty()) continue; // the trailing "/" of the root
        if (p == resolved.end() || *p != *b) return false;
    }
    return true;
}

bool isFileExists(std::string const& path) {
    if (hasUnsafeCharacters(path)) return false;
    if (path.rfind("static/", 0) == 0) {
        // Only the package is asked: a ".." part could step out of it.
        return !hasParentPart(path) && engine::FileUtils::shared().isFileInPackage(path);
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::vector<std::string> getFilesInDir(std::string const& dir, std::string const& exclude) {
    // Linux paths are UTF-8 bytes as they are: no wide conversion is needed.
    namespace bfs = boost::filesystem;
    std::vector<std::string> files;
    if (hasUnsafeCharacters(dir)) return files;
    try {
        bfs::path folder(dir);
        for (bfs::directory_iterator it(folder), end; it != end; ++it) {
            if (bfs::is_directory(it->status())) continue;
            std::string name = it->path().filename().string();
            if (!exclude.empty() && name.find(exclude) != std::string::npos) continue;
            files.push_back((folder / name).string());
        }
    } catch (std::exception const&) {
        files.clear();
    }
    return files;
}

void recursiveDelete(std::string const& dir) {
    if (!isInsideWritableFolder(dir)) return;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(dir, ec)))
        std::filesystem::remove_all(dir, ec);
    mkpath(dir.c_str(), kFolderMode);
    syncFS();
}

void deleteFile(std::string const& path) {
    if (!isInsideWritableFolder(path)) return;
    std::remove(path.c_str());
    syncFS();
}

std::string saveData(std::string const& relativePath, void const* bytes, unsigned long length) {
    if (!isSafeRelativePath(relativePath) || (!bytes && length > 0)) return {};
    std::string fullPath = engine::FileUtils::shared().getWritablePath() + relativePath;
    // Checked before any folder is made: a linked folder could lead outside.
    if (!isInsideWritableFolder(fullPath)) return {};
    std::string folder = getFolderName(fullPath);
    if (!folder.empty() && mkpath(folder.c_str(), kFolderMode) != 0) return {};
    std::FILE* f = std::fopen(fullPath.c_str(), "wb");
    if (!f) return {};
    std::size_t written = length > 0 ? std::fwrite(bytes, 1, length, f) : 0;
    bool closed = std::fclose(f) == 0;
    if (written != length || !closed) {
        // A cut file must not pass for the resource later.
        std::remove(fullPath.c_str());
        syncFS();
        return {};
    }
    return fullPath;
}

std::string saveData(std::string const& relativePath, std::shared_ptr<engine::Data> const& data) {
    if (!data) return saveData(relativePath, nullptr, 0);
    return saveData(relativePath, data->bytes(), data->size());
}

} // namespace Utils
