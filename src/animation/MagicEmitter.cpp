#include "animation/MagicEmitter.h"

#include "app/bus/Model.h"
#include "platform/engine/MatrixStack.h"
#include "platform/particles/ParticleKit.h"

ParticleEmitter::~ParticleEmitter() {
    // The node holds its emitter, so one that ends is one the node has let
    // go of; the check keeps it from dropping a newer one.
    if (node_ && node_->getEmitter().get() == this) node_->setEmitter(nullptr);
}

std::shared_ptr<MagicEmitter> MagicEmitter::magicEmitter(std::string const& name, int width,
                                                         int height) {
    auto node = std::make_shared<MagicEmitter>(name, width, height);
    node->checkEmitter();
    return node;
}

MagicEmitter::MagicEmitter(std::string name, int width, int height) : name_(std::move(name)) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

MagicEmitter::~MagicEmitter() {
    resetEmitter();
}

bool MagicEmitter::checkEmitter() {
    if (emitter_) return true;
    engine::ParticleKit& kit = engine::ParticleKit::shared();
    std::shared_ptr<engine::particles::Emitter> const loaded = kit.getLoadedEmitter(name_);
    if (!std::dynamic_pointer_cast<ParticleEmitter>(loaded)) return false;
    auto copy = std::dynamic_pointer_cast<ParticleEmitter>(
        kit.getEmitter(kit.duplicateEmitter(loaded->GetId())));
    if (!copy) return false;
    setEmitter(copy);
    copy->SetNode(this);
    copy->SetState(state_);
    return true;
}

void MagicEmitter::resetEmitter() {
    name_.clear();
    text_.clear();
    if (!emitter_) return;
    state_ = Finished;
    // Taken first: deleting the copy from the kit may end it, and its end
    // calls back into setEmitter.
    std::shared_ptr<ParticleEmitter> const emitter = std::move(emitter_);
    emitter_.reset();
    emitter->SetNode(nullptr);
    engine::ParticleKit::shared().deleteEmitter(emitter->GetId());
}

void MagicEmitter::setName(std::string const& name, std::string const& text) {
    resetEmitter();
    name_ = name;
    text_ = text;
}

void MagicEmitter::setEmitter(std::shared_ptr<ParticleEmitter> emitter) {
    // The one let go no longer points here: it may outlive this node.
    if (emitter_ && emitter_ != emitter && emitter_->getNode() == this) emitter_->SetNode(nullptr);
    emitter_ = std::move(emitter);
}

void MagicEmitter::setState(int state, bool loop) {
    if (!emitter_ || emitter_->GetState() == state) return;
    state_ = state;
    loop_ = loop;
    emitter_->SetState(state);
    scheduleEvent();
}

void MagicEmitter::scheduleEvent() {
    EventData data;
    // A node not held by a shared owner has no sender to give.
    std::weak_ptr<engine::Node> const self = weak_from_this();
    if (auto const node = self.lock())
        data["sender"] = std::static_pointer_cast<MagicEmitter>(node);
    data["state"] = state_;
    Model::sharedInstance()->scheduleEvent(EvtEmitterState, data);
}

void MagicEmitter::clientUpdate(float dt) {
    Node::clientUpdate(dt);
    if (!emitter_) return;
    // Held across the step: the kit may end the emitter while it runs.
    std::shared_ptr<ParticleEmitter> const emitter = emitter_;
    emitter->Update(static_cast<double>(dt * 1000.0f));
    int const now = emitter->GetState();
    if (now == state_) return;
    if (state_ == Playing && loop_ && now == Finished) {
        emitter->SetState(Playing);
        return;
    }
    state_ = now;
    scheduleEvent();
}

void MagicEmitter::draw() {
    if (emitter_) emitter_->Render();
    Node::draw();
}

void MagicEmitter::visit() {
    if (!useWorldTransform_) {
        Node::visit();
        return;
    }
    if (!getIsVisible()) return;
    engine::MatrixStack::push(engine::MatrixMode::ModelView);
    engine::MatrixStack::load(engine::MatrixMode::ModelView, engine::Matrix4::identity());
    if (emitter_) {
        engine::Point const origin = convertToWorldSpace({0, 0});
        engine::AffineTransform const world = nodeToWorldTransform();
        emitter_->SetScale(world.apply(engine::Size{1, 1}).width);
        emitter_->SetPosition(origin);
        emitter_->Render();
    }
    engine::MatrixStack::pop(engine::MatrixMode::ModelView);
}
