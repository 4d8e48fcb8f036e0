// The buffs window's rebuild against a baseline in the same run: a dirty
// frame of the window over 30 effects (each a row with its icon cell,
// title, time left and mark-up description) beside a list panel filled
// with 30 plain rows of one label each.
#include "battle/effects/FightEffects.h"
#include "fight/gui/location/GUIBuffsList.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::object;

constexpr int kRows = 30;
constexpr char const* kFont = "static/data/font/normal.fnt";

void BM_BuffsListDirtyFrame30(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    core::Amf tpls = object({});
    GUIBuffsList::Buffs buffs;
    for (int id = 1; id <= kRows; ++id) {
        tpls[std::to_string(id)] = object(
            {{"id", id},
             {"title", "Effect " + std::to_string(id)},
             {"description", "Adds [b]" + std::to_string(id) + "[/b] to every blow for a while."}});
        GUIBuffData buff;
        buff.setId(id);
        buff.setItemTplId(id);
        buff.setExpireTime(1e10);
        buffs.emplace(id, buff);
    }
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(tpls));
    FightEffects effects;
    auto const effect = effects.addEffect(object({{"id", 1}, {"itemTplId", 1}}));
    auto window = GUIBuffsList::buffsList();
    window->init(buffs, false, false);
    window->clientUpdate(1.0f / 30);
    for (auto _ : state) {
        // A change the window hears marks it dirty; the frame rebuilds.
        window->onAddEffect(*effect);
        window->clientUpdate(1.0f / 30);
    }
    window->close();
    window.reset();
    World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>());
}
BENCHMARK(BM_BuffsListDirtyFrame30)->Unit(benchmark::kMillisecond);

void BM_PlainRows30(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(320, 400);
    for (auto _ : state) {
        list->clearList();
        for (int id = 1; id <= kRows; ++id) {
            auto row = GUIFrame::frame(320, 0);
            row->setLayout(GUIFrame::LayoutColumn, 8);
            row->setIsAutoHeight(true);
            row->addWidget(
                GUILabel::labelWithString("Effect " + std::to_string(id), kFont, 0, 0, false));
            list->addListItem(row);
        }
        benchmark::DoNotOptimize(list->getListSize());
    }
}
BENCHMARK(BM_PlainRows30)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
