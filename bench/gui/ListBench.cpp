// The long lists on this machine's GL (Mesa's software renderer here): ms
// per frame while scripted flicks run down a virtualised list of 10,000
// skinned rows (page size 10, 3 pages kept) and to and fro over a list panel
// holding 1,000 skinned rows, each against the same frame with an empty root as the
// baseline; with the rows the provider built per second while flicking, and
// the rows a list panel takes in per second when 1,000 are added to it.
#include "bench/gui/GuiBenchSetUp.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "platform/gl/GL.h"
#include "support/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using GuiBench::kHeight;
using GuiBench::kWidth;
using GuiBench::setUp;
using GuiBench::tearDown;
constexpr int kRowWidth = 300, kRowHeight = 28;
constexpr int kListX = 40, kListY = 40, kListWidth = 360, kListHeight = 560;

std::shared_ptr<GUIWidget> row() {
    auto r = GUIWidget::widget();
    r->setWidthAndHeight(kRowWidth, kRowHeight);
    r->addTileset(Tileset::tilesetWithPattern(0, "skin"));
    return r;
}

// Skinned rows, each built on request; counts what it built.
class Rows : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    explicit Rows(int count) : count_(count) {}
    int getCount() const override { return count_; }
    std::shared_ptr<GUIWidget> get(int const& index) const override {
        if (index < 0 || index >= count_) return nullptr;
        ++built;
        return row();
    }
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override {}
    mutable long long built = 0;

private:
    int count_;
};

struct Screen {
    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<GUIFrame> root;
};

Screen makeScreen() {
    Screen s;
    s.scene = engine::Scene::create();
    s.root = GUIFrame::frame(kWidth, kHeight);
    s.scene->addChild(s.root);
    engine::Director::shared().runWithScene(s.scene);
    return s;
}

void place(GUIFrame& root, std::shared_ptr<GUIWidget> const& list) {
    list->setIsPined(true);
    root.addWidget(list);
    list->setPosition(kListX, kListY);
    list->setWidthAndHeight(kListWidth, kListHeight);
}

// A flick a few frames long (press, 6 moves of 40 units a frame, release)
// given to the root frame as the touch layer would, then frames of coasting
// until the list rests (at most 100), then the next flick: the same way
// (down a long list) or the other way (to and fro).
class Flicks {
public:
    Flicks(GUIFrame& root, bool alternate) : root_(root), alternate_(alternate) {}
    template <class Resting> void frame(Resting const& resting) {
        float const x = kListX + 100;
        if (step_ == 0) {
            y_ = up_ ? 100.0f : 540.0f;
            root_.touchesBegan({touch(x, y_)});
        } else if (step_ <= 6) {
            y_ += up_ ? 40.0f : -40.0f;
            root_.touchesMoved({touch(x, y_)});
        } else if (step_ == 7) {
            root_.touchesEnded({touch(x, y_)});
        } else if (step_ > 10 && (resting() || step_ > 100)) {
            step_ = -1;
            if (alternate_) up_ = !up_;
        }
        ++step_;
    }

private:
    static std::shared_ptr<engine::Touch> touch(float x, float y) {
        return std::make_shared<engine::Touch>(1, engine::Point{x, kHeight - y});
    }
    GUIFrame& root_;
    bool alternate_;
    int step_ = 0;
    bool up_ = true;
    float y_ = 0;
};

void runFrame() {
    engine::Director::shared().mainLoop(1.0f / 30);
    glFinish();
}

void BM_EmptyFrameBaseline(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen();
    for (auto _ : state) runFrame();
    tearDown();
}

void BM_FlickVirtualized10000Rows(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen();
    auto rows = std::make_shared<Rows>(10000);
    auto list = GUIVirtualizedListPanel::create(rows, kRowHeight, 10, 3);
    place(*s.root, list);
    for (int i = 0; i < 3; ++i) runFrame();
    long long const before = rows->built;
    Flicks flicks(*s.root, false);
    for (auto _ : state) {
        flicks.frame([&] { return list->getInertiaState() == 0; });
        runFrame();
    }
    state.counters["rows_built/s"] =
        benchmark::Counter(static_cast<double>(rows->built - before), benchmark::Counter::kIsRate);
    state.counters["rows_built/frame"] =
        static_cast<double>(rows->built - before) / static_cast<double>(state.iterations());
    state.counters["top_row"] = list->getScroll()->getScrollPosition();
    list.reset();
    tearDown();
}

void BM_FlickListPanel1000Rows(benchmark::State& state) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen();
    auto list = GUIListPanel::listPanel(false, false);
    place(*s.root, list);
    for (int i = 0; i < 1000; ++i) list->addListItem(row());
    for (int i = 0; i < 3; ++i) runFrame();
    Flicks flicks(*s.root, true);
    for (auto _ : state) {
        flicks.frame([&] { return list->getInertiaState() == 0; });
        runFrame();
    }
    state.counters["position"] = list->getScrollPosition();
    tearDown();
}

// 1,000 rows added to a new list panel per iteration, and its first frame;
// one row at a time (the list lays them out when it is next drawn or read),
// or with the list's layout stopped while they go in and the rows laid out
// once, as a window refilling a long list does. This thread's CPU time ("ms").
void build1000Rows(benchmark::State& state, bool oneLayout) {
    if (!setUp()) {
        state.SkipWithError("no GL context");
        return;
    }
    Screen s = makeScreen();
    double const start = bench_support::threadSeconds();
    for (auto _ : state) {
        auto list = GUIListPanel::listPanel(false, false);
        place(*s.root, list);
        int const gap = list->getListSpace();
        if (oneLayout) list->stopListLayout();
        for (int i = 0; i < 1000; ++i) list->addListItem(row());
        if (oneLayout) list->setListSpace(gap);
        runFrame();
        s.root->removeWidget(list);
    }
    state.counters["ms"] = bench_support::cpuSecondsPerIteration(start, state) * 1e3;
    state.counters["rows_built/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * 1000), benchmark::Counter::kIsRate);
    tearDown();
}

void BM_Build1000RowListPanel(benchmark::State& state) {
    build1000Rows(state, false);
}

void BM_Build1000RowListPanelInOneLayout(benchmark::State& state) {
    build1000Rows(state, true);
}

} // namespace

BENCHMARK(BM_EmptyFrameBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlickVirtualized10000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlickListPanel1000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Build1000RowListPanel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Build1000RowListPanelInOneLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
