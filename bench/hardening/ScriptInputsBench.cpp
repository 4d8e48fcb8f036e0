// The crafted movies of the script readers, each a committed corpus file of
// its fuzz target, read as the client reads it: a mini-game movie whose
// action lists itself twice (a chain that doubles at every level), a movie
// whose script pushes one 64 KiB string 8,192 times, and a mini-game call
// whose argument nests 63 arrays each claiming 128,000 entries; a movie
// that runs 3,000 "doAction" calls of such an action at its start; one of
// 10,000 states whose action sets a state and lists itself twice; one call
// of 8,192 arguments, each the same 64 KiB text, and one whose array holds
// 65,536 pushes of a 4 KiB text; a 64 KiB context name handed down a
// doubling chain in a long script; an action list of 16,000 one-element
// arrays beside the action's own name twice; 16,000 operands each copying a
// state of 8,000 one-element arrays; a 64 KiB state text formatted by 4,000
// "%1%", and a 4 KiB one by 1,000 in an action that lists itself twice; a
// door clip of 490,000 frame labels sent to one of them by an action listing
// itself twice, the same with 200,000 labels behind 1.5 million "nop", and
// 3.7 million "nop" before the calls.
// Beside them the baseline: a small real game read and played the same way.
// Each shows its time and its peak heap ("peak_MB"); each should stay within
// 0.1 s and 64 MB.
#include "support/CountingHeap.h"

#include "animation/swf/TSWFAnimations.h"
#include "gui/windows/minigames/script/MiniGameController.h"
#include "platform/base/FileUtils.h"
#include "platform/engine/Node.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

std::vector<char> corpusFile(std::string const& path) {
    std::ifstream in(std::string(MORVIK_CORPUS_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the heap of what the body does, from none live, and reports the peak.
template <class Body> void measured(benchmark::State& state, Body body) {
    std::int64_t peak = 0;
    for (auto _ : state) {
        liveBytes = 0;
        peakBytes = 0;
        counting = true;
        body();
        counting = false;
        peak = std::max<std::int64_t>(peak, peakBytes.load());
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
}

// The movie as the game window starts it: its script read, its declarations
// registered and the actions it runs at the start run.
void playGame(benchmark::State& state, std::string const& path) {
    std::vector<char> const bytes = corpusFile(path);
    if (bytes.empty()) {
        state.SkipWithError(("no corpus file " + path).c_str());
        return;
    }
    measured(state, [&] {
        auto definition = std::make_shared<TSWFDefinition>(std::make_shared<engine::Data>(bytes),
                                                           "minigames/bench.swf");
        definition->PrepareTextures();
        auto node = engine::Node::create();
        auto controller = std::make_shared<MiniGameControllerV1>(nullptr, node.get());
        controller->initiate(definition, "", {640, 480});
        benchmark::DoNotOptimize(controller->getCalls().size());
        controller->reset();
    });
}

void SmallGame(benchmark::State& state) {
    playGame(state, "minigamerules/seed-game");
}
BENCHMARK(SmallGame)->Unit(benchmark::kMillisecond);

void ActionListingItselfTwice(benchmark::State& state) {
    playGame(state, "minigamerules/seed-fan-out");
}
BENCHMARK(ActionListingItselfTwice)->Unit(benchmark::kMillisecond);

void NestedArraysClaimingEntries(benchmark::State& state) {
    playGame(state, "minigamerules/seed-nested-claims");
}
BENCHMARK(NestedArraysClaimingEntries)->Unit(benchmark::kMillisecond);

void ManyActionsRunAtTheStart(benchmark::State& state) {
    playGame(state, "minigamerules/seed-start-fan-out");
}
BENCHMARK(ManyActionsRunAtTheStart)->Unit(benchmark::kMillisecond);

void ManyStatesEachChangeTestingTheEnd(benchmark::State& state) {
    playGame(state, "minigamerules/seed-many-states");
}
BENCHMARK(ManyStatesEachChangeTestingTheEnd)->Unit(benchmark::kMillisecond);

void OneTextAsManyArguments(benchmark::State& state) {
    playGame(state, "minigamerules/seed-one-text-many-arguments");
}
BENCHMARK(OneTextAsManyArguments)->Unit(benchmark::kMillisecond);

void OneTextAsManyArrayElements(benchmark::State& state) {
    playGame(state, "minigamerules/seed-one-text-many-elements");
}
BENCHMARK(OneTextAsManyArrayElements)->Unit(benchmark::kMillisecond);

void LongContextDownADoublingChain(benchmark::State& state) {
    playGame(state, "minigamerules/seed-long-context");
}
BENCHMARK(LongContextDownADoublingChain)->Unit(benchmark::kMillisecond);

void ListOfArraysBesideItsOwnName(benchmark::State& state) {
    playGame(state, "minigamerules/seed-list-of-arrays");
}
BENCHMARK(ListOfArraysBesideItsOwnName)->Unit(benchmark::kMillisecond);

void OperandsEachCopyingALargeState(benchmark::State& state) {
    playGame(state, "minigamerules/seed-copied-state-operands");
}
BENCHMARK(OperandsEachCopyingALargeState)->Unit(benchmark::kMillisecond);

void StateTextFormattedManyTimes(benchmark::State& state) {
    playGame(state, "minigamerules/seed-state-formatted");
}
BENCHMARK(StateTextFormattedManyTimes)->Unit(benchmark::kMillisecond);

void StateTextFormattedDownADoublingChain(benchmark::State& state) {
    playGame(state, "minigamerules/seed-state-formatted-doubling");
}
BENCHMARK(StateTextFormattedDownADoublingChain)->Unit(benchmark::kMillisecond);

void ManyFrameLabels(benchmark::State& state) {
    playGame(state, "minigamerules/seed-many-labels");
}
BENCHMARK(ManyFrameLabels)->Unit(benchmark::kMillisecond);

void LabelsAfterManyNops(benchmark::State& state) {
    playGame(state, "minigamerules/seed-labels-after-nops");
}
BENCHMARK(LabelsAfterManyNops)->Unit(benchmark::kMillisecond);

void ManyNopsBeforeTheCalls(benchmark::State& state) {
    playGame(state, "minigamerules/seed-nops-before-calls");
}
BENCHMARK(ManyNopsBeforeTheCalls)->Unit(benchmark::kMillisecond);

void OneStringPushedManyTimes(benchmark::State& state) {
    std::vector<char> const bytes = corpusFile("scripttokens/seed-one-string-many-pushes");
    if (bytes.empty()) {
        state.SkipWithError("no corpus file");
        return;
    }
    measured(state, [&] {
        swf::Ref<swf::MovieDefinition> movie = swf::MovieDefinition::create(
            reinterpret_cast<std::uint8_t const*>(bytes.data()), bytes.size(), "f/bench.swf");
        benchmark::DoNotOptimize(movie ? movie->getAbcBlocks().size() : 0);
    });
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(OneStringPushedManyTimes)->Unit(benchmark::kMillisecond);

} // namespace
