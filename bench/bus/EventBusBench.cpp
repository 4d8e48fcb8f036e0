// Cost of one dispatch to N listeners of the event's code, with as many
// listeners of other codes on the same dispatcher (a busy Model looks so).
#include "app/bus/EventDispatcher.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Counter : EventListener {
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
    long count = 0;
};

void BM_Dispatch(benchmark::State& state) {
    auto const n = static_cast<std::size_t>(state.range(0));
    EventDispatcher bus;
    std::vector<Counter> targets(n), others(n);
    for (std::size_t i = 0; i < n; ++i) {
        bus.addEventListener(Evt(18), &targets[i]);
        bus.addEventListener(Evt(19), &others[i]);
    }
    EventData data{{"evt", 1}};
    for (auto _ : state) bus.dispatchEvent(Evt(18), data);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(BM_Dispatch)->Arg(1)->Arg(10)->Arg(300);

} // namespace
