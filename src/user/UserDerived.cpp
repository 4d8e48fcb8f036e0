// UserVO's derived values: health and agility restoring on the server clock,
// the current area's side, the clan-attack and capture-the-flag tests, and
// the buff and recipe answers of the template expressions. All are computed
// at each call from the stored state and change nothing. Windows and the
// expression functions call them. GL thread only.
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include "app/text/Utils.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/LoadedTemplates.h"
#include "user/ValueObjectPorts.h"

#include <cmath>

namespace {

// The value restoring from 0 at t0 to `max` at t1, at time t, in double
// precision. The times come from the server: a missing (NaN) one gives 0
// rather than a NaN the screens would turn into an int.
double restored(double t, double t0, double t1, double max) {
    if (!(t > t0)) return 0.0;
    if (t > t1) return max;
    double const value = max * (t - t0) / (t1 - t0);
    return std::isnan(value) ? 0.0 : value;
}

double serverTime() {
    return Morvik::Network::Default::getTime();
}

// The "kind" of the current area; 0 without one.
int currentAreaKind(int areaId) {
    Area const* area = Morvik::User::findArea(areaId);
    return area == nullptr ? 0 : area->get<"kind">();
}

} // namespace

int UserVO::getHp() const {
    return Utils::toIntClamped(restored(serverTime(), impl_->hpT0, impl_->hpT1, getMaxHp()));
}

int UserVO::getMaxHp() const {
    auto it = impl_->skills.find("maxHp");
    return it == impl_->skills.end() ? 0 : Utils::toIntClamped(it->second);
}

double UserVO::getAgil() const {
    return restored(serverTime(), impl_->agilT0, impl_->agilT1, getSkill("maxAgil"));
}

double UserVO::getInstAgil() const {
    return restored(serverTime(), impl_->instAgilT0, impl_->instAgilT1, getSkill("maxInstAgil"));
}

int UserVO::getAllyArea() const {
    int const kind = currentAreaKind(impl_->areaId);
    return kind != 0 && kind == impl_->kind ? 1 : 0;
}

int UserVO::getEnemyArea() const {
    int const kind = currentAreaKind(impl_->areaId);
    return kind != 0 && kind != impl_->kind ? 1 : 0;
}

BuffData const* UserVO::getBuffWithItemTplId(int itemTplId) const {
    for (auto const& [id, buff] : impl_->buffs)
        if (buff.get<"itemTplId">() == itemTplId) return &buff;
    return nullptr;
}

int UserVO::getMountTplId() const {
    for (auto const& [id, buff] : impl_->buffs)
        if (ItemTpl const* tpl = Morvik::Templates::findLoadedItemTpl(buff.get<"itemTplId">()))
            if (int const mount = tpl->get<"mountId">(); mount != 0) return mount;
    return 0;
}

int UserVO::haveBuff(int itemTplId) const {
    return getBuffWithItemTplId(itemTplId) != nullptr ? 1 : 0;
}

bool UserVO::hasRecipe(int recipeId) const {
    return getRecipeById(recipeId) != nullptr;
}

bool UserVO::getClanWarDeclared() const {
    return checkClan() && impl_->clan.getClanWarStartTime() > 0;
}

bool UserVO::canClanAttack(BaseUser const* user) const {
    ClanVO const& clan = impl_->clan;
    if (user == nullptr || !checkClan()) return false;
    BaseUser::Clan const& other = user->get<"clan">();
    std::string const& title = other.get<"title">();
    if (title.empty() || title == clan.getTitle()) return false;
    int const otherId = other.get<"id">();
    bool const war = clan.getOppClan().getId() == otherId && clan.getClanInWar() != 0;
    bool const alliance = clan.clanIsMyAlliancersEnemy(otherId) && clan.getClanAllianceAssault();
    return (war || alliance) && !impl_->events.getIsAssaultEventActive();
}

int UserVO::getCTFTeam() const {
    return impl_->bg.getTeam();
}

int UserVO::getUserCTFTeam(BaseUser const& user) const {
    int const team = getCTFTeam();
    for (auto const& [key, member] : impl_->bg.getUsers())
        if (member.getNick() == user.getNick()) return team;
    return 3 - team;
}

ActiveEvents const& UserVO::getEvents() const {
    return impl_->events;
}

ActiveEvents& UserVO::getEvents() {
    return impl_->events;
}
