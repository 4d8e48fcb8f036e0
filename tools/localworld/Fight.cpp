/*
 * Runs one fight at a time as a small state machine driven by the caller's commands and clock.
 * attack() fills the variables and returns the start events; act() and due() both lead to next_,
 * which either computes a round or plays the next written one, until a round brings the end events
 * and clears running_. Events are kept as JSON templates, and fill_ puts the variables in as they
 * become AMF, so variables_ must be complete before it is called. The public methods that touch
 * the fight's state take the mutex, and the private ones rely on it being held.
 */
#include "tools/localworld/Fight.h"

#include <algorithm>
#include <stdexcept>

namespace localworld {

namespace {

// The spell sources and stances of the world's fight constants (the
// "fightConst" table): a book spell, a personal one (the stances), and the
// stance kinds.
constexpr int kBookSpell = 1, kPersonalSpell = 2;
// A stance outside these three leaves the plain blow in compute_ unchanged.
constexpr int kAttackStance = 1, kMagicStance = 2, kDefendStance = 3;
// The blow types of a damage event: a weapon's, a spell's.
constexpr int kWeaponDamage = 1, kMagicDamage = 2;

// contains() has to come first, because indexing a const object with a missing key is undefined in
// this JSON library.
bool isList(nlohmann::json const& table, char const* key) {
    return table.contains(key) && table[key].is_array();
}

// A missing key, a value that is no number, and an object that is none all give `otherwise`. A
// number written as a string counts as missing too.
int intAt(nlohmann::json const& object, char const* key, int otherwise = 0) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return otherwise;
    return object[key].get<int>();
}

// The fight state among the start's events: the player's side of it.
nlohmann::json const* stateOf(nlohmann::json const& table) {
    // Indexes "start" without a check, so the constructor tests that list before its first call
    // here. The pointer leads into the table itself and stays good only while the table is left as
    // it is.
    for (auto const& event : table["start"])
        if (event.is_object() && event.value("evt", "") == "fightState" &&
            event.contains("persSelf") && event["persSelf"].is_object())
            return &event;
    return nullptr;
}

} // namespace

Fight::Fight(nlohmann::json table) : table_(std::move(table)) {
    // These checks let the later methods index "monsters", "start" and "end" without asking again.
    if (!table_.contains("monsters") || !table_["monsters"].is_object() ||
        !isList(table_, "start") || !isList(table_, "end"))
        throw std::runtime_error("local world: the fight table lacks monsters, its start or end");
    nlohmann::json const* state = stateOf(table_);
    double seconds = table_.value("roundSeconds", 0.0);
    // "remained" is read as seconds, like "roundSeconds", and is used only when the table gives no
    // positive time of its own.
    if (!(seconds > 0) && state)
        seconds = intAt((*state)["persSelf"].value("pairState", nlohmann::json()), "remained");
    computed_ = table_.contains("fighters") && table_["fighters"].is_object();
    // A written fight needs at least one round, because next_ reads rounds[0] before it compares
    // the count.
    if (!(seconds > 0) || (!computed_ && (!isList(table_, "rounds") || table_["rounds"].empty())))
        throw std::runtime_error("local world: the fight table lacks monsters, rounds or a "
                                 "round time");
    if (computed_ && !state)
        throw std::runtime_error("local world: a computed fight needs the fight state");
    if (!computed_)
        for (auto const& round : table_["rounds"])
            if (!round.is_array())
                throw std::runtime_error("local world: a fight round is no list");
    // Kept in milliseconds so that fractions survive: 12.5 seconds become 12500.
    roundTime_ = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

std::optional<core::Amf> Fight::monsters(int areaId) const {
    // Takes no lock: it reads only table_, which stays the same after construction.
    if (table_.value("areaId", 0) != areaId) return std::nullopt;
    core::Amf event = toAmf(nlohmann::json{{"evt", "areaBots"}, {"bots", table_["monsters"]}});
    return event;
}

bool Fight::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

Fight::Events Fight::fill_(nlohmann::json const& events) const {
    Events out;
    for (auto const& event : events) out.events.push_back(toAmf(event, variables_));
    return out;
}

Fight::Events Fight::attack(int botId, Variables player, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    bool known = false;
    for (auto const& [key, monster] : table_["monsters"].items())
        if (monster.value("id", 0) == botId) known = true;
    // A second attack during a fight gives an empty answer and leaves the running fight untouched.
    if (!known || running_) return {};
    running_ = true;
    round_ = 0;
    roundStarted_ = now;
    variables_ = std::move(player);
    variables_["botId"] = std::to_string(botId);
    // The counter is not reset between fights, so the first is "local-1", the next "local-2", and
    // no id repeats within this object.
    variables_["fightId"] = "local-" + std::to_string(++fights_);
    if (computed_) {
        // Hit points and mana as the fight state tells the client; the rest
        // from the table.
        nlohmann::json const& self = (*stateOf(table_))["persSelf"];
        // The computed events name the opponent by the id in the fight state, and the same id
        // picks its record from "persList".
        monsterId_ =
            intAt(self.value("pairState", nlohmann::json()).value("opp", nlohmann::json()), "id");
        nlohmann::json const list = (*stateOf(table_)).value("persList", nlohmann::json());
        nlohmann::json const opponent =
            list.is_object() ? list.value(std::to_string(monsterId_), nlohmann::json())
                             : nlohmann::json();
        auto fighter = [](nlohmann::json const& state, nlohmann::json const& attributes) {
            Fighter f;
            // A record without "hp" makes a fighter with 1 hit point, so the first blow fells it.
            // Missing maxima fall back to the current values, which leaves no room for mana to
            // return.
            f.hp = intAt(state, "hp", 1);
            f.maxHp = intAt(state, "maxHp", f.hp);
            f.mp = intAt(state, "mp");
            f.maxMp = intAt(state, "maxMp", f.mp);
            f.power = intAt(attributes, "power");
            f.magic = intAt(attributes, "magic");
            f.armour = intAt(attributes, "armour");
            f.manaPerRound = intAt(attributes, "manaPerRound");
            f.itemTplId = intAt(attributes, "itemTplId");
            return f;
        };
        nlohmann::json const& fighters = table_["fighters"];
        player_ = fighter(self, fighters.value("player", nlohmann::json()));
        monster_ = fighter(opponent, fighters.value("monster", nlohmann::json()));
        // Damage and effects belong to one fight. effectsLaid_ is not cleared here, so effect ids
        // go on rising from fight to fight.
        dealt_ = 0;
        effects_.clear();
    }
    return fill_(table_["start"]);
}

Fight::Events Fight::end_(int winnerTeam) {
    bool const won = winnerTeam == 1;
    nlohmann::json const awards = table_.value("awards", nlohmann::json::object());
    // The outcome has to be in variables_ before fill_ runs on "end", since the templates there
    // may name it. On a loss "exp" and "money" are "0".
    variables_["winnerTeam"] = std::to_string(winnerTeam);
    variables_["dmg"] = std::to_string(dealt_);
    variables_["killCnt"] = won ? "1" : "0";
    variables_["exp"] = std::to_string(won ? intAt(awards, "exp") : 0);
    variables_["money"] = std::to_string(won ? intAt(awards, "money") : 0);
    running_ = false;
    Events ended = fill_(table_["end"]);
    ended.ended = true;
    ended.won = won;
    ended.log.push_back("end: team " + std::to_string(winnerTeam) + " wins, damage dealt " +
                        std::to_string(dealt_));
    return ended;
}

Fight::Events Fight::compute_(Action action) {
    // round_ counts rounds played, so raising it first makes the opening round number 1.
    int const round = int(++round_);
    nlohmann::json events = nlohmann::json::array();
    std::vector<std::string> log{"round " + std::to_string(round)};
    // Puts the round's own events and log lines before those of `more`, which is the end or
    // nothing. It moves the log away, so each path calls it once, as its return value.
    auto append = [&](Events&& more) {
        Events played = fill_(events);
        for (core::Amf& event : more.events) played.events.push_back(std::move(event));
        played.log = std::move(log);
        for (std::string& line : more.log) played.log.push_back(std::move(line));
        played.ended = more.ended;
        played.won = more.won;
        return played;
    };
    // A blow's damage less the target's armour (an effect's is not held by
    // it), at least 1; its event goes into `into`.
    auto strike = [&](nlohmann::json& into, bool onMonster, int damage, int type,
                      std::string const& what, bool armoured = true) {
        Fighter& target = onMonster ? monster_ : player_;
        // No more than the target has left, so the damage dealt adds up to it.
        damage = std::min(std::max(1, damage - (armoured ? target.armour : 0)), target.hp);
        target.hp -= damage;
        // "hp" is the change, hence negative. The player is named by the "{uid}" template and the
        // monster by its number.
        nlohmann::json event{{"evt", "damage"},
                             {"targetId", onMonster ? nlohmann::json(monsterId_) : "{uid}"},
                             {"hp", -damage},
                             {"dmgType", type}};
        if (target.hp <= 0) event["death"] = true;
        into.push_back(event);
        // Effect ticks pass through here as well, so they count in the total that the end reports.
        if (onMonster) dealt_ += damage;
        log.push_back(what + ": " + std::to_string(damage) + " damage to the " +
                      (onMonster ? "monster" : "player") + ", " +
                      std::to_string(std::max(0, target.hp)) + " hp left");
        // True when the target has fallen; the callers then end the fight at once.
        return target.hp <= 0;
    };
    // A fighter's blow goes out as the cast the client plays: the caster's
    // attack and the target's reaction, with what the blow caused as its
    // events, landing when the reaction starts.
    auto cast = [&](bool byPlayer, int itemTplId, int type) {
        nlohmann::json const player = "{uid}", monster = monsterId_;
        return nlohmann::json{{"evt", "cast"},
                              {"persId", byPlayer ? player : monster},
                              {"targetId", byPlayer ? monster : player},
                              {"itemTplId", itemTplId},
                              {"dmgType", type},
                              {"events", nlohmann::json::array()}};
    };

    // The player's blow, by the spell or stance chosen.
    nlohmann::json const stands =
        (*stateOf(table_))["persSelf"].value("nextStands", nlohmann::json());
    // These defaults are the plain blow. They stand for an unknown spell, a spell without enough
    // mana and a turn given up.
    int blow = player_.power, type = kWeaponDamage, tplId = player_.itemTplId;
    bool defending = false;
    std::string what = "a blow";
    nlohmann::json effect, spent;
    if (action.srcType == kBookSpell) {
        std::string const id = std::to_string(action.srcId);
        nlohmann::json const spell =
            table_.value("spells", nlohmann::json::object()).value(id, nlohmann::json());
        if (spell.is_object()) {
            int const cost = intAt(spell, "mana");
            if (player_.mp >= cost) {
                player_.mp -= cost;
                if (cost > 0) spent = {{"evt", "mana"}, {"targetId", "{uid}"}, {"mp", -cost}};
                // A spell's blow is its own power plus the caster's magic, so 20 and 5 make 25,
                // and the monster's armour is still taken off in strike.
                blow = intAt(spell, "power") + player_.magic;
                type = kMagicDamage;
                tplId = intAt(spell, "itemTplId", tplId);
                what = "cast of spell " + id + " for " + std::to_string(cost) + " mana";
                effect = spell.value("effect", nlohmann::json());
            } else {
                what = "spell " + id + " without the mana, a blow";
            }
        }
    } else if (action.srcType == kPersonalSpell) {
        // "nextStands" may map the chosen id to a stance kind; an id it does not list is taken as
        // the kind itself.
        int const stance = intAt(stands, std::to_string(action.srcId).c_str(), action.srcId);
        if (stance == kAttackStance) {
            // A third more, in whole numbers: power 10 gives 13.
            blow = player_.power + player_.power / 3;
            what = "a blow in the attack stance";
        } else if (stance == kMagicStance) {
            blow = 2 * player_.magic;
            type = kMagicDamage;
            what = "a blow in the magic stance";
        } else if (stance == kDefendStance) {
            blow = player_.power / 2;
            defending = true;
            what = "a blow in the defence stance";
        }
    }
    nlohmann::json playerCast = cast(true, tplId, type);
    // The mana spent goes in ahead of the damage that strike appends to the same list.
    if (!spent.is_null()) playerCast["events"].push_back(spent);
    bool const fell = strike(playerCast["events"], true, blow, type, what);
    // The effect the spell lays, from the next round on.
    std::optional<Effect> laid;
    // A monster that fell to the blow gets no effect. Laid in round 4 for 2 rounds, an effect
    // ticks in rounds 5 and 6, and "dropRound" is 7.
    if (!fell && effect.is_object()) {
        laid = Effect{++effectsLaid_, true, intAt(effect, "damage"),
                      round + std::max(1, intAt(effect, "rounds", 1))};
        playerCast["events"].push_back({{"evt", "effAdd"},
                                        {"id", laid->id},
                                        {"targetId", monsterId_},
                                        {"itemTplId", intAt(effect, "itemTplId")},
                                        {"dropRound", laid->untilRound + 1}});
        log.push_back("effect " + std::to_string(laid->id) + " on the monster until round " +
                      std::to_string(laid->untilRound));
    }
    // The player's totals as the fight screen keeps them.
    playerCast["dmg"] = dealt_;
    if (fell) playerCast["statKilledUsers"] = 1;
    events.push_back(playerCast);
    log.push_back("cast of item " + std::to_string(tplId) + " at the monster");
    // Returning here means no effect ticks and no blow from a fallen monster.
    if (fell) return append(end_(1));
    // The effects laid in earlier rounds tick.
    for (Effect const& e : effects_) {
        // Effects that have run out stay in the list and are skipped; the next computed fight
        // clears it.
        if (round > e.untilRound || e.damage <= 0) continue;
        if (strike(events, e.onMonster, e.damage, kMagicDamage, "effect " + std::to_string(e.id),
                   false))
            return append(end_(e.onMonster ? 1 : 2));
    }
    // Added only after the loop above, so an effect does not tick in the round that laid it.
    if (laid) effects_.push_back(*laid);
    // The monster strikes back, harder each third round; a defence halves it.
    int monsterBlow = monster_.power;
    // With power 10 the third round's blow is 15, and a defence makes it 7 by whole division. The
    // player's armour comes off afterwards, in strike.
    if (round % 3 == 0) monsterBlow += monster_.power / 2;
    if (defending) monsterBlow /= 2;
    nlohmann::json monsterCast = cast(false, monster_.itemTplId, kWeaponDamage);
    bool const playerFell =
        strike(monsterCast["events"], false, monsterBlow, kWeaponDamage,
               round % 3 == 0 ? "the monster's heavy blow" : "the monster's blow");
    events.push_back(monsterCast);
    log.push_back("cast of item " + std::to_string(monster_.itemTplId) + " at the player");
    if (playerFell) return append(end_(2));
    // The gain stops at the maximum: at 45 of 50 with 10 a round it is 5. At full mana no event is
    // sent.
    int const gain = std::min(player_.manaPerRound, player_.maxMp - player_.mp);
    if (gain > 0) {
        player_.mp += gain;
        events.push_back({{"evt", "mana"}, {"targetId", "{uid}"}, {"mp", gain}});
    }
    events.push_back({{"evt", "newRound"}, {"persId", "{uid}"}, {"round", round + 1}});
    // Sends the turn's time in seconds and the stances again for the coming round.
    events.push_back({{"evt", "attackNow"},
                      {"persId", "{uid}"},
                      {"remained", roundTime_.count() / 1000.0},
                      {"nextStands", stands}});
    return append(Events{});
}

Fight::Events Fight::next_(Action action, Clock::time_point now) {
    if (!running_) return {};
    // Restarts the clock for either kind of fight, whether the player acted or his time ran out.
    // The caller must hold the mutex.
    roundStarted_ = now;
    if (computed_) return compute_(action);
    auto const& rounds = table_["rounds"];
    // round_ is the index before the increment and the count after it, so the log and the
    // comparison below speak of rounds played.
    Events played = fill_(rounds[round_++]);
    played.log.push_back("round " + std::to_string(round_));
    // The last round's blow ends the fight: the end follows it at once.
    if (round_ == rounds.size()) {
        running_ = false;
        for (core::Amf& event : fill_(table_["end"]).events)
            played.events.push_back(std::move(event));
        played.ended = true;
    }
    return played;
}

Fight::Events Fight::act(Clock::time_point now) {
    return act(Action{}, now);
}

Fight::Events Fight::act(Action action, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    return next_(action, now);
}

Fight::Events Fight::due(Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    // One call plays one round at most, even when several round times have passed, because next_
    // starts the clock again from `now`.
    if (!running_ || now < roundStarted_ + roundTime_) return {};
    return next_(Action{}, now);
}

} // namespace localworld
