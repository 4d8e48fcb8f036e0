#include "resources/loading/LoadItemInterface.h"

#include "app/bus/Model.h"
#include "app/files/FileUtils.h"

#include <boost/functional/hash.hpp>

#include <algorithm>

bool operator==(LoadFileInfo const& a, LoadFileInfo const& b) {
    return a.fileName == b.fileName;
}

bool operator<(LoadFileInfo const& a, LoadFileInfo const& b) {
    return a.fileName < b.fileName;
}

std::size_t hash_value(LoadFileInfo const& info) {
    return boost::hash_range(info.fileName.begin(), info.fileName.end());
}

LoadItemInterface::LoadItemInterface(std::string loadText, bool canSkip,
                                     std::optional<std::string> loadingDescription,
                                     std::optional<std::string> skipButtonText, bool isSkipOnDebug)
    : loadText_(std::move(loadText)), canSkip_(canSkip),
      loadingDescription_(std::move(loadingDescription)),
      skipButtonText_(std::move(skipButtonText)), isSkipOnDebug_(isSkipOnDebug) {}

LoadItemInterface::~LoadItemInterface() = default;

void LoadItemInterface::onFileReceived(std::string const& fileName, FileData const&,
                                       std::optional<std::uint64_t> size) {
    ++receivedFileCount_;
    if (size) receivedFilesSize_ += *size;
    removeFileName(fileName);
}

void LoadItemInterface::onFileError(std::error_condition const& condition,
                                    std::string const& fileName, bool isSkipOnDebug,
                                    std::optional<LoadFileInfo> const&) {
    if (isSkipOnDebug) {
        ++receivedFileCount_;
        removeFileName(fileName);
        return;
    }
    if (failScheduled_) return;
    failScheduled_ = true;
    Model::sharedInstance()->scheduleEvent(EvtLoadFileFailed,
                                           {{"url", fileName}, {"error_condition", condition}});
}

std::optional<LoadFileInfo> LoadItemInterface::inFileNames(std::string const& fileName) const {
    for (LoadFileInfo const& info : fileList_)
        if (info.fileName == fileName) return info;
    return std::nullopt;
}

void LoadItemInterface::removeFileName(std::string const& fileName) {
    fileList_.remove_if([&](LoadFileInfo const& info) { return info.fileName == fileName; });
}

bool LoadItemInterface::getIsAllFilesReceived() const {
    return receivedFileCount_ + failedFileCount_ == totalFilesCount_ || skipped_;
}

std::optional<std::uint64_t> LoadItemInterface::getReceivedFilesSizeOptional() const {
    if (!totalFilesSize_) return std::nullopt;
    return receivedFilesSize_;
}

void LoadItemInterface::addFileInfo(LoadFileInfo fileInfo, bool toFront,
                                    CalculateTotalCount calculate) {
    addFileInfoWithoutUpdateTotal(std::move(fileInfo), toFront);
    if (calculate == CalculateTotalCount::Update) updateTotalValues();
}

void LoadItemInterface::addFileInfoWithoutUpdateTotal(LoadFileInfo fileInfo, bool toFront) {
    if (toFront)
        fileList_.push_front(std::move(fileInfo));
    else
        fileList_.push_back(std::move(fileInfo));
}

void LoadItemInterface::updateTotalValues() {
    totalFilesCount_ = fileList_.size();
    std::uint64_t sum = 0;
    for (LoadFileInfo const& info : fileList_)
        if (info.size) sum += *info.size;
    totalFilesSize_ = sum == 0 ? std::nullopt : std::optional<std::uint64_t>(sum);
}

void LoadItemInterface::addFileInfosFromDirectory(std::string const& directory, bool toFront,
                                                  CalculateTotalCount calculate) {
    for (std::string const& name : Utils::getFilesInDir(directory, "@2x"))
        addFileInfoWithoutUpdateTotal(LoadFileInfo(name, ResourcesNeedData::Yes{}), toFront);
    if (calculate == CalculateTotalCount::Update) updateTotalValues();
}

void LoadItemInterface::resetCounter() {
    receivedFileCount_ = 0;
    receivedFilesSize_ = 0;
    failedFileCount_ = 0;
}

void LoadItemInterface::countFailed_(std::string const& fileName) {
    ++failedFileCount_;
    removeFileName(fileName);
}
