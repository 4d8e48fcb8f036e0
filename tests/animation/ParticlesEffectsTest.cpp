// The screen particle effects: playing only loaded emitters, stopping the
// first of a name, dropping an emitter that reports it finished (Evt 300
// through Model), and payloads without keys.
#include "animation/ParticlesEffects.h"

#include "animation/particles/ParticleRenderDevice.h"
#include "app/bus/Model.h"
#include "platform/particles/ParticleKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays particle effects against a real emitter table and checks which emitters an effects node
// still holds. The particle kit and Model are shared by the whole process, so both are emptied
// before and after each test. A node hears that an emitter has finished through Model, so a test
// has to call drain() before the list of emitters shows it.
class ParticlesEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ParticleKit::shared().reset();
        // Effect nodes play the emitters the render device makes.
        ASSERT_TRUE(device.Create());
        engine::ParticleKit::shared().init(&device, {});
        // Two emitters, one per line: "sparks" with a setting and "stars" with none. Any other
        // name counts as not loaded.
        std::string const file = "sparks life=1\nstars\n";
        engine::ParticleKit::shared().loadEmittersFromMemory(
            engine::Data(std::vector<char>(file.begin(), file.end())));
        Model::sharedInstance()->clear();
    }
    void TearDown() override {
        // The kit was given the address of device, so it is reset before the device is destroyed.
        engine::ParticleKit::shared().reset();
        device.Destroy();
        Model::sharedInstance()->clear();
    }
    static void drain() { Model::sharedInstance()->update(0); }

    ParticleRenderDevice device{64, 64};
};

TEST_F(ParticlesEffectsTest, PlaysLoadedEffectsAndStopsByName) {
    auto effects = ParticlesEffects::particlesEffects();
    effects->playEffect("missing", false, 1, 2, 1);
    EXPECT_TRUE(effects->getEmitters().empty());
    effects->stopEffect("missing");

    // Two emitters share the name and differ in position, so x tells which one was stopped: 10 for
    // the first, 30 for the second.
    effects->playEffect("sparks", false, 10, 20, 2);
    effects->playEffect("sparks", true, 30, 40, 1);
    effects->playEffect("stars", true, 0, 0, 1);
    ASSERT_EQ(effects->getEmitters().size(), 3u);
    // Held here so that the emitter can still be asked for its parent after stopEffect has taken
    // it off the list.
    auto const first = effects->getEmitters().front();
    EXPECT_EQ(first->getPosition().x, 10);
    EXPECT_EQ(first->getScale(), 2);
    EXPECT_EQ(first->getState(), MagicEmitter::Playing);
    EXPECT_EQ(first->getParent(), effects.get());

    effects->stopEffect("sparks");
    ASSERT_EQ(effects->getEmitters().size(), 2u);
    EXPECT_EQ(effects->getEmitters().front()->getPosition().x, 30) << "the second keeps playing";
    EXPECT_EQ(first->getParent(), nullptr);

    effects->stopAllEffects();
    EXPECT_TRUE(effects->getEmitters().empty());
    EXPECT_TRUE(effects->getChildren().empty());
}

TEST_F(ParticlesEffectsTest, AFinishedEmitterIsDroppedAndOddPayloadsIgnored) {
    auto effects = ParticlesEffects::particlesEffects();
    effects->playEffect("sparks", false, 0, 0, 1);
    effects->playEffect("stars", true, 0, 0, 1);
    drain();
    ASSERT_EQ(effects->getEmitters().size(), 2u) << "state 1 is not an end";

    // This emitter belongs to no effects node. Its end is announced on the same bus, so the node
    // has to compare the sender with its own emitters.
    auto elsewhere = MagicEmitter::magicEmitter("stars", 0, 0);
    ASSERT_TRUE(elsewhere->checkEmitter());
    elsewhere->setState(MagicEmitter::Finished, false);
    // Three payloads in turn: no sender, a sender that is a number and not an emitter, and no keys
    // at all.
    Model::sharedInstance()->scheduleEvent(EvtEmitterState, {{"state", 0}});
    Model::sharedInstance()->scheduleEvent(EvtEmitterState, {{"sender", 5}, {"state", 0}});
    Model::sharedInstance()->scheduleEvent(EvtEmitterState, {});
    drain();
    EXPECT_EQ(effects->getEmitters().size(), 2u);

    // The front emitter is "sparks", played first, so "stars" is the one left.
    effects->getEmitters().front()->setState(MagicEmitter::Finished, false);
    drain();
    ASSERT_EQ(effects->getEmitters().size(), 1u);
    EXPECT_EQ(effects->getEmitters().front()->getName(), "stars");
}

} // namespace
