// The particle-effect node. GL thread only.
#include "animation/MagicEmitter.h"

#include "app/bus/Model.h"

bool MagicEmitter::checkEmitter() {
    engine::ParticleKit::Emitter const* loaded = engine::ParticleKit::shared().emitter(name_);
    if (!loaded) return false;
    emitter_ = *loaded;
    return true;
}

void MagicEmitter::setState(int state, bool loop) {
    state_ = state;
    loop_ = loop;
    EventData data;
    data["sender"] = std::static_pointer_cast<MagicEmitter>(shared_from_this());
    data["state"] = state;
    Model::sharedInstance()->scheduleEvent(EvtEmitterState, data);
}
