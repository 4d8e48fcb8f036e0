// GUIEffectsList. GL thread only.
#include "fight/gui/GUIEffectsList.h"

#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"

#include <algorithm>

// Used for adding as well as for updating: the data carries the effect's id each time, which is
// also the key that removeBuff takes.
GUIBuffData fightEffectBuffData(FightEffectVO const& effect) {
    GUIBuffData data;
    data.setId(effect.getId());
    data.setOwnerId(effect.getTargetId());
    data.setItemTplId(effect.getItemTplId());
    data.setDropRound(effect.getDropRound());
    data.setExpireTime(effect.getExpireTime());
    data.setDenyDrop(true);
    return data;
}

std::shared_ptr<GUIEffectsList> GUIEffectsList::effectsList(std::shared_ptr<GUIBuffFrame> frame) {
    return std::make_shared<GUIEffectsList>(std::move(frame));
}

GUIEffectsList::GUIEffectsList(std::shared_ptr<GUIBuffFrame> frame) : frame_(std::move(frame)) {}

GUIEffectsList::~GUIEffectsList() = default;

template <class Call> void GUIEffectsList::tellListeners_(Call const& call) {
    // A copy: a listener may add or remove listeners while it is told.
    auto const listeners = listeners_;
    // Listeners that have died are skipped; locking keeps a living one alive for the length of its
    // call.
    for (auto const& weak : listeners)
        if (auto listener = weak.lock()) call(*listener);
}

void GUIEffectsList::addEffects(FightEffects::Effects const& effects, bool clearFirst) {
    // Clearing comes before the loop, as it would otherwise take away the effects just added.
    if (clearFirst) clearEffects();
    // Null entries and effects with template 0 get no icon. That filter stands here and not in
    // addEffect, which shows whatever effect it is given.
    for (auto const& [id, effect] : effects)
        if (effect && effect->getItemTplId() != 0) addEffect(effect, false);
}

void GUIEffectsList::addEffect(std::shared_ptr<FightEffectVO> const& effect, bool) {
    if (!effect) return;
    // Only ids are kept, not the effect itself; the fighter's id is what lets clearEffects find
    // the effect again. A repeated effect id overwrites its entry.
    shown_[effect->getId()] = effect->getTargetId();
    effect->addEventListener(EvtEffectDropped, this);
    effect->addEventListener(EvtEffectUpdated, this);
    if (frame_) frame_->setBuff(fightEffectBuffData(*effect));
    tellListeners_([&](GUIEffectsListListener& l) { l.onAddEffect(*effect); });
}

void GUIEffectsList::clearEffects() {
    if (frame_) frame_->clearBuffs();
    // The record is emptied before anyone is told, so a listener that asks for the shown effects
    // sees none, and effects it adds meanwhile are not lost to this loop.
    auto const shown = std::move(shown_);
    shown_.clear();
    for (auto const& [effectId, fighterId] : shown) {
        // If the fighter or the effect is gone, there is nothing to unsubscribe from and no drop
        // is reported.
        auto const fighter = FightModel::shared()->getUsers().getUser(fighterId);
        auto const effect = fighter ? fighter->getFightEffects().getEffectById(effectId) : nullptr;
        if (!effect) continue;
        effect->removeEventListener(EvtEffectDropped, this);
        effect->removeEventListener(EvtEffectUpdated, this);
        tellListeners_([&](GUIEffectsListListener& l) { l.onDropEffect(*effect); });
    }
}

void GUIEffectsList::onNewRound() {
    if (frame_) frame_->refreshRound();
}

void GUIEffectsList::addListener(std::shared_ptr<GUIEffectsListListener> const& listener) {
    bool met = false;
    // One pass both sweeps the dead entries and looks for the newcomer. With A, a dead entry and B
    // listed, adding B leaves A and B.
    std::erase_if(listeners_, [&](std::weak_ptr<GUIEffectsListListener> const& weak) {
        auto const held = weak.lock();
        if (held && held == listener) met = true;
        return !held;
    });
    // A null listener still causes the sweep but is not stored.
    if (listener && !met) listeners_.push_back(listener);
}

void GUIEffectsList::removeListener(std::shared_ptr<GUIEffectsListListener> const& listener) {
    std::erase_if(listeners_, [&](std::weak_ptr<GUIEffectsListListener> const& weak) {
        auto const held = weak.lock();
        return !held || held == listener;
    });
}

void GUIEffectsList::dropEffectHandler(FightEffectVO& effect) {
    // Forgotten first, so a later clearEffects does not report the same drop again.
    shown_.erase(effect.getId());
    effect.removeEventListener(EvtEffectDropped, this);
    effect.removeEventListener(EvtEffectUpdated, this);
    if (frame_) frame_->removeBuff(effect.getId());
    tellListeners_([&](GUIEffectsListListener& l) { l.onDropEffect(effect); });
}

void GUIEffectsList::changeEffectHandler(FightEffectVO const& effect) {
    if (!frame_) return;
    frame_->setBuff(fightEffectBuffData(effect));
    tellListeners_([&](GUIEffectsListListener& l) { l.onChangeEffect(effect); });
}

void GUIEffectsList::onEvent(Evt evt, EventDispatcher* sender, EventData const&) {
    // The sender itself says which effect is meant; the event's data is not read, and senders that
    // are no effects are ignored.
    auto* effect = dynamic_cast<FightEffectVO*>(sender);
    if (!effect) return;
    if (evt == EvtEffectDropped)
        dropEffectHandler(*effect);
    else if (evt == EvtEffectUpdated)
        changeEffectHandler(*effect);
}
