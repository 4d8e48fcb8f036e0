// Cost of one dispatch to N listeners of the event's code, with as many
// listeners of other codes on the same dispatcher (a busy Model looks so);
// then joining, leaving and other codes' dispatches while N lazy sprites
// wait for their files. BM_Dispatch/1 is the baseline of a run.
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

// A dispatcher with N lazy sprites waiting for their files (event 292).
struct Waiting {
    explicit Waiting(benchmark::State const& state)
        : sprites(static_cast<std::size_t>(state.range(0))) {
        for (auto& s : sprites) bus.addEventListener(Evt(292), &s);
    }
    EventDispatcher bus;
    std::vector<Counter> sprites;
};

// A lazy sprite subscribes when its read starts and leaves when the image
// comes: with N reads waiting, one more sprite joining and leaving.
void BM_SubscribeWithWaiting(benchmark::State& state) {
    Waiting waiting(state);
    EventDispatcher& bus = waiting.bus;
    Counter one;
    for (auto _ : state) {
        bus.addEventListener(Evt(292), &one);
        bus.removeEventListener(Evt(292), &one);
    }
}
BENCHMARK(BM_SubscribeWithWaiting)->Arg(10)->Arg(300)->Arg(3000);

// An event of another code while N reads wait: what every other Model event pays.
void BM_DispatchOtherCodeWithWaiting(benchmark::State& state) {
    Waiting waiting(state);
    EventDispatcher& bus = waiting.bus;
    Counter one;
    bus.addEventListener(Evt(18), &one);
    EventData data{{"evt", 1}};
    for (auto _ : state) bus.dispatchEvent(Evt(18), data);
}
BENCHMARK(BM_DispatchOtherCodeWithWaiting)->Arg(10)->Arg(300)->Arg(3000);

// N sprites start their reads, then all images come back, each once: the
// whole bag of icons, so N dispatches of 292 and N removals.
void BM_WaveOfReads(benchmark::State& state) {
    auto const n = static_cast<std::size_t>(state.range(0));
    struct Sprite : EventListener {
        void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override {
            if (boost::any_cast<int>(data.at("name")) == name)
                sender->removeEventListener(evt, this);
        }
        int name = 0;
    };
    std::vector<Sprite> sprites(n);
    std::vector<EventData> replies(n);
    for (std::size_t i = 0; i < n; ++i) {
        sprites[i].name = static_cast<int>(i);
        replies[i] = EventData{{"name", static_cast<int>(i)}};
    }
    for (auto _ : state) {
        EventDispatcher bus;
        for (auto& s : sprites) bus.addEventListener(Evt(292), &s);
        for (auto const& r : replies) bus.dispatchEvent(Evt(292), r);
    }
    state.SetComplexityN(static_cast<long>(n));
}
BENCHMARK(BM_WaveOfReads)->Arg(100)->Arg(1000)->Arg(4000);

// N sprites start their reads and are destroyed before any image comes (a
// bag closed while its icons load), beside a few listeners of other codes.
void BM_JoinAndLeaveAll(benchmark::State& state) {
    auto const n = static_cast<std::size_t>(state.range(0));
    EventDispatcher bus;
    std::vector<Counter> others(20);
    for (std::size_t i = 0; i < others.size(); ++i)
        bus.addEventListener(Evt(static_cast<int>(i)), &others[i]);
    for (auto _ : state) {
        std::vector<Counter> sprites(n);
        for (auto& s : sprites) bus.addEventListener(Evt(292), &s);
    }
    state.SetComplexityN(static_cast<long>(n));
}
BENCHMARK(BM_JoinAndLeaveAll)->Arg(100)->Arg(1000)->Arg(4000);

} // namespace
