// A cast with 20 damage sub-events, from its arrival (Evt 18 on Model) to its
// result, beside 20 bare pushed events becoming 20 queued commands (µs per
// round; the ratio is the cast's own share), and the Evt 51 refreshes one
// cast raises.
#include "app/bus/Model.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "fight/commands/FightCommands.h"
#include "messages/EventFactory.h"

#include <benchmark/benchmark.h>

namespace {

using core::Amf;

// Shared by both benchmarks, so a cast's sub-events and the bare events of a round stay equal in
// number.
constexpr int kHits = 20;

// Starts from an empty map, so an empty list still gives a map; a key given twice keeps its later
// value.
Amf record(std::initializer_list<std::pair<std::string const, Amf>> keyed) {
    Amf out(Amf::Map{});
    for (auto const& [key, value] : keyed) out[key] = value;
    return out;
}

// Holds two opposed fighters in the shared battle model for as long as it lives. Declare it before
// anything that delivers events.
struct Battle {
    Battle() {
        Morvik::Fight::install();
        auto& model = *FightModel::shared();
        model.setStarted(true);
        for (int id : {1, 2}) {
            // The id serves as the team too, so fighter 1 is in team 1 and fighter 2 in team 2;
            // fighter 1 also becomes the player's own.
            auto user = model.getUsers().setUser(BaseEvent::construct(
                record({{"id", id}, {"team", id}, {"hp", 1000000}, {"maxHp", 1000000}}),
                BaseEvent::Type{49}));
            if (id == 1) model.setSelfInfo(user);
        }
        model.setSelfUserId(1);
        // The links wait until the loop is over, because each fighter needs the other to exist
        // already.
        model.getUsers().getUser(1)->setOppUser(model.getUsers().getUser(2));
        model.getUsers().getUser(2)->setOppUser(model.getUsers().getUser(1));
        // The result is dropped; the call makes sure the shared manager exists before the first
        // event arrives.
        CommandsManager::shared();
    }
    ~Battle() {
        // Commands go first, while the fight model they work on still exists. Model's own queue is
        // emptied last.
        CommandsManager::shared()->clear();
        FightModel::resetSharedInstance();
        Morvik::Fight::uninstall();
        Model::sharedInstance()->clear();
    }
};

// Only queues the event, in a pack of its own; nothing reacts until Model is updated.
void deliver(std::shared_ptr<BaseEvent> const& event) {
    auto pack = std::make_shared<BaseEvent::Events>(BaseEvent::Events{event});
    Model::sharedInstance()->scheduleEvent(EvtServerEvent,
                                           EventData{{"evt", event}, {"pack", pack}});
}

void BM_CastWithTwentyHits(benchmark::State& state) {
    Battle battle;
    Amf::Vec hitList;
    for (int i = 0; i < kHits; ++i)
        hitList.push_back(record({{"evt", "damage"}, {"targetId", 2}, {"hp", -1}}));
    Amf const hits(hitList);
    struct Refreshes : EventListener {
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        long count = 0;
    } refreshes;
    // The listener lives on the stack and is destroyed before battle, so it must be removed by
    // hand after the loop.
    FightModel::shared()->addEventListener(EvtFightItemsStatus, &refreshes);
    long casts = 0;
    for (auto _ : state) {
        // Building and parsing the cast is kept out of the time, which starts at its delivery.
        state.PauseTiming();
        Amf const list(
            Amf::Vec{record({{"evt", "cast"}, {"persId", 1}, {"targetId", 2}, {"events", hits}})});
        // The front element is copied as a shared pointer, so the event survives the temporary
        // list.
        auto const event = EventFactory::constructArray(list, 0)->front();
        state.ResumeTiming();
        deliver(event);
        // Model's update hands the queued event to its listeners, then the manager steps the
        // resulting commands by one frame. Swapped, the commands would wait for the next round.
        Model::sharedInstance()->update(0);
        CommandsManager::shared()->update(1.0f / 30);
        ++casts;
    }
    FightModel::shared()->removeEventListener(EvtFightItemsStatus, &refreshes);
    // An average: 30 refreshes over 10 casts give 3.
    state.counters["evt51PerCast"] =
        static_cast<double>(refreshes.count) / static_cast<double>(casts);
    state.counters["live"] = static_cast<double>(CommandsManager::shared()->liveCount());
}
BENCHMARK(BM_CastWithTwentyHits)->Unit(benchmark::kMicrosecond);

void BM_TwentyBarePushedEvents(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::shared_ptr<BaseEvent>> events;
        // Person 7 is neither of the two fighters, and the events are built anew each round while
        // timing is paused.
        for (int i = 0; i < kHits; ++i)
            events.push_back(EventFactory::construct(record({{"evt", "mana"}, {"persId", 7}})));
        state.ResumeTiming();
        // All 20 are queued first, so a single Model update delivers them together, as one round.
        for (auto const& event : events) deliver(event);
        Model::sharedInstance()->update(0);
        CommandsManager::shared()->update(1.0f / 30);
    }
}
BENCHMARK(BM_TwentyBarePushedEvents)->Unit(benchmark::kMicrosecond);

} // namespace
