// Speed of the AMF3 codec on what the client really moves: a command and its
// reply with a few pushed events, and a template table as data files hold them
// (10,000 records of 20 mixed fields, strings repeated across records).
// BM_ChecksumTable is the baseline: a plain pass over the table's bytes in the
// same run, to which the codec's figures are compared.
#include "amf/Amf.h"
#include "amf/Strap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using core::Amf;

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

Amf table() {
    std::vector<std::string> names, kinds;
    for (int i = 0; i < 60; ++i) names.push_back("item_name_" + std::to_string(i));
    for (int i = 0; i < 8; ++i) kinds.push_back("kind" + std::to_string(i));
    Amf value;
    for (int r = 0; r < 10000; ++r) {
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

void encode(benchmark::State& state, Amf const& value) {
    std::int64_t bytes = 0;
    for (auto _ : state) {
        core::Strap strap;
        bytes += value.encode(strap);
        benchmark::DoNotOptimize(strap.size());
    }
    state.SetBytesProcessed(bytes);
}

// Decoding into a fresh value; freeing the result is timed only when asked,
// since a decoded message or table lives on and is dropped elsewhere.
void decode(benchmark::State& state, Amf const& value, bool timeFree) {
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

Amf const& builtTable() {
    static Amf const value = table();
    return value;
}

// The same table as it comes out of a decode: its nodes lie in allocation
// order, as those of a loaded data file do.
Amf const& decodedTable() {
    static Amf const value = [] {
        std::string const bytes = bytesOf(builtTable());
        Amf decoded;
        decoded.decode(bytes.data(), static_cast<int>(bytes.size()));
        return decoded;
    }();
    return value;
}

// Adler-32 over the bytes: what merely reading them costs.
std::uint32_t checksum(char const* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + static_cast<unsigned char>(data[i])) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void BM_ChecksumTable(benchmark::State& state) {
    static std::string const bytes = bytesOf(builtTable());
    for (auto _ : state) benchmark::DoNotOptimize(checksum(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_EncodeTable(benchmark::State& state) {
    encode(state, builtTable());
}
void BM_EncodeDecodedTable(benchmark::State& state) {
    encode(state, decodedTable());
}
void BM_DecodeTable(benchmark::State& state) {
    decode(state, builtTable(), false);
}
void BM_DecodeAndFreeTable(benchmark::State& state) {
    decode(state, builtTable(), true);
}

BENCHMARK(BM_EncodeCommand);
BENCHMARK(BM_DecodeCommand);
BENCHMARK(BM_EncodeReply);
BENCHMARK(BM_DecodeReply);
BENCHMARK(BM_ChecksumTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDecodedTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndFreeTable)->Unit(benchmark::kMillisecond);

} // namespace
