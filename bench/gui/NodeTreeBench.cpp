// The per-frame walk of a node tree: 4,681 nodes, eight children to a node,
// four levels under the root. One
// iteration is one frame's update step over the whole tree (every node's
// hook runs and calls the base, which walks its children); BM_NodeTreeDraw
// is the draw pass over the same tree. Nothing changes the children, so the
// walk copies nothing; items per second are nodes walked.
#include "platform/engine/Node.h"
#include "platform/engine/TransformStack.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::shared_ptr<engine::Node> tree(int levels, int fanOut, int& count) {
    auto node = engine::Node::create();
    ++count;
    if (levels > 0)
        for (int i = 0; i < fanOut; ++i) node->addChild(tree(levels - 1, fanOut, count), i % 3);
    return node;
}

void BM_NodeTreeUpdate(benchmark::State& state) {
    int count = 0;
    auto const root = tree(4, 8, count);
    for (auto _ : state) root->update(1.0f / 30);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["nodes"] = count;
}
BENCHMARK(BM_NodeTreeUpdate)->Unit(benchmark::kMicrosecond);

void BM_NodeTreeDraw(benchmark::State& state) {
    int count = 0;
    auto const root = tree(4, 8, count);
    for (auto _ : state) {
        engine::TransformStack::reset();
        root->visit();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["nodes"] = count;
}
BENCHMARK(BM_NodeTreeDraw)->Unit(benchmark::kMicrosecond);

} // namespace
