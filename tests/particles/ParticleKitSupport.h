// The kit reset around each test, a recording device, and a copy of a
// loaded emitter the way an effect node takes one.
#pragma once

#include "particles/RecordingDevice.h"

#include <gtest/gtest.h>

namespace particletest {

inline engine::ParticleKit& kit() {
    return engine::ParticleKit::shared();
}

inline int load(std::string const& text) {
    return kit().loadEmittersFromMemory(engine::Data(std::vector<char>(text.begin(), text.end())));
}

class KitTest : public ::testing::Test {
protected:
    void SetUp() override { kit().reset(); }
    void TearDown() override { kit().reset(); }

    void init(engine::particles::Setup const& setup = {}) {
        ASSERT_TRUE(device.Create());
        kit().init(&device, setup);
    }
    // Loads the line and returns a copy of its emitter.
    std::shared_ptr<engine::particles::Emitter> copyOf(std::string const& line) {
        load(line);
        std::string const name = line.substr(0, line.find(' '));
        auto const loaded = kit().getLoadedEmitter(name);
        if (!loaded) return nullptr;
        return kit().getEmitter(kit().duplicateEmitter(loaded->GetId()));
    }

    RecordingDevice device;
};

} // namespace particletest
