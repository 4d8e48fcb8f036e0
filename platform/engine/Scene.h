// The root of what the director shows and steps each frame. The client's root
// scene is at the same time its touch and back-key receiver, so a scene is a
// Layer: running the first scene registers it for all input. GL thread only.
#pragma once

#include "platform/engine/Layer.h"

#include <memory>

namespace engine {

class Scene : public Layer {
public:
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

} // namespace engine
