// The one place through which the game asks for a file. A caller names it by
// URI text and says what it wants back (ResourcesNeedData: presence and path,
// raw bytes, or parsed AMF); the manager finds it in the application package,
// the writable folder, the file cache of earlier downloads or on the game's
// web server, and answers later on Model:
//   292 {"url", "success", "data" (std::shared_ptr<engine::Data>)}   bytes
//   293 {"url", "success", "amfData" (what convert returned)}         AMF
//   294 {"url", "success", "fullPath" (std::string)}                   presence
// with "error_condition" (std::error_condition) in place of the value on
// failure. "url" is the url() of the URI as requested; every listener of a
// code hears every result of it and picks its own.
//
// Downloads of the same file while one runs are served by that one download;
// a download that breaks off after some bytes resumes where it stopped; a
// finished download is stored in the file cache; data downloads that failed
// are asked for again, with the same choice of result, when the game
// connection is back (event 386). The manager also keeps which downloaded
// translation belongs to which language, and lists the downloaded intro videos.
//
// Main (GL) thread only. It comes to life with the first file read; the world
// steps it every frame through update while it exists.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "resources/cache/FileCache.h"
#include "resources/io/OperationQueue.h"
#include "resources/io/URI.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Morvik::Network {
class Downloader;
class FileHandle;
} // namespace Morvik::Network

class ResourceManager : public ReadOperationDelegate,
                        public WriteOperationDelegate,
                        public EventListener {
public:
    // Built on first use, destroyed at process exit.
    static ResourceManager& sharedInstance();
    // The shared instance when it has been built; null before the first read.
    static ResourceManager* getInstanceIfCreated();

    // Starts the IO thread and loads the file cache of the writable folder.
    explicit ResourceManager(std::shared_ptr<Morvik::Network::Downloader> downloader);
    ResourceManager();
    ~ResourceManager() override;

    static ResourcesNeedData const& getDefaultReadFileNeedData();

    // Starts a read; the answer is an event (see above). Empty text does nothing.
    void readFile(std::string const& text,
                  ResourcesNeedData const& needData = getDefaultReadFileNeedData());
    // Downloads the cross-shard list past the cache; event 293 with
    // "amfData" a std::shared_ptr<core::Amf>.
    void readCrossShard(std::string const& address);
    // Cancels every download; frozen files stay frozen.
    void cancelAllNetworkOperations();
    // Drops every outstanding read and write unanswered, and forgets every
    // frozen, pending and partial download.
    void reset();
    // For tests, which share one process: reset, and the file cache read
    // again from the current writable folder, as when the manager was made.
    void restoreFirstState();
    // At the entry into a game: a pending cache clear, and seeding an empty cache.
    void init();
    // Once per frame: completes finished reads and writes.
    void update(float dt);
    // True when the index was written.
    bool saveFileCacheIfChanged();

    // File-cache queries.
    std::string getPathByFilenameAndVersion(URI const& uri) const;
    std::string getLocalPathToFileInCache(std::string const& text) const;
    bool getIsFileExistInFileCache(std::string const& text, bool needLocalCopy) const;
    URI getLocalUriInFileCache(URI const& uri) const;
    void removeFileFromFileCache(URI const& uri);

    // Language code to the URI text of its downloaded translation.
    std::map<std::string, std::string> getSavedLanguageToTranslationPathMap() const;
    // The downloaded translation when its copy exists, else the packaged one
    // (the "en" one for a language without its own).
    std::string getSavedTranslationPath(std::string const& language) const;
    // Keeps `path` for `language` unless a later version is kept already.
    void saveTranslationPath(std::string const& language, std::string const& path);
    // The local copies of the intro videos that were downloaded.
    std::vector<std::string> getSavedIntroVideoPaths() const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onReadOperationFinished(ReadOperation& operation) override;
    void onWriteOperationFinished(WriteOperation& operation) override;
    void onNetworkOperationFinished(std::error_condition const& condition,
                                    std::shared_ptr<Morvik::Network::FileHandle> const& handle);
    // Asks again for every frozen file.
    void reloadFreezedFiles();
    // Empties "cache/" on the storage that is not selected now.
    void removeAllDownloadedResources();
    // Deletes the writable folder's file `name`.
    void deleteFile(std::string const& name);

private:
    void localReadOperation(URI const& uri, ResourcesNeedData const& needData);
    void networkOrCacheReadOperation(URI const& uri, ResourcesNeedData const& needData,
                                     bool bypassCache);
    void download_(URI const& uri, std::optional<std::string> const& oldCacheName,
                   ResourcesNeedData const& needData, bool parse, std::int64_t resumeFrom);
    // Drops the result of an attempt that a cancellation left behind while a
    // newer request for the same file runs; passes on every other result.
    void onDownloadFinished_(std::uint64_t attempt, std::error_condition const& condition,
                             std::shared_ptr<Morvik::Network::FileHandle> const& handle);
    // Deletes a copy of the cache, unless it is `keep` (a video keeps one name
    // across versions) or leads out of "cache/".
    void deleteCacheCopy_(std::string const& localCopyName, std::string const& keep);

    Executor executor_;
    // url() → the choice of the request whose download failed.
    std::unordered_map<std::string, ResourcesNeedData> freezedFiles_;
    // fullUrl() → the attempt under way for it.
    std::unordered_map<std::string, std::uint64_t> pendingDownloads_;
    std::uint64_t lastAttempt_ = 0;
    std::map<std::string, std::shared_ptr<std::vector<char>>> partialDownloads_;
    // Downloads restarted from zero because the server would not resume them.
    std::unordered_set<std::string> unresumable_;
    Engine::Resources::FileCache::Cache fileCache_;
    std::shared_ptr<Morvik::Network::Downloader> downloader_;
    // Download completions reach the manager only while it lives.
    std::shared_ptr<ResourceManager*> self_;
};

namespace Detail {
std::string getTranslationsAmfPath(); // "settings/translations.amf" in the writable folder
std::string getIntroVideosAmfPath();  // "settings/intro_videos.amf" in the writable folder
// The first regular file below the package folder whose name begins with
// `prefix`, as a full path; "" when none.
std::string getFileWithPrefix(std::string const& folder, std::string const& prefix);
} // namespace Detail
