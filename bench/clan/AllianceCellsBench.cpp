// The alliance candidates' table as the clan list's reply rebuilds it:
// GUIAllianceCells::showPage over 500 candidates (a lazy item frame each,
// the cells of the items in view built, the rest left for when they show),
// against 500 empty frames added to a Gui::ScrollableTable of the same
// width, in the same run. Reported in µs a page; "ratio" is showPage's time
// over the empty frames'. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/ScrollableTable.h"
#include "gui/windows/clan/GUIAlliancesFrame.h"
#include "messages/records/ClanRecords.h"
#include "platform/render/RasterImage.h"
#include "platform/render/SpriteFrame.h"
#include "resources/cache/Image.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/FeatureSettings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCandidates = 500;
constexpr int kWidth = 1200;
constexpr char const* kMarker = "static/data/gui/select/gold_back_selected_ex.png";

using bench_support::object;

struct Bench : bench_support::BenchScene {
    Bench()
        : BenchScene("alliances", 1600, 1000, {{'0', '9'}, {'A', 'Z'}},
                     {"normal.fnt", "normal_bold.fnt", "large_bold.fnt"}) {
        // The selection marker's picture, 120 × 60: it gives the table its
        // items' width, so a few of them are in view as on the device.
        engine::RasterImage image;
        ok = ok && image.initWithPixels(120, 60, 4, std::vector<std::uint8_t>(120 * 60 * 4, 90)) &&
             Image::createTextureFromImage(std::make_shared<engine::RasterImage>(image), kMarker);
        if (auto texture = Image::getTexture(kMarker))
            engine::SpriteFrameCache::shared().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect{0, 0, 120, 60}), kMarker);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 1}})}})));
        world.setClanSettings(ClanSettings(object({{"allianceMinLevel", 1}})));
        ClanVO& clan = world.user().getClan();
        clan.setId(1);
        clan.setKind(1);
        clan.setLevel(5);
    }
    ~Bench() {
        World& world = World::sharedInstance();
        world.setEnums({});
        world.setClanSettings(ClanSettings());
        world.user().getClan() = ClanVO();
    }
    static AmfLongMap<ClanType> clans() {
        AmfLongMap<ClanType> out;
        for (int i = 2; i < 2 + kCandidates; ++i)
            out.emplace(i, ClanType(object({{"id", i},
                                            {"title", "CLAN " + std::to_string(i)},
                                            {"kind", 1},
                                            {"level", 1 + i % 5}})));
        return out;
    }
};

double emptyFramesSeconds = 0;

void BM_EmptyFramesInAScrollableTable(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto table = Gui::ScrollableTable::Widget::create(
        kWidth, 1, [] { return GUIBatchSprite::batchSprite(kMarker, 1); });
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        table->clearAllItems();
        for (int i = 0; i < kCandidates; ++i) table->addItem(GUIFrame::frame());
    }
    emptyFramesSeconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_page"] = emptyFramesSeconds * 1e6;
}

void BM_AllianceCellsShowPage(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto cells = Morvik::create<GUIAllianceCells>(kWidth);
    state.counters["items_in_view"] = cells->getTable()->getVisibleGranules();
    cells->onEvent(Evt(175), nullptr, {{"clans", Bench::clans()}});
    if (cells->getCandidates().size() != std::size_t(kCandidates)) {
        state.SkipWithError("the candidates were not taken");
        return;
    }
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) cells->showPage();
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["us_per_page"] = seconds * 1e6;
    if (emptyFramesSeconds > 0) state.counters["ratio"] = seconds / emptyFramesSeconds;
}

} // namespace

BENCHMARK(BM_EmptyFramesInAScrollableTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllianceCellsShowPage)->Unit(benchmark::kMillisecond)->UseRealTime();
