// A fighter's operations while the battle runs: effects with their stun and
// mount consequences, opponents, counters and costs, the dragon form, how it
// stands to the player, and the expression answers built on the battle.
#include "battle/FightUserVO.h"

#include "app/text/Utils.h"
#include "battle/ArenaPort.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/FightMountVO.h"
#include "battle/GUIFightEffects.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/MountDieCmd.h"
#include "battle/commands/ServEvt.h"
#include "messages/BaseEvent.h"
#include "messages/records/ItemRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "user/Bag.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "user/ValueObjectPorts.h"

namespace {

constexpr BaseEvent::Type kEffDrop{61};

core::Amf emptyFlags() {
    return core::Amf(core::Amf::Map{});
}

// An opponent's record may carry a pair state of its own, whose opponent's
// record may carry one again, as deep as the message nests: each is merged
// from within the one around it. A record naming its opponent, which names
// this fighter back, takes two; deeper ones are dropped rather than run the
// stack out.
constexpr int kMostNestedOpponents = 8;
// Shared by all fighters on the thread, because each nested merge runs on a different fighter and
// a member could not see the whole depth.
thread_local int nestedOpponents = 0;

} // namespace

// Takes the record's hit points and mana first, then adds the effect or refreshes the one with the
// same id, and only then looks at the stun, which depends on the merged effects.
void FightUserVO::addEffect(std::shared_ptr<BaseEvent> const& record) {
    if (!record) return;
    core::Amf const& amf = record->getAmf();
    updateHpMpValues(amf, record->getEvtTime(), record->getEvtId());

    core::Amf const* idValue = amf.find("id");
    std::shared_ptr<FightEffectVO> effect =
        fightEffects_.getEffectById(idValue ? static_cast<int>(*idValue) : 0);
    bool const isNew = effect == nullptr;
    if (isNew) {
        effect = fightEffects_.addEffect(amf);
    } else {
        // The known effect is refreshed in place, so whoever holds or listens to the object keeps
        // a valid one and learns of the change by the event.
        effect->deserialize(amf);
        effect->dispatchEvent(EvtEffectUpdated, EventData{});
    }
    // Tests the fighter's total stun state, not this effect alone, so a record that arrives while
    // an older stun lasts starts it on the figure again.
    if (getStun() != 0 && Char_) {
        if (isMe()) getFightMod().dispatchEvent(EvtFightOwnStun, EventData{});
        Char_->startStun();
    }
    if (isNew) addEffectsIndices();

    // An effect that ends this very round on a fighter nobody shows would
    // never be dropped by its figure: the client drops it itself.
    int const dropRound = effect->getDropRound();
    // With round 4, a drop round of 4 is dropped here and 5 is left alone; 0 never passes the
    // first test.
    if (dropRound >= 1 && dropRound == round_ && !Char_ && inTarget()) {
        core::Amf drop{core::Amf::Map{}};
        drop["evt"] = "effDrop";
        drop["id"] = effect->getId();
        drop["targetId"] = Id_;
        auto cmd = ServEvt::createEvent("effDrop", BaseEvent::construct(drop, kEffDrop), nullptr);
        // The drop goes through the command queue as if the server had sent it, so it takes the
        // same path as a real drop record.
        if (cmd) CommandsManager::shared()->addSyncCmd(cmd, emptyFlags(), {});
    }
}

// Hit points and mana are read from the first record only; the effects of the whole batch are then
// dropped together.
void FightUserVO::dropEffects(FightEffects::Drops const& records, bool keepMount) {
    if (!records.empty() && records.front()) {
        auto const& first = *records.front();
        updateHpMpValues(first.getAmf(), first.getEvtTime(), first.getEvtId());
    }
    // Read before the drop, so the figure's stun stops only when the last stun goes: with two
    // stuns and one dropped, the state stays 1 and nothing is stopped.
    bool const stunned = getStun() != 0;
    fightEffects_.dropEffects(records);
    // The steps below end the stun and the mount by way of the figure, so without one only the
    // effects change.
    if (!Char_) return;
    if (stunned && getStun() == 0) {
        if (isMe()) getFightMod().dispatchEvent(EvtFightOwnStun, EventData{});
        Char_->stopStun();
    }
    // The mount lives on as long as a mount effect remains. An invisible fighter loses it at once
    // with no death played; otherwise a command plays it, holding only a weak reference so that a
    // waiting command does not keep the fighter alive.
    if (!keepMount && aliveMount() && fightEffects_.getMountEffectId() == 0) {
        if (Invis_)
            clearMount();
        else
            CommandsManager::shared()->addAsyncCmd(MountDieCmd::create(weak_from_this()), {});
    }
}

void FightUserVO::updateEffects() {
    // The braced list copies both pointers, so a sink stays alive during the call even if the
    // fighter's field is reset meanwhile.
    for (auto const& sink : {AvatarEffIcons_, TrgEffIcons_})
        if (sink) sink->addEffects(fightEffects_.getEffects(), true);
}

void FightUserVO::addEffectsIndices() {
    for (auto const& sink : {AvatarEffIcons_, TrgEffIcons_})
        if (sink) sink->addEffects(fightEffects_.getEffects(), false);
}

int FightUserVO::findEffect(int group, int count) const {
    return fightEffects_.findEffectByGroup(group, count) ? 1 : 0;
}

// The old opponent goes first, even when no new data waits, so calling this without data simply
// leaves the fighter with no opponent.
void FightUserVO::applyStateOppData() {
    destroyOpponent();
    if (!StateOppData_) return;
    // A copy: merging the opponent may come back to this fighter and reset
    // the member while the opponent's merge still reads it.
    std::shared_ptr<BaseEvent> const data = StateOppData_;
    // The outermost merge sees 0 and the eighth sees 7, which still passes; a ninth sees 8 and is
    // skipped. The guard object lowers the counter on every way out, an exception included.
    if (nestedOpponents < kMostNestedOpponents) {
        struct Nested {
            Nested() { ++nestedOpponents; }
            ~Nested() { --nestedOpponents; }
        } const nested;
        OppUser_ = getFightMod().getUsers().setUser(data);
        if (OppUser_) OppUser_->setNeedEnter(false);
    }
    // Cleared also when the depth limit skipped the merge, so the same data is not tried again
    // later.
    StateOppData_.reset();
}

// A later record for the same id replaces the waiting one.
void FightUserVO::setOppDataById(int id, std::shared_ptr<BaseEvent> record) {
    oppDataById_[id] = std::move(record);
}

void FightUserVO::deleteOppDataById(int id) {
    oppDataById_.erase(id);
}

std::shared_ptr<BaseEvent> FightUserVO::getOppDataById(int id) const {
    auto it = oppDataById_.find(id);
    return it == oppDataById_.end() ? nullptr : it->second;
}

// Swaps the opponent for the one waiting under the id. The current opponent is let go even when
// nothing waits there.
void FightUserVO::applyOppDataById(int id) {
    destroyOpponent();
    auto it = oppDataById_.find(id);
    if (it == oppDataById_.end() || !it->second) return;
    std::shared_ptr<BaseEvent> const record = it->second;
    // Taken out before the merge, so a record is applied once; the local copy keeps it alive for
    // the merge and the event.
    oppDataById_.erase(it);
    OppUser_ = getFightMod().getUsers().setUser(record);
    if (OppUser_) OppUser_->setNeedEnter(true);
    getFightMod().dispatchEvent(EvtFightOpponentApplied, EventData{{"amf", record->getAmf()}});
}

// Breaks only this side's link: the opponent keeps its own link back and its place in the
// collection. Its avatar sink is unbound first, so later effects of that fighter no longer reach
// the icons.
void FightUserVO::destroyOpponent() {
    if (!OppUser_) return;
    OppUser_->setAvatarEffIcons(nullptr);
    OppUser_.reset();
}

// The caller must hold its own reference to this fighter, since a mount's opponent link may point
// back to the rider and be the last other one.
void FightUserVO::releaseOpponents() {
    destroyOpponent();
    // A mount's own mount is a fighter record too.
    for (FightUserVO* mount = MountVO_.get(); mount != nullptr; mount = mount->MountVO_.get())
        mount->destroyOpponent();
}

bool FightUserVO::aliveMount() const {
    return MountVO_ && MountVO_->getDead() == 0;
}

void FightUserVO::clearMount() {
    MountVO_.reset();
}

// With no figure to play the death, the callback runs at once, so whoever waits for it is not left
// hanging.
void FightUserVO::playMountDie(std::function<void()> done) {
    if (Char_)
        Char_->mountDie(std::move(done));
    else if (done)
        done();
}

void FightUserVO::incSpellUsedCountByTplId(int tplId) {
    // Indexing creates an undefined entry on the first use, which the next line turns into 1.
    core::Amf& count = SpellUsedCnt_[std::to_string(tplId)];
    count = count.isUndef() ? 1 : static_cast<int>(count) + 1;
}

int FightUserVO::spellUsedCountByTplId(int tplId) const {
    core::Amf const* count = SpellUsedCnt_.find(std::to_string(tplId));
    return count ? static_cast<int>(*count) : 0;
}

void FightUserVO::incItemsUsedCountByTplId(int tplId) {
    itemsUsedCnt_[std::to_string(tplId)] += 1;
}

int FightUserVO::itemUsedCountByTplId(int tplId) const {
    auto it = itemsUsedCnt_.find(std::to_string(tplId));
    return it == itemsUsedCnt_.end() ? 0 : it->second;
}

// The cost is kept both on the fighter and in the fight model, and the two are written together
// here.
void FightUserVO::changeSpellCost(int groupId, double cost) {
    SpellCosts_[groupId] = cost;
    getFightMod().setSpellGroupCost(groupId, cost);
}

// A dragon form object alone is not enough: one with bot template 0 means the fighter is not
// transformed, though hasDragonformVO is true.
bool FightUserVO::inDragonForm() const {
    return DragonformVO_ && DragonformVO_->getBotTplId() != 0;
}

int FightUserVO::getDragonformBotTplId() const {
    return DragonformVO_ ? DragonformVO_->getBotTplId() : 0;
}

bool FightUserVO::getDragonformSummoned() const {
    return DragonformVO_ && DragonformVO_->getSummoned();
}

// Does nothing, and raises no event, for a fighter without a dragon form object. The event comes
// from the fighter, as its listeners do not listen to the form.
void FightUserVO::addRage(int n) {
    if (!DragonformVO_) return;
    DragonformVO_->setRage(Utils::addClamped(DragonformVO_->getRage(), n));
    dispatchEvent(EvtFighterChanged, EventData{});
}

void FightUserVO::addActionPoints(int n) {
    if (!DragonformVO_) return;
    DragonformVO_->setActionPoints(Utils::addClamped(DragonformVO_->getActionPoints(), n));
    dispatchEvent(EvtFighterChanged, EventData{});
}

// 0 stands for no item, so asking about 0 never matches.
bool FightUserVO::checkDFSrcId(int tplId) const {
    return DragonformItemTplId_ != 0 && DragonformItemTplId_ == tplId;
}

// The model always exists (FightModel::shared makes it), so the tests "while
// no model exists" reduce to the fields it holds.
bool FightUserVO::isMe() const {
    return getFightMod().isMyId(Id_);
}

// Compares teams alone, so the player's own fighter is not ruled out here; callers that want
// others must do that themselves.
bool FightUserVO::isFriend() const {
    return Team_ == getFightMod().getSelfUserTeam();
}

// Like the checks below, it compares ids and not pointers, so it still holds when a fighter has
// been replaced by a new object of the same id.
bool FightUserVO::isOwner() const {
    auto const& owner = getFightMod().getOwnerInfo();
    return owner && owner->getId() == Id_;
}

bool FightUserVO::isCurEnemy() const {
    auto const enemy = getFightMod().getEnemyInfo();
    return enemy && enemy->getId() == Id_;
}

bool FightUserVO::isMyDragon() const {
    auto const* self = getFightMod().getSelfInfo();
    return self && self->getSummonedDragonId() == Id_;
}

bool FightUserVO::isObserved() const {
    auto const& obs = getFightMod().getObsInfo();
    return obs && obs->getId() == Id_;
}

bool FightUserVO::isObsOpponent() const {
    auto const opp = getFightMod().getObsOppInfo();
    return opp && opp->getId() == Id_;
}

bool FightUserVO::inTarget() const {
    FightModel const& model = getFightMod();
    auto const& ally = model.getTrgAllyInfo();
    auto const& enemy = model.getTrgEnemyInfo();
    return (ally && ally->getId() == Id_) || (enemy && enemy->getId() == Id_);
}

bool FightUserVO::fromNearPair() const {
    return isMe() || isCurEnemy();
}

// The near pair wins: a current enemy who is also observed counts as near, so the two tests are
// never both true.
bool FightUserVO::fromDistantPair() const {
    return !fromNearPair() && (isObserved() || isObsOpponent());
}

bool FightUserVO::persWithRealHp() const {
    return isMe() || isMyDragon() || isCurEnemy() || isObserved() || isObsOpponent() || inTarget();
}

bool FightUserVO::isMyClan() const {
    UserVO const* player = Morvik::User::findPlayer();
    if (player == nullptr) return false;
    int const clanId = player->getClan().getId();
    // Clan id 0 means no clan, so two fighters without one are not taken for clan mates.
    return clanId != 0 && clanId == getClanId();
}

int FightUserVO::getPvP() const {
    return getFightMod().getPvp() ? 1 : 0;
}

int FightUserVO::getTournament() const {
    return getFightMod().isTournament(true) ? 1 : 0;
}

int FightUserVO::getAreaId() const {
    return getFightMod().getAreaId();
}

// Answers 1 at the first match and is not a count. The opposite of team 1 is 3 - 1 = 2. On its own
// side the fighter itself can be the match.
int FightUserVO::persBotTplIdInTeam(int tplId, int opposite, int aliveOnly) const {
    int const team = opposite != 0 ? 3 - Team_ : Team_;
    for (auto const& [id, user] : getFightMod().getUsers().collection()) {
        if (user->getTeam() != team || user->getBotTplId() != tplId) continue;
        if (aliveOnly != 0 && user->getDead() != 0) continue;
        return 1;
    }
    return 0;
}

// An unset variable reads as 0, so an expression cannot tell it from one set to 0.
int FightUserVO::checkVar(std::string const& name) const {
    core::Amf const* value = getFightMod().getVars().find(name);
    return value ? static_cast<int>(*value) : 0;
}

int FightUserVO::getAssaultId() const {
    return getFightMod().getAssaultId();
}

int FightUserVO::getNotClosableFight() const {
    return getFightMod().getNotClosable() ? 1 : 0;
}

int FightUserVO::getClanId() const {
    core::Amf const* id = Clan_.find("id");
    return id ? static_cast<int>(*id) : 0;
}

int FightUserVO::checkActiveMountWeapon() const {
    return aliveMount() && MountVO_->getWeapon() ? 1 : 0;
}

// Group 0 asks for any living mount. A mount without a template has group 0, so it answers 1 to 0
// and 0 to a question about group 5.
int FightUserVO::checkActiveMountGroupId(int groupId) const {
    if (!aliveMount()) return 0;
    MountTpl const* article = MountVO_->getArticle();
    int const mountGroup = article ? article->getGroupId() : 0;
    return groupId == 0 || groupId == mountGroup ? 1 : 0;
}

namespace {

// The kind of the battle's area; 0 when the area is unknown.
int fightAreaKind() {
    Area const* area = Morvik::User::findArea(FightUserVO::getFightMod().getAreaId());
    return area ? area->get<"kind">() : 0;
}

} // namespace

int FightUserVO::getAllyArea() const {
    int const kind = fightAreaKind();
    return kind != 0 && kind == Kind_ ? 1 : 0;
}

// Not the plain opposite of getAllyArea: in an area of kind 1 a fighter of kind 2 gets 1 here and
// 0 there, but kind 0 gives 0 in both.
int FightUserVO::getEnemyArea() const {
    int const kind = fightAreaKind();
    return kind != 0 && kind != Kind_ ? 1 : 0;
}

// Counts the bag's entries made from the template, one for each entry; entries whose template is
// not found are passed over.
int FightUserVO::spellCountByItemTplId(int itemTplId) const {
    UserVO* player = Morvik::User::findPlayer();
    if (!player) return 0;
    int count = 0;
    for (auto const& [id, item] : player->getBag().getItems()) {
        ItemTpl const* tpl = item.getArticle();
        if (tpl && tpl->get<"id">() == itemTplId) ++count;
    }
    return count;
}

double FightUserVO::getAttr(std::string const& name) const {
    UserVO const* player = Morvik::User::findPlayer();
    return player ? player->getAttr(name) : 0.0;
}

// An unknown bot template gives 0 even for group 0, which is no wildcard here, unlike in
// checkActiveMountGroupId.
int FightUserVO::checkBotGroupId(int groupId) const {
    BotTpl const* tpl = Morvik::User::findBotTpl(BotTplId_);
    return tpl && tpl->get<"groupId">() == groupId ? 1 : 0;
}
