// The fighter record: construction, the merge of a server record, the
// stamped hit points and mana, the percentages and death. Effects,
// opponents and relations are in FighterRelations.cpp.
#include "battle/FightUserVO.h"

#include "battle/BattleEvents.h"
#include "battle/BattleWorldPorts.h"
#include "battle/FightModel.h"
#include "battle/FightMountVO.h"
#include "battle/GUIFightEffects.h"
#include "battle/StampedRecord.h"
#include "messages/BaseEvent.h"
#include "templates/BotTpl.h"
#include "user/EquipPorts.h"
#include "user/ValueObjectPorts.h"

#include <algorithm>
#include <cstdint>

namespace {

// Record kinds by event type.
constexpr BaseEvent::Type kOppNew{29};
constexpr BaseEvent::Type kStateOpp{31};
constexpr BaseEvent::Type kMount{32};
constexpr BaseEvent::Type kObsNew{34};
constexpr BaseEvent::Type kTrgNew{35};
constexpr BaseEvent::Type kViewChange{36};
constexpr BaseEvent::Type kPersDragonInfo{150};

// Runs f on the record's value of key when the key is there.
template <class F> void withKey(core::Amf const& record, char const* key, F&& f) {
    // An absent key leaves the field as it was, so a partial record merges into the fighter
    // instead of replacing it.
    if (core::Amf const* value = record.find(key)) f(*value);
}

// A copy of value carrying the record's batch stamp keys, as one event.
std::shared_ptr<BaseEvent> stampedPart(core::Amf const& value, core::Amf const& record,
                                       BaseEvent::Type type) {
    // The stamp keys are written into this copy, so the caller's record stays untouched.
    core::Amf part = value;
    // The enclosing record's stamp replaces one the nested value may carry, so both are ordered as
    // one batch. A stamp key the record lacks is not added.
    for (char const* key : {"evtId", "evtTime"})
        withKey(record, key, [&](core::Amf const& v) { part[key] = v; });
    return Morvik::Battle::stampedRecord(part, type);
}

// hp·100/maxHp in 64 bits: large pools would overflow an int product. A
// value above its maximum is a full gauge (the quotient itself may not fit
// an int).
int percent(int value, int max) {
    // For instance 30,000,000 hit points times 100 is 3,000,000,000, past the int maximum of
    // 2,147,483,647. Callers must pass a max of at least 1, since nothing here guards the
    // division.
    std::int64_t const rate = static_cast<std::int64_t>(value) * 100 / max;
    return static_cast<int>(std::clamp<std::int64_t>(rate, 0, 100));
}

} // namespace

SpellSrc::SpellSrc(core::Amf const& record) {
    withKey(record, "srcType", [&](core::Amf const& v) { srcType_ = static_cast<int>(v); });
    withKey(record, "srcId", [&](core::Amf const& v) { srcId_ = static_cast<int>(v); });
    withKey(record, "itemTplId", [&](core::Amf const& v) { itemTplId_ = static_cast<int>(v); });
    withKey(record, "cnt", [&](core::Amf const& v) { cnt_ = static_cast<int>(v); });
}

// Accepts both shapes of an array value; anything else leaves the map empty. Dense entries get
// their position as key, "0", "1" and so on, and when there are any, the string-keyed entries are
// not read.
SpellSrcMap::SpellSrcMap(core::Amf const& value) {
    if (!value.isArray()) return;
    if (value.size() > 0) {
        int index = 0;
        for (auto it = value.beginDense(); it != value.endDense(); ++it, ++index)
            emplace(std::to_string(index), SpellSrc(*it));
        return;
    }
    for (auto const& [key, entry] : value) emplace(key, SpellSrc(entry));
}

// Without a record the fighter keeps its constructed defaults; it is never null.
std::shared_ptr<FightUserVO>
FightUserVO::createFightUserVO(std::shared_ptr<BaseEvent> const& record) {
    auto user = std::make_shared<FightUserVO>();
    if (record) user->setUser(record);
    return user;
}

// Hit points of -1 mean not known yet: calcHpMpRate derives no percentage from a negative value,
// while 0 would count as an empty gauge.
FightUserVO::FightUserVO() : Hp_(-1) {}

FightUserVO::~FightUserVO() = default;

FightModel& FightUserVO::getFightMod() {
    return *FightModel::shared();
}

// Merges one server record in a fixed order: template, plain keys, stamped values, packed state,
// then the parts that depend on the id, gender and cut-off flag set before them. Keys the record
// lacks mostly keep their old values. A null record is ignored.
void FightUserVO::setUser(std::shared_ptr<BaseEvent> const& given) {
    if (!given) return;
    // Held here: the pair state's opponent may be merged again from within
    // (its own pair state naming this fighter), replacing the record that
    // `given` refers to while it is still being read.
    std::shared_ptr<BaseEvent> const record = given;
    // The last record is kept whole because actualData compares later stamps with its own.
    Data_ = record;
    core::Amf const& amf = record->getAmf();
    BaseEvent::Type const type = record->getType();
    // Worked out afresh for each record. While set, actualData turns away anything not newer than
    // this record, and mergeMount takes a missing "mount" to mean there is none.
    UrgentCutOff_ = type == kPersDragonInfo || type == kTrgNew ||
                    (type == kViewChange && amf.find("hp") != nullptr);

    // The template goes first so that a "gender" or "outward" in the record itself overrides the
    // template's.
    mergeBotTpl(amf);
    mergePlainKeys(amf);

    double const t = record->getEvtTime();
    int const i = record->getEvtId();
    // Each of the four values has its own stamp, so a late record can be refused for one value and
    // still supply another.
    withKey(amf, "hp", [&](core::Amf const& v) { setHp(static_cast<int>(v), t, i, true); });
    withKey(amf, "maxHp", [&](core::Amf const& v) { setMaxHp(static_cast<int>(v), t, i, true); });
    withKey(amf, "mp", [&](core::Amf const& v) { setMp(static_cast<int>(v), t, i, true); });
    withKey(amf, "maxMp", [&](core::Amf const& v) { setMaxMp(static_cast<int>(v), t, i, true); });

    if (BotArticle_ == nullptr) Humanoid_ = true;
    // Death outranks the numbers just merged: a dead fighter stays at zero even when the record
    // brings positive "hp". dead_ may also come from an earlier record.
    if (dead_ != 0) {
        Hp_ = 0;
        HpRate_ = 0;
    }
    // Two percentages packed in one number: the low seven bits are hit points, the next seven
    // mana. 5195 is 40 * 128 + 75, so 75 percent hit points and 40 percent mana. Zero hit points
    // here also marks the fighter dead.
    withKey(amf, "state", [&](core::Amf const& v) {
        int const s = static_cast<int>(v);
        setHpRate(s & 0x7f);
        setMpRate((s >> 7) & 0x7f);
        if (HpRate_ == 0) setDead(1);
    });
    mergePairState(amf, *record);

    withKey(amf, "effects", [&](core::Amf const& v) {
        // Asked before the update, so updateEffects runs only when there were effects already; the
        // first batch on a fighter without any does not trigger it.
        bool const had = !fightEffects_.getEffects().empty();
        // The drops play through the fighter the battle holds under this id;
        // one still being made keeps them.
        fightEffects_.updateEffects(v, Id_);
        if (had) updateEffects();
    });
    mergeMount(amf, *record);
    // An existing dragon form is updated in place, so holders of the pointer keep seeing the
    // current one.
    withKey(amf, "dragonform", [&](core::Amf const& v) {
        if (DragonformVO_)
            DragonformVO_->deserialize(v);
        else
            DragonformVO_ = std::make_shared<DragonformVO>(DragonformVO::ConstructorDummyTag{}, v);
    });
    // Counts merge key by key here: an item the record does not mention keeps its count. The raw
    // SpellUsedCnt_ is replaced as a whole in mergePlainKeys.
    withKey(amf, "spellUsedCnt", [&](core::Amf const& v) {
        for (auto const& [key, count] : v) itemsUsedCnt_[key] = static_cast<int>(count);
    });
    withKey(amf, "stand", [&](core::Amf const& v) { setCurStand(static_cast<int>(v)); });
    calcHpMpRate();
    // calcHpMpRate returns before its event for a dead fighter, so the change is announced here
    // instead.
    if (dead_ != 0) dispatchEvent(EvtFighterChanged, EventData{});
}

// A missing key changes nothing, a non-zero id applies that template, and 0 takes the template
// away.
void FightUserVO::mergeBotTpl(core::Amf const& amf) {
    core::Amf const* value = amf.find("botTplId");
    if (value == nullptr) return;
    BotTplId_ = static_cast<int>(*value);
    if (BotTplId_ != 0) {
        BotArticle_ = Morvik::User::findBotTpl(BotTplId_);
        // With an unknown template the looks and gender stay as they were, and setUser then treats
        // the fighter as humanoid because the article is null.
        if (BotArticle_ == nullptr) return;
        Gender_ = BotArticle_->get<"gender">();
        if (!BotArticle_->get<"looks">().empty()) Outward_ = UserLooks(BotArticle_->getOutward());
        Humanoid_ = BotArticle_->get<"fightSwfMobile">().empty();
        DefaultBody_ = !BotArticle_->get<"noDefaultBody">();
    } else if (BotArticle_ != nullptr) {
        // Defaults are restored only if a template was set before, so a "botTplId" of 0 does not
        // wipe the looks of a fighter that never had one.
        BotArticle_ = nullptr;
        Gender_ = 0;
        DefaultBody_ = true;
        Outward_ = UserLooks();
        Humanoid_ = true;
    }
}

void FightUserVO::mergePlainKeys(core::Amf const& amf) {
    auto text = [&](char const* key, std::string& field) {
        withKey(amf, key, [&](core::Amf const& v) { field = static_cast<std::string>(v); });
    };
    auto whole = [&](char const* key, core::Amf& field) {
        withKey(amf, key, [&](core::Amf const& v) { field = v; });
    };
    auto number = [&](char const* key, int& field) {
        withKey(amf, key, [&](core::Amf const& v) { field = static_cast<int>(v); });
    };
    auto flag = [&](char const* key, bool& field) {
        withKey(amf, key, [&](core::Amf const& v) { field = static_cast<bool>(v); });
    };

    withKey(amf, "outward", [&](core::Amf const& v) { Outward_ = UserLooks(v); });
    number("gender", Gender_);
    text("nick", Nick_);
    text("skel", Skel_);
    text("fightId", FightId_);
    whole("clan", Clan_);
    whole("parts", Parts_);
    withKey(amf, "spells", [&](core::Amf const& v) { Spells_ = FighterSpells(v); });
    withKey(amf, "spellCosts", [&](core::Amf const& v) { SpellCosts_ = AmfLongMap<double>(v); });
    whole("sounds", Sounds_);
    // Only the raw value is stored at this point; mergePairState interprets it later, once the id
    // is known.
    whole("pairState", PairState_);
    whole("spellUsedCnt", SpellUsedCnt_);
    for (auto const& [key, field] : {std::pair<char const*, int*>{"id", &Id_},
                                     {"kind", &Kind_},
                                     {"level", &Level_},
                                     {"rank", &Rank_},
                                     {"rank2", &Rank2_},
                                     {"honor2", &Honor2_},
                                     {"trend", &Trend_},
                                     {"team", &Team_}})
        number(key, *field);
    // Goes through the setter because the effect icons must hear of the new round.
    withKey(amf, "round", [&](core::Amf const& v) { setRound(static_cast<int>(v)); });
    number("summonedDragonId", SummonedDragonId_);
    number("ownerId", OwnerId_);
    number("fightGraphPointId", FightGraphPointId_);
    withKey(amf, "activeBeltSrcType",
            [&](core::Amf const& v) { setActiveBeltSrcType(static_cast<int>(v)); });
    flag("ghost", Gost_);
    // Must come after "id" and "team": setDead puts the team into the target release and the id
    // into the death event.
    withKey(amf, "dead", [&](core::Amf const& v) { setDead(static_cast<int>(v)); });
    flag("injured", Injured_);
    flag("noAssaulted", NoAssaulted_);
    flag("ready", Ready_);
    number("active", Active_);
    flag("switchedToDragon", SwitchedToDragon_);
    number("unbound", Unbound_);
    flag("haveDragon", HaveDragon_);
    number("dragon", Dragon_);
    number("bot", Bot_);
    whole("mount", Mount_);
    number("bowTplId", BowTplId_);
    // Visibility is restated by every record: no "invis" means visible.
    Invis_ = false;
    flag("invis", Invis_);
}

// Takes the fighter's opponent from the pair state. It needs Id_ already merged, since isMe
// decides whether "active" applies.
void FightUserVO::mergePairState(core::Amf const& amf, BaseEvent const& record) {
    core::Amf const* value = amf.find("pairState");
    if (value == nullptr) return;
    core::Amf const& p = *value;
    FightModel& model = getFightMod();
    // isMe: no fighter is the player's own while the own id is unset (0).
    if (isMe()) withKey(p, "active", [&](core::Amf const& v) { Active_ = static_cast<int>(v); });
    core::Amf const* opp = p.find("opp");
    if (opp != nullptr) {
        core::Amf const* oppId = opp->find("id");
        // If the opponent is the player and the model already holds his fighter, the stored
        // opponent data stays as it is and nothing is applied. A missing opponent id counts as 0,
        // which is never the player.
        if (model.getSelfInfo() != nullptr && model.isMyId(oppId ? static_cast<int>(*oppId) : 0))
            return;
        StateOppData_ = stampedPart(*opp, record.getAmf(), kStateOpp);
    }
    // Reached without an "opp" too; StateOppData_ then still holds what an earlier record left.
    applyStateOppData();
}

void FightUserVO::mergeMount(core::Amf const& amf, BaseEvent const& record) {
    core::Amf const* value = amf.find("mount");
    if (value != nullptr) {
        // Another fighter's mount is rebuilt from each record that brings one. The player's own
        // mount object is kept once made and only takes over the rider's gender.
        if (!MountVO_ || !isMe())
            MountVO_ =
                FightMountVO::createFightMountVO(stampedPart(*value, record.getAmf(), kMount));
        else
            MountVO_->setGender(Gender_);
        return;
    }
    // No "mount" key ends the ride only for these kinds of record; after any other the mount
    // stays, as a partial update may simply not mention it.
    BaseEvent::Type const type = record.getType();
    if (MountVO_ && (UrgentCutOff_ || type == kOppNew || type == kObsNew)) clearMount();
}

// Orders by time, then by event id, and accepts an equal stamp. Against a stored time 10 and id 5,
// (10, 5) and (11, 1) pass while (10, 4) is refused. With store false the value may pass but the
// mark does not move.
bool FightUserVO::takeStamp(Stamp& stamp, double time, int id, bool store) {
    if (!(stamp.time < time || (stamp.time == time && stamp.id <= id))) return false;
    if (store) stamp = Stamp{time, id};
    return true;
}

void FightUserVO::setHp(int value, double time, int id, bool store) {
    if (takeStamp(hpStamp_, time, id, store)) setHp(value);
}

void FightUserVO::setMaxHp(int value, double time, int id, bool store) {
    if (takeStamp(maxHpStamp_, time, id, store)) setMaxHp(value);
}

void FightUserVO::setMp(int value, double time, int id, bool store) {
    if (takeStamp(mpStamp_, time, id, store)) setMp(value);
}

void FightUserVO::setMaxMp(int value, double time, int id, bool store) {
    if (takeStamp(maxMpStamp_, time, id, store)) setMaxMp(value);
}

void FightUserVO::updateHpMpValues(core::Amf const& record, double time, int id) {
    // Only an earlier time is refused here; an equal one goes on to the per-value stamps. The time
    // advances even if the record has neither maximum.
    if (time < LastHpMpUpdateTime_) return;
    LastHpMpUpdateTime_ = time;
    withKey(record, "maxHp", [&](core::Amf const& v) {
        int const max = static_cast<int>(v);
        if (max == MaxHp_) return;
        setMaxHp(max, time, id, false);
        // The current value is cut to the new maximum: 450 of 500 becomes 400 when the maximum
        // drops to 400. Storing no stamp leaves the order of full records unaffected. If the
        // maximum was refused as stale, the cut uses the old one.
        setHp(std::min(Hp_, MaxHp_), time, id, false);
    });
    withKey(record, "maxMp", [&](core::Amf const& v) {
        int const max = static_cast<int>(v);
        if (max == MaxMp_) return;
        setMaxMp(max, time, id, false);
        setMp(std::min(Mp_, MaxMp_), time, id, false);
    });
}

// Derives the gauges from real values where the fighter has them; otherwise the percentages from
// "state" stand. The event goes out even when nothing changed, but not for the dead.
void FightUserVO::calcHpMpRate() {
    if (dead_ != 0) return;
    if (persWithRealHp()) {
        if (Hp_ >= 0 && MaxHp_ >= 1) {
            int const rate = percent(Hp_, MaxHp_);
            // A fighter with 1 of 300 hit points would round down to 0 percent, which reads as
            // dead, so any positive value shows at least 1. Mana is treated alike.
            setHpRate(Hp_ > 0 ? std::max(rate, 1) : rate);
        }
        if (MaxMp_ >= 1) {
            int const rate = percent(Mp_, MaxMp_);
            setMpRate(Mp_ > 0 ? std::max(rate, 1) : rate);
        }
    }
    dispatchEvent(EvtFighterChanged, EventData{});
}

void FightUserVO::dispatchChange(EventData const& payload) {
    dispatchEvent(EvtFighterChanged, payload);
}

// Once the last record set the cut-off, data must be strictly newer than it. After (10, 5), (10,
// 6) passes but (10, 5) does not, unlike in takeStamp, which accepts equality.
bool FightUserVO::actualData(double time, int id) const {
    if (!UrgentCutOff_) return true;
    if (!Data_) return true;
    double const t = Data_->getEvtTime();
    return t < time || (t == time && Data_->getEvtId() < id);
}

void FightUserVO::setCurStand(int id) {
    curStand_ = Morvik::Battle::findFightStand(id);
}

void FightUserVO::setDead(int dead) {
    // Repeating the same value has no effect, so the events below go out once per change.
    if (dead == dead_) return;
    dead_ = dead;
    if (dead_ != 0) {
        Hp_ = 0;
        HpRate_ = 0;
        if (aliveMount()) clearMount();
        // Id 0 is no fighter's, so this record leaves the team's target empty instead of pointing
        // at the dead fighter.
        if (inTarget()) {
            core::Amf target{core::Amf::Map{}};
            target["persId"] = 0;
            target["team"] = Team_;
            getFightMod().trgInfoData(target, false);
        }
    } else {
        BodyRest_ = false;
    }
    if (inTarget()) FightModel::queueItemStatus();
    // Held across the events: a listener may drop the last other owner.
    int const id = Id_;
    dispatchEvent(EvtFighterChanged, EventData{});
    dispatchEvent(EvtFighterDeathChanged, EventData{{"persId", id}});
}

void FightUserVO::setRound(int round) {
    round_ = round;
    // The list holds copies of both pointers, so replacing an icon sink during the call does not
    // disturb the loop. Setting the same round again notifies them again.
    for (auto const& sink : {AvatarEffIcons_, TrgEffIcons_})
        if (sink) sink->onNewRound();
}

// The event is raised on the shared battle model, not on this fighter, and also when the type is
// unchanged.
void FightUserVO::setActiveBeltSrcType(int type) {
    activeBeltSrcType_ = type;
    getFightMod().dispatchEvent(EvtFightActiveBelt, EventData{{"activeBeltSrcType", type}});
}

std::string FightUserVO::getGenderName() const {
    return Morvik::Battle::getEnumName("gender", Gender_);
}

// The fallback applies only when the key is absent; an empty string in the record is returned as
// it is. Bodies fall back to "derm", hands to "body".
std::string FightUserVO::getBodySound() const {
    core::Amf const* body = Sounds_.find("body");
    return body ? static_cast<std::string>(*body) : std::string("derm");
}

std::string FightUserVO::getLeftHandSound() const {
    core::Amf const* hand = Sounds_.find("leftHand");
    return hand ? static_cast<std::string>(*hand) : std::string("body");
}

std::string FightUserVO::getRightHandSound() const {
    core::Amf const* hand = Sounds_.find("rightHand");
    return hand ? static_cast<std::string>(*hand) : std::string("body");
}

std::shared_ptr<FightMountVO>
FightMountVO::createFightMountVO(std::shared_ptr<BaseEvent> const& event) {
    auto mount = std::make_shared<FightMountVO>();
    if (!event) return mount;
    // The mount passes through the same merge as any fighter, so its "id" becomes its fighter id
    // as well as selecting the template below.
    mount->setUser(event);
    core::Amf const& record = event->getAmf();
    withKey(record, "id", [&](core::Amf const& v) {
        mount->setArticle(Morvik::User::findMountTpl(static_cast<int>(v)));
    });
    withKey(record, "weapon", [&](core::Amf const& v) { mount->setWeapon(static_cast<bool>(v)); });
    return mount;
}

// Without the key the winner stays 0, the member's initial value.
FightFinishVO::FightFinishVO(core::Amf const& record) {
    core::Amf const* team = record.find("winnerTeam");
    if (team != nullptr) winnerTeam_ = static_cast<int>(*team);
}
