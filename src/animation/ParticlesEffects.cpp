/*
 * Plays named particle effects as child nodes. playEffect puts an emitter both in emitters_ and
 * among the children, and the stop methods take it out of both. An effect that ends by itself is
 * reported through Model as EvtEmitterState, which onEvent turns into a call of stopEmitter.
 */
#include "animation/ParticlesEffects.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"

#include <algorithm>

std::shared_ptr<ParticlesEffects> ParticlesEffects::particlesEffects() {
    return std::make_shared<ParticlesEffects>();
}

ParticlesEffects::ParticlesEffects() {
    Model::sharedInstance()->addEventListener(EvtEmitterState, this);
}

ParticlesEffects::~ParticlesEffects() {
    emitters_.clear();
}

void ParticlesEffects::playEffect(std::string const& name, bool loop, int x, int y, float scale) {
    auto emitter = MagicEmitter::magicEmitter(name, 0, 0);
    // magicEmitter has already tried to bind, so this returns at once when it did; a name without
    // a loaded emitter adds nothing.
    if (!emitter->checkEmitter()) return;
    emitter->setPosition({float(x), float(y)});
    emitter->setState(MagicEmitter::Playing, loop);
    emitter->setScale(scale);
    addChild(emitter, 0);
    emitters_.push_back(emitter);
}

void ParticlesEffects::stopEffect(std::string const& name) {
    for (auto it = emitters_.begin(); it != emitters_.end(); ++it)
        if ((*it)->getName() == name) {
            // Held here because erase drops the list's share before removeChild needs the node.
            // Only the oldest effect of that name is stopped.
            std::shared_ptr<MagicEmitter> const emitter = *it;
            emitters_.erase(it);
            removeChild(emitter, true);
            return;
        }
}

void ParticlesEffects::stopEmitter(std::shared_ptr<MagicEmitter> const& emitter) {
    auto it = std::find(emitters_.begin(), emitters_.end(), emitter);
    // Model's event may concern an emitter that is not in this list or was stopped already; it is
    // then left alone.
    if (it == emitters_.end()) return;
    emitters_.erase(it);
    removeChild(emitter, true);
}

void ParticlesEffects::stopAllEffects() {
    for (auto const& emitter : emitters_) removeChild(emitter, true);
    emitters_.clear();
}

void ParticlesEffects::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtEmitterState) {
        // Read with defaults: a payload without "state" or "sender" is
        // ignored, never thrown on inside the frame's event drain.
        if (getEventData<int>(data, "state", -1) == MagicEmitter::Finished)
            if (auto sent = getEventData<std::shared_ptr<MagicEmitter>>(data, "sender", nullptr))
                stopEmitter(sent);
    }
    engine::Node::onEvent(evt, sender, data);
}
