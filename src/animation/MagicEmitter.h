// MagicEmitter: the engine node that plays one particle effect. It names a
// loaded emitter of the particle kit, takes a private copy of it
// (checkEmitter), steps it every frame and draws it with the node's transform
// (or in world space), and raises every change of the effect's state on Model
// as Evt 300 {"sender": the node's shared owner, "state": int} so that its
// owner can drop a finished effect. States: 0 stopped, 1 running, 2
// interrupted (0 by itself once the last particle is gone), 3 shown. A
// looping effect that ends by itself is started again without an event.
//
// ParticleEmitter is the kit's emitter as the render device makes it, with a
// pointer back to the node that plays it. The node shares the ownership of
// its copy, so the kit ending (a lost context, the world's end) leaves the
// node a copy that draws nothing. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/engine/Node.h"
#include "platform/particles/Emitter.h"

#include <memory>
#include <string>

inline constexpr Evt EvtEmitterState = static_cast<Evt>(300);

class MagicEmitter;

class ParticleEmitter : public engine::particles::Emitter {
public:
    ParticleEmitter(int id, engine::ParticleKit& manager) : Emitter(id, manager) {}
    ~ParticleEmitter() override;

    void SetPosition(engine::Point position) override { Emitter::SetPosition(position); }
    void SetNode(MagicEmitter* node) { node_ = node; }
    MagicEmitter* getNode() const { return node_; }

private:
    MagicEmitter* node_ = nullptr;
};

class MagicEmitter : public engine::Node {
public:
    enum State { Finished = 0, Playing = 1, Interrupted = 2, Shown = 3 };

    // The node, bound when the kit has a loaded emitter of that name.
    static std::shared_ptr<MagicEmitter> magicEmitter(std::string const& name, int width,
                                                      int height);

    MagicEmitter(std::string name, int width = 0, int height = 0);
    ~MagicEmitter() override;

    // Binds the node to a copy of its effect; true when it has one afterwards.
    bool checkEmitter();
    // Unbinds, deleting the copy from the kit, and forgets the name.
    void resetEmitter();
    // Unbinds and takes the new name; checkEmitter binds to it.
    void setName(std::string const& name, std::string const& text);
    std::string const& getName() const { return name_; }
    int getState() const { return state_; }
    bool isLoop() const { return loop_; }
    bool getLoop() const { return loop_; }
    bool isBound() const { return emitter_ != nullptr; }
    std::shared_ptr<ParticleEmitter> const& getEmitter() const { return emitter_; }
    // Replaces the copy; the one before is let go (and no longer points
    // here), not deleted from the kit.
    void setEmitter(std::shared_ptr<ParticleEmitter> emitter);
    // Nothing without an emitter or when the emitter is in that state already.
    void setState(int state, bool loop);
    void setUseWorldTransform(bool on) { useWorldTransform_ = on; }
    bool getUseWorldTransform() const { return useWorldTransform_; }
    void scheduleEvent();

    void setPosition(engine::Point const& position) override { Node::setPosition(position); }
    void clientUpdate(float dt) override;
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void visit() override;

private:
    int state_ = Finished;
    bool loop_ = false;
    bool useWorldTransform_ = false;
    std::shared_ptr<ParticleEmitter> emitter_;
    std::string name_;
    std::string text_; // given with the name, kept and never read
};
