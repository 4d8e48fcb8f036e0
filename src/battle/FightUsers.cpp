/*
 * Keeps the map of fighters and the two tallies per team in step. Records come in through init or
 * setUser, become fighters by createFightUserVO and enter through addUser, which counts them and
 * starts listening for their deaths. From then on onEvent moves the dead tally, and removeUser
 * takes the same amounts off again. Fighters may hold shared pointers to each other, so the ways
 * out of the map also break their opponent links.
 */
#include "battle/FightUsers.h"

#include "amf/AmfLongMap.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/StampedRecord.h"
#include "messages/BaseEvent.h"

#include <boost/any.hpp>

namespace {

constexpr BaseEvent::Type kPersList{49};
constexpr BaseEvent::Type kPersListChange{47};

// Looks up with find, so asking about a team that was never counted gives 0 and adds no entry.
int countOf(std::map<int, int> const& counts, int team) {
    auto it = counts.find(team);
    return it == counts.end() ? 0 : it->second;
}

} // namespace

FightUsers::FightUsers() : teamCounts_{{1, 0}, {2, 0}}, deadCounts_{{1, 0}, {2, 0}} {}

FightUsers::~FightUsers() {
    releaseAll();
    unsubscribeAllDispatchers();
}

void FightUsers::releaseAll() {
    // Moved out first: letting a fighter go may run code that asks the
    // collection again.
    Users old;
    old.swap(users_);
    for (auto const& [id, user] : old) user->releaseOpponents();
}

void FightUsers::init(core::Amf const& list) {
    for (int team : {1, 2}) {
        teamCounts_[team] = 0;
        deadCounts_[team] = 0;
    }
    // The old fighters stay listened to and raise no event, as a list only
    // restates who fights; their opponent links go, so they do not keep
    // each other alive.
    releaseAll();
    // Ordered by id without copying the entries: each fighter's event copies
    // its record anyway. The list's stamp goes to each fighter: it is the
    // batch they came in.
    std::map<int, core::Amf const*> entries;
    // A dense list is numbered by position. Otherwise the keys are parsed as numbers and those
    // that don't parse are skipped, so 9 comes before 10 whatever order the list yields. The
    // entries point into the list, which must stay unchanged until the loop below ends.
    if (list.isArray() && list.size() > 0) {
        int index = 0;
        for (auto it = list.beginDense(); it != list.endDense(); ++it, ++index)
            entries.emplace_hint(entries.end(), index, &*it);
    } else if (list.isArray()) {
        for (auto const& [key, record] : list) {
            int id = 0;
            if (Morvik::Templates::Detail::parseLongKey(key, id)) entries[id] = &record;
        }
    }
    for (auto const& [id, record] : entries)
        addUser(FightUserVO::createFightUserVO(
            Morvik::Battle::stampedRecord(*record, kPersList, &list)));
}

std::shared_ptr<FightUserVO> FightUsers::addUser(std::shared_ptr<FightUserVO> const& user) {
    if (!user) return user;
    int const id = user->getId();
    // The older fighter leaves by the full removal, so its tallies and links go before the new one
    // is counted.
    if (users_.count(id) != 0) removeUser(id);
    users_[id] = user;
    user->addEventListener(EvtFighterDeathChanged, this);
    int const team = user->getTeam();
    teamCounts_[team] += 1;
    // The record was merged before this collection began to listen, so a fighter that arrives dead
    // must be counted here.
    if (user->getDead() != 0) deadCounts_[team] += 1;
    FightModel::shared()->dispatchEvent(EvtFightUserAdded, EventData{{"persId", id}});
    return user;
}

std::shared_ptr<FightUserVO> FightUsers::setUser(std::shared_ptr<BaseEvent> const& record) {
    if (!record) return nullptr;
    core::Amf const* idValue = record->getAmf().find("id");
    int const id = idValue ? static_cast<int>(*idValue) : 0;
    std::shared_ptr<FightUserVO> user = getUser(id);
    if (user)
        user->setUser(record);
    else
        user = addUser(FightUserVO::createFightUserVO(record));
    // Only a record of this type announces a full change; other types merge without this extra
    // event.
    if (record->getType() == kPersListChange) user->dispatchChange(EventData{{"fullChange", true}});
    return user;
}

std::shared_ptr<FightUserVO> FightUsers::getUser(int id) const {
    auto it = users_.find(id);
    return it == users_.end() ? nullptr : it->second;
}

void FightUsers::removeUser(int id) {
    auto it = users_.find(id);
    if (it == users_.end()) return;
    // This copy keeps the fighter alive through the event and the erase, until its links are
    // released.
    std::shared_ptr<FightUserVO> const user = it->second;
    user->removeEventListener(EvtFighterDeathChanged, this);
    int const team = user->getTeam();
    teamCounts_[team] -= 1;
    if (user->getDead() != 0) deadCounts_[team] -= 1;
    FightModel::shared()->dispatchEvent(EvtFightUserRemoved, EventData{{"persId", id}});
    // A listener may have changed the map: look again before erasing.
    it = users_.find(id);
    // Erases only if the id still leads to the same fighter, so a replacement put in by a listener
    // stays.
    if (it != users_.end() && it->second == user) users_.erase(it);
    user->releaseOpponents();
}

void FightUsers::clear() {
    releaseAll();
}

int FightUsers::getUserCntByTeam(int team) const {
    return countOf(teamCounts_, team);
}

int FightUsers::getUserDeadCntByTeam(int team) const {
    return countOf(deadCounts_, team);
}

bool FightUsers::checkTeamBattle() const {
    for (auto const& [id, user] : users_)
        if (user->getBot() == 0 && !user->isOwner() && user->isFriend()) return true;
    return false;
}

bool FightUsers::checkOppTeamMass() const {
    FightModel const& model = *FightModel::shared();
    auto const* self = model.getSelfInfo();
    if (self == nullptr) return false;
    int const team = 3 - self->getTeam();
    // Counts living opponents: 3 fighters with 1 dead leave 2, which is enough, while 2 dead leave
    // 1 and the current enemy decides.
    if (getUserCntByTeam(team) - getUserDeadCntByTeam(team) > 1) return true;
    auto enemy = model.getEnemyInfo();
    return enemy && enemy->getDead() != 0;
}

void FightUsers::onEvent(Evt evt, EventDispatcher* /*sender*/, EventData const& data) {
    if (evt != EvtFighterDeathChanged) return;
    int id = 0;
    auto it = data.find("persId");
    if (it != data.end())
        if (int const* value = boost::any_cast<int>(&it->second)) id = *value;
    // The tally moves by one according to the flag the fighter has now: up on a death, down on a
    // return to life. An id not in the map changes nothing, yet the event below is still raised.
    if (auto user = getUser(id)) deadCounts_[user->getTeam()] += user->getDead() != 0 ? 1 : -1;
    FightModel::shared()->dispatchEvent(EvtFightDeadCounts, EventData{});
}
