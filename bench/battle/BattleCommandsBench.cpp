// The battle command manager's two hot roads. Its frame step over 500 live
// commands spread over the battle's queues (µs per frame), and a pushed fight
// event (Evt 18 on Model) becoming its command, queued behind an async one,
// beside the same event dispatched by a bare Model to one listener (events
// per second; the ratio is the manager's share).
#include "app/bus/Model.h"
#include "battle/commands/CommandsManager.h"
#include "battle/FightModel.h"
#include "fight/commands/FightCommands.h"
#include "messages/EventFactory.h"

#include <benchmark/benchmark.h>

namespace {

// Started, waiting for a result that comes only at the end of the run.
struct Waiting : BaseCmd {
    Waiting() : BaseCmd("waiting") {}
};

core::Amf noFlags() {
    return core::Amf(core::Amf::Map{});
}

void BM_UpdateLiveCommands(benchmark::State& state) {
    auto const& manager = CommandsManager::shared();
    CommandsQueue::Names const spread[] = {CommandsQueue::MAIN, CommandsQueue::FIGHT,
                                           CommandsQueue::FPAIRS, CommandsQueue::SEAFIGHT};
    for (int i = 0; i < state.range(0); ++i) {
        auto cmd = std::make_shared<Waiting>();
        cmd->setDuration(1.0e9f);
        manager->addSyncCmd(cmd, noFlags(), spread[i % 4]);
    }
    for (auto _ : state) manager->update(1.0f / 30);
    state.counters["live"] = static_cast<double>(manager->liveCount());
    manager->clear();
}
BENCHMARK(BM_UpdateLiveCommands)->Arg(500)->Unit(benchmark::kMicrosecond);

EventData serverEvent(std::shared_ptr<BaseEvent> const& event) {
    auto pack = std::make_shared<BaseEvent::Events>(BaseEvent::Events{event});
    return EventData{{"evt", event}, {"pack", pack}};
}

constexpr int kBatch = 4096;

void BM_BareModelDispatch(benchmark::State& state) {
    struct Counter : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        long count = 0;
    } counter;
    Model bare;
    bare.addEventListener(EvtServerEvent, &counter);
    EventData const data = serverEvent(EventFactory::construct(
        core::Amf(core::Amf::Map{{"evt", core::Amf("mana")}, {"persId", core::Amf(7)}})));
    for (auto _ : state) {
        bare.scheduleEvent(EvtServerEvent, data);
        bare.update(0);
    }
    benchmark::DoNotOptimize(counter.count);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareModelDispatch);

void BM_PushedEventToQueuedCommand(benchmark::State& state) {
    Morvik::Fight::install();
    FightModel::shared()->setStarted(true);
    auto const& manager = CommandsManager::shared();
    auto const& model = Model::sharedInstance();
    EventData const data = serverEvent(EventFactory::construct(
        core::Amf(core::Amf::Map{{"evt", core::Amf("mana")}, {"persId", core::Amf(7)}})));
    auto hold = [&] { manager->addAsyncCmd(std::make_shared<Waiting>(), CommandsQueue::FIGHT); };
    hold();
    int queued = 0;
    for (auto _ : state) {
        model->scheduleEvent(EvtServerEvent, data);
        model->update(0);
        if (++queued == kBatch) {
            state.PauseTiming();
            manager->clear();
            hold();
            queued = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    manager->clear();
    FightModel::shared()->clear();
    Morvik::Fight::uninstall();
}
BENCHMARK(BM_PushedEventToQueuedCommand);

} // namespace
