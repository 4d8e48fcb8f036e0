// A craft page's rebuild (updateData) with a filter set, over 500 recipes
// in 60 groups (10 top groups of 5 sub-groups each), against one upper-casing
// of the 500 recipe titles, in the same run. Reported in ms; "ratio" is the
// rebuild's time over the upper-casing's.
#include "amf/AmfLongMap.h"
#include "app/text/Utils.h"
#include "gui/windows/professions/CraftPage.h"
#include "messages/records/FarmRecords.h"
#include "support/BenchScene.h"
#include "support/BenchTiming.h"
#include "templates/ProfessionTemplates.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecipes = 500;
constexpr int kTopGroups = 10;
constexpr int kSubGroups = 5;

using bench_support::object;

// The window as the page sees it: the filter and a header frame.
class BenchWindow : public Gui::Professions::WindowBase {
public:
    // The page needs a window to read its filter and header from; this one adds nothing beyond the
    // base class but that header.
    BenchWindow() : WindowBase("professions", Big) {}
    std::shared_ptr<GUIFrame> getPropertySheetHeaderFrame() override {
        // Made on the first call and kept, so later rebuilds get the same frame and do not pay for
        // a new one.
        if (!header_) header_ = GUIFrame::frame(600, 120);
        return header_;
    }

private:
    std::shared_ptr<GUIFrame> header_;
};

// Used for the recipes and for the baseline's titles, so both benchmarks work on the same 500
// strings.
std::string titleOf(int id) {
    return "Рецепт " + std::to_string(id);
}

struct Bench : bench_support::BenchScene {
    // The second glyph range covers the Cyrillic letters of the recipe titles and the first one
    // their digits and spaces.
    Bench()
        : BenchScene("craft_page", 1200, 800, {{' ', '~'}, {0x400, 0x44F}},
                     {"normal.fnt", "normal_bold.fnt", "large_bold.fnt"}) {
        if (ok) fillWorld();
    }
    // World is shared with the program's other benchmarks, so the tables filled here are emptied
    // again.
    ~Bench() {
        World& world = World::sharedInstance();
        world.setProfs({});
        world.setRecipes({});
        world.setRecipeGroups({});
    }

    static void fillWorld() {
        World& world = World::sharedInstance();
        world.setProfs(AmfLongMap<Prof>(
            object({{"1", object({{"id", 1}, {"title", "CRAFT"}, {"type", "craft"}})}})));
        core::Amf groups;
        // Ids run on through both levels: top group 1 has sub-groups 2 to 6, the next top group is
        // 7, and the last sub-group is 60. The counter ends at 61, which the recipes below rely
        // on.
        int id = 1;
        for (int top = 1; top <= kTopGroups; ++top, ++id) {
            int const parent = id;
            groups[std::to_string(parent)] =
                object({{"id", parent}, {"title", "G"}, {"order", double(top)}});
            for (int sub = 1; sub <= kSubGroups; ++sub) {
                ++id;
                groups[std::to_string(id)] = object({{"id", id},
                                                     {"title", "S"},
                                                     {"order", double(sub)},
                                                     {"parentGroupId", parent}});
            }
        }
        world.setRecipeGroups(AmfLongMap<RecipeGroup>(groups));
        core::Amf recipes;
        // Recipes are dealt over groups 1 to 60, as id - 1 is 60 here: recipe 59 goes to group 60,
        // recipe 60 to group 1 and recipe 121 to group 2. Top groups thus hold recipes of their
        // own too. The order value runs from 0 to 6, so many recipes share one.
        for (int r = 1; r <= kRecipes; ++r)
            recipes[std::to_string(r)] = object({{"id", r},
                                                 {"title", titleOf(r)},
                                                 {"profId", 1},
                                                 {"order", r % 7},
                                                 {"recipeGroupId", 1 + (r % (id - 1))}});
        world.setRecipes(AmfLongMap<Recipe>(recipes));
    }
};

// Passes the baseline's time to the rebuild benchmark. It stays 0 if the baseline was not run, and
// the ratio is then left out.
double baselineSeconds = 0;

void BM_UpperCaseTitles(benchmark::State& state) {
    std::vector<std::string> titles;
    for (int r = 1; r <= kRecipes; ++r) titles.push_back(titleOf(r));
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state)
        for (auto const& title : titles) benchmark::DoNotOptimize(Utils::to_upper_copy(title));
    baselineSeconds = bench_support::secondsPerIteration(start, state);
}

void BM_FilteredUpdateData(benchmark::State& state) {
    Bench bench;
    if (!bench.ok) {
        state.SkipWithError("no GL context or font");
        return;
    }
    // The page gets a raw pointer to the window. Being declared first, the window is destroyed
    // after the page.
    auto window = Morvik::create<BenchWindow>();
    Prof const* prof = World::sharedInstance().getProfById(1);
    auto page = Morvik::create<Gui::Professions::Craft::Page>(
        window.get(), 1000, 600, prof,
        std::make_shared<Gui::Professions::Craft::IngredientsByRecipe>());
    bench.scene->addChild(page);
    page->onLoad();
    // Lower case on purpose of the comparison: the titles start with a capital. Ignoring case, 111
    // of the 500 begin with this text: 4, 40 to 49 and 400 to 499.
    window->setFilter("рецепт 4");
    auto const start = std::chrono::steady_clock::now();
    for (auto _ : state) page->updateData();
    double const seconds = bench_support::secondsPerIteration(start, state);
    state.counters["groups"] = double(page->getRecipeGroups().size());
    if (baselineSeconds > 0) state.counters["ratio"] = seconds / baselineSeconds;
    // Takes the page off the scene, so that its last owner is the local pointer and it goes before
    // the window and the World tables.
    bench.scene->removeChild(page);
}

} // namespace

// Benchmarks run in the order they are registered, so the baseline has to stay first for the ratio
// to have a value.
BENCHMARK(BM_UpperCaseTitles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilteredUpdateData)->Unit(benchmark::kMillisecond)->UseRealTime();
