// One frame of the fight screen's root (camera, music timer, low-health
// blink, its panels) beside a frame of an empty widget frame, in the same run.
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "fight/gui/GUIFightWidgets.h"
#include "gui/core/GUIFrame.h"
#include "gui/main/MainGUI.h"
#include "messages/BaseEvent.h"
#include "support/AmfValues.h"
#include "support/BenchView.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

using testing_support::object;

void BM_FightScreenFrame(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    auto gui = MainGUI::create();
    gui->setWidthAndHeight(1600, 900);
    // The main GUI is installed and the player's fighter set before the fight root is created, so
    // the root finds both from its first call on.
    MainGUI::install(gui);
    auto& fight = *FightModel::shared();
    // Health 10 of 100 puts the player at a tenth of his maximum, for the low-health blink.
    auto self = fight.getUsers().setUser(BaseEvent::construct(
        object({{"id", 5}, {"team", 1}, {"hp", 10}, {"maxHp", 100}}), BaseEvent::Type{49}));
    fight.setSelfUserId(5);
    fight.setSelfInfo(self);
    auto root = GUIFightWidgets::fightWidgets();
    gui->addWidget(root, -1);
    // Called by hand, since this benchmark loads no arena that would announce its completion.
    root->onArenaLoadComplete({{"changeInFight", true}});
    for (auto _ : state) {
        root->clientUpdate(1.0f / 30);
        benchmark::DoNotOptimize(root->getCameraX());
    }
    // The root is detached and released while the GUI and the fight model still exist; only then
    // are those taken down. They are shared, so a repeated call of this function starts from a new
    // set.
    gui->removeWidget(root);
    root.reset();
    World::sharedInstance().setGui(nullptr, nullptr);
    MainGUI::install(nullptr);
    FightModel::resetSharedInstance();
}
BENCHMARK(BM_FightScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    if (!bench_support::startBenchView(640, 480)) {
        state.SkipWithError("no GL context");
        return;
    }
    // Same size and time step as the fight screen, but with no children, so the difference between
    // the two timings is the screen's own work.
    auto frame = GUIFrame::frame(1600, 900);
    for (auto _ : state) {
        frame->clientUpdate(1.0f / 30);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
