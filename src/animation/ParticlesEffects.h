// ParticlesEffects: the world's effects layer (EffectsLayer) as the particle
// kit draws it: each played effect is a MagicEmitter child at its point,
// stopped by name, and dropped when it reports it has finished (Evt 300 from
// Model). GL thread only.
#pragma once

#include "animation/MagicEmitter.h"
#include "world/EffectsLayer.h"

#include <list>
#include <memory>
#include <string>

class ParticlesEffects : public EffectsLayer {
public:
    static std::shared_ptr<ParticlesEffects> particlesEffects();

    ParticlesEffects();
    ~ParticlesEffects() override;

    void playEffect(std::string const& name, bool loop, int x, int y, float scale) override;
    void stopEffect(std::string const& name) override;
    void stopEmitter(std::shared_ptr<MagicEmitter> const& emitter);
    void stopAllEffects();

    std::list<std::shared_ptr<MagicEmitter>> const& getEmitters() const { return emitters_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::list<std::shared_ptr<MagicEmitter>> emitters_;
};
