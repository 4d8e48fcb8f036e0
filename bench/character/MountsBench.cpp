// The mounts page's rebuild: GUIMountPage::refresh of 40 owned mounts over
// five qualities (the strip's tiles, the doll, the summon panel and the
// skills list), against a stable sort of the 40 ids by mountsSortFunc in the
// same run. Reported per rebuild; "ratio" is the rebuild's time over the
// sort's. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/windows/pages/GUIMountList.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "messages/records/MountRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Used twice in Bench, for the templates and for the owned mounts, so the user owns each template
// once.
constexpr int kMounts = 40;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("mounts", 1136, 704, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large_bold.fnt", "large_outlined.fnt"}) {
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf tpls = object({});
        // The quality (m * 7) % 5 runs 2, 4, 1, 3, 0 for mounts 1 to 5 and then repeats. Each of
        // the five qualities gets 8 mounts, and ids in rising order are not in order of quality.
        for (int m = 1; m <= kMounts; ++m)
            tpls[std::to_string(m)] = object({{"id", m},
                                              {"title", "Mount " + std::to_string(m)},
                                              {"quality", (m * 7) % 5},
                                              {"itemTplId", 1000 + m},
                                              {"maleUISwfMobile", "mount_ui"},
                                              {"femaleUISwfMobile", "mount_ui"},
                                              {"description", "A mount"},
                                              {"skills", object({{"str", double(m)}})}});
        world.setMountTpls(AmfLongMap<MountTpl>(tpls));
        // A reference into the user's own data, so the loop below writes straight into World's
        // user. Each key is a template id from the table set above.
        auto& mounts = world.user().getImpl().mounts;
        for (int m = 1; m <= kMounts; ++m) mounts[m] = 1;
    }
    // Removes the owned mounts before the templates their ids refer to, leaving the shared World
    // without either for the next benchmark.
    ~Bench() {
        World& world = World::sharedInstance();
        world.user().getImpl().mounts.clear();
        world.setMountTpls({});
    }
};

// Set by the sort and read by the page's benchmark; while it is 0 no ratio is given.
double baselineSeconds = 0;

void BM_StableSortOfMountIds(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // The ids are gathered once, before the clock starts, so the baseline holds the sorting and
    // not the search for owned mounts.
    std::vector<int> const ids = Gui::Mount::ownedMountIds(false);
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Each pass sorts a fresh copy. Sorting in place would hand every pass after the first an
        // already sorted list, which is a different amount of work. The copy itself is part of the
        // baseline's time.
        std::vector<int> sorted = ids;
        std::stable_sort(sorted.begin(), sorted.end(), mountsSortFunc);
        benchmark::DoNotOptimize(sorted.data());
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_MountPageRefresh(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto page = GUIMountPage::mountPage(nullptr, false, false);
    page->setWidthAndHeight(1000, 640);
    bench.scene->addChild(page);
    // One refresh goes before the clock, so whatever only the first showing costs is left out and
    // the loop times repeated rebuilds of a filled page.
    page->refresh();
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        page->refresh();
        benchmark::DoNotOptimize(page->getSelectedMountId());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    // The page is unloaded and taken off the scene before Bench is destroyed, so it is gone from
    // there when the mounts and templates are cleared.
    page->onUnload();
    bench.scene->removeChild(page);
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// Keep the sort above the page: the default run order is that of registration, and the page's
// ratio needs the sort's time.
BENCHMARK(BM_StableSortOfMountIds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MountPageRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();
