// The moderators' complaints page rebuilding its list (GUIComplainPage::
// updateList) over 300 chat complaints, each a striped row of its escaped
// mark-up text and a copy button, against the same 300 texts laid out in
// plain rich-text views of the same width, and against building the 300
// texts alone, in the same run. Reported in ms a rebuild; "ratio" is the
// page's time over the plain views', "ratio_texts" over the texts'. No frame
// is drawn.
// Timed by this thread's CPU clock; the window also beside as many plain
// labels as it holds, built in the same run ("ms", "labelsMs").
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/profiles/GUIComplainPage.h"
#include "gui/windows/profiles/SocialKit.h"
#include "messages/records/PartyRecords.h"
#include "support/BenchScene.h"
#include "support/LabelBaseline.h"
#include "support/LabelCount.h"
#include "support/ThreadClock.h"
#include "templates/ChatTemplates.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kComplaints = 300;
constexpr int kWidth = 1500;

using bench_support::object;

struct Bench : bench_support::BenchScene {
    std::shared_ptr<GUIComplainPage> page;

    Bench()
        : BenchScene("profiles", 1600, 1000, {{'0', '9'}, {'A', 'Z'}, {'a', 'z'}, {0x410, 0x44F}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt"}) {
        World& world = World::sharedInstance();
        world.setChatChannels(AmfLongMap<ChatChannel>(object(
            {{"2", object({{"channel", 2}, {"title", "Area"}, {"textColor", "#00ff00"}})}})));
        auto& complaints = world.user().getImpl().complaints;
        for (int i = 0; i < kComplaints; ++i) {
            std::string const key = "k" + std::to_string(1000 + i);
            complaints[key] = ComplaintData(object(
                {{"author", "Reporter" + std::to_string(i)},
                 {"from", object({{"nick", "Sender" + std::to_string(i)}})},
                 {"to", object({{"0", std::string("Someone")}})},
                 {"key", key},
                 {"msg", "Message number " + std::to_string(i) + " with <b>marks</b> and {tags}"},
                 {"type", std::string("chat")},
                 {"channel", 2},
                 {"msgTime", 1.7e9 + i},
                 {"complaintTime", 1.7e9 + i}}));
        }
        page = GUIComplainPage::complainPage();
        page->setWidthAndHeight(kWidth, 900);
        page->onLoad();
    }
    ~Bench() {
        page->onUnload();
        page.reset();
        World& world = World::sharedInstance();
        world.user().getImpl().complaints.clear();
        world.setChatChannels({});
    }
};

double plainSeconds = 0;
double textSeconds = 0;

// The least the page stands on: each complaint's escaped mark-up, no layout.
void BM_ComplaintTexts(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    auto const& complaints = World::sharedInstance().user().getComplaints();
    double const start = bench_support::threadSeconds();
    for (auto _ : state)
        for (auto const& [key, complaint] : complaints)
            benchmark::DoNotOptimize(GUIComplainPage::complaintText(complaint));
    textSeconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms_per_rebuild"] = textSeconds * 1e3;
}

void BM_PlainRichTextViews(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    std::vector<std::string> texts;
    for (auto const& [key, complaint] : World::sharedInstance().user().getComplaints())
        texts.push_back(GUIComplainPage::complaintText(complaint));
    double const start = bench_support::threadSeconds();
    for (auto _ : state)
        for (std::string const& text : texts)
            benchmark::DoNotOptimize(Gui::Social::richText(kWidth, text));
    plainSeconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms_per_rebuild"] = plainSeconds * 1e3;
}

void BM_ComplaintsPageUpdateList(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    double const start = bench_support::threadSeconds();
    for (auto _ : state) bench.page->updateList();
    double const seconds = bench_support::cpuSecondsPerIteration(start, state);
    state.counters["ms_per_rebuild"] = seconds * 1e3;
    if (plainSeconds > 0) state.counters["ratio"] = seconds / plainSeconds;
    if (textSeconds > 0) state.counters["ratio_texts"] = seconds / textSeconds;
    int const labels = bench_support::labelsIn(*bench.page);
    bench_support::reportAgainstLabels(state, seconds, bench_support::plainLabelsSeconds(labels),
                                       labels);
}

} // namespace

BENCHMARK(BM_ComplaintTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRichTextViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComplaintsPageUpdateList)->Unit(benchmark::kMillisecond);
