// The battle model's merge of fighter records: one full fighter record
// merged into a held fighter (µs a record), and a battle's list of 30
// fighters rebuilt by the collection, each beside a bare copy of the same
// AMF values (the ratio is the merge's share beyond copying its input).
#include "battle/FightModel.h"
#include "messages/BaseEvent.h"

#include <benchmark/benchmark.h>

namespace {

// Builds a map value from key and value pairs, so that nested records can be written in place.
core::Amf object(std::initializer_list<std::pair<std::string const, core::Amf>> keyed) {
    return core::Amf(core::Amf::Map(keyed));
}

// A fighter record with every key a battle state sends for a player.
core::Amf fullFighter(int id) {
    // Four effects under the keys 0 to 3. Their ids are id * 10 + e, so fighter 5 has 50 to 53 and
    // no two fighters share one. Only the first is of type stuns.
    core::Amf effects(core::Amf::Map{});
    for (int e = 0; e < 4; ++e)
        effects[std::to_string(e)] = object({{"id", id * 10 + e},
                                             {"itemTplId", 20 + e},
                                             {"type", e == 0 ? "stuns" : "buff"},
                                             {"dropRound", 5},
                                             {"immuns", e}});
    // Eight spells under the keys 100 to 107, all inside the one group "1", which the first write
    // creates.
    core::Amf spells(core::Amf::Map{});
    for (int s = 0; s < 8; ++s)
        spells["1"][std::to_string(100 + s)] =
            object({{"srcType", 1}, {"srcId", s}, {"itemTplId", 30 + s}, {"cnt", 2}});
    // The team comes from the id's parity: fighter 5 gets 1 + 1 = 2, an even id gets 1.
    return object(
        {{"id", id},
         {"nick", "Fighter " + std::to_string(id)},
         {"team", 1 + id % 2},
         {"level", 20},
         {"kind", 1},
         {"gender", 1},
         {"hp", 900},
         {"maxHp", 1000},
         {"mp", 40},
         {"maxMp", 100},
         {"rank", 3},
         {"honor2", 7},
         {"round", 4},
         {"clan", object({{"id", 12}, {"name", "Clan"}})},
         {"sounds", object({{"body", "steel"}})},
         {"spellUsedCnt", object({{"30", 1}, {"31", 2}})},
         {"spellCosts", object({{"1", 1.5}})},
         {"spells", spells},
         {"effects", effects},
         {"outward", object({{"looks", object({{"1", 3}, {"2", 4}})}, {"hairColor", "ff0000"}})},
         {"mount", object({{"id", 3}, {"weapon", true}})},
         {"invis", false},
         {"ready", true}});
}

// The fighter is created before the loop, so each iteration merges into one that is already held.
// The record is the same each time, so the work does not grow from one iteration to the next.
void BM_SetUserFullRecord(benchmark::State& state) {
    FightModel::shared()->clear();
    // The event is built once, outside the loop, which leaves its construction out of the time.
    auto const event = BaseEvent::construct(fullFighter(5), BaseEvent::Type{49});
    auto user = FightModel::shared()->getUsers().setUser(event);
    for (auto _ : state) {
        user->setUser(event);
        // Reading a value from the merged fighter gives the compiler a result it may not discard.
        benchmark::DoNotOptimize(user->getHpRate());
    }
    // The model is shared, so the fighter is cleared away before another benchmark uses it.
    FightModel::shared()->clear();
}
BENCHMARK(BM_SetUserFullRecord)->Unit(benchmark::kMicrosecond);

// The baseline for the merge: the same record for fighter 5, copied and dropped in each iteration.
// Keep the two records alike or the ratio loses its meaning.
void BM_CopyFullRecord(benchmark::State& state) {
    core::Amf const record = fullFighter(5);
    for (auto _ : state) {
        core::Amf copy = record;
        benchmark::DoNotOptimize(copy.type());
    }
}
BENCHMARK(BM_CopyFullRecord)->Unit(benchmark::kMicrosecond);

// Keys and ids both run from 1 to count. A count of 30 puts 15 fighters in each team, and 0 gives
// an empty map.
core::Amf fighterList(int count) {
    core::Amf list(core::Amf::Map{});
    for (int id = 1; id <= count; ++id) list[std::to_string(id)] = fullFighter(id);
    return list;
}

void BM_InitThirtyFighters(benchmark::State& state) {
    core::Amf const list = fighterList(30);
    // A reference into the shared model, so the model must not be reset while the loop uses it.
    FightUsers& users = FightModel::shared()->getUsers();
    for (auto _ : state) {
        // From the second iteration on, init meets the 30 fighters left by the one before, so the
        // time includes replacing them.
        users.init(list);
        benchmark::DoNotOptimize(users.collection().size());
    }
    FightModel::shared()->clear();
}
BENCHMARK(BM_InitThirtyFighters)->Unit(benchmark::kMicrosecond);

// The list is made before the loop with the same count as above, so only copying and freeing it
// are timed.
void BM_CopyThirtyRecords(benchmark::State& state) {
    core::Amf const list = fighterList(30);
    for (auto _ : state) {
        core::Amf copy = list;
        benchmark::DoNotOptimize(copy.type());
    }
}
BENCHMARK(BM_CopyThirtyRecords)->Unit(benchmark::kMicrosecond);

} // namespace
