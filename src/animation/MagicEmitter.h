// MagicEmitter: the engine node that plays one named emitter of the particle
// kit. checkEmitter binds it to a copy of the loaded emitter of its name;
// every state change is raised on Model as Evt 300 {"sender": the node's
// shared owner, "state": int, 0 once the emitter has finished}, so whoever
// plays it (the screen particle effects) can drop it. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/engine/Node.h"
#include "platform/particles/ParticleKit.h"

#include <memory>
#include <optional>
#include <string>

inline constexpr Evt EvtEmitterState = static_cast<Evt>(300);

class MagicEmitter : public engine::Node {
public:
    enum State { Finished = 0, Playing = 1 };

    static std::shared_ptr<MagicEmitter> magicEmitter(std::string const& name, int, int) {
        return std::make_shared<MagicEmitter>(name);
    }

    explicit MagicEmitter(std::string name) : name_(std::move(name)) {}

    // False when the kit has no emitter of that name.
    bool checkEmitter();
    bool isBound() const { return emitter_.has_value(); }
    void setState(int state, bool loop);
    int getState() const { return state_; }
    bool getLoop() const { return loop_; }
    std::string const& getName() const { return name_; }

private:
    std::string name_;
    std::optional<engine::ParticleKit::Emitter> emitter_;
    int state_ = Finished;
    bool loop_ = false;
};
