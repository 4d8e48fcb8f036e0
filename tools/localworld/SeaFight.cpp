/*
 * Runs a battle of timed rounds between two ships from one JSON table, with the battle's state
 * behind a single mutex. sail() resets that state and starts the clock, request() takes the crew's
 * choices for the current round, and due() has playRound_() resolve them once the round's time is
 * up. Shots, shields and the turn are merely noted until then, while repairs and spent ammunition
 * count at once. There is no timer here: rounds advance when a caller calls due(), and the events
 * and log lines go back in the result.
 */
#include "tools/localworld/SeaFight.h"

#include <algorithm>
#include <stdexcept>

namespace localworld {

namespace {

// The ship parts a shot may reach, the holes of a hull, a shot over the
// ship and one short of it.
constexpr int kParts = 3, kHoles = 30, kOver = 4, kShort = 0;
constexpr int kLargestHole = 3;
constexpr int kOwnTeam = 1, kEnemyTeam = 2;

// A missing key or a value of another type gives the fallback rather than an exception. contains()
// must come first, since operator[] on a const object requires the key to exist.
int intAt(nlohmann::json const& object, char const* key, int otherwise = 0) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return otherwise;
    return object[key].get<int>();
}

bool isObject(nlohmann::json const& table, char const* key) {
    return table.contains(key) && table[key].is_object() && !table[key].empty();
}

// At most eight digits, so the largest key, 99999999, fits an int and std::stoi on an accepted key
// cannot overflow.
bool isNumber(std::string const& key) {
    return !key.empty() && key.size() < 9 &&
           key.find_first_not_of("0123456789") == std::string::npos;
}

// A table's map of numbered entries ("1": 25) as numbers.
std::map<int, int> numbers(nlohmann::json const& object) {
    // The int keys put gun 2 before gun 10, where the JSON object's string keys would put "10"
    // first; playRound_() relies on this for which enemy shot is the first.
    std::map<int, int> out;
    for (auto const& [key, value] : object.items())
        if (value.is_number() && isNumber(key)) out[std::stoi(key)] = value.get<int>();
    return out;
}

} // namespace

SeaFight::SeaFight(nlohmann::json table) : table_(std::move(table)) {
    double const seconds = table_.value("roundSeconds", 0.0);
    // Zero stands for a missing value, so an id of 0 is refused too. Later code indexes the
    // objects checked here directly; crew, crewGuns and holeDamage may be left out.
    if (intAt(table_, "linkId") == 0 || intAt(table_, "areaId") == 0 ||
        intAt(table_, "homeAreaId") == 0 || !(seconds > 0) || intAt(table_, "rounds") < 1 ||
        intAt(table_, "shipMaxHp") < 1 || !isObject(table_, "ships") ||
        !isObject(table_, "roles") || !isObject(table_, "player") || !isObject(table_, "ammo") ||
        !isObject(table_, "enemyGuns"))
        throw std::runtime_error("local world: the sea battle table lacks its link, areas, round "
                                 "time and count, ships, roles, player, ammunition or guns");
    roundTime_ = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

int SeaFight::linkId() const {
    return intAt(table_, "linkId");
}

bool SeaFight::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

int SeaFight::areaId() const {
    return intAt(table_, "areaId");
}

int SeaFight::homeAreaId() const {
    return intAt(table_, "homeAreaId");
}

SeaFight::Events SeaFight::sail(Variables player, double time, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) return {};
    running_ = true;
    round_ = 1;
    roundStarted_ = now;
    variables_ = std::move(player);
    // battles_ is not reset between battles, so one SeaFight numbers them 501, 502 and so on.
    int const battleId = 500 + ++battles_;
    int const maxHp = intAt(table_, "shipMaxHp");
    // A finished battle leaves its hit points and holes standing, so they are replaced here along
    // with the crew's pending choices.
    hp_ = {{kOwnTeam, maxHp}, {kEnemyTeam, maxHp}};
    holes_ = {{kOwnTeam, {}}, {kEnemyTeam, {}}};
    ammoLeft_.clear();
    nlohmann::json ammo = nlohmann::json::object();
    for (auto const& [id, row] : table_["ammo"].items()) {
        if (!isNumber(id)) continue;
        ammoLeft_[std::stoi(id)] = intAt(row, "count");
        ammo[id] = intAt(row, "count");
    }
    fired_ = {};
    shielded_.clear();
    turnWay_ = 0;

    nlohmann::json const& roles = table_["roles"];
    nlohmann::json const& self = table_["player"];
    // The crew, the player first, as the battleground and the battle know it.
    nlohmann::json users = nlohmann::json::object(), teammates = nlohmann::json::object();
    // users is keyed by place in the crew, teammates by the member's id. toAmf() fills the names
    // in braces from variables_ when the events are converted below.
    users["1"] = {{"id", "{uid}"}, {"nick", "{nick}"}, {"roleId", intAt(self, "roleId")}};
    int place = 1;
    for (auto const& mate : table_.value("crew", nlohmann::json::array())) {
        users[std::to_string(++place)] = {{"id", intAt(mate, "id")},
                                          {"nick", mate.value("nick", "")},
                                          {"roleId", intAt(mate, "role")}};
        teammates[std::to_string(intAt(mate, "id"))] = mate;
    }
    // newRoundTime is on the world's clock, while due() measures by the steady one: at time 1000
    // with rounds of 20 seconds the event carries 1020.
    nlohmann::json const events = nlohmann::json::array(
        {{{"evt", "userInfo"}, {"areaId", intAt(table_, "areaId")}},
         {{"evt", "bgInfo"}, {"team", kOwnTeam}, {"users", users}},
         {{"evt", "seaFightState"},
          {"id", battleId},
          {"tplId", intAt(table_, "tplId")},
          {"started", 1},
          {"finished", 0},
          {"lastRound", false},
          {"round", round_},
          {"newRoundTime", time + double(roundTime_.count()) / 1000},
          {"team", kOwnTeam},
          {"roleIndex", intAt(self, "gun")},
          {"captainRoleId", intAt(roles, "captain")},
          {"gunnerRoleId", intAt(roles, "gunner")},
          {"defenderRoleId", intAt(roles, "defender")},
          {"engeneerRoleId", intAt(roles, "engineer")},
          {"shipMaxHp", maxHp},
          {"shipHp", {{"1", maxHp}, {"2", maxHp}}},
          {"ships", table_["ships"]},
          {"holes", {{"1", nlohmann::json::object()}, {"2", nlohmann::json::object()}}},
          {"ammo", {{std::to_string(battleId), ammo}}},
          {"teammates", teammates}}});
    Events out;
    out.accepted = true;
    for (auto const& event : events) out.events.push_back(toAmf(event, variables_));
    out.log.push_back("sails out: battle " + std::to_string(battleId) + ", round 1 of " +
                      std::to_string(intAt(table_, "rounds")));
    return out;
}

SeaFight::Events SeaFight::request(std::string const& name, core::Amf const& command) {
    std::lock_guard<std::mutex> lock(mutex_);
    Events out;
    if (!running_) return out;
    int const part = wholeIn(command, "part");
    bool const onShip = part >= 1 && part <= kParts;
    if (name == "seaFightSetFire") {
        int const ammo = wholeIn(command, "ammo");
        auto const left = ammoLeft_.find(ammo);
        nlohmann::json const row =
            table_["ammo"].value(std::to_string(ammo), nlohmann::json::object());
        // A non-zero part marks the round's shot as used. The refusal comes before the count is
        // lowered, so a second shot in the same round costs no ammunition.
        if (fired_.part != 0 || !onShip || left == ammoLeft_.end() || left->second <= 0) return out;
        --left->second;
        fired_ = {intAt(table_["player"], "gun"), part, intAt(row, "dmg")};
        out.log.push_back("the player fires at part " + std::to_string(part) + " with ammunition " +
                          std::to_string(ammo));
    } else if (name == "seaFightSetShield") {
        if (!onShip || std::find(shielded_.begin(), shielded_.end(), part) != shielded_.end())
            return out;
        shielded_.push_back(part);
        out.log.push_back("a shield on part " + std::to_string(part));
    } else if (name == "seaFightSetTurn") {
        int const way = wholeIn(command, "way");
        // One turn a round. playRound_() tests just for non-zero, so left and right dodge alike.
        if (turnWay_ != 0 || (way != 1 && way != -1)) return out;
        turnWay_ = way;
        out.log.push_back(way == 1 ? "the ship turns left" : "the ship turns right");
    } else if (name == "seaFightRepair") {
        int const hole = wholeIn(command, "hole");
        auto& own = holes_[kOwnTeam];
        auto const open = own.find(hole);
        // Holes are numbered from 1, so the 0 of a missing field finds nothing. A hole closed
        // before the round ends no longer leaks, and openHole_() may use its number again.
        if (open == own.end()) return out;
        own.erase(open);
        out.events.push_back(
            toAmf(nlohmann::json{{"evt", "seaFightRepaired"}, {"team", kOwnTeam}, {"hole", hole}}));
        out.log.push_back("hole " + std::to_string(hole) + " repaired");
    } else if (name == "seaFightRecommend") {
        out.log.push_back("an order for crew member " + std::to_string(wholeIn(command, "id")));
    } else {
        return out;
    }
    out.accepted = true;
    return out;
}

// Opens the first free hole from the seed's place on, wrapping round the hull, and returns its
// number, or 0 when the hull is full. Seed 38 starts at 1 + 38 % 30 = 9 and tries 10 next. A
// negative seed could give numbers below 1.
int SeaFight::openHole_(int team, int seed) {
    auto& hull = holes_[team];
    for (int i = 0; i < kHoles; ++i) {
        int const hole = 1 + (seed + i) % kHoles;
        if (hull.find(hole) == hull.end()) {
            hull[hole] = 1;
            return hole;
        }
    }
    return 0;
}

// Resolves a round in a fixed order: leaks, the player's side, the enemy's. A ship brought to 0
// still fires, as the end is judged after both have shot. The caller holds mutex_, so nothing
// called from here may lock it again.
SeaFight::Events SeaFight::playRound_(double time) {
    int const r = round_;
    int const rounds = intAt(table_, "rounds");
    std::vector<std::string> log{"round " + std::to_string(r)};
    // The shots of one ship at the other; a hit makes a small hole.
    auto shoot = [&](int team, std::vector<Shot> const& shots) {
        int const target = 3 - team;
        nlohmann::json out = nlohmann::json::array();
        for (Shot const& shot : shots) {
            nlohmann::json fired{{"part", shot.part},
                                 {"roleIndex", shot.gun},
                                 {"dmg", 0},
                                 {"holes", nlohmann::json::object()},
                                 {"shieldDestroyed", false}};
            bool const reaches = shot.part >= 1 && shot.part <= kParts;
            // Only the player's crew can raise shields, so they count against enemy shots alone. A
            // shield is not used up: it stops every shot at its part this round.
            bool const shielded =
                team == kEnemyTeam &&
                std::find(shielded_.begin(), shielded_.end(), shot.part) != shielded_.end();
            std::string what =
                "gun " + std::to_string(shot.gun) + " of team " + std::to_string(team);
            if (!reaches) {
                what += shot.part == kShort ? " falls short" : " goes over";
            } else if (shielded) {
                what += " is stopped by the shield on part " + std::to_string(shot.part);
            } else {
                // Capped so that hit points stop at 0: a shot of 40 at a ship with 25 left deals
                // and reports 25.
                int const dmg = std::min(shot.dmg, hp_[target]);
                hp_[target] -= dmg;
                fired["dmg"] = dmg;
                // The seed comes from round, gun and part, so equal shots start at the same place:
                // round 1, gun 2, part 3 give 7 + 22 + 9 = 38, hole 9 if free. On a full hull the
                // damage still stands.
                if (int const hole = openHole_(target, r * 7 + shot.gun * 11 + shot.part * 3))
                    fired["holes"][std::to_string(hole)] = 1;
                what += ": " + std::to_string(dmg) + " damage to part " +
                        std::to_string(shot.part) + ", " + std::to_string(hp_[target]) + " hp left";
            }
            log.push_back(what);
            out.push_back(fired);
        }
        return out;
    };
    // The holes of earlier rounds take water and grow; the holes this
    // round's shots make do so from the next round on.
    nlohmann::json dots = nlohmann::json::object();
    int const perHole = intAt(table_, "holeDamage");
    for (int team : {kOwnTeam, kEnemyTeam}) {
        for (auto& [hole, size] : holes_[team]) size = std::min(kLargestHole, size + 1);
        // Damage goes by the number of open holes, not their values: 3 holes at 5 each cost 15.
        int const leaking = int(holes_[team].size());
        int const dmg = std::min(leaking * perHole, hp_[team]);
        hp_[team] -= dmg;
        dots[std::to_string(team)] = dmg;
        if (dmg > 0)
            log.push_back("team " + std::to_string(team) + " takes " + std::to_string(dmg) +
                          " damage from its holes, " + std::to_string(hp_[team]) + " hp left");
    }
    std::vector<Shot> own, enemy;
    if (fired_.part != 0) own.push_back(fired_);
    // The remainder is 0 to 2, so the crew's guns always reach a part: round 2 with gun 4 gives
    // part 1. They spend no ammunition.
    for (auto const& [gun, dmg] : numbers(table_.value("crewGuns", nlohmann::json::object())))
        own.push_back({gun, 1 + (r + gun) % kParts, dmg});
    for (auto const& [gun, dmg] : numbers(table_["enemyGuns"])) {
        // In round 1, gun 3 sums to 4 and goes over, while gun 1 sums to 2 and aims at part 3. A
        // turn overrides this for the lowest-numbered gun, even if its shot would have gone over.
        int part = (r + gun) % 4 == 0 ? kOver : 1 + (r + gun) % kParts;
        // Turned out of the line of fire: the first enemy shot falls short.
        if (turnWay_ != 0 && enemy.empty()) part = kShort;
        enemy.push_back({gun, part, dmg});
    }
    nlohmann::json fires{{"1", shoot(kOwnTeam, own)}, {"2", shoot(kEnemyTeam, enemy)}};
    bool const last = r >= rounds || hp_[kOwnTeam] <= 0 || hp_[kEnemyTeam] <= 0;
    fired_ = {};
    shielded_.clear();
    turnWay_ = 0;
    // After round 1 of 5 the event below carries 2, the round now starting; the last event keeps
    // its own number, as no round follows.
    ++round_;
    Events out;
    out.accepted = true;
    out.events.push_back(toAmf(nlohmann::json{{"evt", "seaFightNewRound"},
                                              {"round", last ? r : round_},
                                              {"newRoundTime", time + roundTime_.count() / 1000.0},
                                              {"lastRound", last},
                                              {"fires", fires},
                                              {"dots", dots}}));
    out.log = std::move(log);
    if (!last) return out;
    // The end: the winner is the ship with more hit points left, the
    // player's on a tie; the player is back home.
    int const winner = hp_[kOwnTeam] >= hp_[kEnemyTeam] ? kOwnTeam : kEnemyTeam;
    running_ = false;
    out.ended = true;
    out.events.push_back(
        toAmf(nlohmann::json{{"evt", "bgFinish"}, {"winnerTeam", winner}, {"finished", true}}));
    out.events.push_back(
        toAmf(nlohmann::json{{"evt", "userInfo"}, {"areaId", intAt(table_, "homeAreaId")}}));
    out.log.push_back("end: team " + std::to_string(winner) + " wins, ships at " +
                      std::to_string(hp_[kOwnTeam]) + " and " + std::to_string(hp_[kEnemyTeam]) +
                      " hp");
    return out;
}

SeaFight::Events SeaFight::due(double time, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_ || now < roundStarted_ + roundTime_) return {};
    // Counted from this call rather than from the passed deadline, so a late call plays one round
    // and the next gets its full time.
    roundStarted_ = now;
    return playRound_(time);
}

} // namespace localworld
