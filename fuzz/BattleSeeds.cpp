// The battle's seeds for the events, fighters and seafight targets: every
// command type's pushed event with the keys its command and the fighters'
// effects read, then the fighters' records, then a sea battle's state and
// round.

#include "SeedValues.h"

#include <string>
#include <vector>

using core::Amf;

namespace seeds {

// Builds the battle's seeds in one vector, in the order events, fighters, seafight, and returns it
// by value. Each seed is an AMF value put together from nested object and dense calls, turned into
// bytes by amf and filed through the local add under the name of the fuzz target it is for. The
// values are fixed, with nothing random or read from outside, so two calls build the same list.
std::vector<Seed> battleSeeds() {
    std::vector<Seed> out;
    // The one way a seed enters out. Name and bytes come by value and are moved on, so a caller's
    // temporary isn't copied again. The target goes through as a bare pointer; every call below
    // passes a string literal, which lives as long as the program. The lambda holds out by
    // reference, so it must not outlive this function.
    auto add = [&out](char const* target, std::string name, Bytes bytes) {
        out.push_back({target, std::move(name), std::move(bytes)});
    };
    // The battle's pushed events, one per command type, with the keys their
    // commands and the fighters' effects read.
    Amf const effect = object({{"id", 3},
                               {"targetId", 7},
                               {"itemTplId", 20},
                               {"type", "stuns"},
                               {"immuns", 4},
                               {"direct", false},
                               {"botCast", true},
                               {"dropRound", 5},
                               {"expireTime", 12.5},
                               {"mountDeath", true},
                               {"evtId", 2},
                               {"evtTime", 40}});
    // Each name here yields one events seed, and the name is also the seed's suffix, so a repeated
    // entry would give two seeds of one name. A new command type gets its basic seed by being
    // added to this list.
    for (char const* name : {"fightState",
                             "dragonformChange",
                             "dragonformActionPoints",
                             "rage",
                             "changeStand",
                             "cast",
                             "damage",
                             "fightFinish",
                             "attackWait",
                             "attackNow",
                             "mana",
                             "oppNew",
                             "pairChange",
                             "obsNew",
                             "trgNew",
                             "viewChange",
                             "bgInfo",
                             "bgFinish",
                             "bgPhaseStarted",
                             "bgAddScore",
                             "bgMemberUpdated",
                             "bgAddAttr",
                             "bgLeave",
                             "addAnim",
                             "persListChange",
                             "persListState",
                             "persList",
                             "persListRemove",
                             "resurrect",
                             "fightResults",
                             "heal",
                             "effAdd",
                             "effDrop",
                             "fightInfo",
                             "spellCost",
                             "newRound",
                             "spellCountChange",
                             "persDragonInfo",
                             "dragon",
                             "seaFightState",
                             "seaFightNewRound",
                             "seaFightRepaired",
                             "seaFightRecommendation"}) {
        // Starting from the shared effect puts all its keys (id, targetId, itemTplId and the rest)
        // at the event's top level, whichever of them the command reads. The effect has no evt key
        // of its own, so the next line adds one and overwrites nothing.
        Amf event = effect;
        event["evt"] = name;
        // The same effect again, now nested under a string index, next to a second one that has
        // only an id and a type. A reader thus meets both a full record and one where every other
        // key is absent.
        event["effects"] = object({{"0", effect}, {"1", object({{"id", 9}, {"type", "mounts"}})}});
        // A follow-up event inside the event, one level deep. It names a fighter but gives no
        // amount.
        event["events"] = dense({object({{"evt", "mana"}, {"persId", 7}})});
        // For "rage" the seed is called battle-rage. The hand-written seeds below add a further
        // suffix, as in battle-rage-bounds, and so keep clear of these names. The std::string is
        // needed because two char pointers can't be joined with +.
        add("events", std::string("battle-") + name, amf(event));
    }
    // A deadly blow with every reaction, and the player's own turn with his
    // hp and mp (no fighter is his in the fuzzer, so id 0 is).
    add("events", "battle-damage-reactions",
        amf(object({{"evt", "damage"},      {"targetId", 7},    {"hp", -30},
                    {"death", true},        {"crit", false},    {"block", true},
                    {"dmgType", 2},         {"armor", 12},      {"resist", 3},
                    {"mountHp", -5},        {"mountDeath", true}, {"dodge", true},
                    {"events", dense({object({{"evt", "heal"}, {"targetId", 7}, {"hp", 4}})})}})));
    // The hp is the greatest 32-bit int, written as a double, and the mp is below zero. The loop's
    // attackNow seed has neither key, nor persId, remained or nextStands.
    add("events", "battle-attackNow-own",
        amf(object({{"evt", "attackNow"}, {"persId", 0}, {"hp", 2147483647.0}, {"mp", -1},
                    {"remained", 12.5}, {"nextStands", object({{"1", 2}})}})));
    // Only the winning team is given. The loop's fightFinish seed is the opposite case: many keys,
    // but no winnerTeam.
    add("events", "battle-fightFinish-winner",
        amf(object({{"evt", "fightFinish"}, {"winnerTeam", 1}})));
    // A battleground announced, then each of its changes on that record, with
    // numbers out of range and a value of the wrong type.
    add("events", "battle-bg-round",
        amf(object({{"events",
                     dense({object({{"evt", "bgInfo"},
                                    {"team", 1},
                                    {"users", object({{"1", object({{"nick", "ann"}})}})},
                                    {"attrs", object({{"kills", 1.0}})}}),
                            object({{"evt", "bgAddScore"}, {"nick", "ann"}, {"value", 1e300}}),
                            object({{"evt", "bgMemberUpdated"}, {"nick", "ann"}, {"areaId", "x"}}),
                            object({{"evt", "bgAddAttr"}, {"evtId", 5}, {"kills", -1e308}}),
                            object({{"evt", "bgAddAttr"}, {"evtTime", 3}}),
                            object({{"evt", "bgPhaseStarted"}, {"phaseId", 2}}),
                            object({{"evt", "bgLeave"}, {"nick", "ann"}}),
                            object({{"evt", "bgFinish"}, {"winnerTeam", 2}})})}})));
    // Packed rates with keys and values that are no numbers; a resurrection
    // past every bound; a pair change naming a new opponent; a drop that
    // kills the mount; a count change past the int range.
    add("events", "battle-persListState-packed",
        amf(object({{"evt", "persListState"},
                    {"0", "6500"},
                    {"7", 16383},
                    {"x", "junk"},
                    {"-3", -1},
                    {"99999999999", "1e400"}})));
    // At 2147483647 the hp still fits a 32-bit int, but adding even 1 to it would not.
    add("events", "battle-resurrect-bounds",
        amf(object({{"evt", "resurrect"}, {"targetId", 0}, {"hp", 2147483647.0}})));
    // Two opponents in one event: a nonzero id for the player's pair and 0 for the observed one.
    add("events", "battle-pairChange-opp",
        amf(object({{"evt", "pairChange"}, {"oppId", 3}, {"obsOppId", 0}})));
    // The hp change is one above the least 32-bit int, so it can be negated without leaving the
    // range, while adding it to anything below -1 would leave it. The mp change beside it is small
    // and positive. Target 0 differs from the loop's effDrop, which aims at 7.
    add("events", "battle-effDrop-mount",
        amf(object({{"evt", "effDrop"},
                    {"targetId", 0},
                    {"id", 1},
                    {"mountDeath", false},
                    {"hp", -2147483647.0},
                    {"mp", 5}})));
    // The only events seed whose top level is a list instead of an object. Order matters: the
    // first event gives rage and action points together at the int maximum, then the next two give
    // each again alone, without a targetId, on top of whatever the first one left.
    add("events", "battle-rage-bounds",
        amf(dense({object({{"evt", "dragonformChange"},
                           {"targetId", 0},
                           {"rage", 2147483647.0},
                           {"actionPoints", 2147483647.0}}),
                   object({{"evt", "rage"}, {"rage", 2147483647.0}}),
                   object({{"evt", "dragonformActionPoints"}, {"actionPoints", 2147483647.0}})})));
    // Supplies the cnt and place keys that the loop's spellCountChange seed lacks.
    add("events", "battle-spellCountChange-huge",
        amf(object({{"evt", "spellCountChange"},
                    {"itemTplId", 1},
                    {"cnt", -2147483647.0},
                    {"place", "bag"}})));

    // Fighters: a battle state with its list, the player, his dragon and a
    // duel; a dragon record; a pair state naming targets and the observed.
    Amf const fighter = object({{"id", 7},
                                {"team", 1},
                                {"hp", 30000000},
                                {"maxHp", 40000000},
                                {"state", 5 + 40 * 128},
                                {"mount", object({{"id", 2}, {"weapon", true}})},
                                {"spellUsedCnt", object({{"20", 2}})},
                                {"effects", object({{"0", effect}})},
                                {"pairState", object({{"opp", object({{"id", 8}, {"team", 2}})},
                                                      {"active", true},
                                                      {"remained", 12.5}})}});
    // Fighter 7 appears twice, in persList and as persSelf, from one record. His opponent there
    // has id 8, which is also the second entry of the list, so the pair refers to a listed
    // fighter. That entry has few keys and marks dead with the number 1, not a bool. The shared
    // record's state is 5 + 40 * 128 = 5125: the low seven bits hold 5 and the bits above them 40.
    add("fighters", "state",
        amf(object({{"id", "f-1"},
                    {"closed", true},
                    {"evtId", 2},
                    {"evtTime", 40.0},
                    {"persList", dense({fighter, object({{"id", 8}, {"team", 2}, {"dead", 1}})})},
                    {"persSelf", fighter},
                    {"spellCd", object({{"1", 3}})}})));
    // One id and team run through the record, its dragon and its persDragon, so all three describe
    // the same fighter; one part brings hp, the other dmg. The dragonform part carries no id.
    add("fighters", "dragon",
        amf(object({{"id", 9},
                    {"team", 1},
                    {"dragon", object({{"id", 9}, {"team", 1}, {"hp", 5}})},
                    {"persDragon", object({{"id", 9}, {"team", 1}, {"dmg", 4}})},
                    {"dragonform", object({{"botTplId", 3}, {"rage", 2}})}})));
    // The two parts of the pair state differ in shape: trg is a list whose entry names its fighter
    // by persId, obs a single object that uses id. Both point to 8.
    add("fighters", "targets",
        amf(object({{"id", 7},
                    {"persId", 0},
                    {"team", 2},
                    {"pairState", object({{"trg", dense({object({{"persId", 8}, {"team", 2}})})},
                                          {"obs", object({{"id", 8}})}})}})));
    // A sea battle's round: both ships' shots with their holes, damage over
    // time, a captain's order and a repaired hole; then values of the wrong
    // type and out of range.
    auto const shot = [](int part, int gun, int dmg, Amf holes) {
        // Part, gun and damage are all ints, so swapped arguments would still compile; the gun is
        // stored under roleIndex. Every shot made here has its shield destroyed, even one with no
        // damage and no holes.
        return object({{"part", part}, {"roleIndex", gun}, {"dmg", dmg}, {"holes", holes},
                       {"shieldDestroyed", true}});
    };
    // Tables of the same kind come in both shapes a reader may meet: holes is an object for "1"
    // and a list for "2", while fires is a list for "1" and an object for "2". The ids agree with
    // one another: ammo is keyed by the record's own id 900, teammate 17 also has a
    // recommendation, ammo 11 is both held and recommended, and the hole 5 at the end is listed
    // under "1".
    add("seafight", "round",
        amf(object({{"id", 900},
                    {"tplId", 1},
                    {"started", 1},
                    {"team", 1},
                    {"round", 2},
                    {"roleIndex", 2},
                    {"gunnerRoleId", 2},
                    {"shipHp", object({{"1", 1000}, {"2", 1000}})},
                    {"holes", object({{"1", object({{"5", 1}, {"6", 3}})}, {"2", dense({4, 2})}})},
                    {"ammo", object({{"900", object({{"11", 5}})}})},
                    {"fireParts", dense({2})},
                    {"teammates", object({{"17", object({{"id", 17}, {"role", 2}})}})},
                    {"recommendations", object({{"17", object({{"part", 1}, {"ammo", 11}})}})},
                    {"ships", object({{"2", object({{"tplId", 4}})}})},
                    {"fires", object({{"1", dense({shot(2, 2, 120, object({{"4", 1}})),
                                                   shot(1, 1, 0, object({}))})},
                                      {"2", object({{"0", shot(4, 3, 0, object({}))}})}})},
                    {"dots", object({{"2", 30}})},
                    {"recommendation", object({{"part", 3}, {"ammo", 11}})},
                    {"hole", 5},
                    {"part", 2},
                    {"way", -1}})));
    // Containers are swapped for a string, a number or the other container kind, and one entry of
    // fires is a bare string beside a shot with most keys absent. The numbers are extreme
    // together: taking the shot's 2147483647 from the ship's -2147483647 gives -4294967294, far
    // outside a 32-bit int.
    add("seafight", "wrong-types",
        amf(object({{"team", "one"},
                    {"lastRound", true},
                    {"shipHp", object({{"2", -2147483647}})},
                    {"holes", "none"},
                    {"fires", object({{"2", dense({object({{"dmg", 2147483647}, {"part", 9}}),
                                                   Amf("shot")})}})},
                    {"dots", dense({0, 2147483647, -5})},
                    {"fireParts", object({{"a", 1}})},
                    {"recommendation", 7},
                    {"hole", 99}})));
    return out;
}

} // namespace seeds
