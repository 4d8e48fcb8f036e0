// The file cache of downloaded resources: local copies, under the writable
// folder's "cache/", of files that came from the game's content servers or
// with the application's precache folder, and the index that maps a resource
// (domain, file name, version) to its copy. The index lives in memory and is
// kept in "cache/file_cache.amf".
//
// The resource manager owns the one Cache: it asks it before every server read
// whether a current copy exists, adds a record once a download is written,
// drops records whose copy cannot be read, and saves the index when the
// application goes to the background, the game starts or the main screen
// changes state. The cache knows names only; it never reads or writes the
// contents of a resource, except for copying the precache folder when it seeds.
//
// Copy names come from server data and from the index file; a name that is not
// a plain relative path inside "cache/" is never recorded, deleted or written.
//
// Main (GL) thread. The mutex is held while the index is loaded and saved.
#pragma once

#include "resources/io/Operation.h"
#include "resources/io/URI.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::Resources::FileCache {

struct Record {
    std::string domain;        // "s": the server address, scheme included; "anydomain" when seeded
    std::string name;          // "n": the file name within its domain, without version
    std::string version;       // "v": what follows the last "?"; may be empty
    std::string localCopyName; // "l": the copy's path relative to the writable folder
};

bool operator==(Record const& a, Record const& b);
std::size_t hash_value(Record const& record);

struct Cached {
    std::string localCopyName;
    std::string version;
};

// `outdated`: the copy of a replaced version that no record refers to any
// more, for the caller to delete.
struct RecordWasFound {
    Cached cached;
    std::optional<Cached> outdated;
};

struct RecordWasNotFound {
    std::optional<Cached> outdated;
};

using RequestResult = std::variant<RecordWasNotFound, RecordWasFound>;

namespace Detail {

std::string const& folder();           // "cache/"
std::string const& savePath();         // "cache/file_cache.amf"
std::string const& version();          // "version"
std::string const& dataKey();          // "data"
std::string const& serverNameKey();    // "s"
std::string const& nameKey();          // "n"
std::string const& versionKey();       // "v"
std::string const& localCopyNameKey(); // "l"
std::string const& anyDomainName();    // "anydomain"
std::string const& separator();        // "?"

// The index file's version; any other version discards the whole cache.
constexpr int indexVersion = 7;

// The text without a leading "http://", else without a leading "https://";
// a scheme later in the text (an address inside a query) stays.
std::string removeHttpPrefix(std::string const& text);

// The copy name of a download: "cache/" + removeHttpPrefix(domain + name) +
// "?" + version, cut before its last "?ux" when it holds ".mp4?ux=" so that a
// video's copy ends in ".mp4".
std::string getDownloadCopyName(std::string const& domain, std::string const& name,
                                std::string const& version);

// A copy name the cache may use: a plain relative path below "cache/" (no
// "..", no leading "/", no backslash or NUL).
bool isSafeCacheName(std::string const& localCopyName);
// isSafeCacheName, and the path with its links resolved stays inside the
// writable folder's "cache/". Asked before a copy is written or deleted.
bool isResolvedInsideCache(std::string const& localCopyName);

// The write of a downloaded file, carrying the record to add once it succeeded.
class WriteOperation : public ::WriteOperation {
public:
    WriteOperation(std::string domain, std::string name, std::string version,
                   std::optional<std::string> oldCacheName, URI uri, URI reportUri,
                   std::shared_ptr<engine::Data> data, WriteOperationDelegate* delegate,
                   ResourcesNeedData needData);

    std::string const& getDomain() const { return domain_; }
    std::string const& getName() const { return name_; }
    std::string const& getVersion() const { return version_; }
    std::optional<std::string> const& getOldCacheName() const { return oldCacheName_; }

private:
    std::string domain_;
    std::string name_;
    std::string version_;
    std::optional<std::string> oldCacheName_;
};

struct RecordsImpl;

} // namespace Detail

// The records under four hashed indexes: the whole record (unique), the
// version, (domain, name) and (name, version). A lookup by a pair gives any
// one of the records that match it.
class Records {
public:
    Records();
    Records(Records const&) = delete;
    Records& operator=(Records const&) = delete;
    ~Records();

    // Decides whether a resource's current copy is known, and which copy the
    // request made outdated; adds the record for a domain that finds the same
    // name and version under another domain.
    RequestResult request(std::string const& domain, std::string const& name,
                          std::string const& version);
    // No effect when an equal record is present.
    void addRecord(Record record);

    std::optional<Record> findByDomainName(std::string const& domain,
                                           std::string const& name) const;
    std::optional<Record> findByNameVersion(std::string const& name,
                                            std::string const& version) const;
    void remove(Record const& record);
    // Removes the records without a version and returns them.
    std::vector<Record> takeUnversioned();
    void clear();
    // Room for `count` records without growing the hash tables on the way.
    void reserve(std::size_t count);
    std::size_t size() const;
    // In the container's own order, which means nothing.
    std::vector<Record> all() const;

private:
    std::unique_ptr<Detail::RecordsImpl> impl_;
};

class Cache {
public:
    // Loads the index (init).
    Cache();

    // Clears the records and loads the index; a loaded index then loses its
    // unversioned records and their files.
    void init();
    // True when the index file was read with the current version. A missing
    // index seeds from the precache folder; another version empties "cache/"
    // and seeds.
    bool load();
    // Copies the package's precache folder into "cache/anydomain/" and records
    // each file copied.
    void loadUsingPreCache();
    void cleanupUnversionedFiles();
    // Deletes "cache/" with everything in it and makes it again, empty.
    void cleanupAll();
    // The index file exists.
    bool isAnyFileInCache() const;

    RequestResult request(URI const& uri);
    void addRecord(Record record);
    // Drops the record of (domain, file name) and deletes its copy.
    void removeCached(URI const& uri);
    // A record of (file name, version) exists, and with checkFile its copy too.
    bool hasLocal(URI const& uri, bool checkFile) const;
    // The copy's full path for (file name, version), whether or not it exists.
    std::string getLocalPathToFileInCache(URI const& uri) const;
    // The copy's full path for (name, version) when the copy exists; else "".
    std::string getPathByFilenameAndVersion(std::string const& name,
                                            std::string const& version) const;
    // The copy of (domain, file name), any version, as an "lw" URI; empty when none.
    URI getLocalUri(URI const& uri) const;

    // Writes the index when it may differ from the file. True when it was
    // written; a failed save keeps the changed flag for the next attempt.
    bool saveIfChanged();

    bool isChanged() const { return changed_; }
    Records const& getRecords() const { return records_; }

private:
    static std::string writable_();
    void deleteCopy_(std::string const& localCopyName) const;

    std::mutex mutex_;
    Records records_;
    bool changed_ = false;
};

} // namespace Engine::Resources::FileCache
