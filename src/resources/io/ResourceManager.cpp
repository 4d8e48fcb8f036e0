/*
 * Turns a request for a file into events on Model, whether the bytes come from local storage, the
 * file cache or a download. readFile queues local URIs directly and sends the others to
 * networkOrCacheReadOperation, which reads a cached copy or calls download_. A finished download
 * passes onDownloadFinished_, which drops outdated attempts, then onNetworkOperationFinished,
 * which retries, joins pieces, queues the cache write and answers data requests; a presence
 * request is answered when the write ends. pendingDownloads_, partialDownloads_ and unresumable_
 * share the fullUrl() key and describe one download together, so they must be cleared together.
 */
#include "resources/io/ResourceManager.h"

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/MorvikPlatforms.h"
#include "network/core/NetworkErrors.h"
#include "platform/base/FileUtils.h"
#include "resources/download/Downloader.h"

#include <filesystem>
#include <limits>

namespace fc = Engine::Resources::FileCache;
using Morvik::Network::Downloader;
using Morvik::Network::FileHandle;
namespace Error = Morvik::Network::Error;

namespace {

// sharedInstance() fills this pointer only after the constructor has returned, so
// getInstanceIfCreated() still gives null while the manager is being built.
ResourceManager*& createdInstance() {
    static ResourceManager* instance = nullptr;
    return instance;
}

struct BuiltInTranslation {
    char const* language;
    char const* folder;
};

// Row order matters: getSavedTranslationPath starts from row 0 and replaces it only on a matching
// language, so the fallback "en" must stay first.
constexpr BuiltInTranslation kBuiltInTranslations[] = {
    {"en", "precache/shared/mob/en"}, {"ru", "precache/shared/mob/ru"},
    {"de", "precache/shared/mob/de"}, {"ja", "precache/shared/mob/ja"},
    {"ko", "precache/shared/mob/ko"},
};

// Compared with the beginning of a file name, so the packaged file may carry anything after it.
char const kTranslationPrefix[] = "translation.amf";

// The converter of an AMF download, run on the network worker.
boost::any decodeAmf(std::vector<char> const& bytes, ResourcesNeedData const& needData) {
    auto const* amf = needData.amf();
    // fromBytes wins when both converters are set, and no core::Amf is built then. The joined
    // pieces in onNetworkOperationFinished are converted in the same order; keep the two alike.
    if (amf && amf->fromBytes) return amf->fromBytes(bytes.data(), bytes.size(), false);
    // An empty any is how failure is told: for an AMF request onNetworkOperationFinished turns it
    // into "success" false.
    if (!amf || !amf->convert) return {};
    core::Amf value;
    // An empty body is not a decoding error: convert is then called with a default-constructed
    // value.
    if (!bytes.empty()) {
        // decode takes an int length, so a larger body is refused here before the cast could
        // change its size.
        if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
        if (value.decode(bytes.data(), static_cast<int>(bytes.size())) < 0) return {};
    }
    return amf->convert(value);
}

// The converter for resumed pieces: a piece starts somewhere inside the file and cannot be decoded
// alone, so onNetworkOperationFinished converts the joined bytes itself.
boost::any parseNothing(std::vector<char> const&, ResourcesNeedData const&) {
    return {};
}

// Shared by the download and the read path, so a listener gets the same event code wherever the
// file was found.
Evt eventFor(ResourcesNeedData const& needData) {
    if (needData.isNo()) return EvtResourceRead;
    return needData.isAmf() ? EvtResourceAmf : EvtResourceData;
}

// The result of load is not looked at; both readers test isArray() instead and treat anything else
// as an empty list.
core::Amf loadSettingsFile(std::string const& path) {
    core::Amf value;
    value.load(path);
    return value;
}

// The folder is made first, and when that fails save is not tried.
bool saveSettingsFile(core::Amf const& value, std::string const& path) {
    std::string folder = Utils::getFolderName(path);
    if (!folder.empty() && mkpath(folder.c_str(), 0755) != 0) return false;
    return value.save(path);
}

} // namespace

namespace Detail {

std::string getTranslationsAmfPath() {
    return engine::FileUtils::shared().getWritablePath() + "settings/translations.amf";
}

std::string getIntroVideosAmfPath() {
    return engine::FileUtils::shared().getWritablePath() + "settings/intro_videos.amf";
}

std::string getFileWithPrefix(std::string const& folder, std::string const& prefix) {
    namespace fs = std::filesystem;
    fs::path root = engine::FileUtils::shared().getPackagePath() + "assets/" + folder;
    std::error_code ec;
    // A missing folder sets ec and the loop never runs; an error on the way ends the search as
    // well. Directory order is unspecified, so with several matching files the one returned is not
    // fixed.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError)) continue;
        // rfind with position 0 tests the beginning only: it looks nowhere else in the name.
        if (it->path().filename().string().rfind(prefix, 0) == 0) return it->path().string();
    }
    return {};
}

} // namespace Detail

ResourceManager& ResourceManager::sharedInstance() {
    static ResourceManager instance;
    createdInstance() = &instance;
    return instance;
}

ResourceManager* ResourceManager::getInstanceIfCreated() {
    return createdInstance();
}

ResourceManager::ResourceManager() : ResourceManager(Downloader::sharedInstance()) {}

ResourceManager::ResourceManager(std::shared_ptr<Downloader> downloader)
    : downloader_(std::move(downloader)), self_(std::make_shared<ResourceManager*>(this)) {
    // This subscription is what makes onEvent ask again for frozen files when the connection
    // returns.
    Model::sharedInstance()->addEventListener(EvtConnectionActive, this);
}

ResourceManager::~ResourceManager() {
    // From here on weak.lock() in the completions made by download_ gives null, so a download that
    // ends later no longer touches this object.
    self_.reset();
    // A manager made through the public constructor must not clear the pointer to the shared one.
    if (createdInstance() == this) createdInstance() = nullptr;
}

ResourcesNeedData const& ResourceManager::getDefaultReadFileNeedData() {
    static ResourcesNeedData const value = ResourcesNeedData::Yes{};
    return value;
}

void ResourceManager::readFile(std::string const& text, ResourcesNeedData const& needData) {
    if (text.empty()) return;
    URI uri(text);
    if (uri.isLocal())
        localReadOperation(uri, needData);
    else
        networkOrCacheReadOperation(uri, needData, false);
}

void ResourceManager::readCrossShard(std::string const& address) {
    // The converter copies the value to the heap because it only gets a reference; in decodeAmf
    // that is a local variable, gone when the conversion returns.
    ResourcesNeedData needData = ResourcesNeedData::Amf{
        [](core::Amf const& value) { return boost::any(std::make_shared<core::Amf>(value)); }};
    networkOrCacheReadOperation(URI(address, "", ""), needData, true);
}

void ResourceManager::localReadOperation(URI const& uri, ResourcesNeedData const& needData) {
    // Read and reported under the same URI, unlike a cache read, where the first is the local copy
    // and the second the address asked for.
    executor_.pushIOOperation(std::make_shared<ReadOperation>(uri, uri, this, needData));
}

void ResourceManager::networkOrCacheReadOperation(URI const& uri, ResourcesNeedData const& needData,
                                                  bool bypassCache) {
    fc::RequestResult answer = fileCache_.request(uri);
    // bypassCache skips this branch alone: a download already running for the same file is still
    // joined below.
    if (auto const* found = std::get_if<fc::RecordWasFound>(&answer); found && !bypassCache) {
        URI local(found->cached.localCopyName, "", URI::localDomainWritable());
        executor_.pushIOOperation(std::make_shared<ReadOperation>(local, uri, this, needData));
        // The name now in use goes along as the one to keep, since both versions may share a file.
        if (found->outdated)
            deleteCacheCopy_(found->outdated->localCopyName, found->cached.localCopyName);
        return;
    }
    std::string const key = uri.fullUrl();
    // The running download answers for this request too, in the form its own needData asked for.
    if (pendingDownloads_.count(key)) return;
    // The entry must exist before download_ runs, as that reads the attempt number from it.
    pendingDownloads_.emplace(key, ++lastAttempt_);
    // The old copy's name travels with the download and is used for deletion only in
    // onWriteOperationFinished, so a failed download leaves the old file in place.
    std::optional<std::string> oldCacheName;
    if (auto const* notFound = std::get_if<fc::RecordWasNotFound>(&answer);
        notFound && notFound->outdated)
        oldCacheName = notFound->outdated->localCopyName;
    download_(uri, oldCacheName, needData, true, 0);
}

void ResourceManager::download_(URI const& uri, std::optional<std::string> const& oldCacheName,
                                ResourcesNeedData const& needData, bool parse,
                                std::int64_t resumeFrom) {
    std::weak_ptr<ResourceManager*> weak = self_;
    auto pending = pendingDownloads_.find(uri.fullUrl());
    // Numbers start at 1, so 0 is free to mean "no entry". A restart or resume finds the entry of
    // the first try and keeps its number, which lets its completion pass onDownloadFinished_.
    std::uint64_t attempt = pending == pendingDownloads_.end() ? 0 : pending->second;
    auto done = [weak, attempt](std::error_condition const& condition,
                                std::shared_ptr<FileHandle> const& handle) {
        if (auto self = weak.lock()) (*self)->onDownloadFinished_(attempt, condition, handle);
    };
    downloader_->get(uri, oldCacheName, needData, done, parse ? &decodeAmf : &parseNothing,
                     resumeFrom);
}

void ResourceManager::onDownloadFinished_(std::uint64_t attempt,
                                          std::error_condition const& condition,
                                          std::shared_ptr<FileHandle> const& handle) {
    if (!handle) return;
    auto pending = pendingDownloads_.find(handle->getUri().fullUrl());
    // An attempt a newer one replaced, or one a reset or a cancel forgot,
    // answers nobody.
    if (pending == pendingDownloads_.end() ? attempt != 0 : pending->second != attempt) return;
    onNetworkOperationFinished(condition, handle);
}

void ResourceManager::onNetworkOperationFinished(std::error_condition const& condition,
                                                 std::shared_ptr<FileHandle> const& handle) {
    if (!handle || !handle->getBufferSharedPtr()) return;
    std::vector<char>& bytes = *handle->getBufferSharedPtr();
    URI const uri = handle->getUri();
    ResourcesNeedData const needData = handle->getNeedData();
    std::string const key = uri.fullUrl();
    // Without an entry nothing is retried: a result handed in directly goes straight to its
    // outcome below.
    bool const pending = pendingDownloads_.count(key) > 0;

    // The server would not continue at the offset asked: what was kept so far
    // cannot be completed, so the file starts over, once, without resuming.
    if (condition && pending && condition == Error::make_error_condition(CURLE_RANGE_ERROR) &&
        partialDownloads_.count(key) && !unresumable_.count(key)) {
        // The kept bytes must go first, or the full body would later be appended to them. The mark
        // in unresumable_ then rules out both a second restart and a resume, so the next break is
        // final.
        partialDownloads_.erase(key);
        unresumable_.insert(key);
        download_(uri, handle->getOldCacheNameOptional(), needData, true, 0);
        return;
    }
    // Broken off after some bytes: go on from there. The body of an HTTP error
    // is the server's error page, no part of the file.
    if (condition && !bytes.empty() && pending && !unresumable_.count(key) &&
        condition.category() != Morvik::Network::getDefaultHttpErrorCategory()) {
        // Pieces pile up here over several breaks: 1000 bytes, then 500 more, make the next
        // attempt start at offset 1500. Since a resume needs a non-empty piece, an attempt that
        // brings nothing ends the chain as a failure.
        auto& entry = partialDownloads_[key];
        if (!entry) entry = std::make_shared<std::vector<char>>();
        entry->insert(entry->end(), bytes.begin(), bytes.end());
        bytes.clear();
        download_(uri, handle->getOldCacheNameOptional(), needData, false,
                  static_cast<std::int64_t>(entry->size()));
        return;
    }

    std::shared_ptr<engine::Data> fileData;
    bool resumed = false;
    if (!condition) {
        auto partial = partialDownloads_.find(key);
        // Kept bytes mean that this body is only the last piece; it is appended before the whole
        // becomes the file. After a restart from zero there is no such entry, and the body is
        // complete by itself.
        if (partial != partialDownloads_.end()) {
            partial->second->insert(partial->second->end(), bytes.begin(), bytes.end());
            fileData = std::make_shared<engine::Data>(std::move(*partial->second));
            resumed = true;
        } else {
            fileData = std::make_shared<engine::Data>(std::move(bytes));
        }
        // The write and the event payload below share fileData, so the bytes are not copied, and a
        // data request is answered without waiting for the disk.
        std::string const copyName =
            fc::Detail::getDownloadCopyName(uri.domain, uri.filename, uri.version);
        if (fc::Detail::isResolvedInsideCache(copyName)) {
            URI local(copyName, "", URI::localDomainWritable());
            executor_.pushIOOperation(std::make_shared<fc::Detail::WriteOperation>(
                uri.domain, uri.filename, uri.version, handle->getOldCacheNameOptional(), local,
                uri, fileData, this, needData));
        } else if (needData.isNo()) {
            // A name from the server that would leave "cache/" is never
            // written: the request ends like a failed write.
            Model::sharedInstance()->scheduleEvent(
                EvtResourceRead,
                {{"url", uri.url()},
                 {"success", false},
                 {"error_condition", Error::make_error_condition(Error::WriteFileError)}});
        }
    }

    pendingDownloads_.erase(key);
    EventData payload{{"url", uri.url()}, {"success", !condition}};
    if (condition) payload["error_condition"] = condition;

    // Only failure is told here for a presence request. Its success must wait for
    // onWriteOperationFinished, because "fullPath" has to name a file that is already written.
    if (needData.isNo()) {
        if (condition) Model::sharedInstance()->scheduleEvent(EvtResourceRead, payload);
    } else {
        if (condition) {
            // Listeners still get the failure event below; the frozen entry only adds a later
            // retry. emplace keeps the first choice when the same url() is frozen already.
            // Presence requests never get here and are not frozen.
            freezedFiles_.emplace(uri.url(), needData);
        } else if (needData.isYes()) {
            payload["data"] = fileData;
        } else if (resumed) {
            boost::any converted;
            core::Amf value;
            // Clamping keeps the cast within int, and the comparison below then spots the cut:
            // 3000000000 bytes clamp to 2147483647, the sizes differ, and decode is not called.
            int size = static_cast<int>(
                std::min<std::size_t>(fileData->size(), std::numeric_limits<int>::max()));
            if (needData.amf()->fromBytes)
                converted = needData.amf()->fromBytes(fileData->bytes(), fileData->size(), false);
            else if (fileData->size() == static_cast<std::size_t>(size) &&
                     (size == 0 || value.decode(fileData->bytes(), size) >= 0) &&
                     needData.amf()->convert)
                converted = needData.amf()->convert(value);
            if (!converted.empty()) {
                payload["amfData"] = converted;
            } else {
                payload["success"] = false;
                payload["error_condition"] = condition;
            }
        } else if (!handle->getAnyData().empty()) {
            // Downloaded in one go, so decodeAmf has already made the value.
            payload["amfData"] = handle->getAnyData();
        } else {
            payload["success"] = false;
            payload["error_condition"] = condition;
        }
        Model::sharedInstance()->scheduleEvent(eventFor(needData), payload);
    }
    // Whatever the outcome, the next request for this file starts without old bytes and may resume
    // again.
    partialDownloads_.erase(key);
    unresumable_.erase(key);
}

void ResourceManager::onReadOperationFinished(ReadOperation& operation) {
    URI const& reportUri = operation.reportURI();
    if (!operation.getIsSuccess() && operation.uri().domain == URI::localDomainWritable()) {
        // The cached copy is gone or unreadable: forget it and ask again.
        fileCache_.removeCached(reportUri);
        readFile(reportUri.url(), operation.getNeedData());
        return;
    }
    ResourcesNeedData const& needData = operation.getNeedData();
    EventData payload{{"url", reportUri.url()}, {"success", operation.getIsSuccess()}};
    if (!operation.getIsSuccess()) {
        payload["error_condition"] = Error::make_error_condition(Error::ReadFileError);
    } else if (needData.isNo()) {
        // The place the file was read from, which for a cached file differs from the "url"
        // reported.
        payload["fullPath"] = operation.uri().fullPath();
    } else {
        payload[needData.isAmf() ? "amfData" : "data"] = operation.getAnyData();
    }
    Model::sharedInstance()->scheduleEvent(eventFor(needData), payload);
}

void ResourceManager::onWriteOperationFinished(WriteOperation& operation) {
    EventData payload;
    // Only a cache write carries the domain, name and version that make up a record.
    auto* cacheWrite = dynamic_cast<fc::Detail::WriteOperation*>(&operation);
    if (operation.isSuccess() && cacheWrite) {
        std::string const& copyName = operation.uri().filename;
        // The record is added only after the write succeeded, and the old copy goes only after
        // that.
        fileCache_.addRecord(
            {cacheWrite->getDomain(), cacheWrite->getName(), cacheWrite->getVersion(), copyName});
        if (cacheWrite->getOldCacheName())
            deleteCacheCopy_(*cacheWrite->getOldCacheName(), copyName);
        if (operation.getNeedData().isNo()) payload["fullPath"] = operation.uri().fullPath();
    } else if (!operation.isSuccess()) {
        payload["error_condition"] = Error::make_error_condition(Error::WriteFileError);
    }
    // Data and AMF requests were answered when the download ended, so a second event is held back
    // here.
    if (!operation.getNeedData().isNo()) return;
    payload["url"] = operation.getReportUri().url();
    payload["success"] = operation.isSuccess();
    Model::sharedInstance()->scheduleEvent(EvtResourceRead, payload);
}

void ResourceManager::onEvent(Evt evt, EventDispatcher*, EventData const&) {
    if (evt == EvtConnectionActive) reloadFreezedFiles();
}

void ResourceManager::reloadFreezedFiles() {
    std::unordered_map<std::string, ResourcesNeedData> frozen;
    // The swap leaves the member empty, so files that fail again can be frozen anew without
    // touching the map being walked.
    frozen.swap(freezedFiles_);
    // Each asks again with the choice it first made, so an AMF reader gets
    // its AMF (event 293), not raw bytes.
    for (auto const& [url, needData] : frozen) readFile(url, needData);
}

void ResourceManager::cancelAllNetworkOperations() {
    downloader_->cancelAllDownloads();
    // A late completion of a cancelled download finds no entry for its non-zero attempt, and
    // onDownloadFinished_ drops it.
    pendingDownloads_.clear();
    partialDownloads_.clear();
    unresumable_.clear();
}

void ResourceManager::reset() {
    executor_.reset();
    freezedFiles_.clear();
    // lastAttempt_ keeps counting: set back to 0, it could give a new request the number of an old
    // download still under way, whose result would then be accepted.
    pendingDownloads_.clear();
    partialDownloads_.clear();
    unresumable_.clear();
}

void ResourceManager::restoreFirstState() {
    // Emptying the queue first keeps an outstanding write from adding its record to the index
    // loaded next.
    reset();
    fileCache_.init();
}

void ResourceManager::init() {
    if (MorvikPlatforms::getNeedToClearCache()) {
        removeAllDownloadedResources();
        fileCache_.init();
        MorvikPlatforms::setNeedToClearCache(false);
    }
    // Asked last, because reloading the index above can change the answer.
    if (!fileCache_.isAnyFileInCache()) fileCache_.loadUsingPreCache();
}

void ResourceManager::update(float) {
    executor_.update();
}

bool ResourceManager::saveFileCacheIfChanged() {
    return fileCache_.saveIfChanged();
}

void ResourceManager::removeAllDownloadedResources() {
    // The engine of this platform has one writable folder, the one the cache
    // lives in: there is no storage other than the selected one to empty.
}

void ResourceManager::deleteFile(std::string const& name) {
    Utils::deleteFile(engine::FileUtils::shared().getWritablePath() + name);
}

void ResourceManager::deleteCacheCopy_(std::string const& localCopyName, std::string const& keep) {
    // When a new version was written under the same name, deleting the "old" copy would remove the
    // file just stored.
    if (localCopyName == keep || !fc::Detail::isResolvedInsideCache(localCopyName)) return;
    deleteFile(localCopyName);
}

std::string ResourceManager::getPathByFilenameAndVersion(URI const& uri) const {
    // The domain takes no part in the lookup; name and version alone decide.
    return fileCache_.getPathByFilenameAndVersion(uri.filename, uri.version);
}

std::string ResourceManager::getLocalPathToFileInCache(std::string const& text) const {
    return fileCache_.getLocalPathToFileInCache(URI(text));
}

bool ResourceManager::getIsFileExistInFileCache(std::string const& text, bool needLocalCopy) const {
    return fileCache_.hasLocal(URI(text), needLocalCopy);
}

URI ResourceManager::getLocalUriInFileCache(URI const& uri) const {
    return fileCache_.getLocalUri(uri);
}

void ResourceManager::removeFileFromFileCache(URI const& uri) {
    fileCache_.removeCached(uri);
}

std::map<std::string, std::string> ResourceManager::getSavedLanguageToTranslationPathMap() const {
    std::map<std::string, std::string> map;
    core::Amf saved = loadSettingsFile(Detail::getTranslationsAmfPath());
    if (!saved.isArray()) return map;
    for (auto const& [language, value] : saved) {
        std::string text = value;
        // An empty text counts as no entry, so the language falls back to its packaged
        // translation.
        if (!text.empty()) map.emplace(language, std::move(text));
    }
    return map;
}

std::string ResourceManager::getSavedTranslationPath(std::string const& language) const {
    auto saved = getSavedLanguageToTranslationPathMap();
    auto found = saved.find(language);
    if (found != saved.end()) {
        URI uri(found->second);
        std::string path = fileCache_.getPathByFilenameAndVersion(uri.filename, uri.version);
        // A saved entry whose copy is not in the cache falls through to the packaged file.
        if (!path.empty()) return path;
    }
    // "ja" ends with its own folder, while "fr", which has no row, keeps the "en" one.
    char const* folder = kBuiltInTranslations[0].folder;
    for (auto const& row : kBuiltInTranslations)
        if (language == row.language) folder = row.folder;
    return Detail::getFileWithPrefix(folder, kTranslationPrefix);
}

void ResourceManager::saveTranslationPath(std::string const& language, std::string const& path) {
    // The whole file is rewritten below, so the entries of the other languages have to be read
    // back first.
    auto map = getSavedLanguageToTranslationPathMap();
    auto found = map.find(language);
    if (found == map.end())
        map.emplace(language, path);
    else if (URI(found->second).version < URI(path).version)
        found->second = path;
    core::Amf value;
    // Readers accept the file only when isArray() holds.
    value.array();
    for (auto const& [key, text] : map) value[key] = text;
    saveSettingsFile(value, Detail::getTranslationsAmfPath());
}

std::vector<std::string> ResourceManager::getSavedIntroVideoPaths() const {
    std::vector<std::string> paths;
    core::Amf saved = loadSettingsFile(Detail::getIntroVideosAmfPath());
    if (!saved.isArray()) return paths;
    for (auto it = saved.beginDense(); it != saved.endDense(); ++it) {
        URI uri(static_cast<std::string>(*it));
        std::string path = fileCache_.getPathByFilenameAndVersion(uri.filename, uri.version);
        // Videos without a local copy are left out, so the list can be shorter than the saved one;
        // the order stays.
        if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}
