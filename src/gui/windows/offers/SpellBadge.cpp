// The spell book button's upgrade badge decision. GL thread only.
#include "gui/windows/offers/SpellBadge.h"

#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Modules::Events::Detail {

namespace {

// The highest rank the mastery `points` allow: the rank of the last entry
// before the first whose threshold exceeds them (the first entry's when
// already that one does); 0 without ranks.
int allowedSpellRank(std::vector<SpellRank const*> const& ranks, double points) {
    if (ranks.empty()) return 0;
    auto const above = std::find_if(ranks.begin(), ranks.end(), [points](SpellRank const* r) {
        return r->get<"attr">() > points;
    });
    if (above == ranks.begin()) return ranks.front()->get<"rank">();
    return (*(above - 1))->get<"rank">();
}

bool levelAllowsRank(World& world, int rank, int level) {
    SpellRank const* r = world.getSpellRankById(rank);
    return r && r->get<"level">() <= level;
}

} // namespace

bool getIsSpellButtonUpgradable() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    std::vector<int> const& learnt = user.getSpellIds();
    if (learnt.empty()) return false;
    auto const knows = [&learnt](int id) {
        return std::find(learnt.begin(), learnt.end(), id) != learnt.end();
    };
    int const level = user.getLevel();

    // Keyed by the rank, so in ascending rank.
    std::vector<SpellRank const*> ranks;
    for (auto const& [id, rank] : world.getSpellRanks()) ranks.push_back(&rank);

    std::unordered_map<int, DmgType const*> schools;
    for (auto const& [code, school] : world.getDmgTypes())
        if ((school.get<"trends">() & user.getTrend()) != 0 && !school.get<"attr">().empty())
            schools.emplace(school.get<"code">(), &school);

    // The learnt spells, resolved once for the line checks below.
    std::vector<Spell const*> known;
    for (int id : learnt)
        if (Spell const* s = world.getSpellById(id)) known.push_back(s);

    for (auto const& [id, spell] : world.getSpells()) {
        auto const school = schools.find(spell.get<"dmgType">());
        if (school == schools.end()) continue;
        Spell const* first = world.getSpellById(spell.get<"firstSpellId">());
        if (!first) continue;
        int const line = first->get<"firstSpellId">();
        bool const started =
            knows(first->get<"id">()) ||
            std::any_of(known.begin(), known.end(), [&](Spell const* s) {
                return s->get<"firstSpellId">() == line && s->get<"rank">() > first->get<"rank">();
            });
        if (!started) {
            if (levelAllowsRank(world, first->get<"rank">(), level)) return true;
            continue;
        }
        if (!knows(spell.get<"id">())) continue;
        int const allowed = allowedSpellRank(ranks, user.getAttr(school->second->get<"attr">()));
        Spell const* next = world.getSpellById(spell.get<"nextSpellId">());
        if (!next || knows(next->get<"id">()) || next->get<"rank">() > allowed) continue;
        if (levelAllowsRank(world, next->get<"rank">(), level)) return true;
    }
    return false;
}

} // namespace Modules::Events::Detail
