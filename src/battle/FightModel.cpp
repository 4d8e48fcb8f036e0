/*
 * Holds the state of the land fight in one shared instance and answers questions about who fights
 * whom. setState loads a whole snapshot: the fighter list, then the player's own record, then his
 * dragon's, and the pair mode last. Later records come through modeData, newRound, trgInfoData and
 * obsInfoData, which change the same fields. The enemy and the observed opponent are read through
 * selfInfo_ and ObsInfo_, so replacing one of these fighters changes the opponent too. The spell
 * groups must be set up by clear() or initSpellGroup() before a state is loaded, because rounds
 * and costs of unknown groups are dropped.
 */
#include "battle/FightModel.h"

#include "app/screen/ScreenPort.h"
#include "battle/BattleEvents.h"
#include "battle/BattleWorldPorts.h"
#include "battle/StampedRecord.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ItemStatusDispatchCmd.h"
#include "battle/commands/ServCmd.h"
#include "expressions/ExpressionTree.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/BattleCommandsPort.h"
#include "network/commands/GameCommands.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

constexpr BaseEvent::Type kDragonInfo{10};
constexpr BaseEvent::Type kObsNew{34};
constexpr BaseEvent::Type kTrgNew{35};
constexpr BaseEvent::Type kPersSelf{145};
constexpr BaseEvent::Type kAttackNow{27};
constexpr BaseEvent::Type kAttackWait{26};

std::shared_ptr<FightModel>& sharedSlot() {
    static std::shared_ptr<FightModel> model;
    return model;
}

// Calls f only when the key is present, so a partial record leaves the fields it does not mention
// unchanged.
template <class F> void withKey(core::Amf const& record, char const* key, F&& f) {
    if (core::Amf const* value = record.find(key)) f(*value);
}

// A missing key reads as 0, the same value that stands for "no fighter" where ids are compared.
int intOf(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<int>(*value) : 0;
}

double doubleOf(core::Amf const& record, char const* key) {
    core::Amf const* value = record.find(key);
    return value ? static_cast<double>(*value) : 0.0;
}

// a − b within the int range: a server count far from the bag's must not
// wrap into the opposite change.
int saturatedDifference(int a, int b) {
    // Subtracts in long long and then clamps: 2000000000 − (−2000000000) is 4000000000, which
    // comes back as 2147483647.
    long long const d = static_cast<long long>(a) - b;
    return d > INT_MAX ? INT_MAX : d < INT_MIN ? INT_MIN : static_cast<int>(d);
}

int idOf(std::shared_ptr<FightUserVO> const& user) {
    return user ? user->getId() : 0;
}

} // namespace

// Created on first use. The reference is to the slot itself, so it turns empty after
// resetSharedInstance; copy the pointer to keep the model alive.
std::shared_ptr<FightModel> const& FightModel::shared() {
    auto& model = sharedSlot();
    if (!model) model = std::make_shared<FightModel>();
    return model;
}

void FightModel::resetSharedInstance() {
    // Moved out first: the fighters' ends may ask for the model.
    auto old = std::move(sharedSlot());
    // The slot is already empty here, so a call to shared() during the destruction makes a new
    // model instead of returning the dying one.
    old.reset();
}

FightModel::FightModel() : Wave_(1) {}

FightModel::~FightModel() = default;

void FightModel::setRoundTime(double remaining) {
    // Stores the moment the round ends, not the time left: 12 remaining at time 1000 gives 1012,
    // so the value needs no counting down.
    roundTime_ = Morvik::Network::Default::getTime() + remaining;
}

void FightModel::setFightFinishVO(FightFinishVO const& finish) {
    fightFinishVO_.setWinnerTeam(finish.getWinnerTeam());
    Finished_ = true;
}

// Merges the record into the present fields. Values of an earlier fight survive wherever a key is
// missing, so clear() has to come between two fights.
void FightModel::deserialize(core::Amf const& fight) {
    withKey(fight, "closed", [&](core::Amf const& v) {
        // true, 1 or any other count closes; false, 0 or a text does not.
        Closed_ = static_cast<bool>(v) || static_cast<int>(v) != 0 ? -1 : 0;
    });
    withKey(fight, "assaultId", [&](core::Amf const& v) { AssaultId_ = static_cast<int>(v); });
    withKey(fight, "id", [&](core::Amf const& v) { Id_ = static_cast<std::string>(v); });
    withKey(fight, "title", [&](core::Amf const& v) { Title_ = static_cast<std::string>(v); });
    withKey(fight, "vars", [&](core::Amf const& v) { Vars_ = v; });
    withKey(fight, "bgInfo", [&](core::Amf const& v) { BgInfo_ = v; });
    withKey(fight, "areaId", [&](core::Amf const& v) { AreaId_ = static_cast<int>(v); });
    withKey(fight, "arenaAreaId", [&](core::Amf const& v) { ArenaAreaId_ = static_cast<int>(v); });
    withKey(fight, "level", [&](core::Amf const& v) { Level_ = static_cast<int>(v); });
    for (auto const& [key, field] : {std::pair<char const*, bool*>{"noUnbind", &NoUnbind_},
                                     {"pvp", &Pvp_},
                                     {"freeAssault", &FreeAssault_},
                                     {"notClosable", &NotClosable_},
                                     {"noDragonSwitch", &NoDragonSwitch_},
                                     {"epic", &Epic_}}) {
        bool* const target = field; // clang 14 captures no structured binding
        withKey(fight, key, [target](core::Amf const& v) { *target = static_cast<bool>(v); });
    }
}

void FightModel::setState(core::Amf const& state) {
    Started_ = true;
    deserialize(state);

    // These are copies because the event stamps are written into them below, while the snapshot
    // itself is const.
    core::Amf list = state.find("persList") ? *state.find("persList") : core::Amf();
    core::Amf const* dragon = state.find("dragon");
    core::Amf const* persDragon = state.find("persDragon");
    core::Amf d = dragon ? *dragon : core::Amf();
    core::Amf p = persDragon ? *persDragon : core::Amf();
    // The stamps stand once at the top of the snapshot, but its parts go to users_ one by one, so
    // each part needs its own copy of them.
    for (char const* key : {"evtId", "evtTime"}) {
        core::Amf const* value = state.find(key);
        if (value == nullptr) continue;
        list[key] = *value;
        if (dragon) d[key] = *value;
        if (persDragon) p[key] = *value;
    }
    users_.init(list);
    // The dragon joins the list before the player's records are read, so that opponents and
    // targets naming it can be found.
    if (dragon) users_.setUser(Morvik::Battle::stampedRecord(d, kDragonInfo));
    // The player's own record restates his fighter of the list: in the same
    // batch, so that its values are not taken for older ones.
    core::Amf const* self = state.find("persSelf");
    core::Amf s = self ? *self : core::Amf(core::Amf::Map{});
    for (char const* key : {"evtId", "evtTime"})
        if (core::Amf const* value = state.find(key)) s[key] = *value;
    // Has to precede dragonInfoData: it points both selfInfo_ and OwnerInfo_ at the character, and
    // the dragon then takes over selfInfo_ alone.
    selfInfoData(s);
    if (persDragon) {
        dragonInfoData(p);
        if (selfInfo_ && OwnerInfo_) {
            // The dragon's fighter is now selfInfo_, so it gets the summoning state kept on the
            // character; code asking selfInfo_ then sees the same answer for both.
            selfInfo_->setSummonedDragonId(OwnerInfo_->getSummonedDragonId());
            selfInfo_->setSwitchedToDragon(OwnerInfo_->getSwitchedToDragon());
        }
    }
    // Runs after both own records, since the enemy and the pair state must come from whichever
    // fighter selfInfo_ finally names.
    checkPairState();
    int const boardingPoint = Morvik::Battle::getBoardingFightGraphId();
    bool const boarding = selfInfo_ && selfInfo_->getFightGraphPointId() == boardingPoint;
    // Either condition is enough. The flag is only raised here and goes back to false in clear().
    if (boarding || users_.checkTeamBattle()) {
        TeamBattle_ = true;
        dispatchEvent(EvtFightTeamBattle, EventData{});
    }
}

void FightModel::selfInfoData(core::Amf const& pers) {
    SelfUserId_ = intOf(pers, "id");
    SelfUserTeam_ = intOf(pers, "team");
    // Owner and self are the same fighter until dragonInfoData replaces selfInfo_, and again after
    // revertSelfInfo.
    OwnerInfo_ = users_.setUser(Morvik::Battle::stampedRecord(pers, kPersSelf));
    selfInfo_ = OwnerInfo_;
    if (UserVO const* player = Morvik::User::findPlayer()) {
        // Nick, level and honor come from the player's own object and override what the fight
        // record said.
        OwnerInfo_->setNick(player->getNick());
        OwnerInfo_->setLevel(player->getLevel());
        OwnerInfo_->setHonor2(player->getHonor2());
    }
    parseSelfPairStateTargets();

    // Rebuilt from the fighter's spell sources, so an item that is no longer among them stops
    // passing hasSpell() in useItem.
    spellMap_.clear();
    UserVO* player = Morvik::User::findPlayer();
    for (auto const& [type, group] : selfInfo_->getSpells()) {
        for (auto const& [key, src] : group) {
            spellMap_[key] = true;
            if (player == nullptr) continue;
            auto const& items = player->getBag().getItems();
            auto it = items.find(key);
            if (it == items.end()) continue;
            ItemTpl const* tpl = it->second.getArticle();
            // Remembers the item id of an unstacked spell under its template, which lets
            // removeSpellFromMap work when only the template id is known. Of two such items with
            // one template, the later one stays.
            if (tpl != nullptr && !tpl->get<"stacked">()) spellItemByTpl_[tpl->get<"id">()] = key;
        }
    }
    applyBelts();

    withKey(pers, "spellCd", [&](core::Amf const& v) { SpellCD_ = AmfLongMap<int>(v); });
    // Must follow the group set-up: setSpellGroupRound ignores an unknown group and keeps the
    // higher round of a known one.
    for (auto const& [group, round] : SpellCD_) setSpellGroupRound(group, round);
    for (auto const& [group, cost] : selfInfo_->getSpellCosts()) setSpellGroupCost(group, cost);

    using Morvik::Battle::getFightConstValue;
    auto const& spells = selfInfo_->getSpells();
    auto personal = spells.find(getFightConstValue("spellSrcType", "personal"));
    if (personal != spells.end()) {
        auto const& group = personal->second;
        // The groups are keyed by text, so the numeric constant is turned into a string first: a
        // constant of 7 looks for "7".
        auto resurrect =
            group.find(std::to_string(getFightConstValue("spellPersonalId", "resurrect")));
        if (resurrect != group.end())
            selfInfo_->setResurrectItemTplId(resurrect->second.getItemTplId());
        auto dragonform =
            group.find(std::to_string(getFightConstValue("spellPersonalId", "dragonform")));
        if (dragonform != group.end())
            selfInfo_->setDragonformItemTplId(dragonform->second.getItemTplId());
    }
    setStats(intOf(pers, "dmg"), intOf(pers, "statKilledUsers"));
    core::Amf const* stands = pers.find("nextStands");
    // Unlike the fields merged by deserialize, a missing "nextStands" empties the map, so stands
    // of an earlier record do not linger.
    NextStands_ = stands ? AmfLongMap<int>(*stands) : AmfLongMap<int>();
}

// Brings the bag's counts in the belts and the bag to what the fighter's
// spell sources say, then lets the spell bar show them once.
void FightModel::applyBelts() {
    UserVO* player = Morvik::User::findPlayer();
    if (player == nullptr) return;
    using Morvik::Battle::getFightConstValue;
    std::string const& belt = player->getCurrentBelt();
    auto const& spells = selfInfo_->getSpells();
    // Each name serves twice: as the constant that finds the spell source and as the place in the
    // bag whose count is corrected. A source the fighter does not have keeps its null pointer and
    // is skipped.
    std::pair<SpellSrcMap const*, std::string> sources[] = {
        {nullptr, belt}, {nullptr, "moroksBelt"}, {nullptr, "bag"}};
    for (auto& [group, place] : sources) {
        auto it = spells.find(getFightConstValue("spellSrcType", place));
        if (it != spells.end()) group = &it->second;
    }
    Bag& bag = player->getBag();
    bool changed = false;
    // Ids first: a count change may touch the bag's map.
    std::vector<std::string> itemIds;
    for (auto const& entry : bag.getItems()) itemIds.push_back(entry.first);
    for (std::string const& id : itemIds) {
        for (auto const& [group, place] : sources) {
            if (group == nullptr) continue;
            auto src = group->find(id);
            if (src == group->end()) continue;
            // Looked up anew for every place, because a change made for the previous place may
            // have altered the map.
            auto item = bag.getItems().find(id);
            if (item == bag.getItems().end()) continue;
            // changeItemCount takes a difference: 3 at the source against 5 in the bag gives −2.
            int const delta =
                saturatedDifference(src->second.getCnt(), item->second.getPlaceCount(place));
            bag.changeItemCount(id, place, delta);
            // Set for every match, even with a difference of 0, so a refresh does not prove that a
            // count changed.
            changed = true;
        }
    }
    if (changed)
        if (auto screen = ScreenPort::current()) screen->refreshPersSelfSpells();
}

// Makes the dragon the fighter the player acts as. OwnerInfo_ stays on the character, which is
// what revertSelfInfo returns to.
void FightModel::dragonInfoData(core::Amf const& dragon) {
    SelfUserId_ = intOf(dragon, "id");
    SelfUserTeam_ = intOf(dragon, "team");
    selfInfo_ = users_.setUser(Morvik::Battle::stampedRecord(dragon, kDragonInfo));
    parseSelfPairStateTargets();
    setStats(intOf(dragon, "dmg"), intOf(dragon, "statKilledUsers"));
}

// The targets are sorted by the team of the current selfInfo_, so this runs right after that
// pointer is set.
void FightModel::parseSelfPairStateTargets() {
    if (!selfInfo_) return;
    core::Amf const* targets = selfInfo_->getPairState().find("trg");
    if (targets == nullptr) return;
    for (auto const& [key, target] : AmfLongMap<core::Amf>(*targets)) trgInfoData(target, true);
}

// Keeps one ally and one enemy target, chosen by comparing teams. A team equal to the player's
// goes to TrgAllyInfo_, and any other, or an unknown own fighter, to TrgEnemyInfo_.
void FightModel::trgInfoData(core::Amf const& target, bool notify) {
    int const team = intOf(target, "team");
    bool const own = selfInfo_ && team == selfInfo_->getTeam();
    std::shared_ptr<FightUserVO>& field = own ? TrgAllyInfo_ : TrgEnemyInfo_;
    // Read before the field is replaced, because the event about the former target needs its id.
    int const prevId = idOf(field);
    core::Amf const* persId = target.find("persId");
    // An explicit "persId" of 0 clears the target. A record without that key is taken as a
    // fighter's record and stored.
    if (persId != nullptr && static_cast<int>(*persId) == 0)
        field.reset();
    else
        field = users_.setUser(Morvik::Battle::stampedRecord(target, kTrgNew));
    if (notify) dispatchEvent(EvtFightTargetApplied, EventData{{"amf", target}});
    // Sent after the field has changed, so a listener that asks the model already finds the new
    // target.
    if (prevId != 0) dispatchEvent(EvtFightTargetLeft, EventData{{"persId", prevId}});
}

void FightModel::obsInfoData(core::Amf const& obs, bool byIdOnly) {
    // The opponent is reached through ObsInfo_, so its id must be saved before ObsInfo_ changes;
    // the former opponent is told at the end that it is no longer in view.
    int const prevOppId = idOf(getObsOppInfo());
    if (obs.empty()) {
        ObsInfo_.reset();
    } else {
        // An id no fighter has leaves no observed fighter.
        ObsInfo_ = byIdOnly ? users_.getUser(intOf(obs, "id"))
                            : users_.setUser(Morvik::Battle::stampedRecord(obs, kObsNew));
        if (ObsInfo_) {
            ObsInfo_->setNeedEnter(false);
            ObsInfo_->dispatchChange(EventData{});
        }
    }
    if (prevOppId != 0)
        if (auto prev = users_.getUser(prevOppId)) prev->dispatchChange(EventData{});
}

void FightModel::checkPairState() {
    if (!selfInfo_) return;
    // Held here: a listener of the fighter's events may replace selfInfo_.
    std::shared_ptr<FightUserVO> const self = selfInfo_;
    self->calcHpMpRate();
    core::Amf const state = self->getPairState();
    // Without an enemy the near mode is left as it was; "active" only decides between attacking
    // now and waiting.
    if (getEnemyInfo()) {
        BaseEvent::Type mode = kAttackWait;
        core::Amf const* active = state.find("active");
        if (active && static_cast<bool>(*active)) {
            self->setActive(1);
            mode = kAttackNow;
        }
        NearPairMode_ = mode;
    }
    // Applied after the enemy check, so the round time is also taken for a fighter who has no
    // enemy yet.
    withKey(state, "remained", [&](core::Amf const& v) { setRoundTime(static_cast<double>(v)); });
    withKey(state, "obs", [&](core::Amf const& v) { obsInfoData(v, false); });
    if (auto enemy = getEnemyInfo()) enemy->setNeedEnter(false);
    if (ObsInfo_) {
        ObsInfo_->setNeedEnter(false);
        if (auto const& opp = ObsInfo_->getOppUser()) opp->setNeedEnter(false);
    }
}

// Splits mode events by fighter: another fighter's event changes only the distant mode, and the
// player's own sets the round time, his turn and the stands.
void FightModel::modeData(std::shared_ptr<BaseEvent> const& event, double elapsed, bool quiet) {
    if (!event) return;
    BaseEvent::Type const type = event->getType();
    core::Amf const& record = event->getAmf();
    if (!isMyId(intOf(record, "persId"))) {
        DistantPairMode_ = type;
        dispatchEvent(EvtFightDistantPairMode, EventData{});
        return;
    }
    NearPairMode_ = type;
    // Takes off the time already gone since the event: 20 remaining with 3 elapsed leaves 17.
    setRoundTime(doubleOf(record, "remained") - elapsed);
    if (selfInfo_) selfInfo_->setActive(type == kAttackNow ? 1 : 0);
    core::Amf const* stands = record.find("nextStands");
    NextStands_ = stands ? AmfLongMap<int>(*stands) : AmfLongMap<int>();
    // quiet holds back only the event; the item status is queued either way, since what can be
    // used depends on the turn.
    if (!quiet) dispatchEvent(EvtFightNearPairMode, EventData{});
    queueItemStatus();
}

void FightModel::newRound(core::Amf const& record) {
    auto user = users_.getUser(intOf(record, "persId"));
    if (!user) return;
    user->setRound(intOf(record, "round"));
    // With an enemy present this is left to modeData, which queues the status when the player's
    // mode changes.
    if (user->isMe() && !getEnemyInfo()) queueItemStatus();
}

// Goes back from the dragon to the character. With no owner the id becomes 0 and selfInfo_ null.
void FightModel::revertSelfInfo() {
    SelfUserId_ = idOf(OwnerInfo_);
    selfInfo_ = OwnerInfo_;
    if (selfInfo_) selfInfo_->setSwitchedToDragon(false);
}

void FightModel::setStats(int damage, int killed) {
    fullDamage_ = damage;
    killedUsers_ = killed;
    dispatchEvent(EvtFightStats, EventData{});
}

void FightModel::setFullDamage(int damage) {
    fullDamage_ = damage;
    dispatchEvent(EvtFightStats, EventData{});
}

void FightModel::setKilledUsers(int killed) {
    killedUsers_ = killed;
    dispatchEvent(EvtFightStats, EventData{});
}

void FightModel::initSpellGroup() {
    spellGroups_.clear();
    for (int id : Morvik::Battle::getSpellGroupIds()) spellGroups_.emplace(id, FightSpellGroup{});
}

// Returns the model to the state before a fight but keeps the instance, so pointers to the model
// stay valid.
void FightModel::clear() {
    // Replaces all groups with fresh ones. This is what lets rounds drop again, since
    // setSpellGroupRound never lowers them.
    initSpellGroup();
    NearPairMode_ = BaseEvent::Type{0};
    DistantPairMode_ = BaseEvent::Type{0};
    Closed_ = 0;
    PrepareFinish_ = false;
    CastTpl_ = 0;
    WaitingSwitchedToDragon_ = false;
    AnimLag_ = 0.0f;
    TeamBattle_ = false;
    AssaultId_ = 0;
    Id_.clear();
    Title_.clear();
    Vars_.undef();
    BgInfo_.undef();
    AreaId_ = ArenaAreaId_ = Level_ = 0;
    NoUnbind_ = Pvp_ = FreeAssault_ = NotClosable_ = NoDragonSwitch_ = Epic_ = false;
    PairChangeProcessCnt_ = 0;
    NearPairChangeInProgress_ = 0;
    spellItemByTpl_.clear();
    Started_ = Finished_ = AutoExitAfterFinish_ = false;
    selfInfo_.reset();
    OwnerInfo_.reset();
    ObsInfo_.reset();
    TrgAllyInfo_.reset();
    TrgEnemyInfo_.reset();
    for (std::weak_ptr<ArenaPair>* slot : {&nearPair_, &distantPair_}) {
        // The pairs let go of their fighters here, before users_ is emptied. They are held weakly,
        // so a pair the scene has already freed is skipped.
        if (auto const pair = slot->lock()) pair->destroy();
        slot->reset();
    }
    users_.clear();
    targetCommands_.clear();
}

void FightModel::setSpellGroupRound(int group, int round) {
    auto it = spellGroups_.find(group);
    // Keeps the later round, so sources may report in any order: 5 followed by 3 stays 5.
    if (it != spellGroups_.end()) it->second.round = std::max(it->second.round, round);
}

int FightModel::getSpellGroupRound(int group) const {
    auto it = spellGroups_.find(group);
    return it == spellGroups_.end() ? 0 : it->second.round;
}

void FightModel::setSpellGroupCost(int group, double cost) {
    auto it = spellGroups_.find(group);
    if (it != spellGroups_.end()) it->second.cost = cost;
}

double FightModel::getSpellGroupCost(int group) const {
    auto it = spellGroups_.find(group);
    // An unknown group costs 1.0, not 0, so it does not look free.
    return it == spellGroups_.end() ? 1.0 : it->second.cost;
}

bool FightModel::isContest() const {
    core::Amf const* contest = Vars_.find("contest");
    return contest && static_cast<int>(*contest) > 0;
}

// A tournament fight counts once its round is above 0; always drops that condition. With
// "tournament" 1 and "round" 0, or no round at all, the answer is true only if always is set.
bool FightModel::isTournament(bool always) const {
    int const tournament = intOf(Vars_, "tournament");
    core::Amf const* round = Vars_.find("round");
    if (round == nullptr) return tournament == 1 && always;
    return tournament == 1 && (always || static_cast<int>(*round) > 0);
}

std::shared_ptr<FightUserVO> FightModel::getEnemyInfo() const {
    return selfInfo_ ? selfInfo_->getOppUser() : nullptr;
}

std::shared_ptr<FightUserVO> FightModel::getObsOppInfo() const {
    return ObsInfo_ ? ObsInfo_->getOppUser() : nullptr;
}

bool FightModel::isCurEnemyId(int id) const {
    auto enemy = getEnemyInfo();
    return enemy && enemy->getId() == id;
}

bool FightModel::isObsId(int id) const {
    return ObsInfo_ && ObsInfo_->getId() == id;
}

bool FightModel::isObsOppId(int id) const {
    auto opp = getObsOppInfo();
    return opp && opp->getId() == id;
}

// The pointer does not keep the fighter alive; it must not be held past his removal from the list.
FightUserVO const* FightModel::getUser(int fighterId) const {
    return users_.getUser(fighterId).get();
}

double FightModel::checkVar(std::string const& name) const {
    core::Amf const* value = Vars_.find(name);
    return value ? static_cast<double>(*value) : 0.0;
}

// Runs the checks from cheap to costly, picks caster and target, and queues the cast. A true
// result with checkOnly, or while PrepareFinish_ is set, means the cast would be allowed but
// nothing was sent.
bool FightModel::useItem(std::string const& itemId, ItemTpl const* tpl, std::string const& place,
                         bool checkOnly) {
    if (!tpl || !selfInfo_ || !selfInfo_->getReady()) return false;
    UserVO const* player = Morvik::User::findPlayer();
    // Without a player the level counts as 0, so a spell that needs a higher level is refused.
    if (tpl->get<"level">() > (player ? player->getLevel() : 0)) return false;
    bool const dragonSpell = tpl->get<"spellDragon">();
    bool const asDragon = selfInfo_->getDragon() != 0;
    if (!asDragon && dragonSpell) return false;
    // While his dragon fights, the character casts his own spells.
    std::shared_ptr<FightUserVO> const caster = asDragon && !dragonSpell ? OwnerInfo_ : selfInfo_;

    auto const kind = [](char const* name) {
        return Morvik::Battle::getFightConstValue("spellTargetType", name);
    };
    // A target type that matches none of the four names leaves target null and ends in the refusal
    // below.
    int const k = tpl->get<"spellTargetType">();
    std::shared_ptr<FightUserVO> target;
    if (k == kind("self")) {
        target = caster;
    } else if (k == kind("opp")) {
        target = getEnemyInfo();
    } else if (k == kind("ally")) {
        // Without a chosen ally the spell falls on the caster; an "enemy" spell likewise falls
        // back to the current opponent.
        target = TrgAllyInfo_ ? TrgAllyInfo_ : caster;
    } else if (k == kind("enemy")) {
        target = TrgEnemyInfo_ ? TrgEnemyInfo_ : getEnemyInfo();
    }

    // Spells of these places are not looked up in spellMap_; anything else must be among the
    // fighter's known spells.
    bool const ownSource = place == "book" || place == "personal" || place == "dragonform";
    if (!ownSource && !hasSpell(itemId)) return false;
    if (!target) return false;
    if (target->getFightEffects().checkImmuns(*tpl, selfInfo_->getBot() != 0)) return false;
    ExpressionTree const& restrict = tpl->get<"spellRestrict">();
    if (restrict.nodeType != ExpressionTree::None) {
        ExpressionContext context(caster.get(), target.get(), nullptr);
        // The restriction is an expression over caster and target, and a result of exactly 0
        // forbids the cast.
        if (restrict.apply(context) == 0.0) return false;
    }

    if (checkOnly || PrepareFinish_) return true;
    int const srcType = Morvik::Battle::getFightConstValue("spellSrcType", place);
    int const targetId = target->getId();
    // A book spell is named by its template id, while a spell from any other place is named by the
    // id of the item used.
    std::shared_ptr<ServCmd> const cast =
        place == "book" ? ServCmd::createCastSpell(srcType, tpl->get<"id">(), targetId)
                        : ServCmd::createCastSpell(srcType, itemId, targetId);
    cast->setForemost(true);
    CommandsManager::shared()->addAsyncCmd(cast, CommandsQueue::FOREMOST);
    return true;
}

void FightModel::setTargetCommand(FightUserVO const& user) {
    if (PrepareFinish_) return;
    // Choosing a fighter who is already the target sends 0, the id that trgInfoData reads as no
    // target, so the same action switches the target on and off.
    int const id = user.inTarget() ? 0 : user.getId();
    targetCommands_.push_back(user.getNick());
    CommandsManager::shared()->addAsyncCmd(ServCmd::createFightSetTarget(id, user.getTeam()), {});
}

void FightModel::addSpellToMap(std::string const& itemId) {
    spellMap_[itemId] = true;
    queueItemStatus();
}

void FightModel::removeSpellFromMap(std::string const& itemId, int itemTplId) {
    // The item id is tried first. If it is empty or unknown, the template id leads to the item
    // remembered by selfInfoData; the status is queued only when something was really erased.
    if (!itemId.empty() && spellMap_.erase(itemId) != 0) {
        queueItemStatus();
        return;
    }
    if (itemTplId == 0) return;
    auto const known = spellItemByTpl_.find(itemTplId);
    if (known != spellItemByTpl_.end() && spellMap_.erase(known->second) != 0) queueItemStatus();
}

void FightModel::setPairs(std::shared_ptr<ArenaPair> const& nearPair,
                          std::shared_ptr<ArenaPair> const& distantPair) {
    nearPair_ = nearPair;
    distantPair_ = distantPair;
}

std::shared_ptr<ArenaChar> FightModel::getDistantChar(FightUserVO const& user) const {
    auto const pair = getDistantPair();
    if (!pair) return nullptr;
    return user.isFriend() ? pair->getLeftArenaChar() : pair->getRightArenaChar();
}

// True when a has a waiting state or stored opponent data naming b, that is, before the two are
// actually opponents.
bool FightModel::oppInFuture(FightUserVO const* a, FightUserVO const* b) {
    if (!a || !b) return false;
    if (auto const& state = a->getStateOppData()) {
        core::Amf const* id = state->getAmf().find("id");
        if (id && static_cast<int>(*id) == b->getId()) return true;
    }
    return a->getOppDataById(b->getId()) != nullptr;
}

bool FightModel::fromNearPairId(int id) const {
    auto const user = users_.getUser(id);
    if (!user) return false;
    // Counts a coming opponent as part of the near pair, so his commands already line up with the
    // player's own.
    return user->isMe() || user->isCurEnemy() || oppInFuture(selfInfo_.get(), user.get());
}

bool FightModel::fromDistantPairId(int id) const {
    auto const user = users_.getUser(id);
    if (!user) return false;
    return user->isObserved() || user->isObsOpponent() || oppInFuture(ObsInfo_.get(), user.get());
}

CommandsQueue::Names FightModel::getQueuesByUserId(int id,
                                                   CommandsQueue::Names const& defaults) const {
    // The near pair is asked first, so a fighter who belongs to both pairs goes to FPAIR1.
    if (fromNearPairId(id)) return CommandsQueue::FPAIR1;
    if (fromDistantPairId(id)) return CommandsQueue::FPAIR2;
    return defaults;
}

// Leaves the dispatch to the command manager instead of raising the event in the middle of a
// change to the model.
void FightModel::queueItemStatus() {
    CommandsManager::shared()->addSyncCmd(ItemStatusDispatchCmd::create(),
                                          core::Amf(core::Amf::Map{}), {});
}

namespace Morvik::Network::Detail {

// Going through shared() means that this creates the model, with its spell groups, if none exists
// yet.
void clearFightModel() {
    FightModel::shared()->clear();
}

} // namespace Morvik::Network::Detail
