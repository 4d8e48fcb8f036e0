/*
 * Keeps the state of one clan and answers questions about its members, items, farm points, allies
 * and wars. setClan loads everything from a full clan record; the smaller methods then change
 * single parts of that state. Members and exactions are lists searched by nick, while roles, items
 * and farm points are found by id. The questions about war read the enemy clan and the list of
 * allies, and getRelationsWithClan puts them in order of priority to give one answer.
 */
#include "user/ClanVO.h"

#include "messages/records/ItemInfoRecords.h"
#include "messages/records/SocialEvents.h"
#include "user/UserFarmPointVO.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

char const kFightIcon[] = "static/data/gui/user_menu/user_fight.png";

// A template on the list type, so the const and the changing lookups share one search. The first
// entry with the nick wins.
template <class Users> auto findByNick(Users& users, std::string const& nick) {
    return std::find_if(users.begin(), users.end(),
                        [&](BaseUser const& user) { return user.getNick() == nick; });
}

// The alliance requests of one direction (field 0 "my", 1 "toMe").
template <int Field> void addRequest(AllianceRequests& requests, ClanChatData const& request) {
    // The change is made on a copy and written back with set, so the early return below leaves the
    // requests as they were.
    AmfLongMap<ClanChatData> map = requests.get<Field>();
    // The largest key of a server map may be the largest int: nothing goes
    // after it.
    if (!map.empty() && map.rbegin()->first == std::numeric_limits<int>::max()) return;
    // Keys 0, 1 and 4 give 5: gaps left by removed requests are not filled.
    int const key = map.empty() ? 0 : map.rbegin()->first + 1;
    // The key is past every other, so this inserts without replacing. A second request of the same
    // clan gets its own key, and removeRequest takes off one per call.
    map.emplace(key, request);
    requests.set<Field>(map);
}

template <int Field> void removeRequest(AllianceRequests& requests, ClanChatData const& request) {
    AmfLongMap<ClanChatData> map = requests.get<Field>();
    // Requests are matched by the clan id in the value, not by the map key, so the other fields of
    // the argument need not agree.
    int const id = request.get<"id">();
    auto it = std::find_if(map.begin(), map.end(),
                           [&](auto const& entry) { return entry.second.template get<0>() == id; });
    if (it == map.end()) return;
    map.erase(it);
    requests.set<Field>(map);
}

// The clan an ally is at war with, when there is one.
ClanChatData const* enemyOf(Alliancer const& ally) {
    // Id 0 stands for no war. The three questions about the allies' enemies go through this test,
    // so a blank record does not count as an enemy.
    ClanChatData const& enemy = ally.get<"inWar">();
    return enemy.get<"id">() != 0 ? &enemy : nullptr;
}

} // namespace

ClanVO::ClanVO() = default;
ClanVO::~ClanVO() = default;

void ClanVO::setClan(ClanType const& clan) {
    setId(clan.getId());
    setCreateTime(clan.getCreateTime());
    setTitle(clan.getTitle());
    setKind(clan.getKind());
    setEmblemId(clan.getEmblemId());
    setLeader(clan.getLeader());
    setMaxMemberCnt(clan.getMaxMemberCnt());
    setMemberCnt(clan.getMemberCnt());
    setRoles(clan.getRoles());
    setDissolveTime(clan.getDissolveTime());
    setItems(clan.getItems());
    setClanChestSize(clan.getClanChestSize());
    setClanMoney(clan.getMoney());
    setClanWars(clan.getClanWars());
    setClanDuels(clan.getClanDuels());
    oppClan_ = clan.getOppClan();
    setClanAllianceId(clan.getClanAllianceId());
    setClanAllianceAssault(clan.getClanAllianceAssault());
    setClanAllianceRequests(clan.getClanAllianceRequests());
    // Assigned directly: setAllianceClans would also take the alliance id from the first ally and
    // replace the one set from the record above.
    alliance_ = clan.getAlliance();
    setClanWarStartTime(clan.getClanWarStartTime());
    setClanWarFinishTime(clan.getClanWarFinishTime());
    setScore(clan.getScore());
    setLevel(clan.getLevel());
    setInstanceAttrs(clan.getInstanceAttrs());
    setClanInWar(clan.getInWar());
    setExp(clan.getExp());
    setLeaderVoteStarted(clan.getLeaderVoteStarted());
    setLeaderVoteStartTime(clan.getLeaderVoteStartTime());
    setRemoveTime(clan.getRemoveTime());
    setClanAllianceEnterTime(clan.getClanAllianceEnterTime());
    setDescription(clan.getDescription());
    setFashionId(clan.getFashionId());
    setHideClanInfo(clan.getHideClanInfo());
    setLimits(clan.getLimits());
    setClanWarWanted(clan.getClanWarWanted());
    setDeclaredWar(clan.getDeclaredWar());

    // Builds new farm point objects under the ids of the record, so a pointer obtained before
    // setClan still refers to the old object, not to the one now in the map.
    auto rebuild = [](FarmPoints& points, AmfLongMap<HeroFarmPoint> const& records) {
        points.clear();
        for (auto const& [id, record] : records)
            points[id] = std::make_shared<UserFarmPointVO>(record, id);
    };
    rebuild(areaFarmPoints_, clan.getAreaFarmPoints());
    rebuild(farmPoints_, clan.getFarmPoints());

    setHouses(clan.getHouses());
    members_.clear();
    for (auto const& [key, member] : clan.getMembers()) members_.push_back(member);
    setExchangeRate(clan.getExchangeRate());
    setClanExchangeInfo(clan.getClanExchangeInfo());
    setClanExactions(clan.getClanExactions());
}

double ClanVO::getAttr(std::string const& name) const {
    // Looks up with find so that asking for an unknown attribute does not add it; addInstanceAttr,
    // in contrast, creates the entry.
    auto it = instanceAttrs_.find(name);
    return it == instanceAttrs_.end() ? 0.0 : it->second;
}

// Copies the two coin amounts into the money object already held here instead of replacing that
// object.
void ClanVO::setClanMoney(Money const& money) {
    money_.setGameCoins(money.getGameCoins());
    money_.setRealCoins(money.getRealCoins());
}

void ClanVO::addClanMember(BaseUser const& member) {
    members_.push_back(member);
}

bool ClanVO::removeClanMember(std::string const& nick) {
    auto it = findByNick(members_, nick);
    if (it == members_.end()) return false;
    members_.erase(it);
    return true;
}

// The result points into the member list and allows changes in place. Use it before the list next
// changes, since adding, removing or setClan may move or destroy the entry.
BaseUser* ClanVO::getClanMember(std::string const& nick) {
    auto it = findByNick(members_, nick);
    return it == members_.end() ? nullptr : &*it;
}

BaseUser const* ClanVO::getClanMember(std::string const& nick) const {
    auto it = findByNick(members_, nick);
    return it == members_.end() ? nullptr : &*it;
}

void ClanVO::setClanExactions(AmfLongMap<BaseUser> const& exactions) {
    exactions_.clear();
    for (auto const& [key, user] : exactions) exactions_.push_back(user);
}

BaseUser const* ClanVO::getClanExaction(std::string const& nick) const {
    auto it = findByNick(exactions_, nick);
    return it == exactions_.end() ? nullptr : &*it;
}

void ClanVO::addClanExaction(BaseUser const& user) {
    // A nick already in the list keeps its old record; the new one is dropped, not merged.
    if (getClanExaction(user.getNick()) != nullptr) return;
    exactions_.push_back(user);
}

void ClanVO::removeClanExaction(std::string const& nick) {
    auto it = findByNick(exactions_, nick);
    if (it != exactions_.end()) exactions_.erase(it);
}

void ClanVO::addClanRole(ClanRole const& role) {
    // A role with a known id is replaced whole, so this serves for edits as well as for new roles.
    roles_.insert_or_assign(role.get<"id">(), role);
}

void ClanVO::removeClanRole(std::string const& id) {
    roles_.erase(id);
}

std::shared_ptr<UserFarmPointVO> ClanVO::getFarmPointById(int id) const {
    auto it = farmPoints_.find(id);
    return it == farmPoints_.end() ? nullptr : it->second;
}

std::shared_ptr<UserFarmPointVO> ClanVO::getAreaFarmPointById(int id) const {
    auto it = areaFarmPoints_.find(id);
    return it == areaFarmPoints_.end() ? nullptr : it->second;
}

// An item not yet known is created from the info and stored under its own id; a known one is
// updated in place, so its entry in the map stays the same.
void ClanVO::onClanItemInfo(std::shared_ptr<ItemInfo> const& info) {
    if (!info) return;
    std::string const& id = info->get<"id">();
    auto it = items_.find(id);
    if (it == items_.end()) {
        ItemData item(info);
        // The id is copied out before the item is moved, so the key does not depend on an object
        // already emptied by the move.
        std::string const key = item.getId();
        items_.insert_or_assign(key, std::move(item));
    } else {
        it->second.updateWithItemInfo(info);
    }
}

void ClanVO::onClanItemDrop(std::shared_ptr<ClanItemDropEvent> const& drop) {
    if (drop) items_.erase(drop->get<"id">());
}

int ClanVO::addInstanceAttr(std::string const& name, int delta) {
    // A missing attribute starts at 0, so the first delta becomes its value. With 2.5 stored and a
    // delta of 3, the map keeps 5.5 and the call returns 5.
    double& value = instanceAttrs_[name];
    value += delta;
    // A total beyond the int range (or none at all) from the server reads
    // as the nearest bound (or 0), never as an undefined conversion.
    double const total = std::trunc(value);
    if (std::isnan(total)) return 0;
    // Both int bounds are exact as doubles, so the clamped value always fits. A total of
    // 3000000000 returns 2147483647, while the map keeps the full total.
    return static_cast<int>(std::clamp(total, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void ClanVO::resetVotingData() {
    // Taken by reference, because the votes must be reset in the stored members and not in copies.
    for (BaseUser& member : members_) {
        member.set<35>(BaseUser::Vote());
        member.set<36>(0);
    }
}

void ClanVO::setAllianceClans(AmfLongMap<Alliancer> const& allies) {
    alliance_ = allies;
    // An empty list leaves the alliance id as it was. Otherwise the first ally's id stands for the
    // whole alliance.
    if (!alliance_.empty()) clanAllianceId_ = alliance_.begin()->second.get<"clanAllianceId">();
}

Alliancer const* ClanVO::getAlliancerByClanId(int clanId) const {
    for (auto const& [key, ally] : alliance_)
        if (ally.get<"id">() == clanId) return &ally;
    return nullptr;
}

// The search ends at the first ally with the clan id: if the nick is not among its members the
// answer is null, and later allies are not tried.
BaseUser* ClanVO::getAllianceMember(std::string const& nick, int clanId) {
    for (auto& [key, ally] : alliance_) {
        if (ally.get<"id">() != clanId) continue;
        // An ally without a member list has no members.
        if (ally.count(8) == 0) return nullptr;
        // A reference into the ally's own record, so a change made through the returned pointer
        // reaches the stored alliance.
        auto& members = Morvik::MakeAmf::Detail::getMutableValue<AmfLongMap<BaseUser>>(ally, 8);
        auto found = std::find_if(members.begin(), members.end(), [&](auto const& entry) {
            return entry.second.getNick() == nick;
        });
        return found == members.end() ? nullptr : &found->second;
    }
    return nullptr;
}

bool ClanVO::anyAlliancersInWarMode() const {
    return std::any_of(alliance_.begin(), alliance_.end(),
                       [](auto const& entry) { return enemyOf(entry.second) != nullptr; });
}

bool ClanVO::clanIsMyAlliancersEnemy(int clanId) const {
    // enemyOf leaves out id 0, so asking about clan 0 gives false even when some allies have no
    // war.
    return std::any_of(alliance_.begin(), alliance_.end(), [&](auto const& entry) {
        ClanChatData const* enemy = enemyOf(entry.second);
        return enemy != nullptr && enemy->get<"id">() == clanId;
    });
}

bool ClanVO::isCounterAlliancer(std::string const& allianceId) const {
    // Without this test, an ally's enemy that has no alliance would match every clan that has none
    // either.
    if (allianceId.empty()) return false;
    return std::any_of(alliance_.begin(), alliance_.end(), [&](auto const& entry) {
        ClanChatData const* enemy = enemyOf(entry.second);
        return enemy != nullptr && enemy->get<"clanAllianceId">() == allianceId;
    });
}

void ClanVO::removeInWarForAlliancer(int clanId) {
    for (auto& [key, ally] : alliance_) {
        if (ally.get<"id">() != clanId) continue;
        // The ally itself stays in the alliance; only this field is overwritten with a blank
        // record. An unknown clan id changes nothing.
        ally.set<7>(ClanChatData());
        return;
    }
}

// The first test that fits decides, so their order is the priority. If the enemy is clan 9 of
// alliance "A", then clan 12 of "A" gives RelationEnemyAlliance even when an ally is also at war
// with it; were clan 12 an ally, RelationAlly would come first.
ClanVO::ClanWarRelation ClanVO::getRelationsWithClan(int clanId,
                                                     std::string const& allianceId) const {
    int const enemyId = oppClan_.getId();
    if (clanId == getId()) return RelationOwn;
    // An enemy id of 0 means there is no enemy clan; the test keeps a clan id of 0 from matching
    // it.
    if (enemyId != 0 && enemyId == clanId) return RelationEnemy;
    if (getAlliancerByClanId(clanId) != nullptr) return RelationAlly;
    // Two empty alliance ids are equal here: while the enemy has no
    // alliance, every clan without one counts as of its alliance.
    if (enemyId != 0 && allianceId == oppClan_.getClanAllianceId()) return RelationEnemyAlliance;
    if (clanIsMyAlliancersEnemy(clanId)) return RelationAlliesEnemy;
    if (isCounterAlliancer(allianceId)) return RelationCounterAlliance;
    return RelationNone;
}

std::string ClanVO::getIconByWarRelation(ClanWarRelation relation) {
    // Relies on the order of the enum: every value after RelationAlly gets the fight icon, so the
    // place of a new value decides its icon. Other relations give an empty path.
    return relation == RelationEnemy || relation > RelationAlly ? kFightIcon : "";
}

void ClanVO::addMyAllianceRequest(ClanChatData const& request) {
    addRequest<0>(allianceRequests_, request);
}

void ClanVO::addToMeAllianceRequest(ClanChatData const& request) {
    addRequest<1>(allianceRequests_, request);
}

void ClanVO::removeMyAllianceRequest(ClanChatData const& request) {
    removeRequest<0>(allianceRequests_, request);
}

void ClanVO::removeToMeAllianceRequest(ClanChatData const& request) {
    // Touches only the "toMe" direction; a request to the same clan under "my" stays.
    removeRequest<1>(allianceRequests_, request);
}
