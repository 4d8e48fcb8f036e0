// One load item of a loading phase: the files it still waits for
// (LoadFileInfo), the caption the loading screen shows while it runs, and the
// flags that tell the load controller how to read it (all at once, or at most
// three at a time when the player may skip it) and whether to skip it at once.
// Loaders of the start-up and login sequences derive from it and override the
// file callbacks; LoadController runs them one after another.
//
// Also here: LoadViewInterface, the receiver of a controller's progress (the
// login screen's loading page). GL thread only.
#pragma once

#include "resources/io/URI.h"

#include <boost/range/any_range.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace engine {
class Data;
} // namespace engine

// One file to load; its identity is its name alone.
class LoadFileInfo {
public:
    LoadFileInfo(std::string fileName, ResourcesNeedData needData,
                 std::optional<std::uint64_t> size = std::nullopt)
        : fileName(std::move(fileName)), needData(std::move(needData)), size(size) {}

    std::string fileName;
    ResourcesNeedData needData;
    // The expected size in bytes, for progress only.
    std::optional<std::uint64_t> size;
};

bool operator==(LoadFileInfo const& a, LoadFileInfo const& b);
bool operator<(LoadFileInfo const& a, LoadFileInfo const& b);
std::size_t hash_value(LoadFileInfo const& info);

template <> struct std::hash<LoadFileInfo> {
    std::size_t operator()(LoadFileInfo const& info) const { return hash_value(info); }
};

class LoadItemInterface {
public:
    // What a received file carries: nothing (a presence read), the raw
    // bytes, or the value a read's AMF converter returned.
    using FileData = std::variant<std::monostate, std::shared_ptr<engine::Data>, boost::any>;
    using FileInfoRange = boost::any_range<LoadFileInfo const, boost::forward_traversal_tag,
                                           LoadFileInfo const&, std::ptrdiff_t>;
    // How addFileInfo treats the totals: recompute them now, or leave them
    // for a later updateTotalValues.
    enum class CalculateTotalCount { Update = 0, Leave = 1 };

    LoadItemInterface(std::string loadText, bool canSkip,
                      std::optional<std::string> loadingDescription = std::nullopt,
                      std::optional<std::string> skipButtonText = std::nullopt,
                      bool isSkipOnDebug = false);
    virtual ~LoadItemInterface();

    // Called when the controller takes the item from its queue; an item
    // with no files afterwards is passed over.
    virtual void initLoad() {}
    // Called once every file is in (or the item was skipped).
    virtual void finishLoad() {}
    virtual std::string getLoadText() const { return loadText_; }
    // A file arrived: counts it and drops it from the list.
    virtual void onFileReceived(std::string const& fileName, FileData const& data,
                                std::optional<std::uint64_t> size);
    // A file failed. With `isSkipOnDebug` it is counted and dropped; otherwise
    // event 279 {"url", "error_condition"} goes out on Model once until
    // resetIsFailScheduled, and the file stays listed.
    virtual void onFileError(std::error_condition const& condition, std::string const& fileName,
                             bool isSkipOnDebug, std::optional<LoadFileInfo> const& fileInfo);
    // Re-arms the failed files for a retry; false when the item cannot.
    virtual bool tryReinitErrorFiles() { return false; }

    std::optional<LoadFileInfo> inFileNames(std::string const& fileName) const;
    void removeFileName(std::string const& fileName);
    // Every file counted (received, or failed and left out), or skipped.
    bool getIsAllFilesReceived() const;

    std::uint64_t getTotalFilesCount() const { return totalFilesCount_; }
    std::uint64_t getReceivedFileCount() const { return receivedFileCount_; }
    std::optional<std::uint64_t> getTotalFilesSizeOptional() const { return totalFilesSize_; }
    // The received size, only while a total size is known.
    std::optional<std::uint64_t> getReceivedFilesSizeOptional() const;
    bool getCanSkip() const { return canSkip_; }
    std::optional<std::string> const& getLoadingDescriptionOptional() const {
        return loadingDescription_;
    }
    std::optional<std::string> const& getSkipButtonTextOptional() const { return skipButtonText_; }
    bool getIsSkipOnDebug() const { return isSkipOnDebug_; }
    bool getIsNeedSkipImmediately() const { return needSkipImmediately_; }
    bool getIsSkipped() const { return skipped_; }
    FileInfoRange getFileInfos() const { return fileList_; }

    void skip() { skipped_ = true; }
    void setIsNeedSkipImmediately(bool value) { needSkipImmediately_ = value; }

    void addFileInfo(LoadFileInfo fileInfo, bool toFront, CalculateTotalCount calculate);
    void addFileInfoWithoutUpdateTotal(LoadFileInfo fileInfo, bool toFront);
    // Total count = files listed; total size = the sum of the known sizes,
    // none when that sum is 0.
    void updateTotalValues();
    // One raw-bytes entry per file of the package folder `directory` whose
    // name holds no "@2x".
    void addFileInfosFromDirectory(std::string const& directory, bool toFront,
                                   CalculateTotalCount calculate);
    void resetIsFailScheduled() { failScheduled_ = false; }
    void resetCounter();

protected:
    // A failed file left out of the list without being counted as
    // received: it still lets the item complete.
    void countFailed_(std::string const& fileName);
    std::uint64_t getFailedFileCount_() const { return failedFileCount_; }
    void clearFileInfos_() { fileList_.clear(); }

private:
    std::list<LoadFileInfo> fileList_;
    std::string loadText_;
    bool canSkip_;
    std::optional<std::string> loadingDescription_;
    std::optional<std::string> skipButtonText_;
    bool skipped_ = false;
    std::uint64_t receivedFileCount_ = 0;
    std::uint64_t receivedFilesSize_ = 0;
    std::uint64_t failedFileCount_ = 0;
    std::uint64_t totalFilesCount_ = 0;
    std::optional<std::uint64_t> totalFilesSize_;
    bool failScheduled_ = false;
    bool isSkipOnDebug_;
    bool needSkipImmediately_ = false;
};

// The receiver of a controller's progress.
class LoadViewInterface {
public:
    virtual void onNextLoadItemInterface(std::string const& loadText, std::uint64_t totalFilesCount,
                                         std::optional<std::uint64_t> totalFilesSize, bool canSkip,
                                         std::optional<std::string> const& loadingDescription,
                                         std::optional<std::string> const& skipButtonText) = 0;
    virtual void setLoadProgress(std::uint64_t receivedFileCount,
                                 std::optional<std::uint64_t> receivedFilesSize) = 0;
    virtual ~LoadViewInterface() = default;
};
