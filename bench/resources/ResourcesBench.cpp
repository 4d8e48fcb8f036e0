// Speed of the resource layer on the paths the game takes most: small files
// answered from the file cache through the resource manager (the IO thread
// reads, the main thread completes at most 100 a frame), and the start-up load
// of a large cache index. Each has a baseline in the same run: the same files
// read directly on one thread, and the same index decoded as AMF alone.
#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/thread/Dispatcher.h"
#include "network/game/MorvikServer.h"
#include "platform/base/FileUtils.h"
#include "platform/gl/GLContext.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "resources/cache/FileCache.h"
#include "resources/cache/Image.h"
#include "resources/io/ResourceManager.h"
#include "resources/loading/LoadController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace fc = Engine::Resources::FileCache;

constexpr int kFiles = 2000;
constexpr int kIndexRecords = 20000;
constexpr char kDomain[] = "https://content.test";

// A writable folder of its own, removed at exit.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "morvik-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        engine::FileUtils::shared().setWritablePath(path.string());
        engine::FileUtils::shared().setPackagePath((path / "package").string());
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

Folder& folder() {
    static Folder instance;
    return instance;
}

void writeIndex(std::vector<fc::Record> const& records) {
    core::Amf index;
    index["version"] = fc::Detail::indexVersion;
    index["data"].array();
    for (auto const& r : records) {
        core::Amf& e = index["data"].add();
        e["s"] = r.domain;
        e["n"] = r.name;
        e["v"] = r.version;
        e["l"] = r.localCopyName;
    }
    fs::create_directories(folder().path / "cache");
    index.save((folder().path / "cache/file_cache.amf").string());
}

// kFiles cached copies of 1 KiB and their index; the names the game asks for.
std::vector<std::string> const& cachedFiles() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> urls;
        std::vector<fc::Record> records;
        std::string bytes(1024, 'r');
        for (int i = 0; i < kFiles; ++i) {
            std::string name = "/data/img/" + std::to_string(i) + ".png";
            std::string copy = fc::Detail::getDownloadCopyName(kDomain, name, "7");
            fs::create_directories((folder().path / copy).parent_path());
            std::ofstream(folder().path / copy, std::ios::binary) << bytes;
            records.push_back({kDomain, name, "7", copy});
            urls.push_back(name + "?7");
        }
        writeIndex(records);
        core::Amf reply;
        reply["game_domain"] = kDomain;
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(reply));
        return urls;
    }();
    return names;
}

// Counts the answers of the resource manager.
struct Counter : EventListener {
    int answered = 0;
    Counter() { Model::sharedInstance()->addEventListener(EvtResourceData, this); }
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++answered; }
};

// One batch of kFiles requests, with the frames run as fast as they come:
// the throughput of the IO thread and the main thread's completions together.
// "busy_frames" counts the frames that completed something.
void BM_CachedFilesThroughManager(benchmark::State& state) {
    auto const& urls = cachedFiles();
    Morvik::Thread::Dispatcher::getInstance().updateMainThread();
    ResourceManager manager;
    Counter counter;
    long busyFrames = 0;
    for (auto _ : state) {
        counter.answered = 0;
        for (auto const& url : urls) manager.readFile(url);
        while (counter.answered < kFiles) {
            int before = counter.answered;
            Morvik::Thread::Dispatcher::getInstance().update();
            manager.update(0);
            Model::sharedInstance()->update(0);
            if (counter.answered > before) ++busyFrames;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
    state.counters["busy_frames"] =
        static_cast<double>(busyFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CachedFilesThroughManager)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same batch at the game's rhythm, one frame every 1/30 s: requests
// answered per second of frames.
void BM_CachedFilesAt30Fps(benchmark::State& state) {
    auto const& urls = cachedFiles();
    Morvik::Thread::Dispatcher::getInstance().updateMainThread();
    ResourceManager manager;
    Counter counter;
    long frames = 0;
    auto const frameTime = std::chrono::microseconds(1000000 / 30);
    for (auto _ : state) {
        counter.answered = 0;
        for (auto const& url : urls) manager.readFile(url);
        auto next = std::chrono::steady_clock::now();
        while (counter.answered < kFiles) {
            next += frameTime;
            std::this_thread::sleep_until(next);
            Morvik::Thread::Dispatcher::getInstance().update();
            manager.update(0);
            Model::sharedInstance()->update(0);
            ++frames;
        }
    }
    double perBatch = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["frames"] = perBatch;
    state.counters["requests_per_frame_second"] = kFiles / (perBatch / 30.0);
}
BENCHMARK(BM_CachedFilesAt30Fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CachedFilesReadDirectly(benchmark::State& state) {
    auto const& urls = cachedFiles();
    std::vector<std::string> paths;
    for (auto const& url : urls) {
        std::string name = url.substr(0, url.find('?'));
        paths.push_back(folder().path.string() + "/" +
                        fc::Detail::getDownloadCopyName(kDomain, name, "7"));
    }
    for (auto _ : state) {
        std::size_t total = 0;
        for (auto const& path : paths)
            total += engine::FileUtils::shared().getFileData(path).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_CachedFilesReadDirectly)->Unit(benchmark::kMillisecond)->UseRealTime();

void makeLargeIndex() {
    static bool made = [] {
        cachedFiles();
        std::vector<fc::Record> records;
        for (int i = 0; i < kIndexRecords; ++i) {
            std::string name = "/data/item/" + std::to_string(i) + ".swf";
            records.push_back({kDomain, name, std::to_string(1000 + i % 37),
                               fc::Detail::getDownloadCopyName(kDomain, name, "1")});
        }
        writeIndex(records);
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

void BM_IndexLoad20000(benchmark::State& state) {
    makeLargeIndex();
    for (auto _ : state) {
        fc::Cache cache;
        benchmark::DoNotOptimize(cache.getRecords().size());
    }
    state.SetItemsProcessed(state.iterations() * kIndexRecords);
}
BENCHMARK(BM_IndexLoad20000)->Unit(benchmark::kMillisecond);

void BM_IndexDecodeOnly20000(benchmark::State& state) {
    makeLargeIndex();
    std::string path = (folder().path / "cache/file_cache.amf").string();
    for (auto _ : state) {
        core::Amf index;
        benchmark::DoNotOptimize(index.load(path));
    }
    state.SetItemsProcessed(state.iterations() * kIndexRecords);
}
BENCHMARK(BM_IndexDecodeOnly20000)->Unit(benchmark::kMillisecond);

// ---- the login's data files and the per-frame texture purge ----

// The 2,000 cached files as one load item: read three at a time (a skippable
// item) or all at once.
class CachedFilesItem : public LoadItemInterface {
public:
    explicit CachedFilesItem(bool trickle)
        : LoadItemInterface("bench", trickle, std::nullopt, std::nullopt, trickle) {}
    void initLoad() override {
        for (auto const& url : cachedFiles())
            addFileInfoWithoutUpdateTotal(LoadFileInfo(url, ResourcesNeedData::No{}, 1024), false);
        updateTotalValues();
    }
};

// The shared manager (the one the controller reads through) over the index
// of the 2,000 files, whatever index an earlier benchmark left.
ResourceManager& loginManager() {
    static ResourceManager* manager = [] {
        auto const& urls = cachedFiles();
        std::vector<fc::Record> records;
        for (auto const& url : urls) {
            std::string name = url.substr(0, url.find('?'));
            records.push_back(
                {kDomain, name, "7", fc::Detail::getDownloadCopyName(kDomain, name, "7")});
        }
        writeIndex(records);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        return &ResourceManager::sharedInstance();
    }();
    return *manager;
}

// A cached login's comparison: every listed file answered from the cache,
// frames as fast as they come. Items processed are files.
void BM_CachedLogin2000(benchmark::State& state) {
    ResourceManager& manager = loginManager();
    bool const trickle = state.range(0) != 0;
    long frames = 0;
    for (auto _ : state) {
        LoadController controller;
        controller.startLoad({}, {std::make_shared<CachedFilesItem>(trickle)});
        while (!controller.isFinish()) {
            Morvik::Thread::Dispatcher::getInstance().update();
            manager.update(0);
            Model::sharedInstance()->update(0);
            ++frames;
        }
    }
    state.SetLabel(trickle ? "trickle, 3 in flight" : "all at once");
    state.SetItemsProcessed(state.iterations() * kFiles);
    state.counters["frames"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CachedLogin2000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Image::purge at the end of a frame with 1,000 textures that something
// still holds (none goes), against the same call on an empty cache.
void BM_PurgeTextures(benchmark::State& state) {
    if (!engine::GLContext::shared().create(64, 64)) {
        state.SkipWithError("no GL context");
        return;
    }
    int const count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<engine::Texture>> held;
    engine::RasterImage image;
    image.initWithPixels(4, 4, 4, std::vector<std::uint8_t>(64, 255));
    for (int i = 0; i < count; ++i)
        held.push_back(engine::TextureCache::shared().addImage(image, "t" + std::to_string(i)));
    for (auto _ : state) Image::purge();
    state.counters["textures"] =
        static_cast<double>(engine::TextureCache::shared().getKeys().size());
    held.clear();
    Image::freeImage();
}
BENCHMARK(BM_PurgeTextures)->Arg(1000)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
