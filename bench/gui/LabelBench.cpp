// One plain label of 20 characters built and dropped: the GUI's (GUILabel,
// one line) and the engine's bitmap-font label under it, and the engine's
// label given a new text of 20 characters. Thread CPU time per label.
#include "gui/controls/GUILabel.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BitmapFontLabel.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"

#include <benchmark/benchmark.h>

namespace {

constexpr char const* kText = "Label 00000000000042";

void BM_PlainLabelOf20(benchmark::State& state) {
    bench_support::BenchScene bench("label", 1024, 768, {{' ', '~'}});
    if (!bench.ok) return state.SkipWithError("no GL context or font");
    for (auto _ : state) {
        auto label = GUILabel::labelWithString(kText, bench_support::kPlainLabelFont, 0, 0, false);
        benchmark::DoNotOptimize(label.get());
    }
}

void BM_BitmapFontLabelOf20(benchmark::State& state) {
    bench_support::BenchScene bench("label", 1024, 768, {{' ', '~'}});
    if (!bench.ok) return state.SkipWithError("no GL context or font");
    auto font = engine::BitmapFont::forFile(bench_support::kPlainLabelFont);
    for (auto _ : state) {
        auto label = engine::BitmapFontLabel::createWithFont(kText, font);
        benchmark::DoNotOptimize(label.get());
    }
}

void BM_BitmapFontLabelNewTextOf20(benchmark::State& state) {
    bench_support::BenchScene bench("label", 1024, 768, {{' ', '~'}});
    if (!bench.ok) return state.SkipWithError("no GL context or font");
    auto label = engine::BitmapFontLabel::create("", bench_support::kPlainLabelFont);
    std::string const texts[] = {kText, "Other label 00000007"};
    int i = 0;
    for (auto _ : state) {
        label->setString(texts[i ^= 1]);
        benchmark::DoNotOptimize(label->getPages().size());
    }
}

} // namespace

BENCHMARK(BM_PlainLabelOf20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitmapFontLabelOf20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitmapFontLabelNewTextOf20)->Unit(benchmark::kMicrosecond);
