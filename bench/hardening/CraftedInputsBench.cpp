// Inputs made to be the worst case of their readers, each timed whole with
// the most heap it held at once ("peakHeapMB") and the blocks it took
// ("blocks"); every one should finish within 0.1 s and 64 MB:
// - a sea route text of 64 KB and of 1 MB (the longest read) whose one curve
//   has a control point in every three bytes, siblings all;
// - the effect record that once drove a fighter's stun count below 0 (its
//   own effect list names it again as a stun), put, listed and dropped as a
//   fight event does it ("stuns", the count left: 0);
// - 16 KB of rich text of lone "(" and of unclosed "{sys <", laid out in a
//   view 400 points wide (also within 50 ms);
// - a players list filled with 15,000 and 30,000 users one at a time, as the
//   windows fill it ("per_user", seconds: a fill that shifts the list for
//   every user doubles it with the users, one sort only adds its log).
#include "support/BenchTextScene.h"
#include "support/CountingHeap.h"

#include "amf/Amf.h"
#include "battle/effects/FightEffects.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/map/MapPathData.h"
#include "messages/BaseEvent.h"
#include "messages/BaseUser.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench_support::blocks;
using bench_support::counting;
using bench_support::liveBytes;
using bench_support::peakBytes;

// Runs the work once more with the heap counted and reports its peak.
template <class Work> void reportPeakHeap(benchmark::State& state, Work const& work) {
    liveBytes = 0;
    peakBytes = 0;
    blocks = 0;
    counting = true;
    work();
    counting = false;
    state.counters["peakHeapMB"] = static_cast<double>(peakBytes.load()) / 1e6;
    state.counters["blocks"] = static_cast<double>(blocks.load());
}

std::string siblingPointsRoute(std::size_t size) {
    std::string const head = R"({"r": {"title": "r", "pathCollection": [{"curvePoints": [)";
    std::string const tail = "{}]}]}}";
    std::string text = head;
    while (text.size() + 3 + tail.size() <= size) text += "{},";
    return text + tail;
}

void BM_SeaRouteOfSiblingPoints(benchmark::State& state) {
    std::string const text = siblingPointsRoute(static_cast<std::size_t>(state.range(0)));
    std::size_t points = 0;
    auto const read = [&] {
        MapPathData table;
        table.setData(text);
        points = 0;
        for (auto const& [key, value] : table.getRoutes()) {
            BezierCL const route(value);
            for (auto const& curve : route.getPathes()) points += curve.getCurvePoints().size();
        }
    };
    for (auto _ : state) {
        read();
        benchmark::DoNotOptimize(points);
    }
    reportPeakHeap(state, read);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_SeaRouteOfSiblingPoints)
    ->Arg(64 << 10)
    ->Arg(MapPathData::kMaxTextSize)
    ->Unit(benchmark::kMillisecond);

// An "effAdd"-shaped record without a type whose effect list holds the same
// id as a stun (an AMF3 array, as a message arrives).
constexpr char kRetypedStun[] =
    "\x09\x01\x05id\x04\x01\x0f"
    "effects\x09\x03\x01\x09\x01\x00\x04\x01\x09type\x06\x0bstuns\x01\x01";

void BM_StunRetypedByItsListThenDropped(benchmark::State& state) {
    int stuns = 0;
    auto const play = [&] {
        core::Amf record;
        record.decode(kRetypedStun, static_cast<int>(sizeof kRetypedStun - 1));
        auto const event = BaseEvent::construct(record, BaseEvent::Type{61});
        FightEffects effects;
        effects.addEffect(record);
        effects.updateEffects(event->getFromAmf("effects"), 0);
        effects.dropEffect(*event);
        stuns = effects.getStuns();
    };
    for (auto _ : state) {
        play();
        benchmark::DoNotOptimize(stuns);
    }
    reportPeakHeap(state, play);
    state.counters["stuns"] = stuns;
    state.counters["bytes"] = static_cast<double>(sizeof kRetypedStun - 1);
}
BENCHMARK(BM_StunRetypedByItsListThenDropped)->Unit(benchmark::kMicrosecond);

void layOutSixteenKilobytesOf(benchmark::State& state, std::string const& piece) {
    bench_support::BenchTextScene view("crafted");
    if (!view.ok) {
        state.SkipWithError("no GL context or fonts");
        return;
    }
    std::string const text = bench_support::repeatedTo(piece, 16 * 1024);
    auto const richText = GUICustomRichTextView::customRichText({400, 0});
    auto const layOut = [&] { richText->setText(text, 0, true); };
    for (auto _ : state) layOut();
    reportPeakHeap(state, layOut);
}

void BM_RichTextOfLoneParentheses(benchmark::State& state) {
    layOutSixteenKilobytesOf(state, "(");
}
BENCHMARK(BM_RichTextOfLoneParentheses)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RichTextOfUnclosedSysTags(benchmark::State& state) {
    layOutSixteenKilobytesOf(state, "{sys <");
}
BENCHMARK(BM_RichTextOfUnclosedSysTags)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<BaseUser> players(int count) {
    std::vector<BaseUser> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        core::Amf fields(core::Amf::TypeArray);
        char nick[24];
        std::snprintf(nick, sizeof nick, "Player%05d", i);
        fields["nick"] = std::string(nick);
        fields["id"] = i + 1;
        fields["level"] = 1 + i % 100;
        fields["online"] = true;
        out.emplace_back(fields);
    }
    return out;
}

void BM_PlayersListFilledOneByOne(benchmark::State& state) {
    std::vector<BaseUser> const users = players(static_cast<int>(state.range(0)));
    auto const fill = [&] {
        ChatUsersProvider provider(nullptr);
        for (BaseUser const& user : users) provider.updateUser(user);
        benchmark::DoNotOptimize(provider.getAllUsers().data());
    };
    for (auto _ : state) fill();
    reportPeakHeap(state, fill);
    state.counters["per_user"] =
        benchmark::Counter(double(state.iterations()) * double(users.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayersListFilledOneByOne)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
