// A sea-battle round played out by the command manager: the new-round event
// with 6 shots (three a side, each making holes) over ships of 30 holes a
// side, stepped at 1/30 s until its round end has shown, through a view that
// does nothing (the model's, the commands' and the mediator's own work; µs a
// frame), beside the manager ticking 7 empty commands a frame, as many as
// the round's commands, in the same run.
#include "app/bus/Model.h"
#include "battle/commands/CommandsManager.h"
#include "battle/sea/SeaFightMediator.h"
#include "battle/sea/SeaFightModel.h"
#include "battle/sea/SeaFightView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Both benchmarks step the manager by this same time, which keeps their frames comparable.
constexpr float kFrame = 1.0f / 30;

// Stands in for the screen so that no drawing enters the time. The methods that return something
// give fixed values.
class QuietView : public SeaFightView {
public:
    void setShips(int, int) override {}
    void setGunState(bool, int, std::string const&, bool) override {}
    Point activateBlow(bool, int) override { return {0, 0}; }
    // Returns a real point and not an empty optional, so callers go on as if the shield has a
    // place.
    std::optional<Point> shieldPosition(bool, int) override { return Point{0, 0}; }
    void reflectShield(int, bool) override {}
    void activateShield(int) override {}
    void emptyShield(int) override {}
    void activateEnemyShield(int) override {}
    void setHoleState(bool, int, std::string const&) override {}
    void setHolesEnabled(bool) override {}
    void updateHolesEnabled() override {}
    void setPieceVisible(Piece, int, bool) override {}
    void setPieceRecommended(Piece, int, bool) override {}
    void setWheelEnabled(bool) override {}
    void hideShipControl() override {}
    void showDamage(EventData const&) override {}
    void showMessage(EventData const&) override {}
    Point guiSize() const override { return {1024, 768}; }
};

// Gives the holes 1 to 30 states from 0 to 4, six of each. With first = 0 hole 1 has state 1 and
// hole 5 has 0; with first = 2 hole 1 has 3 and hole 3 has 0.
core::Amf holesOfShip(int first) {
    core::Amf holes(core::Amf::Map{});
    for (int hole = 1; hole <= 30; ++hole) holes[std::to_string(hole)] = (hole + first) % 5;
    return holes;
}

// Both ships start at 5000 hp with different hole patterns, and each team fires three shots.
core::Amf round() {
    core::Amf state(core::Amf::Map{});
    state["team"] = 1;
    state["round"] = 2;
    state["shipHp"] = core::Amf(core::Amf::Map{{"1", core::Amf(5000)}, {"2", core::Amf(5000)}});
    state["holes"] = core::Amf(core::Amf::Map{{"1", holesOfShip(0)}, {"2", holesOfShip(2)}});
    core::Amf fires(core::Amf::Map{});
    for (int team : {1, 2}) {
        core::Amf shots(core::Amf::Map{});
        for (int i = 0; i < 3; ++i) {
            core::Amf shot(core::Amf::Map{});
            shot["part"] = i + 1;
            shot["roleIndex"] = i + 1;
            // The shots of a side do 40, 40 and 0, so the round also includes one without damage.
            shot["dmg"] = i == 2 ? 0 : 40;
            // Shot i names one hole, 5 + i, so the three shots touch holes 5, 6 and 7.
            shot["holes"] = core::Amf(core::Amf::Map{{std::to_string(5 + i), core::Amf(1)}});
            shots[std::to_string(i)] = shot;
        }
        fires[std::to_string(team)] = shots;
    }
    state["fires"] = fires;
    // Only the key 2 has an entry here, unlike the hp, holes and fires, which have both.
    state["dots"] = core::Amf(core::Amf::Map{{"2", core::Amf(15)}});
    return state;
}

void BM_SeaFightRoundPlayedOut(benchmark::State& state) {
    // The view is set before the model is first used, so the round finds it in place.
    SeaFightMediator::setView(std::make_shared<QuietView>());
    auto const& manager = CommandsManager::shared();
    core::Amf const data = round();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The model is cleared and prepared again with timing paused, so each iteration plays the
        // same round from the same start.
        SeaFightModel::shared()->clear();
        SeaFightModel::shared()->viewPrepare();
        state.ResumeTiming();
        SeaFightModel::shared()->newRound(data);
        // The round is over when no command is live. This relies on newRound adding commands at
        // once and on each of them finishing, as the loop has no other limit.
        while (manager->liveCount() > 0) {
            manager->update(kFrame);
            // Delivers what the commands scheduled on Model in this frame before the next one
            // begins.
            Model::sharedInstance()->update(0);
            ++frames;
        }
    }
    // Divided by the iterations: 600 frames in 10 rounds show as 60.
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    // The inverted rate is time divided by frames: 600 frames in 0.012 s come to 20 µs each.
    state.counters["us_per_frame"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Leftover commands go before the model and the mediator they may use, and the view is let go
    // last.
    manager->clear();
    SeaFightModel::resetSharedInstance();
    SeaFightMediator::resetSharedInstance();
    SeaFightMediator::setView(nullptr);
}
BENCHMARK(BM_SeaFightRoundPlayedOut)->Unit(benchmark::kMicrosecond);

// Has no work of its own, so ticking it costs only what the manager and the base command do.
struct Waiting : BaseCmd {
    Waiting() : BaseCmd("waiting") {}
};

void BM_SevenEmptyCommandsAFrame(benchmark::State& state) {
    auto const& manager = CommandsManager::shared();
    for (int i = 0; i < 7; ++i) {
        auto cmd = std::make_shared<Waiting>();
        // Long enough that no command runs out during the loop, so all seven are ticked in every
        // frame.
        cmd->setDuration(1.0e9f);
        manager->addAsyncCmd(cmd, {});
    }
    for (auto _ : state) manager->update(kFrame);
    // Needed because the manager is shared: commands left live here would keep the round's loop
    // above from ending if it ran afterwards.
    manager->clear();
}
BENCHMARK(BM_SevenEmptyCommandsAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
