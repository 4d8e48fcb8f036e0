// The effect node over the kit and the real device (nothing drawn): binding
// to a private copy, the states it asks for and the ones the effect reaches
// by itself, each raised as Evt 300 on Model, the loop that restarts without
// an event, unbinding, and the kit ending an emitter a node still plays.
#include "animation/MagicEmitter.h"
#include "animation/particles/ParticleRenderDevice.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "platform/particles/ParticleKit.h"
#include "support/HeardEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::ParticleKit& kit() {
    return engine::ParticleKit::shared();
}

// The kit and Model are shared by the whole process, so they are cleared at both ends of a test;
// what one test left there would otherwise show up in the next.
class MagicEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit().reset();
        Model::sharedInstance()->clear();
        ASSERT_TRUE(device.Create());
        kit().init(&device, {});
        // "burst" gives births for 0.1 s, each living 0.1 s.
        std::string const file = "burst rate=100 life=0.1 duration=0.1\nglow rate=10 life=1\n";
        // The file has one definition per line, hence two; the tests bind to them by the first
        // word of the line.
        ASSERT_EQ(
            kit().loadEmittersFromMemory(engine::Data(std::vector<char>(file.begin(), file.end()))),
            2);
    }
    // The kit goes first because it was given the address of `device`, which must still be usable
    // while the kit lets its emitters go.
    void TearDown() override {
        kit().reset();
        device.Destroy();
        Model::sharedInstance()->clear();
    }
    // The states of the Evt 300 payloads of one drain, each checked to name
    // `node` as its sender.
    std::vector<int> states(std::shared_ptr<MagicEmitter> const& node) {
        std::vector<int> out;
        heard.drain();
        for (EventData const& data : heard.payloads) {
            // The defaults make an incomplete payload fail: a missing sender reads as null and a
            // missing state as -1, which is none of the states 0, 1 and 2.
            EXPECT_EQ(getEventData<std::shared_ptr<MagicEmitter>>(data, "sender", nullptr), node);
            out.push_back(getEventData<int>(data, "state", -1));
        }
        return out;
    }
    static void run(MagicEmitter& node, int frames) {
        // A fixed step of 1/30 s makes the frame counts readable as time: 3 frames are 0.1 s, 30
        // frames are 1 s.
        for (int i = 0; i < frames; ++i) node.update(1.0f / 30);
    }

    ParticleRenderDevice device{64, 64};
    testing_support::HeardEvents heard{{300}};
};

TEST_F(MagicEmitterTest, APlayedEffectReportsRunningThenItsEnd) {
    auto const node = MagicEmitter::magicEmitter("burst", 0, 0);
    ASSERT_TRUE(node->isBound());
    ASSERT_TRUE(node->getEmitter());
    EXPECT_EQ(node->getEmitter()->getNode(), node.get());
    EXPECT_NE(node->getEmitter(), kit().getLoadedEmitter("burst")) << "a private copy";
    EXPECT_EQ(node->getEmitter()->GetState(), 0) << "bound stopped";
    EXPECT_TRUE(node->checkEmitter()) << "bound already: nothing changes";

    // Only the first call changes the state. The second asks for the state already held, so its
    // loop flag is dropped and just one event is heard.
    node->setState(MagicEmitter::Playing, false);
    node->setState(MagicEmitter::Playing, true);
    EXPECT_FALSE(node->isLoop()) << "the state it has already: loop kept";
    EXPECT_EQ(states(node), std::vector<int>{1});

    // After 0.1 s the births stop, but the last particles still have up to 0.1 s to live. Ten more
    // frames bring the time to about 0.43 s, well past the 0.2 s the effect needs.
    run(*node, 3);
    EXPECT_TRUE(states(node).empty()) << "still running";
    run(*node, 10);
    EXPECT_EQ(node->getState(), 0);
    EXPECT_EQ(states(node), std::vector<int>{0});
}

TEST_F(MagicEmitterTest, ALoopRestartsWithoutAnEventUntilInterrupted) {
    auto const node = MagicEmitter::magicEmitter("burst", 0, 0);
    node->setState(MagicEmitter::Playing, true);
    EXPECT_EQ(states(node), std::vector<int>{1});
    // One second is several times the 0.2 s a run takes, so a state of 1 afterwards can only come
    // from restarts.
    run(*node, 30);
    EXPECT_TRUE(states(node).empty());
    EXPECT_EQ(node->getEmitter()->GetState(), 1) << "started again";

    // The loop flag is passed as true here too, yet the effect must still run out and report 0.
    node->setState(MagicEmitter::Interrupted, true);
    EXPECT_EQ(states(node), std::vector<int>{2});
    run(*node, 30);
    EXPECT_EQ(states(node), std::vector<int>{0}) << "an interrupted loop ends";
}

TEST_F(MagicEmitterTest, UnboundNodesDoNothingAndUnbindingDeletesTheCopy) {
    auto const unknown = MagicEmitter::magicEmitter("missing", 0, 0);
    EXPECT_FALSE(unknown->isBound());
    unknown->setState(MagicEmitter::Playing, true);
    EXPECT_FALSE(unknown->isLoop());
    EXPECT_EQ(unknown->getState(), 0);
    run(*unknown, 2);
    EXPECT_TRUE(states(unknown).empty());

    auto const node = MagicEmitter::magicEmitter("glow", 0, 0);
    // The id is kept by value, since unbinding removes the emitter it would be read from.
    int const id = node->getEmitter()->GetId();
    node->setState(MagicEmitter::Playing, false);
    // Called only to drain the event of the start, so that the last check hears just what
    // unbinding and rebinding raise.
    states(node);
    // A new name drops the old copy at once but binds nothing; the new copy is made by
    // checkEmitter below.
    node->setName("burst", "");
    EXPECT_FALSE(node->isBound());
    EXPECT_EQ(node->getState(), 0);
    EXPECT_EQ(node->getName(), "burst");
    EXPECT_FALSE(kit().getEmitter(id)) << "the copy is gone from the kit";
    EXPECT_TRUE(node->checkEmitter());
    EXPECT_EQ(node->getEmitter()->GetDefinition().name, "burst");
    EXPECT_TRUE(states(node).empty()) << "rebinding is no state change";

    // This clears the name as well as the binding, so checkEmitter has nothing left to bind to.
    node->resetEmitter();
    EXPECT_EQ(node->getName(), "");
    EXPECT_FALSE(node->checkEmitter());
}

TEST_F(MagicEmitterTest, AReplacedCopyForgetsItsNodeAndTheKitsEndIsSafe) {
    auto node = MagicEmitter::magicEmitter("glow", 0, 0);
    // Holding both copies here keeps them alive after their nodes let go, so their back pointers
    // can still be read.
    std::shared_ptr<ParticleEmitter> const first = node->getEmitter();
    auto const other = MagicEmitter::magicEmitter("burst", 0, 0);
    std::shared_ptr<ParticleEmitter> const second = other->getEmitter();
    other->setEmitter(nullptr);
    EXPECT_EQ(second->getNode(), nullptr);
    node->setEmitter(second);
    EXPECT_EQ(first->getNode(), nullptr) << "the node may go before the copy it let go";
    node.reset();

    auto const playing = MagicEmitter::magicEmitter("glow", 0, 0);
    playing->setState(MagicEmitter::Playing, true);
    // Drains the event of the start before the kit is shut down under a node that is still
    // playing.
    states(playing);
    kit().shutdown();
    run(*playing, 2);
    playing->draw();
    playing->resetEmitter();
    EXPECT_FALSE(playing->isBound());
}

TEST_F(MagicEmitterTest, WithoutTheDevicesEmittersNothingBinds) {
    // The kit is not given the device again after this reset: the definition still loads, but no
    // node can bind to it.
    kit().reset();
    std::string const file = "plain\n";
    kit().loadEmittersFromMemory(engine::Data(std::vector<char>(file.begin(), file.end())));
    ASSERT_TRUE(kit().getLoadedEmitter("plain"));
    EXPECT_FALSE(MagicEmitter::magicEmitter("plain", 0, 0)->isBound());
}

} // namespace
