// The file cache's index file ("cache/file_cache.amf"), read as the resource
// manager's cache reads it at start-up; the records it keeps are looked up,
// saved and read back, and must come back the same.

#include "FuzzSupport.h"

#include "resources/cache/FileCache.h"
#include "resources/io/URI.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace FileCache = Engine::Resources::FileCache;
using FileCache::Cache;
using FileCache::Record;

namespace {

std::vector<Record> sorted(std::vector<Record> records) {
    std::sort(records.begin(), records.end(), [](Record const& a, Record const& b) {
        return std::tie(a.domain, a.name, a.version, a.localCopyName) <
               std::tie(b.domain, b.name, b.version, b.localCopyName);
    });
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    fuzz::writeFile(FileCache::Detail::savePath(), data, size);
    Cache cache;
    std::vector<Record> const loaded = cache.getRecords().all();
    for (Record const& record : loaded) {
        MORVIK_FUZZ_CHECK(FileCache::Detail::isSafeCacheName(record.localCopyName));
        URI const uri(record.name, record.version, record.domain);
        static_cast<void>(cache.hasLocal(uri, true));
        static_cast<void>(cache.getLocalPathToFileInCache(uri));
        static_cast<void>(cache.getLocalUri(uri));
        static_cast<void>(cache.request(uri));
    }
    std::vector<Record> const kept = sorted(cache.getRecords().all());
    if (cache.isChanged()) MORVIK_FUZZ_CHECK(cache.saveIfChanged());
    if (!cache.isAnyFileInCache()) return 0;
    Cache reread;
    MORVIK_FUZZ_CHECK(sorted(reread.getRecords().all()) == kept);
    return 0;
}
