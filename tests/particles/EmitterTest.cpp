// An emitter's states as an effect node sees them (interrupted until its
// last particle, a duration ending in 0 with no 2 between, shown frozen,
// stopped drawing nothing), its copies running on their own, and the steps
// it refuses or cuts.
#include "particles/ParticleKitSupport.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace particletest;
using engine::particles::Emitter;

namespace {

using EmitterTest = KitTest;

// Drives emitters with hand-picked time steps in milliseconds and checks their state, live count
// and drawn vertices. The tests get an emitter by name and settings, set its state, call Update to
// move time and, where drawing matters, Render into a recording device. Because particles move at
// random, drawn output is compared as raw vertex bytes, copied out here so that a later Render
// cannot change an earlier result. Tests that render call init() first.
std::vector<std::uint8_t> vertexBytes(RecordingDevice& device) {
    auto const* buffer = device.getVertexBuffer();
    return {buffer->data(), buffer->data() + buffer->getVertexCount() * buffer->getStride()};
}

} // namespace

// With max=1 the count shows a single life from birth to death. The steps add up to 450 ms and
// then 550 ms, either side of the 0.5 s life, and the interruption keeps a new particle from
// taking the place of the dead one.
TEST_F(EmitterTest, InterruptedUntilTheLastParticleIsGone) {
    auto const e = copyOf("one max=1 life=0.5 rate=100");
    ASSERT_TRUE(e);
    e->SetState(Emitter::Running);
    e->Update(200);
    EXPECT_EQ(e->GetLiveCount(), 1);
    e->SetState(Emitter::Interrupted);
    e->Update(200);
    e->Update(50);
    EXPECT_EQ(e->GetState(), Emitter::Interrupted) << "0.45 s: the particle lives";
    EXPECT_EQ(e->GetLiveCount(), 1);
    e->Update(100);
    EXPECT_EQ(e->GetState(), Emitter::Stopped) << "0.55 s";
    EXPECT_EQ(e->GetLiveCount(), 0);
}

// At 20 births a second the last one falls between 0.95 s and 1 s, so with a life of 0.5 s the
// emitter should stop between about 1.45 s and 1.5 s. The 150 steps cover 2.5 s, long enough to
// see that it stays stopped.
TEST_F(EmitterTest, ADurationEndsInStoppedAfterTheLastParticleWithNoInterruption) {
    auto const e = copyOf("timed rate=20 life=0.5 duration=1");
    e->SetState(Emitter::Running);
    double t = 0, stoppedAt = -1;
    int liveAtOne = 0, previousLive = 0;
    for (int step = 0; step < 150; ++step) {
        e->Update(16.7);
        t += 0.0167;
        int const state = e->GetState();
        ASSERT_TRUE(state == Emitter::Running || state == Emitter::Stopped) << state << " at " << t;
        if (state == Emitter::Stopped && stoppedAt < 0) stoppedAt = t;
        if (stoppedAt >= 0) {
            EXPECT_EQ(state, Emitter::Stopped) << "stays stopped";
        }
        // Starts a little past 1 s so that previousLive, too, was counted after the duration, and
        // ends before the last particle can die.
        if (t > 1.02 && t < 1.4) {
            EXPECT_EQ(state, Emitter::Running) << "its particles still fly at " << t;
            EXPECT_LE(e->GetLiveCount(), previousLive) << "no births after the duration";
            liveAtOne = std::max(liveAtOne, e->GetLiveCount());
        }
        previousLive = e->GetLiveCount();
    }
    // Shows that the window above really saw particles; without it a count of zero throughout
    // would pass.
    EXPECT_GT(liveAtOne, 0);
    EXPECT_GT(stoppedAt, 1.4);
    EXPECT_LT(stoppedAt, 1.52);
}

TEST_F(EmitterTest, ShownKeepsItsParticlesWhereTheyAreAndStoppedDrawsNothing) {
    init();
    auto const e = copyOf("frozen rate=10 life=5 speed=100 spread=90");
    e->SetState(Emitter::Running);
    e->Update(500);
    e->SetState(Emitter::Shown);
    e->Render();
    auto const before = vertexBytes(device);
    // Two empty buffers would compare equal, so the frozen picture has to hold something first.
    ASSERT_FALSE(before.empty());
    e->Update(500);
    e->Render();
    EXPECT_EQ(vertexBytes(device), before);
    EXPECT_EQ(e->GetState(), Emitter::Shown);

    device.log.clear();
    e->SetState(Emitter::Stopped);
    e->Render();
    EXPECT_EQ(e->GetLiveCount(), 0);
    // Stopping dropped the particles, and no Update follows, so nothing has been born by the time
    // of this Render.
    e->SetState(Emitter::Running);
    e->Render();
    EXPECT_TRUE(device.log.empty()) << "stopped, then running with no particle yet: no call";
}

TEST_F(EmitterTest, ACopyRunsOnItsOwn) {
    auto const a = copyOf("c rate=10 life=2 speed=50 spread=360");
    a->SetState(Emitter::Running);
    a->Update(500);
    auto const b = kit().getEmitter(kit().duplicateEmitter(a->GetId()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetLiveCount(), a->GetLiveCount()) << "a copy starts where its source is";
    b->SetState(Emitter::Stopped);
    a->Update(500);
    EXPECT_EQ(a->GetState(), Emitter::Running);
    // Ten births in one second, none dead yet at a life of 2 s, and stopping the copy took none
    // away.
    EXPECT_EQ(a->GetLiveCount(), 10);
    EXPECT_EQ(b->GetLiveCount(), 0);

    // Two fresh copies of one emitter fly apart: each draws its own numbers.
    init();
    load("d rate=10 life=2 speed=50 spread=360");
    int const loaded = kit().getLoadedEmitter("d")->GetId();
    std::vector<std::uint8_t> drawn[2];
    for (auto& bytes : drawn) {
        auto const copy = kit().getEmitter(kit().duplicateEmitter(loaded));
        copy->SetState(Emitter::Running);
        copy->Update(500);
        copy->Render();
        bytes = vertexBytes(device);
    }
    // Equal sizes mean both copies bore the same number of particles; only their random directions
    // may differ.
    EXPECT_EQ(drawn[0].size(), drawn[1].size());
    EXPECT_NE(drawn[0], drawn[1]);
}

// A step that is negative or not finite is ignored, while a huge finite one is cut to a second.
// The count of 10 after the bad steps also shows that none of them, NaN included, spoiled the
// emitter's clock.
TEST_F(EmitterTest, StepsItRefusesOrCutsAndBirthsNeverPastMax) {
    auto const e = copyOf("steps rate=10 life=5");
    e->SetState(Emitter::Running);
    for (double bad :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()})
        e->Update(bad);
    EXPECT_EQ(e->GetLiveCount(), 0);
    e->Update(1e9);
    EXPECT_EQ(e->GetLiveCount(), 10) << "one second of births at 10 a second";
    e->Update(0);
    EXPECT_EQ(e->GetLiveCount(), 10);

    // Unlimited, each of these steps would bear 10000 particles; max holds the count at 5 across
    // both.
    auto const full = copyOf("full rate=10000 max=5 life=10");
    full->SetState(Emitter::Running);
    full->Update(1000);
    full->Update(1000);
    EXPECT_EQ(full->GetLiveCount(), 5);

    // Numbers that are no state leave the current one in place.
    e->SetState(7);
    e->SetState(-1);
    EXPECT_EQ(e->GetState(), Emitter::Running);
}
