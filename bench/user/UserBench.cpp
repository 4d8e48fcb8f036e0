// The player model's door: server events delivered as event 18 through
// Model's drain into UserVO::onMessage (a battle event the player only
// passes on, and a small user info), and a whole user info of 200 items.
#include "app/bus/Model.h"
#include "messages/BaseEvent.h"
#include "messages/records/UserInfoRecords.h"
#include "user/UserVO.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using core::Amf;

namespace {

// Builds message records in memory and times how a UserVO takes them in, by two routes. The first
// queues a batch on the shared Model and lets update deliver it; the second calls onMessage
// directly, leaving the queue out of the delivery. Both clear Model before creating the user, so
// events left by an earlier benchmark are not counted.
Amf object(std::initializer_list<std::pair<char const*, Amf>> entries) {
    Amf out(Amf::TypeArray);
    for (auto const& [key, value] : entries) out[key] = value;
    return out;
}

constexpr int kBatch = 256;

void BM_ServerEventsThroughTheDoor(benchmark::State& state) {
    Model& model = *Model::sharedInstance();
    model.clear();
    UserVO user;
    // Built once, outside the timing, and shared by every delivery, so parsing the record is not
    // measured.
    std::shared_ptr<BaseEvent> event =
        state.range(0) == 0
            ? BaseEvent::construct(object({{"evt", "damage"}}), BaseEvent::Type{24})
            : std::make_shared<UserInfo>(
                  object({{"evt", "userInfo"}, {"attrs", object({{"str", 3}})}, {"exp", 7}}));
    EventData const payload{{"evt", event}};
    for (auto _ : state) {
        // Queues 256 events before one update drains them, which spreads the fixed cost of update
        // over the batch; the item count below turns the result into a rate per event.
        for (int i = 0; i < kBatch; ++i) model.scheduleEvent(static_cast<Evt>(18), payload);
        model.update(0);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetLabel(state.range(0) == 0 ? "battle event" : "small user info");
}
BENCHMARK(BM_ServerEventsThroughTheDoor)->Arg(0)->Arg(1);

void BM_FullUserInfoOf200Items(benchmark::State& state) {
    Model& model = *Model::sharedInstance();
    model.clear();
    Amf items(Amf::TypeArray);
    int const count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        std::string const id = "item" + std::to_string(i);
        // Item 40, for example, gets template 103, slot 15, a bag count of 2 and, as every tenth
        // item does, a slots count of 1.
        items[id] =
            object({{"id", Amf(id)},
                    {"itemTplId", 100 + i % 37},
                    {"slot", i % 25},
                    {"place", object({{"bag", 1 + i % 3}, {"slots", i % 10 == 0 ? 1 : 0}})}});
    }
    Amf attrs(Amf::TypeArray);
    for (int i = 0; i < 40; ++i) attrs["attr" + std::to_string(i)] = i;
    auto const info = std::make_shared<UserInfo>(object({{"evt", "userInfo"},
                                                         {"userState", true},
                                                         {"level", 30},
                                                         {"nick", "bench"},
                                                         {"money", object({{"1", 10}, {"2", 5}})},
                                                         {"attrs", attrs},
                                                         {"items", items}}));
    UserVO user;
    for (auto _ : state) {
        // The first pass fills an empty user; later passes apply the same info to a user that
        // already has it.
        user.onMessage(info);
        // Drops what the message scheduled, so the queue does not grow from pass to pass; this is
        // timed too.
        model.clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// 200 is a full bag; the larger counts show how a message grows with its items.
BENCHMARK(BM_FullUserInfoOf200Items)->Arg(200)->Arg(800)->Arg(3200);

} // namespace
