// The main GUI as the listener of the game's events, on this machine's GL:
// a 315/316 pair (a window opened and closed, the menu and top-panel buttons
// recoloured each time), and a mix of codes the player state raises, each
// queued on Model and drained through MainGUI::onEvent, against the baseline
// of the same events drained to a listener that does nothing, in the same run.
#include "app/bus/Model.h"
#include "bench/main/MainScreenSetUp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Mixed {
    Evt code;
    EventData data;
};

std::vector<Mixed> mixedEvents() {
    return {
        {static_cast<Evt>(113), {}},
        {static_cast<Evt>(161), {{"belt", std::string("belt2")}}},
        {static_cast<Evt>(118), {{"taskId", 5}}},
        {static_cast<Evt>(119), {{"goalId", 6}}},
        {static_cast<Evt>(167), {}},
        {static_cast<Evt>(1), {{"evt", std::string("other")}}},
        {static_cast<Evt>(106), {{"level", 7}, {"levelUp", false}}},
        {static_cast<Evt>(157), {}},
    };
}

class Idle : public EventListener {
public:
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        benchmark::DoNotOptimize(&data);
    }
};

// The main GUI in play, with the events its state change queued drained.
GuiBench::MainScreen makeScreen() {
    GuiBench::MainScreen s = GuiBench::makeMainScreen();
    Model::sharedInstance()->update(0);
    return s;
}

void dropScreen(GuiBench::MainScreen& s) {
    GuiBench::dropMainScreen(s);
    Model::sharedInstance()->clear();
}

void drainMixed(benchmark::State& state, std::vector<Mixed> const& events) {
    auto& model = *Model::sharedInstance();
    for (auto _ : state) {
        for (Mixed const& e : events) model.scheduleEvent(e.code, e.data);
        model.update(0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
}

void BM_BareModelDispatch(benchmark::State& state) {
    auto const events = mixedEvents();
    Idle idle;
    for (Mixed const& e : events) Model::sharedInstance()->addEventListener(e.code, &idle);
    drainMixed(state, events);
    idle.unsubscribeAllDispatchers();
}
BENCHMARK(BM_BareModelDispatch);

void BM_MixedEventsThroughMainGui(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    GuiBench::MainScreen s = makeScreen();
    drainMixed(state, mixedEvents());
    dropScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_MixedEventsThroughMainGui);

void BM_OpenedAndClosedWithRecolouring(benchmark::State& state) {
    if (!GuiBench::setUp()) return state.SkipWithError("no GL context");
    GuiBench::MainScreen s = makeScreen();
    auto& model = *Model::sharedInstance();
    EventData const module{{"module", std::string("bag")}};
    for (auto _ : state) {
        model.scheduleEvent(static_cast<Evt>(315), module);
        model.scheduleEvent(static_cast<Evt>(316), module);
        model.update(0);
    }
    dropScreen(s);
    GuiBench::tearDown();
}
BENCHMARK(BM_OpenedAndClosedWithRecolouring)->Unit(benchmark::kMicrosecond);

} // namespace
