// The spell book's rebuild: Gui::Book::Window::updateWidgets of 12 schools
// with 8 spell chains each (the overview's 12 panels and a tab per school,
// the school tab it was on loaded again with its 8 rows), against building
// those 8 rows alone (Trend::PageItem), in the same run. Reported per
// rebuild; "ratio" is the rebuild's time over the rows'. No frame is drawn.
#include "amf/AmfLongMap.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/character/BookTrendPage.h"
#include "gui/windows/character/BookTrendPageItem.h"
#include "gui/windows/character/BookWindow.h"
#include "messages/records/ItemTplRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ProgressionTemplates.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// 12 schools times 8 chains gives 96 chains. Each chain holds two spells, so the tables get 192
// spells, of which 96 are learnt.
constexpr int kSchools = 12;
constexpr int kChains = 8;

using bench_support::object;

// School s (1 to 12, class 1 for the odd ones, 2 for the even ones), chain
// c: spells 1000·s + 10·c (learnt) and + 1 (next, two costs).
struct Bench : bench_support::BenchScene {
    // Fills the shared World only when the base scene came up. If ok is false the tables stay as
    // they were, which is why both benchmarks test ok before touching a window.
    Bench()
        : BenchScene("book", 1136, 704, {{' ', '~'}, {0x401, 0x451}},
                     {"normal.fnt", "normal_bold.fnt", "large.fnt", "large_bold.fnt",
                      "small_gradient.fnt"}) {
        if (!ok) return;
        World& world = World::sharedInstance();
        core::Amf schools, spells, tpls;
        std::vector<int> learnt;
        for (int s = 1; s <= kSchools; ++s) {
            schools[std::to_string(s)] = object({{"code", s},
                                                 {"title", "School " + std::to_string(s)},
                                                 {"trends", s % 2 == 1 ? 1 : 2},
                                                 {"attr", "attr" + std::to_string(s)},
                                                 {"color", "#A08040"}});
            for (int c = 0; c < kChains; ++c) {
                // School 2, chain 3 gives 2030 for the learnt spell and 2031 for the next. The
                // step of 10 keeps chains apart, and 1000 per school leaves room for up to 100
                // chains before ids of two schools would meet.
                int const first = 1000 * s + 10 * c;
                spells[std::to_string(first)] = object({{"id", first},
                                                        {"dmgType", s},
                                                        {"firstSpellId", first},
                                                        {"nextSpellId", first + 1},
                                                        {"order", c},
                                                        {"rank", 1},
                                                        {"itemTplId", first}});
                // The second spell carries no nextSpellId, so the chain ends here. Its
                // firstSpellId points back to the first spell, and its two costs are keyed by 7
                // and 8, the ids of the "Res" templates added after the loops.
                spells[std::to_string(first + 1)] =
                    object({{"id", first + 1},
                            {"dmgType", s},
                            {"firstSpellId", first},
                            {"order", c},
                            {"rank", 1},
                            {"itemTplId", first + 1},
                            {"upgradeCost", object({{"7", 3}, {"8", 1}})}});
                // Each spell's itemTplId equals its own id, so a template is stored under that
                // same number for both spells of the chain.
                for (int id : {first, first + 1})
                    tpls[std::to_string(id)] =
                        object({{"id", id}, {"title", "Spell " + std::to_string(id)}});
                // Only the first spell of a chain is learnt. The second stays the one to be
                // bought, so a row has both a current and a next spell to show.
                learnt.push_back(first);
            }
        }
        // Templates 7 and 8 are the keys of every upgradeCost above. They can't clash with spell
        // templates, whose ids start at 1000.
        for (int id : {7, 8}) tpls[std::to_string(id)] = object({{"id", id}, {"title", "Res"}});
        world.setDmgTypes(AmfLongMap<DmgType>(schools));
        world.setSpells(AmfLongMap<Spell>(spells));
        world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
        world.setSpellRanks(AmfLongMap<SpellRank>(object({
            {"1", object({{"rank", 1}, {"attr", 0}, {"level", 1}})},
            {"2", object({{"rank", 2}, {"attr", 100}, {"level", 5}})},
        })));
        UserVO& user = world.user();
        user.getImpl().spellIds = learnt;
        // Trend 2 is the value the even schools carry in "trends", and the benchmarks open school
        // 2, so the shown school belongs to the user's trend.
        user.getImpl().trend = 2;
        // Level 5 equals the level of rank 2 above, the higher of the two ranks.
        user.getImpl().level = 5;
    }
    // World outlives this object, so what the constructor put there is taken out again; otherwise
    // the next benchmark in the process would start with these spells. This body runs before the
    // base scene's destructor, and also when ok was false.
    ~Bench() {
        World& world = World::sharedInstance();
        world.user().reset("");
        world.setDmgTypes({});
        world.setSpells({});
        world.setItemTpls({});
        world.setSpellRanks({});
    }
};

// Written by BM_BookRowsAlone and read by BM_BookUpdateWidgets. It stays 0 when the first was
// filtered out or skipped, and then no ratio is reported.
double baselineSeconds = 0;

// The shown school's page width, as the window gives it.
int pageWidth(Gui::Book::Window& window) {
    return window.getPropertySheet()->getContentView()->getClientWidth();
}

// The order matters: the window gets its size, then its widgets, and only then is a school chosen,
// so the selection acts on a window that is already filled. World must hold the school's record by
// now, so a Bench has to be alive.
std::shared_ptr<Gui::Book::Window> bookOnSchool(int code) {
    auto window = Morvik::create<Gui::Book::Window>();
    window->setWidthAndHeight(1100, 660);
    window->updateWidgets(false);
    window->selectPageByDmgType(World::sharedInstance().getDmgTypeById(code));
    return window;
}

void BM_BookRowsAlone(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        // SkipWithError only marks the run as failed and doesn't leave the function, so the return
        // is needed.
        state.SkipWithError("no GL context or font");
        return;
    }
    World& world = World::sharedInstance();
    // The window is a temporary that is gone after this line; only its page width is kept. The
    // rows below are thus laid out as wide as in the real window, while building that window stays
    // out of the measured time.
    int const width = pageWidth(*bookOnSchool(2));
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto rows = GUIFrame::frame(width, 0);
        rows->setLayout(GUIFrame::LayoutColumn, 0);
        rows->setIsAutoHeight(true);
        // Runs from chain 7 down to 0, so spells 2070 and 2071 make the first row and 2000 and
        // 2001 the last. The ids must match those Bench creates for school 2.
        for (int c = kChains - 1; c >= 0; --c)
            rows->addWidget(Morvik::create<Gui::Book::Trend::PageItem>(
                world.getSpellById(2000 + 10 * c), world.getSpellById(2000 + 10 * c + 1),
                engine::Color3B{160, 128, 64}, 100, 1, engine::Size{float(width), 0}));
        // Laying out is part of the timed work here, as it is in the window's benchmark, so both
        // sides of the ratio include it.
        rows->updateLayout();
        benchmark::DoNotOptimize(rows.get());
    }
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_BookUpdateWidgets(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // One window serves all passes and already stands on school 2, so the loop times rebuilding a
    // filled window, not creating one.
    auto window = bookOnSchool(2);
    std::size_t rows = 0;
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        window->updateWidgets(false);
        window->updateLayout();
        // Overwritten on each pass, so the counter reports the last rebuild. The empty test guards
        // the index 0, and a count of 0 shows that no school page was loaded.
        rows = window->getSchoolPages().empty() ? 0 : window->getSchoolPages()[0]->getRows().size();
        benchmark::DoNotOptimize(window.get());
    }
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["tabs"] = window->getPropertySheet()->getPagesCount();
    state.counters["rows"] = double(rows);
    // With 6 ms per rebuild and 2 ms for the rows the ratio is 3. The test keeps out a division by
    // zero when no baseline was taken.
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
}

} // namespace

// Benchmarks run in the order they are registered by default, so the baseline has to stay above
// the line that divides by it.
BENCHMARK(BM_BookRowsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BookUpdateWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
