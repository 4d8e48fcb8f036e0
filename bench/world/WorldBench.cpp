// The world's frame when nothing happens, and the translation lookup.
//
// BM_WorldIdleUpdate is one World::update with no loader, video or event to
// run: the managers' steps, the video and loader polls and the texture purge.
// Its baseline, BM_WorldManagersOnly, is the managers' steps alone. The
// translation runs over a table of 5000 entries, for a text it holds and one
// it does not; the baseline is the MD5 digest every lookup computes.
#include "amf/AmfMap.h"
#include "app/digest/Algorithm.h"
#include "app/text/Translate.h"
#include "platform/base/FileUtils.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

World& benchWorld() {
    static bool const ready = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "morvik-bench-XXXXXX").string();
        std::string const folder = std::string(mkdtemp(pattern.data())) + "/";
        engine::FileUtils::shared().setWritablePath(folder);
        engine::FileUtils::shared().setPackagePath(folder);
        AmfMap<std::string> table;
        for (int i = 0; i < 5000; ++i)
            table.emplace(Morvik::Algorithm::getMd5("Текст номер " + std::to_string(i)),
                          "Text number " + std::to_string(i));
        World::sharedInstance().setTranslations(std::move(table), std::string());
        return true;
    }();
    (void)ready;
    return World::sharedInstance();
}

void BM_WorldManagersOnly(benchmark::State& state) {
    World& world = benchWorld();
    for (auto _ : state) world.debugInfoUpdate(1.0f / 30);
}
BENCHMARK(BM_WorldManagersOnly)->Unit(benchmark::kMicrosecond);

void BM_WorldIdleUpdate(benchmark::State& state) {
    World& world = benchWorld();
    for (auto _ : state) world.update(1.0f / 30);
}
BENCHMARK(BM_WorldIdleUpdate)->Unit(benchmark::kMicrosecond);

void BM_Md5OfText(benchmark::State& state) {
    std::string const text = "Текст номер 2500";
    for (auto _ : state) benchmark::DoNotOptimize(Morvik::Algorithm::getMd5(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Md5OfText);

void BM_TranslateHit(benchmark::State& state) {
    benchWorld();
    std::string const text = "Текст номер 2500";
    for (auto _ : state) benchmark::DoNotOptimize(Morvik::translate(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateHit);

void BM_TranslateMiss(benchmark::State& state) {
    benchWorld();
    std::string const text = "Текст, которого нет в таблице";
    for (auto _ : state) benchmark::DoNotOptimize(Morvik::translate(text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TranslateMiss);

} // namespace
