// Speed of the AMF3 codec on what the client really moves: a command and its
// reply with a few pushed events, and a template table as data files hold them
// (10,000 and 100,000 records of 20 mixed fields, strings repeated across
// records). BM_FnvTable and BM_AdlerTable are the baselines: plain passes over
// the table's bytes in the same run. Each table benchmark also times both
// passes itself and reports "ofFnv" and "ofAdler", its speed as a share of
// each (1/3 reads 0.33; the library prints the "/s" of a rate after it), in
// CPU time; the figures are given as shares of FNV-1a.
// Decodes count the heap blocks taken per record ("allocsPerRecord") and what
// the decoded table holds per byte of input ("heldPerByte"); BM_FreeTable
// times dropping a decoded table of 1k, 10k and 100k records alone.
#include "amf/Amf.h"
#include "amf/AmfArena.h"
#include "amf/Strap.h"
#include "support/Baselines.h"
#include "support/CountingHeap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <ctime>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using core::Amf;
using namespace bench_support;

Amf command() {
    Amf value;
    value["cmd"] = "ping";
    value["seq"] = 3;
    value["xxx"] = "android";
    return value;
}

Amf reply() {
    Amf value;
    value["cmd"] = "ping";
    value["seq"] = 3;
    value["status"] = true;
    value["time"] = 1712345678.25;
    for (int i = 0; i < 4; ++i) {
        Amf& event = value["events"].add();
        event["evt"] = i % 2 ? "chat" : "userMoved";
        event["seq"] = 100 + i;
        event["uid"] = 5000123 + i;
        event["text"] = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, how are you today?";
        event["pos"].add(Amf(120 + i));
        event["pos"].add(Amf(48));
        event["from"]["nick"] = "Stormrider";
        event["from"]["level"] = 42;
    }
    return value;
}

Amf table(int records = 10000) {
    std::vector<std::string> names, kinds;
    for (int i = 0; i < 60; ++i) names.push_back("item_name_" + std::to_string(i));
    for (int i = 0; i < 8; ++i) kinds.push_back("kind" + std::to_string(i));
    Amf value;
    for (int r = 0; r < records; ++r) {
        Amf& record = value.add();
        record["id"] = r;
        record["tplId"] = 100000 + r;
        record["level"] = r % 80;
        record["price"] = r * 13 % 100000;
        record["weight"] = 0.25 * (r % 40);
        record["speed"] = 1.0 + (r % 7) / 10.0;
        record["name"] = names[r % names.size()];
        record["kind"] = kinds[r % kinds.size()];
        record["icon"] = "icons/" + kinds[r % kinds.size()] + ".png";
        record["descr"] = "A fine piece of equipment, well balanced for its weight.";
        record["tradable"] = r % 3 != 0;
        record["stackable"] = r % 5 == 0;
        record["quest"] = false;
        record["maxStack"] = r % 5 == 0 ? 99 : 1;
        record["durability"] = 1000 + r % 500;
        record["minDamage"] = r % 30;
        record["maxDamage"] = r % 30 + 10;
        record["rarity"] = r % 6;
        record["dropRate"] = (r % 1000) / 1000.0;
        Amf& slots = record["slots"];
        slots.add(Amf(r % 4));
        slots.add(Amf(kinds[r % 3]));
        slots.add(Amf(r % 2 == 0));
    }
    return value;
}

std::string bytesOf(Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    return bytes;
}

void encode(benchmark::State& state, Amf const& value, bool baselines = false) {
    std::int64_t bytes = 0;
    int size = 0;
    for (auto _ : state) {
        core::Strap strap;
        size = value.encode(strap);
        bytes += size;
        benchmark::DoNotOptimize(strap.size());
    }
    state.SetBytesProcessed(bytes);
    if (baselines) reportBaselines(state, static_cast<std::size_t>(size));
}

// Heap blocks and live bytes one decode of `bytes` leaves, per record and per
// input byte.
void reportHeld(benchmark::State& state, std::string const& bytes, std::size_t records) {
    blocks = 0;
    liveBytes = 0;
    counting = true;
    {
        // Chunks the decode takes back from those kept by earlier ones count
        // as held too.
        std::size_t const keptBefore = core::Detail::AmfArena::keptBytes();
        Amf target;
        target.decode(bytes.data(), static_cast<int>(bytes.size()));
        auto const reused =
            static_cast<std::int64_t>(keptBefore - core::Detail::AmfArena::keptBytes());
        state.counters["allocsPerRecord"] =
            static_cast<double>(blocks.load()) / static_cast<double>(records);
        state.counters["heldPerByte"] =
            static_cast<double>(liveBytes.load() + reused) / static_cast<double>(bytes.size());
    }
    counting = false;
}

// Decoding into a fresh value; freeing the result is timed only when asked,
// since a decoded message or table lives on and is dropped elsewhere.
void decode(benchmark::State& state, Amf const& value, bool timeFree, std::size_t records = 0) {
    std::string const bytes = bytesOf(value);
    for (auto _ : state) {
        auto target = std::make_unique<Amf>();
        int used = target->decode(bytes.data(), static_cast<int>(bytes.size()));
        if (used != static_cast<int>(bytes.size())) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(*target);
        if (timeFree) {
            target.reset();
        } else {
            state.PauseTiming();
            target.reset();
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    if (records > 0) {
        reportBaselines(state, bytes.size());
        reportHeld(state, bytes, records);
    }
}

void BM_EncodeCommand(benchmark::State& state) {
    encode(state, command());
}
void BM_DecodeCommand(benchmark::State& state) {
    decode(state, command(), true);
}
void BM_EncodeReply(benchmark::State& state) {
    encode(state, reply());
}
void BM_DecodeReply(benchmark::State& state) {
    decode(state, reply(), true);
}

// The table of `records` records, built once per size.
Amf const& builtTable(int records) {
    static std::map<int, Amf> tables;
    auto found = tables.find(records);
    if (found == tables.end()) found = tables.emplace(records, table(records)).first;
    return found->second;
}

// The same table as it comes out of a decode: its nodes lie in allocation
// order, as those of a loaded data file do.
Amf const& decodedTable(int records) {
    static std::map<int, Amf> tables;
    auto found = tables.find(records);
    if (found == tables.end()) {
        std::string const bytes = bytesOf(builtTable(records));
        Amf decoded;
        decoded.decode(bytes.data(), static_cast<int>(bytes.size()));
        found = tables.emplace(records, std::move(decoded)).first;
    }
    return found->second;
}

template <class Pass> void passOverTable(benchmark::State& state, Pass pass) {
    std::string const bytes = bytesOf(builtTable(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(pass(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_FnvTable(benchmark::State& state) {
    passOverTable(state, fnv1a);
}
void BM_AdlerTable(benchmark::State& state) {
    passOverTable(state, adler32);
}

void BM_EncodeTable(benchmark::State& state) {
    encode(state, builtTable(static_cast<int>(state.range(0))), true);
}
void BM_EncodeDecodedTable(benchmark::State& state) {
    encode(state, decodedTable(static_cast<int>(state.range(0))), true);
}
void BM_DecodeTable(benchmark::State& state) {
    int const records = static_cast<int>(state.range(0));
    decode(state, builtTable(records), false, static_cast<std::size_t>(records));
}
void BM_DecodeAndFreeTable(benchmark::State& state) {
    int const records = static_cast<int>(state.range(0));
    decode(state, builtTable(records), true, static_cast<std::size_t>(records));
}

// Dropping a decoded table alone, of range(0) records: the time per byte
// should not grow with the table.
void BM_FreeTable(benchmark::State& state) {
    std::string const bytes = bytesOf(table(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Amf>();
        target->decode(bytes.data(), static_cast<int>(bytes.size()));
        state.ResumeTiming();
        target.reset();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    reportBaselines(state, bytes.size());
}

BENCHMARK(BM_EncodeCommand);
BENCHMARK(BM_DecodeCommand);
BENCHMARK(BM_EncodeReply);
BENCHMARK(BM_DecodeReply);
BENCHMARK(BM_FnvTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdlerTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDecodedTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndFreeTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
