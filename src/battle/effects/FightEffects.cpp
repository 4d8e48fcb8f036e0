/*
 * Keeps a fighter's effects in step with the server's records, along with the stun count, the
 * mount id and the three bit masks behind the immunity check. Records are merged into effect
 * objects, putEff and dropEffect move these in and out of one map ordered by id, and both adjust
 * the stun count and the mount id on the way. Putting an effect can only add bits to the masks;
 * taking bits away needs the rebuild in updateImmuns. A full list is applied as a difference: what
 * it lacks is dropped through the fighter, then its entries are put.
 */
#include "battle/effects/FightEffects.h"

#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/FightUsers.h"
#include "messages/BaseEvent.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/LoadedTemplates.h"

#include <algorithm>

namespace {

// The event type of "effDrop".
constexpr BaseEvent::Type kEffDropType{61};

} // namespace

BaseEffectVO::BaseEffectVO(BaseEvent const& event) {
    BaseEffectVO::deserialize(event.getAmf());
}

void BaseEffectVO::deserialize(core::Amf const& record) {
    if (auto const* id = record.find("id")) id_ = static_cast<int>(*id);
    if (auto const* tpl = record.find("itemTplId")) itemTplId_ = static_cast<int>(*tpl);
    if (auto const* anyDrop = record.find("anyDrop")) anyDrop_ = static_cast<bool>(*anyDrop);
    if (auto const* injury = record.find("injuryId")) injuryId_ = static_cast<int>(*injury);
}

FightEffectVO::FightEffectVO(core::Amf const& record) {
    FightEffectVO::deserialize(record);
}

void FightEffectVO::deserialize(core::Amf const& record) {
    BaseEffectVO::deserialize(record);
    if (auto const* target = record.find("targetId")) targetId_ = static_cast<int>(*target);
    if (auto const* maxHp = record.find("maxHp")) maxHp_ = static_cast<int>(*maxHp);
    // The later end wins when a record is merged into an effect already filled: 5 then 3 stays 5,
    // and a following 8 gives 8. A new effect starts at 0, so a negative round reads as 0.
    if (auto const* round = record.find("dropRound"))
        dropRound_ = std::max(dropRound_, static_cast<int>(*round));
    if (auto const* expire = record.find("expireTime"))
        expireTime_ = std::max(expireTime_, static_cast<double>(*expire));
    if (auto const* create = record.find("createTime")) createTime_ = static_cast<double>(*create);
    if (auto const* immuns = record.find("immuns")) immuns_ = static_cast<int>(*immuns);
    if (auto const* type = record.find("type")) type_ = static_cast<std::string>(*type);
    if (auto const* death = record.find("mountDeath")) mountDeath_ = static_cast<bool>(*death);
    // The flag becomes one bit of a mask, 1 for true and 2 for false. Without the key a new effect
    // keeps its default 3, which has both bits and so restricts nothing.
    if (auto const* direct = record.find("direct"))
        directValue_ = static_cast<bool>(*direct) ? 1 : 2;
    if (auto const* bot = record.find("botCast")) botCastValue_ = static_cast<bool>(*bot) ? 1 : 2;
    // Built from this record alone: a key it lacks goes in as an empty value, not as the one from
    // an earlier merge.
    core::Amf drop(core::Amf::Map{});
    for (char const* key : {"id", "targetId", "evtId", "evtTime"}) {
        auto const* value = record.find(key);
        drop[key] = value ? *value : core::Amf();
    }
    dropData_ = std::move(drop);
}

// Compares the "id" inside each record, not the key the list holds it under; a record without "id"
// matches nothing.
bool findEffect(int id, AmfLongMap<core::Amf> const& list) {
    return std::any_of(list.begin(), list.end(), [id](auto const& entry) {
        auto const* entryId = entry.second.find("id");
        return entryId && static_cast<int>(*entryId) == id;
    });
}

void FightEffects::updateEffects(core::Amf const& effects, int ownerId) {
    AmfLongMap<core::Amf> const incoming(effects);
    Drops drops;
    bool mountDeath = false;
    // The drops are only collected here, since dropping erases from effects_ and would disturb
    // this walk.
    for (auto const& [id, effect] : effects_) {
        if (findEffect(id, incoming)) continue;
        drops.push_back(BaseEvent::construct(effect->getDropData(), kEffDropType));
        mountDeath = mountDeath || effect->getMountDeath();
    }
    // The drops first: dropping the "mounts" effect clears the mount's id,
    // which a "mounts" effect of the list then sets again.
    if (!drops.empty())
        if (auto const fighter = FightModel::shared()->getUsers().getUser(ownerId))
            fighter->dropEffects(drops, mountDeath);
    for (auto const& [key, record] : incoming) {
        auto effect = std::make_shared<FightEffectVO>(record);
        // The owner's id replaces any "targetId" the record carried.
        effect->setTargetId(ownerId);
        putEff(effect);
    }
}

std::shared_ptr<FightEffectVO> FightEffects::addEffect(core::Amf const& record) {
    auto effect = std::make_shared<FightEffectVO>(record);
    putEff(effect);
    return effect;
}

void FightEffects::putEff(std::shared_ptr<FightEffectVO> const& effect) {
    if (!effect) return;
    // The stun count and the mount's effect follow the effects held: one
    // that replaces an effect of the same id takes the old one's stun or
    // mount with it, and brings its own.
    int const id = effect->getId();
    // The held effect has to be examined before insert_or_assign replaces it. A stun put over a
    // stun takes the count from 1 to 0 and back to 1.
    auto const held = effects_.find(id);
    bool const wasMount = held != effects_.end() && held->second->getType() == "mounts";
    if (held != effects_.end() && held->second->getType() == "stuns")
        stuns_ = std::max(0, stuns_ - 1);
    if (wasMount && effect->getType() != "mounts" && mountEffectId_ == id)
        mountEffectId_ = otherMount(id);
    effects_.insert_or_assign(id, effect);
    updateImmunByEffect(*effect);
    if (effect->getType() == "stuns") ++stuns_;
    // A newly put mount becomes the current one even when a mount with a higher id is held; a
    // mount put over a mount leaves the mount id as it is.
    if (!wasMount && effect->getType() == "mounts") mountEffectId_ = id;
}

bool FightEffects::dropEffect(BaseEvent const& event) {
    int const id = static_cast<int>(event.getAmf()["id"]);
    auto const it = effects_.find(id);
    if (it == effects_.end()) return false;
    // Held through Evt 65: a listener may let go of the last other owner.
    std::shared_ptr<FightEffectVO> const effect = it->second;
    // The stun count and the mount id change before Evt 65, so a listener sees them without this
    // effect although the map still holds it.
    if (effect->getType() == "stuns") stuns_ = std::max(0, stuns_ - 1);
    // Only the mount's own effect moves the mount, and only to 0 when no
    // other "mounts" effect is held; another one dropped leaves it.
    if (effect->getType() == "mounts" && mountEffectId_ == id) mountEffectId_ = otherMount(id);
    effect->dispatchEvent(EvtEffectDropped, EventData{});
    // Looked up again: a listener may have changed the collection.
    if (auto again = effects_.find(id); again != effects_.end() && again->second == effect)
        effects_.erase(again);
    return true;
}

// Walks the ordered map from its end, so the first match has the highest id: with mounts 4, 9 and
// 12 held, dropping 12 gives 9.
int FightEffects::otherMount(int id) const {
    for (auto it = effects_.rbegin(); it != effects_.rend(); ++it)
        if (it->first != id && it->second->getType() == "mounts") return it->first;
    return 0;
}

void FightEffects::dropEffects(Drops const& events) {
    bool any = false;
    for (auto const& event : events)
        if (event && dropEffect(*event)) any = true;
    if (any) updateImmuns();
}

// An effect without immunity must leave before its other two values count: their default 3 would
// widen a direct_ of 1 to 3 on behalf of an effect that blocks nothing.
void FightEffects::updateImmunByEffect(FightEffectVO const& effect) {
    if (effect.getImmuns() < 1) return;
    immuns_ |= effect.getImmuns();
    direct_ |= effect.getDirectValue();
    botCast_ |= effect.getBotCastValue();
}

// A bit may come from several effects, so it cannot simply be cleared when one goes; the masks
// restart at 0 and are gathered again from the effects still held.
void FightEffects::updateImmuns() {
    immuns_ = direct_ = botCast_ = 0;
    for (auto const& [id, effect] : effects_) updateImmunByEffect(*effect);
}

std::shared_ptr<FightEffectVO> FightEffects::getEffectById(int id) const {
    auto const it = effects_.find(id);
    return it == effects_.end() ? nullptr : it->second;
}

// Effects whose item template is not loaded are left out of the count. The search stops at the
// match that reaches count, and a count of 0 or less gives false.
bool FightEffects::findEffectByGroup(int group, int count) const {
    if (count <= 0) return false;
    int found = 0;
    for (auto const& [id, effect] : effects_) {
        ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(effect->getItemTplId());
        if (!tpl) continue;
        for (auto const& [groupId, rounds] : tpl->get<"spellGroup">())
            if (groupId == group && ++found >= count) return true;
    }
    return false;
}

// All three masks must contain the spell's bit. With immuns_ 4, direct_ 1 and botCast_ 3, a direct
// spell of damage type 4 is blocked for bots and others alike, while an indirect one passes
// because 1 & 2 is 0.
bool FightEffects::checkImmuns(ItemTpl const& tpl, bool casterIsBot) const {
    return (immuns_ & tpl.get<"spellDmgType">()) != 0 && (botCast_ & (casterIsBot ? 1 : 2)) != 0 &&
           (direct_ & (tpl.isDirect() ? 1 : 2)) != 0;
}

// Empties everything at once without raising Evt 65 on the effects, unlike dropEffect.
void FightEffects::clearEffects() {
    mountEffectId_ = 0;
    stuns_ = 0;
    effects_.clear();
    immuns_ = direct_ = botCast_ = 0;
}

DragonformVO::DragonformVO(ConstructorDummyTag, core::Amf const& record) {
    deserialize(record);
}

void DragonformVO::clear() {
    botTplId_ = spellDmgType_ = weaponTplId_ = 0;
    parts_ = core::Amf();
    summoned_ = false;
}

void DragonformVO::deserialize(core::Amf const& record) {
    clear();
    if (auto const* tpl = record.find("botTplId")) botTplId_ = static_cast<int>(*tpl);
    if (auto const* type = record.find("spellDmgType")) spellDmgType_ = static_cast<int>(*type);
    if (auto const* weapon = record.find("weaponTplId")) weaponTplId_ = static_cast<int>(*weapon);
    if (auto const* points = record.find("actionPoints")) actionPoints_ = static_cast<int>(*points);
    if (auto const* rage = record.find("rage")) rage_ = static_cast<int>(*rage);
    if (auto const* parts = record.find("parts")) parts_ = *parts;
    if (auto const* summoned = record.find("summoned")) summoned_ = static_cast<bool>(*summoned);
}
