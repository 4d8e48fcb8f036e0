// Throughput of the game channel's receiving side: the peer pushes 100,000
// small framed events on the event stream (100 answers of 1,000 frames), and
// the clock runs until the last of them has been delivered as event 18 on
// the main thread, which spins its frame step meanwhile. The baseline hands
// the same messages, decoded from the same bytes, straight to
// MorvikServer::poolingHandler: the ratio of the two is what the network
// path (sockets, libcurl, framing, the hand-off to the main thread) costs.
#include "amf/Amf.h"
#include "amf/Strap.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/FileUtils.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kEvents = 100000;
constexpr int kPerAnswer = 1000;

struct Counter : EventListener {
    void onEvent(Evt, EventDispatcher*, EventData const&) override { ++received; }
    std::size_t received = 0;
};

std::string encode(core::Amf const& value) {
    core::Strap strap;
    value.encode(strap);
    std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
    strap.output(bytes.data());
    return bytes;
}

// One pushed message: {"events": [{"evt": "damage", "n": i, "hp": ...}]}.
std::string message(int i) {
    core::Amf event;
    event["evt"] = "damage";
    event["n"] = i;
    event["hp"] = 100 - i % 100;
    core::Amf value;
    value["events"].add(event);
    return encode(value);
}

std::vector<std::string> const& messages() {
    static std::vector<std::string> const all = [] {
        std::vector<std::string> out;
        for (int i = 0; i < kEvents; ++i) out.push_back(message(i));
        return out;
    }();
    return all;
}

// A fresh writable folder whose settings choose the HTTP channel.
void prepareDevice() {
    static std::string const folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "morvik-bench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data())) + "/";
    }();
    Morvik::Thread::Dispatcher::getInstance().updateMainThread();
    engine::FileUtils::shared().setWritablePath(folder);
    MorvikPlatforms::setHttpEnabled(true);
}

void frame() {
    World::sharedInstance().debugInfoUpdate(1.0f / 30);
}

void BM_StreamEventsToEvent18(benchmark::State& state) {
    prepareDevice();
    peers::HttpGamePeer peer;
    core::Amf descriptor;
    descriptor["http"] = peer.url();
    descriptor["key"] = "bench";
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(descriptor));
    MorvikServer::shared()->enter();
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (peer.streamRequests() < 1 && std::chrono::steady_clock::now() < deadline) frame();

    std::vector<std::string> bodies;
    for (int first = 0; first < kEvents; first += kPerAnswer) {
        std::vector<std::string> payloads(messages().begin() + first,
                                          messages().begin() + first + kPerAnswer);
        bodies.push_back(peers::HttpGamePeer::frames(payloads));
    }
    Counter counter;
    Model::sharedInstance()->addEventListener(EvtServerEvent, &counter);
    double seconds = 0;
    for (auto _ : state) {
        counter.received = 0;
        auto const start = std::chrono::steady_clock::now();
        for (auto const& body : bodies) peer.pushStream(peers::HttpGamePeer::Answer::body(body));
        while (counter.received < std::size_t(kEvents)) {
            frame();
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                state.SkipWithError("the events did not all arrive");
                break;
            }
        }
        double const elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["events_per_second"] = kEvents * double(state.iterations()) / seconds;
    Model::sharedInstance()->removeEventListener(EvtServerEvent, &counter);
    MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
    frame();
}
BENCHMARK(BM_StreamEventsToEvent18)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DecodedMessagesToEvent18(benchmark::State& state) {
    prepareDevice();
    Counter counter;
    Model::sharedInstance()->addEventListener(EvtServerEvent, &counter);
    double seconds = 0;
    for (auto _ : state) {
        counter.received = 0;
        auto const start = std::chrono::steady_clock::now();
        for (std::string const& bytes : messages()) {
            core::Amf value;
            value.decode(bytes.data(), static_cast<int>(bytes.size()));
            MorvikServer::shared()->poolingHandler(value);
        }
        frame();
        double const elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds += elapsed;
        state.SetIterationTime(elapsed);
        if (counter.received != std::size_t(kEvents)) state.SkipWithError("events went missing");
    }
    state.counters["events_per_second"] = kEvents * double(state.iterations()) / seconds;
    Model::sharedInstance()->removeEventListener(EvtServerEvent, &counter);
}
BENCHMARK(BM_DecodedMessagesToEvent18)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
