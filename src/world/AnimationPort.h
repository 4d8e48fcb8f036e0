// What the world asks of the animation side above it: the screen's effects
// layer, the per-frame step of the movie registry, and what a reset drops:
// the battle sprites' skeleton caches and pack manager, and the shared
// movies. The shell installs it
// (World::setAnimationPort); without one these steps are skipped. Each
// operation has an empty default so each half of the animation side fills
// only its own. GL thread only.
#pragma once

#include <memory>

class EffectsLayer;

class AnimationPort {
public:
    virtual ~AnimationPort() = default;

    // The layer the widgets' particle effects play on; none without one.
    virtual std::shared_ptr<EffectsLayer> makeEffectsLayer() { return nullptr; }

    // Steps the shared movies after the commands of this frame.
    virtual void updateMovies(float dt) { (void)dt; }
    // World::reset: the skeletons, their decorations and the pack manager
    // forget every pack, so the next game reads them afresh.
    virtual void resetSkeletons() {}
    // World::reset: the movie registry and the shared movie instance go.
    virtual void resetMovies() {}
};
