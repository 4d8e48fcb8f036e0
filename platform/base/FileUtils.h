// The engine's file layer: where the application may write, where its package
// lives, and the whole-file reader every AMF load goes through.
//
// A path beginning with "static/" names a file packed with the application; on
// the device it lives in the package under "assets/", here the package is a
// folder that holds "assets/". Both roots are settings: the host program and
// the tests point them at folders of their own.
//
// Any thread may read files; the two roots are set once at start-up, on the GL
// thread, before any worker starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Bytes of one whole file, shared between the reader and whoever keeps them;
// or a view of bytes inside memory that another owner keeps (a member of an
// archive), holding that owner alive as long as the view lives.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<char> bytes) {
        auto owned = std::make_shared<std::vector<char>>(std::move(bytes));
        size_ = owned->size();
        bytes_ = std::shared_ptr<char const>(owned, owned->data());
    }
    // `size` bytes at `bytes`, which lie inside memory that `owner` keeps.
    Data(std::shared_ptr<void const> owner, char const* bytes, std::size_t size)
        : bytes_(std::move(owner), bytes), size_(size) {}

    char const* bytes() const { return bytes_.get(); }
    std::size_t size() const { return bytes_ ? size_ : 0; }
    bool empty() const { return size() == 0; }

private:
    std::shared_ptr<char const> bytes_;
    std::size_t size_ = 0;
};

class FileUtils {
public:
    static FileUtils& shared();

    // The writable folder, always ending in "/". Defaults to $MORVIK_WRITABLE_DIR,
    // else "$HOME/.local/share/morvik/".
    void setWritablePath(std::string path);
    std::string const& getWritablePath() const { return writable_; }

    // The package root (the folder holding "assets/"). Defaults to
    // $MORVIK_PACKAGE_DIR, else the current folder.
    void setPackagePath(std::string path);
    std::string const& getPackagePath() const { return package_; }

    // "static/..." → <package>/assets/static/...; an absolute path stays as it
    // is; any other relative path is taken inside the writable folder.
    std::string fullPathForFilename(std::string const& path) const;

    // True when the package holds "assets/" + path.
    bool isFileInPackage(std::string const& path) const;

    // Reads the whole file (mode "rb"); empty Data when it cannot be read.
    Data getFileData(std::string const& path, char const* mode = "rb") const;

private:
    FileUtils();

    std::string writable_;
    std::string package_;
};

} // namespace engine
