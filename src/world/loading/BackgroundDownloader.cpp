/*
 * Feeds files from a pending list to the resource manager a few at a time. A batch enters through
 * addFiles, or through start, which fetches the list of files and lets onEvent turn it into a
 * batch. fillupTheQueue_ moves files from pendingFiles_ to inFlightFiles_, and onEvent takes them
 * out when their answers arrive on Model. An answer for a batch file does not ask for the next
 * one; it sets refillRequested_, which update acts on. pendingIndex_ mirrors the pending list by
 * name, so both must change together.
 */
#include "world/loading/BackgroundDownloader.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "network/BackgroundPort.h"
#include "resources/io/ResourceManager.h"
#include "world/loading/LoginLoaders.h"

#include <algorithm>
#include <array>

namespace Morvik::Network {

namespace {

// The result indexes the five groups in addFiles, so it must stay below 5. The first match wins: a
// name with both "skeletons_" and "areas_area" gives 0.
std::size_t groupOf(std::string const& name) {
    auto has = [&](char const* text) { return name.find(text) != std::string::npos; };
    if (has("skeletons_")) return 0;
    if (has("areas_arena")) return 1;
    if (has("areas_area")) return 2;
    if (has("itemTpls_fPack") || has("itemTpls_pack") || has("itemTpls_picture")) return 3;
    return 4;
}

// The list to fetch in the list phase: the configured one unless its
// version is cached already.
std::string listAddress() {
    URI const configured = DataFilesLoader::getDataFilesUriFromConfig();
    URI const local =
        ResourceManager::sharedInstance().getLocalUriInFileCache(configured.withoutVersion());
    // An empty address makes DataFilesLoader register no file, so a list already cached in the
    // configured version is not fetched again.
    if (local.isEmpty() || URI::extractVersion(local.filename, true) != configured.version)
        return configured.url();
    return std::string();
}

} // namespace

BackgroundDownloader& BackgroundDownloader::getInstance() {
    static BackgroundDownloader instance;
    return instance;
}

BackgroundDownloader::BackgroundDownloader() = default;
BackgroundDownloader::~BackgroundDownloader() = default;

void BackgroundDownloader::listen_(bool on) {
    auto const model = Model::sharedInstance();
    for (Evt evt : {EvtResourceAmf, EvtResourceRead, EvtResourceData}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void BackgroundDownloader::indexPending_() {
    pendingIndex_.clear();
    // try_emplace keeps the first entry of a repeated name, the copy nearest the front. The
    // iterators can be stored because list iterators stay valid while other nodes come and go.
    for (auto it = pendingFiles_.begin(); it != pendingFiles_.end(); ++it)
        pendingIndex_.try_emplace(it->fileName, it);
}

void BackgroundDownloader::start() {
    if (disabled_ || !stopped_) return;
    listen_(true);
    if (!pendingFiles_.empty()) {
        stopped_ = false;
        refillRequested_ = true;
        reportDue_ = true;
        return;
    }
    // stopped_ stays true during the list phase, so update neither reports nor refills until
    // onEvent has turned the list into a batch.
    listResult_ = std::make_shared<std::vector<LoadFileInfo>>();
    listLoader_ = std::make_shared<DataFilesLoader>(Morvik::translate("Фоновая загрузка файлов"),
                                                    &listAddress, listResult_);
    listLoader_->initLoad();
    for (LoadFileInfo const& info : listLoader_->getFileInfos()) {
        // onEvent ignores answers for names that are not in flight, so a file is entered here
        // before it is read.
        auto const known =
            std::find(inFlightFiles_.begin(), inFlightFiles_.end(), info) != inFlightFiles_.end();
        if (!known) inFlightFiles_.push_back(info);
        ResourceManager::sharedInstance().readFile(info.fileName, info.needData);
    }
    listPhase_ = true;
}

void BackgroundDownloader::stop() {
    if (stopped_) return;
    listen_(false);
    // setDisabled and fillupTheQueue_ set disabled_ before they call stop; that order selects this
    // branch, which forgets the batch instead of keeping it for a resume.
    if (disabled_) {
        pendingFiles_.clear();
        pendingIndex_.clear();
        inFlightFiles_.clear();
        totalBytes_ = completeBytes_ = completeBytesAtLastReport_ = 0;
    } else {
        // Their answers go unheard while paused: ask for them again first
        // on resume, so they neither block both slots nor go missing.
        pendingFiles_.insert(pendingFiles_.begin(), inFlightFiles_.begin(), inFlightFiles_.end());
        inFlightFiles_.clear();
        // The files just put back have no index entries, so removeFile could not find them without
        // this.
        indexPending_();
    }
    refillRequested_ = false;
    reportDue_ = false;
    stopped_ = true;
    listPhase_ = false;
}

void BackgroundDownloader::setDisabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    if (disabled)
        stop();
    else
        start();
}

void BackgroundDownloader::addFiles(std::vector<LoadFileInfo> const& files) {
    totalBytes_ = completeBytes_ = completeBytesAtLastReport_ = 0;
    disabled_ = false;
    std::array<std::vector<LoadFileInfo>, 5> groups;
    ResourceManager& manager = ResourceManager::sharedInstance();
    for (LoadFileInfo const& info : files) {
        if (manager.getIsFileExistInFileCache(info.fileName, true)) continue;
        groups[groupOf(info.fileName)].push_back(info);
        if (info.size) totalBytes_ += *info.size;
    }
    // Files keep their given order inside a group: "areas_area_1", "skeletons_a", "areas_area_2"
    // are queued as "skeletons_a", "areas_area_1", "areas_area_2".
    for (auto const& group : groups)
        pendingFiles_.insert(pendingFiles_.end(), group.begin(), group.end());
    indexPending_();
    start();
    fillupTheQueue_();
}

void BackgroundDownloader::removeFile(std::string const& name) {
    if (disabled_) return;
    auto const found = pendingIndex_.find(name);
    if (found == pendingIndex_.end()) return;
    // The node goes first because its iterator is read from the index entry. A file already asked
    // for has left the list, so its read is not cancelled.
    pendingFiles_.erase(found->second);
    pendingIndex_.erase(found);
}

void BackgroundDownloader::removeFiles(std::vector<std::string> const& names) {
    if (disabled_) return;
    for (std::string const& name : names) removeFile(name);
}

void BackgroundDownloader::fillupTheQueue_() {
    while (!pendingFiles_.empty() && inFlightFiles_.size() <= 1) {
        LoadFileInfo const info = pendingFiles_.front();
        auto const indexed = pendingIndex_.find(info.fileName);
        // The entry goes only if it points at this very element, and before pop_front, which would
        // leave it dangling.
        if (indexed != pendingIndex_.end() && indexed->second == pendingFiles_.begin())
            pendingIndex_.erase(indexed);
        pendingFiles_.pop_front();
        if (std::find(inFlightFiles_.begin(), inFlightFiles_.end(), info) == inFlightFiles_.end())
            inFlightFiles_.push_back(info);
        ResourceManager::sharedInstance().readFile(info.fileName, ResourcesNeedData::No{});
    }
    // The batch is done. With disabled_ set first, stop clears the counters, and start does
    // nothing until addFiles or setDisabled(false) clears the flag.
    if (pendingFiles_.empty() && inFlightFiles_.empty() && !disabled_) {
        disabled_ = true;
        stop();
    }
    refillRequested_ = false;
    reportDue_ = true;
}

void BackgroundDownloader::update(double seconds) {
    if (stopped_) return;
    secondsSinceReport_ += seconds;
    if (secondsSinceReport_ >= 5.0 && reportDue_) {
        // Bytes per second since the last report: 4,000,000 complete now, 1,000,000 then and 6.0
        // seconds between give 500,000.
        double const speed =
            static_cast<double>(completeBytes_ - completeBytesAtLastReport_) / secondsSinceReport_;
        Model::sharedInstance()->scheduleEvent(EvtBackgroundDownload,
                                               {{"total", totalBytes_},
                                                {"complete", completeBytes_},
                                                {"speed", static_cast<std::uint64_t>(speed)}});
        reportDue_ = false;
        completeBytesAtLastReport_ = completeBytes_;
        secondsSinceReport_ = 0.0;
        if (pendingFiles_.empty() && inFlightFiles_.empty()) stop();
    }
    // Only a frame under 40 ms starts reads; a slower one leaves the request standing. stopped_ is
    // tested again because the report above may have called stop.
    if (seconds < 0.04 && refillRequested_ && !stopped_) fillupTheQueue_();
}

void BackgroundDownloader::onEvent(Evt, EventDispatcher*, EventData const& data) {
    std::string const* url = findEventData<std::string>(data, "url");
    if (url == nullptr) return;
    auto const found =
        std::find_if(inFlightFiles_.begin(), inFlightFiles_.end(),
                     [&](LoadFileInfo const& info) { return info.fileName == *url; });
    if (found == inFlightFiles_.end()) return;
    LoadFileInfo const info = *found;
    // The size counts whatever the outcome, as success is looked at only for the list file.
    if (info.size) completeBytes_ += *info.size;
    inFlightFiles_.erase(found);
    refillRequested_ = true;
    if (!listPhase_ || !listLoader_ || *url != DataFilesLoader::getDataFilesUriFromConfig().url())
        return;
    bool const* success = findEventData<bool>(data, "success");
    if (success == nullptr) return;
    if (!*success) {
        totalBytes_ = completeBytes_ = 0;
        reportDue_ = true;
        return;
    }
    auto const amf = data.find("amfData");
    if (amf == data.end()) return;
    listLoader_->onFileReceived(*url, LoadItemInterface::FileData(amf->second), info.size);
    if (!listLoader_->getIsAllFilesReceived()) return;
    listLoader_->finishLoad();
    // Copied out, and both pointers dropped, before addFiles: its call to start may create a new
    // loader and result, which a later reset would destroy.
    std::vector<LoadFileInfo> const files = *listResult_;
    listLoader_.reset();
    listResult_.reset();
    addFiles(files);
    listPhase_ = false;
    stopped_ = false;
    refillRequested_ = true;
    reportDue_ = true;
    // Meets the five-second limit, so the next update reports at once.
    secondsSinceReport_ = 5.0;
}

std::vector<std::string> BackgroundDownloader::getInFlightNames() const {
    std::vector<std::string> names;
    for (LoadFileInfo const& info : inFlightFiles_) names.push_back(info.fileName);
    return names;
}

} // namespace Morvik::Network

namespace Morvik::Network::Detail {

void startBackgroundDownloader() {
    BackgroundDownloader::getInstance().start();
}

void stopBackgroundDownloader() {
    BackgroundDownloader::getInstance().stop();
}

} // namespace Morvik::Network::Detail
