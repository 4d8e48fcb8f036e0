#include "resources/cache/FileCache.h"

#include "amf/Amf.h"
#include "app/files/FileUtils.h"
#include "platform/base/FileUtils.h"

#include <boost/functional/hash.hpp>
#include <boost/multi_index/composite_key.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/identity.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index_container.hpp>

#include <filesystem>
#include <string_view>

namespace Engine::Resources::FileCache {

bool operator==(Record const& a, Record const& b) {
    return a.domain == b.domain && a.name == b.name && a.version == b.version &&
           a.localCopyName == b.localCopyName;
}

std::size_t hash_value(Record const& record) {
    std::size_t seed = 0;
    boost::hash_combine(seed, record.domain);
    boost::hash_combine(seed, record.name);
    boost::hash_combine(seed, record.version);
    boost::hash_combine(seed, record.localCopyName);
    return seed;
}

namespace Detail {

#define MORVIK_CACHE_TEXT(function, text)                                                          \
    std::string const& function() {                                                                \
        static std::string const value = text;                                                     \
        return value;                                                                              \
    }
MORVIK_CACHE_TEXT(folder, "cache/")
MORVIK_CACHE_TEXT(savePath, folder() + "file_cache.amf")
MORVIK_CACHE_TEXT(version, "version")
MORVIK_CACHE_TEXT(dataKey, "data")
MORVIK_CACHE_TEXT(serverNameKey, "s")
MORVIK_CACHE_TEXT(nameKey, "n")
MORVIK_CACHE_TEXT(versionKey, "v")
MORVIK_CACHE_TEXT(localCopyNameKey, "l")
MORVIK_CACHE_TEXT(anyDomainName, "anydomain")
MORVIK_CACHE_TEXT(separator, "?")
#undef MORVIK_CACHE_TEXT

std::string removeHttpPrefix(std::string const& text) {
    // Only at the start: cutting the first bytes of a text whose scheme
    // stands later would maim it. A download's domain starts with its
    // scheme, so the copy names stay what they were.
    for (std::string_view scheme : {"http://", "https://"})
        if (text.starts_with(scheme)) return text.substr(scheme.size());
    return text;
}

std::string getDownloadCopyName(std::string const& domain, std::string const& name,
                                std::string const& version) {
    std::string copy = folder() + removeHttpPrefix(domain + name) + separator() + version;
    std::string const videoMark = ".mp4" + separator() + "ux=";
    std::string const cut = separator() + "ux";
    if (copy.rfind(videoMark) != std::string::npos) copy.erase(copy.rfind(cut));
    return copy;
}

bool isSafeCacheName(std::string const& localCopyName) {
    return localCopyName.size() > folder().size() &&
           localCopyName.compare(0, folder().size(), folder()) == 0 &&
           Utils::isSafeRelativePath(localCopyName);
}

bool isResolvedInsideCache(std::string const& localCopyName) {
    if (!isSafeCacheName(localCopyName)) return false;
    std::string const& writable = engine::FileUtils::shared().getWritablePath();
    return Utils::isInsideFolder(writable + localCopyName, writable + folder());
}

WriteOperation::WriteOperation(std::string domain, std::string name, std::string version,
                               std::optional<std::string> oldCacheName, URI uri, URI reportUri,
                               std::shared_ptr<engine::Data> data, WriteOperationDelegate* delegate,
                               ResourcesNeedData needData)
    : ::WriteOperation(std::move(uri), std::move(reportUri), std::move(data), delegate,
                       std::move(needData)),
      domain_(std::move(domain)), name_(std::move(name)), version_(std::move(version)),
      oldCacheName_(std::move(oldCacheName)) {}

namespace mi = boost::multi_index;

struct RecordTag {};
struct VersionTag {};
struct DomainNameCompositeTag {};
struct NameVersionCompositeTag {};

using Container = mi::multi_index_container<
    Record,
    mi::indexed_by<mi::hashed_unique<mi::tag<RecordTag>, mi::identity<Record>, boost::hash<Record>>,
                   mi::hashed_non_unique<mi::tag<VersionTag>,
                                         mi::member<Record, std::string, &Record::version>>,
                   mi::hashed_non_unique<
                       mi::tag<DomainNameCompositeTag>,
                       mi::composite_key<Record, mi::member<Record, std::string, &Record::domain>,
                                         mi::member<Record, std::string, &Record::name>>>,
                   mi::hashed_non_unique<
                       mi::tag<NameVersionCompositeTag>,
                       mi::composite_key<Record, mi::member<Record, std::string, &Record::name>,
                                         mi::member<Record, std::string, &Record::version>>>>>;

struct RecordsImpl {
    Container records;

    template <class Tag> auto find(std::string const& a, std::string const& b) const {
        auto const& index = records.get<Tag>();
        return index.find(boost::make_tuple(a, b));
    }
    template <class Tag> auto end() const { return records.get<Tag>().end(); }
};

} // namespace Detail

using Detail::DomainNameCompositeTag;
using Detail::NameVersionCompositeTag;

Records::Records() : impl_(std::make_unique<Detail::RecordsImpl>()) {}
Records::~Records() = default;

RequestResult Records::request(std::string const& domain, std::string const& name,
                               std::string const& version) {
    std::optional<Record> current = findByDomainName(domain, name);
    if (!current) {
        std::optional<Record> elsewhere = findByNameVersion(name, version);
        if (!elsewhere) return RecordWasNotFound{};
        addRecord({domain, name, version, elsewhere->localCopyName});
        return RecordWasFound{{elsewhere->localCopyName, version}, std::nullopt};
    }
    if (current->version == version)
        return RecordWasFound{{current->localCopyName, current->version}, std::nullopt};

    remove(*current);
    std::optional<Cached> outdated;
    // Another domain may still use the old version's copy.
    if (!findByNameVersion(name, current->version))
        outdated = Cached{current->localCopyName, current->version};
    std::optional<Record> elsewhere = findByNameVersion(name, version);
    if (!elsewhere) return RecordWasNotFound{outdated};
    addRecord({domain, name, version, elsewhere->localCopyName});
    return RecordWasFound{{elsewhere->localCopyName, version}, outdated};
}

void Records::addRecord(Record record) {
    impl_->records.insert(std::move(record));
}

std::optional<Record> Records::findByDomainName(std::string const& domain,
                                                std::string const& name) const {
    auto it = impl_->find<DomainNameCompositeTag>(domain, name);
    if (it == impl_->end<DomainNameCompositeTag>()) return std::nullopt;
    return *it;
}

std::optional<Record> Records::findByNameVersion(std::string const& name,
                                                 std::string const& version) const {
    auto it = impl_->find<NameVersionCompositeTag>(name, version);
    if (it == impl_->end<NameVersionCompositeTag>()) return std::nullopt;
    return *it;
}

void Records::remove(Record const& record) {
    impl_->records.get<Detail::RecordTag>().erase(record);
}

std::vector<Record> Records::takeUnversioned() {
    auto& index = impl_->records.get<Detail::VersionTag>();
    auto range = index.equal_range(std::string());
    std::vector<Record> taken(range.first, range.second);
    index.erase(range.first, range.second);
    return taken;
}

void Records::clear() {
    impl_->records.clear();
}

void Records::reserve(std::size_t count) {
    auto& records = impl_->records;
    records.get<Detail::RecordTag>().reserve(count);
    records.get<Detail::VersionTag>().reserve(count);
    records.get<DomainNameCompositeTag>().reserve(count);
    records.get<NameVersionCompositeTag>().reserve(count);
}

std::size_t Records::size() const {
    return impl_->records.size();
}

std::vector<Record> Records::all() const {
    return {impl_->records.begin(), impl_->records.end()};
}

namespace {

namespace fs = std::filesystem;

// The precache folder delivered with the application, inside its package.
std::string precachePath() {
    return engine::FileUtils::shared().getPackagePath() + "assets/precache/";
}

Record precacheRecord(std::string const& relative) {
    std::string const& sep = Detail::separator();
    std::string const base = Detail::folder() + Detail::anyDomainName() + "/";
    std::size_t pos = relative.rfind(sep);
    if (pos == std::string::npos) return {Detail::anyDomainName(), relative, "", base + relative};
    std::string name = relative.substr(0, pos);
    std::string version = relative.substr(pos + sep.size());
    std::string copy = version.find(".mp4") != std::string::npos ? base + name : base + relative;
    return {Detail::anyDomainName(), std::move(name), std::move(version), std::move(copy)};
}

} // namespace

Cache::Cache() {
    init();
}

std::string Cache::writable_() {
    return engine::FileUtils::shared().getWritablePath();
}

void Cache::deleteCopy_(std::string const& localCopyName) const {
    if (Detail::isResolvedInsideCache(localCopyName))
        Utils::deleteFile(writable_() + localCopyName);
}

void Cache::init() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
    if (load()) cleanupUnversionedFiles();
}

bool Cache::load() {
    std::string const path = writable_() + Detail::savePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        loadUsingPreCache();
        return false;
    }
    core::Amf index;
    index.load(path);
    if (!index.isArray() || !index.isset(Detail::version()) ||
        static_cast<int>(index[Detail::version()]) != Detail::indexVersion) {
        cleanupAll();
        loadUsingPreCache();
        return false;
    }
    core::Amf const& data = index[Detail::dataKey()];
    if (!data.isArray()) return true;
    records_.reserve(records_.size() + static_cast<std::size_t>(data.size()));
    for (auto it = data.beginDense(); it != data.endDense(); ++it) {
        core::Amf const& element = *it;
        if (!element.isArray()) continue;
        auto text = [&element](std::string const& key) {
            return element.isset(key) ? static_cast<std::string>(element[key]) : std::string();
        };
        Record record{text(Detail::serverNameKey()), text(Detail::nameKey()),
                      text(Detail::versionKey()), text(Detail::localCopyNameKey())};
        // The index is a file on the device: a copy name leading out of
        // "cache/" is dropped, so nothing ever reads, writes or deletes there.
        if (Detail::isSafeCacheName(record.localCopyName)) records_.addRecord(std::move(record));
    }
    return true;
}

void Cache::loadUsingPreCache() {
    fs::path const source = precachePath();
    std::error_code ec;
    if (!fs::is_directory(source, ec)) return;
    std::string const target = writable_() + Detail::folder() + Detail::anyDomainName() + "/";
    if (mkpath(target.c_str(), 0755) != 0) return;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::string const relative = it->path().lexically_relative(source).generic_string();
        std::error_code copyError;
        bool isFile = it->is_regular_file(copyError);
        if (isFile) {
            fs::copy_file(it->path(), target + relative, fs::copy_options::none, copyError);
        } else if (it->is_directory(copyError)) {
            if (mkpath((target + relative).c_str(), 0755) != 0) continue;
        } else {
            continue;
        }
        if (copyError || !isFile) continue;
        Record record = precacheRecord(relative);
        if (Detail::isSafeCacheName(record.localCopyName)) records_.addRecord(std::move(record));
    }
    changed_ = true;
}

void Cache::cleanupUnversionedFiles() {
    for (Record const& record : records_.takeUnversioned()) deleteCopy_(record.localCopyName);
}

void Cache::cleanupAll() {
    Utils::recursiveDelete(writable_() + Detail::folder());
}

bool Cache::isAnyFileInCache() const {
    std::error_code ec;
    return fs::exists(writable_() + Detail::savePath(), ec);
}

RequestResult Cache::request(URI const& uri) {
    changed_ = true;
    return records_.request(uri.domain, uri.filename, uri.version);
}

void Cache::addRecord(Record record) {
    if (!Detail::isSafeCacheName(record.localCopyName)) return;
    records_.addRecord(std::move(record));
    changed_ = true;
}

void Cache::removeCached(URI const& uri) {
    std::optional<Record> record = records_.findByDomainName(uri.domain, uri.filename);
    if (!record) return;
    records_.remove(*record);
    deleteCopy_(record->localCopyName);
}

bool Cache::hasLocal(URI const& uri, bool checkFile) const {
    std::optional<Record> record = records_.findByNameVersion(uri.filename, uri.version);
    if (!record) return false;
    if (!checkFile) return true;
    std::error_code ec;
    return fs::exists(writable_() + record->localCopyName, ec);
}

std::string Cache::getLocalPathToFileInCache(URI const& uri) const {
    std::optional<Record> record = records_.findByNameVersion(uri.filename, uri.version);
    return record ? writable_() + record->localCopyName : std::string();
}

std::string Cache::getPathByFilenameAndVersion(std::string const& name,
                                               std::string const& version) const {
    std::optional<Record> record = records_.findByNameVersion(name, version);
    if (!record) return {};
    std::string path = writable_() + record->localCopyName;
    std::error_code ec;
    return fs::exists(path, ec) ? path : std::string();
}

URI Cache::getLocalUri(URI const& uri) const {
    std::optional<Record> record = records_.findByDomainName(uri.domain, uri.filename);
    if (!record) return {};
    return URI(record->localCopyName, "", URI::localDomainWritable());
}

bool Cache::saveIfChanged() {
    if (!changed_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    core::Amf index;
    index[Detail::version()] = Detail::indexVersion;
    core::Amf& data = index[Detail::dataKey()];
    data.array();
    for (Record const& record : records_.all()) {
        core::Amf& element = data.add();
        element[Detail::serverNameKey()] = record.domain;
        element[Detail::nameKey()] = record.name;
        element[Detail::versionKey()] = record.version;
        element[Detail::localCopyNameKey()] = record.localCopyName;
    }
    std::string const folder = writable_() + Detail::folder();
    // Until the first download there may be no "cache/" for the index to go in.
    if (mkpath(folder.c_str(), 0755) != 0) return false;
    if (!index.save(writable_() + Detail::savePath())) return false;
    changed_ = false;
    return true;
}

} // namespace Engine::Resources::FileCache
