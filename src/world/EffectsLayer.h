// EffectsLayer: the screen-wide node on which widgets' particle effects play
// (Evt 392), above the interface. The world keeps one on its root layer from
// the login menu on; the animation side makes it (AnimationPort), since the
// effects themselves live there. GL thread only.
#pragma once

#include "platform/engine/Node.h"

#include <string>

class EffectsLayer : public engine::Node {
public:
    // Nothing is shown for a name the particle kit has not loaded.
    virtual void playEffect(std::string const& name, bool loop, int x, int y, float scale) = 0;
    // The first playing effect of that name.
    virtual void stopEffect(std::string const& name) = 0;
};
