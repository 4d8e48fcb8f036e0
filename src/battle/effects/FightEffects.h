// A fighter's effects: the effect records (BaseEffectVO, FightEffectVO) the
// server sends in fighter records and "effAdd"/"effDrop" events, and the
// collection one fighter holds (FightEffects) with what it derives from them:
// the immunity masks, the number of stuns and the mount effect. The fight
// model asks it whether a spell is blocked (checkImmuns), the expressions
// whether effects of a spell group are held, the battle screens show the
// effects. GL thread.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "app/bus/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseEvent;
class ItemTpl;

// Raised on an effect just before its fighter's effects drop it ({}).
inline constexpr Evt EvtEffectDropped = static_cast<Evt>(65);

class BaseEffectVO : public EventDispatcher {
public:
    BaseEffectVO() = default;
    // Reads the event's message as the record.
    explicit BaseEffectVO(BaseEvent const& event);

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual int getItemTplId() const { return itemTplId_; }
    virtual void setItemTplId(int id) { itemTplId_ = id; }
    virtual bool getAnyDrop() const { return anyDrop_; }
    virtual void setAnyDrop(bool anyDrop) { anyDrop_ = anyDrop; }
    virtual int getInjuryId() const { return injuryId_; }
    virtual void setInjuryId(int id) { injuryId_ = id; }

    // Merges a record: present keys set their fields, absent ones keep them.
    virtual void deserialize(core::Amf const& record);

private:
    int id_ = 0;
    int itemTplId_ = 0;
    bool anyDrop_ = false;
    int injuryId_ = 0;
};

class FightEffectVO : public BaseEffectVO {
public:
    FightEffectVO() = default;
    explicit FightEffectVO(core::Amf const& record);

    // A merge never moves the effect's end earlier ("dropRound",
    // "expireTime" only grow); the drop record takes the latest event.
    void deserialize(core::Amf const& record) override;

    virtual int getTargetId() const { return targetId_; }
    virtual void setTargetId(int id) { targetId_ = id; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(int maxHp) { maxHp_ = maxHp; }
    virtual int getDropRound() const { return dropRound_; }
    virtual void setDropRound(int round) { dropRound_ = round; }
    virtual double getCreateTime() const { return createTime_; }
    virtual void setCreateTime(double time) { createTime_ = time; }
    virtual double getExpireTime() const { return expireTime_; }
    virtual void setExpireTime(double time) { expireTime_ = time; }
    // Bits of the damage types the bearer is immune to.
    virtual int getImmuns() const { return immuns_; }
    virtual void setImmuns(int immuns) { immuns_ = immuns; }
    // 1 direct spells only, 2 indirect only, 3 both.
    virtual int getDirectValue() const { return directValue_; }
    virtual void setDirectValue(int value) { directValue_ = value; }
    // 1 bots' casts only, 2 others' only, 3 both.
    virtual int getBotCastValue() const { return botCastValue_; }
    virtual void setBotCastValue(int value) { botCastValue_ = value; }
    // "stuns" and "mounts" are counted by FightEffects.
    virtual std::string const& getType() const { return type_; }
    virtual void setType(std::string type) { type_ = std::move(type); }
    // {"id", "targetId", "evtId", "evtTime"}: replayed as an "effDrop" when a
    // fighter record no longer lists the effect.
    virtual core::Amf const& getDropData() const { return dropData_; }
    virtual void setDropData(core::Amf data) { dropData_ = std::move(data); }
    virtual bool getMountDeath() const { return mountDeath_; }
    virtual void setMountDeath(bool mountDeath) { mountDeath_ = mountDeath; }

private:
    int targetId_ = 0;
    int maxHp_ = 0;
    int dropRound_ = 0;
    double createTime_ = 0.0;
    double expireTime_ = 0.0;
    int immuns_ = 0;
    int directValue_ = 3;
    int botCastValue_ = 3;
    std::string type_;
    core::Amf dropData_;
    bool mountDeath_ = false;
};

// Whether some entry of the list has "id" equal to id.
bool findEffect(int id, AmfLongMap<core::Amf> const& list);

class FightEffects {
public:
    using Effects = std::map<int, std::shared_ptr<FightEffectVO>>;
    using Drops = std::vector<std::shared_ptr<BaseEvent>>;

    FightEffects() = default;
    virtual ~FightEffects() = default;

    virtual int getImmuns() const { return immuns_; }
    virtual void setImmuns(int immuns) { immuns_ = immuns; }
    virtual int getDirect() const { return direct_; }
    virtual void setDirect(int direct) { direct_ = direct; }
    virtual int getBotCast() const { return botCast_; }
    virtual void setBotCast(int botCast) { botCast_ = botCast; }
    virtual int getStuns() const { return stuns_; }
    virtual void setStuns(int stuns) { stuns_ = stuns; }
    virtual int getMountEffectId() const { return mountEffectId_; }
    virtual void setMountEffectId(int id) { mountEffectId_ = id; }

    // Takes the full list of fighter ownerId's effects: the held effects it
    // lacks are dropped first, as "effDrop" events through the fighter the
    // fight model holds under that id (its dropEffects, with the mount kept
    // when any of them had "mountDeath"; without such a fighter they stay),
    // then every entry of the list is put as a new effect.
    void updateEffects(core::Amf const& effects, int ownerId);
    // Adds or replaces one effect from an "effAdd" record.
    std::shared_ptr<FightEffectVO> addEffect(core::Amf const& record);
    // Holds the effect under its id, in place of any held one; the stun
    // count is the number of "stuns" effects held, never below 0.
    void putEff(std::shared_ptr<FightEffectVO> const& effect);

    // Drops the effect named by an "effDrop" event's "id" (Evt 65 on it
    // first); false for an unknown id. The masks stay until updateImmuns.
    bool dropEffect(BaseEvent const& event);
    // Drops each, then recomputes the masks once when any was held.
    void dropEffects(Drops const& events);

    void updateImmunByEffect(FightEffectVO const& effect);
    void updateImmuns();

    std::shared_ptr<FightEffectVO> getEffectById(int id) const;
    Effects const& getEffects() const { return effects_; }
    // Whether at least count held effects come from templates of that spell
    // group.
    bool findEffectByGroup(int group, int count) const;
    // Whether a spell of that template is blocked on this fighter.
    bool checkImmuns(ItemTpl const& tpl, bool casterIsBot) const;
    void clearEffects();

private:
    // The highest id of a held "mounts" effect other than id; 0 when none.
    int otherMount(int id) const;

    int immuns_ = 0;
    int direct_ = 0;
    int botCast_ = 0;
    int stuns_ = 0;
    int mountEffectId_ = 0;
    Effects effects_;
};

// A dragon's dragon form.
class DragonformVO {
public:
    struct ConstructorDummyTag {};

    DragonformVO() = default;
    DragonformVO(ConstructorDummyTag, core::Amf const& record);
    virtual ~DragonformVO() = default;

    virtual int getBotTplId() const { return botTplId_; }
    virtual void setBotTplId(int id) { botTplId_ = id; }
    virtual int getSpellDmgType() const { return spellDmgType_; }
    virtual void setSpellDmgType(int type) { spellDmgType_ = type; }
    virtual int getWeaponTplId() const { return weaponTplId_; }
    virtual void setWeaponTplId(int id) { weaponTplId_ = id; }
    virtual int getActionPoints() const { return actionPoints_; }
    virtual void setActionPoints(int points) { actionPoints_ = points; }
    virtual int getRage() const { return rage_; }
    virtual void setRage(int rage) { rage_ = rage; }
    virtual bool getSummoned() const { return summoned_; }
    virtual void setSummoned(bool summoned) { summoned_ = summoned; }
    virtual core::Amf const& getParts() const { return parts_; }
    virtual void setParts(core::Amf parts) { parts_ = std::move(parts); }

    // Resets every field the record does not carry, except the action
    // points and the rage, which only their own keys change.
    void deserialize(core::Amf const& record);
    void clear();

private:
    int botTplId_ = 0;
    int spellDmgType_ = 0;
    int weaponTplId_ = 0;
    int actionPoints_ = 0;
    int rage_ = 0;
    bool summoned_ = false;
    core::Amf parts_;
};
