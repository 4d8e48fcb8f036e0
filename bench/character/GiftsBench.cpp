// The gifts page's rebuild: GUIGiftsPage::refresh of 500 gifts over 50
// templates (every fifth template stackable, so those merge), against a
// stable sort of the copied gift records by the same order in the same run.
// Reported per rebuild; "ratio" is the rebuild's time over the sort's. No
// frame is drawn.
// Timed by this thread's CPU clock; the window also beside as many plain
// labels as it holds, built in the same run ("ms", "labelsMs").
#include "amf/AmfLongMap.h"
#include "gui/windows/pages/GUIGiftsPage.h"
#include "support/BenchPictures.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kGifts = 500;
constexpr int kTemplates = 50;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench() : BenchScene("gifts", 1136, 704, {{' ', '~'}, {0x401, 0x451}}, {"normal_bold.fnt"}) {
        if (!ok) return;
        // The gifts' picture loaded, as the game has it after the page's
        // first showing (a missing one is asked of the disk again for every
        // cell), and the cells' own pictures, which the game ships.
        ok = bench_support::cachePictures(
            {"static/data/gifts/g.png", "static/data/gui/cellFrameBig.png",
             "static/data/gui/greenCheckCircle.png", "static/data/gui/quests/cellSelectedFrame.png",
             "static/data/gui/userInfo/item_info_overlay.png"});
        if (!ok) return;
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
        core::Amf tpls = object({});
        for (int t = 1; t <= kTemplates; ++t)
            tpls[std::to_string(t)] = object({{"id", t},
                                              {"title", "Gift " + std::to_string(t % 17)},
                                              {"description", "A gift"},
                                              {"picture", "static/data/gifts/g.png"},
                                              {"quality", t % 4},
                                              {"price", (t * 37) % 100},
                                              {"moneyType", 1 + t % 2},
                                              {"stacked", t % 5 == 0}});
        world.setGiftTpls(AmfLongMap<GiftTpl>(tpls));
        core::Amf gifts = object({});
        for (int g = 1; g <= kGifts; ++g)
            gifts[std::to_string(g)] = object({{"id", g},
                                               {"giftTplId", 1 + (g * 7) % kTemplates},
                                               {"createTime", double((g * 131) % 1000)},
                                               {"author", g % 3 ? "Author" : ""},
                                               {"note", "Note"}});
        AmfLongMap<BaseUserGift> table(gifts);
        world.user().getImpl().gifts = {table.begin(), table.end()};
    }
    ~Bench() {
        World& world = World::sharedInstance();
        world.user().getImpl().gifts.clear();
        world.setGiftTpls({});
        world.setEnums({});
    }
};

double baselineSeconds = 0;

void BM_StableSortOfCopiedGifts(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const& gifts = World::sharedInstance().user().getGifts();
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        std::vector<BaseUserGift> copied;
        copied.reserve(gifts.size());
        for (auto const& [id, gift] : gifts) copied.push_back(gift);
        std::vector<GUIGiftsPage::SortItem> items;
        items.reserve(copied.size());
        World const& world = World::sharedInstance();
        for (auto const& gift : copied)
            items.push_back({&gift, world.getGiftTplById(gift.get<"giftTplId">()), 0});
        std::stable_sort(items.begin(), items.end(), &GUIGiftsPage::userGiftsSortOnQuality);
        benchmark::DoNotOptimize(items.data());
    }
    baselineSeconds = bench_support::cpuSecondsPerIteration(start, state);
}

void BM_GiftsPageRefresh(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto page = GUIGiftsPage::giftsPage(nullptr, false);
    page->setWidthAndHeight(800, 600);
    bench.scene->addChild(page);
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        page->refresh();
        benchmark::DoNotOptimize(page->getCells().data());
    }
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["cells"] = double(page->getCells().size());
    int const labels = bench_support::labelsIn(*page);
    page->onUnload();
    bench.scene->removeChild(page);
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    bench_support::reportAgainstLabels(state, seconds, bench_support::plainLabelsSeconds(labels),
                                       labels);
}

} // namespace

BENCHMARK(BM_StableSortOfCopiedGifts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GiftsPageRefresh)->Unit(benchmark::kMillisecond);
