// The baseline every window benchmark reports beside its own thread CPU
// time: as many plain labels (GUILabel, one line, no wrap) as the window
// shows, built and dropped in the same run, in the same scene, on the same
// thread. "ms" is the window's CPU time an iteration, "labelsMs" the
// labels', "ratio" the one over the other. GL thread, after the scene's font
// is written.
#pragma once

#include "gui/controls/GUILabel.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bench_support {

inline constexpr char const* kPlainLabelFont = "static/data/font/normal.fnt";

// Thread CPU seconds of building and dropping `count` labels of `text(i)`
// (i from 0) in `font`: the median of nine runs after a warm one.
template <class Text>
double plainLabelsSeconds(int count, Text text, std::string const& font = kPlainLabelFont) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) texts.push_back(text(i));
    std::vector<double> runs;
    for (int run = 0; run < 10; ++run) {
        double const start = threadSeconds();
        {
            std::vector<std::shared_ptr<GUILabel>> labels;
            labels.reserve(texts.size());
            for (std::string const& t : texts)
                labels.push_back(GUILabel::labelWithString(t, font, 0, 0, false));
            benchmark::DoNotOptimize(labels.data());
        }
        if (run > 0) runs.push_back(threadSeconds() - start);
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

// `count` labels of 20 characters, "Label 0000000000000" and on.
inline double plainLabelsSeconds(int count, std::string const& font = kPlainLabelFont) {
    return plainLabelsSeconds(
        count,
        [](int i) {
            std::string digits = std::to_string(i);
            return "Label " + std::string(14 - std::min<std::size_t>(digits.size(), 14), '0') +
                   digits;
        },
        font);
}

// The plain labels a window shows: the labels under `node`, itself included.
inline int labelsUnder(engine::Node const& node) {
    int count = dynamic_cast<GUILabel const*>(&node) != nullptr;
    for (auto const& child : node.getChildren()) count += labelsUnder(*child);
    return count;
}

// The counters of a window's `seconds` an iteration beside the labels'.
inline void reportAgainstLabels(benchmark::State& state, double seconds, double labelSeconds,
                                int labels) {
    state.counters["ms"] = seconds * 1e3;
    state.counters["labels"] = double(labels);
    state.counters["labelsMs"] = labelSeconds * 1e3;
    if (labelSeconds > 0) state.counters["ratio"] = seconds / labelSeconds;
}

} // namespace bench_support
